// Which kind of asset a file becomes, going by its extension.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/stored.h"

namespace kv {

struct AssetSource {
  std::string fileName;  // for messages
  std::string content;
  std::shared_ptr<const Linker> assets;  // finds the other assets that it refers to
};

struct Importer {
  std::string_view extension;
  const Type* type;  // of what it makes
  Handle<Object> (*import)(AssetSource source);
};

// A file that no importer claims is a text asset.
const Importer& ImporterFor(std::string_view path);

}  // namespace kv
