// The record that describes one streamed scene object, and how an instance is made to match it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace kv {

struct LightmapInfo {
  // Binds every renderer whose object's name contains it: the empty text binds all, none binds
  // none.
  std::optional<std::string> gameObjectName;
  int lightmapIndex = 0;
  Vector4 lightmapScaleOffset;
};

class GameObjectSerializeInfo : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  void AddLightmapInfo(std::optional<std::string> name, int lightmapIndex,
                       Vector4 lightmapScaleOffset);
  void AddChildLayerInfo(std::string layer);

  // Gives a fresh instance its lightmaps, layers, parent, name and pose, and switches off its mesh
  // colliders. A layer name that the game does not define is logged and changes nothing.
  void ApplyTo(SceneObject& instance) const;

  std::string prefabPath;
  std::string parentPath;
  Vector3 localPositioon;
  Vector3 localRotation;  // Euler angles
  Vector3 localScale;
  std::string layer;  // empty leaves the template's
  std::string name;
  std::vector<LightmapInfo> lightmapInfos;  // the last match wins
  std::vector<std::string> childLayer;      // by child index
};

// Records are shared with the scripts that made them.
using StreamedRecord = std::shared_ptr<GameObjectSerializeInfo>;

}  // namespace kv
