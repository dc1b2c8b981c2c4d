/*
 * Looks shaders up by the name declared in their source, not by their path. Loaded objects are
 * tried first; then the built-in sources are scanned, and a match is loaded through Resources,
 * which shares it.
 */
#include "engine/assets/shader.h"

#include "engine/assets/builtin_files.h"
#include "engine/assets/importer.h"
#include "engine/assets/resources.h"
#include "engine/base/describe.h"

namespace kv {

const Type Shader::kType = Describe<Shader>("Engine.Shader");

std::string_view Shader::DeclaredName(std::string_view source) {
  constexpr std::string_view kOpening = "#pragma name \"";
  const std::size_t line = source.find(kOpening);
  if (line == std::string_view::npos) return {};
  source.remove_prefix(line + kOpening.size());
  // Without a closing quote the name ends with the line, or with the source if no line follows.
  return source.substr(0, source.find_first_of("\"\n"));
}

Handle<Shader> Shader::Find(std::string_view name) {
  const auto loaded = ObjectTable::FindAll(kType);
  // The newest first. (A reversed view of the vector is beyond clang 14 with this library.)
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto shader = loaded.rbegin(); shader != loaded.rend(); ++shader) {
    if ((*shader)->Name() == name) return shader->As<Shader>();
  }
  for (const EmbeddedFile& file : BuiltinFiles()) {
    if (KindOfFile(file.path) == AssetKind::Shader && DeclaredName(file.content) == name) {
      // Drops the first folder and the extension, as Resources expects: "a/b/c.ext" becomes "b/c".
      const std::string_view path = file.path.substr(file.path.find('/') + 1);
      return Resources::Load<Shader>(path.substr(0, path.rfind('.')));
    }
  }
  return nullptr;
}

}  // namespace kv
