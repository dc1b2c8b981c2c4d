/*
 * Holds typed settings in memory and keeps them in a JSON file. Open fills the one store from the
 * file, the getters and setters work on memory alone, and Save writes the file when something has
 * changed. Encode and Decode are each other's inverse, so a change to the format has to be made in
 * both.
 */
#include "engine/base/preferences.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/bytes.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/unicode.h"

// The file is a list such as [{"key": "volume", "float": 0.5}, {"key": "name", "text": "Ann"}].
// What JSON cannot say is spelt out: bytes that are not UTF-8 as an array of numbers, and a float
// that is not finite as a text.

namespace kv {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Node = nlohmann::ordered_json;

struct Store {
  std::filesystem::path file;
  Values values;
  // Set when the values may differ from the file, and cleared only after a successful save.
  bool changed = false;
  bool lastSaveFailed = false;
};

Store store;

Node EncodeText(const std::string& text) {
  // Bytes that are not UTF-8 do not survive the way to UTF-16 and back, which tells them apart.
  // The JSON writer would throw on them, so they go out as numbers.
  if (ToUtf8(ToUtf16(text)) == text) return text;
  return Bytes(text.begin(), text.end());
}

std::string Encode(const Values& values) {
  Node entries = Node::array();
  // The map is sorted and the node keeps the order of insertion, so equal values give an identical
  // file.
  for (const auto& [key, value] : values) {
    Node& entry = entries.emplace_back();
    entry["key"] = EncodeText(key);
    if (const int* integer = std::get_if<int>(&value)) {
      entry["int"] = *integer;
    } else if (const float* number = std::get_if<float>(&value)) {
      // JSON has no infinity or NaN. They are written as "inf", "-inf" or "nan", which strtof in
      // DecodeValue reads back.
      entry["float"] = std::isfinite(*number) ? Node(*number) : Node(std::to_string(*number));
    } else {
      entry["text"] = EncodeText(std::get<std::string>(value));
    }
  }
  return entries.dump(2) + '\n';
}

std::string DecodeText(const Json& json) {
  if (json.IsText()) return json.AsText();
  std::string text;
  for (const Json& byte : json.Elements()) text += static_cast<char>(byte.AsInteger());
  return text;
}

Value DecodeValue(const Json& entry) {
  if (const auto integer = entry.Find("int")) return static_cast<int>(integer->AsInteger());
  if (const auto number = entry.Find("float")) {
    return number->IsText() ? std::strtof(number->AsText().c_str(), nullptr) : number->AsFloat();
  }
  return DecodeText(entry.At("text"));
}

Values Decode(const Json& entries) {
  Values values;
  for (const Json& entry : entries.Elements()) {
    // If a key occurs twice, the later entry wins.
    values[DecodeText(entry.At("key"))] = DecodeValue(entry);
  }
  return values;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store.values.find(key);
  // A value of another type counts as missing: after SetFloat("volume", 0.5), GetInt("volume", 3)
  // gives 3.
  const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  const auto found = store.values.find(key);
  // Setting an equal value causes no save. The type is compared too, so replacing the int 1 by the
  // float 1 is a change.
  if (found != store.values.end() && found->second == value) return;
  store.values[std::string(key)] = std::move(value);
  store.changed = true;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
  // Starts afresh, dropping changes that were not saved. The path is set before reading, so that
  // saving works even after the file could not be read.
  store = {};
  store.file = file;
  try {
    // Decode builds the whole map before it is assigned, so a fault halfway through leaves the
    // store empty, not half filled.
    if (std::filesystem::exists(file)) store.values = Decode(Json::Parse(ReadFile(file), file));
  } catch (const std::exception& error) {
    Log::Warning("starting with empty preferences: {}", error.what());
  }
}

void Preferences::Save() {
  // Before Open there is no path: nothing is written, and the changes stay marked.
  if (!store.changed || store.file.empty()) return;
  try {
    // If this throws, the flag below stays set and the next Save tries again.
    ReplaceFile(store.file, Encode(store.values));
    store.changed = false;
    store.lastSaveFailed = false;
  } catch (const Error& error) {
    // Every later call tries again, but says nothing more until one has succeeded.
    if (!std::exchange(store.lastSaveFailed, true)) Log::Exception(error);
  }
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  // The fallback becomes a std::string because Get looks for exactly the type of its fallback.
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// True for a value of any type, so a getter may still return its fallback.
bool Preferences::HasKey(std::string_view key) { return store.values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  // Deleting an absent key leaves the store unchanged and causes no save.
  if (store.values.erase(std::string(key)) != 0) store.changed = true;
}

void Preferences::DeleteAll() {
  store.values.clear();
  store.changed = true;
}

}  // namespace kv
