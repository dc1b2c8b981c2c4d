/*
 * Turns the JSON text into nested records, from operators through game worlds to actions. Each
 * level's reader is handed to ListAt, which calls it once for each array element.
 */
#include "host/core/start_document.h"

#include "engine/base/json.h"

namespace kv::StartSetting {
namespace {

std::string TextAt(const Json& record, std::string_view key) {
  const std::optional<Json> field = record.Find(key);
  return field && !field->IsNull() ? field->AsText() : std::string();
}

template <class Record>
std::vector<Record> ListAt(const Json& record, std::string_view key, Record (*read)(const Json&)) {
  std::vector<Record> list;
  if (const std::optional<Json> field = record.Find(key); field && !field->IsNull()) {
    for (const Json& element : field->Elements()) list.push_back(read(element));
  }
  return list;
}

ActionStruct ReadAction(const Json& json) {
  // The braces fill the fields by position. All three are strings, so an order that differs from
  // the struct's would compile and mix them up.
  return {TextAt(json, "action"), TextAt(json, "url"), TextAt(json, "saveto")};
}

Gameworlds ReadGameworld(const Json& json) {
  return {TextAt(json, "name"), ListAt(json, "actions", ReadAction)};
}

JsonData ReadOperator(const Json& json) {
  return {TextAt(json, "name"), ListAt(json, "gameworlds", ReadGameworld)};
}

}  // namespace

Item ReadStartDocument(std::string_view text) {
  return {ListAt(Json::Parse(text, "start.json"), "operators", ReadOperator)};
}

}  // namespace kv::StartSetting
