// Draws without a scene, into a small screen that a quad at the origin just fills.
#pragma once

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {

class GpuDrawing : public Engine {
 protected:
  static constexpr int kSide = 16;

  GpuDrawing() {
    Screen::SetSize(kSide, kSide);
    // From 5 before the origin, along z.
    Gpu::SetView({.worldToCamera = Scaled({1, 1, -1}) * Moved({0, 0, 5}),
                  .projection = glm::orthoRH_NO(-0.5F, 0.5F, -0.5F, 0.5F, 1.0F, 10.0F),
                  .position = {0, 0, -5}});
  }

  static Matrix4 Scaled(Vector3 by) { return glm::scale(Matrix4(), by); }
  static Matrix4 Turned(Vector3 angles) { return glm::mat4_cast(FromEuler(angles)); }

  static Handle<Material> Tinted(Color color, std::string_view shader = "Engine/Unlit") {
    const auto material = MakeCounted<Material>(Shader::Find(shader));
    material->SetColor(PropertyId("_Color"), color);
    return material;
  }

  // With a shader that begins with `head`, on its first line, and draws the expression's colour.
  static Handle<Material> Painting(std::string_view head, std::string_view expression) {
    const auto shader = MakeCounted<Shader>(fmt::format(R"({}
      #ifdef VERTEX
      void main() {{ gl_Position = ObjectToClip(aPosition); }}
      #else
      out vec4 color;
      void main() {{ color = {}; }}
      #endif)",
                                                        head, expression));
    shader->SetName("Test/Paint");
    return MakeCounted<Material>(shader);
  }

  static Color Pixel(int x = kSide / 2, int y = kSide / 2, const RenderTexture* from = nullptr) {
    return Gpu::ReadPixels(from).GetPixel(x, y);
  }

  // The middle of the screen, after this draw alone.
  static Color Alone(const DrawCall& call, Color background = kBlack) {
    Gpu::Clear(background, true);
    Gpu::Draw(call);
    return Pixel();
  }

  const Handle<Mesh> quad = Resources::Load<Mesh>("meshes/quad");
  const int mainTex = PropertyId("_MainTex");
};

}  // namespace kv
