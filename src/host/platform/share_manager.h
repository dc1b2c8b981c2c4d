// The share facade that the scripts call. This build reaches no messaging service, so the shares
// do nothing, and none of them reports a share that did not happen.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

class ShareManager : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static std::shared_ptr<ShareManager> Instance();  // made at first use

  // Kept for the scripts; nothing calls it, as no share ever ends.
  void SetLuaCallBack(ScriptFunction func);
  void init() {}

  // The two messaging services: a text with its link, a photo, and a message to game friends.
  void ShareTextToMessenger(const std::string& /*title*/, const std::string& /*description*/,
                            const std::string& /*targetUrl*/) {}
  void SharePhotoToMessenger(const std::string& /*title*/, const std::string& /*imagePath*/) {}
  void ShareToMessengerFriend(const std::string& /*title*/, const std::string& /*description*/,
                              const std::string& /*imagePath*/, const std::string& /*extData*/) {}
  void ShareTextToSocial(const std::string& /*title*/, const std::string& /*description*/,
                         const std::string& /*targetUrl*/) {}
  void SharePhotoToSocial(const std::string& /*title*/, const std::string& /*imagePath*/) {}
  // Whether the message went out: never, here.
  bool ShareToSocialFriend(const std::string& /*title*/, const std::string& /*description*/,
                           const std::string& /*imagePath*/, const std::string& /*extData*/) {
    return false;
  }

 private:
  static inline std::shared_ptr<ShareManager> instance;
  ScriptFunction callbackFun;
};

class KvShareManager : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Kept for the scripts; nothing calls it.
  static void SetShareResultHandle(ScriptFunction func);
  void ShareTexture(const std::string& /*imagePath*/, int /*platform*/) {}

  // Only the scripts set it.
  static inline Handle<KvShareManager> Instance;

 private:
  static inline ScriptFunction shareResultHandle;
};

}  // namespace kv
