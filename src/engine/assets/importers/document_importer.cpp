// The assets that are written as JSON, and that may refer to other assets.
#include <set>

#include "engine/assets/data_asset.h"
#include "engine/assets/importers/importers.h"
#include "engine/assets/material.h"
#include "engine/assets/scene_asset.h"
#include "engine/scene/scene_file.h"

namespace kv {
namespace {

// Walks the whole document, at any depth. {"a": [{"asset": "x.png"}]} gives "x.png"; an "asset"
// key whose value is no text is only searched further. The set drops repeated paths.
void CollectReferences(const Json& json, std::set<std::string>& paths) {
  if (json.IsArray()) {
    for (const Json& element : json.Elements()) CollectReferences(element, paths);
  } else if (json.IsObject()) {
    for (const auto& [key, value] : json.Members()) {
      if (key == "asset" && value.IsText()) paths.insert(value.AsText());
      CollectReferences(value, paths);
    }
  }
}

template <class T>
T Read(const Json& json, const Linker& assets) {
  T value{};
  LoadValue(value, json, assets);
  return value;
}

// By a reference to its file, or by its declared name.
Handle<Shader> ReadShader(const Json& json, const Linker& assets) {
  // Text is taken as a declared name and looked up among the shaders; anything else is loaded as a
  // handle through the linker.
  if (!json.IsText()) return Read<Handle<Shader>>(json, assets);
  Handle<Shader> shader = Shader::Find(json.AsText());
  if (!shader) json.Fail(fmt::format("there is no shader \"{}\"", json.AsText()));
  return shader;
}

// The JSON type alone chooses the kind of property: 0.5 sets a float, a text or an array a colour,
// and whatever remains is read as a texture reference. The shader is not asked what it expects.
void ReadProperty(Material& material, int id, const Json& value, const Linker& assets) {
  if (value.IsNumber()) {
    material.SetFloat(id, value.AsFloat());
  } else if (value.IsText() || value.IsArray()) {
    material.SetColor(id, Read<Color>(value, assets));
  } else {
    material.SetTexture(id, Read<Handle<Texture>>(value, assets));
  }
}

// Only "shader" is required. It is read first because the material is constructed with it; the
// other keys are optional, and a missing one leaves the material's own value in place.
Handle<Object> BuildMaterial(const Json& json, const Linker& assets) {
  json.RequireKnownKeys({"shader", "properties", "keywords", "queue", "enableInstancing"});
  const auto material = MakeCounted<Material>(ReadShader(json.At("shader"), assets));
  if (const auto properties = json.Find("properties")) {
    for (const auto& [name, value] : properties->Members()) {
      ReadProperty(*material, PropertyId(name), value, assets);
    }
  }
  if (const auto keywords = json.Find("keywords")) {
    for (const Json& keyword : keywords->Elements()) material->EnableKeyword(keyword.AsText());
  }
  if (const auto queue = json.Find("queue")) material->renderQueue = Read<int>(*queue, assets);
  if (const auto instancing = json.Find("enableInstancing")) {
    material->enableInstancing = Read<bool>(*instancing, assets);
  }
  return material;
}

// Creates an object of the class that the file names, then fills its fields from the same JSON
// object.
Handle<Object> BuildDataAsset(const Json& json, const Linker& assets) {
  const Json typeName = json.At("type");
  const Type* type = Type::Find(typeName.AsText());
  // Refuses a class that exists but is not derived from DataAsset, so a file cannot create just
  // any object.
  if (!type || !type->IsA(DataAsset::kType)) {
    typeName.Fail(fmt::format("there is no data asset type \"{}\"", typeName.AsText()));
  }
  // The released pointer goes straight into a unique_ptr, which owns the object until the table
  // adopts it. From then on the handle keeps it alive, so if LoadFields throws, the object goes
  // with the handle.
  std::unique_ptr<Object> made(static_cast<Object*>(type->Create().release()));
  Handle<Object> asset = ObjectTable::Adopt(std::move(made), Lifetime::WhileReferenced);
  // "type" was used above to choose the class, so it is passed as a key that needs no field.
  LoadFields(*type, OwnerAddress(*asset), json, assets, {"type"});
  return asset;
}

// Parsed JSON that waits for its linker. The references are gathered on construction, so they can
// be asked for before Build, when the assets behind them may still have to be loaded.
class DecodedDocument final : public DecodedAsset {
 public:
  DecodedDocument(AssetKind kind, Json json) : kind_(kind), json_(std::move(json)) {
    json_.Members();  // refuses a document that is no object
    // Reads the member, since the parameter has been moved from.
    CollectReferences(json_, references_);
  }

  std::vector<std::string> References() const override {
    return {references_.begin(), references_.end()};
  }

  std::vector<Handle<Object>> Build(const std::shared_ptr<const Linker>& assets) override {
    // LoadTemplate makes the whole object, so a template returns here and is not renamed after its
    // file as the other kinds are.
    if (kind_ == AssetKind::Template) return {LoadTemplate({json_, assets})};
    const Handle<Object> asset = kind_ == AssetKind::Material ? BuildMaterial(json_, *assets)
                                 : kind_ == AssetKind::Data   ? BuildDataAsset(json_, *assets)
                                                              : MakeCounted<SceneAsset>(json_);
    // The JSON remembers the path that DecodeDocument gave to Parse, so "ui/red.mat" is named
    // "red".
    asset->SetName(AssetNameOf(json_.FileName()));
    return {asset};
  }

 private:
  AssetKind kind_;
  Json json_;
  std::set<std::string> references_;
};

}  // namespace

std::unique_ptr<DecodedAsset> DecodeDocument(AssetKind kind, const AssetSource& source) {
  return std::make_unique<DecodedDocument>(kind, Json::Parse(source.content, source.path));
}

}  // namespace kv
