/*
 * Rewrites a mesh as shifted, recoloured copies followed by the original, which comes last so that
 * it is drawn over them. Shadow asks for one copy and Outline for four: a quad's 4 vertices become
 * 8 or 20, and further effects multiply that again.
 */
#include "engine/ui/graphics/shadow.h"

#include <array>

#include "engine/base/describe.h"

namespace kv {
namespace {

// Gives the vertices that were added.
std::span<UIVertex> Append(MeshBuilder& mesh, const MeshBuilder& part) {
  // The part's indices count from its own first vertex: with 8 vertices already in the mesh, its
  // index 2 becomes 10.
  const int first = mesh.VertexCount();
  for (const UIVertex& vertex : part.Vertices()) mesh.AddVertex(vertex);
  const auto vertexAt = [&](std::size_t i) { return first + static_cast<int>(part.Indices()[i]); };
  for (std::size_t i = 0; i < part.Indices().size(); i += 3) {
    mesh.AddTriangle(vertexAt(i), vertexAt(i + 1), vertexAt(i + 2));
  }
  // Valid only until the mesh gains another vertex, which may move the storage.
  return mesh.Vertices().subspan(first);
}

}  // namespace

const Type Shadow::kType = Describe<Shadow>("Engine.UI.Shadow")
                               .Field<&Shadow::effectColor_>("effectColor")
                               .Field<&Shadow::effectDistance_>("effectDistance")
                               .Field<&Shadow::useGraphicAlpha_>("useGraphicAlpha");

const Type Outline::kType = Describe<Outline>("Engine.UI.Outline");

void Shadow::ModifyMesh(MeshBuilder& mesh) { PutCopiesBehind(mesh, std::array{effectDistance_}); }

void Shadow::PutCopiesBehind(MeshBuilder& mesh, std::span<const Vector2> shifts) const {
  // Shared by all effects, so calls must not overlap.
  static MeshBuilder original;  // kept for its memory
  original = mesh;
  mesh.Clear();
  for (const Vector2& shift : shifts) {
    for (UIVertex& vertex : Append(mesh, original)) {
      // Read before the colour is replaced. A vertex alpha of 0.5 under an effect alpha of 0.5
      // gives 0.25.
      const float fade = useGraphicAlpha_ ? vertex.color.a : 1;
      vertex.position += Vector3(shift, 0);
      vertex.color = effectColor_;
      vertex.color.a *= fade;
    }
  }
  Append(mesh, original);
}

void Outline::ModifyMesh(MeshBuilder& mesh) {
  const Vector2 shift = EffectDistance();
  const Vector2 mirrored(shift.x, -shift.y);
  // A distance of (1, -1) gives (1, -1), (1, 1), (-1, -1) and (-1, 1).
  PutCopiesBehind(mesh, std::array{shift, mirrored, -mirrored, -shift});
}

}  // namespace kv
