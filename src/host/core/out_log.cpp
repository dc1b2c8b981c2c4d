/*
 * Collects log messages and script output in one shared queue and draws it as labels. An enabled
 * console listens to the log and to the GUI pass; Append is the only way into the queue.
 */
#include "host/core/out_log.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/ui/immediate/gui.h"

namespace kv {
namespace {

constexpr std::size_t kMaxLines = 21;
constexpr int kFontSize = 20;
constexpr Color kCyan{0, 1, 1, 1};

}  // namespace

const Type OutLog::kType = Describe<OutLog>("OutLog").Field<&OutLog::outpath>("outpath");

void OutLog::Log(const Rest<ScriptValue>& values) {
  std::string line;
  for (const ScriptValue& value : values) {
    // Thrown before Append, so a line with a nil in it leaves nothing behind.
    if (value.IsNil()) throw Error(ErrorKind::Argument, "nil cannot be written to the console");
    // Compares addresses, not values, so equal values still get their separator.
    if (&value != &values.front()) line += ", ";
    line += value.ToText();
  }
  Append(std::move(line));
}

void OutLog::OnEnable() {
  kv::Log::Hook() += logListener_;
  Gui::Pass() += guiListener_;
}

void OutLog::OnDisable() {
  kv::Log::Hook() -= logListener_;
  Gui::Pass() -= guiListener_;
}

void OutLog::HandleLog(const LogMessage& message) {
  Append(message.text);
  if (message.type == LogType::Error || message.type == LogType::Exception) {
    Append(message.stackTrace);
  }
}

void OutLog::Append(std::string line) {
  // Drops the oldest line first: the 22nd line pushes out the 1st, and the size never passes 21.
  if (mLines.size() == kMaxLines) mLines.pop_front();
  mLines.push_back(std::move(line));
}

void OutLog::DrawLines() {
  GUIStyle style;
  style.fontSize = kFontSize;
  style.textColor = kCyan;
  for (const std::string& line : mLines) Gui::Label(line, style);
}

}  // namespace kv
