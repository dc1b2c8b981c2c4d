// Objects under construction, which nothing finds and whose behaviours are not yet created.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace kv {

// Whatever has not been released when the draft ends is destroyed, so a failure leaves nothing.
class Draft {
 public:
  enum class Purpose { Scene, Template };

  explicit Draft(Purpose purpose) : purpose_(purpose) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft();

  bool IsTemplate() const { return purpose_ == Purpose::Template; }

  // The parent is one of this draft's objects, or null for another root.
  SceneObject& AddObject(std::string name, SceneObject* parent);
  // Just that component, without what it needs.
  static Component& AddComponent(SceneObject& object, const Type& type);

  std::span<const Handle<SceneObject>> Roots() const { return roots_; }
  std::vector<Handle<SceneObject>> Release();

 private:
  Purpose purpose_;
  std::vector<Handle<SceneObject>> roots_;
};

}  // namespace kv
