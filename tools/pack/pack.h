// One run of kvpack.
#pragma once

#include <filesystem>

namespace kv {

// Brings package/AssetBundles/ and resources/ablist.txt up to date with assets/. When it throws,
// both are as they were.
void Pack(const std::filesystem::path& game);

}  // namespace kv
