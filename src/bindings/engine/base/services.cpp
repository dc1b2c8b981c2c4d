/*
 * Exposes the application, log, random numbers and preferences to scripts. Each entry is static,
 * so scripts need no instance. Small wrappers adapt the engine's functions where a script may
 * leave out an argument or pass a value of any kind.
 */
#include "bindings/engine/base.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/random.h"
#include "script/class.h"

namespace kv {
namespace {

template <LogType kType>
void Write(const ScriptValue& message) {
  // The message becomes text here, so scripts can log values other than strings. Info, Warning and
  // Error are three instantiations that differ only in kType.
  Log::Write(kType, message.ToText());
}

// The {} is value-initialised as whatever type the second parameter of kGet has, so one template
// serves int, float and string; for an int the fallback is 0.
template <auto kGet>
auto WithoutFallback(std::string_view key) -> decltype(kGet(key, {})) {
  return kGet(key, {});
}

}  // namespace

void Lua_Engine_Application::reg(lua_State* l) {
  // Quit without a code uses 0. The lambdas read the Application fields on each access, so scripts
  // see their current values and not those at registration.
  script::Class<Application>(l, "Engine.Application")
      .Static<[](std::optional<int> code) { Application::Quit(code.value_or(0)); }>("Quit")
      .StaticProperty<[] { return Application::productName; }>("productName")
      .StaticProperty<[] { return Application::version; }>("version")
      .StaticProperty<[] { return Application::dataPath; }>("dataPath")
      .StaticProperty<[] { return Application::streamingAssetsPath; }>("streamingAssetsPath")
      .StaticProperty<[] { return Application::persistentDataPath; }>("persistentDataPath");
}

void Lua_Engine_Log::reg(lua_State* l) {
  script::Class<Log>(l, "Engine.Log")
      .Static<&Write<LogType::Log>>("Info")
      .Static<&Write<LogType::Warning>>("Warning")
      .Static<&Write<LogType::Error>>("Error");
}

void Lua_Engine_Random::reg(lua_State* l) {
  script::Class<Random>(l, "Engine.Random")
      .Static<&Random::Seed>("Seed")
      .Static<&Random::Range>("Range")
      .StaticProperty<&Random::Value>("value");
}

void Lua_Engine_Preferences::reg(lua_State* l) {
  // Each getter has two overloads: the key alone, which goes through WithoutFallback, or the key
  // with a fallback of the script's choice.
  script::Class<Preferences>(l, "Engine.Preferences")
      .Static<&WithoutFallback<&Preferences::GetInt>, &Preferences::GetInt>("GetInt")
      .Static<&WithoutFallback<&Preferences::GetFloat>, &Preferences::GetFloat>("GetFloat")
      .Static<&WithoutFallback<&Preferences::GetString>, &Preferences::GetString>("GetString")
      .Static<&Preferences::SetInt>("SetInt")
      .Static<&Preferences::SetFloat>("SetFloat")
      .Static<&Preferences::SetString>("SetString")
      .Static<&Preferences::HasKey>("HasKey")
      .Static<&Preferences::DeleteKey>("DeleteKey")
      .Static<&Preferences::DeleteAll>("DeleteAll")
      .Static<&Preferences::Save>("Save");
}

}  // namespace kv
