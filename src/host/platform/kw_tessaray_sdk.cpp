#include "host/platform/kw_tessaray_sdk.h"

#include <string>
#include <vector>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace kv {
namespace {

constexpr std::string_view kSuccess = "true";
constexpr char kPieceSeparator = ';';
constexpr char kValueSeparator = ':';
constexpr std::string_view kWithheld = "***";

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Reports of a login carry the player's token: the log shows the first piece, which names the
// event, and of the others only their keys.
std::string ForTheLog(std::string_view message) {
  const std::vector<std::string_view> pieces = Split(message, kPieceSeparator);
  std::string shown(pieces[0]);
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    shown += kPieceSeparator;
    if (pieces[i].empty()) continue;
    const std::size_t colon = pieces[i].find(kValueSeparator);
    if (colon != std::string_view::npos) shown += pieces[i].substr(0, colon + 1);
    shown += kWithheld;
  }
  return shown;
}

}  // namespace

const Type KwTessaraySdk::kType = Describe<KwTessaraySdk>("KwTessaraySdk");

std::shared_ptr<KwTessaraySdk> KwTessaraySdk::Instance() {
  if (!instance) instance = std::make_shared<KwTessaraySdk>();
  return instance;
}

void KwTessaraySdk::SetLuaCallBack(ScriptFunction callFunc) {
  callBackFunc = std::move(callFunc);
  if (isInit && callBackFunc) callBackFunc(kInitReport, kSuccess);
  Log::Info("regist call back");
}

void KwTessaraySdk::HandleTessaraySdkCallback(std::string_view message) {
  Log::Info("receive message:{}", ForTheLog(message));
  Rest<std::string> values;
  for (std::string_view piece : Split(message, kPieceSeparator)) {
    const std::vector<std::string_view> parts = Split(piece, kValueSeparator);
    if (parts.size() < 2) {
      throw Error(ErrorKind::Format, "a piece of the SDK's message has no \"{}\"", kValueSeparator);
    }
    values.emplace_back(parts[1]);
  }
  if (values.empty()) return;
  if (callBackFunc) {
    callBackFunc(values);
    return;
  }
  // A report without a status is no success.
  if (values[0] == kInitReport && values.size() > 1 && values[1] == kSuccess) isInit = true;
}

}  // namespace kv
