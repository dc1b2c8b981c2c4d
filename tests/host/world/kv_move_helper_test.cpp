/*
 * Checks KvMoveHelper from Lua in two ways: probes that ask the physics world whether something is
 * in reach, and steps and turns that move a character by one frame. The probe tests place boxes
 * and try distances just over and just under the gap, so that a wrong origin, direction or length
 * flips an answer. The movement tests add a CharacterController first and compare position or
 * heading after a single call. Both work on the one transform `t`, whose pose carries over from
 * call to call within a test.
 */
#include "support/game.h"

namespace kv {
namespace {

// `t` stands at the origin. Boxes are on layer 8, which `mask` selects.
class MoveHelper : public Game {
 protected:
  struct Case {
    const char* probe;
    bool answer;
  };

  void SetUp() override {
    // Layer 8 is bit 8 of a mask, and 1 << 8 = 256. These names are globals because each later Run
    // or Eval is a script of its own.
    Run(R"(
      V, M, mask = Engine.Vector3, KvMoveHelper, 256
      t = Engine.SceneObject('hero').transform
      function box(center, size)
        local object = Engine.SceneObject('box')
        object.layer = 8
        object.transform.position, object.transform.localScale = center, size
        object:AddComponent(Engine.BoxCollider)
        return object.transform
      end)");
    Step();
  }

  // Each probe is cut off before its mask; none may hit anything on another layer.
  void ExpectAnswers(std::initializer_list<Case> cases, std::string_view rest = "") {
    for (const auto& [probe, answer] : cases) {
      // `rest` holds the arguments after the mask. "Raycast(t, 0, -0.1, 0, 2.1" is run as
      // "M.Raycast(t, 0, -0.1, 0, 2.1, mask)", then with mask 1, which selects layer 0 alone.
      EXPECT_EQ(Eval<bool>(fmt::format("M.{}, mask{})", probe, rest)), answer) << probe;
      EXPECT_FALSE(Eval<bool>(fmt::format("M.{}, 1{})", probe, rest))) << probe;
    }
  }

