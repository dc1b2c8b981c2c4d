// Lets Assimp open files through a SourceReader, which so learns what a model is made from.
#pragma once

#include <assimp/IOStream.hpp>
#include <assimp/IOSystem.hpp>
#include <map>
#include <optional>
#include <string>

#include "pack/source_reader.h"

namespace kv {

// Paths start at assets/, and no file exists outside it or under a name that is not UTF-8.
class ModelFiles final : public Assimp::IOSystem {
 public:
  explicit ModelFiles(SourceReader& reader) : reader_(reader) {}

  bool Exists(const char* path) const override { return Find(path).has_value(); }
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* path, const char* mode) override;
  void Close(Assimp::IOStream* stream) override { delete stream; }

 private:
  const std::optional<std::string>& Find(const char* path) const;

  SourceReader& reader_;
  mutable std::map<std::string, std::optional<std::string>> contents_;  // streams point into these
};

}  // namespace kv
