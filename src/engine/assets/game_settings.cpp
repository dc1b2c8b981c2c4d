/*
 * Reads game.json into a GameSettings and, on the way, defines its layers and tags globally. Each
 * top-level key goes to its own branch, and an unknown one is an error, so a misspelt setting is
 * not passed over. The bundle lists are turned round, from a bundle with its members to a map from
 * each member to its bundle, which makes a path claimed twice easy to find.
 */
#include "engine/assets/game_settings.h"

#include <algorithm>

#include "engine/assets/bundle_file.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/layers_and_tags.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Giving a layer the name that it already has is accepted; giving it another one fails.
void DefineLayers(const Json& layers) {
  for (const auto& [name, number] : layers.Members()) {
    const std::int64_t layer = number.AsInteger();
    // Tested in 64 bits, before the casts to int: 4294967296 would otherwise turn into layer 0.
    if (layer < 0 || layer >= Layers::kCount) {
      number.Fail(fmt::format("expected a layer from 0 to {}", Layers::kCount - 1));
    }
    const std::string present = Layers::LayerToName(static_cast<int>(layer));
    if (!present.empty() && present != name) {
      number.Fail(fmt::format("layer {} is already \"{}\"", layer, present));
    }
    Layers::Define(static_cast<int>(layer), name);
  }
}

// It must do as a file's name and in the bundle list, and be the one that the loader opens.
bool IsBundleName(const std::string& name) {
  // Folding must leave the name unchanged, so two spellings of one bundle cannot both get in.
  return name.ends_with(kBundleExtension) && name == FoldBundleName(name) &&
         std::ranges::none_of(name, [](unsigned char c) { return c == ',' || c < ' '; });
}

BundleGroups ReadBundleGroups(const Json& bundles) {
  BundleGroups groups;
  for (const auto& [name, members] : bundles.Members()) {
    if (!IsBundleName(name)) {
      members.Fail("expected a lower-case name that ends in .ab and has no slash or comma");
    }
    if (name == kShaderBundleName) members.Fail("this bundle is kept for the shaders");
    for (const Json& member : members.Elements()) {
      // When the path is already there, try_emplace keeps the old entry and returns it, so the
      // message names the bundle that claimed it first. A path listed twice in one bundle fails
      // too.
      if (const auto [group, isNew] = groups.try_emplace(member.AsText(), name); !isNew) {
        member.Fail(fmt::format("\"{}\" is already in {}", group->first, group->second));
      }
    }
  }
  return groups;
}

}  // namespace

GameSettings ApplyGameSettings(const fs::path& root) {
  // The folder's own name stands in until a "name" key replaces it.
  GameSettings settings{.name = root.filename()};
  const fs::path file = root / "game.json";
  // A game without the file gets the defaults, and no layers or tags are defined.
  if (IsAbsent(file)) return settings;

  for (const auto& [key, value] : Json::Parse(ReadFile(file), file).Members()) {
    if (key == "name") {
      settings.name = value.AsText();
    } else if (key == "version") {
      settings.version = value.AsText();
    } else if (key == "startScene") {
      settings.startScene = value.AsText();
    } else if (key == "layers") {
      DefineLayers(value);
    } else if (key == "tags") {
      for (const Json& tag : value.Elements()) Tags::Define(tag.AsText());
    } else if (key == "bundles") {
      settings.bundles = ReadBundleGroups(value);
    } else {
      value.Fail("there is no such setting");
    }
  }
  return settings;
}

}  // namespace kv
