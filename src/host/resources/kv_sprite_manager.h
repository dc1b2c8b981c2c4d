// Hands out sprites by resource path, and gives an atlas back once none of its sprites is in use.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/sprite.h"
#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

struct AtlasPath;

// A sprite is shared by all who hold it, so none of them may destroy it.
class KvSpriteManager : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Null before the component's first frame, and after its destruction.
  static KvSpriteManager* Instance() { return instance.Get(); }

  // A sprite of an atlas (see atlas_path.h), or else the first one in the path's bundle. What is
  // not found gives an empty sprite, never none.
  Handle<Sprite> LoadSprite(std::string_view assetPath);
  // Gives back one LoadSprite. An atlas stays until the next release pass.
  void ReleaseSprite(std::string_view assetPath, bool willUnloadTexture);
  // The release pass, which also runs by itself.
  void releaseUnusedSprite();

  // The older form. A plain path names a built-in resource, or none. An atlas path takes a
  // reference to the atlas's bundle that ReleaseSprite does not give back.
  Handle<Sprite> LoadSprite1(std::string_view assetPath);

  // Calls back in a later frame with the texture of the image file at `path`, the cache of `url`.
  void GetTextureFromPath(std::string url, std::string path, ScriptFunction callback);

 private:
  struct SpriteRef {
    int refCount = 0;  // below zero when releases outnumber loads
    Handle<Sprite> sprite;
  };
  struct TextureRef {
    Handle<Texture> texture;
    std::unordered_set<std::string> refSprite;   // the keys of all its sprites
    std::unordered_set<std::string> usedSprite;  // of those that were ever handed out
  };

  static constexpr WaitSeconds delay{2.0F};

  void OnStart() override;
  Routine ReleaseLoop();

  Handle<Sprite> LoadAtlasSprite(const AtlasPath& path);
  void LoadAtlas(const std::string& imagePath, TextureRef& atlas);
  bool IsInUse(const TextureRef& atlas) const;

  std::unordered_map<std::string, SpriteRef> spriteDic;
  std::map<std::string, TextureRef> textureDic;  // each holds one reference to its bundle
  int unloadCount = 0;  // counts that fell to zero since a pass last released an atlas
  static inline Handle<KvSpriteManager> instance;
};

}  // namespace kv
