/*
 * Supplies a cutscene with items of many types and the means to compare what scripts hear from it
 * with what they should hear. SetUp writes the prefab and the assets it names, and Load, which
 * needs those files, installs the recorders and creates the cutscene. While it plays, calls gather
 * in the script table `calls`; TakeCalls empties that table into text, and Calls cuts the matching
 * stretch out of the expected list. Both put one newline between lines and none at the end, so the
 * two strings can be compared directly.
 */
#include "cutscene_game.h"

#include <fmt/format.h>

#include <ranges>
#include <vector>

#include "engine/assets/image.h"
#include "engine/base/bytes.h"

namespace kv {
namespace {

// Hero's items from 0.055 s, the scripts' global ones from 0.605 s, and from 1.005 s those that act
// themselves. Times stay off the frames' edges. A group without actor holds an unheard event.
constexpr std::string_view kEverything = R"({
  "name": "Everything",
  "components": [{"type": "Cutscene", "duration": 2}],
  "children": [
    {"name": "Cast", "children": [
      {"name": "Hero", "id": "hero", "children": [
        {"name": "Eye", "id": "eye", "position": [0, 1.5, 0],
         "components": [{"type": "Camera", "fieldOfView": 60}]}]},
      {"name": "Mark", "id": "mark"},
      {"name": "Jolted", "id": "jolted", "position": [1, 2, 3]},
      {"name": "Swayed", "id": "swayed", "position": [5, 0, 0]},
      {"name": "Drifter", "id": "drifter"}]},
    {"name": "HeroGroup", "components": [{"type": "ActorTrackGroup", "actor": {"object": "hero"}}],
     "children": [{"name": "Events", "components": [{"type": "Track"}], "children": [
      {"name": "begin", "components": [
        {"type": "CutSceneBegin", "fireTime": 0.055, "AdditionInfo": "opening"}]},
      {"name": "say", "components": [
        {"type": "SendMessageGameObjectEx", "fireTime": 0.105, "Parameter": "wave;hand|left"}]},
      {"name": "point", "components": [{"type": "SendMessageWithGameObject", "fireTime": 0.155,
        "Target": {"object": "mark"}, "Parameter": "look"}]},
      {"name": "run", "components": [
        {"type": "PlayAnimation", "fireTime": 0.205, "Parameter": "Run", "Value": true}]},
      {"name": "bubble", "components": [
        {"type": "ShowBubble", "fireTime": 0.255, "talkText": "Hello there", "isOn": true}]},
      {"name": "animator", "components": [
        {"type": "ActorAnimator", "fireTime": 0.305, "configId": 42}]},
      {"name": "show", "components": [{"type": "EnableGameObjectEx", "fireTime": 0.355}]},
      {"name": "hide", "components": [{"type": "DisableGameObjectEx", "fireTime": 0.405}]},
      {"name": "jump", "components": [{"type": "PlayAction", "fireTime": 0.455,
        "actionName": "Jump", "actionEnabled": true, "effectInfo": [
          {"prefab": {"asset": "effects/spark.prefab"}, "frames": 12, "existTimes": 1.5,
           "mountName": 2},
          {"prefab": {"asset": "effects/smoke.prefab"}, "frames": 0, "existTimes": 0.25,
           "mountName": 9}]}]},
      {"name": "idle", "components": [{"type": "PlayAction", "fireTime": 0.505,
        "actionName": "Idle", "actionEnabled": false, "effectInfo": []}]},
      {"name": "pause", "components": [
        {"type": "CutScenePause", "fireTime": 0.555, "AdditionInfo": "think"}]},
      {"name": "finish", "components": [
        {"type": "CutSceneFinished", "fireTime": 1.905, "AdditionInfo": "closing"}]}]}]},
    {"name": "Nobody", "components": [{"type": "TrackGroup"}], "children": [
      {"name": "Events", "components": [{"type": "Track"}], "children": [
        {"name": "unheard", "components": [
          {"type": "CutSceneBegin", "fireTime": 0.055, "AdditionInfo": "unseen"}]}]}]},
    {"name": "Director", "components": [{"type": "TrackGroup"}], "children": [
      {"name": "Globals", "components": [{"type": "Track"}], "children": [
        {"name": "blur", "components": [
          {"type": "BlurToggle", "fireTime": 0.605, "enable": true, "boundGO": {"object": "mark"}}]},
        {"name": "fog", "components": [{"type": "FogToggle", "fireTime": 0.625, "enbale": true,
          "fogColor": [0.5, 0.25, 1, 1], "start": 10, "end": 80.5, "fogMode": 3}]},
        {"name": "bubbleEx", "components": [{"type": "ShowBubbleEx", "fireTime": 0.645,
          "duration": 0.5, "talkText": "Over here", "actor": {"object": "hero"}}]},
        {"name": "bubbleToNobody", "components": [{"type": "ShowBubbleEx", "fireTime": 0.655,
          "duration": 0.5, "talkText": "Nobody"}]},
        {"name": "cameraEffect", "components": [{"type": "CameraEffect", "fireTime": 0.665,
          "duration": 0.3, "needDynamicBlur": true, "effect": {"object": "mark"}}]},
        {"name": "effect", "components": [
          {"type": "PlayEffect", "fireTime": 0.685, "duration": 0.25, "effectName": "sparkle"}]},
        {"name": "barrage", "components": [{"type": "ShowBarrageText", "fireTime": 0.705,
          "duration": 1.5, "text": "Wow", "fontSize": 30, "textColor": [1, 0, 0, 0.5],
          "direction": 6, "isRandom": true, "initPos": [0, 100], "endPos": [1280, 100],
          "fadeInTime": 0.2, "fadeOutTime": 0.3}]},
        {"name": "window", "components": [{"type": "ShowEffectWindow", "fireTime": 0.725,
          "duration": 0.4, "offsetX": 10, "offsetY": -20, "width": 300, "height": 200,
          "effectId": 7, "effectObj": {"object": "mark"}}]},
        {"name": "story", "components": [{"type": "ShowTextByStory", "fireTime": 0.745,
          "duration": 1, "isCanSkip": true, "info": [
            {"msg": "Hello", "interval": 2, "hasColor": false, "color": [1, 1, 1, 1],
             "fontSize": 24},
            {"msg": "Once upon a time", "interval": 3, "hasColor": true, "color": [1, 0.5, 0, 1],
             "fontSize": 30}]}]},
        {"name": "talk", "components": [{"type": "ShowTextByTalk", "fireTime": 0.765,
          "duration": 1, "isCanSkip": false, "info": [
            {"isAvater": true, "name": "Ann", "msg": "Hi", "interval": 1, "nameHasColor": true,
             "nameColor": [0, 1, 0, 1], "nameFontSize": 20, "msgHasColor": false,
             "msgColor": [1, 1, 1, 1], "msgFontSize": 18},
            {"isAvater": false, "name": "Bob", "msg": "Hey", "interval": 2, "nameHasColor": false,
             "nameColor": [1, 1, 1, 1], "nameFontSize": 22, "msgHasColor": true,
             "msgColor": [0.2, 0.4, 0.6, 0.8], "msgFontSize": 16}]}]},
        {"name": "slow", "components": [
          {"type": "TimeScaleSetting", "fireTime": 0.785, "duration": 0.5, "timeScale": 0.5}]},
        {"name": "scene", "components": [
          {"type": "UICommonShowSceneWindow", "fireTime": 0.805, "duration": 2, "sortOder": 5}]},
        {"name": "common", "components": [{"type": "UICommonTalkWindow", "fireTime": 0.825,
          "duration": 1, "sortOder": 3, "info": [
            {"isLeft": true, "headImagePath": "ui/heads/ann", "headName": "Ann",
             "talkText": "Shall we?", "durationTime": 1.25}]}]},
        {"name": "global", "components": [{"type": "UIGlobalTalkWindow", "fireTime": 0.845,
          "duration": 1, "sortOder": 4, "info": [
            {"isLeft": false, "headImagePath": "ui/heads/bob", "headName": "Bob",
             "talkText": "Yes", "beginTime": "0.5", "durationTime": 2, "talkId": "t1"},
            {"isLeft": true, "headImagePath": "", "headName": "Ann", "talkText": "Go",
             "beginTime": "", "durationTime": 0.1, "talkId": "t2"}]}]},
        {"name": "image", "components": [{"type": "UISingleImageWindow", "fireTime": 0.865,
          "duration": 0.75, "imageSprite": {"asset": "ui/icon.png"}, "color": [1, 1, 1, 0.5],
          "sortOrder": 9}]}]},
      {"name": "Moves", "components": [{"type": "Track"}], "children": [
        {"name": "depth", "components": [{"type": "CameraDepth", "fireTime": 1.005,
          "duration": 0.3, "tranGameObject": {"object": "eye"}, "curve": [
            {"time": 0, "value": 20, "inTangent": 200, "outTangent": 200},
            {"time": 0.3, "value": 80, "inTangent": 200, "outTangent": 200}]}]},
        {"name": "beat", "components": [{"type": "HeartBeat", "fireTime": 1.005,
          "duration": 0.3, "targetCam": {"object": "eye"}, "beatRate": 0.1}]},
        {"name": "shake", "components": [{"type": "Shake", "fireTime": 1.005, "duration": 0.3,
          "shakeTransform": {"object": "jolted"}, "shakeAmount": 0.5}]},
        {"name": "sway", "components": [{"type": "ShakeEx", "fireTime": 1.005, "duration": 0.3,
          "shakeObj": {"object": "swayed"}, "shakeDirection": 4,
          "curve": [{"time": 0, "value": 1}], "shakeAmplitude": 2}]},
        {"name": "drift", "components": [{"type": "ShakeObject", "fireTime": 1.005,
          "duration": 0.3, "shakeObj": {"object": "drifter"}, "shakeDirection": 1,
          "curve": [{"time": 0, "value": 0.5}], "shakeAmplitude": 0.1}]},
        {"name": "fromBlack", "components": [
          {"type": "FadeFromBlackEx", "fireTime": 1.005, "duration": 0.2}]},
        {"name": "toWhite", "components": [
          {"type": "FadeToWhiteEx", "fireTime": 1.355, "duration": 0.2}]},
        {"name": "fromWhite", "components": [
          {"type": "FadeFromWhiteEx", "fireTime": 1.605, "duration": 0.1}]},
        {"name": "toBlue", "components": [
          {"type": "FadeToBlackEx", "fireTime": 1.755, "duration": 0.1, "To": [0, 0, 1, 1]}]}]}]}
  ]})";

}  // namespace

