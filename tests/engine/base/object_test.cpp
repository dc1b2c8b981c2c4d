/*
 * Checks how handles count, keep, lose and find objects in the ObjectTable. Link is the test
 * class: it counts its tear-downs and can hold a handle to another Link, which makes chains
 * possible.
 */
#include "engine/base/object.h"

#include "engine/base/describe.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

class Link : public Object {
  KV_TYPE(Object)

 public:
  void DestroyImmediate() override {
    ++tearDowns;
    // This handle raises the count and lowers it again while the object is already being torn
    // down, which must not start a second tear-down.
    Handle<Link>(this)->SetName("torn down");
    Object::DestroyImmediate();
  }

  static inline int tearDowns = 0;
  Handle<Link> next;
};

const Type Link::kType = Describe<Link>("Test.Link");

using Handles = Engine;

TEST_F(Handles, TheLastOneDestroysACountedObjectOnce) {
  Handle<Link> first = MakeCounted<Link>();
  const Link& link = *first;
  Handle<Object> second = first;
  Handle<Object> third = std::move(second);
  first = nullptr;
  EXPECT_EQ(ObjectTable::HandleCount(link), 1U);

  third = nullptr;
  // The object is destroyed, but its memory has not been given back yet, so the plain reference
  // can still be read.
  EXPECT_FALSE(link.IsAlive());
  EXPECT_EQ(link.Name(), "torn down");
  EXPECT_EQ(Link::tearDowns, 1);
}

TEST_F(Handles, AStaleOneNeitherFindsNorCountsTheNextObjectInItsSlot) {
  Handle<Link> stale = MakeCounted<Link>();
  const auto slot = ObjectTable::SlotIndex(*stale);
  stale->DestroyImmediate();
  const Handle<Link> fresh = MakeCounted<Link>();
  // The checks below mean something only if the new object has taken over the old slot.
  ASSERT_EQ(ObjectTable::SlotIndex(*fresh), slot);

  const Handle<Link> copy = stale;
  EXPECT_FALSE(copy);
  EXPECT_EQ(FailureOf([&] { copy->Name(); }), "DestroyedObjectError: the Link has been destroyed");
  stale = nullptr;
  EXPECT_EQ(FailureOf([&] { stale->Name(); }), "NullReferenceError: there is no Link");
  // Copying and clearing the stale handles must neither raise nor lower the count of the object
  // now in the slot.
  EXPECT_EQ(ObjectTable::HandleCount(*fresh), 1U);
}

TEST_F(Handles, ALongChainIsFreedWithoutRecursion) {
  const auto before = ObjectTable::LiveCount();
  Handle<Link> head;
  for (int i = 0; i < 100'000; ++i) {
    const Handle<Link> link = MakeCounted<Link>();
    // Each link holds the one made before it. If each release ran inside the one before, dropping
    // the head would nest 100,000 deep and could exhaust the stack.
    link->next = std::exchange(head, link);
  }
  head = nullptr;
  ObjectTable::FreeRetired();
  EXPECT_EQ(ObjectTable::LiveCount(), before);
}

TEST_F(Handles, FollowAReplacedObject) {
  const Handle<Object> handle = MakeCounted<Object>();
  const auto id = handle->InstanceId();
  EXPECT_FALSE(handle.As<Link>());
  ObjectTable::Replace(*handle, std::make_unique<Link>());
  EXPECT_TRUE(handle.As<Link>());
  EXPECT_EQ(handle->InstanceId(), id);
}

TEST_F(Handles, AreFoundByClassOldestFirst) {
  Handle<Link> gone = MakeCounted<Link>();
  const Handle<Object> older = MakeCounted<Link>();
  const Handle<Object> other = MakeCounted<Object>();
  // Frees a slot before the younger object is made. Should that object land in it, it must still
  // be listed after the older one.
  gone = nullptr;
  const Handle<Object> younger = MakeCounted<Link>();
  ASSERT_EQ(Type::Find("Link"), &Link::kType);
  EXPECT_THAT(ObjectTable::FindAll(*Type::Find("Test.Link")), ElementsAre(older, younger));
}

}  // namespace
}  // namespace kv
