/*
 * Passes a cutscene's global actions on to the director, one call for each trigger. The actions do
 * no drawing or timing here: they hand over their fields as they stand at that moment, and many
 * add the item's duration so that the director knows the length from the start. Handles are turned
 * into plain pointers on the way, and enums into integers.
 */
#include "host/world/cutscene/global_items.h"

#include "engine/base/describe.h"
#include "host/world/cutscene/kv_cutscene_director.h"

namespace kv {

using Director = KvCutsceneDirector;

// The quoted names are separate from the members, so renaming a member leaves the described name
// as it was. The same holds for the descriptions below.
const Type BlurToggle::kType = Describe<BlurToggle>("BlurToggle")
                                   .Field<&BlurToggle::enable>("enable")
                                   .Field<&BlurToggle::boundGO>("boundGO");
const Type FogToggle::kType = Describe<FogToggle>("FogToggle")
                                  .Field<&FogToggle::enbale>("enbale")
                                  .Field<&FogToggle::fogColor>("fogColor")
                                  .Field<&FogToggle::start>("start")
                                  .Field<&FogToggle::end>("end")
                                  .Field<&FogToggle::fogMode>("fogMode");
const Type ShowBubbleEx::kType = Describe<ShowBubbleEx>("ShowBubbleEx")
                                     .Field<&ShowBubbleEx::talkText>("talkText")
                                     .Field<&ShowBubbleEx::actor>("actor");
const Type CameraEffect::kType = Describe<CameraEffect>("CameraEffect")
                                     .Field<&CameraEffect::needDynamicBlur>("needDynamicBlur")
                                     .Field<&CameraEffect::effect>("effect");
const Type PlayEffect::kType =
    Describe<PlayEffect>("PlayEffect").Field<&PlayEffect::effectName>("effectName");
const Type ShowBarrageText::kType = Describe<ShowBarrageText>("ShowBarrageText")
                                        .Field<&ShowBarrageText::text>("text")
                                        .Field<&ShowBarrageText::fontSize>("fontSize")
                                        .Field<&ShowBarrageText::textColor>("textColor")
                                        .Field<&ShowBarrageText::direction>("direction")
                                        .Field<&ShowBarrageText::isRandom>("isRandom")
                                        .Field<&ShowBarrageText::initPos>("initPos")
                                        .Field<&ShowBarrageText::endPos>("endPos")
                                        .Field<&ShowBarrageText::fadeInTime>("fadeInTime")
                                        .Field<&ShowBarrageText::fadeOutTime>("fadeOutTime");
const Type ShowEffectWindow::kType = Describe<ShowEffectWindow>("ShowEffectWindow")
                                         .Field<&ShowEffectWindow::offsetX>("offsetX")
                                         .Field<&ShowEffectWindow::offsetY>("offsetY")
                                         .Field<&ShowEffectWindow::width>("width")
                                         .Field<&ShowEffectWindow::height>("height")
                                         .Field<&ShowEffectWindow::effectId>("effectId")
                                         .Field<&ShowEffectWindow::effectObj>("effectObj");
const Type TimeScaleSetting::kType =
    Describe<TimeScaleSetting>("TimeScaleSetting").Field<&TimeScaleSetting::timeScale>("timeScale");
const Type UICommonShowSceneWindow::kType =
    Describe<UICommonShowSceneWindow>("UICommonShowSceneWindow")
        .Field<&UICommonShowSceneWindow::sortOder>("sortOder");
const Type UISingleImageWindow::kType = Describe<UISingleImageWindow>("UISingleImageWindow")
                                            .Field<&UISingleImageWindow::imageSprite>("imageSprite")
                                            .Field<&UISingleImageWindow::color>("color")
                                            .Field<&UISingleImageWindow::sortOrder>("sortOrder");

// No duration goes along; the enable flag alone tells the director which way to switch.
void BlurToggle::Trigger() { Director::TriggerBlurEffect(enable, boundGO.Get()); }

void FogToggle::Trigger() {
  // The mode crosses as its number, so renumbering the enum behind fogMode changes what the
  // director receives.
  Director::TriggerFogEffect(enbale, fogColor, start, end, static_cast<int>(fogMode));
}

void ShowBubbleEx::Trigger() {
  // The bubble needs an actor to take the transform from, so without one nothing is shown. The
  // duration goes with the text, unlike ShowBubble, which sends an on or off flag.
  if (actor) Director::TalkBubbleExByText(&actor->GetTransform(), talkText, duration);
}

void CameraEffect::Trigger() {
  // The duration comes first here, but last in ShowEffect and SetTimeScale; check the order
  // against the director's function when changing a call.
  Director::ShowCameraEffect(duration, needDynamicBlur, effect.Get());
}

void PlayEffect::Trigger() { Director::ShowEffect(effectName, duration); }

// All ten values go by position, and several neighbours are alike, such as the start and end
// positions and the two fade times, so a swapped pair is easy to miss. The duration sits between
// the colour and the direction, though the description above does not list it.
void ShowBarrageText::Trigger() {
  Director::ShowBarrageText(text, fontSize, textColor, duration, static_cast<int>(direction),
                            isRandom, initPos, endPos, fadeInTime, fadeOutTime);
}

void ShowEffectWindow::Trigger() {
  // The effect's object goes before its id, the reverse of the order in which the description
  // lists them.
  Director::ShowEffectWindow(duration, offsetX, offsetY, width, height, effectObj.Get(), effectId);
}

// The scale is sent once with its duration; nothing here sets it back afterwards, so that is left
// to the director.
void TimeScaleSetting::Trigger() { Director::SetTimeScale(timeScale, duration); }

void UICommonShowSceneWindow::Trigger() { Director::ShowCommonSceneWindow(duration, sortOder); }

// The duration stands between the colour and the sort order, whereas ShowCommonSceneWindow takes
// it first.
void UISingleImageWindow::Trigger() {
  Director::ShowSingleImageWindow(imageSprite.Get(), color, duration, sortOrder);
}

}  // namespace kv
