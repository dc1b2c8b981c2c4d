#include "engine/cutscene/fade_template.h"

#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/scene/instantiate.h"

namespace kv {

SceneObject& FadeTemplate::Instantiate() {
  const Handle<SceneObject> fade = Resources::Load<SceneObject>(resourceName);
  if (!fade) {
    throw Error(ErrorKind::NotFound, "there is no fade template \"{}\" among the resources",
                resourceName);
  }
  return kv::Instantiate(*fade);
}

UIImage* FadeTemplate::ImageOf(const SceneObject& fade) {
  const Transform& top = fade.GetTransform();
  return top.ChildCount() > 0 ? top.GetChild(0).GetSceneObject().GetComponent<UIImage>() : nullptr;
}

}  // namespace kv
