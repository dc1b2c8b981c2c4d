#include "host/resources/kv_persistent_data.h"

#include <fmt/core.h>

#include "engine/base/application.h"
#include "host/resources/kv_file_util.h"

namespace kv::KvResourseModule {

std::string KvPersistentData::getPersistentPath(std::string_view relative_path) {
  return fmt::format("{}/{}", Application::persistentDataPath, relative_path);
}

std::optional<std::string> KvPersistentData::Load(std::string_view relative_path) {
  return KvFileUtil::ReadTextFile(getPersistentPath(relative_path));
}

std::optional<Bytes> KvPersistentData::LoadRaw(std::string_view relative_path) {
  return KvFileUtil::ReadRawFile(getPersistentPath(relative_path));
}

bool KvPersistentData::Save(std::string_view relative_path, std::optional<std::string_view> data) {
  return KvFileUtil::WriteTextFile(getPersistentPath(relative_path), data);
}

bool KvPersistentData::SaveRaw(std::string_view relative_path, std::optional<ByteSpan> data) {
  return KvFileUtil::WriteRawFile(getPersistentPath(relative_path), data);
}

bool KvPersistentData::Append(std::string_view relative_path, std::string_view append_data) {
  return KvFileUtil::AppendTextFile(getPersistentPath(relative_path), append_data);
}

}  // namespace kv::KvResourseModule
