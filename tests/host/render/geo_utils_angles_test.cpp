/*
 * Checks the conversion between directions and pairs of angles in degrees, both ways. A table
 * takes fixed directions to their angles and on to unit directions, and a grid of angles makes the
 * round trip from the other end. The last test holds the vertical limits, where the horizontal
 * angle no longer matters.
 */
#include <cmath>

#include "host/render/geo_utils.h"
#include "support/engine.h"

namespace kv {
namespace {

// In degrees: h turns from +z towards +x and v rises from the horizontal plane towards +y, so (1,
// 1, 0) is h = 90, v = 45.
struct Angles {
  float h;
  float v;
};

Angles AnglesOf(Vector3 direction) {
  Angles angles{};
  GeoUtils::ConvertDirectionToAngles(direction, angles.h, angles.v);
  return angles;
}

TEST(GeoUtilsAngles, DirectionsGiveTheirAnglesAndBack) {
  const struct {
    Vector3 direction;
    Angles angles;
    // The way back has length one, so (-2, -1, -2), of length 3, returns divided by 3.
    Vector3 back;
  } kCases[] = {
      {{0, 0, 1}, {0, 0}, {0, 0, 1}},
      {{1, 0, -1}, {135, 0}, {0.70711F, 0, -0.70711F}},
      {{-1, 0, 1}, {-45, 0}, {-0.70711F, 0, 0.70711F}},
      {{0, 0, -1}, {180, 0}, {0, 0, -1}},  // the sign of x = 0 counts as +1
      {{1, 1, 0}, {90, 45}, {0.70711F, 0.70711F, 0}},
      {{-2, -1, -2}, {-135, -19.47122F}, {-0.66667F, -0.33333F, -0.66667F}},
      // Vertical, or of no length: the horizontal part has no direction.
      {{0, -1, 0}, {90, -90}, {0, -1, 0}},
      {{0, 3, 0}, {90, 90}, {0, 1, 0}},
      {{0, 0, 0}, {90, 90}, {0, 1, 0}},
  };
  for (const auto& [direction, angles, back] : kCases) {
    const Angles found = AnglesOf(direction);
    EXPECT_NEAR(found.h, angles.h, 1e-3) << testing::PrintToString(direction);
    EXPECT_NEAR(found.v, angles.v, 1e-3) << testing::PrintToString(direction);
    EXPECT_THAT(GeoUtils::ConvertAnglesToDirection(found.h, found.v), IsNear(back));
  }
}

TEST(GeoUtilsAngles, AnglesComeBackFromTheirDirection) {
  // Both ranges stop short of their ends: 180 and -180 share one direction, and at v = 90 or -90 h
  // is lost.
  for (const float h : {-179.5F, -120.0F, -0.25F, 0.0F, 33.0F, 90.0F, 179.5F}) {
    for (const float v : {-89.5F, -45.0F, 0.0F, 12.5F, 89.5F}) {
      const Vector3 direction = GeoUtils::ConvertAnglesToDirection(h, v);
      EXPECT_NEAR(glm::length(direction), 1, 1e-5);
      const Angles back = AnglesOf(direction);
      EXPECT_NEAR(back.h, h, 2e-2) << h << ", " << v;
      EXPECT_NEAR(back.v, v, 1e-3) << h << ", " << v;
    }
  }
  EXPECT_EQ(GeoUtils::ConvertAnglesToDirection(77, 0).y, 0);
  // 180 and -180 both point along -z.
  EXPECT_THAT(GeoUtils::ConvertAnglesToDirection(-180, 0), IsNear({0, 0, -1}));
}

TEST(GeoUtilsAngles, AVerticalAngleOfNinetyPointsStraightUpOrDown) {
  EXPECT_THAT(GeoUtils::ConvertAnglesToDirection(30, 90), IsNear({0, 1, 0}));
  EXPECT_THAT(GeoUtils::ConvertAnglesToDirection(30, -90), IsNear({0, -1, 0}));
  // Here y is about 0.99996, so the missing half degree rests on a very small difference from one.
  EXPECT_NEAR(AnglesOf(GeoUtils::ConvertAnglesToDirection(30, 89.5F)).v, 89.5F, 1e-3);
}

}  // namespace
}  // namespace kv
