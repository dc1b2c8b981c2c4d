#include "engine/assets/bundles/manifest.h"

#include <utility>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/bundles/dependency_order.h"
#include "engine/base/describe.h"

namespace kv {
namespace {

class DecodedManifest final : public DecodedAsset {
 public:
  explicit DecodedManifest(const Json& json) {
    for (const auto& [bundle, names] : json.Members()) {
      for (const Json& name : names.Elements()) direct_[bundle].push_back(name.AsText());
    }
  }

  std::vector<Handle<Object>> Build(const std::shared_ptr<const Linker>&) override {
    const auto manifest = MakeCounted<AssetBundleManifest>(std::move(direct_));
    manifest->SetName(std::string(kManifestAssetName));
    return {manifest};
  }

 private:
  AssetBundleManifest::Lists direct_;
};

}  // namespace

const Type AssetBundleManifest::kType = Describe<AssetBundleManifest>("Engine.AssetBundleManifest");

std::unique_ptr<DecodedAsset> DecodeManifest(std::string_view content) {
  return std::make_unique<DecodedManifest>(Json::Parse(content, std::string(kManifestAssetName)));
}

const std::vector<std::string>& AssetBundleManifest::GetAllDependencies(
    std::string_view bundle) const {
  const std::string root(bundle);
  const auto [known, isNew] = all_.try_emplace(root);
  std::vector<std::string>& all = known->second;
  if (!isNew) return all;

  const auto directOf = [this](const std::string& name) {
    const auto found = direct_.find(name);
    return found == direct_.end() ? std::vector<std::string>() : found->second;
  };
  WalkDependenciesFirst(root, directOf, [&](const std::string& name) {
    if (name != root) all.push_back(name);
  });
  return all;
}

}  // namespace kv
