/*
 * Packs a game's bundles, reusing those whose sources and output still match the record of the
 * previous run. Each planned bundle is either kept or built into the staging folder, and its
 * references then give the bundles it depends on. The manifest comes after them because it lists
 * those dependencies, and publishing comes last. A new record is collected along the way and
 * compared against in the next run.
 */
#include "pack/pack.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/assets/bundle_file.h"
#include "engine/assets/game_settings.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "pack/convert.h"
#include "pack/folder_lock.h"
#include "pack/output.h"
#include "pack/plan.h"
#include "pack/progress.h"
#include "pack/record.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// So that a mistyped command does not leave bundles in some other folder.
void CheckIsGame(const fs::path& root) {
  // One of the three is enough.
  for (const char* part : {"assets", "resources", "game.json"}) {
    if (!IsAbsent(root / part)) return;
  }
  throw Error(ErrorKind::NotFound, "{}: not a game: it has no assets/, resources/ or game.json",
              root.c_str());
}

// Covers names and their order, not contents. An atlas "ui" of a.png and b.png adds the line
// "ui,a.png,b.png", so removing b.png changes the recipe even though a.png is the same.
std::string RecipeOf(const std::vector<Source>& sources) {
  std::string names;
  for (const Source& source : sources) {
    names += source.path;
    for (const std::string& image : source.images) names += ',' + image;
    names += '\n';
  }
  return Md5Of(AsBytes(names));
}

class Packer {
 public:
  Packer(const fs::path& root, const BundleGroups& groups)
      : assets_(root / "assets"),
        recordFile_(root / ".kvpack.json"),
        plan_(FindSources(assets_), groups),
        previous_(ReadRecord(recordFile_)),
        output_(root) {}

  void Run() {
    Progress progress(plan_.Bundles().size());
    BundleDependencies dependencies;
    std::size_t packed = 0;
    for (const auto& [name, sources] : plan_.Bundles()) {
      progress.Begin(name);
      if (!KeepIfCurrent(name, RecipeOf(sources))) {
        StageBundle(name, sources);
        ++packed;
      }
      // Also for a bundle that is kept: what it refers to may have moved, or gone.
      dependencies[name] = DependenciesOf(record_.at(name));
    }
    StageManifest(EncodeManifest(dependencies));

    // The record holds the bundles' digests, so it does no harm should they not be published.
    UpdateFile(recordFile_, EncodeRecord(record_));
    output_.Publish(plan_.BundleList());
    progress.Finish(packed);
  }

 private:
  // Three things must match the record: the recipe, the digest of each input, and that of the
  // published file, so a bundle that was altered or deleted is built again. On success the bundle
  // is staged and its old record carried over.
  bool KeepIfCurrent(const std::string& name, const std::string& recipe) {
    const auto found = previous_.find(name);
    if (found == previous_.end()) return false;
    const BundleRecord& bundle = found->second;
    const auto isUnchanged = [this](const auto& input) {
      return DigestOfFile(assets_ / input.first) == input.second;
    };
    if (bundle.recipe != recipe || !std::ranges::all_of(bundle.inputs, isUnchanged) ||
        bundle.output != DigestOfFile(output_.Published(name))) {
      return false;
    }
    output_.Keep(name);
    record_[name] = bundle;
    return true;
  }

  void StageBundle(const std::string& name, const std::vector<Source>& sources) {
    SourceReader reader(assets_);
    std::vector<BundleEntry> entries;
    // Run looks this entry up afterwards for the dependencies, whether the bundle was kept or
    // built.
    BundleRecord& bundle = record_[name];
    for (const Source& source : sources) {
      Converted converted = Convert(source, reader);
      std::ranges::move(converted.entries, std::back_inserter(entries));
      bundle.references[source.path] = std::move(converted.references);
    }
    bundle.recipe = RecipeOf(sources);
    // Taken after the last conversion, as one reader serves all the sources and what it has seen
    // grows with them.
    bundle.inputs = reader.Seen();
    bundle.output = Write(name, entries);
  }

  void StageManifest(const std::string& manifest) {
    const std::string name(kManifestBundleName);
    const std::string recipe = Md5Of(AsBytes(manifest));
    if (KeepIfCurrent(name, recipe)) return;
    // No inputs are recorded: the manifest is made from memory, and its recipe is the digest of
    // its whole text.
    record_[name] = {recipe, Write(name, {{std::string(kManifestAssetName), manifest}})};
  }

  // Gives the file's digest.
  std::string Write(const std::string& name, const std::vector<BundleEntry>& entries) const {
    WriteBundle(output_.Staged(name), entries);
    return Md5OfFile(output_.Staged(name));
  }

  std::vector<std::string> DependenciesOf(const BundleRecord& bundle) const {
    // The set drops repeats and sorts the names, so the same needs give the same list.
    std::set<std::string> needed;
    for (const auto& [path, references] : bundle.references) {
      for (std::string& name : plan_.BundlesNeededBy(path, references)) {
        needed.insert(std::move(name));
      }
    }
    return {needed.begin(), needed.end()};
  }

  // Members are initialised in the order declared here: the plan and the previous record are made
  // from the two paths, which must stay above them.
  const fs::path assets_;
  const fs::path recordFile_;
  const Plan plan_;
  const PackRecord previous_;
  const Output output_;
  PackRecord record_;
};

}  // namespace

void Pack(const fs::path& game) {
  const fs::path root = LocateFolder(game, "game folder");
  CheckIsGame(root);
  // Held until Pack returns. The packer is destroyed before that, so the clean-up of the staging
  // folders still happens under the lock.
  const FolderLock lock(root);
  const GameSettings settings = ApplyGameSettings(root);
  Resources::Mount(root / "resources");
  Packer(root, settings.bundles).Run();
}

}  // namespace kv
