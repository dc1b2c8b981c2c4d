// Components gathered first and called afterwards, so that no callback disturbs a walk.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

// Batches are locals that share one stack, and so allocate nothing once it has grown. Only the
// newest batch may be added to. A component destroyed meanwhile is still visited.
class ComponentBatch {
 public:
  ComponentBatch() = default;
  ComponentBatch(const ComponentBatch&) = delete;
  ComponentBatch& operator=(const ComponentBatch&) = delete;
  ~ComponentBatch() { stack_.resize(begin_); }

  void Add(Component& component) {
    stack_.push_back(&component);
    ++end_;
  }

  template <class T = Component, class Visitor>
  void ForEach(Visitor visit) const {
    for (std::size_t i = begin_; i < end_; ++i) {
      if constexpr (std::same_as<T, Component>) {
        visit(*stack_[i]);
      } else if (T* component = As<T>(stack_[i])) {
        visit(*component);
      }
    }
  }

 private:
  // Never destroyed: a static handle may let go of a template as the program ends.
  static std::vector<Component*>& SharedStack() {
    static auto& stack = *new std::vector<Component*>;
    return stack;
  }

  std::vector<Component*>& stack_ = SharedStack();
  std::size_t begin_ = stack_.size();
  std::size_t end_ = begin_;
};

}  // namespace kv
