/*
 * Loads the emoji shader, the profile and the atlases, and finds an emoji by its number. FindEmoji
 * turns digits into a number, the profile gives the atlas name for it, the cache or a load gives
 * the atlas, and the atlas gives the record. The state is static and so shared by all callers:
 * Init builds an empty cache, Release drops it, and the lookups give null in between.
 * LoadEmojiAsset works without the cache and makes the material that each atlas draws with.
 */
#include "host/ui/text/emoji_utils.h"

#include <limits>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/assets/shader_properties.h"
#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

// The built-in shader, for a game that ships none in its bundles.
constexpr std::string_view kBuiltinShader = "ui/emoji/emoji";

const int kMainTex = PropertyId("_MainTex");
const int kFramePerSecond = PropertyId("_FramePerSecond");

struct Loaded {
  Handle<Object> asset;
  bool referenced = false;  // the loader counted a reference, even if the load then failed
};

Loaded LoadFromBundles(const std::string& resPath) {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  if (!loader) return {};
  // A listed path counts as referenced whatever the load returns, while one that is not listed
  // must not be given back later.
  const bool listed = loader->resAbMap.contains(resPath);
  return {loader->LoadAsset(resPath), listed};
}

void GiveBack(const std::string& resPath) {
  if (KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance()) loader->UnLoadAsset(resPath);
}

std::string NameOf(const Object* object) { return object ? object->Name() : "null"; }

}  // namespace

const Type EmojiUtils::kType = Describe<EmojiUtils>("EmojiUtils");

void EmojiUtils::Init() {
  // Gives back what an earlier Init took before the two flags are overwritten; otherwise those
  // references would be lost.
  Release();
  const Loaded shader = LoadFromBundles(s_EmojiResPath + s_EmojiShaderName);
  // Follows the reference and not the shader: an asset of another type ends as a null shader but
  // still has to be given back.
  shaderHeld_ = shader.referenced;
  s_EmojiShader = shader.asset.As<Shader>();
  if (!s_EmojiShader) s_EmojiShader = Resources::Load<Shader>(kBuiltinShader);

  const Loaded profiler = LoadFromBundles(s_EmojiResPath + s_EmojiProfilerName);
  profilerHeld_ = profiler.referenced;
  s_EmojiProfiler = profiler.asset.As<EmojiProfiler>();

  // A missing part is only logged. Without the profile, atlases can still be found by name, but
  // not by number.
  if (!s_EmojiShader || !s_EmojiProfiler) {
    Log::Info("{}", NameOf(s_EmojiShader.Get()));
    Log::Info("{}", NameOf(s_EmojiProfiler.Get()));
    Log::Error("EmojiUtils Restart Error!!!");
  }
  s_LoadEmojiAssetDic.emplace();
}

void EmojiUtils::Release() {
  // The flag is cleared before the call, so a second Release gives nothing back twice.
  if (std::exchange(shaderHeld_, false)) GiveBack(s_EmojiResPath + s_EmojiShaderName);
  if (std::exchange(profilerHeld_, false)) GiveBack(s_EmojiResPath + s_EmojiProfilerName);
  if (!s_LoadEmojiAssetDic) return;
  for (const auto& [name, atlas] : *s_LoadEmojiAssetDic) {
    if (atlas) atlas->Release();
  }
  s_LoadEmojiAssetDic.reset();
}

Handle<EmojiAsset> EmojiUtils::LoadEmojiAsset(std::string_view emojiName) {
  // The name "faces" becomes the path "ui/emoji/faces.asset". An asset of another type is treated
  // like a failed load.
  Handle<EmojiAsset> atlas =
      LoadFromBundles(s_EmojiResPath + std::string(emojiName) + ".asset").asset.As<EmojiAsset>();
  if (!atlas) {
    Log::Error("LoadEmojiAsset {} Error!!!", emojiName);
    return nullptr;
  }
  // Before Init there is no shader from the bundles, yet the emoji should still draw.
  const auto material = MakeCounted<Material>(
      s_EmojiShader ? s_EmojiShader : Resources::Load<Shader>(kBuiltinShader));
  material->SetFloat(kFramePerSecond, static_cast<float>(s_FramePerSecond));
  material->SetTexture(kMainTex, atlas->emojiTexture);
  atlas->emojiMat = material;
  return atlas;
}

Handle<EmojiAsset> EmojiUtils::GetEmojiAsset(std::string_view emojiName) {
  if (!s_LoadEmojiAssetDic) return nullptr;
  // A null entry counts as found, so a name that failed is neither loaded nor logged again.
  if (const Handle<EmojiAsset>* cached = FindIn(*s_LoadEmojiAssetDic, emojiName)) return *cached;
  Handle<EmojiAsset> atlas = LoadEmojiAsset(emojiName);
  // The load may have run scripts that released the cache.
  if (s_LoadEmojiAssetDic) s_LoadEmojiAssetDic->emplace(emojiName, atlas);
  return atlas;
}

Handle<EmojiAsset> EmojiUtils::GetEmojiAsset(int index, std::shared_ptr<EmojiInfo>& emojiInfo) {
  // Cleared before the first return, so a caller never sees the record of an earlier lookup.
  emojiInfo = nullptr;
  if (!s_LoadEmojiAssetDic || !s_EmojiProfiler) return nullptr;
  const EmojiAssetInfo* row = s_EmojiProfiler->GetEmojiAssetInfo(index);
  if (!row) return nullptr;
  // A copy, since loading may replace the profile.
  Handle<EmojiAsset> atlas = GetEmojiAsset(std::string(row->assetName));
  if (atlas) emojiInfo = atlas->GetEmojiInfo(index);
  return atlas;
}

Handle<EmojiAsset> EmojiUtils::FindEmoji(std::u16string_view digits,
                                         std::shared_ptr<EmojiInfo>& emojiInfo) {
  emojiInfo = nullptr;
  if (digits.empty()) return nullptr;
  std::int64_t number = 0;
  for (const char16_t digit : digits) {
    if (digit < u'0' || digit > u'9') return nullptr;
    number = number * 10 + (digit - u'0');
    // Checked after each digit, so the 64-bit number never gets beyond about ten times the int
    // range. "2147483647" passes and "2147483648" does not; leading zeros are harmless, as "007"
    // is 7.
    if (number > std::numeric_limits<int>::max()) return nullptr;
  }
  return GetEmojiAsset(static_cast<int>(number), emojiInfo);
}

void EmojiUtils::SetEmojiFramePerSecond(int frameCount) {
  // Stored before the cache is looked at, so that atlases loaded later start with this rate even
  // if there is no cache now.
  s_FramePerSecond = frameCount;
  if (!s_LoadEmojiAssetDic) return;
  for (const auto& [name, atlas] : *s_LoadEmojiAssetDic) {
    if (atlas && atlas->emojiMat) {
      atlas->emojiMat->SetFloat(kFramePerSecond, static_cast<float>(frameCount));
    }
  }
}

}  // namespace kv
