/*
 * Holds one texture's pixels and lends it to shader units. Store allocates when the size changes
 * and then fills in the pixels, if there are any; Bind makes mipmaps if they are needed and pairs
 * the texture with a sampler. Filtering and wrapping live in sampler objects shared by all
 * textures, so one texture can be bound with different settings without being changed.
 */
#include "engine/graphics/gl/texture_storage.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/graphics/gl/state.h"

namespace kv {
namespace {

GLuint SamplerFor(FilterMode filter, WrapMode wrap) {
  static std::map<std::pair<FilterMode, WrapMode>, GlName> samplers;
  const auto [entry, isNew] = samplers.try_emplace({filter, wrap}, GlName::Kind::Sampler);
  const GLuint sampler = entry->second;
  if (isNew) {
    const GLint magnify = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Only trilinear reads the smaller levels; the other modes work on a texture that has none but
    // level 0.
    const GLint minify = filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    const GLint edge = wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnify);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minify);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edge);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edge);
  }
  return sampler;
}

bool Allocate(int width, int height, GLenum format) {
  // Beyond kMaxSide the pixels could not be read back. The card refuses what is beyond its own.
  if (std::max(width, height) > Image::kMaxSide) return false;
  // Otherwise an older error would be taken for a refusal of this size.
  glGetError();  // forgets an earlier one
  glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RGB ? GL_RGB8 : GL_RGBA8, width, height, 0, format,
               GL_UNSIGNED_BYTE, nullptr);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace

void TextureStorage::Store(int width, int height, GLenum format, const void* pixels) {
  GlState::EditTexture(name_);
  // The format is not compared, so a storage has to keep to one. A refused size is remembered too:
  // storing it again skips both the allocation and the log.
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    usable_ = Allocate(width, height, format);
    if (!usable_) return Log::Error("the graphics card cannot hold {}x{} pixels", width, height);
  }
  if (usable_ && pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
  }
  MarkChanged();
}

void TextureStorage::Bind(int unit, FilterMode filter, WrapMode wrap) {
  // The flag is set only when trilinear asks, so a texture never sampled that way never pays for
  // mipmaps.
  if (filter == FilterMode::Trilinear && !std::exchange(hasMipmaps_, true)) {
    GlState::EditTexture(name_);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  GlState::BindTexture(unit, name_, SamplerFor(filter, wrap));
}

}  // namespace kv
