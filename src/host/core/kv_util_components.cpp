/*
 * Switches behaviours on and off, sizes capsule colliders, and looks up shader names and image
 * files for scripts.
 */
#include <filesystem>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/primitive_colliders.h"
#include "host/core/kv_util.h"

namespace kv {

void KvUtil::SetBehaviourEnabled(Behaviour& behaviour, bool flag) { behaviour.SetEnabled(flag); }

void KvUtil::SetComponentsEnabled(SceneObject& go, std::string_view typeStr, bool flag) {
  const Type* type = Type::Find(typeStr);
  if (!type) throw Error(ErrorKind::Argument, "there is no type \"{}\"", typeStr);
  for (Component* component : go.GetComponentsInChildren(*type)) {
    auto* behaviour = As<Behaviour>(component);
    if (!behaviour) {
      throw Error(ErrorKind::InvalidCast, "a {} cannot be switched on or off",
                  component->GetType().Name());
    }
    behaviour->SetEnabled(flag);
  }
}

void KvUtil::SetCapsuleColliderSize(CapsuleCollider& collider, float center, float height,
                                    float radius) {
  // Only the height of the centre can be chosen: x and z are written as 0, so an earlier sideways
  // offset is lost.
  collider.SetCenter({0, center, 0});
  collider.SetHeight(height);
  collider.SetRadius(radius);
}

std::string KvUtil::GetShaderName(SceneObject& go) {
  auto* renderer = go.GetComponentInChildren<Renderer>();
  // A null is handed down from step to step, so an object without a renderer, a material or a
  // shader ends in the empty string.
  const Material* material = renderer ? renderer->OwnMaterial() : nullptr;
  const Shader* shader = material ? material->GetShader() : nullptr;
  return shader ? shader->Name() : std::string();
}

Handle<Texture2D> KvUtil::GetTextureFromPath(const std::string& path, int width, int height) {
  // Made before the file is looked for, so a missing path or a directory still returns a texture
  // of the size asked for.
  auto texture = MakeCounted<Texture2D>(width, height);
  std::error_code error;
  // With the error code passed in, a path that cannot be examined counts as no file instead of
  // throwing.
  if (std::filesystem::is_regular_file(path, error)) {
    const std::string file = ReadFile(path);
    texture->LoadImage(AsBytes(file));
  }
  return texture;
}

}  // namespace kv
