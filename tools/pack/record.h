// What a run made each bundle from, kept so that the next can skip what has not changed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/source_reader.h"

namespace kv {

struct BundleRecord {
  std::string recipe;  // a digest of what was to go into it
  std::string output;  // a digest of its file
  FileDigests inputs = {};
  std::map<std::string, std::vector<std::string>> references = {};  // by resource path
};

using PackRecord = std::map<std::string, BundleRecord>;  // by bundle name

// Empty when the file is missing or damaged, or was written by another build of kvpack, which may
// convert differently.
PackRecord ReadRecord(const std::filesystem::path& file);
std::string EncodeRecord(const PackRecord& record);

}  // namespace kv
