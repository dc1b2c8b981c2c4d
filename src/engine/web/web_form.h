// The fields of a form post.
#pragma once

#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/type.h"

namespace kv {

// Sent URL-encoded, or as multipart form data once it has a file.
class WebForm : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  struct Field {
    std::string name;
    std::string content;
    bool isFile = false;
    std::string fileName = {};
    std::string contentType = {};
  };

  void AddField(std::string name, std::string value);
  // Without a file name the field's is taken, and without a type "application/octet-stream".
  void AddBinaryData(std::string name, ByteSpan content, std::string fileName = {},
                     std::string contentType = {});

  const std::vector<Field>& Fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

}  // namespace kv
