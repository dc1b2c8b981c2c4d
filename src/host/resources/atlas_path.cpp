/*
 * Lower-cases an image path, cuts out its extension and splits it at the last slash into atlas and
 * sprite.
 */
#include "host/resources/atlas_path.h"

#include "engine/base/text.h"

namespace kv {

std::optional<AtlasPath> AtlasPath::Parse(std::string_view path) {
  if (!IsAtlasPath(path)) return std::nullopt;
  const std::string plain = WithoutPng(ToLower(path));
  const std::size_t slash = plain.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  return AtlasPath{plain.substr(0, slash), plain.substr(slash + 1)};
}

std::string WithoutPng(std::string_view path) {
  std::string kept;
  // The search goes on behind each cut, so an extension formed by joining the pieces stays:
  // "a.p.pngng" gives "a.png".
  for (std::size_t at; (at = path.find(kPngExtension)) != path.npos;) {
    kept += path.substr(0, at);
    path.remove_prefix(at + kPngExtension.size());
  }
  return kept.append(path);
}

}  // namespace kv
