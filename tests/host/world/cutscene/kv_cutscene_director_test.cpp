/*
 * Drives a cutscene by name through the Lua table KvCutsceneDirector and checks both of its
 * effects: the calls that reach script functions, and the changes that items make to the scene
 * themselves. Most tests load the fixture's cutscene, advance the clock to a chosen moment and
 * compare the recorded calls or the objects' state with values worked out from the running time.
 * Names that a script sets without `local` are globals, which is how later Run and Eval calls
 * still find them. The moments are tied to the authored fire times, so a change to those shifts
 * the expected values too.
 */
#include "host/world/cutscene/kv_cutscene_director.h"

#include "cutscene_game.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

using Director = CutsceneGame;

TEST_F(Director, HandsTheScriptsEveryItemWithItsValuesInTimeOrder) {
  Load();
  Run("KvCutsceneDirector.PlayCutSceneByName('Everything')");
  Advance(2.1s);
  EXPECT_EQ(TakeCalls(), kEveryCall);
  // A cutscene that has run to its end is back in state 0, and the Play below starts it from the
  // beginning without another Load.
  EXPECT_EQ(Eval<int>("cut:GetComponent(Cutscene.Cutscene).state"), 0);

  // At scale 100 a frame of 1/60 s covers 1.67 s, so many items fall due together and their order
  // must come from their times, not from the frames. The recorded SetTimeScale call changes
  // nothing, as its recorder only writes it down.
  Run("Engine.Time.timeScale = 100; KvCutsceneDirector.PlayCutSceneByName('Everything')");
  Step();  // 1.67 s of it in one frame
  Step();
  EXPECT_EQ(TakeCalls(), kEveryCall) << "the same in two long frames";
}

// Each time up to 1.15 s, and then on to its end at 1.305 s or stopped there. ShakeObject alone
// leaves its object where it has moved it.
TEST_F(Director, ItemsThatActThemselvesPutBackWhatTheyChangedOnEndAndOnStop) {
  Load();
  // Into gives the seconds since 1.005 s, the start from which the lens, beat and fade values
  // below are worked out.
  Run(R"(
    eye = cut.transform:Find('Cast/Hero/Eye')
    lens = eye:GetComponent(Engine.Camera)
    function Place(name) return cut.transform:Find('Cast/' .. name).localPosition end
    function Into() return cut:GetComponent(Cutscene.Cutscene).runningTime - 1.005 end)");
  for (const std::string_view ending : {"end", "stop"}) {
    // Taken anew in each round, because the first round leaves Drifter where it moved it.
    const float drifterFrom = Eval<float>("Place('Drifter').y");
    // In the second round the cutscene is still under way from the first, and Play alone would not
    // take it back to the start. In the first round this stops one that has not been played.
    Run("KvCutsceneDirector.StopCutSceneByName('Everything')");
    Run("KvCutsceneDirector.PlayCutSceneByName('Everything')");
    Advance(1.15s);
    const float into = Eval<float>("Into()");
    // 1.15 - 1.005 = 0.145. The checks below build on this value, so the test ends here if the
    // clock is off.
    ASSERT_NEAR(into, 0.145, 1e-3);
    // 20 + 200 * 0.145 = 49 degrees, on the way from 20.
    EXPECT_NEAR(Eval<float>("lens.fieldOfView"), 20 + 200 * into, 1e-3) << ending;
    // Each beat starts again from z = 0 and the second begins 0.1 s in, which leaves 0.145 - 0.1 =
    // 0.045.
    EXPECT_NEAR(Eval<float>("eye.localPosition.z"), into - 0.1F, 1e-4) << "the second beat";
    // Only the distance from the resting place (1, 2, 3) is checked, between 0 and 0.5, so the
    // direction of the jolt is left open.
    const float jolt = Eval<float>("(Place('Jolted') - Engine.Vector3(1, 2, 3)).magnitude");
    EXPECT_GT(jolt, 0);
    EXPECT_LE(jolt, 0.5);
    EXPECT_THAT(Eval<Vector3>("Place('Swayed')"), IsNear({7, 0, 2}));
    // At 60 frames a second, 1.005 s falls between frames 60 and 61, and 1.15 s is frame 69:
    // frames 61 to 69 make nine moves, 0.45 in all.
    EXPECT_NEAR(Eval<float>("Place('Drifter').y") - drifterFrom, 0.05F * 9, 1e-4)
        << "0.05 after each of nine frames";
    ASSERT_TRUE(SceneObject::Find("CutsceneFade"));
    const Color shade =
        Eval<Color>("Item('Director/Moves/fromBlack', FadeFromBlackEx).image.color");
    EXPECT_EQ(Vector3(shade.r, shade.g, shade.b), Vector3(0));
    // A quarter cosine over 0.2 s: at 0.145 s the angle is 65.25 degrees and the alpha about 0.42.
    EXPECT_NEAR(shade.a, std::cos(into / 0.2 * M_PI / 2), 1e-4);

    if (ending == "stop") {
      Run("KvCutsceneDirector.StopCutSceneByName('Everything')");
      Step();
    } else {
      // This reaches 1.35 s, past the end at 1.305 s but short of 1.355 s, when the white fade
      // would bring a new CutsceneFade and fail the check below.
      Advance(0.2s);  // before the next fade
    }
    EXPECT_FLOAT_EQ(Eval<float>("lens.fieldOfView"), 60) << ending;
    EXPECT_THAT(Eval<Vector3>("eye.localPosition"), IsNear({0, 1.5, 0})) << ending;
    EXPECT_THAT(Eval<Vector3>("Place('Jolted')"), IsNear({1, 2, 3})) << ending;
    EXPECT_THAT(Eval<Vector3>("Place('Swayed')"), IsNear({5, 0, 0})) << ending;
    EXPECT_FALSE(SceneObject::Find("CutsceneFade")) << ending;
    // Drifter is not put back, but it must stop moving, so five more frames may not change its
    // height at all.
    const float drifted = Eval<float>("Place('Drifter').y");
    Step(5);
    EXPECT_EQ(Eval<float>("Place('Drifter').y"), drifted) << ending;
  }
}

