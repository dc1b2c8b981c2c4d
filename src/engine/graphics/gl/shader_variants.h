// A shader's copy for the graphics card: a program for each set of keywords that was drawn with.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/material.h"
#include "engine/graphics/gl/program.h"

namespace kv {

class ShaderVariants : public Asset::DeviceCopy {
 public:
  // Of the material's shader; null when it has none. It needs no context.
  static ShaderVariants* Of(const Material& material);
  // The material's variant, or else the one that draws magenta; null when even that fails.
  static Program* ProgramFor(const Material& material);

  ShaderVariants(std::string name, std::string_view source);

  int Queue() const { return file_.queue; }

 private:
  KeywordMask KeywordsOf(const Material& material) const;
  Program* Variant(KeywordMask keywords);

  std::string name_;
  ShaderFile file_;
  std::optional<std::string> fault_;  // of the pragmas; logged at the first draw
  std::map<KeywordMask, std::unique_ptr<Program>> programs_;  // null where compiling failed
};

}  // namespace kv
