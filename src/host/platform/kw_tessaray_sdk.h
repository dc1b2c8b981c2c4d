// The publisher SDK's reports, "key:value" pieces joined by ";", handed as their values to one
// script function. A successful initialisation that comes before the function is kept for it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/type.h"
#include "script/script_value.h"

namespace kv {

class KwTessaraySdk : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static constexpr std::string_view kInitReport = "onGetSDKInitStatus";

  static std::shared_ptr<KwTessaraySdk> Instance();

  // Replaces the function, and tells it at once of an initialisation that succeeded before.
  void SetLuaCallBack(ScriptFunction callFunc);
  // Throws for a piece without ":", before it calls anything.
  void HandleTessaraySdkCallback(std::string_view message);

  // The iOS entry points, which have nothing to do here.
  void IOSLogin() {}
  void IOSLogout() {}
  void IOSUpdateRoleInfo(std::string_view /*data*/, int /*type*/) {}

 private:
  static inline std::shared_ptr<KwTessaraySdk> instance;

  bool isInit = false;
  ScriptFunction callBackFunc;
};

}  // namespace kv
