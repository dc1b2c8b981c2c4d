/*
 * Lets callbacks destroy, move, copy and switch objects while the engine is in the middle of doing
 * the same. The first tests pin down single cases by their journal or by the errors they give. The
 * last one fills the scene with Gremlins, which do random deeds in every callback and check the
 * order of their own; after each frame ExpectSoundHierarchy compares the whole tree with the
 * object table. All Gremlins share one random source and one budget of deeds, which keeps the
 * callbacks from setting each other off without end.
 */
#include <random>

#include "engine/base/describe.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "witness.h"

namespace kv {
namespace {

using HostileCallbacks = Engine;

TEST_F(HostileCallbacks, MayDestroyTheParentAtAnyPoint) {
  // The callback of b in which its parent is destroyed, and the whole journal. A b that was never
  // enabled gets no disable, but each created witness gets exactly one destroy. In the "disable"
  // case b is already being destroyed when a goes, so its own destroy comes after the parent's.
  const std::pair<std::string, std::string> cases[] = {
      {"create", "b.create a.disable a.destroy b.destroy"},
      {"enable", "b.create b.enable a.disable b.disable a.destroy b.destroy"},
      {"start", "b.create b.enable a.start b.start a.disable b.disable a.destroy b.destroy"},
      {"disable", "b.create b.enable a.start b.start b.disable a.disable a.destroy b.destroy"},
      {"destroy", "b.create b.enable a.start b.start b.disable b.destroy a.disable a.destroy"},
  };
  for (const auto& [callback, expected] : cases) {
    SceneObject& a = NewWitness("a").GetSceneObject();
    // Replaces the whole map, so the callback of the case before is gone.
    Witness::on = {{"b." + callback, [&](Witness&) { a.DestroyImmediate(); }}};
    TakeJournal();
    // A handle, because b may already be dead when this returns.
    const Handle<Witness> b = NewWitness("b", &a);
    Step();
    // Needed for the last two cases, where only the end of b sets off the end of a.
    if (b) b->GetSceneObject().DestroyImmediate();
    EXPECT_EQ(TakeJournal(), expected) << callback;
    EXPECT_EQ(ObjectTable::LiveCount(), 0U) << callback;
  }
}

TEST_F(HostileCallbacks, OnEnableNeverInterruptsOnCreate) {
  Witness::on["a.create"] = [](Witness& self) {
    self.GetSceneObject().SetActive(false);
    self.GetSceneObject().SetActive(true);
    // Marks the end of OnCreate: the enable must come after it, and only once although the object
    // was switched off and on.
    Note("created");
  };
  NewWitness("a");
  EXPECT_EQ(TakeJournal(), "a.create created a.enable");
}

Routine NoteRunning() {
  Note("ran");
  co_return;
}

TEST_F(HostileCallbacks, ADyingOrDeadObjectTakesNothingInAndLetsNothingOut) {
  const Handle<SceneObject> parent = NewObject("parent");
  Witness& a = NewWitness("a", parent.Get());
  SceneObject& other = NewObject("other");
  // Called twice, from within OnDestroy and after the object has died; both times the answers must
  // be the same.
  const auto expectRefusals = [&] {
    const auto refused = StartsWith("DestroyedObject");
    EXPECT_THAT(FailureOf([&] { a.GetSceneObject().AddComponent<Witness>(); }), refused);
    EXPECT_THAT(FailureOf([&] { a.GetTransform().SetParent(nullptr); }), refused);
    EXPECT_THAT(FailureOf([&] { other.GetTransform().SetParent(&a.GetTransform()); }), refused);
    EXPECT_THAT(FailureOf([&] { Instantiate(other, &a.GetTransform()); }), refused);
    EXPECT_EQ(SceneObject::Find("a"), nullptr);
    // Refused without an error. Neither this routine nor the call below may leave a note in the
    // journal.
    EXPECT_FALSE(a.StartRoutine(NoteRunning()));
    a.CallLater("call", 0, [] { Note("called"); });
    // Destroying again must do nothing, or the journal would hold a second a.destroy.
    a.DestroyImmediate();
  };
  Witness::on["a.destroy"] = [&](Witness&) {
    // While it is dying, a can still be found through its parent, though no longer by name.
    EXPECT_EQ(parent->GetComponentInChildren<Witness>(), &a);
    expectRefusals();
  };
  TakeJournal();
  parent->DestroyImmediate();
  expectRefusals();
  // Frames in which anything wrongly accepted would run.
  Step(2);
  EXPECT_EQ(TakeJournal(), "a.disable a.destroy");
}

TEST_F(HostileCallbacks, EndlessRecursionIsAnErrorAndNotACrash) {
  // Each copy runs this callback too and asks for two more, so n levels would make about 2^n
  // copies.
  Witness::on["a.create"] = [](Witness& self) {
    Instantiate(self.GetSceneObject());
    Instantiate(self.GetSceneObject());
  };
  NewWitness("a");
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("nested more than")));
  // The depth must be back at zero after the failure, or this would be refused as well.
  EXPECT_TRUE(NewWitness("b").IsActiveAndEnabled());
}

