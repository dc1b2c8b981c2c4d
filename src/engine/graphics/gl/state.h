// The context's switches and bindings. All changes go through here, and those that would change
// nothing never reach the driver.
#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "engine/base/math.h"
#include "engine/graphics/render_state.h"

namespace kv {

struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelArea&) const = default;
};

class GlState {
 public:
  static constexpr int kTextureUnits = 16;  // for shaders; every ES 3.0 device has as many

  // To be asked before any use of GL. False on a machine without it.
  static bool Ready();

  static void UseProgram(GLuint program);
  static void BindVertexArray(GLuint vertexArray);
  static void BindTexture(int unit, GLuint texture, GLuint sampler);
  // Makes it the one that glTex* calls change, and leaves the shaders' units alone.
  static void EditTexture(GLuint texture);
  static void BindFramebuffer(GLuint framebuffer);

  static void SetViewport(PixelArea area);  // it confines clearing and copying too
  static void Apply(const RenderState& state);
  static void SetFrontsClockwise(bool clockwise);
  static void Clear(std::optional<Color> color, bool depth);
};

}  // namespace kv
