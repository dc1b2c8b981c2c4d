/*
 * Holds the names of the layers in an array indexed by layer number and the defined tags in a set,
 * both shared by the whole program. The Require functions throw for a bad layer or an unknown tag.
 */
#include "engine/scene/layers_and_tags.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/base/error.h"

namespace kv {
namespace {

std::array<std::string, Layers::kCount>& LayerNames() {
  static std::array<std::string, Layers::kCount> names{"Default", "",      "Ignore Raycast",
                                                       "",        "Water", "UI"};
  return names;
}

// The transparent comparison lets a string_view be looked up without building a string.
std::set<std::string, std::less<>>& DefinedTags() {
  static std::set<std::string, std::less<>> tags{std::string(Tags::kUntagged),
                                                 std::string(Tags::kMainCamera), "Player"};
  return tags;
}

bool IsLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

void Layers::Define(int layer, std::string name) {
  // Must come first, as indexing the array does not check the range.
  RequireInRange(layer);
  LayerNames()[layer] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
  const auto& names = LayerNames();
  const auto found = std::ranges::find(names, name);
  // Unnamed layers hold empty names, so an empty name is refused instead of matching one of them.
  // "Water" gives 4, and of two layers with one name the lower is found.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::LayerToName(int layer) { return IsLayer(layer) ? LayerNames()[layer] : ""; }

void Layers::RequireInRange(int layer) {
  if (!IsLayer(layer)) {
    throw Error(ErrorKind::OutOfRange, "layer {} is not from 0 to {}", layer, kCount - 1);
  }
}

// Defining a tag again changes nothing.
void Tags::Define(std::string tag) { DefinedTags().insert(std::move(tag)); }

bool Tags::IsDefined(std::string_view tag) { return DefinedTags().contains(tag); }

void Tags::RequireDefined(std::string_view tag) {
  if (!IsDefined(tag)) throw Error(ErrorKind::Argument, "the tag '{}' is not defined", tag);
}

}  // namespace kv
