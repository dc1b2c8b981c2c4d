/*
 * Picks a conversion by the kind of source, decodes the result as a check, and turns it into
 * bundle entries. An Error on the way leaves as a SourceError.
 */
#include "pack/convert.h"

#include "engine/assets/importer.h"
#include "pack/atlas.h"
#include "pack/model.h"
#include "pack/source_error.h"

namespace kv {
namespace {

AssetSource Import(const Source& source, SourceReader& reader) {
  if (source.IsAtlasSpriteAsset()) return DescribeSpriteAsset(source);
  if (source.IsAtlas()) return PackAtlas(source, reader);
  const std::string& path = source.path;
  switch (KindOfFile(path)) {
    case AssetKind::Mesh: return {InAssets(path), EncodeMesh(ImportModel(path, reader))};
    case AssetKind::Texture:
      return {InAssets(path), reader.Read(path),
              reader.ReadIfPresent(SidecarOf(path)).value_or("")};
    default: return {InAssets(path), reader.Read(path)};
  }
}

}  // namespace

Converted Convert(const Source& source, SourceReader& reader) {
  try {
    AssetSource asset = Import(source, reader);
    // Decoding has to come before the moves below, which take the content and the sidecar out of
    // the asset.
    Converted converted{.entries = {}, .references = Decode(asset)->References()};
    const std::string name = std::string(kAssetNamePrefix) + source.path;
    converted.entries.push_back({name, std::move(asset.content)});
    // An empty sidecar gets no entry, so it is the same as none.
    if (!asset.sidecar.empty()) {
      converted.entries.push_back({SidecarOf(name), std::move(asset.sidecar)});
    }
    return converted;
  } catch (const Error& error) {
    throw SourceError(error);
  }
}

}  // namespace kv
