/*
 * Moves a solid sphere through a trigger box, one fixed step at a time, and reads what a listener
 * on each side heard. A pair is heard as an enter, a stay for each further step and one exit.
 */
#include "engine/base/describe.h"
#include "engine/physics/placing.h"
#include "engine/scene/frame_loop.h"
#include "support/engine.h"

namespace kv {
namespace {

// Writes a visit as text: "(" for enter, "." for stay and ")" for exit.
class Doorman : public Behaviour, public TriggerListener {
  KV_TYPE(Behaviour)

 public:
  void OnTriggerEnter(Collider& other) override {
    heard += '(';
    if (throwsOut) other.GetSceneObject().DestroyImmediate();
  }
  void OnTriggerStay(Collider&) override { heard += '.'; }
  void OnTriggerExit(Collider&) override { heard += ')'; }

  std::string heard;
  bool throwsOut = false;
};

const Type Doorman::kType = Describe<Doorman>("Test.Doorman");

class Triggers : public Engine {
 protected:
  Triggers() { zone.SetTrigger(true); }
  static void FixedStep() { FrameLoop::Step(0.02); }

  BoxCollider& zone = PlaceCollider({}, {4, 4, 4});
  SphereCollider& visitor = PlaceCollider<SphereCollider>({10, 0, 0});
  Doorman& atZone = zone.GetSceneObject().AddComponent<Doorman>();
  Doorman& atVisitor = visitor.GetSceneObject().AddComponent<Doorman>();
};

TEST_F(Triggers, BothSidesHearAVisitFromEnterToExit) {
  // They touch while |x| is below 2 + 0.5. So 2.6 is outside, 2.4 enters, two steps stay, -2.6
  // leaves and 0 enters again; disabling then ends that visit once, and the last step adds
  // nothing.
  for (const float x : {2.6F, 2.4F, 2.4F, 0.0F, -2.6F, 0.0F}) {
    visitor.GetTransform().SetPosition({x, 0, 0});
    FixedStep();
  }
  visitor.SetEnabled(false);
  FixedStep();
  FixedStep();
  EXPECT_EQ(atZone.heard, "(..)()");
  EXPECT_EQ(atVisitor.heard, "(..)()");
}

TEST_F(Triggers, AListenerMayDestroyTheVisitor) {
  atZone.throwsOut = true;
  zone.GetTransform().SetPosition({10, 0, 0});
  FixedStep();
  FixedStep();
  EXPECT_EQ(atZone.heard, "(");
}

TEST_F(Triggers, OnlyASolidOfAnotherObjectVisits) {
  zone.GetSceneObject().AddComponent<CapsuleCollider>();
  visitor.GetTransform().SetPosition({});
  // Heard step by step: "(", "()", ".", ")(", ".". Each change of kind ends one visit and begins
  // the other.
  for (const bool isTrigger : {true, false, false, true, true}) {
    visitor.SetTrigger(isTrigger);
    FixedStep();
  }
  // While it is a trigger itself, the capsule visits it.
  EXPECT_EQ(atVisitor.heard, "(().)(.");
}

}  // namespace
}  // namespace kv
