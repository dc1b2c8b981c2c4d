// A stored mesh is a mark, then each channel and each submesh as a count and that many elements.
#include <bit>
#include <cstring>

#include "engine/assets/mesh.h"
#include "engine/base/error.h"

namespace kv {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie");

constexpr std::string_view kMark = "kvmesh1\n";

template <class T>
void Append(std::string& file, const std::vector<T>& elements) {
  const auto count = static_cast<std::uint32_t>(elements.size());
  file.append(reinterpret_cast<const char*>(&count), sizeof count);
  file.append(reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(T));
}

template <class T>
std::vector<T> Take(std::string_view& file, std::size_t count) {
  if (count > file.size() / sizeof(T)) throw Error(ErrorKind::Format, "the mesh is cut short");
  std::vector<T> elements(count);
  if (count) std::memcpy(static_cast<void*>(elements.data()), file.data(), count * sizeof(T));
  file.remove_prefix(count * sizeof(T));
  return elements;
}

template <class T>
void Take(std::string_view& file, std::vector<T>& elements) {
  elements = Take<T>(file, Take<std::uint32_t>(file, 1).front());
}

void ForEachChannel(auto& mesh, auto visit) {
  visit(mesh.positions);
  visit(mesh.normals);
  visit(mesh.colors);
  visit(mesh.uv);
  visit(mesh.uv2);
}

}  // namespace

std::string EncodeMesh(const MeshData& mesh) {
  std::string file(kMark);
  ForEachChannel(mesh, [&](const auto& channel) { Append(file, channel); });
  for (const auto& indices : mesh.submeshes) Append(file, indices);
  return file;
}

MeshData DecodeMesh(std::string_view file) {
  if (!file.starts_with(kMark)) {
    throw Error(ErrorKind::Format, "a model must be under assets/, for kvpack to import it");
  }
  file.remove_prefix(kMark.size());
  MeshData mesh;
  ForEachChannel(mesh, [&](auto& channel) { Take(file, channel); });
  while (!file.empty()) Take(file, mesh.submeshes.emplace_back());
  mesh.Validate();
  return mesh;
}

}  // namespace kv
