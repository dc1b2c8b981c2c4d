/*
 * Picks, loads and saves images in a folder tree. Picking and saving give Workers::Run two
 * functions: the first does the file work, and the second hands the result to the caller's
 * callback through a shared pointer that both hold. The data folder and the file name are checked
 * before that, so their errors are thrown to the caller, whereas a failure while saving arrives as
 * the callback's text. Loading does its work within the call. When picking, a file's type is told
 * by its first bytes, so its extension does not matter.
 */
#include "engine/device/gallery/gallery.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/assets/image_scaling.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/workers.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "Pictures";
constexpr std::string_view kPlaceholder = "{0}";
constexpr int kMostInAnAlbum = 100000;

// The type of an image file by its first bytes, or empty for anything else.
std::string_view MimeTypeOf(const fs::path& file) {
  // The zeros stand in for bytes that a short or unreadable file does not give, so an empty file
  // matches no signature.
  std::array<char, 8> head{};
  std::ifstream(file, std::ios::binary).read(head.data(), head.size());
  const std::string_view start(head.data(), head.size());
  if (start.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
  if (start.starts_with("\xff\xd8\xff")) return "image/jpeg";
  if (start.starts_with("GIF87a") || start.starts_with("GIF89a")) return "image/gif";
  return {};
}

bool MatchesFilter(std::string_view type, std::string_view givenFilter) {
  const std::string filter = ToLower(givenFilter);
  if (filter.empty() || filter == "*/*" || filter == "image/*") return true;
  if (filter == "image/jpg") return type == "image/jpeg";  // a spelling that pickers also accept
  return type == filter;
}

// The newest image file below the folder whose type passes the filter.
std::optional<std::string> NewestImage(const fs::path& folder, const std::string& filter) {
  std::error_code missing;
  if (!fs::is_directory(folder, missing)) return std::nullopt;

  // The time is read once for each file, before sorting, so a file written to meanwhile cannot
  // make the comparisons contradict each other.
  struct Candidate {
    fs::file_time_type written;
    fs::path path;
  };
  std::vector<Candidate> candidates;
  for (const auto& entry :
       fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
    std::error_code unreadable;
    if (!entry.is_regular_file(unreadable)) continue;
    const auto written = entry.last_write_time(unreadable);
    // A file that vanishes during the walk has no time to read and is left out.
    if (!unreadable) candidates.push_back({written, entry.path()});
  }
  // Newest first; among files written at the same moment, the last by name.
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    return a.written != b.written ? a.written > b.written : a.path > b.path;
  });
  // Files are opened in sorted order and the first match ends the search, so older ones need not
  // be read.
  for (const Candidate& candidate : candidates) {
    const std::string_view type = MimeTypeOf(candidate.path);
    if (!type.empty() && MatchesFilter(type, filter)) return candidate.path.string();
  }
  return std::nullopt;
}

// A file name that cannot lead anywhere else.
void CheckFileName(std::string_view name) {
  // The length 3 is given because the literal contains a zero byte, at which it would otherwise
  // end after two characters.
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    throw Error(ErrorKind::Argument, "\"{}\" cannot be the name of an image file", name);
  }
}

