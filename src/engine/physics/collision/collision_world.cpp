/*
 * Keeps two trees of bounding boxes, one for solids and one for triggers, and answers region and
 * ray queries from them. Refresh only puts a body on the stale list; the next query or TakeChanged
 * goes through FreshContents, which takes the new shapes, moves the leaves and lists the bodies as
 * changed. The trees merely narrow the choice by roomy boxes, so the exact test is left to the
 * caller's function or, in Cast, to the shape. All calls share one set of contents without a lock,
 * so they must not overlap across threads.
 */
#include "engine/physics/collision/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collision/bullet_vectors.h"

namespace kv {
namespace {

// A body's box in the tree is this much larger, so that small moves leave the tree alone.
constexpr double kLeeway = 0.1;
// The tree sorts groups of up to so many leaves by trying every pair.
constexpr int kSmallGroup = 4;

btDbvtVolume ToVolume(const AlignedBox& box) {
  return btDbvtVolume::FromMM(ToBullet(box.low), ToBullet(box.high));
}

// Bullet goes on to the remaining leaves after a match, so `found` spares them the test. The test
// is held by reference and has to outlive the search.
struct LeafSearch final : btDbvt::ICollide {
  explicit LeafSearch(const CollisionWorld::BodyTest& bodyTest) : test(bodyTest) {}

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    found = found || test(*static_cast<CollisionBody*>(leaf->data));
  }

  const CollisionWorld::BodyTest& test;
  bool found = false;
};

class BodyTree {
 public:
  // A box from 0 to 1 gets a leaf from -0.1 to 1.1. Moved by 0.05, it needs 0.04 to 1.06 and keeps
  // that leaf; moved by 0.1, it needs up to 1.11 and the leaf is refitted. The second condition
  // refits a leaf that has become too roomy for a shrunken box.
  void Place(CollisionBody& body) {
    const AlignedBox& box = body.shape.Box();
    btDbvtVolume roomy = ToVolume(box.Grown(kLeeway));
    if (!body.leaf) {
      body.leaf = tree_.insert(roomy, &body);
      ++insertions_;
    } else if (!body.leaf->volume.Contain(ToVolume(box.Grown(kLeeway / 10))) ||
               !ToVolume(box.Grown(2 * kLeeway)).Contain(body.leaf->volume)) {
      tree_.update(body.leaf, roomy);
    }
  }

  // The body must have a leaf. Clearing the pointer makes the next Place insert a new one.
  void Remove(CollisionBody& body) { tree_.remove(std::exchange(body.leaf, nullptr)); }

  // Leaves that arrive in rows make a lopsided tree.
  void KeepBalanced() {
    // At 10 leaves, 5 insertions leave the tree as it is and 6 have it rebuilt.
    if (2 * insertions_ <= tree_.m_leaves) return;
    tree_.optimizeTopDown(kSmallGroup);
    insertions_ = 0;
  }

  bool AnyIn(const AlignedBox& region, const CollisionWorld::BodyTest& test) const {
    LeafSearch search(test);
    tree_.collideTV(tree_.m_root, ToVolume(region), search);
    return search.found;
  }

  void ForEachAlong(const CastRay& ray, const CollisionWorld::BodyVisitor& visit) const {
    if (tree_.empty()) return;
    const btDbvtVolume& volume = tree_.m_root->volume;
    const AlignedBox all{FromBullet(volume.Mins()), FromBullet(volume.Maxs())};
    // This gives even an endless ray a finite end, and loses nothing, since no point of the root's
    // box is further away.
    const glm::dvec3 end = ray.At(std::min(ray.length, all.ReachFrom(ray.origin)));
    // Bullet normalizes the way from start to end, which needs a length above zero.
    if (end == ray.origin) return;
    // Answers false throughout, so that `found` stays false and no leaf along the ray is skipped.
    const CollisionWorld::BodyTest visitAll = [&](CollisionBody& body) {
      visit(body);
      return false;
    };
    LeafSearch search(visitAll);
    btDbvt::rayTest(tree_.m_root, ToBullet(ray.origin), ToBullet(end), search);
  }

