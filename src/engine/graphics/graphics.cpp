/*
 * Queues draws asked for by scripts or other code until the frame's cameras collect them. DrawMesh
 * and DrawMeshInstanced fill a slot through NextSlot, ListFor offers the matching slots to one
 * camera's draw list, and Forget empties the queue after the drawing stage. Slots are reused, so
 * queuedCount, not the vector's size, says how many are live. Meshes, materials and cameras are
 * held by handles and looked up again in ListFor, since they may be gone by then.
 */
#include "engine/graphics/graphics.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/float_runs.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

// The slots are kept from frame to frame, with their memory.
struct QueuedDraw {
  Handle<Mesh> mesh;
  Handle<Material> material;
  // Kept apart from the handle: once the camera is destroyed the handle gives null, and without
  // this flag the draw would look like one meant for all cameras.
  bool forOneCamera = false;
  Handle<Camera> camera;
  bool instanced = false;
  int submesh = 0;
  int layer = 0;
  std::vector<Matrix4> matrices;  // one for a draw that is not instanced
  ShaderProperties properties;
};

std::vector<QueuedDraw> queued;
std::size_t queuedCount = 0;
bool instancingSupported = true;
constexpr int kLastLayer = 31;

// Once the frame's cameras have drawn.
void Forget() {
  for (std::size_t i = 0; i < queuedCount; ++i) {
    QueuedDraw& draw = queued[i];
    draw.mesh = nullptr;
    draw.material = nullptr;
    draw.camera = nullptr;
    // Slots past queuedCount stay in the vector, so their handles and values are let go here
    // rather than when the slot is next used.
    draw.properties.ClearKeepingMemory();
  }
  queuedCount = 0;
}

QueuedDraw& NextSlot(Mesh& mesh, Material& material, Camera* camera, int layer, int submesh,
                     const MaterialPropertyBlock* properties) {
  // Checked before a slot is taken, so a refused draw leaves the queue as it was. The limit also
  // keeps the shift in ListFor within 32 bits.
  if (layer < 0 || layer > kLastLayer)
    throw Error(ErrorKind::OutOfRange, "there is no layer {}", layer);
  // Added at the first use, and so after the cameras' own drawing.
  [[maybe_unused]] static const bool kListening = [] {
    FrameLoop::At(Stage::Drawing) += Forget;
    FrameLoop::At(Stage::Shutdown) += Forget;
    return true;
  }();
  // Growing may move the slots, so the returned reference is good only until the next call.
  if (queuedCount == queued.size()) queued.emplace_back();
  QueuedDraw& draw = queued[queuedCount++];
  draw.mesh = mesh;
  draw.material = material;
  draw.forOneCamera = camera != nullptr;
  draw.camera = camera;
  draw.layer = layer;
  draw.submesh = submesh;
  if (properties) {
    draw.properties.Assign(properties->Properties());
  } else {
    draw.properties.ClearKeepingMemory();
  }
  return draw;
}

}  // namespace

void Graphics::DrawMesh(Mesh& mesh, const Matrix4& matrix, Material& material, int layer,
                        Camera* camera, int submesh, const MaterialPropertyBlock* properties) {
  QueuedDraw& draw = NextSlot(mesh, material, camera, layer, submesh, properties);
  draw.instanced = false;
  draw.matrices.assign(1, matrix);
}

void Graphics::DrawMeshInstanced(Mesh& mesh, int submesh, Material& material,
                                 std::span<const Matrix4> matrices, int count,
                                 const MaterialPropertyBlock* properties, int layer,
                                 Camera* camera) {
  // The negative count is ruled out first; cast to an unsigned size, -1 would become a huge
  // number.
  if (count < 0 || count > kMaxInstances || static_cast<std::size_t>(count) > matrices.size()) {
    throw Error(ErrorKind::OutOfRange, "an instanced draw of {} of {} matrices; at most {}", count,
                matrices.size(), kMaxInstances);
  }
  if (!instancingSupported) {
    throw Error(ErrorKind::NotSupported, "the device does not draw instances");
  }
  if (!material.enableInstancing) {
    throw Error(ErrorKind::InvalidOperation, "the material \"{}\" does not have instancing on",
                material.Name());
  }
  // Comes after the checks, so a wrong call throws even with nothing to draw. Skipping it here
  // also means that a queued draw has at least one matrix, which ListFor relies on.
  if (count == 0) return;
  QueuedDraw& draw = NextSlot(mesh, material, camera, layer, submesh, properties);
  draw.instanced = true;
  AssignRun(draw.matrices, matrices.first(count));
}

bool Graphics::SupportsInstancing() { return instancingSupported; }
void Graphics::SetInstancingSupported(bool supported) { instancingSupported = supported; }

void Graphics::ListFor(const Camera& camera, DrawList& list) {
  for (std::size_t i = 0; i < queuedCount; ++i) {
    const QueuedDraw& draw = queued[i];
    // One bit for each layer: a mask of 33 is 100001 in binary, so layers 0 and 5 are seen and
    // layer 3 is not.
    const bool seen = (camera.cullingMask >> draw.layer) & 1;
    if (!seen || (draw.forOneCamera && draw.camera.Get() != &camera)) continue;
    const Mesh* mesh = draw.mesh.Get();
    const Material* material = draw.material.Get();
    // Either may have been destroyed since the draw was queued; the draw is then passed over.
    if (!mesh || !material) continue;
    const Matrix4& first = draw.matrices.front();
    DrawCall call{.mesh = *mesh,
                  .material = *material,
                  .localToWorld = first,
                  .submesh = draw.submesh,
                  .properties = &draw.properties};
    // The call points into the slot for its matrices and properties. It holds until Forget runs or
    // another draw is queued, which can move the slots.
    if (draw.instanced) call.instances = draw.matrices;
    // The center of the mesh's bounds in the world, with w = 1 so that the translation counts.
    // Instances are placed in the list as one, by the first matrix.
    list.Add(call, first * Vector4(mesh->GetBounds().center, 1));
  }
}

}  // namespace kv
