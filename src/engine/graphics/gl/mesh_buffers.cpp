#include "engine/graphics/gl/mesh_buffers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/graphics/gl/state.h"

namespace kv {
namespace {

constexpr std::size_t kIndexBytes = sizeof(std::uint32_t);

struct Channel {
  template <class T>
  Channel(const std::vector<T>& values, Vector4 whenAbsent)
      : bytes(std::as_bytes(std::span(values))),
        components(sizeof(T) / sizeof(float)),
        whenAbsent(whenAbsent) {}

  std::span<const std::byte> bytes;
  GLint components;
  Vector4 whenAbsent;
};

// In the order of the attributes' locations in shaders/prelude.glsl.
std::array<Channel, 5> ChannelsOf(const MeshData& mesh) {
  return {{{mesh.positions, {}},
           {mesh.normals, Vector4(kUp, 0)},
           {mesh.colors, ToVector(kWhite)},
           {mesh.uv, {}},
           {mesh.uv2, {}}}};
}

// Bit i stands for the attribute at location i.
unsigned ChannelMask(const MeshData& mesh) {
  const auto channels = ChannelsOf(mesh);
  unsigned mask = 0;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (!channels[i].bytes.empty()) mask |= 1U << i;
  }
  return mask;
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Fresh storage, so that an upload need not wait for the draws that still read the old.
void Allocate(GLenum target, GLuint buffer, std::size_t bytes, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, usage);
}

void Write(GLenum target, std::size_t offset, std::span<const std::byte> bytes) {
  if (bytes.empty()) return;
  glBufferSubData(target, static_cast<GLintptr>(offset), std::ssize(bytes), bytes.data());
}

}  // namespace

const MeshBuffers& MeshBuffers::Bind(const Mesh& mesh) {
  auto& buffers = mesh.DeviceCopyAs<MeshBuffers>();
  GlState::BindVertexArray(buffers.vertexArray_);
  if (buffers.revision != mesh.Revision()) {
    const std::optional<VertexRange> changed = mesh.TakeChangedVertices();
    if (changed && buffers.CanRewrite(mesh.Data())) {
      buffers.RewriteVertices(mesh.Data(), *changed);
    } else {
      const GLenum usage = buffers.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
      buffers.UploadVertices(mesh.Data(), usage);
      buffers.UploadIndices(mesh.Data(), usage);
    }
    buffers.revision = mesh.Revision();
  }
  return buffers;
}

// The channels lie one after another, as they do in memory, so nothing has to be rearranged.
void MeshBuffers::UploadVertices(const MeshData& mesh, GLenum usage) {
  const auto channels = ChannelsOf(mesh);
  std::size_t total = 0;
  for (const Channel& channel : channels) total += channel.bytes.size();
  Allocate(GL_ARRAY_BUFFER, vertices_, total, usage);
  usage_ = usage;
  vertexCount_ = mesh.positions.size();
  channels_ = ChannelMask(mesh);

  std::size_t offset = 0;
  for (GLuint location = 0; location < channels.size(); ++location) {
    const auto& [bytes, components, whenAbsent] = channels[location];
    if (bytes.empty()) {
      glDisableVertexAttribArray(location);
      // The constant is the context's, not the mesh's; but all meshes want the same.
      glVertexAttrib4fv(location, &whenAbsent.x);
      continue;
    }
    Write(GL_ARRAY_BUFFER, offset, bytes);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
    glEnableVertexAttribArray(location);
    offset += bytes.size();
  }
}

// Storage made for changes, and laid out as the mesh would be laid out now.
bool MeshBuffers::CanRewrite(const MeshData& mesh) const {
  return usage_ == GL_DYNAMIC_DRAW && vertexCount_ == mesh.positions.size() &&
         channels_ == ChannelMask(mesh);
}

// In place, so that the vertices that stayed the same are not sent again. Draws made before still
// see the old bytes: that is the driver's part.
void MeshBuffers::RewriteVertices(const MeshData& mesh, VertexRange range) {
  if (range.first == range.end) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  std::size_t offset = 0;
  for (const Channel& channel : ChannelsOf(mesh)) {
    if (channel.bytes.empty()) continue;
    const std::size_t stride = channel.components * sizeof(float);
    Write(GL_ARRAY_BUFFER, offset + range.first * stride,
          channel.bytes.subspan(range.first * stride, (range.end - range.first) * stride));
    offset += channel.bytes.size();
  }
}

void MeshBuffers::UploadIndices(const MeshData& mesh, GLenum usage) {
  starts_.assign(1, 0);
  for (const auto& indices : mesh.submeshes) starts_.push_back(starts_.back() + indices.size());
  Allocate(GL_ELEMENT_ARRAY_BUFFER, indices_, starts_.back() * kIndexBytes, usage);
  for (std::size_t i = 0; i < mesh.submeshes.size(); ++i) {
    Write(GL_ELEMENT_ARRAY_BUFFER, starts_[i] * kIndexBytes,
          std::as_bytes(std::span(mesh.submeshes[i])));
  }
}

void MeshBuffers::Draw(int submesh) const {
  const std::size_t start = starts_[submesh];
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(starts_[submesh + 1] - start), GL_UNSIGNED_INT,
                 BufferOffset(start * kIndexBytes));
}

void MeshBuffers::DrawInstanced(int submesh, int instances) const {
  const std::size_t start = starts_[submesh];
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(starts_[submesh + 1] - start),
                          GL_UNSIGNED_INT, BufferOffset(start * kIndexBytes), instances);
}

}  // namespace kv
