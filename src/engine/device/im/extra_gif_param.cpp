/*
 * Writes the record as a JSON object with its numbers in quotes, and reads one back whose numbers
 * may be quoted or bare.
 */
#include "engine/device/im/extra_gif_param.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <utility>

#include "engine/base/json.h"

namespace kv {
namespace {

// Both 7 and "7" give 7. A text must be a number from end to end: "", " 7", "+7" and "7x" fail, as
// does "3000000000", which overflows int.
int WholeNumber(const Json& value) {
  if (!value.IsText()) {
    // Read in 64 bits first, so a number too large for int is refused instead of being cut by the
    // cast.
    const std::int64_t number = value.AsInteger();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      value.Fail("expected a whole number that fits 32 bits");
    }
    return static_cast<int>(number);
  }
  const std::string& text = value.AsText();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    value.Fail("expected a whole number");
  }
  return number;
}

std::string TextOr(const Json& object, std::string_view key) {
  const auto value = object.Find(key);
  return value ? value->AsText() : std::string();
}

}  // namespace

std::string ExtraGifParam::ToJsonString() const {
  // Json::Quote adds the quotes of the texts, while those of the numbers stand in the format;
  // doubled braces print as single ones.
  return fmt::format(R"({{"nickname":{},"server_area":{},"location":{},"score":"{}","level":"{}",)"
                     R"("vip_level":"{}","extra":{}}})",
                     Json::Quote(nickname), Json::Quote(server_area), Json::Quote(location), score,
                     level, vip_level, Json::Quote(extra));
}

void ExtraGifParam::ParseFromJsonString(std::string_view json) {
  const Json object = Json::Parse(json, "gift parameters");
  if (!object.IsObject()) object.Fail("expected an object");
  // Filled apart and moved into place last, so an exception midway cannot mix new fields with old.
  ExtraGifParam read;
  read.nickname = TextOr(object, "nickname");
  read.server_area = TextOr(object, "server_area");
  read.location = TextOr(object, "location");
  read.extra = TextOr(object, "extra");
  read.score = WholeNumber(object.At("score"));
  read.level = WholeNumber(object.At("level"));
  read.vip_level = WholeNumber(object.At("vip_level"));
  *this = std::move(read);
}

}  // namespace kv
