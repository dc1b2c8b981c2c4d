/*
 * Lists the resource files by name and loads each one when it is first wanted. A load goes from
 * the catalogue through Read and SourceOf to Decode, then Build, and the result stays in the
 * catalogue to be shared. Building may resolve references through ResourceLinker, which comes back
 * to LoadOnce for other resources. The catalogue has no lock; LoadAsync gives its worker only the
 * job's own source to decode.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/built_assets.h"
#include "engine/assets/builtin_files.h"
#include "engine/assets/importer.h"
#include "engine/assets/text_asset.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "resources/";

// The find functions return pointers to these. They hold until Mount replaces the catalogue, as
// the lists do not grow after MakeCatalogue.
struct Resource {
  std::string path;                       // below resources/, with its extension
  const EmbeddedFile* builtin = nullptr;  // null for a file of the game
  BuiltAssets loaded = {};
  // True while LoadOnce is at work on it, by which the linker notices a circle of references.
  bool loading = false;
};

struct Catalogue {
  fs::path folder;
  // Those of one name are in the order of preference.
  std::map<std::string, std::vector<Resource>, std::less<>> byName;
};

// Takes off the last extension alone: "lua/main.lua" gives "lua/main", and "a.b.txt" gives "a.b".
std::string NameOf(std::string_view path) { return fs::path(path).replace_extension(); }

Catalogue MakeCatalogue(const fs::path& folder) {
  Catalogue catalogue{folder, {}};
  // The game's files go in before the built-in ones, and searches take the first match, so a
  // game's file hides a built-in one with the same path.
  for (const std::string& path : ListFiles(folder))
    catalogue.byName[NameOf(path)].push_back({path});
  for (const EmbeddedFile& file : BuiltinFiles()) {
    if (!file.path.starts_with(kFolder)) continue;
    const std::string path(file.path.substr(kFolder.size()));
    catalogue.byName[NameOf(path)].push_back({path, &file});
  }
  return catalogue;
}

// Never destroyed: letting go of a template needs the scene, which may be gone by then.
Catalogue& TheCatalogue() {
  static Catalogue& catalogue = []() -> Catalogue& {
    // Registered once, at the first use. It empties the loaded assets but leaves the entries.
    FrameLoop::At(Stage::Shutdown) += [] {
      for (auto& [name, resources] : TheCatalogue().byName) {
        for (Resource& resource : resources) resource.loaded = {};
      }
    };
    return *new Catalogue(MakeCatalogue({}));
  }();
  return catalogue;
}

template <class Predicate>
Resource* FindNamed(std::string_view name, Predicate wanted) {
  const auto named = TheCatalogue().byName.find(name);
  if (named == TheCatalogue().byName.end()) return nullptr;
  const auto found = std::ranges::find_if(named->second, wanted);
  return found == named->second.end() ? nullptr : &*found;
}

// Several files may share a name, so the class decides between them: the first that can give it
// wins. Sidecars are never the answer, whatever the class.
Resource* Find(std::string_view name, const Type& type) {
  return FindNamed(name, [&](const Resource& resource) {
    return CanGive(resource.path, type) && !resource.path.ends_with(kSidecarExtension);
  });
}

Resource* FindAt(std::string_view path) {
  return FindNamed(NameOf(path), [&](const Resource& resource) { return resource.path == path; });
}

ResourceFile Read(const Resource& resource) {
  const std::string path = std::string(kFolder) + resource.path;
  if (resource.builtin) return {"builtin/" + path, std::string(resource.builtin->content)};
  return {path, ReadFile(TheCatalogue().folder / resource.path)};
}

// The sidecar is looked up like any other path, so one in the game's folder can also go with a
// built-in resource. Without one its text is empty.
AssetSource SourceOf(const Resource& resource) {
  ResourceFile file = Read(resource);
  const Resource* sidecar = FindAt(resource.path + std::string(kSidecarExtension));
  return {std::move(file.path), std::move(file.content), sidecar ? Read(*sidecar).content : ""};
}

// Takes what a worker has decoded, or else decodes it now.
const std::vector<Handle<Object>>& LoadOnce(Resource& resource,
                                            std::unique_ptr<DecodedAsset> decoded = nullptr) {
  // A whole result wins over a newly decoded one, so that all callers share the same objects.
  if (resource.loaded.AreWhole()) return resource.loaded.All();
  struct Loading {
    bool& flag;
    // Runs when decoding or building throws as well. A flag left set would make each later
    // reference to the resource look circular.
    ~Loading() { flag = false; }
  } loading{resource.loading};
  loading.flag = true;

  if (!decoded) decoded = Decode(SourceOf(resource));
  resource.loaded = BuiltAssets(decoded->Build(Resources::AssetLinker()));
  return resource.loaded.All();
}

class ResourceLinker final : public Linker {
 public:
  Handle<Object> Resolve(const Json& reference, const Type& wanted) const override {
    const std::string path = reference.At("asset").AsText();
    Resource* resource = FindAt(path);
    if (!resource) reference.Fail(fmt::format("there is no resource \"{}\"", path));
    // Must come before LoadOnce. If a refers to b and b to a, a is still loading when b's
    // reference is resolved, and loading it again would never end.
    if (resource->loading) reference.Fail(fmt::format("\"{}\" ends up referring to itself", path));

    const auto name = reference.Find("name");
    Handle<Object> asset;
    // Asked before loading, so a reference of the wrong class fails without decoding the file.
    if (CanGive(path, wanted))
      asset = PickAsset(LoadOnce(*resource), wanted, name ? name->AsText() : "");
    if (!asset) reference.Fail(fmt::format("\"{}\" has no such {}", path, wanted.ShortName()));
    return asset;
  }
};

}  // namespace

// The old catalogue goes with all it had loaded, so later loads decode again.
void Resources::Mount(const fs::path& folder) { TheCatalogue() = MakeCatalogue(folder); }

bool Resources::Contains(std::string_view path) { return FindAt(path) != nullptr; }

std::optional<ResourceFile> Resources::ReadText(std::string_view name) {
  const Resource* resource = Find(name, TextAsset::kType);
  if (!resource) return std::nullopt;
  return Read(*resource);
}

Handle<Object> Resources::Load(std::string_view name, const Type& type) {
  Resource* resource = Find(name, type);
  return resource ? PickAsset(LoadOnce(*resource), type) : nullptr;
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string_view name, const Type& type) {
  struct Job {
    std::optional<AssetSource> source;  // none when there is nothing to decode
    std::unique_ptr<DecodedAsset> decoded;
  };
  const auto job = std::make_shared<Job>();
  const Resource* resource = Find(name, type);
  // The files are read here, before the worker starts, so the worker need not touch the catalogue.
  if (resource && !resource->loaded.AreWhole()) Guarded([&] { job->source = SourceOf(*resource); });

  auto request = std::make_shared<AssetRequest>();
  // The name is copied because the caller's text may be gone by then. The type is held by
  // reference and must outlive the request's work, as a static kType does.
  const auto finish = [job, request, &type, name = std::string(name)] {
    Handle<Object> asset;
    // Looked up again, since a Mount in the meantime would have left the earlier pointer dangling.
    Resource* found = Find(name, type);
    // Moving the source out leaves the optional filled. A source without a decoded asset thus
    // means that decoding gave nothing, and it is not tried again here.
    if (found && (job->decoded || !job->source)) {
      Guarded([&] { asset = PickAsset(LoadOnce(*found, std::move(job->decoded)), type); });
    }
    request->Finish(asset);
  };
  Workers::Run(
      [job] {
        if (job->source) job->decoded = Decode(std::move(*job->source));
      },
      finish);
  return request;
}

std::shared_ptr<const Linker> Resources::AssetLinker() {
  return std::make_shared<ResourceLinker>();
}

void Resources::UnloadUnused() {
  for (auto& [name, resources] : TheCatalogue().byName) {
    for (Resource& resource : resources) {
      // Only the assets go; the entry stays, and the next Load decodes the file again.
      if (resource.loaded.AreUnused()) resource.loaded = {};
    }
  }
}

}  // namespace kv
