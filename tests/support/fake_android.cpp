/*
 * Answers bridge calls from tables that a test fills, keyed by the target's name together with the
 * method's or field's. Objects and classes are both Named, so a reference leads to its entries by
 * name alone, and two objects of one name share their answers. Calls go through Answered, which
 * records them before it answers; field reads go through FieldOf and leave no record. Proxies and
 * runnables carry the host's callbacks, which a test fires with Invoke and Run. One mutex guards
 * the tables and is released before an answer runs.
 */
#include "support/fake_android.h"

#include <stdexcept>

namespace kv {
namespace {

struct Named : AndroidObject {
  explicit Named(std::string n) : name(std::move(n)) {}
  std::string name;
};
struct Proxy : AndroidObject {
  Proxy(std::string_view i, AndroidProxyHandler h) : interfaceName(i), handler(std::move(h)) {}
  std::string interfaceName;
  AndroidProxyHandler handler;
};
struct Runnable : AndroidObject {
  explicit Runnable(std::function<void()> a) : action(std::move(a)) {}
  std::function<void()> action;
};

// A value of another kind, an empty reference and an object of another type all end in the same
// logic_error. The result refers into the object, so it is good only while something still holds
// that object.
template <class T>
const T& Made(const AndroidValue& value) {
  const auto* ref = std::get_if<AndroidRef>(&value);
  const auto* made = ref ? dynamic_cast<const T*>(ref->get()) : nullptr;
  if (!made) throw std::logic_error("the value is not what the host made");
  return *made;
}

// Proxies and runnables have no name to look up, so as targets they fail just as a null reference
// does.
std::string NameOf(const AndroidRef& target) {
  const auto* named = dynamic_cast<const Named*>(target.get());
  if (!named) throw AndroidException(ErrorKind::NullReference, "java.lang.NullPointerException");
  return named->name;
}

}  // namespace

FakeAndroid& FakeAndroid::Install() {
  auto fake = std::make_unique<FakeAndroid>();
  FakeAndroid& installed = *fake;
  AndroidBridge::Install(std::move(fake));
  return installed;
}

// The caller holds mutex_. An object has to be made with Object() before anything is told of it:
// otherwise its name lands among the classes, and FindClass would find it.
void FakeAndroid::Tell(std::string_view target) {
  if (!objects_.contains(target)) classes_.emplace(target);
}

void FakeAndroid::On(std::string_view target, std::string_view method, Answer answer) {
  const std::scoped_lock lock(mutex_);
  Tell(target);
  // The last telling wins: a second one for the same target and method replaces the first.
  answers_[{std::string(target), std::string(method)}] =
      std::make_shared<Answer>(std::move(answer));
}

void FakeAndroid::Return(std::string_view target, std::string_view method, AndroidValue value) {
  On(target, method, [value](std::span<const AndroidValue>) { return value; });
}

void FakeAndroid::Throw(std::string_view target, std::string_view method, std::string message) {
  On(target, method, [message, where = std::string(target)](std::span<const AndroidValue>) {
    throw AndroidException(ErrorKind::InvalidOperation, message, "\tat " + where);
    // Never reached, but it gives the lambda its return type. Without it the type would be void,
    // which Answer does not accept.
    return AndroidValue();
  });
}

void FakeAndroid::Field(std::string_view target, std::string_view name, AndroidValue value) {
  const std::scoped_lock lock(mutex_);
  Tell(target);
  fields_[{std::string(target), std::string(name)}] = std::move(value);
}

AndroidRef FakeAndroid::Object(std::string name) {
  const std::scoped_lock lock(mutex_);
  objects_.insert(name);
  return std::make_shared<Named>(std::move(name));
}

AndroidRef FakeAndroid::Activity() {
  AndroidRef activity = Object(std::string(kActivity));
  // Object and Field each take the mutex, which is not recursive, so this method must not hold it
  // around them.
  Field(kPlayerClass, "currentActivity", activity);
  return activity;
}

std::vector<FakeAndroid::CallRecord> FakeAndroid::Calls() const {
  const std::scoped_lock lock(mutex_);
  return calls_;
}

std::vector<FakeAndroid::CallRecord> FakeAndroid::CallsOf(std::string_view method) const {
  std::vector<CallRecord> found;
  // Calls() gives a copy, so the records can be moved out of it without touching calls_.
  for (CallRecord& call : Calls()) {
    if (call.method == method) found.push_back(std::move(call));
  }
  return found;
}

int FakeAndroid::Bindings(std::string_view name) const {
  const std::scoped_lock lock(mutex_);
  const auto found = bindings_.find(name);
  return found == bindings_.end() ? 0 : found->second;
}

std::string FakeAndroid::InterfaceOf(const AndroidValue& proxy) {
  return Made<Proxy>(proxy).interfaceName;
}

AndroidValue FakeAndroid::Invoke(const AndroidValue& proxy, std::string_view method,
                                 std::vector<AndroidValue> args) {
  return Made<Proxy>(proxy).handler(method, args);
}

void FakeAndroid::Run(const AndroidValue& runnable) { Made<Runnable>(runnable).action(); }

AndroidRef FakeAndroid::FindClass(std::string_view name) {
  const std::scoped_lock lock(mutex_);
  if (!classes_.contains(name)) {
    throw AndroidException(ErrorKind::NotFound,
                           "java.lang.ClassNotFoundException: " + std::string(name));
  }
  // Counts only lookups that succeed; a name seen for the first time starts from 0.
  ++bindings_[std::string(name)];
  return std::make_shared<Named>(std::string(name));
}

AndroidValue FakeAndroid::CallStatic(const AndroidRef& javaClass, std::string_view method,
                                     std::span<const AndroidValue> args) {
  return Answered(javaClass, method, args);
}

AndroidValue FakeAndroid::Call(const AndroidRef& object, std::string_view method,
                               std::span<const AndroidValue> args) {
  return Answered(object, method, args);
}

AndroidValue FakeAndroid::Answered(const AndroidRef& target, std::string_view method,
                                   std::span<const AndroidValue> args) {
  // A target without a name throws here, before anything is recorded.
  const std::string name = NameOf(target);
  std::shared_ptr<Answer> answer;
  {
    const std::scoped_lock lock(mutex_);
    // Recorded ahead of the lookup, so a call to a method that was not told of still shows in
    // Calls(), although it throws. The arguments are copied because the span need not outlive the
    // call.
    calls_.push_back(
        {name, std::string(method), {args.begin(), args.end()}, std::this_thread::get_id()});
    const auto found = answers_.find({name, std::string(method)});
    if (found == answers_.end()) {
      throw AndroidException(ErrorKind::NotFound,
                             fmt::format("java.lang.NoSuchMethodError: {}.{}", name, method));
    }
    // Copies the pointer under the lock, so that another thread, or the answer itself, can replace
    // the entry while this one runs.
    answer = found->second;
  }
  // Unlocked, since an answer may call back.
  return (*answer)(args);
}

AndroidValue FakeAndroid::GetStaticField(const AndroidRef& javaClass, std::string_view name) {
  return FieldOf(javaClass, name);
}

AndroidValue FakeAndroid::GetField(const AndroidRef& object, std::string_view name) {
  return FieldOf(object, name);
}

AndroidValue FakeAndroid::FieldOf(const AndroidRef& target, std::string_view name) {
  const std::string owner = NameOf(target);
  const std::scoped_lock lock(mutex_);
  const auto found = fields_.find({owner, std::string(name)});
  if (found == fields_.end()) {
    throw AndroidException(ErrorKind::NotFound,
                           fmt::format("java.lang.NoSuchFieldError: {}.{}", owner, name));
  }
  return found->second;
}

// Making a proxy or a runnable is not recorded; a test finds it among the arguments of the call
// that it was passed to.
AndroidRef FakeAndroid::NewProxy(std::string_view interfaceName, AndroidProxyHandler handler) {
  return std::make_shared<Proxy>(interfaceName, std::move(handler));
}

AndroidRef FakeAndroid::NewRunnable(std::function<void()> action) {
  return std::make_shared<Runnable>(std::move(action));
}

}  // namespace kv
