#include "host/resources/kv_sprite_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/base/text.h"
#include "host/resources/atlas_path.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "host/resources/texture_fetch.h"

namespace kv {
namespace {

std::string WithPng(std::string_view path) {
  return std::string(path).append(path.ends_with(kPngExtension) ? "" : kPngExtension);
}

std::string SpriteKey(const std::string& imagePath, const std::string& name) {
  return imagePath + '/' + name;
}

Handle<Sprite> OrEmpty(const Handle<Sprite>& sprite) {
  return sprite ? sprite : MakeCounted<Sprite>();
}

std::vector<Handle<Object>> TakeAssets(std::string_view resPath) {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  if (!loader) return {};
  return loader->LoadAllAssets(resPath);
}

void GiveBack(std::string_view resPath) {
  if (KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance()) loader->unLoadAsset(resPath);
}

Handle<Sprite> LoadSingleSprite(std::string_view resPath) {
  for (const Handle<Object>& asset : TakeAssets(resPath)) {
    if (auto sprite = asset.As<Sprite>()) return sprite;
  }
  return nullptr;
}

// The sprite is an image file of its own in the atlas's bundle, or a part of the atlas's image.
Handle<Sprite> LoadFromAtlasBundle(const AtlasPath& path) {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  if (!loader) return nullptr;
  const Handle<AssetBundle> bundle = loader->LoadAssetBunleByResPath(path.ImagePath());
  if (!bundle) return nullptr;
  if (auto file = bundle->LoadAsset(WithPng(path.sprite), Sprite::kType)) return file.As<Sprite>();
  for (const Handle<Object>& part : bundle->LoadAllAssets(Sprite::kType)) {
    if (ToLower(part->Name()) == path.sprite) return part.As<Sprite>();
  }
  return nullptr;
}

}  // namespace

const Type KvSpriteManager::kType = Describe<KvSpriteManager>("KvSpriteManager");

void KvSpriteManager::OnStart() {
  StartRoutine(ReleaseLoop());
  instance = this;
}

Routine KvSpriteManager::ReleaseLoop() {
  for (;;) {
    co_await delay;
    releaseUnusedSprite();
  }
}

Handle<Sprite> KvSpriteManager::LoadSprite(std::string_view assetPath) {
  if (!IsAtlasPath(assetPath)) return OrEmpty(LoadSingleSprite(WithPng(assetPath)));
  const auto path = AtlasPath::Parse(assetPath);
  return OrEmpty(path ? LoadAtlasSprite(*path) : nullptr);
}

Handle<Sprite> KvSpriteManager::LoadAtlasSprite(const AtlasPath& path) {
  const std::string imagePath = path.ImagePath();
  TextureRef& atlas = textureDic[imagePath];
  // Without a texture it is new, failed to load last time, or was destroyed with its bundle.
  if (!atlas.texture) LoadAtlas(imagePath, atlas);

  const auto record = spriteDic.find(SpriteKey(imagePath, path.sprite));
  if (record == spriteDic.end()) return nullptr;
  ++record->second.refCount;
  atlas.usedSprite.insert(record->first);
  return record->second.sprite;
}

void KvSpriteManager::LoadAtlas(const std::string& imagePath, TextureRef& atlas) {
  for (const Handle<Object>& asset : TakeAssets(imagePath)) {
    if (const auto sprite = asset.As<Sprite>()) {
      std::string key = SpriteKey(imagePath, sprite->Name());
      spriteDic[key].sprite = sprite;
      atlas.refSprite.insert(std::move(key));
    } else if (const auto texture = asset.As<Texture>()) {
      atlas.texture = texture;
    }
  }
}

void KvSpriteManager::ReleaseSprite(std::string_view assetPath, bool /*willUnloadTexture*/) {
  if (assetPath.empty()) return;
  if (!IsAtlasPath(assetPath)) {
    GiveBack(WithPng(assetPath));
  } else if (const auto path = AtlasPath::Parse(assetPath)) {
    const auto record = spriteDic.find(SpriteKey(path->ImagePath(), path->sprite));
    if (record != spriteDic.end() && --record->second.refCount == 0) ++unloadCount;
  }
}

bool KvSpriteManager::IsInUse(const TextureRef& atlas) const {
  return std::ranges::any_of(atlas.usedSprite, [this](const std::string& key) {
    const auto record = spriteDic.find(key);
    return record != spriteDic.end() && record->second.refCount > 0;
  });
}

void KvSpriteManager::releaseUnusedSprite() {
  if (unloadCount <= 0) return;
  std::vector<std::string> unused;
  for (const auto& [imagePath, atlas] : textureDic) {
    if (IsInUse(atlas)) continue;
    for (const std::string& key : atlas.refSprite) spriteDic.erase(key);
    unused.push_back(imagePath);
  }
  if (unused.empty()) return;

  for (const std::string& imagePath : unused) {
    textureDic.erase(imagePath);
    GiveBack(imagePath);
  }
  unloadCount = 0;
}

Handle<Sprite> KvSpriteManager::LoadSprite1(std::string_view assetPath) {
  if (!IsAtlasPath(assetPath)) return Resources::Load<Sprite>(WithoutPng(assetPath));
  const auto path = AtlasPath::Parse(assetPath);
  const Handle<Sprite> sprite = path ? LoadFromAtlasBundle(*path) : nullptr;
  // This key lacks the ".png" of the others, which keeps it from ReleaseSprite and the pass.
  if (sprite) spriteDic[SpriteKey(path->atlas, path->sprite)] = {.refCount = 1, .sprite = sprite};
  return OrEmpty(sprite);
}

void KvSpriteManager::GetTextureFromPath(std::string url, std::string path,
                                         ScriptFunction callback) {
  StartRoutine(FetchTexture(std::move(url), std::move(path), std::move(callback)));
}

}  // namespace kv
