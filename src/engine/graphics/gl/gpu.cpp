/*
 * Turns draw calls into OpenGL calls for one current target and one current view, both kept in
 * state shared by the whole file. SetTarget and SetView store what later calls use; the surface is
 * bound anew for each draw or clear. Draw checks mesh, surface and program, and then issues a
 * single draw, a loop of them or one instanced draw, with Prepare setting uniforms, target and
 * culling first. Without a ready GL or a live target, draws and clears do nothing, while
 * ReadPixels throws.
 */
#include "engine/graphics/gpu.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <utility>

#include "engine/base/error.h"
#include "engine/device/gl_context.h"
#include "engine/graphics/gl/mesh_buffers.h"
#include "engine/graphics/gl/shader_variants.h"
#include "engine/graphics/gl/surface.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

const int kObjectToWorld = PropertyId("_ObjectToWorld");
const int kNormalToWorld = PropertyId("_NormalToWorld");
const int kWorldToCamera = PropertyId("_WorldToCamera");
const int kWorldToClip = PropertyId("_WorldToClip");
const int kCameraPosition = PropertyId("_CameraPosition");
const int kTime = PropertyId("_Time");

struct Target {
  bool isScreen = true;
  std::weak_ptr<Surface> surface;  // being the target keeps no texture alive
  std::optional<PixelArea> viewport;
};

Target currentTarget;
ShaderProperties engineValues;  // the uniforms of shaders/prelude.glsl
// Counts the draws issued to GL, not the calls to Gpu::Draw: five instances add 1 when streamed
// and 5 when drawn one by one.
std::uint64_t drawCount = 0;
bool invertCulling = false;

int ToPixel(float coordinate) {
  constexpr float kFarOutside = 1 << 20;
  // A clamp would let NaN through, and rounding it gives no definite number.
  if (std::isnan(coordinate)) return 0;
  return static_cast<int>(std::lround(std::clamp(coordinate, -kFarOutside, kFarOutside)));
}

// Rounds the edges and not the size, so that areas that meet leave no gap: 0 to 10.4 and 10.4 to
// 20 become 10 pixels from 0 and 10 pixels from 10. Reversed edges give a size of zero.
PixelArea ToPixels(Vector2 min, Vector2 max) {
  const int x = ToPixel(min.x);
  const int y = ToPixel(min.y);
  return {x, y, std::max(ToPixel(max.x) - x, 0), std::max(ToPixel(max.y) - y, 0)};
}

// Null when there is nothing to draw into.
std::shared_ptr<Surface> TargetSurface() {
  if (!GlState::Ready()) return nullptr;
  return currentTarget.isScreen ? Surface::OfScreen() : currentTarget.surface.lock();
}

void BindTarget(Surface& surface) {
  surface.BindForDrawing(currentTarget.viewport.value_or(surface.Area()));
}

bool HasTriangles(const DrawCall& call) {
  const auto& submeshes = call.mesh.Data().submeshes;
  return call.mesh.IsAlive() && call.material.IsAlive() && call.submesh >= 0 &&
         call.submesh < std::ssize(submeshes) && !submeshes[call.submesh].empty();
}

// The inverse transpose but for its scale, so that it also exists for an object squashed flat.
Matrix4 NormalMatrix(const glm::mat3& m, bool mirrors) {
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  // The cofactors are the inverse transpose times the determinant, so a mirroring pose would turn
  // normals round. A scale of (-1, 1, 1) gives the diagonal (1, -1, -1), which the minus makes
  // (-1, 1, 1), as it should be.
  return Matrix4(mirrors ? -cofactors : cofactors);
}

// False when there is nothing left to draw.
bool Prepare(const DrawCall& call, Program& program, const Matrix4& pose, PropertySources sources) {
  const auto surface = TargetSurface();
  if (!surface) return false;
  const glm::mat3 axes(pose);
  const bool mirrors = glm::determinant(axes) < 0;
  engineValues.Set(kObjectToWorld, pose);
  engineValues.Set(kNormalToWorld, NormalMatrix(axes, mirrors));
  engineValues.Set(kTime, static_cast<float>(Time::Now()));
  // Before the target is bound: a render texture's first use, here, binds it for clearing.
  program.Use(sources, surface->Pixels());

  BindTarget(*surface);
  GlState::Apply(program.File().state);
  // Fronts are clockwise when neither or both hold: a mirroring pose reverses the winding of a
  // triangle, and inverted culling reverses the choice once more.
  GlState::SetFrontsClockwise(mirrors == invertCulling);
  // Asked again, since a listener to the log may have changed the mesh meanwhile.
  return HasTriangles(call);
}

