#include "engine/assets/resources.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/assets/builtin_files.h"
#include "engine/assets/importers.h"
#include "engine/assets/text_asset.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "resources/";

struct Resource {
  std::string path;                       // below resources/, with its extension
  const EmbeddedFile* builtin = nullptr;  // null for a file of the game
  Handle<Object> loaded = {};
  bool loading = false;
};

struct Catalogue {
  fs::path folder;
  // Those of one name are in the order of preference.
  std::map<std::string, std::vector<Resource>, std::less<>> byName;
};

std::string NameOf(std::string_view path) { return fs::path(path).replace_extension(); }

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> paths;
  try {
    if (!fs::exists(folder)) return paths;
    constexpr auto kOptions = fs::directory_options::follow_directory_symlink;
    for (const auto& entry : fs::recursive_directory_iterator(folder, kOptions)) {
      if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
  } catch (const fs::filesystem_error& error) {
    throw Error(ErrorKind::Io, "{}: cannot list: {}", folder.c_str(), error.code().message());
  }
  std::ranges::sort(paths);
  return paths;
}

Catalogue MakeCatalogue(const fs::path& folder) {
  Catalogue catalogue{folder, {}};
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
    FrameLoop::At(Stage::Shutdown) += [] {
      for (auto& [name, resources] : TheCatalogue().byName) {
        for (Resource& resource : resources) resource.loaded = nullptr;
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

const Type& ClassOf(const Resource& resource) { return *ImporterFor(resource.path).type; }

Resource* Find(std::string_view name, const Type& type) {
  return FindNamed(name, [&](const Resource& resource) { return ClassOf(resource).IsA(type); });
}

Resource* FindAt(std::string_view path) {
  return FindNamed(NameOf(path), [&](const Resource& resource) { return resource.path == path; });
}

ResourceFile Read(const Resource& resource) {
  const std::string path = std::string(kFolder) + resource.path;
  if (resource.builtin) return {"builtin/" + path, std::string(resource.builtin->content)};
  return {path, ReadFile(TheCatalogue().folder / resource.path)};
}

Handle<Object> LoadOnce(Resource& resource) {
  if (resource.loaded) return resource.loaded;
  struct Loading {
    bool& flag;
    ~Loading() { flag = false; }
  } loading{resource.loading};
  loading.flag = true;

  ResourceFile file = Read(resource);
  resource.loaded =
      ImporterFor(resource.path)
          .import({std::move(file.path), std::move(file.content), Resources::AssetLinker()});
  if (resource.loaded->Name().empty()) resource.loaded->SetName(fs::path(resource.path).stem());
  return resource.loaded;
}

class ResourceLinker final : public Linker {
 public:
  Handle<Object> Resolve(const Json& reference, const Type& wanted) const override {
    const std::string path = reference.At("asset").AsText();
    Resource* resource = FindAt(path);
    if (!resource) reference.Fail(fmt::format("there is no resource \"{}\"", path));
    if (!ClassOf(*resource).IsA(wanted)) {
      reference.Fail(fmt::format("\"{}\" is a {}, not a {}", path, ClassOf(*resource).ShortName(),
                                 wanted.ShortName()));
    }
    if (resource->loading) reference.Fail(fmt::format("\"{}\" ends up referring to itself", path));
    return LoadOnce(*resource);
  }
};

}  // namespace

void Resources::Mount(const fs::path& folder) { TheCatalogue() = MakeCatalogue(folder); }

std::optional<ResourceFile> Resources::ReadText(std::string_view name) {
  const Resource* resource = Find(name, TextAsset::kType);
  if (!resource) return std::nullopt;
  return Read(*resource);
}

Handle<Object> Resources::Load(std::string_view name, const Type& type) {
  Resource* resource = Find(name, type);
  return resource ? LoadOnce(*resource) : nullptr;
}

std::shared_ptr<const Linker> Resources::AssetLinker() {
  return std::make_shared<ResourceLinker>();
}

void Resources::UnloadUnused() {
  for (auto& [name, resources] : TheCatalogue().byName) {
    for (Resource& resource : resources) {
      if (resource.loaded && ObjectTable::HandleCount(*resource.loaded) == 1) {
        resource.loaded = nullptr;
      }
    }
  }
}

}  // namespace kv
