/*
 * Checks that a message sent by name reaches each component with a matching entry, and how its
 * text or object becomes the method's argument. The receivers register their methods with
 * Message<>() in their type descriptions, and SendMessage() looks them up there. The journal tells
 * which receivers ran and in what order.
 */
#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"
#include "witness.h"

namespace kv {

// Receivers of messages, one deriving from the other, and a plain component without any.
class Hearer : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  void Hear(const std::string& text) { Note(Name() + ".hear(" + text + ")"); }
  // The entry is noted before anything else happens, so the journal shows the call even when it
  // throws or destroys the object.
  void Shout(const std::string& text) {
    Note(Name() + ".shout(" + text + ")");
    if (text == "fail") throw Error(ErrorKind::InvalidOperation, "shouting failed");
    if (text == "end") GetSceneObject().DestroyImmediate();
  }
};

class LoudHearer : public Hearer {
  KV_TYPE(Hearer)

 public:
  void Shout(const std::string& text) { Note(Name() + ".loud(" + text + ")"); }
};

// One that takes nothing, and one that takes an object.
class Taker : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  void Poke() { Note(Name() + ".poke"); }
  void Take(const Badge& badge) { Note(Name() + ".take(" + badge.Name() + ")"); }
};

const Type Taker::kType =
    Describe<Taker>("Test.Taker").Message<&Taker::Poke>("Poke").Message<&Taker::Take>("Take");
const Type Hearer::kType =
    Describe<Hearer>("Test.Hearer").Message<&Hearer::Hear>("Hear").Message<&Hearer::Shout>("Shout");
// Shout() is not virtual, so the derived class needs an entry of its own to be called instead of
// its base. Hear() has none here and is found through Hearer.
const Type LoudHearer::kType =
    Describe<LoudHearer>("Test.LoudHearer").Message<&LoudHearer::Shout>("Shout");

namespace {

using Messages = Engine;

TEST_F(Messages, EachComponentWithTheMethodHearsItInOrder) {
  SceneObject& a = NewObject("a");
  a.AddComponent<Hearer>();
  a.AddComponent<Badge>();
  a.AddComponent<LoudHearer>();
  TakeJournal();

  EXPECT_TRUE(a.SendMessage("Hear", "中文"));
  EXPECT_EQ(TakeJournal(), "a.hear(中文) a.hear(中文)");
  // The class's own entry stands before its base's.
  EXPECT_TRUE(a.SendMessage("Shout", "x"));
  EXPECT_EQ(TakeJournal(), "a.shout(x) a.loud(x)");
  // The result is false when no component has such a method.
  EXPECT_FALSE(a.SendMessage("Whisper", "x"));
  EXPECT_FALSE(NewObject("b").SendMessage("Hear", "x"));
}

TEST_F(Messages, AFailingReceiverStopsNoOtherAndOneMayDestroyTheObject) {
  SceneObject& a = NewObject("a");
  a.AddComponent<Hearer>();
  a.AddComponent<LoudHearer>();
  TakeJournal();

  // The error of the first receiver goes to the log, and neither the second receiver nor the
  // sender is disturbed.
  a.SendMessage("Shout", "fail");
  EXPECT_EQ(TakeJournal(), "a.shout(fail) a.loud(fail)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("shouting failed")));

  a.SendMessage("Shout", "end");
  // The first receiver destroyed the object, so the second is no longer called, and a further
  // message throws.
  EXPECT_EQ(TakeJournal(), "a.shout(end)");
  EXPECT_THROW(a.SendMessage("Hear", "x"), Error);
}

TEST_F(Messages, AMemberMayTakeNothingOrTheMessagesObject) {
  SceneObject& a = NewObject("a");
  a.AddComponent<Taker>();
  const Badge& badge = NewObject("b").AddComponent<Badge>();
  TakeJournal();

  EXPECT_TRUE(a.SendMessage("Poke", "x"));
  EXPECT_TRUE(a.SendMessage("Take", "x", &badge));
  // A scene object is not the Badge that Take() asks for: the method is not called, and the
  // mismatch is logged.
  a.SendMessage("Take", "x", &a);
  EXPECT_EQ(TakeJournal(), "a.poke a.take(b)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("this message takes a Badge")));
}

}  // namespace
}  // namespace kv
