#include "host/platform/kv_photo_manger.h"

#include <array>
#include <utility>

#include "engine/base/application.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/android/android_bridge.h"
#include "engine/device/gallery/gallery.h"

namespace kv {
namespace {

constexpr std::string_view kFileNamePattern = "Img {0}.png";
constexpr std::string_view kSaved = "sucess";
constexpr std::string_view kFailed = "failed";

}  // namespace

const Type KvPhotoManger::kType = Describe<KvPhotoManger>("KvPhotoManger");

void KvPhotoManger::OnCreate() {
  if (instance && instance.Get() != this) {
    DestroyImmediate();
    return;
  }
  instance = this;
}

void KvPhotoManger::SetSaveResultHandle(ScriptFunction func) { saveResultHandle = std::move(func); }

void KvPhotoManger::Report(std::string_view outcome) {
  if (const ScriptFunction handle = saveResultHandle) handle(outcome);
}

void KvPhotoManger::SaveToAlbum(const std::string& readPath) {
  try {
    const std::string file = ReadFile(readPath);
    const ByteSpan bytes = AsBytes(file);
    const Gallery::Permission permission = Gallery::SaveImageToGallery(
        Bytes(bytes.begin(), bytes.end()), Application::productName, std::string(kFileNamePattern),
        [](const std::string& error) {
          if (!error.empty()) Log::Warning("cannot save an image into the album: {}", error);
          Report(error.empty() ? kSaved : kFailed);
        });
    if (permission != Gallery::Permission::Granted) {
      throw Error(ErrorKind::InvalidOperation, "the album may not be written: {}",
                  Gallery::PermissionName(permission));
    }
  } catch (const std::exception& error) {
    Log::Warning("cannot save an image into the album: {}", error.what());
    Report(kFailed);
  }
}

void KvPhotoManger::ScanFile(const std::vector<std::string>& paths) {
  AndroidBridge& android = AndroidBridge::Get();
  const AndroidRef player = android.FindClass(AndroidBridge::kPlayerClass);
  const AndroidValue activity = android.GetStaticField(player, "currentActivity");
  const AndroidRef scanner = android.FindClass("android.media.MediaScannerConnection");
  const std::array<AndroidValue, 4> arguments{activity, paths, AndroidValue(), AndroidValue()};
  android.CallStatic(scanner, "scanFile", arguments);
}

}  // namespace kv
