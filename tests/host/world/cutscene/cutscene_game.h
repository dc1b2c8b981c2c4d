// A game with one authored cutscene that holds every item of the game's own, and scripts that write
// down each call that reaches them.
#pragma once

#include <string>

#include "support/game.h"

namespace kv {

// Plays a known cutscene against Lua functions that only record, so that a test compares one text
// with another. Load fills the function slots; while the cutscene plays, each recorder adds a line
// to the global `calls`. TakeCalls hands over those lines and empties the list, so a comparison
// covers just what came since the last take. kEveryCall is the transcript of one full run, and
// Calls cuts a stretch out of it for runs that end early. kRecorders is kept as a script of its
// own because it must be run again after a restart has closed the old scripts.
class CutsceneGame : public Game {
 protected:
  // GoogleTest runs this before each test body, but Load is left to the tests. One that wants
  // empty slots, or objects of its own instead of the cutscene, simply does not call it.
  void SetUp() override;

  // Instantiates "cutscenes/everything" as `cut`, and has each of the 25 functions write its name
  // and arguments into `calls`.
  void Load();
  // The calls so far, one a line, and forgets them.
  std::string TakeCalls();
  // Lines `from` to before `to` of kEveryCall.
  static std::string Calls(int from, int to);

  // In time order, however the frames fall. The talk text holds two entries of 19 pieces each.
  static constexpr std::string_view kEveryCall =
      "CutSceneBegin('Everything', 'opening')\n"
      "ShowAction('Everything', 'wave;hand|left')\n"
      "ShowActionByGameObject('Everything', Mark (Engine.Transform), 'look')\n"
      "PlayAnimation('Everything', Hero (Engine.Transform), 'Run', true)\n"
      "TalkBubbleByText('Everything', Hero (Engine.Transform), 'Hello there', true)\n"
      "PlayActorAnimator('HeroGroup', Hero (Engine.Transform), 42)\n"
      "EnableGameObject('Hero')\n"
      "DisableGameObject('Hero')\n"
      "PlayAction('Everything', Hero (Engine.Transform), 'Jump', true, "
      "'12;1.5;Efx_head|0;0.25;Edx_spine', {Spark (Engine.SceneObject), Smoke "
      "(Engine.SceneObject)})\n"
      "PlayAction('Everything', Hero (Engine.Transform), 'Idle', false, '', nil)\n"
      "CutScenePause('Everything', 'think')\n"
      "TriggerBlurEffect(true, Mark (Engine.SceneObject))\n"
      "TriggerFogEffect(true, (0.5, 0.25, 1, 1), 10, 80.5, 3)\n"
      "TalkBubbleExByText(Hero (Engine.Transform), 'Over here', 0.5)\n"
      "ShowCameraEffect(0.3, true, Mark (Engine.SceneObject))\n"
      "ShowEffect('sparkle', 0.25)\n"
      "ShowBarrageText('Wow', 30, (1, 0, 0, 0.5), 1.5, 6, true, (0, 100), (1280, 100), 0.2, 0.3)\n"
      "ShowEffectWindow(0.4, 10, -20, 300, 200, Mark (Engine.SceneObject), 7)\n"
      "ShowTextByStory('Hello;2;False;RGBA(1.000, 1.000, 1.000, 1.000);24|"
      "Once upon a time;3;True;RGBA(1.000, 0.500, 0.000, 1.000);30', true)\n"
      "ShowTextByTalk('True;Ann;Hi;1;True;RGBA(0.000, 1.000, 0.000, 1.000);20;False;"
      "RGBA(1.000, 1.000, 1.000, 1.000);18|False;Bob;Hey;2;False;RGBA(1.000, 1.000, 1.000, 1.000);"
      "22;True;RGBA(0.200, 0.400, 0.600, 0.800);16', false)\n"
      "SetTimeScale(0.5, 0.5)\n"
      "ShowCommonSceneWindow(2, 5)\n"
      "ShowCommonTalkWindow('True;ui/heads/ann;Ann;Shall we?;1.25', 3)\n"
      "ShowGlobalTalkWindow('False;ui/heads/bob;Bob;Yes;0.5;2;t1|True;;Ann;Go;;0.1;t2', 4)\n"
      "ShowSingleImageWindow(icon (Engine.Sprite), (1, 1, 1, 0.5), 0.75, 9)\n"
      "CutSceneFinished('Everything', 'closing')";

