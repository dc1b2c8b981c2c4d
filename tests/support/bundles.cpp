/*
 * Builds the asset side of a game folder for tests: the bundle files, the manifest of their
 * dependencies and the text list that maps each path to its bundle.
 */
#include "support/bundles.h"

#include "engine/assets/image.h"
#include "engine/assets/importer.h"

namespace kv {

void WriteBundles(const TempFolder& game, const std::vector<TestBundle>& bundles) {
  const auto folder = game.Path() / "package" / kBundleFolderName;
  std::filesystem::create_directories(folder);
  // Written first, so that a test bundle of the same name can take its place.
  WriteBundle(folder / kShaderBundleName, {});

  BundleDependencies dependencies;
  std::string list;
  for (const TestBundle& bundle : bundles) {
    std::vector<BundleEntry> entries;
    for (const auto& [path, content] : bundle.files) {
      entries.push_back({std::string(kAssetNamePrefix) + path, content});
      // Sidecar files are packed into the bundle but left out of the list.
      if (!path.ends_with(kSidecarExtension)) list += path + "," + bundle.name + "\r\n";
    }
    WriteBundle(folder / bundle.name, entries);
    dependencies[bundle.name] = bundle.dependencies;
  }
  WriteBundle(folder / kManifestBundleName,
              {{std::string(kManifestAssetName), EncodeManifest(dependencies)}});
  game.Write("resources/ablist.txt", list);
}

std::string PlainPng(int width, int height, Color color) {
  return std::string(AsText(EncodePng(Image::Filled(width, height, color))));
}

}  // namespace kv