// Writes files and loads nothing, so a test can still add or replace files before it calls Load.
void CutsceneGame::SetUp() {
  // When retiming items, mind their spans. The `slow` item lasts from 0.785 to 1.285 s, so the
  // moves at 1.005 s begin inside it. The four fades follow one another without overlap: 1.005 to
  // 1.205, 1.355 to 1.555, 1.605 to 1.705 and 1.755 to 1.855. `barrage` and `scene` would end at
  // 2.205 and 2.805 s, after the cutscene's own 2 s. The curve of `depth` is a straight line,
  // since (80 - 20) / 0.3 is its tangent of 200; halfway, at 0.15 s, it gives 50.
  folder.Write("resources/cutscenes/everything.prefab", kEverything);
  // The `jump` item refers to this prefab and the next in its effectInfo, so both must exist under
  // these paths. A name is enough content for them.
  folder.Write("resources/effects/spark.prefab", R"({"name": "Spark"})");
  folder.Write("resources/effects/smoke.prefab", R"({"name": "Smoke"})");
  // The `image` item takes this as its sprite. It is encoded here as a real PNG, so the loader has
  // a valid file to decode.
  folder.Write("resources/ui/icon.png", AsText(EncodePng(Image::Filled(4, 4, kWhite))));
}

void CutsceneGame::Load() {
  // The recorders come first in the same chunk, so they are in place before Instantiate creates
  // the components. The raw string starts with a newline, which keeps its first statement apart
  // from the recorders' last line. `cut` and `Item` are globals because a local would be gone when
  // this chunk ends, and later Run calls need them. `Item` takes a path below the root, such as
  // 'HeroGroup/Events/begin', and a component type.
  Run(std::string(kRecorders) + R"(
    cut = Engine.Object.Instantiate(Engine.Resources.Load('cutscenes/everything'))
    function Item(path, type) return cut.transform:Find(path):GetComponent(type) end)");
}