// The later fades, one after another: "to" fades rise along a quarter sine to their colour.
TEST_F(Director, FadesComeAndGoInTheirColours) {
  Load();
  Run("KvCutsceneDirector.PlayCutSceneByName('Everything')");
  Advance(1.45s);
  // The white fade starts at 1.355 s and lasts 0.2 s. At 1.45 s it is 0.095 s in, an angle of
  // 42.75 degrees and an alpha of about 0.68.
  const float into = Eval<float>("cut:GetComponent(Cutscene.Cutscene).runningTime") - 1.355F;
  const Color white = Eval<Color>("Item('Director/Moves/toWhite', FadeToWhiteEx).image.color");
  EXPECT_EQ(Vector3(white.r, white.g, white.b), Vector3(1));
  EXPECT_NEAR(white.a, std::sin(into / 0.2 * M_PI / 2), 1e-4);
  Advance(0.35s);  // 1.8 s
  // The item is a FadeToBlackEx, yet it shows blue: the colour comes from the item's own `To`
  // value and not from its type.
  const Color blue = Eval<Color>("Item('Director/Moves/toBlue', FadeToBlackEx).image.color");
  EXPECT_EQ(Vector3(blue.r, blue.g, blue.b), Vector3(0, 0, 1));
  Advance(0.1s);
  EXPECT_FALSE(SceneObject::Find("CutsceneFade"));
}

