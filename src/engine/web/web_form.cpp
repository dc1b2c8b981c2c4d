/*
 * Collects the fields of a form in the order they are added, as plain texts or as files marked
 * with `isFile`. Nothing is encoded here, and a repeated name simply adds another field.
 */
#include "engine/web/web_form.h"

#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type WebForm::kType = Describe<WebForm>("Engine.WebForm");

void WebForm::AddField(std::string name, std::string value) {
  fields_.push_back({std::move(name), std::move(value)});
}

void WebForm::AddBinaryData(std::string name, ByteSpan content, std::string fileName,
                            std::string contentType) {
  // Must come before the push, which moves `name` away: a file added as "photo" alone is also
  // called "photo".
  if (fileName.empty()) fileName = name;
  if (contentType.empty()) contentType = "application/octet-stream";
  fields_.push_back({std::move(name), std::string(AsText(content)), true, std::move(fileName),
                     std::move(contentType)});
}

}  // namespace kv
