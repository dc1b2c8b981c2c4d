/*
 * Wraps a mesh's triangles in a Bullet tree and answers ray and region queries on it.
 * TriangleTree::Of joins the submeshes into one index list and shares a single tree among all who
 * ask for the same mesh at the same revision. The table of trees holds weak pointers, so a tree
 * lives as long as its users do and takes its own entry out when it goes. The table has no lock,
 * so trees have to be made and released on one thread.
 */
#include "engine/physics/collision/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <map>
#include <vector>

#include "engine/physics/collision/bullet_vectors.h"

namespace kv {
namespace {

// The tree's compact nodes have only so many bits for a triangle's number.
constexpr int kMaxCompactTriangles = 1 << (31 - MAX_NUM_PARTS_IN_BITS);

using MeshVersion = std::pair<std::uint64_t, std::uint64_t>;  // instance and revision

// Never freed, because a tree that is released while the program shuts down still erases its entry
// here.
std::map<MeshVersion, std::weak_ptr<const TriangleTree>>& TreesInUse() {
  static auto& trees = *new std::map<MeshVersion, std::weak_ptr<const TriangleTree>>;
  return trees;
}

struct NearestFront final : btTriangleRaycastCallback {
  explicit NearestFront(const CastRay& ray)
      : btTriangleRaycastCallback(ToBullet(ray.origin), ToBullet(ray.At(ray.length)),
                                  kF_FilterBackfaces),
        length(ray.length) {}

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    // Bullet gives a fraction of the whole ray: 0.25 of a length of 10 is a distance of 2.5.
    hit = {fraction * length, FromBullet(normal)};
    // Bullet takes the answer as its new limit and from then on reports only nearer triangles, so
    // the last hit stored is the nearest.
    return fraction;
  }

  double length;
  std::optional<SurfaceHit> hit;
};

struct TriangleSearch final : btTriangleCallback {
  explicit TriangleSearch(const PieceTest& pieceTest) : test(pieceTest) {}

  void processTriangle(btVector3* at, int, int) override {
    // The corners keep their winding, from which the separation code works out the triangle's
    // front. Bullet still goes through the other triangles after a match, but they are not tested.
    found = found || test({{FromBullet(at[0]), FromBullet(at[1]), FromBullet(at[2])}, 3, 0});
  }

  const PieceTest& test;
  bool found = false;
};

// It keeps its own copy of the triangles, as the mesh may change or go.
class BulletTree final : public TriangleTree {
 public:
  BulletTree(MeshVersion version, std::vector<Vector3> positions,
             std::vector<std::uint32_t> indices)
      : version_(version), positions_(std::move(positions)), indices_(std::move(indices)) {
    // Bullet stores these pointers and does not copy what they point to, so neither vector may
    // change or grow once the tree is built.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices_.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(positions_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions_.data());
    part.m_vertexStride = sizeof(Vector3);
    // Positions are floats, whatever precision Bullet itself is built with.
    part.m_vertexType = PHY_FLOAT;
    triangles_.addIndexedMesh(part);
    // From that number of triangles on, the tree uses full nodes, which take more memory.
    shape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_,
                                                      part.m_numTriangles < kMaxCompactTriangles);
  }
  ~BulletTree() override { TreesInUse().erase(version_); }

  AlignedBox Box() const override {
    return {FromBullet(shape_->getLocalAabbMin()), FromBullet(shape_->getLocalAabbMax())};
  }

  std::optional<SurfaceHit> Cast(const CastRay& ray) const override {
    NearestFront nearest(ray);
    shape_->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.hit;
  }

  bool AnyTriangle(const AlignedBox& region, const PieceTest& test) const override {
    TriangleSearch search(test);
    shape_->processAllTriangles(&search, ToBullet(region.low), ToBullet(region.high));
    return search.found;
  }

 private:
  MeshVersion version_;
  std::vector<Vector3> positions_;
  std::vector<std::uint32_t> indices_;
  // Declared after the vectors and before the shape, so that each is destroyed before what it
  // points into.
  btTriangleIndexVertexArray triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace

std::shared_ptr<const TriangleTree> TriangleTree::Of(const Mesh& mesh) {
  const MeshVersion version{mesh.InstanceId(), mesh.Revision()};
  if (const auto found = TreesInUse().find(version); found != TreesInUse().end()) {
    // An entry goes when its tree does, so one that is found can still be locked.
    return found->second.lock();
  }
  std::vector<std::uint32_t> indices;
  for (const auto& submesh : mesh.Data().submeshes) {
    indices.insert(indices.end(), submesh.begin(), submesh.end());
  }
  const Bounds& bounds = mesh.GetBounds();
  // Written as a negation so that bounds that are not numbers are refused too. A refused mesh gets
  // no entry and is looked at again on the next call.
  if (indices.empty() || !(length(bounds.center) + length(bounds.extents) < kWorldLimit)) {
    return nullptr;
  }
  auto tree = std::make_shared<BulletTree>(version, mesh.Data().positions, std::move(indices));
  TreesInUse()[version] = tree;
  return tree;
}

}  // namespace kv
