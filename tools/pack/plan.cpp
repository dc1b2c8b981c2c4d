/*
 * Places each source into one bundle while the plan is built, then answers questions from the
 * finished result. Sources claimed by a group go first, the rest get a bundle each, and an atlas's
 * sprite asset comes last because it looks up where its picture went. Add fills both maps
 * together, one from bundle to sources and one from resource path to bundle, and the const queries
 * rely on the two agreeing.
 */
#include "pack/plan.h"

#include <algorithm>
#include <set>

#include "engine/assets/bundle_file.h"
#include "engine/assets/importer.h"
#include "engine/assets/resources.h"
#include "pack/source_error.h"

namespace kv {
namespace {

// The names under which a group may claim a source, the closest first: its own, then its folders'.
std::vector<std::string> NamesInGroups(const Source& source) {
  std::vector<std::string> names = {source.path};
  // Folders come from the origin and keep their final slash: "ui/icons/a.png" yields "ui/icons/",
  // then "ui/". An atlas's origin ends in a slash itself, so its own folder is the first of them.
  for (std::size_t size = source.origin.size(); size > 0; --size) {
    if (source.origin[size - 1] == '/') names.push_back(source.origin.substr(0, size));
  }
  return names;
}

// GroupOf only looks up names that sources have, so a misspelt member would go unnoticed without
// this check.
void CheckEveryMemberExists(const BundleGroups& groups, const std::vector<Source>& sources) {
  std::set<std::string> known;
  for (const Source& source : sources) {
    for (std::string& name : NamesInGroups(source)) known.insert(std::move(name));
  }
  for (const auto& [member, bundle] : groups) {
    if (known.contains(member)) continue;
    throw SourceError(member,
                      fmt::format("game.json puts it into {}, but there is no such asset", bundle));
  }
}

std::string GroupOf(const Source& source, const BundleGroups& groups) {
  // Tested before the groups, so a claim on a folder moves the other files in it but not its
  // shaders.
  if (KindOfFile(source.path) == AssetKind::Shader) return std::string(kShaderBundleName);
  for (const std::string& name : NamesInGroups(source)) {
    if (const auto group = groups.find(name); group != groups.end()) return group->second;
  }
  return {};
}

}  // namespace

Plan::Plan(const std::vector<Source>& sources, const BundleGroups& groups) {
  CheckEveryMemberExists(groups, sources);
  bundles_.try_emplace(std::string(kShaderBundleName));

  // The groups take their names first, so that a clash shows whatever the order of the files.
  for (const Source& source : sources) {
    if (const std::string group = GroupOf(source, groups); !group.empty()) Add(source, group);
  }
  for (const Source& source : sources) {
    if (!bundleByPath_.contains(source.path) && !source.IsAtlasSpriteAsset()) AddAlone(source);
  }
  // An atlas's sprite asset goes with its picture, unless a group claims it on its own.
  for (const Source& source : sources) {
    // The picture is in the map by now, through a group or on its own, so at() finds it:
    // "ui/icons.asset" follows "ui/icons.png".
    if (!bundleByPath_.contains(source.path)) Add(source, bundleByPath_.at(source.PicturePath()));
  }
}

void Plan::Add(const Source& source, const std::string& bundle) {
  bundles_[bundle].push_back(source);
  bundleByPath_[source.path] = bundle;
}

void Plan::AddAlone(const Source& source) {
  const std::string bundle = FoldBundleName(source.path) + std::string(kBundleExtension);
  if (const auto taken = bundles_.find(bundle); taken != bundles_.end()) {
    // Add never leaves a bundle empty, so an empty one here can only be the shader bundle made by
    // the constructor.
    const std::vector<Source>& others = taken->second;
    throw SourceError(source.origin,
                      fmt::format("its bundle's name, {}, is already that of {}", bundle,
                                  others.empty() ? "the shaders" : InAssets(others[0].origin)));
  }
  Add(source, bundle);
}

std::vector<std::string> Plan::BundlesNeededBy(const std::string& path,
                                               const std::vector<std::string>& references) const {
  // Holds one entry per reference that leaves the bundle, so two references into the same other
  // bundle name it twice. The path itself must be in the plan.
  std::vector<std::string> needed;
  for (const std::string& reference : references) {
    if (const auto asset = bundleByPath_.find(reference); asset != bundleByPath_.end()) {
      if (asset->second != bundleByPath_.at(path)) needed.push_back(asset->second);
    } else if (!Resources::Contains(reference)) {
      throw SourceError(path, DescribeDangling(reference));
    }
  }
  return needed;
}

std::string Plan::DescribeDangling(const std::string& reference) const {
  for (const auto& [bundle, sources] : bundles_) {
    for (const Source& source : sources) {
      if (std::ranges::count(source.images, reference) == 0) continue;
      return fmt::format("refers to \"{}\", which is now a sprite of the atlas \"{}\"", reference,
                         source.path);
    }
  }
  return fmt::format("refers to \"{}\", which is neither an asset nor a resource", reference);
}

std::string Plan::BundleList() const {
  std::string list;
  // Follows the map, so lines are sorted by resource path and equal plans give equal text.
  for (const auto& [path, bundle] : bundleByPath_) list += fmt::format("{},{}\r\n", path, bundle);
  return list;
}

}  // namespace kv
