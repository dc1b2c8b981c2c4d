#include "engine/base/curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/error.h"

namespace kv {
namespace {

TEST(Curve, RunsThroughItsKeysAtTheirTangents) {
  const Curve curve({{5, 7}, {1, 2, 99, 3}, {3, 4, -1, 0}, {5, -1}});
  const std::pair<float, float> cases[] = {
      {-10, 2},       {1, 2},
      {2, 4},  // the mean of the values, and an eighth of the span times (3 - -1)
      {3, 4},         {3.5F, 4.46875F},  // a quarter of the way, a smooth step has risen by 5/32
      {5, -1},                           // the later of two keys at one time
      {INFINITY, -1},
  };
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  EXPECT_NEAR(curve.Evaluate(4.999F), 7, 1e-3);
}

TEST(Curve, BearsOddInput) {
  EXPECT_EQ(Curve().Evaluate(0.5F), 0);
  EXPECT_EQ(Curve({{1, 3}}).Evaluate(NAN), 3);
  EXPECT_THROW(Curve({{0, 0}, {NAN, 1}}), Error);
}

}  // namespace
}  // namespace kv
