#include "engine/cutscene/shot.h"

#include "engine/base/describe.h"

namespace kv {

const Type Shot::kType = Describe<Shot>("Cutscene.Shot").Field<&Shot::camera>("camera");

void Shot::Show(bool shown) {
  if (!camera) return;
  camera->SetEnabled(shown);
  if (shown) {
    showing_ = camera;
  } else if (showing_ == camera) {
    showing_ = nullptr;
  }
}

}  // namespace kv