// Does something at random in every callback, and checks that its own callbacks come in order.
class Gremlin : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static inline std::mt19937 random;
  // What may still be done before the budget is filled up again; every deed counts, however deeply
  // its callback is nested.
  static inline int deedsLeft = 0;
  static inline int created = 0;
  static inline int destroyed = 0;

  static void Meddle(Gremlin* self);
  // Gives 0 to count - 1; count must not be 0.
  static std::size_t Below(std::size_t count) { return random() % count; }

  // Holds between frames: a Gremlin whose object is active has been created, and it runs exactly
  // when its object is active and it is enabled. One that was never active may still wait for
  // OnCreate.
  bool IsSettled() const {
    const bool active = GetSceneObject().IsActiveInHierarchy();
    return (created_ || !active) && running_ == (active && IsEnabled());
  }

 private:
  static SceneObject& AnyObject();
  static void DoSomething(SceneObject& object, Gremlin* self);
  Routine Lurk();

  void Check(bool expected) {
    EXPECT_TRUE(expected && created_ && !destroyed_ && IsAlive() && GetSceneObject().IsAlive());
  }
  // Checks first, because meddling may destroy this very Gremlin.
  void CheckAndMeddle(bool expected) {
    Check(expected);
    Meddle(this);
  }

  void OnCreate() override {
    ++created;
    // The exchange sets the flag before the check, which demands it, and before the meddling,
    // whose nested callbacks read it. The old value shows whether this is the first call.
    CheckAndMeddle(!std::exchange(created_, true));
  }
  void OnDestroy() override {
    ++destroyed;
    // Comes before the flag is set, as Check refuses a destroyed Gremlin. OnDisable must have
    // cleared running_ by now; any callback that checks after this one fails.
    Check(!running_);
    destroyed_ = true;
    Meddle(this);
  }
  void OnEnable() override { CheckAndMeddle(!std::exchange(running_, true)); }
  void OnDisable() override { CheckAndMeddle(std::exchange(running_, false)); }
  void OnStart() override { CheckAndMeddle(running_ && !std::exchange(started_, true)); }
  void OnFixedStep() override { CheckAndMeddle(running_ && started_); }
  void OnFrame() override { CheckAndMeddle(running_ && started_); }
  void OnLateFrame() override { CheckAndMeddle(running_ && started_); }
  void OnPause(bool) override { CheckAndMeddle(true); }
  void OnTransformChanged() override { CheckAndMeddle(true); }
  void OnParentChanged() override { CheckAndMeddle(true); }
  void OnChildrenChanged() override { CheckAndMeddle(true); }

  bool created_ = false, running_ = false, started_ = false, destroyed_ = false;
};

const Type Gremlin::kType = Describe<Gremlin>("Test.Gremlin");

Routine Gremlin::Lurk() {
  // Holds no object, but a shared_ptr calls its deleter even for null. So Meddle runs when the
  // routine's frame goes away, whether it has finished or was dropped halfway.
  const std::shared_ptr<void> meddlesWhenDropped(nullptr, [this](void*) { Meddle(this); });
  for (int i = 0; i < 3; ++i) {
    CheckAndMeddle(GetSceneObject().IsActiveInHierarchy());
    // Three passes with a chance of one in four start 0.75 nested routines on average, so the
    // nesting dies out.
    if (Below(4) == 0) {
      co_await Lurk();
    } else {
      co_await NextFrame{};
    }
    co_await EndOfFrame{};
  }
}

SceneObject& Gremlin::AnyObject() {
  const auto objects = ObjectTable::FindAll(SceneObject::kType);
  // Keeps the scene from running empty, and with it Below from getting a count of 0.
  if (objects.size() < 8) return NewObject("new");
  return *objects[Below(objects.size())].As<SceneObject>();
}

