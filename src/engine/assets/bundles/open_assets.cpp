#include "engine/assets/bundles/open_assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "engine/assets/bundles/dependency_order.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/base/guarded.h"
#include "engine/scene/scenes.h"

namespace kv {
namespace {

using AssetsByKey = std::unordered_map<std::string, std::vector<BundledAsset::Ptr>>;

struct Index {
  AssetsByKey byPath;
  AssetsByKey scenesByName;  // each under its path too
};

std::optional<SceneFile> FindScene(std::string_view name);

// Never destroyed: letting go of a template needs the scene, which may be gone by then.
Index& TheIndex() {
  static Index& index = []() -> Index& {
    Scenes::AddSource(FindScene);
    return *new Index;
  }();
  return index;
}

template <class Visitor>
void ForEachKey(const std::string& path, const Visitor& visit) {
  visit(TheIndex().byPath, path);
  if (KindOfFile(path) != AssetKind::Scene) return;
  visit(TheIndex().scenesByName, path);
  visit(TheIndex().scenesByName, std::filesystem::path(path).stem().native());
}

// A faulty reference costs only the field that holds it.
class BundleLinker final : public Linker {
 public:
  // An asset is built after its dependencies, so one that is missing by then cannot be had.
  enum class Targets { AreLoaded, LoadOnDemand };

  BundleLinker(BundledAsset::Ptr referrer, Targets targets)
      : referrer_(std::move(referrer)), targets_(targets) {}

  Handle<Object> Resolve(const Json& reference, const Type& wanted) const override {
    Handle<Object> asset;
    Guarded([&] { asset = Require(reference, wanted); });
    return asset;
  }

 private:
  Handle<Object> Require(const Json& reference, const Type& wanted) const {
    const std::string path = reference.At("asset").AsText();
    const BundledAsset::Ptr target = OpenAssets::Find(path, *referrer_);
    if (!target) return Resources::AssetLinker()->Resolve(reference, wanted);

    if (targets_ == Targets::LoadOnDemand) OpenAssets::Load(target);
    if (target->NeedsLoading()) {
      reference.Fail(fmt::format("\"{}\" is damaged or ends up referring to itself", path));
    }
    const auto name = reference.Find("name");
    Handle<Object> asset = PickAsset(target->Assets(), wanted, name ? name->AsText() : "");
    if (!asset) reference.Fail(fmt::format("\"{}\" has no such {}", path, wanted.ShortName()));
    return asset;
  }

  BundledAsset::Ptr referrer_;
  Targets targets_;
};

std::optional<SceneFile> FindScene(std::string_view name) {
  const auto found = TheIndex().scenesByName.find(std::string(name));
  if (found == TheIndex().scenesByName.end()) return std::nullopt;
  const BundledAsset::Ptr asset = found->second.front();
  const auto linker = std::make_shared<BundleLinker>(asset, BundleLinker::Targets::LoadOnDemand);
  if (asset->NeedsLoading()) asset->Keep(BuiltAssets(asset->TakeDecoded()->Build(linker)));
  return SceneFile{asset->Assets().front().As<SceneAsset>()->GetJson(), linker};
}

// Any step may log, and whoever hears the log may load or unload: so each one looks again.
class Build {
 public:
  std::vector<BundledAsset::Ptr> Decode(const BundledAsset::Ptr& asset) {
    std::vector<BundledAsset::Ptr> dependencies;
    if (!asset->NeedsLoading()) return dependencies;
    Guarded([&] {
      auto decoded = asset->TakeDecoded();
      for (const std::string& path : decoded->References()) {
        if (auto target = OpenAssets::Find(path, *asset)) dependencies.push_back(std::move(target));
      }
      decoded_.emplace(asset, std::move(decoded));
    });
    return dependencies;
  }

  void Finish(const BundledAsset::Ptr& asset) {
    const auto entry = decoded_.extract(asset);
    if (!entry || !asset->NeedsLoading()) return;
    Guarded([&] {
      BuiltAssets built(entry.mapped()->Build(
          std::make_shared<BundleLinker>(asset, BundleLinker::Targets::AreLoaded)));
      if (asset->NeedsLoading()) asset->Keep(std::move(built));
    });
  }

 private:
  std::unordered_map<BundledAsset::Ptr, std::unique_ptr<DecodedAsset>> decoded_;
};

}  // namespace

void OpenAssets::Add(const BundledAsset::Ptr& asset) {
  ForEachKey(asset->Path(),
             [&](AssetsByKey& assets, const std::string& key) { assets[key].push_back(asset); });
}

void OpenAssets::Remove(const BundledAsset::Ptr& asset) {
  ForEachKey(asset->Path(), [&](AssetsByKey& assets, const std::string& key) {
    std::erase(assets[key], asset);
    if (assets[key].empty()) assets.erase(key);
  });
}

BundledAsset::Ptr OpenAssets::Find(const std::string& path, const BundledAsset& referrer) {
  const auto found = TheIndex().byPath.find(path);
  if (found == TheIndex().byPath.end()) return nullptr;
  const auto own = std::ranges::find(found->second, referrer.File(), &BundledAsset::File);
  return own != found->second.end() ? *own : found->second.front();
}

void OpenAssets::Load(const BundledAsset::Ptr& asset) {
  if (!asset->NeedsLoading()) return;
  Build build;
  WalkDependenciesFirst(
      asset, [&](const BundledAsset::Ptr& each) { return build.Decode(each); },
      [&](const BundledAsset::Ptr& each) { build.Finish(each); });
}

}  // namespace kv
