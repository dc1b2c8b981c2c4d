// The scripts' helpers for files and folders. Failures are thrown.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/type.h"

namespace kv {

class KvIO : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // Makes the file's folder. A failure leaves the old file whole.
  static void SaveFile(std::string_view filepath, ByteSpan data);
  static void MkDir(std::string_view dirpath);
  static std::string Dirname(std::string_view filepath);
  static bool DirectoryExists(std::string_view path);
  static bool FileExists(std::string_view path);

  // These two skip what is missing.
  static void DeleteFile(std::string_view path);
  static void RemoveAllFileInDir(std::string_view path);
  static void DeleteDirectory(std::string_view path, bool recursive);

  // Replaces `to` and makes its folder.
  static void Move(std::string_view from, std::string_view to);
  // Copies a file of the application package, through Android.
  static void MoveFileFromStreamingAssetPath(std::string_view src, std::string_view des);
};

}  // namespace kv
