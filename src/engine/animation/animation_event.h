// What an animation clip hands to the method that one of its events names.
#pragma once

#include <string>

#include "engine/base/object.h"

namespace kv {

class AnimationEvent : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  Handle<Object> objectReferenceParameter;
  float time = 0;  // seconds into the clip
};

}  // namespace kv
