// Named parameter values, and an emitter with the values that a trigger gives it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace kv {

class StudioEventEmitter;

class ParamRef : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::string Name;
  float Value = 0;
  float OriginalValue = 0;  // the emitter's value just before a trigger last overwrote it
};

class EmitterRef : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  Handle<StudioEventEmitter> Target;
  std::vector<std::shared_ptr<ParamRef>> Params;
};

}  // namespace kv
