// Meshes drawn in this frame without a renderer, as by those who cull their own scenery.
#pragma once

#include <span>

#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/graphics/material_property_block.h"

namespace kv {

class Camera;
class DrawList;

// A draw is made by every camera that draws after it is given, up to the end of that frame's
// drawing, and sees its layer, or by the one camera named; cameras do not cull it. What it is given
// is taken at the call, the matrices and the property block copied, so they can be refilled at
// once. Once the same draws come every frame, none allocates.
class Graphics {
 public:
  // Each instanced draw takes at most as many.
  static constexpr int kMaxInstances = 1023;

  static void DrawMesh(Mesh& mesh, const Matrix4& matrix, Material& material, int layer,
                       Camera* camera = nullptr, int submesh = 0,
                       const MaterialPropertyBlock* properties = nullptr);
  // One draw of the first `count` matrices. The material must have instancing turned on, and the
  // device must support it; a count outside 0 to kMaxInstances, or beyond the matrices, throws.
  // The block's lists of vectors give entry i to instance i.
  static void DrawMeshInstanced(Mesh& mesh, int submesh, Material& material,
                                std::span<const Matrix4> matrices, int count,
                                const MaterialPropertyBlock* properties = nullptr, int layer = 0,
                                Camera* camera = nullptr);

  // Whether the device draws instances; every ES 3.0 device does. Switched off, it plays one that
  // cannot, as a game must be ready to meet.
  static bool SupportsInstancing();
  static void SetInstancingSupported(bool supported);

  // Adds the draws of this frame that are meant for the camera.
  static void ListFor(const Camera& camera, DrawList& list);
};

}  // namespace kv
