// A point of view from which the scene is drawn.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/behaviour.h"

namespace kv {

class Renderer;

// Skybox draws the camera's sky (skybox.h) over a clear to the background colour.
enum class ClearFlags { Skybox = 1, SolidColor, Depth, Nothing };

// The enabled cameras draw each frame, by rising depth. One whose settings describe no volume, such
// as a near plane beyond the far one, neither clears nor draws.
class Camera : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The first enabled camera whose object is tagged "MainCamera"; null when there is none.
  static Camera* Main();
  // In the order of enabling; good until a camera is enabled or disabled.
  static std::span<Camera* const> AllEnabled();

  // Told for every camera that draws: before it culls, between culling and drawing, and after.
  // A listener may change or destroy anything, and render other cameras.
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

  // As in OpenGL: the camera looks along its -z. Its scale counts for nothing.
  Matrix4 WorldToCameraMatrix() const;
  Matrix4 ProjectionMatrix() const;

  // Screen points count pixels from the lower left corner, viewport points run from 0 to 1, and
  // the z of both is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;  // from the near plane

  // Draws now, enabled or not; also from inside another camera's notices. Throws inside its own.
  void Render();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vector2 PixelSize() const;
  Vector3 ScreenToCameraPoint(Vector2 screen, float distance) const;
  bool HasVolume() const;
  std::optional<View> DrawableView() const;  // none once destroyed, or without a volume

  // The steps of Render, in camera_rendering.cpp.
  void Cull(const View& view);
  void ListDraws(const View& view);
  void Draw();

  ListPlace place_;
  bool rendering_ = false;
  // These mean something only inside Render, and are kept for their memory.
  std::vector<Renderer*> visible_;
  DrawList draws_;
};

}  // namespace kv
