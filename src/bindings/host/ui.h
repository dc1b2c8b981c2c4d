// The binding classes of host/ui.
#pragma once

#include "bindings/binding.h"

namespace kv {

KV_BINDING(Lua_KvInputManager);
KV_BINDING(Lua_KvUIEvent);
KV_BINDING(Lua_KvUIButtonExtend);
KV_BINDING(Lua_KvUIEventTrigger);
KV_BINDING(Lua_KvListenerAdapter);
KV_BINDING(Lua_KvUIButtonEffect);
KV_BINDING(Lua_KvToggleAudio);
KV_BINDING(Lua_KvWindowAudio);

KV_BINDING(Lua_KvUILuaScriptLoadingProgress);

KV_BINDING(Lua_TextExtend);
KV_BINDING(Lua_TextExtend_FontSizeType);
KV_BINDING(Lua_InputFieldExtend);
KV_BINDING(Lua_InputFieldExtend_ContentType);
KV_BINDING(Lua_InputFieldExtend_InputType);
KV_BINDING(Lua_InputFieldExtend_CharacterValidation);
KV_BINDING(Lua_InputFieldExtend_LineType);

KV_BINDING(Lua_EmojiImage);
KV_BINDING(Lua_EmojiImageType);
KV_BINDING(Lua_EmojiReplaceInfo);
KV_BINDING(Lua_EmojiAsset);
KV_BINDING(Lua_EmojiGroupInfo);
KV_BINDING(Lua_EmojiPanel);
KV_BINDING(Lua_EmojiUtils);
KV_BINDING(Lua_GlyphRichText);

KV_BINDING(Lua_RichText);
KV_BINDING(Lua_KvTweenParams);
KV_BINDING(Lua_TweenerParams);

}  // namespace kv
