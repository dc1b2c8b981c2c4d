// Loading scenes by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_file.h"

namespace kv {

class Scenes {
 public:
  // Gives the scene of a name, when it has one. Sources added later are asked first.
  using Source = std::function<std::optional<SceneFile>(std::string_view name)>;
  static void AddSource(Source source);

  // Replaces the scene when the frame ends, so the caller never pulls the ground from under
  // itself. Throws at once when there is no such scene or it is not JSON.
  static void Load(std::string_view name);
  // For use between frames. The new objects are built first, so a faulty file throws and leaves
  // the present scene as it is. Then every root that does not survive scene loads is destroyed, and
  // the new behaviours are created in the file's order, with all new objects already in place.
  static void LoadNow(std::string_view name);

  static const std::string& CurrentName();

 private:
  friend class FrameLoop;

  // Answers whether there was a load to do. Its failure is logged.
  static bool LoadPending();
  static void ForgetPending();
};

}  // namespace kv
