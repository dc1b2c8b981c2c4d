// The events that controls raise, with no argument or with one.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/type.h"

namespace kv {

class BaseEventData;

class ToolkitEventBase : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  virtual void RemoveAllListeners() = 0;
};

// A control holds its events through std::shared_ptr, since scripts may keep them. Each kind's
// descriptor is defined in toolkit_event.cpp.
template <class... Args>
class ToolkitEvent : public ToolkitEventBase {
  KV_TYPE(ToolkitEventBase)

 public:
  using Listener = Callback<void(Args...)>;

  void AddListener(const Listener& listener) { listeners_ += listener; }
  void RemoveListener(const Listener& listener) { listeners_ -= listener; }
  void RemoveAllListeners() override { listeners_ = nullptr; }
  // A listener that throws is logged, and the others still run.
  void Invoke(Args... args) const { listeners_.Notify(args...); }

 private:
  Listener listeners_;
};

template <>
const Type ToolkitEvent<>::kType;
template <>
const Type ToolkitEvent<bool>::kType;
template <>
const Type ToolkitEvent<float>::kType;
template <>
const Type ToolkitEvent<int>::kType;
template <>
const Type ToolkitEvent<std::string>::kType;
template <>
const Type ToolkitEvent<Vector2>::kType;
template <>
const Type ToolkitEvent<BaseEventData*>::kType;

}  // namespace kv
