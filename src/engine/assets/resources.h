// Built-in resources: the files of the game's resources/ folder, then our own, found by their
// path without its extension ("lua/main" is resources/lua/main.lua).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_request.h"
#include "engine/base/object.h"

namespace kv {

struct ResourceFile {
  std::string path;  // as messages should name it, such as "resources/lua/main.lua"
  std::string content;
};

class Resources {
 public:
  // Lists the folder once; names are looked up in that list, so none can lead outside it.
  static void Mount(const std::filesystem::path& folder);

  // Whether there is a resource at that path, which has its extension.
  static bool Contains(std::string_view path);

  // The text resource of that name, read afresh.
  static std::optional<ResourceFile> ReadText(std::string_view name);

  // The resource of that name and class, or none. It is loaded once and then shared.
  static Handle<Object> Load(std::string_view name, const Type& type = Object::kType);
  template <class T>
  static Handle<T> Load(std::string_view name) {
    return Load(name, T::kType).template As<T>();
  }

  // Resolves {"asset": "path.ext"} to the resource at that path.
  static std::shared_ptr<const Linker> AssetLinker();

  // The same, done in a later frame; decoding happens on a worker.
  static std::shared_ptr<AssetRequest> LoadAsync(std::string_view name,
                                                 const Type& type = Object::kType);

  // Lets go of the loaded resources that nothing else refers to.
  static void UnloadUnused();
};

}  // namespace kv
