/*
 * Covers the screen with an instance of the fade template and changes only its alpha as time
 * passes. Trigger makes the instance, UpdateTime shades it, and Close destroys it and clears both
 * handles, so that later updates do nothing.
 */
#include "host/world/cutscene/fade_items.h"

#include <cmath>
#include <numbers>

#include "engine/base/describe.h"
#include "engine/cutscene/fade_template.h"
#include "engine/scene/frame_loop.h"

namespace kv {

const Type ScreenFade::kType = Describe<ScreenFade>("ScreenFade")
                                   .Field<&ScreenFade::From>("From")
                                   .Field<&ScreenFade::To>("To");
const Type FadeFromBlackEx::kType = Describe<FadeFromBlackEx>("FadeFromBlackEx");
const Type FadeFromWhiteEx::kType = Describe<FadeFromWhiteEx>("FadeFromWhiteEx");
const Type FadeToBlackEx::kType = Describe<FadeToBlackEx>("FadeToBlackEx");
const Type FadeToWhiteEx::kType = Describe<FadeToWhiteEx>("FadeToWhiteEx");

void ScreenFade::Trigger() {
  // Removes the copy of an earlier trigger, which would otherwise stay on screen with no handle to
  // it.
  Close();
  SceneObject& fade = FadeTemplate::Instantiate();
  transGameObject = fade;
  image = FadeTemplate::ImageOf(fade);
  if (image) image->SetColor(From);
}

void ScreenFade::UpdateTime(float time, float) {
  if (!image) return;
  // Runs from 0 to a quarter turn: halfway through, sine and cosine both give an alpha of about
  // 0.71. A duration of zero counts as finished.
  const float quarter = (duration > 0 ? time / duration : 1) * std::numbers::pi_v<float> * 0.5F;
  const Color& shade = fadesIn_ ? From : To;
  image->SetColor({shade.r, shade.g, shade.b, fadesIn_ ? std::cos(quarter) : std::sin(quarter)});
}

void ScreenFade::SetTime(float time, float deltaTime) {
  if (time >= 0 && time <= duration) UpdateTime(time, deltaTime);
}

void ScreenFade::ReverseEnd() {
  if (image) image->SetColor(To);
}

void ScreenFade::Close() {
  if (transGameObject) Destroy(*transGameObject);
  transGameObject = nullptr;
  image = nullptr;
}

}  // namespace kv
