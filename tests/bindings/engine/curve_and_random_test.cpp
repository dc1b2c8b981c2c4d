/*
 * Checks curves and seeded random numbers against values worked out by hand.
 */
#include "support/game.h"

namespace kv {
namespace {

TEST_F(Game, ScriptsBuildCurvesFromKeys) {
  Run("curve = Engine.Curve({ Engine.CurveKey(2, 4, -1, 0), Engine.CurveKey(0, 2, 0, 3) })");
  // The keys are sorted by time first. Halfway, the cubic gives the mean 3 plus 2 * (3 - -1) / 8,
  // so 4.
  EXPECT_FLOAT_EQ(Eval<float>("curve:Evaluate(1)"), 4);
  EXPECT_EQ(Eval<float>("curve.keys[1].outTangent"), 3);
  EXPECT_THAT(ErrorOf("Engine.Curve({ Engine.CurveKey(0/0, 1) })"), HasSubstr("finite"));
}

TEST_F(Game, ASeedFixesTheRandomValues) {
  // The Mersenne Twister's well-known sequence for 5489 opens with 3499211612 and 581869302.
  Run("Engine.Random.Seed(5489)");
  // 3499211612 divided by 2 to the power 32; the second number gives 0.135477 of the range.
  EXPECT_NEAR(Eval<float>("Engine.Random.value"), 0.8147237, 1e-6);
  EXPECT_NEAR(Eval<float>("Engine.Random.Range(10, 20)"), 11.35477, 1e-5);
}

}  // namespace
}  // namespace kv
