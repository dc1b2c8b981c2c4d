// The binding classes of host/platform.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvAndroidInterface);
KV_BINDING(Lua_KvCallSelfAndroid);
KV_BINDING(Lua_KvClipBoard);
KV_BINDING(Lua_KvMediaPlayer);
KV_BINDING(Lua_KvPhotoManger);
KV_BINDING(Lua_KvPlatform);
KV_BINDING(Lua_KvShareManager);
KV_BINDING(Lua_KwDeviceUtil);
KV_BINDING(Lua_KwIOSUtil);
KV_BINDING(Lua_KwNotification);
KV_BINDING(Lua_KwTessaraySdk);
KV_BINDING(Lua_PhotoPicker);
KV_BINDING(Lua_ShareManager);
KV_BINDING(Lua_ErrorCode);
KV_BINDING(Lua_ChatType);
KV_BINDING(Lua_AudioDeviceStatus);
KV_BINDING(Lua_SpeechLanguage);
KV_BINDING(Lua_ServerZone);
KV_BINDING(Lua_LanguageCode);
KV_BINDING(Lua_YoumeIm);

}  // namespace kv
