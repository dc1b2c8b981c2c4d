// A read-only view of a parsed JSON value whose errors name the file and the place in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// Cheap to copy; every view keeps its document alive. Asking a value for what it is not throws a
// Format error such as `scenes/start.scene: objects[0].name: expected a text`.
class Json {
 public:
  // Comments are allowed. Nesting deeper than any real document is refused.
  static Json Parse(std::string_view text, std::string fileName);
  // The text as it is written in a document. One that is not UTF-8 throws a Format error.
  static std::string Quote(std::string_view text);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  double AsNumber() const;
  float AsFloat() const;  // refuses what a float cannot hold
  std::int64_t AsInteger() const;
  const std::string& AsText() const;

  std::vector<Json> Elements() const;
  std::vector<std::pair<std::string, Json>> Members() const;  // in the document's order
  std::optional<Json> Find(std::string_view key) const;
  Json At(std::string_view key) const;
  // Fails for any other key, which is most likely misspelt.
  void RequireKnownKeys(std::initializer_list<std::string_view> known) const;

  const std::string& FileName() const;
  // Throws a Format error about this value.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  Json(std::shared_ptr<const Document> document, const void* node);

  std::shared_ptr<const Document> document_;
  const void* node_;
};

}  // namespace kv
