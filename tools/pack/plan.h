// Decides which bundle each source goes into.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/game_settings.h"
#include "pack/sources.h"

namespace kv {

class Plan {
 public:
  // Throws when two sources would get the same bundle by accident, or a group names nothing.
  Plan(const std::vector<Source>& sources, const BundleGroups& groups);

  // By bundle name. The shader bundle is there even when it is empty.
  const std::map<std::string, std::vector<Source>>& Bundles() const { return bundles_; }

  // The bundles, other than its own, that hold what a source refers to. Throws for a reference
  // that is neither an asset nor a resource.
  std::vector<std::string> BundlesNeededBy(const std::string& path,
                                           const std::vector<std::string>& references) const;

  // The text of ablist.txt.
  std::string BundleList() const;

 private:
  void Add(const Source& source, const std::string& bundle);
  void AddAlone(const Source& source);
  std::string DescribeDangling(const std::string& reference) const;

  std::map<std::string, std::vector<Source>> bundles_;
  std::map<std::string, std::string> bundleByPath_;
};

}  // namespace kv
