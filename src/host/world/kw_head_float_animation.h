// Floats one head text, such as a damage number, over a point in the world: it scales, moves and
// fades along the curves of its template, and then hides itself.
#pragma once

#include <string>

#include "engine/base/curve.h"
#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/graphics/sdf_text_ui.h"
#include "engine/ui/layout/rect_transform.h"

namespace kv {

// It sits beside its text, below a rectangle that it places in reference units from the view's
// lower left corner. Its length is worked out from the template's durations and delays when it is
// created; later changes of those do not change it.
class KwHeadFloatAnimation : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  bool moveUpdate = false;
  float moveDuration = 0;  // seconds
  float moveDelay = 0;
  Curve moveCurve;   // the share of the way from the local position at creation, over 0 to 1
  Vector3 moveTo{};  // a local position
  bool scaleUpdate = false;
  float scaleDuration = 0;
  float scaleDelay = 0;
  Curve scaleCurve;          // the share of the way to the local scale at creation
  Vector3 scaleFrom{};       // a local scale
  bool colorUpdate = false;  // fades out over the last 70% of its length

  // Throws when the parent is no rectangle; does nothing without any camera.
  void RunAnimation(Vector3 mountPos, std::u16string text, Vector2 referenceResolution);
  float GetDuration() const { return colorDuration; }  // the length of the fade

 private:
  void OnCreate() override;
  void OnFrame() override;
  Transform& Own() const;  // its rectangle

  float duration = 0;
  float colorDelay = 0;
  float colorDuration = 0;
  Vector3 moveFrom{};
  Vector3 scaleTo{};
  bool updateAnim = false;
  float animTime = 0;
  Handle<RectTransform> rectTrans;
  Handle<SdfTextUI> textComponent;
  Handle<Camera> mainCamera;
  Handle<CanvasRenderer> canvasRender;
};

}  // namespace kv
