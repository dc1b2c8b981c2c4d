/*
 * Keeps the enabled renderers in one ordered list for the cameras, and looks after each one's
 * materials and the frame in which it was last seen.
 */
#include "engine/graphics/renderer.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

OrderedList<Renderer> enabledRenderers;

}  // namespace

const Type Renderer::kType = Describe<Renderer>("Engine.Renderer")
                                 .Field<&Renderer::sharedMaterials>("materials")
                                 .Field<&Renderer::lightmapIndex>("lightmapIndex")
                                 .Field<&Renderer::lightmapScaleOffset>("lightmapScaleOffset");

std::span<Renderer* const> Renderer::AllEnabled() { return enabledRenderers.Items(); }
void Renderer::OnEnable() { enabledRenderers.Append(*this, place_); }
void Renderer::OnDisable() { enabledRenderers.Remove(place_); }

Material* Renderer::SharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
  // front() needs an element, so an empty list gets one first.
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  sharedMaterials.front() = std::move(material);
}

Material* Renderer::OwnMaterial() {
  const Material* present = SharedMaterial();
  // An unset id matches no material, so the first call copies. Later calls return that copy, until
  // another material is put in its place, which is then copied in turn.
  if (present && present->InstanceId() != ownMaterialId_) {
    SetSharedMaterial(present->Copy());
    ownMaterialId_ = SharedMaterial()->InstanceId();
  }
  return SharedMaterial();
}

bool Renderer::IsVisible() const {
  // Seen in frame 41, it is visible in frames 41 and 42, but not in 43.
  return lastSeenFrame_ && *lastSeenFrame_ >= Time::FrameCount() - 1;
}

void Renderer::MarkSeen() { lastSeenFrame_ = Time::FrameCount(); }

}  // namespace kv
