// The developers' panel: five fingers stop game time and show a server's operators and game worlds.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/string_map.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/dropdown.h"
#include "host/core/start_document.h"

namespace kv::StartSetting {

// It opens at most once.
class KvStartSetting : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  int triggerTouchLimit = 5;
  std::string requestUrl;  // of "start.json"; while it is empty, the fetch fails
  std::string windowAssetPath = "ui/programmer_test/ui_start_setting_window.prefab";
  bool openEnabled = true;

  void SetOpenEnabled(bool value) { openEnabled = value; }

  Routine GET(std::string url);
  static Routine POST(std::string url, std::map<std::string, std::string> post);

  // Throws when the window cannot be made, or the document not be read.
  void OnGetSuccess(std::string_view text);
  void OnGetFailed(std::string_view error);
  void OnPostSuccess() {}
  void OnPostFailed() {}
  void OnUIConfirmCallback() {}

 private:
  void OnFrame() override;

  void MakeWindow();
  void ShowOperators(std::string_view text);
  void ShowGameworlds();
  void Close();

  bool isOpened = false;
  Handle<SceneObject> window;
  Handle<Dropdown> operatorDropdown;
  Handle<Dropdown> gameworldDropdown;
  std::vector<std::string> operatorList;
  std::vector<std::string> gameworldsList;
  StringMap<std::vector<Gameworlds>> gameworldList;  // by operator
};

}  // namespace kv::StartSetting
