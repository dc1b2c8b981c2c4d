/*
 * Keeps a record, known, of what the context was last given, and skips a call that would repeat
 * it. The setters pass through Changes, which updates the record and tells whether GL must hear of
 * it. The record stays true only while other code leaves this state alone or puts it back. Ready
 * comes first: it asks for the context, sets the fixed switches once and drops the record when
 * object names were deleted.
 */
#include "engine/graphics/gl/state.h"

#include <array>
#include <utility>

#include "engine/device/gl_context.h"
#include "engine/graphics/gl/name.h"

namespace kv {
namespace {

// One past the shaders' units 0 to 15, so editing a texture cannot disturb what a draw has bound.
constexpr int kEditingUnit = GlState::kTextureUnits;

// What the context is known to hold.
struct Known {
  std::optional<GLuint> program, vertexArray, framebuffer;
  std::array<std::optional<GLuint>, kEditingUnit + 1> textures, samplers;
  std::optional<int> activeUnit;
  std::optional<PixelArea> viewport;
  std::optional<Blend> blend;
  std::optional<Cull> cull;
  std::optional<DepthTest> depthTest;
  std::optional<bool> depthWrite, frontsClockwise;
} known;

template <class T>
bool Changes(std::optional<T>& held, T wanted) {
  // An empty optional differs from any value, so the first call after a reset reaches GL.
  return std::exchange(held, wanted) != wanted;
}

void ActivateUnit(int unit) {
  if (Changes(known.activeUnit, unit)) glActiveTexture(GL_TEXTURE0 + unit);
}

// The target's alpha says how much of it is covered, so that it can be drawn over something else.
void SetBlend(Blend blend) {
  if (!Changes(known.blend, blend)) return;
  blend == Blend::Off ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  switch (blend) {
    case Blend::Off: break;
    case Blend::Alpha:
      // Only the color is weighted by the source's alpha. Alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
      // = 0.75; weighted as well, it would give 0.25 + 0.25 = 0.5, less than is covered.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    // Adds light without covering more, so the target's alpha stays as it was.
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
  }
}

void SetCull(Cull cull) {
  if (!Changes(known.cull, cull)) return;
  cull == Cull::Off ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

GLenum Comparison(DepthTest test) {
  switch (test) {
    case DepthTest::Less: return GL_LESS;
    case DepthTest::LessEqual: return GL_LEQUAL;
    case DepthTest::Equal: return GL_EQUAL;
    case DepthTest::GreaterEqual: return GL_GEQUAL;
    case DepthTest::Greater: return GL_GREATER;
    case DepthTest::Always: break;
  }
  return GL_ALWAYS;
}

void SetDepthWrite(bool write) {
  if (Changes(known.depthWrite, write)) glDepthMask(write ? GL_TRUE : GL_FALSE);
}

}  // namespace

bool GlState::Ready() {
  if (!GlContext::Acquire()) return false;
  if (static bool started = false; !std::exchange(started, true)) {
    // The test stays on, and Always stands for no test: with it disabled, GL would not write depth
    // either.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
  }
  // GL may give a deleted name to a new object, and an equal number would then no longer prove
  // that the object is bound.
  if (GlName::DeleteDiscarded()) known = {};
  return true;
}

void GlState::UseProgram(GLuint program) {
  if (Changes(known.program, program)) glUseProgram(program);
}

void GlState::BindVertexArray(GLuint vertexArray) {
  if (Changes(known.vertexArray, vertexArray)) glBindVertexArray(vertexArray);
}

void GlState::BindTexture(int unit, GLuint texture, GLuint sampler) {
  if (Changes(known.textures[unit], texture)) {
    // glBindTexture acts on the active unit, while glBindSampler below is told its unit.
    ActivateUnit(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  if (Changes(known.samplers[unit], sampler)) glBindSampler(unit, sampler);
}

void GlState::EditTexture(GLuint texture) {
  // Needed even when the texture is already bound there: BindTexture would then skip activating
  // the unit, and glTex* calls would change another unit's texture.
  ActivateUnit(kEditingUnit);
  BindTexture(kEditingUnit, texture, 0);
}

void GlState::BindFramebuffer(GLuint framebuffer) {
  if (Changes(known.framebuffer, framebuffer)) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlState::SetViewport(PixelArea area) {
  if (!Changes(known.viewport, area)) return;
  glViewport(area.x, area.y, area.width, area.height);
  // glClear ignores the viewport but obeys the scissor, so the two move together.
  glScissor(area.x, area.y, area.width, area.height);
}

void GlState::Apply(const RenderState& state) {
  SetBlend(state.blend);
  SetCull(state.cull);
  if (Changes(known.depthTest, state.depthTest)) glDepthFunc(Comparison(state.depthTest));
  SetDepthWrite(state.depthWrite);
}

void GlState::SetFrontsClockwise(bool clockwise) {
  if (Changes(known.frontsClockwise, clockwise)) glFrontFace(clockwise ? GL_CW : GL_CCW);
}

void GlState::Clear(std::optional<Color> color, bool depth) {
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  // glClear obeys the depth mask. Going through SetDepthWrite keeps the record right, so the next
  // Apply can turn writing off again.
  if (depth) SetDepthWrite(true);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace kv
