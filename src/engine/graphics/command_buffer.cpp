/*
 * Records draws as handles and looks up what they stand for on each Run, so a buffer filled once
 * follows later changes of mesh, material and position. A draw whose renderer, material, mesh
 * filter or mesh is not there is skipped, and the others still run.
 */
#include "engine/graphics/command_buffer.h"

#include "engine/base/describe.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type CommandBuffer::kType = Describe<CommandBuffer>("Engine.Rendering.CommandBuffer");

void CommandBuffer::DrawRenderer(Renderer& renderer, Handle<Material> material, int submesh,
                                 int shaderPass) {
  if (shaderPass != 0) return;
  draws_.push_back({renderer, std::move(material), submesh});
}

void CommandBuffer::Run() const {
  for (const Draw& draw : draws_) {
    const auto renderer = draw.renderer.As<MeshRenderer>();
    const Material* material = draw.material.Get();
    if (!renderer || !material) continue;
    const auto* filter = renderer->GetSceneObject().GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh.Get() : nullptr;
    if (!mesh) continue;
    Gpu::Draw({*mesh, *material, renderer->GetTransform().LocalToWorld(), draw.submesh});
  }
}

}  // namespace kv
