#include "bindings/host/platform.h"
#include "host/platform/kv_android_interface.h"
#include "script/class.h"

namespace kv {
namespace {

using script::Select;

// The scripts' overloads, with one to six values after the name.
template <class... Values>
void CallWith(std::string_view function_name, Values... values) {
  KvAndroidInterface::CallJavaFunction(function_name, {std::move(values)...});
}

}  // namespace

void Lua_KvAndroidInterface::reg(lua_State* l) {
  using Value = ScriptValue;
  using Key = std::optional<std::string_view>;
  script::Class<KvAndroidInterface>(l, "KvAndroidInterface")
      .Constructor<&script::New<KvAndroidInterface>>()
      .Static<Select<std::string_view>(&KvAndroidInterface::CallJavaFunction), &CallWith<Value>,
              &CallWith<Value, Value>, &CallWith<Value, Value, Value>,
              &CallWith<Value, Value, Value, Value>, &CallWith<Value, Value, Value, Value, Value>,
              &CallWith<Value, Value, Value, Value, Value, Value>>("CallJavaFunction")
      .Static<Select<ScriptFunction>(&KvAndroidInterface::RegisterJavaCallback),
              Select<ScriptFunction, Key>(&KvAndroidInterface::RegisterJavaCallback)>(
          "RegisterJavaCallback")
      .Static<&KvAndroidInterface::RemoveJavaCallback>("RemoveJavaCallback")
      .Static<&KvAndroidInterface::GetJavaListener>("GetJavaListener")
      .Static<&KvAndroidInterface::DisposeAll>("DisposeAll")
      .Static<&KvAndroidInterface::DebugLog>("DebugLog");
}

}  // namespace kv
