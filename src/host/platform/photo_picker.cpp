/*
 * Turns one gallery pick into a saved file and a script call. PickImage gives the gallery a
 * closure; when a path comes back, TakePicked loads the texture, has Save encode and write it, and
 * passes both results to the script. Saving comes before the callback, so the script is told at
 * once whether the file was written.
 */
#include "host/platform/photo_picker.h"

#include <optional>
#include <utility>

#include "engine/assets/image.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/gallery/gallery.h"

namespace kv {
namespace {

constexpr int kJpegQuality = 75;

// Logs why it did not save.
bool Save(const Texture2D* texture, const std::string& savePath, const std::string& saveType) {
  try {
    // Thrown inside the try, so a null texture ends like a failed encoding or write: one warning
    // and false.
    if (!texture) throw Error(ErrorKind::NullReference, "there is no texture to save");
    Bytes bytes;
    if (saveType == "png") {
      bytes = EncodePng(texture->GetImage());
    } else if (saveType == "jpg") {
      bytes = EncodeJpeg(texture->GetImage(), kJpegQuality);
    } else {
      throw Error(ErrorKind::Argument, "there are no bytes for the type \"{}\"", saveType);
    }
    ReplaceFile(savePath, AsText(bytes));
    return true;
  } catch (const std::exception& error) {
    Log::Warning("save failed{}", error.what());
    return false;
  }
}

void TakePicked(const std::optional<std::string>& path, int maxSize, const std::string& savePath,
                const std::string& saveType, const ScriptFunction& cb) {
  Log::Info("Image path: {}", path.value_or(""));
  if (!path) return;
  const Handle<Texture2D> texture = Gallery::LoadImageAtPath(*path, maxSize);
  const bool saved = Save(texture.Get(), savePath, saveType);
  // Save has already turned the null texture into false, so only the script remains to be told.
  if (!texture) {
    Log::Warning("Couldn't load texture from {}", *path);
    if (cb) cb(nullptr, false);
    return;
  }
  if (cb) cb(texture, saved);
}

}  // namespace

const Type PhotoPicker::kType = Describe<PhotoPicker>("PhotoPicker");

void PhotoPicker::PickImage(int maxSize, std::string title, std::string mine, std::string savePath,
                            std::string saveType, ScriptFunction cb) {
  // The closure copies just what TakePicked needs. It uses neither title nor mine, so both can be
  // moved in the same call.
  const Gallery::Permission permission = Gallery::PickImage(
      [=](const std::optional<std::string>& path) {
        TakePicked(path, maxSize, savePath, saveType, cb);
      },
      std::move(title), std::move(mine), maxSize);
  Log::Info("Permission result: {}", Gallery::PermissionName(permission));
}

}  // namespace kv