 private:
  btDbvt tree_;
  int insertions_ = 0;  // since it was last balanced
};

// Triggers have a tree of their own, so that a moving solid finds them without meeting the rest.
struct Contents {
  BodyTree solids;
  BodyTree triggers;
  OrderedList<CollisionBody> stale;
  OrderedList<CollisionBody> changed;

  BodyTree& TreeOf(const CollisionBody& body) { return body.amongTriggers ? triggers : solids; }

  void Update(CollisionBody& body) {
    stale.Remove(body.stalePlace);
    if (!body.changedPlace.IsListed()) changed.Append(body, body.changedPlace);
    body.TakeShape();
    const bool changesTree = body.amongTriggers != body.collider.IsTrigger();
    // This has to come before amongTriggers is set, because TreeOf goes by the old value to find
    // the tree that holds the leaf.
    if (body.leaf && (changesTree || body.shape.IsEmpty())) TreeOf(body).Remove(body);
    body.amongTriggers = body.collider.IsTrigger();
    if (!body.shape.IsEmpty()) TreeOf(body).Place(body);
  }
};

Contents& TheContents() {
  // Never freed, so that bodies removed while the program shuts down still find it.
  static Contents& contents = *new Contents;
  return contents;
}

Contents& FreshContents() {
  Contents& contents = TheContents();
  if (contents.stale.Size() == 0) return contents;
  contents.stale.ForEach([&](CollisionBody& body) { contents.Update(body); });
  contents.solids.KeepBalanced();
  contents.triggers.KeepBalanced();
  return contents;
}

}  // namespace

void CollisionWorld::Refresh(CollisionBody& body) {
  if (!body.stalePlace.IsListed()) TheContents().stale.Append(body, body.stalePlace);
}

// Needs no fresh contents: amongTriggers still names the tree that holds the leaf, even if the
// collider's trigger setting has changed since.
void CollisionWorld::Remove(CollisionBody& body) {
  Contents& contents = TheContents();
  if (body.stalePlace.IsListed()) contents.stale.Remove(body.stalePlace);
  if (body.changedPlace.IsListed()) contents.changed.Remove(body.changedPlace);
  if (body.leaf) contents.TreeOf(body).Remove(body);
}

bool CollisionWorld::AnyIn(Bodies among, const AlignedBox& region, const BodyTest& test) {
  const Contents& contents = FreshContents();
  return (among != Bodies::Triggers && contents.solids.AnyIn(region, test)) ||
         (among != Bodies::Solids && contents.triggers.AnyIn(region, test));
}

void CollisionWorld::ForEachAlong(Bodies among, const CastRay& unitRay, const BodyVisitor& visit) {
  const Contents& contents = FreshContents();
  if (among != Bodies::Triggers) contents.solids.ForEachAlong(unitRay, visit);
  if (among != Bodies::Solids) contents.triggers.ForEachAlong(unitRay, visit);
}

std::optional<BodyHit> CollisionWorld::Cast(Bodies among, const CastRay& unitRay,
                                            const BodyTest& counts) {
  std::optional<BodyHit> nearest;
  CastRay shortened = unitRay;
  const auto cast = [&](CollisionBody& body) {
    if (const auto hit = counts(body) ? body.shape.Cast(shortened) : std::nullopt) {
      // A hit at 6 shortens the ray to 6, so a body at 8 is no longer hit, while one at 2 still
      // takes its place. The tree may therefore hand over the bodies in any order.
      nearest = {*hit, &body.collider};
      shortened.length = hit->distance;
    }
  };
  ForEachAlong(among, unitRay, std::cref(cast));
  return nearest;
}

void CollisionWorld::TakeChanged(const BodyVisitor& visit) {
  OrderedList<CollisionBody>& changed = FreshContents().changed;
  changed.ForEach([&](CollisionBody& body) {
    changed.Remove(body.changedPlace);
    visit(body);
  });
}

}  // namespace kv
