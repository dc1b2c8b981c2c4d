// Saves image files into the device's photo album, and reports how that went to a script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

// One a scene: a second one destroys itself when it is created.
class KvPhotoManger : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static KvPhotoManger* Instance() { return instance.Get(); }

  // The function hears "sucess" or "failed" for each SaveToAlbum.
  static void SetSaveResultHandle(ScriptFunction func);
  // Into the album named after the game, as "Img 1.png", "Img 2.png" and so on. A file that is
  // missing or no image fails at once; otherwise the outcome comes in a later frame.
  void SaveToAlbum(const std::string& readPath);

  // Asks Android's media scanner to add the files to the gallery.
  void ScanFile(const std::vector<std::string>& paths);

  // Kept for the scripts, which set them; the host calls neither.
  Callback<void(std::string)> CallBack_PickImage_With_Base64;
  Callback<void(std::string)> CallBack_ImageSavedToAlbum;

 private:
  void OnCreate() override;
  static void Report(std::string_view outcome);

  static inline Handle<KvPhotoManger> instance;
  static inline ScriptFunction saveResultHandle;
};

}  // namespace kv
