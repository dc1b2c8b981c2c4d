/*
 * Plays one text animation per call of RunAnimation, which places the parent rectangle over the
 * world point, resets the text and turns frame ticking on. OnFrame then derives scale, position
 * and alpha from a single clock, each with its own delay, and finally scales the text to zero and
 * stops ticking. The object survives, so it can be run again. The resting scale and starting
 * position come from OnCreate, which has to run first.
 */
#include "host/world/kw_head_float_animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

// From a to b by the share t, which may lie outside 0 to 1.
Vector3 Unclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

const Type KwHeadFloatAnimation::kType =
    Describe<KwHeadFloatAnimation>("KwHeadFloatAnimation")
        .Field<&KwHeadFloatAnimation::moveUpdate>("moveUpdate")
        .Field<&KwHeadFloatAnimation::moveDuration>("moveDuration")
        .Field<&KwHeadFloatAnimation::moveDelay>("moveDelay")
        .Field<&KwHeadFloatAnimation::moveCurve>("moveCurve")
        .Field<&KwHeadFloatAnimation::moveTo>("moveTo")
        .Field<&KwHeadFloatAnimation::scaleUpdate>("scaleUpdate")
        .Field<&KwHeadFloatAnimation::scaleDuration>("scaleDuration")
        .Field<&KwHeadFloatAnimation::scaleDelay>("scaleDelay")
        .Field<&KwHeadFloatAnimation::scaleCurve>("scaleCurve")
        .Field<&KwHeadFloatAnimation::scaleFrom>("scaleFrom")
        .Field<&KwHeadFloatAnimation::colorUpdate>("colorUpdate");

void KwHeadFloatAnimation::OnCreate() {
  rectTrans = As<RectTransform>(&GetTransform());
  // The longer of the two tracks sets the length, even if its update flag is off. A move of 1
  // second after 0.5 and a scale of 0.3 without delay give 1.5, so the fade starts at 0.45 and
  // lasts 1.05.
  duration = std::max(moveDuration + moveDelay, scaleDuration + scaleDelay);
  colorDelay = 0.3F * duration;
  colorDuration = 0.7F * duration;
  scaleTo = GetTransform().LocalScale();
  moveFrom = GetTransform().LocalPosition();
  textComponent = GetSceneObject().GetComponent<SdfTextUI>();
  canvasRender = GetSceneObject().GetComponent<CanvasRenderer>();
  SetTicking(Tick::Frame, false);
}

void KwHeadFloatAnimation::RunAnimation(Vector3 mountPos, std::u16string text,
                                        Vector2 referenceResolution) {
  // The camera is kept between runs and looked up again only when the handle is empty.
  if (!mainCamera) mainCamera = Camera::Main();
  if (!mainCamera) return;
  const Vector3 viewport = mainCamera->WorldToViewportPoint(mountPos);
  Transform* parent = GetTransform().Parent();
  auto* holder = As<RectTransform>(parent);
  if (!holder) {
    throw Error(ErrorKind::InvalidOperation, "the head text {} needs a rectangle as its parent",
                GetSceneObject().Name());
  }
  // The view's share becomes reference units: the middle, (0.5, 0.5), at 1920 by 1080 gives (960,
  // 540). The depth is dropped.
  holder->SetAnchoredPosition(referenceResolution * Vector2(viewport));
  // Added after the animation, as a script may do.
  if (!rectTrans) rectTrans = As<RectTransform>(&GetTransform());
  if (!textComponent) textComponent = GetSceneObject().GetComponent<SdfTextUI>();
  if (!canvasRender) canvasRender = GetSceneObject().GetComponent<CanvasRenderer>();
  if (textComponent) {
    textComponent->SetText(std::move(text));
    Color color = textComponent->GetColor();
    color.a = 1;
    textComponent->SetColor(color);
  }
  // Undoes the zero scale with which an earlier run ended.
  Own().SetLocalScale(scaleTo);
  // A call during a run starts the clock over.
  animTime = 0;
  updateAnim = true;
  SetTicking(Tick::Frame, true);
}

Transform& KwHeadFloatAnimation::Own() const {
  return rectTrans ? static_cast<Transform&>(*rectTrans) : GetTransform();
}

void KwHeadFloatAnimation::OnFrame() {
  Transform& transform = Own();
  // Tested before the clock advances, so the first frame shows time 0, and a run ends on the first
  // frame past its length.
  if (updateAnim && animTime > duration) {
    updateAnim = false;
    transform.SetLocalScale({});
  }
  if (!updateAnim) {
    SetTicking(Tick::Frame, false);
    return;
  }
  if (scaleUpdate && animTime >= scaleDelay) {
    const float share = scaleCurve.Evaluate((animTime - scaleDelay) / scaleDuration);
    // The share is not clamped, so a curve may overshoot: 1.2 on the way from 0 to 10 gives 12.
    transform.SetLocalScale(Unclamped(scaleFrom, scaleTo, share));
  }
  if (moveUpdate && animTime >= moveDelay) {
    const float share = moveCurve.Evaluate((animTime - moveDelay) / moveDuration);
    transform.SetLocalPosition(Unclamped(moveFrom, moveTo, share));
  }
  if (colorUpdate && canvasRender) {
    // A fade of no length has ended at once.
    const float faded = (animTime - colorDelay) / colorDuration;
    // Before the fade begins the share is negative, and the clamp holds alpha at 1. With a length
    // of 2 the fade starts at 0.6 and lasts 1.4, so at 1.3 alpha is 0.5. A length of zero divides
    // 0 by 0, and the clamp would let that NaN through.
    canvasRender->SetAlpha(std::isnan(faded) ? 0 : std::clamp(1 - faded, 0.0F, 1.0F));
  }
  animTime += Time::DeltaTime();
}

}  // namespace kv
