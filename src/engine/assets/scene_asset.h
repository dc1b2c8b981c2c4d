// A scene file as an asset. Scenes::Load finds it by name while its bundle is open.
#pragma once

#include "engine/base/json.h"
#include "engine/base/object.h"

namespace kv {

class SceneAsset : public Object {
  KV_TYPE(Object)

 public:
  explicit SceneAsset(Json json) : json_(std::move(json)) {}

  const Json& GetJson() const { return json_; }

 private:
  Json json_;
};

}  // namespace kv