  void AddController() {
    Run("controller = t.sceneObject:AddComponent(Engine.CharacterController)");
  }
  Vector3 Position() { return Eval<Vector3>("t.position"); }
};

TEST_F(MoveHelper, AWallCountsUpToTheTargetAtAnyOfTheHeights) {
  // The box spans heights 1.5 to 2.5 and its near face is at z = 4. Of the offsets 0.5 and ' 2 '
  // only the second meets it, so one hit is enough and a numeric string counts as a number. The
  // target's height of 50 does not add to the distance: z = 3.9 still falls short.
  Run("box(V(0, 2, 4.5), V(4, 1, 1))");
  ExpectAnswers({{"WallDetection(t, 0, 50, 6, 10", true},
                 {"WallDetection(t, 0, 0, 4, 10", true},
                 {"WallDetection(t, 0, 50, 3.9, 10", false},
                 {"WallDetection(t, 0, 0, 6, 3.9", false},
                 {"WallDetection(t, 0, 0, 0, 10", false}},
                ", {0.5, ' 2 '}");
  // Heights 0.5 and 3 pass below and above the box; with an empty or nil list there is no height
  // to test.
  for (const char* offsets : {", {0.5, 3}", ", {}", ", nil"}) {
    ExpectAnswers({{"WallDetection(t, 0, 0, 6, 10", false}}, offsets);
  }
  // 0 / 0 is NaN, which is refused with the same error as a value of the wrong type.
  for (const char* offset : {"'2m'", "true", "0 / 0"}) {
    EXPECT_THAT(ErrorOf(fmt::format("M.WallDetection(t, 0, 0, 6, 10, mask, {{{}}})", offset)),
                HasSubstr("is not a number"));
  }
}

TEST_F(MoveHelper, ASlopeIsAWallFromSixtyDegrees) {
  // The ray at height 0 meets the tilted face just before z = 5 at both angles, so only the
  // steepness decides the answer.
  Run("slope = box(V(0, 0, 5), V(4, 0.2, 8)) slope.eulerAngles = V(-59.5, 0, 0)");
  ExpectAnswers({{"WallDetection(t, 0, 0, 9, 10", false}}, ", {0}");
  Run("slope.eulerAngles = V(-60.5, 0, 0)");
  ExpectAnswers({{"WallDetection(t, 0, 0, 9, 10", true}}, ", {0}");
}

TEST_F(MoveHelper, ProbesReachAsFarAsTheyAreTold) {
  Run("box(V(0, -2.5, 0), V(2, 1, 2)) box(V(10, 900, 0), V.one)");  // the ground is 2 below
  // The ground's top is at y = -2 and its sides at x and z = 1 and -1. Raycast ignores the length
  // of its direction: -0.1 reaches 2.1 far, and -9 only 1.9. Raycast3 takes two end points
  // instead. LinkDetection adds its two numbers, 1.6 + 0.5 = 2.1. LinkDetection2 at (1.4, 1.4)
  // hits only if its corners, 0.5 away, come in to 0.9; with 0.3 they stay outside at 1.1.
  // EdgeDetection starts 1 higher and so needs more than 3.
  ExpectAnswers({
      {"Raycast(t, 0, -0.1, 0, 2.1", true},
      {"Raycast(t, 0, -9, 0, 1.9", false},
      {"Raycast2(5, -2.5, 0, -1, 0, 0, 4.1", true},
      {"Raycast2(5, -2.5, 0, -1, 0, 0, 3.9", false},
      {"Raycast3(0, 1, 0, 0, -2.1, 0", true},
      {"Raycast3(0, 1, 0, 0, -1.9, 0", false},
      {"CheckPointUnderCeil(10, 0, 0", true},
      {"CheckPointUnderCeil(0, 0, 0", false},
      {"LinkDetection(t, 1.6, 0.5", true},
      {"LinkDetection(t, 1.4, 0.5", false},
      {"LinkDetection2(1.4, 0, 1.4, 3, 0.5", true},
      {"LinkDetection2(1.4, 0, 1.4, 3, 0.3", false},
      {"LinkDetection3(t, 2.1, 5", true},
      {"LinkDetection3(t, 1.9, 0.5", false},
      {"GroundedDetection(t, -1.6, 0.5", true},
      {"GroundedDetection(t, -1.4, 0.5", false},
      {"EdgeDetection(t, V(0, -1, 0), 1, 3.1, 0.5", true},
      {"EdgeDetection(t, V(0, -1, 0), 1, 2.9, 0.5", false},
  });

  Run("height, normal = M.GetHeightToGround(t, 3, mask, nil)");
  EXPECT_NEAR(Eval<float>("height"), 2, 1e-3);
  EXPECT_THAT(Eval<Vector3>("normal"), IsNear(kUp, 1e-3F));
  // With no ground in reach the height is -1 and the normal zero, so a caller must test for -1
  // before using either.
  Run("height, normal = M.GetHeightToGround(t, 1.9, mask, nil)");
  EXPECT_TRUE(Eval<bool>("height == -1 and normal == V.zero"));
}

TEST_F(MoveHelper, TheFiveRaysStopAtTheFirstHit) {
  // The box covers z from 0.5 to 1.5, so the ray from the centre misses it. Raycast2_pos keeps the
  // origin of the last ray cast: (-1, 0, 1) shows that the other far corner was not tried after
  // the hit.
  Run("box(V(0, -2, 1), V(4, 1, 1))");  // under both far corners
  EXPECT_TRUE(Eval<bool>("M.LinkDetection3(t, 3, 1, mask)"));
  EXPECT_THAT(Eval<Vector3>("M.Raycast2_pos"), IsNear({-1, 0, 1}));

  // Nothing is hit here, so the record shows the fifth ray: its corner 0.5 out and 2 up, and its
  // direction (5, 0, 0) lowered by that same 2.
  EXPECT_FALSE(Eval<bool>("M.EdgeDetection(t, V(5, 0, 0), 2, 1, 0.5, mask)"));
  EXPECT_THAT(Eval<Vector3>("M.Raycast2_pos"), IsNear({0.5, 2, 0.5}));
  EXPECT_THAT(Eval<Vector3>("M.Raycast2_dir"), IsNear({5, -2, 0}));
}

TEST_F(MoveHelper, AFollowerStandsAtBothOffsets) {
  Run("t.position, t.eulerAngles = V(1, 2, 3), V(0, 90, 0)");
  // At yaw 90 forward is +x. 180 degrees from it at distance 4 leads to (-3, 2, 3), and 90 degrees
  // from it at 0.5 is towards -z, giving z = 2.5.
  EXPECT_THAT(Eval<Vector3>("M.GenFollowPosition(t, 4, 180, 90, 0.5)"), IsNear({-3, 2, 2.5}));
}

TEST_F(MoveHelper, StepsMoveOneFrameInTheCharactersOwnSpace) {
  AddController();
  // Speeds are per second, so 60 and -120 give 1 and -2 in a frame. At yaw 90 local +z is world +x
  // and local +x is world -z. HeroStep's own move of 3 is not scaled by time, and with its flag
  // false the speeds are left out. FixedStep heads for a world point instead: (30, 0, 40) is 50
  // away, so a step of 1 is (0.6, 0, 0.8).
  const std::pair<const char*, Vector3> kCases[] = {
      {"SimpleStep(t, 60, -120, V(0, 0, 5), controller)", {1, -2, 0}},
      {"SimpleStep(t, 60, -120, V(0, 0, 1e-6), controller)", {0, -2, 0}},
      {"SimpleStep(t, 60, -120, V.forward, nil)", {0, 0, 0}},
      {"HeroStep(t, V(3, 0, 0), 60, -120, true, V(0, 0, 5), controller)", {1, -2, -3}},
      {"HeroStep(t, V(3, 0, 0), 60, -120, false, V.zero, controller)", {0, 0, -3}},
      {"HeroStep(nil, V.one, 60, -120, true, V.one, controller)", {0, 0, 0}},
      {"FixedStep(t, V(30, 0, 40), 60, 0, controller)", {0.6, 0, 0.8}},
  };
  for (const auto& [step, expected] : kCases) {
    Run(fmt::format("t.position, t.eulerAngles = V.zero, V(0, 90, 0) M.{}", step));
    EXPECT_THAT(Position(), IsNear(expected, 1e-3F)) << step;
  }
  // FixedStep raises an error without a controller, where SimpleStep and HeroStep just leave the
  // character in place.
  EXPECT_NE(ErrorOf("M.FixedStep(t, V.one, 1, 1, nil)"), "");
}

TEST_F(MoveHelper, TheHerosStepTellsWhatItRanInto) {
  AddController();
  // The floor's top is at y = -2.5 and the wall's face at z = 2.5. With zero speeds only `move`
  // acts, and the result is 0 for a free path, 1 for a hit at the side and 4 for one below.
  Run(R"(
    box(V(0, -3, 0), V(20, 1, 20))
    box(V(0, 0, 3), V(20, 20, 1))
    function step(move, body) return M.HeroStep(t, move, 0, 0, false, V.zero, body) end)");
  EXPECT_EQ(Eval<int>("step(V(1, 0, 0), controller)"), 0);
  EXPECT_EQ(Eval<int>("step(V(0, 0, 9), controller)"), 1);
  EXPECT_EQ(Eval<int>("step(V(0, -9, 0), controller)"), 4);
  // Compared inside Lua, so that a missing result could not pass for 0.
  EXPECT_TRUE(Eval<bool>("step(V(0, -9, 0), nil) == 0"));
}

TEST_F(MoveHelper, TurningTakesRadiansForDegrees) {
  AddController();
  constexpr float kTurn = 141.372F / 60;  // 90 times half of pi, for one frame
  Run("M.FixedStep(t, V(0, 0, 9), 1, 90, controller)");
  EXPECT_NEAR(Eval<float>("t.eulerAngles.y"), 0, 1e-3);
  // The target is 90 degrees to the right, but one frame turns only about 2.36 degrees.
  Run("M.FixedStep(t, t.position + V(9, 0, 0), 600, 90, controller)");  // and overshoots
  EXPECT_NEAR(Eval<float>("t.eulerAngles.y"), kTurn, 1e-3);

  // A target at the character's own position and a zero vector give no direction, so both calls
  // must keep the heading of 200 degrees.
  Run("t.eulerAngles = V(0, 200, 0) before = t.position "
      "M.FixedStep(t, before, 5, 90, controller) M.AutoRotate(t, -0, -0, -0, 90)");
  EXPECT_NEAR(Eval<float>("t.eulerAngles.y"), 200, 1e-3);
  EXPECT_THAT(Position(), IsNear(Eval<Vector3>("before")));

  // Lying on its side, it still turns about its own up axis.
  Run("t.eulerAngles = V(0, 0, 90)");
  // Rolled by 90 degrees, its up axis points to -x, which is the vector returned, and world -y
  // lies to its left. Forward therefore swings from +z towards -y by one frame's turn.
  EXPECT_THAT(Eval<Vector3>("M.AutoRotate(t, 0, -7, 0, 90)"), IsNear({-1, 0, 0}));
  EXPECT_THAT(Eval<Vector3>("t.forward"),
              IsNear({0, -std::sin(kTurn * kDegToRad), std::cos(kTurn * kDegToRad)}));
}

TEST_F(MoveHelper, TheSharedHitRecordStartsEmptyAndDoesNotSwayTheProbes) {
  EXPECT_TRUE(Eval<bool>("KvUtil.hitInfo.collider == nil and KvUtil.hitInfo.point == V.zero"));
  Run("box(V(0, -2.5, 0), V.one) "
      "KvUtil.hitInfo = Engine.Physics.Raycast(V.zero, V(0, -1, 0), 9, mask)");
  EXPECT_NEAR(Eval<float>("KvUtil.hitInfo.distance"), 2, 1e-3);
  // The shared record still holds a hit at distance 2, but a reach of 1 finds nothing and the
  // answer must be -1.
  EXPECT_EQ(Eval<float>("M.GetHeightToGround(t, 1, mask, nil)"), -1);
}

}  // namespace
}  // namespace kv
