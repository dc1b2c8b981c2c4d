/*
 * Ties a YoumeIm component to the chat service. Init registers it as listener of all eleven kinds
 * and notes it in listening_, and the destructor undoes this through StopListening. The script
 * function is static, so it outlives any one component.
 */
#include "host/platform/youme_im.h"

#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type YoumeIm::kType = Describe<YoumeIm>("YoumeIm");

void YoumeIm::OnCreate() { instance = this; }

YoumeIm::~YoumeIm() { StopListening(this); }

void YoumeIm::StopListening(const YoumeIm* component) {
  // If A and then B call Init, the service holds B, and destroying A must not unregister B.
  if (listening_ != component) return;
  listening_ = nullptr;
  IMAPI& api = IMAPI::Instance();
  api.SetAudioPlayListen(nullptr);
  api.SetChatRoomListen(nullptr);
  api.SetContactListen(nullptr);
  api.SetDownloadListen(nullptr);
  api.SetFriendListen(nullptr);
  api.SetLocationListen(nullptr);
  api.SetLoginListen(nullptr);
  api.SetMessageListen(nullptr);
  api.SetNoticeListen(nullptr);
  api.SetReconnectListen(nullptr);
  api.SetUserProfileListen(nullptr);
}

void YoumeIm::RegYoumeLuaCallback(ScriptFunction callback) {
  youmeImLuaCallback = std::move(callback);
}

void YoumeIm::ReleaseYoumeLuaCallback() { youmeImLuaCallback = {}; }

ErrorCode YoumeIm::Init(const std::string& appKeyStr, const std::string& appSecretStr,
                        ServerZone serverZone) {
  IMAPI& api = IMAPI::Instance();
  api.SetAudioPlayListen(this);
  api.SetChatRoomListen(this);
  api.SetContactListen(this);
  api.SetDownloadListen(this);
  api.SetFriendListen(this);
  api.SetLocationListen(this);
  api.SetLoginListen(this);
  api.SetMessageListen(this);
  api.SetNoticeListen(this);
  api.SetReconnectListen(this);
  api.SetUserProfileListen(this);
  // Noted before api.Init, so the destructor removes the listeners even when initialising fails.
  listening_ = this;
  return api.Init(appKeyStr, appSecretStr, serverZone);
}

void YoumeIm::DebugLogCallback(const std::string& text) { Raise("DebugLogCallback", text); }

}  // namespace kv
