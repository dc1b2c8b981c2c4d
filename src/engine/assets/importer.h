// From a file's bytes to assets, in two steps, so that the slow one can run on a worker.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/stored.h"

namespace kv {

// What decides how a file is read: its extension, in any case.
enum class AssetKind { Text, Texture, Material, Shader, Mesh, Primitive, Template, Scene, Data };
AssetKind KindOfFile(std::string_view path);

// Whether such a file can give an asset of the class, as far as its name tells.
bool CanGive(std::string_view path, const Type& wanted);

// An image may have a JSON file beside it, "icons.png.meta", with its sampling and its sprites.
inline constexpr std::string_view kSidecarExtension = ".meta";

struct AssetSource {
  std::string path;  // for its kind, its name and for messages
  std::string content;
  std::string sidecar = {};  // empty when there is none
};

class DecodedAsset {
 public:
  virtual ~DecodedAsset() = default;

  // The path of every {"asset": path} in the file, each once.
  virtual std::vector<std::string> References() const { return {}; }

  // On the main thread, once. Gives the asset, mostly named after its file, and then its parts: a
  // texture's sprites. A faulty file throws, and leaves nothing behind.
  virtual std::vector<Handle<Object>> Build(const std::shared_ptr<const Linker>& assets) = 0;
};

// On any thread. A damaged file throws a Format error that names it. Models must be in kvpack's
// form (EncodeMesh), whatever their extension.
std::unique_ptr<DecodedAsset> Decode(AssetSource source);

// The first of a file's assets that is of the class and, unless `name` is empty, has that name.
// Where a component is wanted, a template gives that of its root.
Handle<Object> PickAsset(const std::vector<Handle<Object>>& assets, const Type& wanted,
                         std::string_view name = {});

}  // namespace kv
