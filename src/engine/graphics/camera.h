// A point of view from which the scene is drawn.
#pragma once

#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/behaviour.h"

namespace kv {

enum class ClearFlags { Skybox = 1, SolidColor, Depth, Nothing };

// The enabled cameras draw each frame, by rising depth.
class Camera : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The first enabled camera whose object is tagged "MainCamera"; null when there is none.
  static Camera* Main();

  // Told for every camera that draws: before it culls, and between culling and drawing.
  static inline Callback<void(Camera&)> onPreCull;
  static inline Callback<void(Camera&)> onPreRender;
  static inline Callback<void(Camera&)> onPostRender;

  float depth = 0;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = kBlack;
  int cullingMask = ~0;
  Handle<RenderTexture> targetTexture;  // none: the screen

  float fieldOfView = 60;  // from bottom to top
  bool orthographic = false;
  float orthographicSize = 5;  // half the height
  float nearClipPlane = 0.3F;
  float farClipPlane = 1000;

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Matrix4 WorldToCameraMatrix() const;
  Matrix4 ProjectionMatrix() const;

  // Screen points count pixels from the lower left corner, viewport points run from 0 to 1, and
  // the z of both is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // Draws now, enabled or not; also from inside another camera's notices.
  void Render();
};

}  // namespace kv
