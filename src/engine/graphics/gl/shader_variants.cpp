/*
 * Turns a material into a compiled program: the shader's keywords that are on form a bit mask, and
 * the mask picks a variant, compiled at its first use. A failed variant stays in the map as null,
 * which sends ProgramFor to the built-in error shader. The constructor only notes a parsing fault;
 * Variant raises it, so that both kinds of failure are logged in one place.
 */
#include "engine/graphics/gl/shader_variants.h"

#include <utility>

#include "engine/assets/builtin_files.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/shader_globals.h"

namespace kv {

ShaderVariants* ShaderVariants::Of(const Material& material) {
  const Shader* shader = material.GetShader();
  return shader ? &shader->DeviceCopyAs<ShaderVariants>(shader->Name(), shader->Source()) : nullptr;
}

Program* ShaderVariants::ProgramFor(const Material& material) {
  if (ShaderVariants* variants = Of(material)) {
    if (Program* program = variants->Variant(variants->KeywordsOf(material))) return program;
  }
  static ShaderVariants magenta("error", FindBuiltinFile("shaders/error.glsl")->content);
  return magenta.Variant(0);
}

ShaderVariants::ShaderVariants(std::string name, std::string_view source) : name_(std::move(name)) {
  try {
    file_ = ShaderFile::Parse(source);
  } catch (const Error& error) {
    fault_ = error.what();
  }
}

KeywordMask ShaderVariants::KeywordsOf(const Material& material) const {
  KeywordMask mask = 0;
  for (std::size_t i = 0; i < file_.keywords.size(); ++i) {
    const std::string& keyword = file_.keywords[i];
    if (material.IsKeywordEnabled(keyword) || ShaderGlobals::IsKeywordEnabled(keyword)) {
      // Bit i stands for the file's keyword i: with the first and the third on, the mask is 1 | 4
      // = 5.
      mask |= KeywordMask{1} << i;
    }
  }
  return mask;
}

Program* ShaderVariants::Variant(KeywordMask keywords) {
  const auto [entry, isNew] = programs_.try_emplace(keywords);
  // A null entry counts as tried, so a broken variant is neither compiled nor logged again at each
  // draw.
  if (!isNew) return entry->second.get();
  try {
    if (fault_) throw Error(ErrorKind::Format, *fault_);
    entry->second = std::make_unique<Program>(file_, keywords);
  } catch (const Error& error) {
    Log::Error("the shader \"{}\" does not compile: {}", name_, error.what());
  }
  return entry->second.get();
}

}  // namespace kv
