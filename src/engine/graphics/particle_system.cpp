#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/describe.h"
#include "engine/base/random.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

constexpr float kSpread = 25;  // degrees from the object's y axis

// The corners of a quad of side 1, about its middle, in the order of kCornerTriangles.
constexpr Vector2 kCorners[] = {{-0.5F, -0.5F}, {-0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, -0.5F}};
constexpr std::uint32_t kCornerTriangles[] = {0, 1, 2, 0, 2, 3};

Vector3 RandomDirectionWithinSpread() {
  const float tilt = std::acos(Random::Range(std::cos(kSpread * kDegToRad), 1));
  const float around = Random::Range(0, 2 * std::numbers::pi_v<float>);
  return {std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around)};
}

}  // namespace

const Type ParticleSystem::MainModule::kType =
    Describe<MainModule>("Engine.ParticleSystem.MainModule")
        .Field<&MainModule::startLifetime>("startLifetime")
        .Field<&MainModule::startSpeed>("startSpeed")
        .Field<&MainModule::startSize>("startSize")
        .Field<&MainModule::startColor>("startColor")
        .Field<&MainModule::startRotation3D>("startRotation3D")
        .Field<&MainModule::startRotationX>("startRotationX")
        .Field<&MainModule::startRotationY>("startRotationY")
        .Field<&MainModule::startRotationZ>("startRotationZ")
        .Field<&MainModule::maxParticles>("maxParticles");

const Type ParticleSystem::kType = Describe<ParticleSystem>("Engine.ParticleSystem")
                                       .Field<&ParticleSystem::main>("main")
                                       .Field<&ParticleSystem::rateOverTime>("rateOverTime");

void ParticleSystem::Clear() {
  particles_.clear();
  Rebuild();
}

Bounds ParticleSystem::WorldBounds() const {
  return particles_.empty() ? Bounds{GetTransform().Position(), {}} : bounds_;
}

void ParticleSystem::OnCreate() { mesh_ = MakeCounted<Mesh>(); }

void ParticleSystem::OnLateFrame() {
  const float step = Time::DeltaTime();
  std::erase_if(particles_, [step](Particle& particle) {
    particle.age += step;
    particle.position += particle.velocity * step;
    return particle.age >= particle.lifetime;
  });
  // Particles due while the system is full are dropped, and so is all of an endless rate: it fills
  // the system, and leaves no debt that later frames would never pay off.
  owed_ += rateOverTime > 0 ? rateOverTime * step : 0;
  const float due = std::floor(owed_);
  owed_ = std::isfinite(owed_) ? owed_ - due : 0;
  const auto room = std::max(main.maxParticles - std::ssize(particles_), std::ptrdiff_t{0});
  const auto count = due < static_cast<float>(room) ? static_cast<std::ptrdiff_t>(due) : room;
  for (std::ptrdiff_t i = 0; i < count; ++i) Emit();
  Rebuild();
}

void ParticleSystem::Emit() {
  const Transform& transform = GetTransform();
  const Vector3 angles = Vector3(main.startRotationX, main.startRotationY, main.startRotationZ);
  particles_.push_back({
      .position = transform.Position(),
      .velocity = transform.Rotation() * RandomDirectionWithinSpread() * main.startSpeed,
      .rotation = FromEuler(angles * kRadToDeg),
      .spin = main.startRotationZ,
      .size = main.startSize,
      .color = main.startColor,
      .lifetime = main.startLifetime,
      .turned = main.startRotation3D,
  });
}

// In the world's space. A particle that faces the camera keeps its corners in the second texture
// coordinates, which the shader lays along the camera's axes; a turned one has them in place.
void ParticleSystem::Rebuild() {
  MeshData& data = mesh_->ChangeInPlace();
  data.positions.clear();
  data.colors.clear();
  data.uv.clear();
  data.uv2.clear();
  data.submeshes.resize(1);
  data.submeshes[0].clear();
  Vector3 low(INFINITY);
  Vector3 high(-INFINITY);
  for (const Particle& particle : particles_) {
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    const float cos = std::cos(particle.spin);
    const float sin = std::sin(particle.spin);
    for (const Vector2& corner : kCorners) {
      const Vector2 scaled = corner * particle.size;
      if (particle.turned) {
        data.positions.push_back(particle.position + particle.rotation * Vector3(scaled, 0));
        data.uv2.emplace_back();
      } else {
        data.positions.push_back(particle.position);
        data.uv2.emplace_back(cos * scaled.x - sin * scaled.y, sin * scaled.x + cos * scaled.y);
      }
      data.colors.push_back(particle.color);
      data.uv.push_back(corner + 0.5F);
    }
    for (const std::uint32_t corner : kCornerTriangles) data.submeshes[0].push_back(first + corner);
    // Far enough for any turn of the quad.
    const Vector3 reach(particle.size * std::numbers::sqrt2_v<float> / 2);
    low = glm::min(low, particle.position - reach);
    high = glm::max(high, particle.position + reach);
  }
  if (!particles_.empty()) bounds_ = {(low + high) / 2.0F, (high - low) / 2.0F};
}

void ParticleSystem::AddDraws(DrawList& list) const {
  const Material* material = SharedMaterial();
  if (particles_.empty() || !material) return;
  list.Add({*mesh_, *material}, bounds_.center);
}

}  // namespace kv
