/*
 * Holds a mesh's data and bounds, with a record of what its device copy has yet to renew. SetData
 * checks and replaces everything, ChangeVertices widens the record by a range, and
 * TakeChangedVertices hands the record over and starts it again. The record begins as none, so the
 * first taker makes a whole copy.
 */
#include "engine/assets/mesh.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"

namespace kv {

const Type Mesh::kType = Describe<Mesh>("Engine.Mesh");

void MeshData::Validate() const {
  const std::size_t count = positions.size();
  for (const std::size_t length :
       {normals.size(), colors.size(), uv.size(), uv2.size(), tangents.size()}) {
    if (length != 0 && length != count) {
      throw Error(ErrorKind::Format, "a mesh of {} vertices has a channel of {}", count, length);
    }
  }
  if (!std::ranges::all_of(positions, [](Vector3 position) { return IsFinite(position); })) {
    throw Error(ErrorKind::Format, "a mesh has a position that is not finite");
  }
  for (const auto& indices : submeshes) {
    if (indices.size() % 3 != 0) throw Error(ErrorKind::Format, "a mesh has part of a triangle");
    // The maximum of an empty list is undefined, so a submesh without triangles is passed over
    // first.
    if (!indices.empty() && std::ranges::max(indices) >= count) {
      throw Error(ErrorKind::Format, "a mesh has an index outside its {} vertices", count);
    }
  }
}

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

void Mesh::SetData(MeshData data) {
  // Throws before anything is assigned, so a failed call leaves the old mesh whole.
  data.Validate();
  data_ = std::move(data);
  bounds_ = Bounds::Around(data_.positions);
  MarkAllChanged();
}

MeshData& Mesh::ChangeVertices(VertexRange range) {
  if (range.first > range.end || range.end > data_.positions.size()) {
    throw Error(ErrorKind::OutOfRange, "vertices {} to {} of a mesh of {}", range.first, range.end,
                data_.positions.size());
  }
  MarkChanged();
  // While the record is none, the whole copy is due anyway, and a range must not narrow that.
  if (changedVertices_ && range.first < range.end) {
    VertexRange& changed = *changedVertices_;
    // One range covers all changes: 2 to 5 and then 10 to 12 give 2 to 12. An empty record is
    // replaced, not merged, since its first of 0 would stretch the result to 0 to 12.
    changed = changed.first == changed.end ? range
                                           : VertexRange{std::min(changed.first, range.first),
                                                         std::max(changed.end, range.end)};
  }
  return data_;
}

std::optional<VertexRange> Mesh::TakeChangedVertices() const {
  return std::exchange(changedVertices_, VertexRange{});
}

void Mesh::MarkAllChanged() {
  changedVertices_.reset();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  const auto& at = data_.positions;
  // In double precision, so that the smallest triangles still have a direction.
  std::vector<glm::dvec3> sums(at.size());
  for (const auto& indices : data_.submeshes) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vector3 first = at[indices[i]];
      // The length of this product is twice the triangle's area, so larger triangles count for
      // more in a shared vertex's normal.
      const glm::dvec3 weighted = glm::cross(glm::dvec3(at[indices[i + 1]] - first),
                                             glm::dvec3(at[indices[i + 2]] - first));
      for (std::size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += weighted;
    }
  }
  data_.normals.clear();
  for (const glm::dvec3& sum : sums) {
    // A vertex in no triangle, or one whose sum cancels out, has no direction to normalize and
    // gets the up vector.
    data_.normals.push_back(glm::length(sum) > 0 ? Vector3(glm::normalize(sum)) : kUp);
  }
  MarkAllChanged();
}

}  // namespace kv
