// The one multicast callback type, safe against adding and removing while it fires.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/guarded.h"

namespace kv {

// The targets of a callback, whatever their signature. The list is replaced rather than changed,
// so copying and firing allocate nothing.
class TargetList {
 public:
  using Target = std::shared_ptr<void>;
  using Targets = std::shared_ptr<const std::vector<Target>>;  // null for none

  // One walk over the targets as they were when it began, less those removed since. It may outlive
  // the list.
  class Pass {
   public:
    explicit Pass(const TargetList& list);
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    ~Pass();

    void* Next();  // null after the last

   private:
    friend class TargetList;
    const TargetList* list_;  // null once the list is gone
    Pass* outer_;
    Targets targets_;
    std::optional<Targets> latest_;  // what the list has been changed to since
    std::size_t next_ = 0;
  };

  TargetList() = default;
  explicit TargetList(Target target);
  TargetList(const TargetList& other) : targets_(other.targets_) {}
  TargetList(TargetList&& other) noexcept : targets_(std::move(other.targets_)) {}
  TargetList& operator=(TargetList other) noexcept {
    Set(std::move(other.targets_));
    return *this;
  }
  ~TargetList();

  void Add(const TargetList& other);
  void Remove(const TargetList& other);  // the last occurrence of each of its targets
  std::size_t Size() const { return targets_ ? targets_->size() : 0; }
  bool operator==(const TargetList& other) const;

 private:
  void Set(Targets targets) noexcept;

  Targets targets_;
  mutable Pass* innermostPass_ = nullptr;
};

template <class Signature>
class Callback;

// Holds no, one or several functions. Targets compare by identity, so to remove a lambda later,
// keep the Callback that was made from it:
//
//   listener_ = [this] { Refit(); };
//   resized += listener_;   ...   resized -= listener_;
//
// A target added while the callback fires waits for the next call; one removed is skipped.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  struct Target {
    virtual ~Target() = default;
    virtual R Invoke(Args... args) = 0;
  };

  Callback() = default;
  Callback(std::nullptr_t) {}
  explicit Callback(std::shared_ptr<Target> target) : targets_(std::move(target)) {}

  template <class F>
  requires(!std::same_as<std::decay_t<F>, Callback> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) Callback(F&& function)
      : Callback(std::shared_ptr<Target>(
            std::make_shared<FunctionTarget<std::decay_t<F>>>(std::forward<F>(function)))) {}

  Callback& operator+=(const Callback& other) {
    targets_.Add(other.targets_);
    return *this;
  }
  Callback& operator-=(const Callback& other) {
    targets_.Remove(other.targets_);
    return *this;
  }

  explicit operator bool() const { return Size() != 0; }
  std::size_t Size() const { return targets_.Size(); }
  bool operator==(const Callback& other) const { return targets_ == other.targets_; }

  // Calls the targets in order and gives the last result; without targets, R's default.
  R operator()(Args... args) const {
    TargetList::Pass pass(targets_);
    if constexpr (std::is_void_v<R>) {
      while (void* target = pass.Next()) static_cast<Target*>(target)->Invoke(args...);
    } else {
      R result{};
      while (void* target = pass.Next()) result = static_cast<Target*>(target)->Invoke(args...);
      return result;
    }
  }

  // As a call, but a target that throws is logged and the others still run.
  void Notify(Args... args) const {
    TargetList::Pass pass(targets_);
    while (void* target = pass.Next()) {
      Guarded([&] { static_cast<Target*>(target)->Invoke(args...); });
    }
  }

 private:
  template <class F>
  struct FunctionTarget final : Target {
    explicit FunctionTarget(F f) : function(std::move(f)) {}
    R Invoke(Args... args) override { return static_cast<R>(function(args...)); }
    F function;
  };

  TargetList targets_;
};

using Action = Callback<void()>;

}  // namespace kv