void Gremlin::Meddle(Gremlin* self) {
  // Goes on with a chance of 2 in 5, which makes two thirds of a deed per callback on average.
  while (deedsLeft > 0 && Below(5) < 2) {
    // Counted before the deed, since the deed may come back here through other callbacks.
    --deedsLeft;
    SceneObject* target = self && Below(2) ? &self->GetSceneObject() : &AnyObject();
    Transform* parent = target->GetTransform().Parent();
    if (parent && Below(3) == 0) target = &parent->GetSceneObject();
    try {
      DoSomething(*target, self);
    } catch (const Error&) {
      // A refusal is a fine answer to most of this.
    }
  }
}

void Gremlin::DoSomething(SceneObject& object, Gremlin* self) {
  Transform& transform = object.GetTransform();
  Gremlin* gremlin = Below(2) ? self : object.GetComponent<Gremlin>();
  const bool crowded = ObjectTable::LiveCount() > 150;
  // Cases from 12 on need a Gremlin, and the object may have none. With one, 0 to 16 can come up,
  // and 16 goes to default.
  switch (Below(gremlin ? 17 : 12)) {
    case 0: return object.DestroyImmediate();
    case 1: return Destroy(object);
    case 2: return object.SetActive(false);
    case 3: return object.SetActive(true);
    case 4: return transform.SetParent(&AnyObject().GetTransform());
    case 5: return transform.SetParent(nullptr);
    case 6: return transform.SetSiblingIndex(static_cast<int>(Below(4)));
    case 7: return transform.SetPosition(transform.Position() + kUp);
    case 8: return void(object.AddComponent<Plate>());
    case 9: return void(object.AddComponent<Gremlin>());
    case 10: return void(NewObject("child", &object).AddComponent<Gremlin>());
    // Copying takes the whole subtree along and could multiply the scene, so it stops above 150
    // live objects.
    case 11: return crowded ? void() : void(Instantiate(object, &AnyObject().GetTransform()));
    case 12: return gremlin->DestroyImmediate();
    case 13: return gremlin->SetEnabled(!gremlin->IsEnabled());
    case 14: return gremlin->StopAllRoutines();
    case 15: return gremlin->CallLater("call", 0, [gremlin] { Meddle(gremlin); });
    default:
      // Lurk demands an active object at its very first check.
      if (gremlin->IsActiveAndEnabled() && gremlin->GetSceneObject().IsActiveInHierarchy()) {
        gremlin->StartRoutine(gremlin->Lurk());
      }
  }
}

void ExpectSoundHierarchy() {
  std::size_t reached = 0;
  for (const auto& handle : ObjectTable::FindAll(SceneObject::kType)) {
    const SceneObject& object = *handle.As<SceneObject>();
    const Transform& transform = object.GetTransform();
    const Transform* parent = transform.Parent();
    // Counts each object with its components. If the sum misses LiveCount, a component has
    // outlived its object or is no longer listed in it.
    reached += 1 + object.Components().size();
    EXPECT_EQ(object.IsActiveInHierarchy(),
              object.IsActiveSelf() && (!parent || parent->GetSceneObject().IsActiveInHierarchy()));
    if (!parent) continue;
    EXPECT_EQ(&parent->GetChild(transform.SiblingIndex()), &transform);
    // A plain sum is enough because no deed turns or scales anything.
    EXPECT_THAT(transform.Position(), IsNear(parent->Position() + transform.LocalPosition()));
  }
  EXPECT_EQ(reached, ObjectTable::LiveCount());
  for (const auto& gremlin : ObjectTable::FindAll(Gremlin::kType)) {
    EXPECT_TRUE(gremlin.As<Gremlin>()->IsSettled());
  }
}

TEST_F(HostileCallbacks, AtRandomKeepEveryPromise) {
  Gremlin::random.seed(20240);
  // Stops at the first frame that fails, before its consequences bury the cause.
  for (int frame = 0; frame < 1500 && !HasFailure(); ++frame) {
    Gremlin::deedsLeft = 60;
    NewObject("root").AddComponent<Gremlin>();
    // Pauses in every fiftieth frame and resumes in the next.
    FrameLoop::SetPaused(frame % 50 == 0);
    Step();
    ExpectSoundHierarchy();
    if (frame % 100 != 99) continue;
    // Fills up the budget so that the shutdown is meddled with too.
    Gremlin::deedsLeft = 60;
    FrameLoop::ShutDown();
    EXPECT_EQ(ObjectTable::LiveCount(), 0U);
    // Every OnCreate so far has been matched by one OnDestroy.
    EXPECT_EQ(Gremlin::destroyed, Gremlin::created);
  }
  EXPECT_GT(Gremlin::created, 1000);  // or the run showed little
}

}  // namespace
}  // namespace kv
