/*
 * Carries the settings of one streamed object and stamps them onto an instance. The two Add
 * methods append to the record's lists; ApplyTo later reads the whole record without changing it.
 * Lightmaps and colliders are handled throughout the instance's hierarchy, child layers only on
 * its direct children, and the rest on the instance itself.
 */
#include "host/world/streaming/game_object_serialize_info.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/layers_and_tags.h"

namespace kv {
namespace {

void BindLightmaps(const SceneObject& instance, const std::vector<LightmapInfo>& bindings) {
  for (Renderer* renderer : instance.GetComponentsInChildren<Renderer>()) {
    // The loop does not stop at a match, so later bindings overwrite earlier ones: for an object
    // named wall_01, the bindings "wall" and then "wall_01" leave the index and offset of the
    // second.
    for (const LightmapInfo& binding : bindings) {
      if (!binding.gameObjectName) continue;
      if (renderer->Name().find(*binding.gameObjectName) == std::string::npos) continue;
      renderer->lightmapIndex = binding.lightmapIndex;
      renderer->lightmapScaleOffset = binding.lightmapScaleOffset;
    }
  }
}

void PutOnLayer(SceneObject& object, std::string_view layerName) {
  if (layerName.empty()) return;
  const int layer = Layers::NameToLayer(layerName);
  if (layer < 0) return Log::Error("{}: there is no layer \"{}\"", object.Name(), layerName);
  object.SetLayer(layer);
}

// The search by path may come upon the instance itself, which cannot be its own parent.
Transform* FindParent(std::string_view path, const Transform& instance) {
  const SceneObject* parent = path.empty() ? nullptr : SceneObject::Find(path);
  // Descendants of the instance are refused as well, since hanging it under one of them would make
  // a cycle.
  if (!parent || parent->GetTransform().IsChildOf(instance)) return nullptr;
  return &parent->GetTransform();
}

}  // namespace

const Type GameObjectSerializeInfo::kType =
    Describe<GameObjectSerializeInfo>("GameObjectSerializeInfo");

void GameObjectSerializeInfo::AddLightmapInfo(std::optional<std::string> name, int lightmapIndex,
                                              Vector4 lightmapScaleOffset) {
  lightmapInfos.push_back({std::move(name), lightmapIndex, lightmapScaleOffset});
}

void GameObjectSerializeInfo::AddChildLayerInfo(std::string layer) {
  childLayer.push_back(std::move(layer));
}

void GameObjectSerializeInfo::ApplyTo(SceneObject& instance) const {
  Transform& transform = instance.GetTransform();
  BindLightmaps(instance, lightmapInfos);
  for (MeshCollider* collider : instance.GetComponentsInChildren<MeshCollider>()) {
    collider->SetEnabled(false);
  }
  // Whichever list is shorter ends the loop: with three children and two names, the third child is
  // not touched. An empty name skips its child but still uses up an index.
  for (int i = 0; i < transform.ChildCount() && i < std::ssize(childLayer); ++i) {
    PutOnLayer(transform.GetChild(i).GetSceneObject(), childLayer[i]);
  }

  // With no parent found, the instance stays under the one it has, and the local pose below is
  // relative to that.
  if (Transform* parent = FindParent(parentPath, transform)) {
    transform.SetParent(parent, /*worldPositionStays=*/false);
  }
  instance.SetName(name);
  transform.SetLocalScale(localScale);
  transform.SetLocalEulerAngles(localRotation);
  transform.SetLocalPosition(localPositioon);
  PutOnLayer(instance, layer);
}

}  // namespace kv
