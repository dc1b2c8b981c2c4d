#include "host/resources/kv_io.h"

#include "engine/base/describe.h"
#include "engine/base/files.h"
#include "host/platform/kv_call_self_android.h"

namespace kv {

const Type KvIO::kType = Describe<KvIO>("KvIO");

void KvIO::SaveFile(std::string_view filepath, ByteSpan data) {
  MakeFolderOf(filepath);
  ReplaceFile(filepath, AsText(data));
}

void KvIO::MkDir(std::string_view dirpath) { MakeFolder(dirpath); }

std::string KvIO::Dirname(std::string_view filepath) {
  return std::filesystem::path(filepath).parent_path();
}

bool KvIO::DirectoryExists(std::string_view path) { return FolderExists(path); }

bool KvIO::FileExists(std::string_view path) { return kv::FileExists(path); }

void KvIO::DeleteFile(std::string_view path) { RemoveFile(path); }

void KvIO::RemoveAllFileInDir(std::string_view path) { RemoveFilesIn(path); }

void KvIO::DeleteDirectory(std::string_view path, bool recursive) {
  recursive ? RemoveFolderWithContents(path) : RemoveEmptyFolder(path);
}

void KvIO::Move(std::string_view from, std::string_view to) { MoveFile(from, to); }

void KvIO::MoveFileFromStreamingAssetPath(std::string_view src, std::string_view des) {
  KvCallSelfAndroid::CopyFromSteamAsset(src, des);
}

}  // namespace kv
