/*
 * Places, records and fills the vertex inputs that change from instance to instance. While a
 * program is built, PlaceFor chooses the locations, and Add later records the inputs that the
 * finished program has. For a draw of one, Hold sets constant values; for many, Stream packs poses
 * and vectors into one buffer and enables them as arrays, and Release must follow that draw. Both
 * ways give zero to an instance that its list does not reach.
 */
#include "engine/graphics/gl/instance_inputs.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"
#include "engine/graphics/gl/name.h"

namespace kv {
namespace {

constexpr std::size_t kColumns = 4;
constexpr GLsizei kVectorBytes = sizeof(Vector4);
constexpr GLsizei kPoseBytes = sizeof(Matrix4);

const std::vector<Vector4>* FindList(PropertySources sources, int id) {
  for (const ShaderProperties* source : sources) {
    const auto* list = source ? std::get_if<std::vector<Vector4>>(source->Find(id)) : nullptr;
    // An empty list counts as not given, so that a later source can still provide one.
    if (list && !list->empty()) return list;
  }
  return nullptr;
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void PointAt(GLuint location, std::size_t offset, GLsizei stride) {
  // GL records the buffer bound to GL_ARRAY_BUFFER at this call as the source, so the stream
  // buffer must be bound before. The divisor of 1 below moves the input on once per instance
  // instead of once per vertex.
  glVertexAttribPointer(location, kColumns, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
  glVertexAttribDivisor(location, 1);
  glEnableVertexAttribArray(location);
}

// One for the context. Each draw gives it fresh storage, so that it need not wait for the last.
GLuint StreamBuffer() {
  static const GlName buffer(GlName::Kind::Buffer);
  return buffer;
}

// Those of shaders/prelude.glsl, at locations 0 to 4, and the pose.
constexpr std::string_view kMeshChannels[] = {"aPosition", "aNormal", "aColor", "aUv", "aUv2"};
constexpr std::string_view kPoseName = "aInstanceToWorld";
// What the mesh and the pose leave of the 16 inputs.
constexpr GLint kVectorPlaces[] = {5, 6, 7, 12, 13, 14, 15};

bool IsMeshChannel(std::string_view name) { return std::ranges::count(kMeshChannels, name) > 0; }

}  // namespace

GLint InstanceInputs::PlaceFor(std::string_view name, int vectorsPlaced) {
  if (IsMeshChannel(name) || name == kPoseName) return -1;
  if (vectorsPlaced >= std::ssize(kVectorPlaces)) {
    throw Error(ErrorKind::Format, "it takes more than {} vectors for each instance",
                std::size(kVectorPlaces));
  }
  // The first three vectors go to 5, 6 and 7, and the fourth skips the pose at 8 to 11: with 3
  // placed, this gives 12.
  return kVectorPlaces[vectorsPlaced];
}

bool InstanceInputs::Add(std::string_view name, GLint location, GLenum type) {
  if (IsMeshChannel(name)) return true;
  if (name == kPoseName && type == GL_FLOAT_MAT4) {
    takesPoses_ = true;
    return true;
  }
  // The location is negative for what GL does not let a program place, such as its built-in
  // inputs.
  if (type != GL_FLOAT_VEC4 || location < 0) return false;
  vectors_.push_back({PropertyId(name), static_cast<GLuint>(location)});
  return true;
}

void InstanceInputs::Hold(const Matrix4& pose, PropertySources sources,
                          std::size_t instance) const {
  if (takesPoses_) {
    // A mat4 input takes four locations in a row, one for each column.
    for (GLuint column = 0; column < kColumns; ++column) {
      glVertexAttrib4fv(kPose + column, glm::value_ptr(pose[column]));
    }
  }
  for (const auto& [id, location] : vectors_) {
    const std::vector<Vector4>* list = FindList(sources, id);
    const Vector4 value = list && instance < list->size() ? (*list)[instance] : Vector4();
    glVertexAttrib4fv(location, glm::value_ptr(value));
  }
}

void InstanceInputs::Stream(std::span<const Matrix4> poses, PropertySources sources) const {
  static const std::array<Vector4, 1024> kZeros{};
  const std::size_t count = poses.size();
  const std::size_t vectorBytes = count * kVectorBytes;
  glBindBuffer(GL_ARRAY_BUFFER, StreamBuffer());
  // All poses come first, then one block for each vector input. With 3 instances and one vector,
  // the poses take 3 * 64 = 192 bytes, the vector's block starts at 192 and takes 48, and the
  // storage is 240 bytes.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(count * kPoseBytes + vectors_.size() * vectorBytes), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * kPoseBytes), poses.data());
  for (GLuint column = 0; column < kColumns; ++column) {
    PointAt(kPose + column, static_cast<std::size_t>(column) * kVectorBytes, kPoseBytes);
  }

  std::size_t offset = count * kPoseBytes;
  for (const auto& [id, location] : vectors_) {
    const std::vector<Vector4>* list = FindList(sources, id);
    const std::size_t given = list ? std::min(list->size(), count) : 0;
    if (given > 0) {
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                      static_cast<GLsizeiptr>(given * kVectorBytes), list->data());
    }
    // What the list does not reach is zero, as for an array of uniforms.
    for (std::size_t filled = given; filled < count;) {
      // Zeros are sent in runs of at most 1024, so the table stays small for any count: 2500
      // missing vectors go as 1024, 1024 and 452.
      const std::size_t run = std::min(count - filled, kZeros.size());
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset + filled * kVectorBytes),
                      static_cast<GLsizeiptr>(run * kVectorBytes), kZeros.data());
      filled += run;
    }
    PointAt(location, offset, kVectorBytes);
    offset += vectorBytes;
  }
}

// An enabled array overrides the constant value of its location. Left enabled in the mesh's vertex
// array, these would make a later draw read the stream buffer instead of what Hold has set.
void InstanceInputs::Release() const {
  for (GLuint column = 0; column < kColumns; ++column) glDisableVertexAttribArray(kPose + column);
  for (const Vectors& vectors : vectors_) glDisableVertexAttribArray(vectors.location);
}

}  // namespace kv
