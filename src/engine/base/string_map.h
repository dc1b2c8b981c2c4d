// A hash map by text, in which a std::string_view can be looked up without a copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kv {

struct StringHash : std::hash<std::string_view> {
  using is_transparent = void;
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

// Null when the key is absent.
template <class Map>
auto* FindIn(Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace kv
