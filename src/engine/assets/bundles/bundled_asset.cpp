#include "engine/assets/bundles/bundled_asset.h"

#include <functional>
#include <utility>

#include "engine/assets/bundles/manifest.h"
#include "engine/base/workers.h"

namespace kv {
namespace {

std::string ResourcePathOf(const std::string& entry) {
  return entry.starts_with(kAssetNamePrefix) ? entry.substr(kAssetNamePrefix.size()) : entry;
}

std::unique_ptr<DecodedAsset> DecodeEntry(const BundleFile& file, const std::string& entry) {
  if (entry == kManifestAssetName) return DecodeManifest(file.Read(entry));
  const std::string sidecar = entry + std::string(kSidecarExtension);
  return Decode({ResourcePathOf(entry), file.Read(entry),
                 file.Contains(sidecar) ? file.Read(sidecar) : std::string()});
}

}  // namespace

BundledAsset::BundledAsset(std::shared_ptr<const BundleFile> file, std::string entry)
    : file_(std::move(file)), entry_(std::move(entry)), path_(ResourcePathOf(entry_)) {}

std::shared_ptr<Decoding> BundledAsset::DecodeOnWorker() {
  if (auto shared = decoding_.lock()) return shared;
  auto decoding = std::make_shared<Decoding>();
  decoding_ = decoding;
  const auto work = [decoding, file = file_, entry = entry_] {
    try {
      decoding->decoded = DecodeEntry(*file, entry);
      decoding->references = decoding->decoded->References();
    } catch (const std::exception&) {
      decoding->failure = std::current_exception();
    }
  };
  Workers::Run(work, [decoding] { decoding->done = true; });
  return decoding;
}

std::unique_ptr<DecodedAsset> BundledAsset::TakeDecoded() {
  const auto decoding = decoding_.lock();
  if (!decoding || !decoding->done) return DecodeEntry(*file_, entry_);
  if (decoding->failure) std::rethrow_exception(decoding->failure);
  decoding_.reset();
  return std::move(decoding->decoded);
}

void BundledAsset::Keep(BuiltAssets built) {
  earlier_.push_back(std::exchange(current_, std::move(built)));
  std::erase_if(earlier_, std::mem_fn(&BuiltAssets::AreUnused));
}

void BundledAsset::DropUnused() {
  if (current_.AreUnused()) current_ = {};
  std::erase_if(earlier_, std::mem_fn(&BuiltAssets::AreUnused));
}

void BundledAsset::Close(bool destroyAssets) {
  file_.reset();
  earlier_.push_back(std::exchange(current_, {}));
  for (const BuiltAssets& built : std::exchange(earlier_, {})) {
    for (const Handle<Object>& asset : built.All()) {
      if (destroyAssets && asset) asset->DestroyImmediate();
    }
  }
}

}  // namespace kv
