// One source file in an open bundle, and what has been built from it.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/built_assets.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/importer.h"

namespace kv {

// A worker's result, which nobody may look at before it is done.
struct Decoding {
  bool done = false;
  std::unique_ptr<DecodedAsset> decoded;  // until it is built
  std::vector<std::string> references;
  std::exception_ptr failure;
};

// Shared with the loads under way, so it can outlive its bundle; then it is closed and empty.
class BundledAsset {
 public:
  using Ptr = std::shared_ptr<BundledAsset>;

  BundledAsset(std::shared_ptr<const BundleFile> file, std::string entry);

  const std::string& EntryName() const { return entry_; }
  const std::string& Path() const { return path_; }  // the resource path
  const BundleFile* File() const { return file_.get(); }
  bool IsClosed() const { return !file_; }
  bool NeedsLoading() const { return !IsClosed() && !current_.AreWhole(); }
  const std::vector<Handle<Object>>& Assets() const { return current_.All(); }

  // All who ask while the result is held share it. Neither of these is for a closed asset.
  std::shared_ptr<Decoding> DecodeOnWorker();
  // What a worker has made ready, or else decoded now. Throws for a damaged file.
  std::unique_ptr<DecodedAsset> TakeDecoded();

  void Keep(BuiltAssets built);
  void DropUnused();
  void Close(bool destroyAssets);

 private:
  std::shared_ptr<const BundleFile> file_;
  std::string entry_;
  std::string path_;
  std::weak_ptr<Decoding> decoding_;
  BuiltAssets current_;
  std::vector<BuiltAssets> earlier_;  // partly destroyed and partly still in use
};

}  // namespace kv