void DrawOne(const DrawCall& call, Program& program, const Matrix4& pose, std::size_t instance) {
  // The order is the precedence: lookups of textures and vector lists stop at the first source
  // with a usable value, so the shader's defaults come last. A null entry is skipped, so the call
  // need not bring properties.
  const ShaderProperties* sources[] = {&engineValues, call.properties, &call.material.Properties(),
                                       &ShaderGlobals::Values(), &program.File().defaults};
  if (!Prepare(call, program, pose, sources)) return;
  // Comes after Prepare, which may run listeners that change the mesh; Bind then uploads the mesh
  // as it is now.
  const MeshBuffers& buffers = MeshBuffers::Bind(call.mesh);
  program.Instances().Hold(pose, sources, instance);
  buffers.Draw(call.submesh);
  ++drawCount;
}

}  // namespace

int RenderQueueOf(const Material& material) {
  if (material.renderQueue >= 0) return material.renderQueue;
  const ShaderVariants* shader = ShaderVariants::Of(material);
  return shader ? shader->Queue() : RenderQueue::kOpaque;
}

void Gpu::SetTarget(const RenderTexture* target, std::optional<Rect> viewport) {
  Target next{.isScreen = target == nullptr, .surface = {}, .viewport = {}};
  // When GL is not ready the surface stays empty, and draws and clears for this target are skipped
  // until SetTarget is called again.
  if (target && GlState::Ready()) next.surface = Surface::Of(*target);
  if (viewport) next.viewport = ToPixels(viewport->Min(), viewport->Max());
  currentTarget = std::move(next);
}

void Gpu::SetView(const View& view) {
  engineValues.Set(kWorldToCamera, view.worldToCamera);
  engineValues.Set(kWorldToClip, view.projection * view.worldToCamera);
  engineValues.Set(kCameraPosition, Vector4(view.position, 1));
}

void Gpu::Clear(std::optional<Color> color, bool depth) {
  if (!color && !depth) return;
  const auto surface = TargetSurface();
  if (!surface) return;
  BindTarget(*surface);
  GlState::Clear(color, depth);
}

void Gpu::Draw(const DrawCall& call) {
  const auto surface = HasTriangles(call) ? TargetSurface() : nullptr;
  Program* program = surface ? ShaderVariants::ProgramFor(call.material) : nullptr;
  if (!program) return;
  if (call.instances.empty()) return DrawOne(call, *program, call.localToWorld, 0);
  // Without an input for the pose, the program can get it only from a uniform, which holds one
  // value for a whole draw.
  if (!program->Instances().TakesPoses()) {
    for (std::size_t i = 0; i < call.instances.size(); ++i) {
      DrawOne(call, *program, call.instances[i], i);
    }
    return;
  }

  const ShaderProperties* sources[] = {&engineValues, call.properties, &call.material.Properties(),
                                       &ShaderGlobals::Values(), &program->File().defaults};
  if (!Prepare(call, *program, call.instances.front(), sources)) return;
  const MeshBuffers& buffers = MeshBuffers::Bind(call.mesh);
  program->Instances().Stream(call.instances, sources);
  buffers.DrawInstanced(call.submesh, static_cast<int>(call.instances.size()));
  // The inputs were enabled in the mesh's own vertex array, which its later draws bind again.
  program->Instances().Release();
  ++drawCount;
}

void Gpu::SetInvertCulling(bool invert) { invertCulling = invert; }
bool Gpu::InvertCulling() { return invertCulling; }

Image Gpu::ReadPixels(const RenderTexture* target, std::optional<Rect> area) {
  if (!GlState::Ready()) {
    throw Error(ErrorKind::NotSupported, "there are no pixels to read without OpenGL");
  }
  const auto surface = target ? Surface::Of(*target) : Surface::OfScreen();
  if (!surface) throw Error(ErrorKind::InvalidOperation, "the target has no pixels to read");

  PixelArea within = surface->Area();
  if (area) {
    // Cut to the target: in one 100 pixels wide, -5 to 10 becomes 10 pixels from 0. An area from
    // 120 to 130 ends at 100, before its start, so its width is 0 and the check below throws.
    within = ToPixels(glm::max(area->Min(), Vector2()),
                      glm::min(area->Max(), Vector2(within.width, within.height)));
  }
  if (within.width == 0 || within.height == 0) {
    throw Error(ErrorKind::OutOfRange, "the area to read holds no pixel of the target");
  }
  return surface->Read(within);
}

void Gpu::Present() {
  if (!GlContext::Exists() || !GlState::Ready() || !GlContext::HasWindow()) return;
  if (const auto screen = Surface::OfScreen()) screen->CopyToWindow();
  GlContext::Present();
}

std::uint64_t Gpu::DrawCount() { return drawCount; }

}  // namespace kv
