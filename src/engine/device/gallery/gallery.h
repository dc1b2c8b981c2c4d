// The device's picture gallery: let the player pick an image, load an image file as a texture, and
// save an image into an album. On this machine the gallery is the folder "Pictures" under the data
// folder, and each album is a folder in it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/texture.h"
#include "engine/base/bytes.h"

namespace kv {

class Gallery {
 public:
  // What the player allows the game. The desktop asks no one, so it always answers Granted.
  enum class Permission { Denied, Granted, ShouldAsk };
  static std::string_view PermissionName(Permission permission);

  // Throws when the data folder is not set, and so do PickImage and SaveImageToGallery.
  static std::filesystem::path Folder();

  // The path of the picked file, or none when the player cancelled.
  using PickedImage = std::function<void(std::optional<std::string> path)>;
  // The player picks one image whose type matches the MIME filter: "image/png", "image/jpeg",
  // "image/gif", or "image/*" (also "" and "*/*") for any. The answer comes on the main thread in a
  // later frame. Here the newest matching image of all albums is picked, and a gallery with none
  // cancels. The title and the largest side are for a phone's picker; the file is handed as it is.
  static Permission PickImage(PickedImage picked, std::string title, std::string mimeFilter,
                              int maxSize);

  // The PNG, JPEG or GIF file at `path` as a texture whose longer side is at most `maxSize` (no
  // limit below 1); null for a file that is missing or no image. Its pixels stay readable, and are
  // taken as they are, in the gamma space in which the engine draws.
  static Handle<Texture2D> LoadImageAtPath(const std::filesystem::path& path, int maxSize,
                                           bool generateMipmaps = true);

  // Empty for success, else why the image was not saved.
  using SavedImage = std::function<void(std::string error)>;
  // Saves the bytes of a PNG, JPEG or GIF image as a new file of the album, which is made when
  // missing. "{0}" in the file name becomes the first number from 1 that names no file yet; a
  // name without it gets one before its extension. The answer comes on the main thread in a later
  // frame. A file name that is not one plain name throws an Argument error; in the album's name,
  // '/', '\' and control characters become '_'.
  static Permission SaveImageToGallery(Bytes bytes, std::string album, std::string fileName,
                                       SavedImage saved);
};

}  // namespace kv
