/*
 * Checks the arithmetic of nested transforms, changes of parent, the callbacks about changes and
 * the order of children. Most tests start from one parent and one child whose round numbers let
 * the world values be worked out by hand. Reading a pose matters as well as setting it, because a
 * witness hears of a further move only after its pose has been read.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

#include "engine/scene/instantiate.h"
#include "witness.h"

namespace kv {
namespace {

// The parent stands at x = 10, twice the size, and faces along +x. The child is at (1, 2, 3) in it.
class Transforms : public Engine {
 protected:
  Transforms() {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 2, 3});
  }

  // The order of these two members counts: the child is made below the parent, which must be
  // initialized first.
  Transform& parent = NewObject("parent").GetTransform();
  Transform& child = NewObject("child", &parent.GetSceneObject()).GetTransform();
};

TEST_F(Transforms, ComposeWithTheirParents) {
  // The child's (1, 2, 3) doubles to (2, 4, 6), the turn about y makes it (6, 4, -2), and the
  // parent's x of 10 gives (16, 4, -2).
  EXPECT_THAT(child.Position(), IsNear({16, 4, -2}));
  EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));
  EXPECT_THAT(child.Right(), IsNear({0, 0, -1}));

  child.SetLocalEulerAngles({90, 0, 0});
  child.SetLocalScale({1, 1, 3});
  EXPECT_THAT(child.LossyScale(), IsNear({2, 2, 6}));
  EXPECT_THAT(child.Up(), IsNear({1, 0, 0}));
  // Within the child, (0, 1, 1) is scaled to (0, 1, 3), turned to (0, -3, 1) and moved to (1, -1,
  // 4). The parent doubles that to (2, -2, 8), turns it to (8, -2, -2) and adds 10 to x.
  EXPECT_THAT(child.TransformPoint({0, 1, 1}), IsNear({18, -2, -2}));
  EXPECT_THAT(child.InverseTransformPoint({18, -2, -2}), IsNear({0, 1, 1}));
  EXPECT_THAT(Vector3(child.WorldToLocal() * Vector4(18, -2, -2, 1)), IsNear({0, 1, 1}));
  // Directions ignore scale: the length is still 5.
  EXPECT_THAT(child.InverseTransformDirection({0, -5, 0}), IsNear({0, 0, 5}));

  parent.SetPosition({0, 0, 0});
  EXPECT_THAT(child.Position(), IsNear({6, 4, -2}));
}

TEST_F(Transforms, TakeWorldValues) {
  child.SetPosition({10, 0, 4});
  child.SetEulerAngles({0, 120, 0});
  // Relative to the parent the point is (0, 0, 4). Turned back it is (-4, 0, 0), and halved (-2,
  // 0, 0). The angle is 120 - 90 = 30.
  EXPECT_THAT(child.LocalPosition(), IsNear({-2, 0, 0}));
  EXPECT_THAT(child.LocalEulerAngles(), IsNear({0, 30, 0}, 0.01F));

  child.LookAt({10, 0, 0});
  // Its own position gives no direction to look in, so the child must keep facing (0, 0, -1).
  child.LookAt(child.Position());
  EXPECT_THAT(child.Forward(), IsNear({0, 0, -1}));

  child.RotateAround({10, 0, 0}, kUp, 90);
  EXPECT_THAT(child.Position(), IsNear({14, 0, 0}));
  EXPECT_THAT(child.Forward(), IsNear({-1, 0, 0}));
}

TEST_F(Transforms, KeepTheWorldOrTheLocalPoseUnderANewParent) {
  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalPosition(), IsNear({16, 4, -2}));
  EXPECT_THAT(child.LocalScale(), IsNear({2, 2, 2}));
  EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));

  child.SetParent(&parent);
  EXPECT_THAT(child.LocalPosition(), IsNear({1, 2, 3}));
  EXPECT_THAT(child.LocalScale(), IsNear({1, 1, 1}));
  EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));

  // With false the local numbers stay, so (1, 2, 3) now counts from the origin.
  child.SetParent(nullptr, false);
  EXPECT_THAT(child.Position(), IsNear({1, 2, 3}));

  // A scale of zero cannot be undone, so the world pose cannot be kept. The child falls onto the
  // parent's position, and its local scale must stay finite.
  parent.SetLocalScale({0, 0, 0});
  child.SetParent(&parent);
  EXPECT_THAT(child.Position(), IsNear({10, 0, 0}));
  EXPECT_THAT(child.LocalScale(), IsNear({1, 1, 1}));
}

TEST_F(Transforms, RefuseNonFiniteValues) {
  for (const float bad :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    const Matrix4 before = child.LocalToWorld();
    for (const auto set :
         {&Transform::SetLocalPosition, &Transform::SetLocalEulerAngles, &Transform::SetLocalScale,
          &Transform::SetPosition, &Transform::SetEulerAngles, &Transform::SetForward}) {
      // Two of the three numbers are good. The exact comparison below shows that these do not slip
      // in either.
      std::invoke(set, child, Vector3(1, bad, 1));
    }
    child.SetRotation(Quaternion(bad, 0, 0, 0));
    child.LookAt({bad, 0, 0});
    child.RotateAround({}, kUp, bad);
    // Six setters and the three calls above make one error each.
    EXPECT_EQ(log.TakeErrors().size(), 9U);
    EXPECT_TRUE(child.LocalToWorld() == before);
  }
}

TEST_F(Transforms, TellOfAMoveOnceUntilThePoseIsRead) {
  child.GetSceneObject().AddComponent<Witness>().notesChanges = true;
  TakeJournal();
  parent.SetLocalPosition({1, 0, 0});
  // Nothing has read the child's pose since it was set up, so this first move is not told.
  EXPECT_EQ(TakeJournal(), "");
  child.Position();
  parent.SetLocalPosition({2, 0, 0});
  // Reading the parent does not count as reading the child, so the two changes that follow stay
  // silent. The one entry comes from the move to x = 2.
  parent.Position();
  parent.SetLocalPosition({3, 0, 0});
  child.SetLocalScale({3, 3, 3});
  EXPECT_EQ(TakeJournal(), "child.moved");
}

TEST_F(Transforms, TellOfNewParentsAndChildren) {
  SceneObject& other = NewObject("other");
  for (SceneObject* each : {&parent.GetSceneObject(), &child.GetSceneObject(), &other}) {
    each->AddComponent<Witness>().notesChanges = true;
  }
  TakeJournal();
  parent.SetParent(&other.GetTransform(), false);
  // The object moved hears first, then those below it, then the new parent. When there is an old
  // parent, as in the next move, it hears before the new one.
  EXPECT_EQ(TakeJournal(), "parent.parent child.parent other.children");
  child.SetParent(&other.GetTransform(), false);
  EXPECT_EQ(TakeJournal(), "child.parent parent.children other.children");
  child.SetAsFirstSibling();
  child.GetSceneObject().DestroyImmediate();
  EXPECT_EQ(TakeJournal(), "other.children child.disable child.destroy other.children");
}

TEST_F(Transforms, AKindOfTransformTakesOverPoseFamilyAndHandles) {
  const Handle<Transform> handle = child;
  Transform& leaf = NewObject("leaf", &child.GetSceneObject()).GetTransform();
  leaf.GetSceneObject().SetActive(false);
  // The Plate replaces the child's Transform. The handle, the parent, the leaf and even the old
  // reference must all lead to it from now on.
  Plate& plate = child.GetSceneObject().AddComponent<Plate>();
  child.SetLocalPosition({0, 1, 0});  // through a reference from before
  Step();

  EXPECT_EQ(handle.Get(), &plate);
  EXPECT_THAT(parent.Children(), ElementsAre(&plate));
  EXPECT_EQ(leaf.Parent(), &plate);
  EXPECT_EQ(parent.Find("child/leaf"), &leaf);
  // The (0, 1, 0) set through the old reference is doubled by the parent and moved by 10, which
  // gives (10, 2, 0).
  EXPECT_THAT(leaf.Position(), IsNear({10, 2, 0}));
}

TEST_F(Transforms, ChildrenKeepTheirOrderThroughAnyChange) {
  // The fixed seed repeats the same sequence in every run, so a failure can be reproduced. The
  // vector goes through the same changes as the children and serves as the model.
  std::mt19937 random(7);
  std::vector<Transform*> expected{&child};
  for (int i = 0; i < 3000; ++i) {
    // Of five equal chances two add, two destroy and one moves. An empty list forces an addition,
    // which also keeps the modulo below from dividing by zero.
    const int deed = expected.empty() ? 0 : static_cast<int>(random() % 5);
    if (deed < 2) {
      expected.push_back(&NewObject("new", &parent.GetSceneObject()).GetTransform());
      continue;
    }
    Transform* chosen = expected[random() % expected.size()];
    std::erase(expected, chosen);
    if (deed < 4) {
      chosen->GetSceneObject().DestroyImmediate();
      continue;
    }
    const int size = static_cast<int>(expected.size());
    // Runs from -2 to size + 2, so that places beyond both ends are tried and must be clamped. The
    // size no longer includes the chosen child.
    const int index = static_cast<int>(random() % (size + 5)) - 2;
    chosen->SetSiblingIndex(index);
    expected.insert(expected.begin() + std::clamp(index, 0, size), chosen);
    ASSERT_EQ(chosen->SiblingIndex(), std::clamp(index, 0, size));
    ASSERT_THAT(parent.Children(), testing::ElementsAreArray(expected));
  }
  EXPECT_THROW(parent.GetChild(parent.ChildCount()), Error);
}

TEST_F(Transforms, RefuseCirclesAndEndlessDepth) {
  EXPECT_THROW(parent.SetParent(&parent), Error);
  EXPECT_THROW(parent.SetParent(&child), Error);

  SceneObject& top = NewObject("level");
  SceneObject* bottom = &top;
  // Adds 998 objects below the top, 999 levels in all. The parent with its child would make 1001
  // and is refused, both as a move and as a copy; the child alone makes 1000 and is accepted.
  for (int depth = 1; depth < 999; ++depth) bottom = &NewObject("level", bottom);
  EXPECT_THAT(FailureOf([&] { parent.SetParent(&bottom->GetTransform()); }), HasSubstr("deep"));
  EXPECT_THROW(Instantiate(parent.GetSceneObject(), &bottom->GetTransform()), Error);

  child.SetParent(&bottom->GetTransform(), false);
  // The last transform found is the copy of the child at the very bottom. Everything above it
  // stands at the origin, so the origin seen from there is (-1, -2, -3).
  Transform* copy = Instantiate(top).GetComponentsInChildren<Transform>().back();
  EXPECT_THAT(copy->InverseTransformPoint({}), IsNear({-1, -2, -3}));
}

}  // namespace
}  // namespace kv
