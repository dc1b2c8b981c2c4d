// A small emitter of quads that rise from its object, live for a while and vanish.
#pragma once

#include <vector>

#include "engine/assets/mesh.h"
#include "engine/graphics/renderer.h"

namespace kv {

// Particles leave from the object's position along its y axis, within 25 degrees of it, and then
// keep to the world. A particle faces the camera, turned by startRotationZ about the line of sight;
// with startRotation3D it is turned instead by all three start rotations, as Euler angles, and
// faces where its quad does. It draws with its first material.
class ParticleSystem : public Renderer {
  KV_TYPE(Renderer)

 public:
  // What each particle starts with. The values hold from the next particle on.
  struct MainModule {
    static const Type kType;

    float startLifetime = 5;  // seconds
    float startSpeed = 5;     // units a second
    float startSize = 1;      // the side of its quad
    Color startColor = kWhite;
    bool startRotation3D = false;
    float startRotationX = 0;  // radians
    float startRotationY = 0;
    float startRotationZ = 0;
    int maxParticles = 1000;
  };

  MainModule main;
  float rateOverTime = 10;  // particles a second

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  void Clear();  // removes every particle

  Bounds WorldBounds() const override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Quaternion rotation;  // of the quad in the world, with startRotation3D
    float spin = 0;       // about the line of sight, without it
    float size = 0;
    Color color;
    float age = 0;
    float lifetime = 0;
    bool turned = false;
  };

  void OnCreate() override;
  void OnLateFrame() override;
  void AddDraws(DrawList& list) const override;

  void Emit();
  void Rebuild();

  std::vector<Particle> particles_;
  float owed_ = 0;  // particles due but not yet emitted
  Handle<Mesh> mesh_;
  Bounds bounds_;
};

}  // namespace kv
