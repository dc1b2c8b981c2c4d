// The bundle list, which tells the bundle that holds each resource path.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/string_map.h"

namespace kv {

using BundleList = StringMap<std::string>;

// Lines of "path,bundle" that end in CR LF. Other lines are ignored, and a later line wins.
BundleList ParseBundleList(std::string_view text);

// A patch's list when there is one, else the game's own. Throws when there is neither.
BundleList ReadBundleList();

}  // namespace kv
