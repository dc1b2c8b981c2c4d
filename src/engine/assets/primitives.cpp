#include "engine/assets/primitives.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kv {
namespace {

constexpr float kRadius = 0.5F;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kSegments = 24;  // round the y axis
constexpr int kBandsPerHemisphere = 8;

std::uint32_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uv.push_back(uv);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh.submeshes[0].insert(mesh.submeshes[0].end(), {a, b, c});
}

// Seen from its front, it shows a texture upright.
void AddSquare(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 up) {
  const Vector3 right = glm::cross(normal, up);
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    AddVertex(mesh, center + right * (uv.x - 0.5F) + up * (uv.y - 0.5F), normal, uv);
  }
  AddTriangle(mesh, first, first + 1, first + 2);
  AddTriangle(mesh, first, first + 2, first + 3);
}

// A point of an outline that is turned round the y axis; x is the distance from that axis.
struct Ring {
  Vector2 position;
  Vector2 normal;
  float v = 0;  // the texture's coordinate along the outline
};

// The outline runs from the bottom of the shape to its top.
void AddRevolved(MeshData& mesh, const std::vector<Ring>& outline) {
  for (std::size_t ring = 0; ring < outline.size(); ++ring) {
    const auto& [position, normal, v] = outline[ring];
    for (std::uint32_t segment = 0; segment <= kSegments; ++segment) {
      const float angle = 2 * kPi * static_cast<float>(segment % kSegments) / kSegments;
      const Vector3 outwards(-std::sin(angle), 0, std::cos(angle));
      const std::uint32_t upper = AddVertex(mesh, outwards * position.x + kUp * position.y,
                                            outwards * normal.x + kUp * normal.y,
                                            {static_cast<float>(segment) / kSegments, v});
      if (ring == 0 || segment == 0) continue;
      const std::uint32_t lower = upper - (kSegments + 1);
      // At the axis one of the two triangles has no area.
      if (position.x > 0) AddTriangle(mesh, lower - 1, upper - 1, upper);
      if (outline[ring - 1].position.x > 0) AddTriangle(mesh, lower - 1, upper, lower);
    }
  }
}

// Closes a round shape at its bottom (-1) or its top (1).
void AddCap(MeshData& mesh, float side) {
  const Ring center{{0, side * kRadius}, {0, side}};
  const Ring rim{{kRadius, side * kRadius}, {0, side}};
  const std::size_t first = mesh.positions.size();
  AddRevolved(mesh, side < 0 ? std::vector{center, rim} : std::vector{rim, center});
  for (std::size_t i = first; i < mesh.positions.size(); ++i) {
    mesh.uv[i] = Vector2(mesh.positions[i].x, side * mesh.positions[i].z) + kRadius;
  }
}

// Two hemispheres whose centres lie `gap` apart.
void AddRounded(MeshData& mesh, float gap) {
  const float outlineLength = kPi * kRadius + gap;
  std::vector<Ring> outline;
  const auto addRing = [&](int band, float lift) {
    const float latitude = kPi / 2 * static_cast<float>(band) / kBandsPerHemisphere;
    const bool isPole = std::abs(band) == kBandsPerHemisphere;
    const Vector2 normal(isPole ? 0 : std::cos(latitude), std::sin(latitude));
    outline.push_back({normal * kRadius + Vector2(0, lift), normal,
                       0.5F + (latitude * kRadius + lift) / outlineLength});
  };
  for (int band = -kBandsPerHemisphere; band <= 0; ++band) addRing(band, -gap / 2);
  for (int band = gap > 0 ? 0 : 1; band <= kBandsPerHemisphere; ++band) addRing(band, gap / 2);
  AddRevolved(mesh, outline);
}

// A cylinder, or a cone when the top has no radius.
void AddTapered(MeshData& mesh, float topRadius) {
  const Vector2 normal = Normalized(Vector2(1, kRadius - topRadius));
  AddRevolved(mesh, {{{kRadius, -kRadius}, normal, 0}, {{topRadius, kRadius}, normal, 1}});
  AddCap(mesh, -1);
  if (topRadius > 0) AddCap(mesh, 1);
}

void AddCube(MeshData& mesh) {
  for (const Vector3& side : {kRight, -kRight, kForward, -kForward}) {
    AddSquare(mesh, side * kRadius, side, kUp);
  }
  for (const Vector3& side : {kUp, -kUp}) AddSquare(mesh, side * kRadius, side, kForward);
}

constexpr std::pair<std::string_view, void (*)(MeshData&)> kShapes[] = {
    {"cube", AddCube},
    {"sphere", [](MeshData& mesh) { AddRounded(mesh, 0); }},
    {"capsule", [](MeshData& mesh) { AddRounded(mesh, 1); }},
    {"cylinder", [](MeshData& mesh) { AddTapered(mesh, kRadius); }},
    {"cone", [](MeshData& mesh) { AddTapered(mesh, 0); }},
    {"plane", [](MeshData& mesh) { AddSquare(mesh, {}, kUp, kForward); }},
    {"quad", [](MeshData& mesh) { AddSquare(mesh, {}, -kForward, kUp); }},
};

}  // namespace

std::optional<MeshData> MakePrimitive(std::string_view shape) {
  for (const auto& [name, add] : kShapes) {
    if (name != shape) continue;
    MeshData mesh;
    mesh.submeshes.emplace_back();
    add(mesh);
    return mesh;
  }
  return std::nullopt;
}

}  // namespace kv
