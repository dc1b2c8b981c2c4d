/*
 * Evaluates the vector, quaternion and colour operations that scripts see, and compares the
 * results as text, as vectors or as raised errors. The fixture's setup only defines short global
 * names, which the expressions rely on.
 */
#include "support/game.h"

namespace kv {
namespace {

class MathBindings : public Game {
 protected:
  void SetUp() override {
    Run("V2, V, V4 = Engine.Vector2, Engine.Vector3, Engine.Vector4");
    Run("Q, C = Engine.Quaternion, Engine.Color");
  }
};

TEST_F(MathBindings, ExactResults) {
  // Comparing text covers tostring as well. The magnitude case adds 5 and 25, the Lerp case holds
  // its factor 7 at 1, and a vector never equals a colour, even with the same four numbers.
  const std::pair<std::string, const char*> kCases[] = {
      {"V()", "(0, 0, 0)"},
      {"V(1, 2)", "(1, 2, 0)"},
      {"V(1, 2, 3) + V.one - V.up", "(2, 2, 4)"},
      {"2 * V2(1, 2) * 3", "(6, 12)"},
      {"-V4(0, 1, 2, 3) / 2", "(0, -0.5, -1, -1.5)"},
      {"V.Cross(V.right, V.up) == V.forward", "true"},
      {"V.Dot(V(1, 2, 3), V(4, 5, 6))", "32"},
      {"V2.Distance(V2(1, 1), V2(4, 5))", "5"},
      {"V(0, 3, 4).magnitude + V(0, 3, 4).sqrMagnitude", "30"},
      {"V4(0, 0, 0, 9).normalized", "(0, 0, 0, 1)"},
      {"V.zero.normalized", "(0, 0, 0)"},
      {"V.Lerp(V.zero, V.one, 7)", "(1, 1, 1)"},
      {"Q()", "(0, 0, 0, 1)"},
      {"Q(1, 2, 3, 4).w .. Q(1, 2, 3, 4):getItem(0)", "41"},
      {"C(1, 0.5, 0) * C(0.5, 0.5, 0.5, 0.25)", "(0.5, 0.25, 0, 0.25)"},
      {"C.Lerp(C.black, C.red, 0.5)", "(0.5, 0, 0, 1)"},
      {"V(1, 2, 3) == V(1, 2, 4)", "false"},
      {"V4(1, 1, 1, 1) == C.white", "false"},
      {"V.one:op_Inequality(V.zero)", "true"},
  };
  for (const auto& [expression, text] : kCases) {
    EXPECT_EQ(Eval<std::string>("tostring(" + expression + ")"), text) << expression;
  }
}

TEST_F(MathBindings, Rotations) {
  const std::pair<const char*, Vector3> kCases[] = {
      {"Q.Euler(0, 90, 0) * V.forward", {1, 0, 0}},
      {"(Q.AngleAxis(30, V.up) * Q.Euler(V(10, 0, 0))).eulerAngles", {10, 30, 0}},
      {"Q.Inverse(Q.LookRotation(V.right)) * V.right", {0, 0, 1}},
      {"Q.LookRotation(V.forward, V.right) * V.up", {1, 0, 0}},
      {"Q.Slerp(Q.identity, Q.Euler(0, 80, 0), 0.25).eulerAngles", {0, 20, 0}},
      {"V(Q.Angle(Q.identity, Q.Euler(0, 0, 50)), V.Angle(V.up, V.right), 0)", {50, 90, 0}},
  };
  for (const auto& [expression, expected] : kCases) {
    // These results pass through sines and cosines, so they are compared within a thousandth.
    // Slerp, for one, goes a quarter of 80 degrees and should give 20.
    EXPECT_THAT(Eval<Vector3>(expression), IsNear(expected, 1e-3F)) << expression;
  }
}

TEST_F(MathBindings, ValuesChangeInPlaceButConstantsDoNot) {
  // Normalizing (0, 0, 5) gives (0, 0, 1), and the two writes make it (7, 8, 1). The constant
  // stays as it was, since reading it gives a separate value.
  Run(R"(
    local v = V.up
    v:Set(0, 0, 5); v:Normalize(); v.x = 7; v:setItem(1, 8)
    assert(v == V(7, 8, 1) and V.up == V(0, 1, 0))
    local q = Q()
    q:setItem(0, 5)
    assert(q == Q(5, 0, 0, 1)))");
  EXPECT_THAT(ErrorOf("V.up = V.zero"), HasSubstr("read only"));
  // Items count from 0, so 2, -1 and 4 are the nearest indices outside two, three and four
  // components.
  for (const char* code : {"V2():getItem(2)", "V():setItem(-1, 0)", "C():getItem(4)"}) {
    EXPECT_THAT(ErrorOf(code), HasSubstr("OutOfRange")) << code;
  }
}

}  // namespace
}  // namespace kv
