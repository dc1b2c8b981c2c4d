/*
 * Swaps a freshly staged bundle folder for the published one by renaming, and undoes the swap if a
 * later step fails. Construction first repairs what an interrupted run left, and destruction
 * clears the leftovers.
 */
#include "pack/output.h"

#include <system_error>

#include "engine/assets/bundle_file.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code cause;
  fs::rename(from, to, cause);
  if (cause) throw Error(ErrorKind::Io, "{}: cannot rename: {}", from.c_str(), cause.message());
}

}  // namespace

Output::Output(const fs::path& game)
    : list_(game / "resources/ablist.txt"),
      published_(game / "package" / kBundleFolderName),
      staged_(game / "package/.kvpack-new"),
      retired_(game / "package/.kvpack-old") {
  // A run that was killed may have left these, even between its two renames.
  if (FolderExists(retired_) && IsAbsent(published_)) Rename(retired_, published_);
  // A retired folder that is still here has a published one beside it, so it is out of date.
  if (FolderExists(retired_)) RemoveFolderWithContents(retired_);
  if (FolderExists(staged_)) RemoveFolderWithContents(staged_);
  MakeFolder(published_);
  MakeFolder(staged_);
}

Output::~Output() {
  std::error_code ignored;
  fs::remove_all(staged_, ignored);
  // With no published folder, the retired one may be the last copy of the bundles, so it stays.
  if (FolderExists(published_)) fs::remove_all(retired_, ignored);
}

void Output::Keep(const std::string& bundle) const {
  std::error_code cause;
  fs::create_hard_link(Published(bundle), Staged(bundle), cause);
  if (cause) ReplaceFile(Staged(bundle), ReadFile(Published(bundle)));  // not every disk has links
}

void Output::Publish(std::string_view bundleList) const {
  MakeFolderOf(list_);
  // Outside the try block, as a failure here has changed nothing that needs undoing.
  Rename(published_, retired_);
  try {
    Rename(staged_, published_);
    UpdateFile(list_, bundleList);
  } catch (const Error&) {
    // The new folder, if it got that far, must give up the name before the old one can take it
    // back.
    if (FolderExists(published_)) Rename(published_, staged_);
    Rename(retired_, published_);
    throw;
  }
}

void UpdateFile(const fs::path& file, std::string_view content) {
  if (!FileExists(file) || ReadFile(file) != content) ReplaceFile(file, content);
}

}  // namespace kv