std::string CutsceneGame::TakeCalls() {
  // The doubled backslash hands Lua the two characters of its own newline escape. A real line
  // break inside the quotes would be a syntax error there.
  const std::string calls = Eval<std::string>("table.concat(calls, '\\n')");
  // A new table takes the place of the old one, so whatever records must look up the global
  // `calls` each time and not hold on to a table. A second TakeCalls with nothing recorded in
  // between gives an empty string.
  Run("calls = {}");
  return calls;
}

// Lines are counted from 0, and `to` is left out: Calls(0, 2) gives the first two lines, and
// Calls(3, 3) an empty string. The caller must keep 0 <= from <= to <= the number of lines, since
// the bounds go straight into iterator arithmetic.
std::string CutsceneGame::Calls(int from, int to) {
  std::vector<std::string_view> lines;
  // Splitting keeps empty lines, so a blank line in the expected text takes an index too, and
  // adding or removing a line shifts the numbers of those after it.
  for (const auto line : std::views::split(kEveryCall, '\n')) {
    // The views point into kEveryCall and copy nothing; the text is first copied when the result
    // is formatted.
    lines.emplace_back(line.begin(), line.end());
  }
  return fmt::format("{}", fmt::join(lines.begin() + from, lines.begin() + to, "\n"));
}

}  // namespace kv
