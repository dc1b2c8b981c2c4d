/*
 * Reads the table from resource path to bundle name, from a patch's file or the built-in text
 * resource, and parses it line by line.
 */
#include "host/resources/bundle_list.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace kv {
namespace {

constexpr std::string_view kPatchedListPath = "patch/data/AssetBundles/ablist.txt";
constexpr std::string_view kListResource = "ablist";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

BundleList ParseBundleList(std::string_view text) {
  BundleList list;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find(kLineEnd));
    // A last line without CR LF is taken whole, and the minimum keeps the cut from running past
    // the end of the text.
    text.remove_prefix(std::min(text.size(), line.size() + kLineEnd.size()));
    // Blank lines have no comma and drop out here too.
    if (std::ranges::count(line, ',') != 1) continue;
    const std::size_t comma = line.find(',');
    list[std::string(line.substr(0, comma))] = line.substr(comma + 1);
  }
  return list;
}

BundleList ReadBundleList() {
  const auto patched = std::filesystem::path(Application::persistentDataPath) / kPatchedListPath;
  // The patched list replaces the built-in one entirely; the two are not merged.
  if (std::filesystem::is_regular_file(patched)) return ParseBundleList(ReadFile(patched));
  if (const auto own = Resources::ReadText(kListResource)) return ParseBundleList(own->content);
  throw Error(ErrorKind::NotFound, "the bundle list \"{}\" is missing", kListResource);
}

}  // namespace kv
