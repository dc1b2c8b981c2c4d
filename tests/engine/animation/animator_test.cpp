/*
 * Plays animators over a controller of two layers and checks what they report, in order. State
 * behaviours and clip events write to the same journal through Note, and TakeJournal reads and
 * empties it, so one string shows how entering, leaving and events interleave. Time moves only
 * when a test steps or advances the frame loop.
 */
#include "engine/animation/animator.h"

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/witness.h"

namespace kv {

// Notes the states that it is told of, as layer:state.
class StateNoter : public StateMachineBehaviour {
  KV_TYPE(StateMachineBehaviour)

 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override {
    Note("enter " + Where(animator, info, layer));
  }
  void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override {
    Note("exit " + Where(animator, info, layer));
  }

 private:
  static std::string Where(Animator& animator, const AnimatorStateInfo& info, int layer) {
    for (const char* state : {"Idle", "Wave", "Hold"}) {
      // The name is qualified by the layer, as in "Base.Wave", so a state reported with the wrong
      // layer comes out as "?" and fails the comparison.
      if (info.IsName(animator.GetLayerName(layer) + "." + state)) {
        return std::to_string(layer) + ":" + state;
      }
    }
    return "?";
  }
};

// Hears the events of the clips below, each in the form that its member takes.
class Listener : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static inline std::function<void(Listener&)> onWaved;

  void Step(const std::string& foot) { Note("step(" + foot + ")"); }
  void Begin() { Note("begin"); }
  void Waved(const AnimationEvent& event) {
    // Noted before onWaved runs, since that function may destroy this listener.
    Note("waved(" + event.animatorClipInfo.clip->Name() + ")");
    if (onWaved) onWaved(*this);
  }
};

// These registered names are what data refers to: functionName in an event must equal a message
// name, and "behaviours" in an asset takes the full "Test.StateNoter".
const Type StateNoter::kType = Describe<StateNoter>("Test.StateNoter");
const Type Listener::kType = Describe<Listener>("Test.Listener")
                                 .Message<&Listener::Step>("Step")
                                 .Message<&Listener::Begin>("Begin")
                                 .Message<&Listener::Waved>("Waved");

namespace {

void AddEvent(AnimationClip& clip, float time, std::string function, std::string text = {}) {
  AnimationEvent event;
  event.time = time;
  event.functionName = std::move(function);
  event.stringParameter = std::move(text);
  clip.AddEvent(event);
}

// An empty next leaves the animator in the state; otherwise it goes on to the named state when the
// clip ends. Each state made here carries a StateNoter, so no change goes unrecorded.
AnimatorState State(std::string name, Handle<AnimationClip> clip = {}, std::string next = {}) {
  AnimatorState state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.next = std::move(next);
  state.behaviours.types = {&StateNoter::kType};
  return state;
}

AnimatorLayer Layer(std::string name, std::vector<AnimatorState> states) {
  AnimatorLayer layer;
  layer.name = std::move(name);
  layer.states = std::move(states);
  return layer;
}

class Animators : public Engine {
 protected:
  Handle<AnimatorController> MakeController() {
    idle->SetName("idle");
    idle->SetLooping(true);
    AddEvent(*idle, 0.5F, "Step", "left");
    // Added after the event at 0.5 but due before it: the tests expect begin first.
    AddEvent(*idle, 0, "Begin");
    wave->SetName("wave");
    wave->SetLength(0.5F);
    // The event lies exactly on the clip's end, so it has to fire before the state is left for
    // Idle.
    AddEvent(*wave, 0.5F, "Waved");
    const auto made = MakeCounted<AnimatorController>();
    made->layers = {Layer("Base", {State("Idle", idle), State("Wave", wave, "Idle")}),
                    Layer("Upper", {State("Hold")})};
    made->layers[0].states[1].tag = "gesture";
    return made;
  }

  Animator& NewActor() {
    SceneObject& actor = SceneObject::Create("actor");
    actor.AddComponent<Listener>();
    Animator& made = actor.AddComponent<Animator>();
    made.SetController(controller.Get());
    return made;
  }

