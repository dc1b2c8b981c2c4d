/*
 * Carries a property's numbers into one uniform of the program in use. Update takes the first
 * source with a fitting value, compares it with held_, the copy of what the program has, and calls
 * Send only on a difference. The size of held_ also serves as the type check, since each kind of
 * property has its own count of numbers.
 */
#include "engine/graphics/gl/uniform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

namespace kv {
namespace {

constexpr std::size_t kInVector = 4;
constexpr std::size_t kInMatrix = 16;

// Of the kind of property that fills a uniform of this type; 0 when none does.
std::size_t NumberCount(GLenum type) {
  switch (type) {
    case GL_FLOAT:
    case GL_INT:
    case GL_BOOL: return 1;
    case GL_FLOAT_VEC2:
    case GL_FLOAT_VEC3:
    // Vectors of two and three are filled from a Vector4 as well; Send passes on just the leading
    // numbers.
    case GL_FLOAT_VEC4: return kInVector;
    case GL_FLOAT_MAT3:
    case GL_FLOAT_MAT4: return kInMatrix;
    default: return 0;
  }
}

GLint ToInteger(float number) {
  constexpr float kLimit = 2e9F;
  // Casting a float beyond the integer's range is undefined, and so is casting NaN. The limit
  // stays below 2147483647, which as a float would round up to one too many.
  return std::isnan(number) ? 0 : static_cast<GLint>(std::clamp(number, -kLimit, kLimit));
}

}  // namespace

bool Uniform::Supports(GLenum type, int length) {
  return length > 0 ? type == GL_FLOAT_VEC4 : NumberCount(type) > 0;
}

Uniform::Uniform(int id, GLint location, GLenum type, int length)
    : id_(id),
      location_(location),
      type_(type),
      length_(length),
      held_(NumberCount(type) * std::max(length, 1)) {}

// Empty for a value of the wrong kind.
std::span<const float> Uniform::NumbersOf(const ShaderProperties::Value& value) const {
  std::span<const float> numbers;
  if (length_ > 0) {
    const auto* array = std::get_if<std::vector<Vector4>>(&value);
    if (!array || array->empty()) return {};
    // The shorter side decides: two vectors for an array of three give 8 numbers of 12, and Update
    // fills the last 4 with zeros.
    return {glm::value_ptr(array->front()), std::min(array->size() * kInVector, held_.size())};
  }
  if (const auto* number = std::get_if<float>(&value)) {
    numbers = {number, 1};
  } else if (const auto* vector = std::get_if<Vector4>(&value)) {
    numbers = {glm::value_ptr(*vector), kInVector};
  } else if (const auto* matrix = std::get_if<Matrix4>(&value)) {
    numbers = {glm::value_ptr(*matrix), kInMatrix};
  }
  // A float has 1 number, a vector 4 and a matrix 16, so a size that differs means the wrong kind.
  return numbers.size() == held_.size() ? numbers : std::span<const float>();
}

void Uniform::Update(PropertySources sources) {
  std::span<const float> numbers;
  for (const ShaderProperties* source : sources) {
    if (const auto* value = source ? source->Find(id_) : nullptr) numbers = NumbersOf(*value);
    // A value of the wrong kind leaves numbers empty, and the search goes on to the next source.
    if (!numbers.empty()) break;
  }
  bool changed = false;
  for (std::size_t i = 0; i < held_.size(); ++i) {
    const float number = i < numbers.size() ? numbers[i] : 0;
    // Both sides start at zero, as GL zeroes uniforms when it links, so a first value of zero
    // needs no call.
    changed |= held_[i] != number;
    held_[i] = number;
  }
  if (changed) Send();
}

void Uniform::Send() const {
  const float* numbers = held_.data();
  switch (type_) {
    case GL_INT: return glUniform1i(location_, ToInteger(*numbers));
    case GL_FLOAT_VEC2: return glUniform2fv(location_, 1, numbers);
    case GL_FLOAT_VEC3: return glUniform3fv(location_, 1, numbers);
    case GL_FLOAT_VEC4: return glUniform4fv(location_, std::max(length_, 1), numbers);
    case GL_FLOAT_MAT3: {
      // Keeps the upper left 3x3, numbers 0-2, 4-6 and 8-10 of the sixteen, which drops the
      // translation.
      const glm::mat3 corner(glm::make_mat4(numbers));
      return glUniformMatrix3fv(location_, 1, GL_FALSE, glm::value_ptr(corner));
    }
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(location_, 1, GL_FALSE, numbers);
    // GL_FLOAT and GL_BOOL come here; for a bool, GL takes 0 as false and anything else as true.
    default: return glUniform1f(location_, *numbers);
  }
}

}  // namespace kv
