/*
 * On enabling, collects the particle systems when none are listed, then passes them the object's
 * rotation or resets that rotation; OnFrame repeats the second step on request.
 */
#include "host/render/particle_rotatate.h"

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

constexpr float kRadiansPerDegree = 3.1415927F / 180;

}  // namespace

const Type ParticleRotatate::kType =
    Describe<ParticleRotatate>("ParticleRotatate")
        .Field<&ParticleRotatate::mParticle>("mParticle")
        .Field<&ParticleRotatate::updatePerFrame>("updatePerFrame")
        .Field<&ParticleRotatate::followRotation>("followRotation");

void ParticleRotatate::OnEnable() {
  // A list once filled is kept, so systems added later are not picked up by enabling again.
  if (mParticle.empty()) {
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) {
      mParticle.emplace_back(system);
    }
  }
  autoRotate();
}

void ParticleRotatate::OnFrame() {
  if (updatePerFrame) autoRotate();
}

void ParticleRotatate::autoRotate() {
  Transform& transform = GetTransform();
  // The particle systems keep their start rotation in this case.
  if (!followRotation) {
    transform.SetRotation(Quaternion());
    return;
  }
  // The angles come in degrees: 90 becomes about 1.571.
  const Vector3 radians = ToEuler(transform.Rotation()) * kRadiansPerDegree;
  for (const Handle<ParticleSystem>& system : mParticle) {
    if (!system) continue;
    system->main.startRotationX = radians.x;
    system->main.startRotationY = radians.y;
    system->main.startRotationZ = radians.z;
  }
}

}  // namespace kv
