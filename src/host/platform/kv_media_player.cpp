#include "host/platform/kv_media_player.h"

#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type KvMediaPlayer::kType = Describe<KvMediaPlayer>("KvMediaPlayer");

void KvMediaPlayer::SetMediaPlayerBeginHandle(ScriptFunction func) {
  playerBeginHandle = std::move(func);
}

void KvMediaPlayer::SetMediaPlayerEndHandle(ScriptFunction func) {
  playerEndHandle = std::move(func);
}

void KvMediaPlayer::MediaPlayerBeginCallback(const std::string& strFileName) {
  if (const ScriptFunction handle = playerBeginHandle) handle(strFileName);
}

void KvMediaPlayer::MediaPlayerEndCallback(const std::string& strFileName) {
  if (const ScriptFunction handle = playerEndHandle) handle(strFileName);
}

}  // namespace kv
