#include "host/platform/kv_clip_board.h"

#include "engine/base/describe.h"
#include "engine/device/android/android_bridge.h"
#include "host/platform/android_values.h"

namespace kv {

const Type KvClipBoard::kType = Describe<KvClipBoard>("KvClipBoard");

std::optional<std::string> KvClipBoard::GetFromClipBoard() {
  AndroidBridge& android = AndroidBridge::Get();
  const AndroidRef player = android.FindClass(AndroidBridge::kPlayerClass);
  const AndroidRef activity =
      AnswerAsObject(android.GetStaticField(player, "currentActivity"), "currentActivity");
  return AnswerAsText(android.Call(activity, "systemCopyBuffer", {}), "systemCopyBuffer");
}

}  // namespace kv
