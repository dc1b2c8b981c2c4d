/*
 * Checks when behaviours get their callbacks, how objects and components are found, and what a
 * copy takes along. NewObject() and NewWitness() build small trees, and the witnesses note each
 * callback under the name of their object. The tests step the frames, switch objects on and off,
 * and compare the order of the entries.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/layers_and_tags.h"
#include "witness.h"

namespace kv {
namespace {

using SceneObjects = Engine;

TEST_F(SceneObjects, ActivatingCreatesAndEnablesEachBehaviourInHierarchyOrder) {
  SceneObject& a = NewObject("a");
  // Switched off before anything is added, so no callback may run yet. The witnesses are then
  // added in the order b, d, c, a, which lets the later journal prove that the hierarchy decides
  // and not the order of adding.
  a.SetActive(false);
  Witness& b = NewWitness("b", &a);
  NewWitness("d", &a);
  NewWitness("c", &b.GetSceneObject());
  a.AddComponent<Witness>();
  b.SetEnabled(false);
  NewWitness("never", &a).GetSceneObject().SetActive(false);
  Step();
  EXPECT_EQ(TakeJournal(), "");

  // The disabled b is created but neither enabled nor started. The last object is switched off
  // itself and gets no callback at all, not even on destruction.
  a.SetActive(true);
  EXPECT_EQ(TakeJournal(), "a.create a.enable b.create c.create c.enable d.create d.enable");
  Step();
  EXPECT_EQ(TakeJournal(), "a.start c.start d.start");

  b.GetSceneObject().SetActive(false);
  // Enabling under an inactive object does nothing yet. Once the object is shown, only b gets a
  // start, as c has had its own.
  b.SetEnabled(true);
  b.GetSceneObject().SetActive(true);
  Step();
  EXPECT_EQ(TakeJournal(), "c.disable b.enable c.enable b.start");

  a.DestroyImmediate();
  // Every disable comes before the first destroy.
  EXPECT_EQ(TakeJournal(),
            "a.disable b.disable c.disable d.disable a.destroy b.destroy c.destroy d.destroy");
  EXPECT_EQ(ObjectTable::LiveCount(), 0U);
}

TEST_F(SceneObjects, ANewParentSwitchesTheBehavioursBelow) {
  SceneObject& hidden = NewObject("hidden");
  hidden.SetActive(false);
  Witness& a = NewWitness("a");
  a.GetTransform().SetParent(&hidden.GetTransform());
  EXPECT_FALSE(a.IsActiveAndEnabled());
  a.GetTransform().SetParent(nullptr);
  // Moving back enables the witness again but does not create it a second time.
  EXPECT_EQ(TakeJournal(), "a.create a.enable a.disable a.enable");
}

TEST_F(SceneObjects, AddComponentBringsWhatIsNeededAndRefusesOtherTypes) {
  SceneObject& a = NewObject("a");
  // The first two types are no components, and a bare Behaviour cannot be created.
  for (const Type* type : {&SceneObject::kType, &AsyncOperation::kType, &Behaviour::kType}) {
    EXPECT_THROW(a.AddComponent(*type), Error) << type->Name();
  }
  EXPECT_EQ(&a.AddComponent<Transform>(), &a.GetTransform());
  EXPECT_THROW(a.GetTransform().DestroyImmediate(), Error);

  a.AddComponent<Badge>();
  a.AddComponent<Badge>();
  std::vector<std::string_view> types;
  for (const Component* each : a.Components()) types.push_back(each->GetType().ShortName());
  // The first Badge brings the Plate, which takes the Transform's place at the front, and the
  // Witness. The second finds both present and adds just itself.
  EXPECT_THAT(types, ElementsAre("Plate", "Witness", "Badge", "Badge"));
  EXPECT_EQ(TakeJournal(), "a.create a.enable");
}

TEST_F(SceneObjects, AreFoundByNamePathAndTag) {
  SceneObject& hidden = NewObject("x");
  hidden.SetActive(false);
  SceneObject& first = NewObject("room");
  SceneObject& deep = NewObject("x", &NewObject("shelf", &first));
  SceneObject& shallow = NewObject("x", &NewObject("room"));
  SceneObject& root = NewObject("x");

  // The inactive "x" was made first but is passed over; the search then goes down through the
  // first room before it reaches later roots. A leading slash allows only a root as the first
  // name.
  EXPECT_EQ(SceneObject::Find("x"), &deep);
  EXPECT_EQ(SceneObject::Find("shelf/x"), &deep);
  EXPECT_EQ(SceneObject::Find("room/x"), &shallow);
  EXPECT_EQ(SceneObject::Find("/x"), &root);
  EXPECT_EQ(SceneObject::Find("/shelf"), nullptr);

  EXPECT_THROW(root.SetTag("Enemy"), Error);
  EXPECT_THROW(SceneObject::FindAllWithTag("Enemy"), Error);
  Tags::Define("Enemy");
  for (SceneObject* each : {&root, &hidden, &deep}) each->SetTag("Enemy");
  // The result follows the hierarchy, not the order of tagging, and leaves out the inactive
  // object.
  EXPECT_THAT(SceneObject::FindAllWithTag("Enemy"), ElementsAre(&deep, &root));
  EXPECT_THROW(root.SetLayer(32), Error);
}

TEST_F(SceneObjects, FindComponentsAboveAndBelow) {
  SceneObject& top = NewObject("top");
  Witness& hidden = NewWitness("hidden", &top);
  SceneObject& leaf = NewObject("leaf", &hidden.GetSceneObject());
  Witness& shown = NewWitness("shown", &top);
  hidden.GetSceneObject().SetActive(false);
  // Switching off the object where the search begins does not hide what lies below it, whereas the
  // switch of "hidden" does. The search upwards finds "hidden" all the same.
  top.SetActive(false);

  EXPECT_EQ(top.GetComponentInChildren<Witness>(), &shown);
  EXPECT_EQ(top.GetComponentInChildren<Witness>(Inactive::Include), &hidden);
  EXPECT_THAT(top.GetComponentsInChildren<Witness>(), ElementsAre(&shown));
  EXPECT_THAT(top.GetComponentsInChildren<Behaviour>(Inactive::Include),
              ElementsAre(&hidden, &shown));
  EXPECT_EQ(leaf.GetComponentInParent<Witness>(), &hidden);
}

// What a component makes for itself below its object stays its own: a copy makes its own again.
TEST_F(SceneObjects, ACopyLeavesOutTheTransientObjectsBelow) {
  SceneObject& field = NewObject("field");
  SceneObject& caret = NewObject("caret", &field);
  caret.SetTransient(true);
  NewObject("under the caret", &caret);
  NewObject("label", &field);
  NewWitness("watched", &caret);
  Step();
  TakeJournal();

  const SceneObject& copy = Instantiate(field);
  ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
  EXPECT_EQ(copy.GetTransform().GetChild(0).Name(), "label");
  EXPECT_FALSE(copy.IsTransient());
  // An empty journal shows that the witness below the caret was not created again.
  EXPECT_EQ(TakeJournal(), "");

  // Being transient excludes an object only below the one copied. Copied directly, the caret comes
  // with both its children.
  const SceneObject& own = Instantiate(caret);
  EXPECT_TRUE(own.IsTransient());
  EXPECT_EQ(own.GetTransform().ChildCount(), 2);
}

}  // namespace
}  // namespace kv