// Runs without Load, so the effect slot is empty at first and 'unheard' is dropped without an
// error. The second function replaces the first instead of joining it, and what it returns is not
// used.
TEST_F(Director, KeepsTheLastFunctionOfASlotAndDropsWhatComesWithoutOne) {
  Run(R"(
    heard = {}
    KvCutsceneDirector.ShowEffect('unheard', 1)
    KvCutsceneDirector.SetEffectHandleFunc(function(name) heard[#heard + 1] = 'first ' .. name end)
    KvCutsceneDirector.SetEffectHandleFunc(function(name, duration)
      heard[#heard + 1] = name .. ' ' .. duration
      return 'ignored'
    end)
    KvCutsceneDirector.ShowEffect('sparkle', 2))");
  EXPECT_EQ(Eval<std::string>("table.concat(heard, ', ')"), "sparkle 2");
  // Setting nil empties the slot again, so the count stays at the one call heard before.
  Run("KvCutsceneDirector.SetEffectHandleFunc(nil); KvCutsceneDirector.ShowEffect('gone', 3)");
  EXPECT_EQ(Eval<int>("#heard"), 1);
}

TEST_F(Director, PlaysPausesSkipsAndStopsCutscenesByName) {
  Load();
  // Adds a shot that holds the camera Lens from 0.1 s to 1.1 s. Prop exists but is no cutscene and
  // Nowhere does not exist; playing or skipping such names must do nothing and raise no error.
  Run(R"(
    local lens = Engine.SceneObject('Lens'):AddComponent(Engine.Camera)
    lens.enabled = false
    local shots = Engine.SceneObject('Shots')
    shots:AddComponent(Cutscene.Track)
    shots.transform:SetParent(cut.transform:Find('Director'), false)
    local shot = Engine.SceneObject('shot')
    shot.transform:SetParent(shots.transform, false)
    shot = shot:AddComponent(Cutscene.Shot)
    shot.fireTime, shot.duration, shot.camera = 0.1, 1, lens
    Engine.SceneObject('Prop')
    for _, name in ipairs({'Prop', 'Nowhere', ''}) do
      KvCutsceneDirector.PlayCutSceneByName(name)
      KvCutsceneDirector.SkipCutSceneByName(name)
    end
    KvCutsceneDirector.PlayCutSceneByName('Everything'))");
  Advance(0.2s);
  EXPECT_EQ(TakeCalls(),
            "CutSceneBegin('Everything', 'opening')\n"
            "ShowAction('Everything', 'wave;hand|left')\n"
            "ShowActionByGameObject('Everything', Mark (Engine.Transform), 'look')");
  // At 0.2 s the shot is live, and what comes back is its camera component, not a scene object.
  EXPECT_EQ(Eval<std::string>("tostring(KvCutsceneDirector.GetCurrentGameObject())"),
            "Lens (Engine.Camera)");

  Run("KvCutsceneDirector.PauseCutSceneByName('Everything')");
  Advance(1s);
  EXPECT_EQ(TakeCalls(), "");
  // Play on a paused cutscene goes on from 0.2 s: the next call is PlayAnimation, with no second
  // CutSceneBegin.
  Run("KvCutsceneDirector.PlayCutSceneByName('Everything')");
  Advance(0.05s);
  EXPECT_EQ(TakeCalls(), "PlayAnimation('Everything', Hero (Engine.Transform), 'Run', true)");

  Run("KvCutsceneDirector.SkipCutSceneByName('Everything')");
  // Taken without a frame in between, since Skip makes the remaining calls before it returns.
  const std::string skipped = TakeCalls();
  EXPECT_THAT(skipped, testing::StartsWith("TalkBubbleByText("));
  EXPECT_THAT(skipped, testing::EndsWith("CutScenePause('Everything', 'think')\n"
                                         "TriggerBlurEffect(true, Mark (Engine.SceneObject))\n"
                                         "TriggerFogEffect(true, (0.5, 0.25, 1, 1), 10, 80.5, 3)\n"
                                         "CutSceneFinished('Everything', 'closing')"))
      << "the events that remain, and no action that had not begun";
  EXPECT_EQ(Eval<std::string>("tostring(KvCutsceneDirector.GetCurrentGameObject())"), "nil");

  Run("KvCutsceneDirector.PlayCutSceneByName('Everything')");
  Advance(0.1s);
  Run("KvCutsceneDirector.StopCutSceneByName('Everything')");
  Advance(1s);
  // Stop is silent: unlike a skip, it sends neither the remaining events nor CutSceneFinished.
  EXPECT_EQ(TakeCalls(), "CutSceneBegin('Everything', 'opening')");
}

TEST_F(Director, PutsNamedObjectsInThePlacesOfAMultiActorGroup) {
  folder.Write("resources/cast.prefab", R"({"name": "Cast", "children": [
    {"name": "old0", "id": "old0"}, {"name": "old1", "id": "old1"}, {"name": "old2", "id": "old2"},
    {"name": "Group", "components": [{"type": "Cutscene.MultiActorTrackGroup",
      "actors": [{"object": "old0"}, {"object": "old1"}, {"object": "old2"}]}]}]})");
  Run(R"(
    Engine.Object.Instantiate(Engine.Resources.Load('cast'))
    Engine.SceneObject('a'); Engine.SceneObject('b')
    group = Engine.SceneObject.Find('Cast/Group'):GetComponent(Cutscene.MultiActorTrackGroup)
    function Names()
      local names = {}
      for i, actor in ipairs(group.actors) do names[i] = actor.name end
      return table.concat(names, ' ')
    end)");
  // The cases share one group, so each starts from the actors the one before left. Names fill
  // places by position: an empty or unknown name leaves its place alone, as in "a||b", which keeps
  // old1, and a fourth name for three places is dropped. A path without a group changes nothing.
  const struct {
    const char* path;
    const char* names;
    const char* actors;
  } cases[] = {
      {"Cast/Group", "a||b", "a old1 b"},
      {"Cast/Group", "b", "b old1 b"},
      {"Cast/Group", "missing|a|b|a", "b a b"},
      {"Cast", "a|a|a", "b a b"},
      {"Nowhere", "a|a|a", "b a b"},
      {"Cast/Group", "||", "b a b"},
  };
  for (const auto& [path, names, actors] : cases) {
    Run(fmt::format("KvCutsceneDirector.GetMutiActorTrackGroup('{}', '{}')", path, names));
    EXPECT_EQ(Eval<std::string>("Names()"), actors) << path << " " << names;
  }
  // Once an object with an empty name exists, the empty piece finds it and the middle place
  // changes too; its empty name gives the two spaces in the result.
  Run("Engine.SceneObject('')");
  Run("KvCutsceneDirector.GetMutiActorTrackGroup('Cast/Group', 'a||a')");
  EXPECT_EQ(Eval<std::string>("Names()"), "a  a") << "an object without a name is found by none";
}

TEST_F(Director, LetsScriptsReadAndChangeWhatTheItemsHold) {
  Load();
  // `info` is assigned as a whole, here with the second entry alone, so Ann's line is gone and
  // Bob's changed line is the only one sent.
  Run(R"(
    jump = Item('HeroGroup/Events/jump', PlayAction)
    talk = Item('Director/Globals/talk', ShowTextByTalk)
    local lines = talk.info
    lines[2].msg = 'Off we go'
    talk.info = {lines[2]}
    Item('Director/Globals/barrage', ShowBarrageText).direction = ShowBarrageText.Direction.FromTopToBottom
    Item('Director/Moves/sway', ShakeEx).shakeDirection = ShakeEx.Direction.Y)");
  EXPECT_EQ(Eval<int>("jump.effectInfo[2].mountName"), Eval<int>("PlayAction.MountName.Edx_spine"));
  EXPECT_EQ(Eval<std::string>("jump.effectInfo[1].prefab.name"), "Spark");
  EXPECT_EQ(Eval<float>("Item('Director/Moves/fromWhite', FadeFromWhiteEx).From.g"), 1);
  // The fade test fetches this same item as FadeToBlackEx; here it is found by the type
  // ScreenFade.
  EXPECT_EQ(Eval<float>("Item('Director/Moves/toBlue', ScreenFade).To.b"), 1);
  Run("KvCutsceneDirector.PlayCutSceneByName('Everything')");
  Advance(1.15s);
  const std::string calls = TakeCalls();
  EXPECT_THAT(calls,
              HasSubstr("ShowTextByTalk('False;Bob;Off we go;2;False;RGBA(1.000, 1.000, "
                        "1.000, 1.000);22;True;RGBA(0.200, 0.400, 0.600, 0.800);16', false)"));
  // The new direction arrives as 2 in the fifth argument, where the authored one was 6.
  EXPECT_THAT(calls, HasSubstr("ShowBarrageText('Wow', 30, (1, 0, 0, 0.5), 1.5, 2, true"));
  EXPECT_THAT(Eval<Vector3>("cut.transform:Find('Cast/Swayed').localPosition"), IsNear({5, 2, 0}));
}

}  // namespace
}  // namespace kv
