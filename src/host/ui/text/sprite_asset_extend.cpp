/*
 * Fills numbered sprite assets with atlases on demand and tells callers which asset and index show
 * a given image path. GetSpriteAssetInfo splits the path and asks GetContainer for the atlas's
 * slot, which is found in the shared table or filled through HandleAsset. The slot's number ties
 * it all together: it picks the asset to fill and forms the name handed back.
 */
#include "host/ui/text/sprite_asset_extend.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/shader_properties.h"
#include "engine/base/log.h"
#include "host/render/render_globals.h"
#include "host/resources/atlas_path.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

const char* Answer(bool yes) { return yes ? "True" : "False"; }

template <class T>
Handle<T> Load(std::string_view path) {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  return loader ? loader->LoadAsset(path).As<T>() : nullptr;
}

void Unload(std::string_view path) {
  if (KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance()) loader->unLoadAsset(path);
}

}  // namespace

bool SpriteAssetContainer::HandleAsset() {
  if (!dstAsset || !srcAsset || !atlas || assetIndex == -1) {
    // In these four lines "True" means that the part is missing.
    Log::Error("dstAsset: {}", Answer(!dstAsset));
    Log::Error("srcAsset: {}", Answer(!srcAsset));
    Log::Error("atlas: {}", Answer(!atlas));
    Log::Error("assetIndex: {}", Answer(assetIndex == -1));
    return false;
  }
  StringMap<int> indices;
  for (std::size_t i = 0; i < srcAsset->sprites.size(); ++i) {
    const Sprite* sprite = srcAsset->sprites[i].Get();
    // An empty sprite entry still takes its place under an empty name, so that the indices match
    // the positions in the sprite list.
    const std::string name = sprite ? sprite->Name() : std::string();
    if (!indices.try_emplace(name, static_cast<int>(i)).second) {
      Log::Error("The atlas {} has two sprites named \"{}\"", atlasPath, name);
      return false;
    }
  }
  // Reached only once all names proved distinct, so a refused atlas leaves the destination asset
  // and the index as they were.
  indexDic = std::move(indices);
  dstAsset->sprites = srcAsset->sprites;
  dstAsset->spriteSheet = atlas;
  if (dstAsset->material) {
    dstAsset->material->SetTexture(RenderGlobals::_MainTex, dstAsset->spriteSheet);
  }
  return true;
}

int SpriteAssetContainer::GetIndexByName(std::string_view imageName) const {
  const int* index = FindIn(indexDic, imageName);
  return index ? *index : -1;
}

SpriteAssetExtend::Table& SpriteAssetExtend::s_SpriteAssets() {
  // Slots outlast the scene, whose objects their assets cannot outlive.
  static Table& table = *new Table;
  return table;
}

int SpriteAssetExtend::GetSpriteAssetInfo(std::string_view imagePath, std::string& atlasName) {
  // An empty name on return means that no slot was found for the path; a name together with -1
  // means that the atlas is there but has no such sprite.
  atlasName.clear();
  const std::optional<AtlasPath> path = AtlasPath::Parse(imagePath);
  if (!path) return -1;
  const std::shared_ptr<SpriteAssetContainer> container = GetContainer(path->atlas);
  if (!container) return -1;
  atlasName = fmt::format("{}{}", s_PreDefineName, container->assetIndex);
  return container->GetIndexByName(path->sprite);
}

std::shared_ptr<SpriteAssetContainer> SpriteAssetExtend::GetContainer(std::string_view atlasPath) {
  Table& slots = s_SpriteAssets();
  // The bundle loader's reset, at a restart, unloads what a slot was filled from.
  for (std::shared_ptr<SpriteAssetContainer>& slot : slots) {
    // Done before the search, so that a stale slot is neither matched nor counted as taken.
    if (slot && (!slot->srcAsset || !slot->atlas)) slot = nullptr;
  }
  for (const std::shared_ptr<SpriteAssetContainer>& slot : slots) {
    if (slot && slot->atlasPath == atlasPath) {
      ++slot->refCount;
      return slot;
    }
  }
  // The first empty slot is used. When all are taken the request fails, and no atlas in use is
  // pushed out.
  const auto free = std::ranges::find(slots, nullptr);
  if (free == slots.end()) {
    Log::Error("!!!!!!");
    return nullptr;
  }

  auto container = std::make_shared<SpriteAssetContainer>(std::string(atlasPath));
  // The slot at position 2 fills the asset whose name is the common prefix followed by 2, the same
  // name that GetSpriteAssetInfo builds.
  container->assetIndex = static_cast<int>(free - slots.begin());
  container->dstAsset =
      SpriteAsset::Find(fmt::format("{}{}", s_PreDefineName, container->assetIndex));
  const std::string assetPath = container->atlasPath + ".asset";
  const std::string picturePath = container->atlasPath + std::string(kPngExtension);
  container->srcAsset = Load<SpriteAsset>(assetPath);
  container->atlas = Load<Texture2D>(picturePath);
  // The table is written only after this succeeds, so a failed atlas leaves its slot free and is
  // tried again at the next request.
  if (!container->HandleAsset()) {
    // Each load took a reference, even one that failed; a filled slot keeps both for the run.
    Unload(assetPath);
    Unload(picturePath);
    return nullptr;
  }
  *free = container;
  return container;
}

void SpriteAssetExtend::ResetAllSpriteAssets() { s_SpriteAssets() = {}; }

void SpriteAssetExtend::LogSlots() {
  for (const std::shared_ptr<SpriteAssetContainer>& slot : s_SpriteAssets()) {
    if (!slot) {
      Log::Info("NULL");
    } else {
      Log::Info("{}——{}——{}", slot->assetIndex, slot->atlasPath, slot->refCount);
    }
  }
}

}  // namespace kv