  // Numbers go through %.7g so that a float such as 0.3 prints as 0.3 and not with its rounding
  // error. Arguments are counted with select('#', ...), which keeps nils: the second PlayAction
  // call ends in a written `nil`. The extra brackets around select(i, ...) cut its results down to
  // one value. A line is stored before `after` runs, so a call whose callback destroys the
  // cutscene is still in the list. Recorder is global so that a test can later give one slot a
  // callback. The text ends without a line break or semicolon, and more script can be joined on
  // with "; ".
  static constexpr std::string_view kRecorders = R"(
    calls = {}
    local function show(value)
      if type(value) == 'string' then return "'" .. value .. "'" end
      if type(value) == 'number' then return string.format('%.7g', value) end
      if type(value) == 'table' then
        local parts = {}
        for i, each in ipairs(value) do parts[i] = show(each) end
        return '{' .. table.concat(parts, ', ') .. '}'
      end
      return tostring(value)
    end
    function Recorder(name, after)
      return function(...)
        local parts = {}
        for i = 1, select('#', ...) do parts[i] = show((select(i, ...))) end
        calls[#calls + 1] = name .. '(' .. table.concat(parts, ', ') .. ')'
        if after then after(...) end
      end
    end
    local D = KvCutsceneDirector
    D.SetMsgHandleFunc(Recorder('ShowAction'))
    D.SetObjectMsgHandleFunc(Recorder('ShowActionByGameObject'))
    D.SetFinishedHandleFunc(Recorder('CutSceneFinished'))
    D.SetBeginHandleFunc(Recorder('CutSceneBegin'))
    D.SetPauseHandleFunc(Recorder('CutScenePause'))
    D.SetTalkHandleFunc(Recorder('ShowTextByTalk'))
    D.SetStoryHandleFunc(Recorder('ShowTextByStory'))
    D.SetCommonTalkHandleFunc(Recorder('ShowCommonTalkWindow'))
    D.SetGlobalTalkHandleFunc(Recorder('ShowGlobalTalkWindow'))
    D.SetCommonSceneHandleFunc(Recorder('ShowCommonSceneWindow'))
    D.SetSingleImageHandleFunc(Recorder('ShowSingleImageWindow'))
    D.SetBarrageTextHandleFunc(Recorder('ShowBarrageText'))
    D.SetEffectHandleFunc(Recorder('ShowEffect'))
    D.SetShowEffectHandle(Recorder('ShowEffectWindow'))
    D.SetCameraEffectHandle(Recorder('ShowCameraEffect'))
    D.SetBlurEffectHandleFunc(Recorder('TriggerBlurEffect'))
    D.SetFogEffectHandleFunc(Recorder('TriggerFogEffect'))
    D.SetTimeScaleHandleFunc(Recorder('SetTimeScale'))
    D.SetPlayAnimationHandleFunc(Recorder('PlayAnimation'))
    D.SetPlayAction(Recorder('PlayAction'))
    D.SetActorAnimatorHandle(Recorder('PlayActorAnimator'))
    D.SetTalkBubbleHandleFunc(Recorder('TalkBubbleByText'))
    D.SetTalkBubbleExHandleFunc(Recorder('TalkBubbleExByText'))
    D.SetEnableGameObjectHandle(Recorder('EnableGameObject'))
    D.SetDisableGameObjectHandle(Recorder('DisableGameObject')))";
};

}  // namespace kv
