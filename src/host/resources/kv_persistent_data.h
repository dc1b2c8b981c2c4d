// KvFileUtil's readers and writers, for paths relative to the persistent data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kv::KvResourseModule {

class KvPersistentData {
 public:
  static std::string getPersistentPath(std::string_view relative_path = {});

  static std::optional<std::string> Load(std::string_view relative_path);
  static std::optional<Bytes> LoadRaw(std::string_view relative_path);
  static bool Save(std::string_view relative_path, std::optional<std::string_view> data);
  static bool SaveRaw(std::string_view relative_path, std::optional<ByteSpan> data);
  static bool Append(std::string_view relative_path, std::string_view append_data);
};

}  // namespace kv::KvResourseModule
