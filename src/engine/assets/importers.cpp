/*
 * Finds the importer for a path by its extension, with a case-sensitive comparison, and falls back
 * to plain text.
 */
#include "engine/assets/importers.h"

#include <utility>

#include "engine/assets/text_asset.h"
#include "engine/scene/scene_file.h"

namespace kv {
namespace {

Handle<Object> ImportText(AssetSource source) {
  return MakeCounted<TextAsset>(std::move(source.content));
}

Handle<Object> ImportTemplate(AssetSource source) {
  return LoadTemplate({Json::Parse(source.content, source.fileName), source.assets});
}

// Kept out of the table below, because every path ends with the empty extension and would match
// it.
constexpr Importer kTextImporter{"", &TextAsset::kType, ImportText};

constexpr Importer kImporters[] = {
    {".prefab", &SceneObject::kType, ImportTemplate},
};

}  // namespace

const Importer& ImporterFor(std::string_view path) {
  for (const Importer& importer : kImporters) {
    if (path.ends_with(importer.extension)) return importer;
  }
  return kTextImporter;
}

}  // namespace kv
