// The records of "start.json", in which a development server lists its operators and game worlds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::StartSetting {

struct ActionStruct {
  std::string action;
  std::string url;
  std::string saveto;
};

struct Gameworlds {
  std::string name;
  std::vector<ActionStruct> actions;
};

struct JsonData {
  std::string name;
  std::vector<Gameworlds> gameworlds;
};

struct Item {
  std::vector<JsonData> operators;
};

// A field that is missing or null is empty, and an unknown one is passed over. Anything else that
// does not fit throws a Format error.
Item ReadStartDocument(std::string_view text);

}  // namespace kv::StartSetting
