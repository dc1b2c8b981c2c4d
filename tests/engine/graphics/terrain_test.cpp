// A height field's heights between and beyond its points, against numbers worked out by hand.
#include "engine/graphics/terrain.h"

#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

// Three points a side, 10 apart, from (5, 2, 5); a height of 1 is 10 high.
class Terrains : public Engine {
 protected:
  Terrains() {
    terrain.GetTransform().SetPosition({5, 2, 5});
    terrain.size = {20, 10, 20};
    terrain.heightmapResolution = 3;
    terrain.heights = {0, 0.5F, 1,   // z = 5
                       0, 0,    0,   // z = 15
                       1, 1,    1};  // z = 25
  }

  Terrain& terrain = SceneObject::Create("ground").AddComponent<Terrain>();
};

TEST_F(Terrains, SamplesBetweenTheFourNearestPointsAndTakesTheEdgeBeyond) {
  const std::pair<Vector3, float> kCases[] = {
      {{5, 99, 5}, 0},  {{15, 0, 5}, 5},      {{20, 0, 5}, 7.5F},
      {{25, 0, 5}, 10}, {{10, 0, 10}, 1.25F}, {{15, 0, 20}, 5},
      {{45, 0, 5}, 10}, {{15, 0, -40}, 5},    {{25, 0, 40}, 10}};
  for (const auto& [at, height] : kCases) {
    EXPECT_FLOAT_EQ(terrain.SampleHeight(at), height) << testing::PrintToString(at);
  }
}

TEST_F(Terrains, TheActiveOneIsTheFirstEnabled) {
  EXPECT_EQ(Terrain::Active(), &terrain);
  Terrain& second = SceneObject::Create("second").AddComponent<Terrain>();
  terrain.SetEnabled(false);
  EXPECT_EQ(Terrain::Active(), &second);
  second.GetSceneObject().SetActive(false);
  EXPECT_EQ(Terrain::Active(), nullptr);
}

TEST_F(Terrains, HeightsThatDoNotFillTheGridAreAFault) {
  terrain.heights.pop_back();
  EXPECT_THAT(FailureOf([&] { terrain.SampleHeight({}); }), HasSubstr("3 points a side has 8"));
}

}  // namespace
}  // namespace kv
