/*
 * Checks rotations, directions and colours by their effect on the axis constants and by converting
 * there and back. Inputs at which the usual formulas divide by zero or lose precision are tried on
 * purpose: x near 90 and 270 degrees, zero vectors, and tiny or huge lengths.
 */
#include "engine/base/math.h"

#include "support/engine.h"

namespace kv {
namespace {

TEST(Math, EulerAnglesTurnLeftHandedAboutZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kUp, IsNear(kForward));
  EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
  // Z takes right to up, X takes up to forward, and Y takes forward back to right, so the result
  // depends on that order.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
}

TEST(Math, EulerAnglesComeBackClean) {
  // At x = 90 only y - z counts, so 50 and 20 come back as 30 and 0; at x = 270 it is y + z, which
  // gives 70.
  const std::pair<Vector3, Vector3> cases[] = {
      {{30, 45, 60}, {30, 45, 60}}, {{-10, -90, 720}, {350, 270, 0}}, {{-1e-5F, 360, -1e-6F}, {}},
      {{180, 0, 0}, {0, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},      {{-90, 50, 20}, {270, 70, 0}},
  };
  for (const auto& [given, expected] : cases) {
    EXPECT_EQ(ToEuler(FromEuler(given)), expected);
    // A quaternion times any factor but zero, even a negative one, stands for the same rotation.
    EXPECT_EQ(ToEuler(FromEuler(given) * -2.F), expected);
  }
  // Negative zero equals zero in a comparison, so its sign needs a check of its own.
  EXPECT_FALSE(std::signbit(ToEuler(FromEuler({-1e-5F, 0, 0})).x));
}

TEST(Math, EulerAnglesKeepTheRotationEvenNearThePoles) {
  for (const float x : {0.F, 33.3F, 89.9F, 89.999F, 89.9999F, 90.F, 90.01F, 200.F, 269.999F}) {
    for (float y = -180; y <= 360; y += 45) {
      for (float z = -180; z <= 360; z += 67.5F) {
        const Quaternion rotation = FromEuler({x, y, z});
        ASSERT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 1e-3F)
            << x << ' ' << y << ' ' << z;
      }
    }
  }
}

TEST(Math, LookRotationFacesForwardWhateverUpIs) {
  for (const Vector3& forward : {Vector3(1, 2, -3), kUp, -kUp, kRight, -kForward}) {
    // An up that is zero or parallel to forward leaves the roll open, but the facing must still be
    // right.
    for (const Vector3& up : {kUp, forward, Vector3()}) {
      EXPECT_THAT(LookRotation(forward, up) * kForward, IsNear(Normalized(forward)));
    }
  }
  EXPECT_THAT(LookRotation(kRight, {1, 0, 1}) * kUp, IsNear(kForward));
  EXPECT_EQ(LookRotation({}), Quaternion(1, 0, 0, 0));
}

TEST(Math, DirectionsAndAnglesCopeWithExtremes) {
  EXPECT_EQ(Normalized(Vector3(1e-6F, 0, 0)), Vector3());
  // The square of 1e30 is too large for a float, so the length cannot simply come from the
  // squares.
  EXPECT_EQ(Normalized(Vector3(1e30F, 0, 0)), kRight);
  EXPECT_EQ(Angle(-Vector3(1), Vector3()), 0);
  EXPECT_FLOAT_EQ(Angle(kUp, -kUp), 180);
  EXPECT_FLOAT_EQ(Angle(Quaternion(), AngleAxis(350, {0, 5, 0})), 10);
  EXPECT_EQ(AngleAxis(90, {}), Quaternion());
}

TEST(Math, ColoursGoToWholeStepsOf255) {
  // 0.5 * 255 = 127.5 goes up to 128 and 0.999 * 255 = 254.7 to 255.
  EXPECT_EQ(To8Bit({-0.5F, 0.5F, 1.5F, 0.999F}), (Color{0, 128 / 255.0F, 1, 1}));
  EXPECT_EQ(To8Bit({0.2F, 0.4F, 0.6F, 0.8F}),
            (Color{51 / 255.0F, 102 / 255.0F, 153 / 255.0F, 204 / 255.0F}));
}

}  // namespace
}  // namespace kv