  // Members are initialised in the order of declaration, and each step here needs the ones above:
  // MakeController fills both clips, and NewActor uses the controller.
  Handle<AnimationClip> idle = MakeCounted<AnimationClip>();
  Handle<AnimationClip> wave = MakeCounted<AnimationClip>();
  Handle<AnimatorController> controller = MakeController();
  Animator& animator = NewActor();
};

TEST_F(Animators, BeginInTheirDefaultStatesAndFireEachLoopsEvents) {
  Step();
  EXPECT_EQ(TakeJournal(), "enter 0:Idle begin enter 1:Hold");
  // The first step left the clip at 1/60 s. One more second passes 0.5 and then the loop's start
  // at 1, which gives step(left) and begin.
  Advance(1s);
  EXPECT_EQ(TakeJournal(), "step(left) begin");
  Advance(0.5s);
  EXPECT_EQ(TakeJournal(), "step(left)");

  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  // The time counts whole loops and is not wrapped: a 1/60 s step, 1 s and 0.5 s over a clip of 1
  // s.
  EXPECT_NEAR(info.normalizedTime, 1.5F + 1.0F / 60, 1e-3F);
  EXPECT_TRUE(info.loop && info.IsName("Idle") && info.IsName("Base.Idle") && !info.IsName("Wave"));
  EXPECT_EQ(info.length, 1);
  EXPECT_THAT(animator.GetCurrentAnimatorClipInfo(0),
              ElementsAre(testing::Field(&AnimatorClipInfo::clip, idle)));
  EXPECT_EQ(animator.GetLayerIndex("Upper"), 1);
  EXPECT_TRUE(animator.HasState(1, Animator::StringToHash("Upper.Hold")));
  EXPECT_FALSE(animator.HasState(1, Animator::StringToHash("Idle")));
}

TEST_F(Animators, PlayAStateFromTheNextStepAndGoOnAtItsEnd) {
  Step();
  TakeJournal();
  animator.Play("Wave");
  EXPECT_EQ(TakeJournal(), "");
  Step();
  EXPECT_EQ(TakeJournal(), "exit 0:Idle enter 0:Wave");
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsTag("gesture"));
  // Without a time, playing the current state does not restart it: the journal shows no second
  // enter, and the clip still ends after half a second.
  animator.Play("Wave");
  Advance(0.5s);
  EXPECT_EQ(TakeJournal(), "waved(wave) exit 0:Wave enter 0:Idle begin");

  // With a time given, the current state is left and entered again. It starts right on the event
  // at 0.5, which fires, while begin at 0 is passed over.
  animator.Play("Base.Idle", 0, 0.5F);
  Step();
  EXPECT_EQ(TakeJournal(), "exit 0:Idle enter 0:Idle step(left)");
}

TEST_F(Animators, PassAllThatALongFrameHoldsInTheOrderOfItsTimes) {
  animator.speed = 4;
  // 0.3 s at speed 4 is 1.2 s of clip time, which covers the events at 0, 0.5 and 1. The first
  // layer is finished before the second is entered.
  FrameLoop::Step(0.3);
  EXPECT_EQ(TakeJournal(), "enter 0:Idle begin step(left) begin enter 1:Hold");
}

TEST_F(Animators, MayBeStoppedByWhatTheirEventsDo) {
  // Silences the fixture's own animator, so that only the actors made in the loop write to the
  // journal.
  animator.SetEnabled(false);
  const std::function<void(Listener&)> hostile[] = {
      [](Listener& listener) { listener.GetSceneObject().DestroyImmediate(); },
      [](Listener& listener) {
        listener.GetSceneObject().GetComponent<Animator>()->SetEnabled(false);
      },
      [](Listener& listener) {
        listener.GetSceneObject().GetComponent<Animator>()->SetController(nullptr);
      },
  };
  for (const auto& act : hostile) {
    // A handle, because the first act destroys the object and the check after the journal must be
    // able to see that.
    const Handle<Animator> actor = NewActor();
    Listener::onWaved = act;
    actor->Play("Wave");
    Advance(1s);
    // There is no "exit 0:Wave": the act stops the animator during the event, before the change to
    // Idle that would follow it.
    EXPECT_EQ(TakeJournal(), "enter 0:Wave enter 1:Hold waved(wave)");
    if (actor) actor->GetSceneObject().DestroyImmediate();
  }
}

TEST_F(Animators, ComeFromDataAssets) {
  folder.Write("resources/anim/idle.asset", R"({"type": "Engine.AnimationClip", "loop": true,
      "events": [{"time": 0.5, "functionName": "Step", "stringParameter": "right"}]})");
  folder.Write("resources/anim/actor.asset", R"({"type": "Engine.AnimatorController",
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "clip": {"asset": "anim/idle.asset"}, "behaviours": ["Test.StateNoter"]}]}]})");
  folder.Write("resources/anim/wrong.asset", R"({"type": "Engine.AnimatorController",
      "layers": [{"name": "Base", "states": [{"name": "Idle", "behaviours": ["Listener"]}]}]})");
  Resources::Mount(folder.Path() / "resources");
  // Replaced before any frame has run, so the fixture's controller adds nothing to the journal.
  animator.SetController(Resources::Load<AnimatorController>("anim/actor").Get());
  Advance(0.6s);
  EXPECT_EQ(TakeJournal(), "enter 0:Idle step(right)");
  EXPECT_THAT(animator.GetBehaviours(StateNoter::kType), testing::SizeIs(1));

  EXPECT_THAT(FailureOf([] { Resources::Load<AnimatorController>("anim/wrong"); }),
              HasSubstr("no state machine behaviour \"Listener\""));
}

}  // namespace
}  // namespace kv
