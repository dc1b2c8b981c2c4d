/*
 * Covers a component that delays an object's appearance and the helpers that find, create and
 * align objects in a hierarchy. The trees are built in C++ with Child(), while the delayed object
 * comes from a prefab through Lua. Several checks compare addresses, since equal names must not
 * hide a wrong match.
 */
#include "host/core/editor_leftovers.h"
#include "host/core/transform_utils.h"
#include "support/game.h"

namespace kv {
namespace {

SceneObject& Child(SceneObject& parent, std::string name) {
  SceneObject& child = SceneObject::Create(std::move(name));
  child.GetTransform().SetParent(&parent.GetTransform());
  return child;
}

class Helpers : public Game {};

TEST_F(Helpers, DelayHidesItsObjectEachTimeItIsShownAnew) {
  folder.Write("resources/late.prefab",
               R"({"name": "Late", "components": [{"type": "delay", "delayTime": 2}]})");
  auto& object = *Eval<SceneObject*>("Engine.Object.Instantiate(Engine.Resources.Load('late'))");
  // With a delay of 2 s the object is still hidden after 1.9 s and shown after 2.1 s. Switching it
  // off and on starts the full wait again for the second pass.
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_FALSE(object.IsActiveSelf());
    Advance(1.9s);
    EXPECT_FALSE(object.IsActiveSelf());
    Advance(0.2s);
    EXPECT_TRUE(object.IsActiveSelf());
    object.SetActive(false);
    object.SetActive(true);
  }
}

TEST_F(Helpers, FindOrCreateChildParentsOnlyWhenItAligns) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetPosition({1, 2, 3});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  EXPECT_EQ(TransformUtils::FindOrCreateChild(parent, "loose", false).GetTransform().Parent(),
            nullptr);

  SceneObject& deep = Child(Child(parent, "a"), "b");
  EXPECT_EQ(&TransformUtils::FindOrCreateChild(parent, "a/b", true), &deep);
  // Aligning moves the object found at "a/b" directly under the parent and onto its pose: a turn
  // of 90 degrees about y points forward to the right.
  EXPECT_EQ(deep.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_THAT(deep.GetTransform().Position(), IsNear({1, 2, 3}));
  EXPECT_THAT(deep.GetTransform().Forward(), IsNear(kRight));
}

TEST_F(Helpers, SearchesGoDepthFirst) {
  SceneObject& root = SceneObject::Create("root");
  SceneObject& deep = Child(Child(root, "first"), "twin");
  SceneObject& shallow = Child(root, "twin");
  // The deeper twin wins because the branch of "first" is searched before root's next child.
  EXPECT_EQ(TransformUtils::FindGameObjectRecursiveByName(root, "twin"), &deep);
  EXPECT_EQ(TransformUtils::FindGameObjectRecursiveByName(root, "root"), &root);
  EXPECT_EQ(TransformUtils::FindGameObjectRecursiveByName(root, "nobody"), nullptr);

  EXPECT_TRUE(TransformUtils::FindGameObjectRecursive(root, deep));
  // Unlike the search by name, this one does not count the root itself.
  EXPECT_FALSE(TransformUtils::FindGameObjectRecursive(root, root));
  EXPECT_FALSE(TransformUtils::FindGameObjectRecursive(shallow, deep));

  shallow.AddComponent<SyncSceneView>();
  EXPECT_THAT(TransformUtils::FilterByComponent<SyncSceneView>(std::vector{&root, &shallow, &deep}),
              ElementsAre(&shallow));
}

}  // namespace
}  // namespace kv
