/*
 * Builds four classes in native code: a probe made of static methods, a counter, a token and a
 * listener without members. A method body gets its object, if it has one, and a span of values,
 * and answers with one value, so overload choice, conversion, exceptions, object passing and calls
 * from another thread can all be exercised. Classes are shared pointers, which the bodies that
 * create objects capture. Objects made by Keep are also remembered weakly for the whole process,
 * and LiveKept counts those still alive.
 */
#include "desktop_probe.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/base/unicode.h"

namespace kv {
namespace {

using Args = std::span<const AndroidValue>;

const std::string kText = "java.lang.String";

// Makes a body that ignores its arguments and returns a fixed text, so a call to Take tells which
// overload was chosen.
DesktopMethodBody Says(std::string text) {
  // Captured by copy, because the body lives on in the class long after this call has returned.
  return [text](DesktopObject*, Args) -> AndroidValue { return text; };
}

// Runs the step on a thread of its own, as the Java probe does, and waits for it.
template <class Step>
void OnThread(Step step) {
  // An exception that escaped the thread's function would end the process through std::terminate.
  // It is carried over here and thrown again in the caller.
  std::exception_ptr failure;
  std::thread thread([&] {
    try {
      step();
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
  });
  // Joining first makes the read of failure free of races, and keeps whatever the step captured by
  // reference alive while it runs.
  thread.join();
  if (failure) std::rethrow_exception(failure);
}

// The references are weak so that the list itself keeps no object alive. The mutex must be held
// for every use of the list.
struct Kept {
  std::mutex mutex;
  std::vector<std::weak_ptr<AndroidObject>> objects;
};

// A local static is built on first use, and the language makes that first use safe against two
// threads arriving together.
Kept& TheKept() {
  static Kept kept;
  return kept;
}

}  // namespace

// Each call builds new classes, but the list of kept objects is common to all of them.
DesktopClasses DesktopProbeClasses() {
  auto counter = std::make_shared<DesktopClass>("kvtest.Counter");
  // With count at 5, Add(3) stores 8 and returns 8.
  counter->Method("Add", {"int"}, [](DesktopObject* self, Args args) -> AndroidValue {
    const auto count =
        static_cast<std::int32_t>(ToInteger(self->GetField("count")) + IntArgument(args, 0));
    self->SetField("count", count);
    return count;
  });
  auto token = std::make_shared<DesktopClass>("kvtest.Token");

  auto probe = std::make_shared<DesktopClass>("kvtest.Probe");
  // The overloads of Take run from no argument to six. Three of them take exactly one, and a text
  // fits both String and Object, so there the types have to decide and not the count.
  probe->StaticField("Greeting", [] { return AndroidValue("你好 😀"); })
      .Static("Take", {}, Says("()"))
      .Static("Take", {"int"}, Says("(int)"))
      .Static("Take", {kText}, Says("(String)"))
      .Static("Take", {"java.lang.Object"}, Says("(Object)"))
      .Static("Take", {"int", kText}, Says("(int,String)"))
      .Static("Take", {"long", "long", "long"}, Says("(long,long,long)"))
      .Static("Take", {"boolean", "byte[]", "java.lang.String[]", "float"},
              Says("(boolean,byte[],String[],float)"))
      .Static("Take", {"int", "int", "int", "int", "int"}, Says("(int x5)"))
      .Static("Take", {kText, kText, kText, kText, kText, kText}, Says("(String x6)"))
      .Static("Only", {"int"},
              [](DesktopObject*, Args args) -> AndroidValue { return IntArgument(args, 0) * 2; })
      .Static("Sum", {"int", "long", "double", "float", "short", "byte"},
              [](DesktopObject*, Args args) -> AndroidValue {
                // In Java's order: the int and the long add up as a long, the rest as doubles.
                double sum = static_cast<double>(ToInteger(args[0]) + ToInteger(args[1]));
                // Starts at 2, as the first two are already in the sum: 1, 2, 0.5, 0.25, 3, 4
                // gives 3 and then 10.75.
                for (std::size_t i = 2; i < args.size(); ++i) sum += ToDouble(args[i]);
                return sum;
              })
      .Static("Echo", {kText}, [](DesktopObject*, Args args) -> AndroidValue { return args[0]; })
      .Static("Length", {kText},
              [](DesktopObject*, Args args) -> AndroidValue {
                // Java counts UTF-16 units, so the emoji in "你好 😀" counts as two and the length is
                // 5.
                return static_cast<std::int32_t>(ToUtf16(TextArgument(args, 0)).size());
              })
      .Static(
          "Shout", {kText},
          [](DesktopObject*, Args args) -> AndroidValue { return TextArgument(args, 0) + "！🎉"; })
      .Static("EchoBytes", {"byte[]"},
              [](DesktopObject*, Args args) -> AndroidValue { return args[0]; })
      .Static("EchoTexts", {"java.lang.String[]"},
              [](DesktopObject*, Args args) -> AndroidValue { return args[0]; })
      .Static("Ignore", {kText}, [](auto, auto) -> AndroidValue { return {}; })
      .Static("Fail", {kText},
              [](DesktopObject*, Args args) -> AndroidValue {
                // The text has the form of Java's Throwable.toString: class name, colon, message.
                throw AndroidException(ErrorKind::InvalidOperation,
                                       "java.lang.IllegalStateException: " + TextArgument(args, 0));
              })
      .Static("NewCounter", {"int"},
              [counter](DesktopObject*, Args args) -> AndroidValue {
                return std::make_shared<DesktopObject>(
                    counter, DesktopObject::Fields{{"count", IntArgument(args, 0)}});
              })
      .Static("CountOf", {"kvtest.Counter"},
              [](DesktopObject*, Args args) -> AndroidValue {
                // The cast is unchecked: it relies on the argument being a DesktopObject, as those
                // from NewCounter are.
                return static_cast<DesktopObject&>(*ObjectArgument(args, 0)).GetField("count");
              })
      .Static("CallFromThread", {"kvtest.Listener", kText},
              [](DesktopObject*, Args args) -> AndroidValue {
                AndroidValue answer;
                // The answer is written on the other thread and read only after the join inside
                // OnThread.
                OnThread([&] {
                  const AndroidValue heard[] = {args[1], 2};
                  answer = CallDesktopObject(ObjectArgument(args, 0), "Heard", heard);
                });
                return answer;
              })
      .Static("RunOnThread", {"java.lang.Runnable"},
              [](DesktopObject*, Args args) -> AndroidValue {
                OnThread([&] { CallDesktopObject(ObjectArgument(args, 0), "run", {}); });
                return {};
              })
      .Static("MessageFromThread", {kText, kText, kText},
              [](DesktopObject*, Args args) -> AndroidValue {
                OnThread([&] {
                  SendAndroidMessage(TextArgument(args, 0), TextArgument(args, 1),
                                     TextArgument(args, 2));
                });
                return {};
              })
      .Static("Keep", {kText},
              [token](DesktopObject*, Args) -> AndroidValue {
                auto kept = std::make_shared<DesktopObject>(token);
                const std::lock_guard lock(TheKept().mutex);
                // The list takes a weak reference, so the returned value is what keeps the object
                // alive.
                TheKept().objects.push_back(kept);
                return kept;
              })
      .Static("LiveKept", {},
              [](DesktopObject*, Args) -> AndroidValue {
                const std::lock_guard lock(TheKept().mutex);
                // Expired entries stay in the list and are skipped: three kept and one let go
                // gives 2.
                return static_cast<std::int32_t>(std::ranges::count_if(
                    TheKept().objects, [](const auto& kept) { return !kept.expired(); }));
              })
      .Static("Collect", {}, [](auto, auto) -> AndroidValue { return {}; });

  return {probe, counter, token, std::make_shared<DesktopClass>("kvtest.Listener")};
}

}  // namespace kv
