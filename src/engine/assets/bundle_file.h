// A bundle on disk: a zip archive of source files. Any thread may read one.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Resource path "ui/icon.png" is the entry "Assets/Res/ui/icon.png"; a sidecar is an entry too.
inline constexpr std::string_view kAssetNamePrefix = "Assets/Res/";
inline constexpr std::string_view kBundleFolderName = "AssetBundles";  // below the package data
inline constexpr std::string_view kBundleExtension = ".ab";
inline constexpr std::string_view kShaderBundleName = "allshader.ab";
// The bundle of this name holds one entry, the manifest.
inline constexpr std::string_view kManifestBundleName = "AssetBundles";
inline constexpr std::string_view kManifestAssetName = "AssetBundleManifest";

// The form in which a name is a bundle's file: lower-case, with "_" for each "/".
std::string FoldBundleName(std::string_view name);

struct BundleEntry {
  std::string name;
  std::string content;
};

// Replaces the file as a whole. The same entries always give the same bytes.
void WriteBundle(const std::filesystem::path& path, const std::vector<BundleEntry>& entries);

// The manifest's content, from each bundle's direct dependencies.
using BundleDependencies = std::map<std::string, std::vector<std::string>>;
std::string EncodeManifest(const BundleDependencies& direct);

class BundleFile {
 public:
  explicit BundleFile(const std::filesystem::path& path);  // throws, naming the file and the cause
  ~BundleFile();

  const std::vector<std::string>& EntryNames() const;  // in the order written
  bool Contains(const std::string& name) const;
  // Throws for a missing or damaged entry. Memory grows with the bytes really read.
  std::string Read(const std::string& name) const;

 private:
  struct Archive;
  std::unique_ptr<Archive> archive_;
};

}  // namespace kv
