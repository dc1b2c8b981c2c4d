// The parameters of a gift, which travel as a JSON object whose values are all texts.
#pragma once

#include <string>
#include <string_view>

namespace kv {

struct ExtraGifParam {
  std::string nickname;
  std::string server_area;
  std::string location;
  int score = 0;
  int level = 0;
  int vip_level = 0;
  std::string extra;

  // {"nickname":"...","server_area":"...","location":"...","score":"7",...}, every value a text.
  std::string ToJsonString() const;
  // Takes such an object. "score", "level" and "vip_level" must be there, each a whole number
  // written as a number or as a text; the texts may be missing. Anything else throws a Format
  // error, and leaves the record as it was.
  void ParseFromJsonString(std::string_view json);

  bool operator==(const ExtraGifParam&) const = default;
};

}  // namespace kv
