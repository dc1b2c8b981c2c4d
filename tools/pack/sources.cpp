/*
 * Lists the files below assets/, drops those that are no assets of their own, and turns the rest
 * into sources. An ordinary file becomes one source under its own path, while the images of an
 * atlas folder are gathered by folder first and become a pair of sources afterwards. Sidecars
 * yield no source but must belong to an image. Sorting comes last, because only then are all
 * resource paths known and clashes visible.
 */
#include "pack/sources.h"

#include <algorithm>
#include <map>

#include "engine/assets/importer.h"
#include "engine/assets/sprite.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/base/unicode.h"
#include "pack/source_error.h"
#include "pack/source_reader.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Such as .gitignore, or what an editor keeps beside a file.
bool IsHidden(const std::string& path) {
  // Holds at any depth: ".git/config" and "ui/.cache/a.png" are both hidden, "ui/a.b.png" is not.
  return path.starts_with('.') || path.find("/.") != std::string::npos;
}

bool IsModelCompanion(const std::string& path) {
  const std::string lower = ToLower(path);
  return lower.ends_with(".mtl") || lower.ends_with(".bin");
}

bool IsImage(const std::string& path) { return KindOfFile(path) == AssetKind::Texture; }

bool ListsItsOwnSprites(const std::string& image, SourceReader& reader) {
  const auto sidecar = reader.ReadIfPresent(SidecarOf(image));
  // An empty sidecar counts as a missing one and is not parsed, so the image still joins its
  // folder's atlas.
  if (!sidecar || sidecar->empty()) return false;
  try {
    return Json::Parse(*sidecar, InAssets(SidecarOf(image))).Find("sprites").has_value();
  } catch (const Error& error) {
    throw SourceError(error);
  }
}

void CheckName(const std::string& path) {
  if (path.find_first_of(",\r\n") != std::string::npos) {
    throw SourceError(path, "the bundle list cannot hold a name with a comma or a line break");
  }
  if (!IsUtf8(path)) throw SourceError(path, "the name is not UTF-8");
}

void CheckSidecar(const std::string& sidecar, const std::vector<std::string>& files) {
  const std::string image = sidecar.substr(0, sidecar.size() - kSidecarExtension.size());
  // The binary search needs the list sorted; dropping entries from it earlier does not disturb the
  // order.
  if (!IsImage(image) || !std::ranges::binary_search(files, image)) {
    throw SourceError(sidecar, "there is no image for this sidecar");
  }
}

// The listing passes over what is neither a file nor a folder, which would leave a source out
// unseen: a link that leads nowhere, a pipe, a device.
void RefuseWhatIsNoFile(const fs::path& assets) {
  std::error_code cause;
  constexpr auto kOptions = fs::directory_options::follow_directory_symlink;
  for (fs::recursive_directory_iterator entry(assets, kOptions, cause), end; !cause && entry != end;
       entry.increment(cause)) {
    const std::string path = entry->path().lexically_relative(assets);
    std::error_code unknown;
    // The status is that of a link's target, so a link to a regular file passes and one that leads
    // nowhere shows as not found.
    const fs::file_type type = entry->status(unknown).type();
    if (type == fs::file_type::regular || type == fs::file_type::directory || IsHidden(path)) {
      continue;
    }
    throw SourceError(path, type == fs::file_type::not_found
                                ? "cannot read: the link leads nowhere"
                                : "cannot read: it is neither a file nor a folder");
  }
}

void SortByDistinctPaths(std::vector<Source>& sources) {
  // Stable, so of two sources with one path the later found is reported. If the folder "UI/Icons"
  // is an atlas and a file "ui/icons.png" exists, the error is raised for "UI/Icons/" and names
  // the file as the other.
  std::ranges::stable_sort(sources, {}, &Source::path);
  const auto first = std::ranges::adjacent_find(sources, {}, &Source::path);
  if (first == sources.end()) return;
  throw SourceError(std::next(first)->origin,
                    fmt::format("its resource path \"{}\" is also that of {}", first->path,
                                InAssets(first->origin)));
}

}  // namespace

std::vector<Source> FindSources(const fs::path& assets) {
  std::vector<std::string> files = ListFiles(assets);
  RefuseWhatIsNoFile(assets);
  // Done before the names are checked, so a hidden file may have a name the bundle list could not
  // hold.
  std::erase_if(files, [](const auto& file) { return IsHidden(file) || IsModelCompanion(file); });

  SourceReader reader(assets);
  std::vector<Source> sources;
  std::map<std::string, std::vector<std::string>> atlases;
  for (const std::string& file : files) {
    CheckName(file);
    const std::string folder = fs::path(file).parent_path();
    if (file.ends_with(kSidecarExtension)) {
      CheckSidecar(file, files);
    } else if (IsImage(file) && IsAtlasPath(folder) && !ListsItsOwnSprites(file, reader)) {
      atlases[folder].push_back(file);
    } else {
      sources.push_back({.path = file, .origin = file});
    }
  }
  for (auto& [folder, images] : atlases) {
    // Copies the images, since the sprite asset below takes them by move; swapping the two would
    // leave the picture without any. The slash added to the origin lets a group claim the atlas by
    // its folder.
    sources.push_back({ToLower(folder) + ".png", folder + "/", images});
    sources.push_back(
        {ToLower(folder) + std::string(kSpriteAssetExtension), folder + "/", std::move(images)});
  }
  SortByDistinctPaths(sources);
  return sources;
}

std::string SidecarOf(const std::string& image) { return image + std::string(kSidecarExtension); }

}  // namespace kv
