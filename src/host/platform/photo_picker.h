// Lets the player pick one image from the gallery, keeps a re-encoded copy of it in a file, and
// hands its texture to a script.
#pragma once

#include <string>

#include "engine/base/type.h"
#include "script/script_function.h"

namespace kv {

class PhotoPicker : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // The texture's longer side is at most maxSize, and `mine` is the picker's MIME filter. Once the
  // player has picked, the texture is saved to savePath as saveType, which is exactly "png" or
  // "jpg", and cb(texture, saved) is called; for a file that is no image, cb(nil, false). A
  // cancelled pick calls nothing.
  static void PickImage(int maxSize, std::string title, std::string mine, std::string savePath,
                        std::string saveType, ScriptFunction cb);
};

}  // namespace kv