// An album may have any name; its folder's is that without separators, control characters or a
// leading '.', as the data folder's is made from the game's name.
std::string FolderNameOf(std::string album) {
  // As unsigned char, the bytes of UTF-8 letters lie above ' '; as signed ones they would be
  // negative and become '_' too.
  std::ranges::replace_if(
      album, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
  // The result is never empty, "." or "..": "" gives "_" and ".." gives "_..", so the album stays
  // a folder below the gallery. Two names can share a folder, as "a/b" and "a_b" do.
  return album.empty() || album.starts_with('.') ? '_' + album : album;
}

// Replaces every placeholder: "{0}-{0}.png" with 2 gives "2-2.png".
std::string Numbered(std::string_view pattern, int number) {
  std::string name;
  for (std::size_t at = 0;;) {
    const std::size_t found = pattern.find(kPlaceholder, at);
    // After the last placeholder, `found` is npos, and the huge length makes substr take the rest.
    name += pattern.substr(at, found - at);
    if (found == std::string_view::npos) return name;
    name += std::to_string(number);
    at = found + kPlaceholder.size();
  }
}

// "shot.png" becomes "shot {0}.png", whose first file is "shot 1.png"; a name without an extension
// gets the placeholder at its end.
std::string WithPlaceholder(std::string name) {
  if (name.find(kPlaceholder) != std::string::npos) return name;
  const fs::path plain(name);
  return fmt::format("{} {}{}", plain.stem().string(), kPlaceholder, plain.extension().string());
}

// Saves run on workers, so two of them may look for a free name at once.
std::mutex savingInAlbums;

void SaveInAlbum(ByteSpan bytes, const fs::path& album, const std::string& pattern) {
  DecodeImage(bytes);  // throws for what is not a whole image
  const std::scoped_lock lock(savingInAlbums);
  MakeFolder(album);
  // The pattern must contain a placeholder, as WithPlaceholder ensures, or every round would test
  // the same file. Gaps are filled: with 1 and 3 present, the new file gets 2.
  for (int number = 1; number <= kMostInAnAlbum; ++number) {
    const fs::path file = album / Numbered(pattern, number);
    if (IsAbsent(file)) {
      ReplaceFile(file, AsText(bytes));
      return;
    }
  }
  throw Error(ErrorKind::Io, "{} holds no free name for \"{}\"", album.string(), pattern);
}

}  // namespace

std::string_view Gallery::PermissionName(Permission permission) {
  switch (permission) {
    case Permission::Denied: return "Denied";
    case Permission::Granted: return "Granted";
    case Permission::ShouldAsk: return "ShouldAsk";
  }
  return "Unknown";
}

fs::path Gallery::Folder() {
  if (Application::persistentDataPath.empty()) {
    throw Error(ErrorKind::InvalidOperation, "the gallery needs the data folder, which is not set");
  }
  return fs::path(Application::persistentDataPath) / kFolderName;
}

Gallery::Permission Gallery::PickImage(PickedImage picked, std::string /*title*/,
                                       std::string mimeFilter, int /*maxSize*/) {
  const auto path = std::make_shared<std::optional<std::string>>();
  // Folder() runs here, while the capture is made, so its exception reaches the caller and the
  // worker does not read Application's path.
  Workers::Run([path, folder = Folder(),
                filter = std::move(mimeFilter)] { *path = NewestImage(folder, filter); },
               [path, picked = std::move(picked)] { picked(std::move(*path)); });
  return Permission::Granted;
}

Handle<Texture2D> Gallery::LoadImageAtPath(const fs::path& path, int maxSize,
                                           bool generateMipmaps) {
  Image image;
  try {
    // An Error from reading, decoding or scaling ends in the null answer; other exceptions pass
    // through.
    image = ScaledToFit(DecodeImage(AsBytes(ReadFile(path))), maxSize);
  } catch (const Error&) {
    return nullptr;
  }
  auto texture = MakeCounted<Texture2D>(std::move(image));
  texture->SetName(path.filename().string());
  if (generateMipmaps) texture->filterMode = FilterMode::Trilinear;
  return texture;
}

Gallery::Permission Gallery::SaveImageToGallery(Bytes bytes, std::string album,
                                                std::string fileName, SavedImage saved) {
  // Checked before the number goes in; neither the placeholder nor digits contain a separator, so
  // the numbered name stays plain too.
  CheckFileName(fileName);
  const fs::path folder = Folder() / FolderNameOf(std::move(album));
  const auto error = std::make_shared<std::string>();
  Workers::Run(
      [error, bytes = std::move(bytes), folder, pattern = WithPlaceholder(std::move(fileName))] {
        // The text of a std::exception is stored for the callback; a string left empty is the sign
        // of success.
        try {
          SaveInAlbum(bytes, folder, pattern);
        } catch (const std::exception& failure) {
          *error = failure.what();
        }
      },
      [error, saved = std::move(saved)] { saved(std::move(*error)); });
  return Permission::Granted;
}

}  // namespace kv
