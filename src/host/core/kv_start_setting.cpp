/*
 * Stops game time on a many-fingered touch, fetches a document and shows its operators and game
 * worlds in two dropdowns. OnFrame starts GET, which ends in OnGetSuccess or OnGetFailed. Time
 * stands still until Close, so a path that leaves no window with a close button has to call Close
 * itself.
 */
#include "host/core/kv_start_setting.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/device/input.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "engine/web/web_request.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv::StartSetting {
namespace {

// Throws alike for a missing child and for a child without the control, so callers get a usable
// reference.
template <class Control>
Control& ControlAt(const SceneObject& window, std::string_view path) {
  const Transform* child = window.GetTransform().Find(path);
  auto* control = child ? child->GetSceneObject().GetComponent<Control>() : nullptr;
  if (!control) {
    throw Error(ErrorKind::Format, "the start panel has no {} at {}", Control::kType.Name(), path);
  }
  return *control;
}

// A listener that does nothing once the panel's component is gone.
auto Calling(Handle<KvStartSetting> panel, void (KvStartSetting::*handler)()) {
  // Ignores the event's arguments, so one wrapper serves both clicks and a dropdown's change of
  // value.
  return [panel = std::move(panel), handler](auto...) {
    if (panel) ((*panel).*handler)();
  };
}

}  // namespace

const Type KvStartSetting::kType =
    Describe<KvStartSetting>("StartSetting.KvStartSetting")
        .Field<&KvStartSetting::triggerTouchLimit>("triggerTouchLimit")
        .Field<&KvStartSetting::requestUrl>("requestUrl")
        .Field<&KvStartSetting::windowAssetPath>("windowAssetPath")
        .Field<&KvStartSetting::openEnabled>("openEnabled");

void KvStartSetting::OnFrame() {
  if (std::ssize(Input::Touches()) < triggerTouchLimit || !openEnabled || isOpened) return;
  // Set before the fetch, or the next frame with the fingers still down would start another.
  isOpened = true;
  Time::SetTimeScale(0);
  StartRoutine(GET(requestUrl));
}

Routine KvStartSetting::GET(std::string url) {
  const auto request = WebRequest::Get(url);
  co_await request;
  if (request->ErrorText().empty()) {
    // The text is only a view into the body, which request keeps alive until the call returns.
    OnGetSuccess(AsText(request->Body()));
  } else {
    OnGetFailed(request->ErrorText());
  }
}

Routine KvStartSetting::POST(std::string url, std::map<std::string, std::string> post) {
  WebForm form;
  // Fields are added in the order of their names, as the map yields them.
  for (const auto& [name, value] : post) form.AddField(name, value);
  const auto request = WebRequest::Post(url, form);
  co_await request;
}

void KvStartSetting::OnGetSuccess(std::string_view text) {
  try {
    MakeWindow();
  } catch (const Error&) {
    Close();  // there may be no button that would let game time run again
    throw;
  }
  // Outside the try: the window now has its close button, so after a bad document the user can
  // still close it and let time run.
  ShowOperators(text);
}

void KvStartSetting::OnGetFailed(std::string_view /*error*/) { Close(); }

void KvStartSetting::MakeWindow() {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  const auto original = loader ? loader->LoadAsset(windowAssetPath).As<SceneObject>() : nullptr;
  if (!original) {
    throw Error(ErrorKind::NotFound, "the start panel's template {} is missing", windowAssetPath);
  }
  // Stored before the controls are looked up, so that Close can destroy the window if one of them
  // is missing.
  window = &Instantiate(*original);

  ControlAt<Button>(*window, "panel/close")
      .onClick->AddListener(Calling(this, &KvStartSetting::Close));
  ControlAt<Button>(*window, "panel/confirm")
      .onClick->AddListener(Calling(this, &KvStartSetting::OnUIConfirmCallback));
  operatorDropdown = &ControlAt<Dropdown>(*window, "panel/operator");
  operatorDropdown->ClearOptions();
  operatorDropdown->onValueChanged->AddListener(Calling(this, &KvStartSetting::ShowGameworlds));
  gameworldDropdown = &ControlAt<Dropdown>(*window, "panel/gameworld");
  gameworldDropdown->ClearOptions();
}

void KvStartSetting::ShowOperators(std::string_view text) {
  Item document = ReadStartDocument(text);
  for (JsonData& entry : document.operators) {
    // A name already present makes emplace fail. Every name in operatorList is therefore a key of
    // gameworldList, which the lookup in ShowGameworlds relies on.
    if (!gameworldList.emplace(entry.name, std::move(entry.gameworlds)).second) {
      throw Error(ErrorKind::Format, "start.json names the operator \"{}\" twice", entry.name);
    }
    operatorList.push_back(entry.name);
  }
  operatorDropdown->AddOptions(operatorList);
  // Fills the second dropdown for the operator selected at the start, before the user has chosen
  // one.
  ShowGameworlds();
}

void KvStartSetting::ShowGameworlds() {
  const auto chosen = static_cast<std::size_t>(operatorDropdown->Value());
  // Covers an empty list, where 0 >= 0, and a negative value, which the cast turns into a huge
  // one.
  if (chosen >= operatorList.size()) return;
  gameworldsList.clear();
  for (const Gameworlds& world : gameworldList.at(operatorList[chosen])) {
    gameworldsList.push_back(world.name);
  }
  gameworldDropdown->ClearOptions();
  gameworldDropdown->AddOptions(gameworldsList);
}

void KvStartSetting::Close() {
  // There is no window when the fetch failed, but time must run again all the same.
  if (window) Destroy(*window);
  Time::SetTimeScale(1);
}

}  // namespace kv::StartSetting
