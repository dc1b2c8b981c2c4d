// A point of view from which the scene is drawn.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "engine/graphics/command_buffer.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/behaviour.h"

namespace kv {

class ImageStep;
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
  float Aspect() const;  // of its pixels, unless set
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  // As in OpenGL: the camera looks along its -z. Its scale counts for nothing.
  Matrix4 WorldToCameraMatrix() const;
  Matrix4 ProjectionMatrix() const;
  // A matrix that is set takes the place of the transform's or the settings' until it is reset.
  // The camera then stands where its view matrix puts it.
  void SetWorldToCameraMatrix(const Matrix4& matrix) { worldToCamera_ = matrix; }
  void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
  void SetProjectionMatrix(const Matrix4& matrix) { projection_ = matrix; }
  void ResetProjectionMatrix() { projection_.reset(); }

  // A buffer runs at its event each time the camera draws, in the order of adding.
  void AddCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer);
  // Removes each time that it was added at the event.
  void RemoveCommandBuffer(CameraEvent event, const CommandBuffer& buffer);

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
  Vector3 ViewPosition() const;
  std::optional<View> DrawableView() const;  // none once destroyed, or without a volume

  // The steps of Render, in camera_rendering.cpp.
  void Cull(const View& view);
  void ListDraws(const View& view);
  void Draw();
  void DrawScene(const RenderTexture* target);
  void RunCommandBuffers(CameraEvent event) const;

  ListPlace place_;
  bool rendering_ = false;
  std::optional<float> aspect_;
  std::optional<Matrix4> worldToCamera_;
  std::optional<Matrix4> projection_;
  std::vector<std::pair<CameraEvent, std::shared_ptr<const CommandBuffer>>> commandBuffers_;
  // These mean something only inside Render, and are kept for their memory.
  std::vector<Renderer*> visible_;
  DrawList draws_;
  std::vector<Handle<ImageStep>> imageSteps_;
};

}  // namespace kv
