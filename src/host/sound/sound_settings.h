// Components that only hold sound settings for the scripts: a button's click sound, and the event
// path, mesh and parameters of an object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/scene/behaviour.h"
#include "host/sound/param_ref.h"

namespace kv {

class KvButtonAudio : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  bool UseDefault = true;
  bool UseNotDefault = false;
  std::string notDefaultEvent;
};

class FMODParamList : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  std::vector<std::shared_ptr<ParamRef>> paramvalue;
  std::string FMODEventpath;
  int meshIndex = 0;
  Handle<Mesh> mesh;
  std::vector<std::shared_ptr<ParamRef>> param;
};

}  // namespace kv
