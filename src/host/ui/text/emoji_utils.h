// Finds emoji by number or atlas name, loading their atlases from the bundles on first use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/shader.h"
#include "engine/base/string_map.h"
#include "host/ui/text/emoji_asset.h"

namespace kv {

// Scripts start it with Init and stop it with Release. Every atlas that it loads gets a material of
// its own with the emoji shader, which animates the emoji from their vertices and the rate alone.
class EmojiUtils : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static inline const std::string s_EmojiResPath = "ui/emoji/";
  static inline const std::string s_EmojiProfilerName = "emoji_profiler.asset";
  static inline const std::string s_EmojiShaderName = "emoji.shader";

  // Loads the shader and the profile anew. A game that ships no shader of its own gets the
  // built-in one.
  static void Init();
  // Gives back the shader and the profile, each once, and forgets the atlases. Until the next
  // Init, nothing is found.
  static void Release();

  // Through the cache, which also remembers a name that failed.
  static Handle<EmojiAsset> GetEmojiAsset(std::string_view emojiName);
  // The atlas of a number, and its record there; the record may be none where the atlas is not.
  static Handle<EmojiAsset> GetEmojiAsset(int index, std::shared_ptr<EmojiInfo>& emojiInfo);
  // The same for a number written in decimal digits, as in an emoji tag. One too large for 32
  // bits, or anything but digits, is found nowhere.
  static Handle<EmojiAsset> FindEmoji(std::u16string_view digits,
                                      std::shared_ptr<EmojiInfo>& emojiInfo);
  // Bypasses the cache: each call takes a bundle reference and makes a new material.
  static Handle<EmojiAsset> LoadEmojiAsset(std::string_view emojiName);

  // Frames per second, for the cached atlases and those loaded later.
  static void SetEmojiFramePerSecond(int frameCount);

  static Shader* EmojiShader() { return s_EmojiShader.Get(); }
  static EmojiProfiler* Profiler() { return s_EmojiProfiler.Get(); }
  static int FramePerSecond() { return s_FramePerSecond; }

 private:
  static inline Handle<Shader> s_EmojiShader;
  static inline Handle<EmojiProfiler> s_EmojiProfiler;
  // None after Release. A failed load is kept as none under its name.
  static inline std::optional<StringMap<Handle<EmojiAsset>>> s_LoadEmojiAssetDic{std::in_place};
  static inline int s_FramePerSecond = 8;
  // Whether Init took a bundle reference that Release has yet to give back.
  static inline bool shaderHeld_ = false;
  static inline bool profilerHeld_ = false;
};

}  // namespace kv
