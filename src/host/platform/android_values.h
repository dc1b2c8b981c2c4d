// Values between the scripts, the host and the Android side: what a script passes on, and the
// answers of Android methods read as the host's types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/android/android_bridge.h"
#include "script/script_value.h"

namespace kv {

// nil, booleans, numbers, texts and tables of texts (as String[]); anything else throws.
AndroidValue ToAndroidValue(const ScriptValue& value);

// Each throws an InvalidCast error, which names the method, when the answer is of another kind. An
// int must hold the number exactly.
bool AnswerAsBool(const AndroidValue& answer, std::string_view method);
std::int32_t AnswerAsInt(const AndroidValue& answer, std::string_view method);
float AnswerAsFloat(const AndroidValue& answer, std::string_view method);
// None for null, as a Java String may be.
std::optional<std::string> AnswerAsText(const AndroidValue& answer, std::string_view method);
// Throws for null too.
AndroidRef AnswerAsObject(const AndroidValue& answer, std::string_view method);

}  // namespace kv
