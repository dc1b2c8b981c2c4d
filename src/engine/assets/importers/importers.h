// The decoders behind Decode, one for each family of files.
#pragma once

#include <utility>

#include "engine/assets/importer.h"
#include "engine/base/error.h"

namespace kv {

std::unique_ptr<DecodedAsset> DecodeTexture(const AssetSource& source);
// A material, a template, a scene or a data asset.
std::unique_ptr<DecodedAsset> DecodeDocument(AssetKind kind, const AssetSource& source);

// What an asset is called: its file's name without the extension.
std::string AssetNameOf(std::string_view path);

// Runs a decoder that does not know its file's name, and puts that name into its error.
template <class Decoder>
auto NamingFile(std::string_view path, Decoder decode) {
  try {
    return decode();
  } catch (const Error& error) {
    throw Error(error.Kind(), "{}: {}", path, error.what());
  }
}

template <class T, class... Args>
Handle<T> MakeNamed(std::string name, Args&&... args) {
  Handle<T> asset = MakeCounted<T>(std::forward<Args>(args)...);
  asset->SetName(std::move(name));
  return asset;
}

}  // namespace kv
