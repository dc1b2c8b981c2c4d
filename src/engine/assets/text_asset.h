// A file's bytes as an asset.
#pragma once

#include <string>

#include "engine/base/object.h"

namespace kv {

class TextAsset : public Object {
  KV_TYPE(Object)

 public:
  explicit TextAsset(std::string content) : content_(std::move(content)) {}

  const std::string& Text() const { return content_; }

 private:
  std::string content_;
};

}  // namespace kv
