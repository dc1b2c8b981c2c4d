// A shader's GLSL source, as an asset. Its name is the one that the source declares.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace kv {

class Shader : public Asset {
  KV_TYPE(Asset)

 public:
  explicit Shader(std::string source) : source_(std::move(source)) {}

  // Among the loaded shaders, newest first, and then among the built-in ones; none when missing.
  static Handle<Shader> Find(std::string_view name);

  // What the line `#pragma name "..."` says; empty without one.
  static std::string_view DeclaredName(std::string_view source);

  const std::string& Source() const { return source_; }

 private:
  std::string source_;
};

}  // namespace kv
