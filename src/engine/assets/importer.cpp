/*
 * Maps a path to a kind of asset by its extension, decodes the file's bytes into a DecodedAsset,
 * and picks one asset out of those that were built. Decode does the parsing and needs no other
 * assets; the object it returns keeps the result until Build makes the engine objects. Kinds made
 * from a single piece of data share DecodedData, while textures and JSON documents have decoders
 * of their own. CanGive and PickAsset answer the same question before and after loading: the first
 * from the name alone, the second from the real objects.
 */
#include "engine/assets/importer.h"

#include <strings.h>

#include <filesystem>

#include "engine/assets/data_asset.h"
#include "engine/assets/importers/importers.h"
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/assets/primitives.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

// Each entry holds one dot, at its start, so no extension is the end of another and their order
// does not matter.
constexpr std::pair<std::string_view, AssetKind> kKindsByExtension[] = {
    {".png", AssetKind::Texture},     {".jpg", AssetKind::Texture},
    {".jpeg", AssetKind::Texture},    {".gif", AssetKind::Texture},
    {".mat", AssetKind::Material},    {".shader", AssetKind::Shader},
    {".fbx", AssetKind::Mesh},        {".gltf", AssetKind::Mesh},
    {".glb", AssetKind::Mesh},        {".obj", AssetKind::Mesh},
    {".scene", AssetKind::Scene},     {".asset", AssetKind::Data},
    {".prefab", AssetKind::Template}, {".mesh", AssetKind::Primitive},
};

// An asset that is made from one piece of data.
template <class T, class Data>
class DecodedData final : public DecodedAsset {
 public:
  DecodedData(std::string name, Data data) : name_(std::move(name)), data_(std::move(data)) {}

  // Moves the data out, so a second call would build from what the move left behind.
  std::vector<Handle<Object>> Build(const std::shared_ptr<const Linker>&) override {
    return {MakeNamed<T>(name_, std::move(data_))};
  }

 private:
  std::string name_;
  Data data_;
};

template <class T, class Data>
std::unique_ptr<DecodedAsset> Decoded(std::string name, Data data) {
  return std::make_unique<DecodedData<T, Data>>(std::move(name), std::move(data));
}

// A shape that MakePrimitive does not know is reported at its place in the JSON.
MeshData DecodePrimitive(const AssetSource& source) {
  const Json json = Json::Parse(source.content, source.path);
  json.RequireKnownKeys({"shape"});
  const Json shape = json.At("shape");
  std::optional<MeshData> mesh = MakePrimitive(shape.AsText());
  if (!mesh) shape.Fail(fmt::format("there is no shape \"{}\"", shape.AsText()));
  return std::move(*mesh);
}

}  // namespace

// "Icon.PNG" is a texture, while "notes.md" and "icon.png.meta" are text. The length is compared
// first, since the subtraction would wrap round for a path shorter than the extension.
AssetKind KindOfFile(std::string_view path) {
  for (const auto& [extension, kind] : kKindsByExtension) {
    if (path.size() >= extension.size() && strncasecmp(&path[path.size() - extension.size()],
                                                       extension.data(), extension.size()) == 0) {
      return kind;
    }
  }
  return AssetKind::Text;
}

bool CanGive(std::string_view path, const Type& wanted) {
  // The kind's class on the left lets a base class be asked for too, such as Object for a texture.
  switch (KindOfFile(path)) {
    case AssetKind::Texture: return Texture2D::kType.IsA(wanted) || Sprite::kType.IsA(wanted);
    case AssetKind::Material: return Material::kType.IsA(wanted);
    case AssetKind::Shader: return Shader::kType.IsA(wanted);
    case AssetKind::Mesh:
    case AssetKind::Primitive: return Mesh::kType.IsA(wanted);
    // Which components the root has is not known from the name, so every component class is
    // answered with yes; PickAsset settles it later.
    case AssetKind::Template: return SceneObject::kType.IsA(wanted) || wanted.IsA(Component::kType);
    case AssetKind::Scene: return SceneAsset::kType.IsA(wanted);
    // The file itself names its class, so any class derived from DataAsset is possible here.
    case AssetKind::Data: return DataAsset::kType.IsA(wanted) || wanted.IsA(DataAsset::kType);
    case AssetKind::Text: break;
  }
  return TextAsset::kType.IsA(wanted);
}

std::string AssetNameOf(std::string_view path) { return std::filesystem::path(path).stem(); }

std::unique_ptr<DecodedAsset> Decode(AssetSource source) {
  std::string name = AssetNameOf(source.path);
  switch (const AssetKind kind = KindOfFile(source.path)) {
    case AssetKind::Text: return Decoded<TextAsset>(name, std::move(source.content));
    case AssetKind::Texture: return DecodeTexture(source);
    case AssetKind::Mesh:
      // DecodeMesh gets only the bytes, so NamingFile adds the path to its errors.
      return Decoded<Mesh>(name,
                           NamingFile(source.path, [&] { return DecodeMesh(source.content); }));
    case AssetKind::Primitive: return Decoded<Mesh>(name, DecodePrimitive(source));
    case AssetKind::Shader:
      // A name declared in the source wins over the file's. It must be read before the content is
      // moved away below.
      if (const auto declared = Shader::DeclaredName(source.content); !declared.empty())
        name = declared;
      return Decoded<Shader>(name, std::move(source.content));
    default: return DecodeDocument(kind, source);
  }
}

Handle<Object> PickAsset(const std::vector<Handle<Object>>& assets, const Type& wanted,
                         std::string_view name) {
  for (const Handle<Object>& asset : assets) {
    // The name is compared before the class, so it is the root's name that counts when a component
    // is wanted.
    if (!asset || (!name.empty() && asset->Name() != name)) continue;
    if (asset->GetType().IsA(wanted)) return asset;
    // The first template root that gets this far ends the search, whatever GetComponent gives.
    if (const auto* root = As<SceneObject>(asset.Get())) return root->GetComponent(wanted);
  }
  return nullptr;
}

}  // namespace kv
