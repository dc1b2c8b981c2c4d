/*
 * Drives the packer on the fixture's game folder and reads its results back with the engine's own
 * bundle and JSON readers. Sources go in under assets, and the lookups read the disk anew at each
 * call, so they show the state after the latest run.
 */
#include "tools/pack/packing.h"

#include "engine/assets/bundle_file.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

namespace kv {

void Packing::WriteAssets(const Files& files) const {
  for (const auto& [path, content] : files) game.Write("assets/" + path, content);
}

ProcessResult Packing::TryPack() const { return Process({KV_PACK_PATH, game.Path()}).Finish(); }

// These checks do not end the test on failure, so later ones may fail as a consequence.
void Packing::Pack() const {
  const ProcessResult run = TryPack();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "");
}

std::filesystem::path Packing::BundlePath(const std::string& bundle) const {
  return game.Path() / "package/AssetBundles" / bundle;
}

Packing::Names Packing::Bundles() const { return ListFiles(game.Path() / "package/AssetBundles"); }

std::string Packing::BundleList() const { return ReadFile(game.Path() / "resources/ablist.txt"); }

std::string Packing::Entry(const std::string& bundle, const std::string& path) const {
  return BundleFile(BundlePath(bundle)).Read("Assets/Res/" + path);
}

// The manifest is itself an entry of the bundle named AssetBundles: JSON with an array of names
// under each bundle looked up.
Packing::Names Packing::DependenciesOf(const std::string& bundle) const {
  const std::string manifest = BundleFile(BundlePath("AssetBundles")).Read("AssetBundleManifest");
  Names names;
  for (const Json& name : Json::Parse(manifest, "manifest").At(bundle).Elements()) {
    names.push_back(name.AsText());
  }
  return names;
}

}  // namespace kv
