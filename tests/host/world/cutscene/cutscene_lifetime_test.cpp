#include "cutscene_game.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

using CutsceneLifetime = CutsceneGame;

// In one long frame, so that the callback falls among items that the same frame still has to call.
TEST_F(CutsceneLifetime, SurvivesCallbacksThatStopItOrDestroyItOrItsTarget) {
  const struct {
    const char* slot;
    const char* call;
    const char* act;  // with the callback's arguments as `...`
    std::string expected;
  } cases[] = {
      {"SetPlayAnimationHandleFunc", "PlayAnimation",
       "KvCutsceneDirector.StopCutSceneByName((...))", Calls(0, 4)},
      {"SetPlayAnimationHandleFunc", "PlayAnimation",
       "Engine.Object.DestroyImmediate(select(2, ...).sceneObject)",  // Hero, with the Eye
       Calls(0, 4) + "\n" + Calls(11, 13) + "\n" + Calls(14, 25)},
      {"SetBlurEffectHandleFunc", "TriggerBlurEffect", "Engine.Object.DestroyImmediate(cut)",
       Calls(0, 12)},
      {"SetDisableGameObjectHandle", "DisableGameObject",  // the items that act themselves
       "Engine.Object.DestroyImmediate(Engine.SceneObject.Find('Everything/Director/Moves'))",
       Calls(0, 26)},
  };
  for (const auto& [slot, call, act, expected] : cases) {
    Load();
    Run(fmt::format(R"(
      KvCutsceneDirector.{}(Recorder('{}', function(...) {} end))
      Engine.Time.timeScale = 100
      cut:GetComponent(Cutscene.Cutscene):Play())",
                    slot, call, act));
    Step(3);
    EXPECT_EQ(TakeCalls(), expected) << act;
    EXPECT_FALSE(SceneObject::Find("CutsceneFade")) << act;
    Run("if Engine.Object.IsAlive(cut) then Engine.Object.DestroyImmediate(cut) end");
    Run("Engine.Time.timeScale = 1");
  }
}

// A cutscene that outlives the scene keeps playing through a restart, which one of its own calls
// asks for: the old scripts' functions do nothing then, and the new ones are heard once they are
// set.
TEST_F(CutsceneLifetime, CallsNoFunctionOfClosedScriptsAfterARestart) {
  Load();
  Run(R"(
    Engine.Object.SurviveSceneLoads(cut)
    KvCutsceneDirector.SetMsgHandleFunc(Recorder('ShowAction', function()
      Engine.Scenes.Load('start')
    end))
    KvCutsceneDirector.PlayCutSceneByName('Everything'))");
  StepUntil([&] { return log.Count("KvMain start lua/main") == 2; });
  Run("KvCutsceneDirector.ShowEffect('unheard', 1)");
  Advance(2s);
  EXPECT_TRUE(Eval<bool>("calls == nil"));
  EXPECT_TRUE(SceneObject::Find("Everything"));

  Run(std::string(kRecorders) + "; KvCutsceneDirector.PlayCutSceneByName('Everything')");
  Advance(2.1s);
  EXPECT_EQ(TakeCalls(), kEveryCall);
}

}  // namespace
}  // namespace kv
