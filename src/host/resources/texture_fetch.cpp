/*
 * Serves an image from its cached file when there is one; otherwise downloads it, delivers it and
 * then writes the cache. Both ways meet in DeliverTexture, which gets the bytes through an
 * ImageSource, decodes them on a worker and builds the texture in the completion step. The
 * Decoding that those two steps share carries either the image or the reason why there is none.
 */
#include "host/resources/texture_fetch.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/assets/asset_request.h"
#include "engine/assets/texture.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/web/web_request.h"

namespace kv {
namespace {

constexpr int kBlankSide = 100;

// Gives an image file's content; it is called on a worker.
using ImageSource = std::function<std::string()>;

struct Decoding {
  enum class Format { Unread, Still, Gif };

  Format format = Format::Unread;
  std::optional<Image> image;
  std::string failure;  // why there is no image
};

Decoding ReadAndDecode(const ImageSource& source) {
  Decoding decoding;
  try {
    const std::string file = source();
    // Set before decoding, so that when DecodeImage throws, MakeTexture still knows what kind of
    // file failed. Unread remains when the source itself threw.
    decoding.format = IsGif(AsBytes(file)) ? Decoding::Format::Gif : Decoding::Format::Still;
    decoding.image = DecodeImage(AsBytes(file));
  } catch (const std::exception& error) {
    decoding.failure = error.what();
  }
  return decoding;
}

Handle<Texture2D> MakeTexture(Decoding decoding, const std::string& name) {
  if (!decoding.image) {
    Log::Warning("cannot load the image {}: {}", name, decoding.failure);
    // An unread file or a broken GIF gives no texture, so the script's callback is not run.
    if (decoding.format != Decoding::Format::Still) return nullptr;
    return MakeCounted<Texture2D>(kBlankSide, kBlankSide);
  }
  auto texture = MakeCounted<Texture2D>(std::move(*decoding.image));
  if (decoding.format == Decoding::Format::Gif) texture->wrapMode = WrapMode::Clamp;
  return texture;
}

// The parameters are taken by value because the coroutine still needs them after its first wait,
// when the caller's own may be gone.
Routine DeliverTexture(std::string name, ImageSource source, ScriptFunction callback) {
  const auto decoding = std::make_shared<Decoding>();
  const auto request = std::make_shared<AssetRequest>();
  Workers::Run([decoding, source] { *decoding = ReadAndDecode(source); },
               [=] { request->Finish(MakeTexture(std::move(*decoding), name)); });
  co_await request;
  if (request->GetAsset() && callback) callback(request->GetAsset());
}

Routine DownloadTexture(std::string url, std::string path, ScriptFunction callback) {
  const auto request = WebRequest::Get(url);
  co_await request;
  if (!request->ErrorText().empty()) {
    Log::Info("{}", request->ErrorText());
    co_return;
  }
  const auto file = std::make_shared<const std::string>(AsText(request->Body()));
  const ImageSource source = [file] { return *file; };
  co_await DeliverTexture(path, source, std::move(callback));
  ReplaceFile(path, *file);
}

}  // namespace

Routine FetchTexture(std::string url, std::string path, ScriptFunction callback) {
  std::error_code missing;
  // With an error_code this gives false instead of throwing, so a path that cannot be examined
  // leads to a download too.
  if (!std::filesystem::is_regular_file(path, missing)) {
    return DownloadTexture(std::move(url), std::move(path), std::move(callback));
  }
  // The lambda copies the path, since the next line moves it away.
  const ImageSource file = [path] { return ReadFile(path); };
  return DeliverTexture(std::move(path), file, std::move(callback));
}

}  // namespace kv
