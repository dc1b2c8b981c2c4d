/*
 * Builds a GL program from one keyword variant of a shader file and feeds it for each draw. The
 * constructor compiles both stages, links, moves the instance vectors to free locations and links
 * again if there were any. It then lists the active uniforms and inputs, and throws a Format error
 * for one that no property can fill. Use binds the textures, makes the program current and updates
 * the uniforms, all from the same sources.
 */
#include "engine/graphics/gl/program.h"

#include <array>
#include <string>

#include "engine/base/error.h"
#include "engine/graphics/gl/state.h"
#include "engine/graphics/gl/textures.h"

namespace kv {
namespace {

constexpr std::size_t kMaxNameLength = 1024;  // the language's own limit

// For shaders and programs, which GL asks in the same way through different functions.
void RequireStatus(GLuint name, GLenum status, decltype(glGetShaderiv) get,
                   decltype(glGetShaderInfoLog) getLog) {
  GLint succeeded = GL_FALSE;
  get(name, status, &succeeded);
  if (succeeded) return;
  GLint length = 0;
  get(name, GL_INFO_LOG_LENGTH, &length);
  // The length that GL reports counts the closing null, while getLog writes back the length
  // without it; the resize then drops the spare character.
  std::string text(length, '\0');
  getLog(name, length, &length, text.data());
  text.resize(length);
  // For a log that is empty or only newlines the search gives npos, and npos + 1 wraps round to 0,
  // so the whole text is erased.
  text.erase(text.find_last_not_of('\n') + 1);
  throw Error(ErrorKind::Format, text);
}

void AttachStage(GLuint program, GLenum stage, const std::string& glsl) {
  const GLuint shader = glCreateShader(stage);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it now goes with the program
  const char* text = glsl.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  RequireStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

Texture* FindTexture(PropertySources sources, int id) {
  for (const ShaderProperties* source : sources) {
    const auto* texture = source ? std::get_if<Handle<Texture>>(source->Find(id)) : nullptr;
    // A handle that leads to no texture does not end the search, so a later source, such as the
    // shader's defaults, can still provide one.
    if (texture && *texture) return texture->Get();
  }
  return nullptr;
}

}  // namespace

Program::Program(const ShaderFile& file, KeywordMask keywords) : file_(file) {
  AttachStage(name_, GL_VERTEX_SHADER, file.Glsl(ShaderStage::Vertex, keywords));
  AttachStage(name_, GL_FRAGMENT_SHADER, file.Glsl(ShaderStage::Fragment, keywords));
  glLinkProgram(name_);
  RequireStatus(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  // The linker may have put them where a mesh's channels go.
  if (PlaceInstanceInputs()) {
    // Locations given by glBindAttribLocation take effect only at the next link. The first link
    // was needed to learn which inputs are active.
    glLinkProgram(name_);
    RequireStatus(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  }

  // AddUniform sets the texture units with glUniform1i, which writes to the program in use.
  GlState::UseProgram(name_);
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) AddUniform(index);
  glGetProgramiv(name_, GL_ACTIVE_ATTRIBUTES, &count);
  for (GLint index = 0; index < count; ++index) AddInput(index);
}

void Program::AddUniform(GLuint index) {
  std::array<char, kMaxNameLength + 1> text{};
  GLint size = 0;
  GLenum type = 0;
  glGetActiveUniform(name_, index, text.size(), nullptr, &size, &type, text.data());
  std::string_view name = text.data();
  if (name.starts_with("gl_")) return;
  const GLint location = glGetUniformLocation(name_, text.data());  // none within a block
  // GL reports an array by its first element: "weights[0]" of size 8 gives the length 8 and,
  // below, the name "weights". A length of 0 means that it is no array.
  const int length = name.ends_with("[0]") ? size : 0;
  if (length > 0) name = name.substr(0, name.rfind('['));

  const bool isTexture = type == GL_SAMPLER_2D && length == 0;
  if (location < 0 || !(isTexture || Uniform::Supports(type, length))) {
    throw Error(ErrorKind::Format, "no kind of property can fill the uniform {}", name);
  }
  if (!isTexture) {
    uniforms_.emplace_back(PropertyId(name), location, type, length);
  } else if (textureIds_.size() < GlState::kTextureUnits) {
    // The unit is the index that the id is about to get in textureIds_. Use binds by that same
    // index, so this is set once and holds for every draw.
    glUniform1i(location, static_cast<GLint>(textureIds_.size()));
    textureIds_.push_back(PropertyId(name));
  } else {
    throw Error(ErrorKind::Format, "it samples more than {} textures", GlState::kTextureUnits);
  }
}

bool Program::PlaceInstanceInputs() {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_ATTRIBUTES, &count);
  int placed = 0;
  for (GLint index = 0; index < count; ++index) {
    std::array<char, kMaxNameLength + 1> text{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveAttrib(name_, index, text.size(), nullptr, &size, &type, text.data());
    // The pose is passed over here, being a mat4; its location is not chosen by this program.
    if (type != GL_FLOAT_VEC4 || std::string_view(text.data()).starts_with("gl_")) continue;
    const GLint location = InstanceInputs::PlaceFor(text.data(), placed);
    if (location < 0) continue;
    glBindAttribLocation(name_, location, text.data());
    ++placed;
  }
  return placed > 0;
}

void Program::AddInput(GLuint index) {
  std::array<char, kMaxNameLength + 1> text{};
  GLint size = 0;
  GLenum type = 0;
  glGetActiveAttrib(name_, index, text.size(), nullptr, &size, &type, text.data());
  const std::string_view name = text.data();
  if (name.starts_with("gl_")) return;
  // The location is asked for after the last link, so it is the one that draws will use.
  if (size != 1 || !instances_.Add(name, glGetAttribLocation(name_, text.data()), type)) {
    throw Error(ErrorKind::Format, "no kind of property can fill the input {}", name);
  }
}

void Program::Use(PropertySources sources, const TextureStorage& drawnInto) {
  for (int unit = 0; unit < std::ssize(textureIds_); ++unit) {
    BindTexture(unit, FindTexture(sources, textureIds_[unit]), drawnInto);
  }
  GlState::UseProgram(name_);
  for (Uniform& uniform : uniforms_) uniform.Update(sources);
}

}  // namespace kv
