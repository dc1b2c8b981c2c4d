// The photo camera's screenshots, its image cache and the upload.
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/web/web_form.h"
#include "host/net/kv_http_client.h"
#include "host/world/capture_camera.h"
#include "host/world/capture_files.h"
#include "host/world/capture_tool.h"

namespace kv {
namespace {

constexpr float kLoadedShare = 0.99F;  // of the screen, the size before the file gives its own
constexpr int kUploadQuality = 100;

}  // namespace

void CaptureCamera::Capture(Camera* camera, const std::string& name, int compress, float scale,
                            int maxWidth, ScriptFunction callback, int left, int top, int width,
                            int height) {
  CaptureTool* tool = CaptureTool::Instance();
  if (!tool) throw Error(ErrorKind::InvalidOperation, "there is no CaptureTool to capture with");
  // Tested before the texture is made, so a size of zero or less does not reach its constructor.
  if (width <= 0 || height <= 0) {
    throw Error(ErrorKind::Argument, "a capture cannot be {}x{} pixels", width, height);
  }
  // Returns before the picture is taken. The texture made here is filled some frames later and
  // then handed to the callback.
  tool->StartCapture(camera, MakeCounted<Texture2D>(width, height),
                     Rect{static_cast<float>(left), static_cast<float>(top),
                          static_cast<float>(width), static_cast<float>(height)},
                     scale, maxWidth, name, compress, std::move(callback));
}

bool CaptureCamera::HasTexture(const std::string& name) {
  // A refused name has no path and counts as a missing file, without a look at the disk.
  const auto path = DataFilePath(name);
  return path && FileExists(*path);
}

Handle<Texture2D> CaptureCamera::GetTextureFromPath(const std::string& name) {
  // Covers both a refused name and a missing file, which is why the path can be used below without
  // another test.
  if (!HasTexture(name)) return nullptr;
  const std::string file = ReadFile(*DataFilePath(name));
  // A screen 1920 wide gives 1900, cut down from 1900.8. The lower bound matters for tiny screens:
  // a side of 1 would otherwise be truncated to 0.
  const auto side = [](int screen) {
    return std::max(static_cast<int>(static_cast<float>(screen) * kLoadedShare), 1);
  };
  auto texture = MakeCounted<Texture2D>(side(Screen::Width()), side(Screen::Height()));
  texture->LoadImage(AsBytes(file));
  return texture;
}

void CaptureCamera::UploadImage(const std::string& url, const std::string& name,
                                ScriptFunction success_callback, ScriptFunction failed_callback) {
  // The temporary handle lives until the end of this whole statement, so the raw pointer holds
  // throughout the call. The stored file is decoded here and encoded again for the upload, not
  // sent byte for byte.
  UploadImageEx(url, name, GetTextureFromPath(name).Get(), std::move(success_callback),
                std::move(failed_callback));
}

void CaptureCamera::UploadImageEx(const std::string& url, const std::string& name,
                                  const Texture2D* img, ScriptFunction success_callback,
                                  ScriptFunction failed_callback) {
  // Without an image nothing is posted and neither callback is called. The same goes for an image
  // that encodes to no bytes.
  if (!img) return;
  const Bytes bytes = EncodeJpeg(img->GetImage(), kUploadQuality);
  if (bytes.empty()) return;
  WebForm form;
  form.AddBinaryData("uploadFile", bytes, name, "application/octet-stream");
  KvHttpClient::Post(url, form, std::move(success_callback), std::move(failed_callback));
}

// The address is not used: only the files already there are looked at.
void CaptureCamera::DownloadImage(const std::string& /*url*/, const std::string& name,
                                  bool is_force, ScriptFunction success_callback,
                                  ScriptFunction failed_callback) {
  // With is_force set, or with no success callback, the file is not read and the call goes
  // straight to the failure callback.
  if (!is_force && success_callback) {
    if (const Handle<Texture2D> image = GetTextureFromPath(name)) {
      success_callback(image);
      // Keeps the failure callback from running after a success, so at most one of the two is
      // called.
      return;
    }
  }
  if (failed_callback) failed_callback();
}

}  // namespace kv
