/*
 * Checks the script side of navigation by building small scenes in Lua and asking for paths across
 * them. The fixture lays a floor and leaves its helpers as Lua globals; a test changes the scene,
 * has the mesh built, then queries it through Find, which leaves `path` in Lua and `corners` in
 * C++. Queries see the mesh as last built, not the scene, so changes to geometry or agent settings
 * must come before the build. The later tests let agents walk, frame by frame.
 */
#include "engine/navigation/nav_mesh_path.h"
#include "engine/scene/scene_object.h"
#include "host/world/kv_nav_runner_test.h"
#include "support/game.h"

namespace kv {
namespace {

using Status = NavMeshPathStatus;

// A floor from -10 to 10 at height 0, with `west` and `east` on it, 16 apart.
class Navigation : public Game {
 protected:
  void SetUp() override {
    // Names set without `local` stay as globals for the later scripts of a test. The floor is 1
    // thick and centred at -0.5, which puts its top at height 0.
    Run(R"(
      V = Engine.Vector3
      root = Engine.SceneObject('root')
      surface = root:AddComponent(Engine.NavMeshSurface)
      function child(name, position)
        local object = Engine.SceneObject(name)
        object.transform:SetParent(root.transform, false)
        object.transform.position = position
        return object
      end
      function block(center, size, area)
        local object = child('block', center)
        object.transform.localScale = size
        object:AddComponent(Engine.MeshFilter).sharedMesh = Engine.Resources.Load('meshes/cube')
        if area then object:AddComponent(Engine.NavMeshArea).area = area end
        return object
      end
      floor = block(V(0, -0.5, 0), V(20, 1, 20))
      west, east = V(-8, 0, 0), V(8, 0, 0))");
  }

  // Pastes the arguments (start, end, area mask) into the Lua call. A partial path counts as
  // found; `found` is false and the corners are empty exactly when the status is Invalid.
  Status Find(std::string_view arguments = "west, east, -1") {
    Run(fmt::format("found, path = KvPathFind.GetPath({}, nil)", arguments));
    const auto status = Eval<Status>("path.status");
    corners = Eval<std::vector<Vector3>>("path.corners");
    EXPECT_EQ(Eval<bool>("found"), status != Status::Invalid);
    EXPECT_EQ(corners.empty(), status == Status::Invalid);
    return status;
  }

  // How far the last path strays from the line between west and east.
  float Detour() const {
    // That line runs along z = 0, so |z| is a corner's distance from it. The path is straight
    // between corners, so its farthest point is a corner.
    float farthest = 0;
    for (const Vector3& corner : corners) farthest = std::max(farthest, std::abs(corner.z));
    return farthest;
  }

  std::vector<Vector3> corners;
};

TEST_F(Navigation, APathIsStraightOnOpenGroundAndKeepsAnAgentsRadiusFromWalls) {
  Run("surface:Build()");
  // The start is one unit above the floor, yet the first corner comes back at height 0.
  ASSERT_EQ(Find("west + V.up, east, -1"), Status::Complete);
  EXPECT_THAT(corners, ElementsAre(IsNear({-8, 0, 0}), IsNear({8, 0, 0})));

  // The wall covers z from -4 to 4, so with a radius of 1 the path has to turn near z = 5 or -5.
  Run("block(V(0, 1.5, 0), V(1, 3, 8)) surface.agentRadius = 1 surface:Build()");
  ASSERT_EQ(Find(), Status::Complete);
  EXPECT_THAT(corners.back(), IsNear({8, 0, 0}));
  EXPECT_NEAR(Detour(), 4 + 1, 0.5);
}

TEST_F(Navigation, WhatLiesAcrossTheFloorDecidesWhetherThereIsAWay) {
  // The blocks run the full depth of the floor, so there is no way round them. The strip's top is
  // level with the floor, so its area alone makes the difference.
  Run(R"(
    function wall() return block(V(0, 1.5, 0), V(1, 3, 20)) end
    function strip(area) return block(V(0, -0.5, 0), V(2, 1, 20), area) end
    function ridge()  -- both sides rise at 45 degrees
      local object = block(V.zero, V(3, 3, 20))
      object.transform.eulerAngles = V(0, 0, 45)
      return object
    end)");
  // Each change must set the global `o`, which is destroyed after the build. Surface settings
  // carry over to later rows, so the order matters: the row with a slope of 40 still has a climb
  // of 0.75. A step of 0.4 is climbed and one of 0.8 is not; a slab with its underside at 1.5 lets
  // an agent of height 1 through. Bit n of the mask admits area n, so a mask of 1 shuts out area
  // 3, which the last strip takes from its parent.
  const struct {
    const char* change;
    int mask;
    bool passable;
  } kCases[] = {
      {"o = wall()", -1, false},
      {"o = wall() o:SetActive(false)", -1, true},
      {"o = wall() o.transform:SetParent(nil)", -1, true},
      {"o = wall() o.layer = 31 surface.layerMask = 1", -1, true},
      {"o = wall() o:GetComponent(Engine.MeshFilter).sharedMesh = nil", -1, true},
      {"o = block(V(0, 0.2, 0), V(3, 0.4, 20))", -1, true},
      {"o = block(V(0, 0.4, 0), V(3, 0.8, 20))", -1, false},
      {"o = block(V(0, 2, 0), V(3, 1, 20))", -1, false},
      {"o = block(V(0, 2, 0), V(3, 1, 20)) surface.agentHeight = 1", -1, true},
      {"o = ridge() surface.agentClimb = 0.75 surface.agentSlope = 50", -1, true},
      {"o = ridge() surface.agentSlope = 40", -1, false},
      {"o = strip(1)", -1, false},
      {"o = strip(15)", -1, true},
      {"o = strip(15)", ~(1 << 15), false},
      {"o = child('group', V.zero) o:AddComponent(Engine.NavMeshArea).area = 3 "
       "strip().transform:SetParent(o.transform)",
       1, false},
  };
  for (const auto& [change, mask, passable] : kCases) {
    SCOPED_TRACE(change);
    // Destroying `o` after the build leaves its mark in the mesh and gives the next row a bare
    // floor.
    Run(fmt::format("{} surface:Build() Engine.Object.DestroyImmediate(o)", change));
    ASSERT_EQ(Find(fmt::format("west, east, {}", mask)),
              passable ? Status::Complete : Status::Partial);
    // A blocked path ends on the near side. The 1.1 around -2 covers both the wall, whose face is
    // at -0.5, and the ridge, whose foot is near -2.1.
    EXPECT_NEAR(corners.back().x, passable ? 8 : -2, passable ? 0.01 : 1.1);
  }
}

TEST_F(Navigation, EndsOffTheMeshGiveAnInvalidPath) {
  Run("surface:Build()");
  // In turn: beyond the floor's edge, 9 above it, a mask that admits no area, a NaN, and a
  // coordinate whose square overflows a float.
  for (const char* arguments : {"V(-20, 0, 0), east, -1", "west, V(8, 9, 0), -1", "west, east, 0",
                                "V(0 / 0, 0, 0), east, -1", "west, V(1e38, 0, 0), -1"}) {
    EXPECT_EQ(Find(arguments), Status::Invalid) << arguments;
  }
  // Fills `path` first, so that the failed CalculatePath can be seen to empty it.
  Find();
  EXPECT_FALSE(Eval<bool>("Engine.NavMesh.CalculatePath(west, east, 0, path)"));
  EXPECT_TRUE(Eval<bool>("#path.corners == 0 and path.status == Engine.NavMeshPathStatus.Invalid"));
}

TEST_F(Navigation, SamplingFindsTheNearestPointOfAnySurface) {
  // The negative scale turns the cube's triangles inside out, and its top at height 5 must still
  // count as ground. It is added after the first build, so its own surface alone holds it.
  Run(R"(
    surface:Build()
    local mirrored = block(V(40, 4.5, 0), V(-10, 1, 10))
    mirrored:AddComponent(Engine.NavMeshSurface):Build()
    function sample(point, reach) return Engine.NavMesh.SamplePosition(point, reach, -1) end)");
  EXPECT_THAT(Eval<Vector3>("sample(V(1, 2, 3), math.huge)"), IsNear({1, 0, 3}));
  EXPECT_THAT(Eval<Vector3>("sample(V(41, 9, 1), 100)"), IsNear({41, 5, 1}));
  // The mesh stops short of the floor's edge at -10, as the agent's radius is kept clear there.
  EXPECT_THAT(Eval<Vector3>("sample(V(-500, 0, 2), 1000)"), IsNear({-9.25, 0, 2}, 0.3F));
  // The floor is 2 below the point, just out of a reach of 1.9.
  EXPECT_TRUE(Eval<bool>("sample(V(1, 2, 3), 1.9) == nil and sample(V.zero, 0 / 0) == nil"));
}

TEST_F(Navigation, ASurfaceCountsFromItsStartAndWhileItIsEnabled) {
  // Nothing calls Build here: the surface builds itself during the first Step.
  EXPECT_EQ(Find(), Status::Invalid);
  Step();
  EXPECT_EQ(Find(), Status::Complete);
  Run("surface.enabled = false");
  EXPECT_EQ(Find(), Status::Invalid);
  Run("surface.enabled = true");
  EXPECT_EQ(Find(), Status::Complete);
  // Destroy takes effect with the frame, hence the Step before the query.
  Run("Engine.Object.Destroy(surface)");
  Step();
  EXPECT_EQ(Find(), Status::Invalid);

  Run("root:AddComponent(Engine.NavMeshSurface).buildOnStart = false");
  Step();
  EXPECT_EQ(Find(), Status::Invalid);
}

TEST_F(Navigation, ARefusedBuildSaysWhyAndKeepsTheEarlierMesh) {
  // Zero is true in Lua, so the block does get a NavMeshArea, which a later row sets to 16.
  Run("surface:Build() o = block(V.zero, V.one, 0)");
  const std::pair<const char*, const char*> kCases[] = {
      {"o.transform.position = V(1e6, 0, 0)", "too large"},
      {"o.transform.position = V(0, 2000, 0)", "too large"},
      {"o:GetComponent(Engine.NavMeshArea).area = 16", "area of 'block' is 16"},
      {"o:SetActive(false) surface.agentRadius = 0 / 0", "agentRadius"},
      {"surface.cellSize = 0", "cellSize"},
  };
  // The changes pile up. The block is still 2000 up when its area is refused, and the radius is
  // still NaN when cellSize is, so those complaints must come through despite the earlier faults.
  for (const auto& [change, complaint] : kCases) {
    Run(change);
    EXPECT_THAT(ErrorOf("surface:Build()"), HasSubstr(complaint)) << change;
    EXPECT_EQ(Find(), Status::Complete);
  }
}

TEST_F(Navigation, GroundTooSmallToStandOnGivesNoMesh) {
  // Keeping the agent's radius from both edges leaves nothing of a top 1 wide; a zero scale
  // flattens the triangles to no area at all.
  for (const char* size : {"V(1, 1, 1)", "V(0, 1, 20)", "V(0, 0, 0)"}) {
    Run(fmt::format("floor.transform.localScale = {} surface:Build()", size));
    EXPECT_EQ(Find("V.zero, V.zero, -1"), Status::Invalid) << size;
  }
}

TEST_F(Navigation, AnAgentWalksAtItsSpeedAndPlansAfreshWhenMoved) {
  Run(R"(
    block(V(0, 1.5, 0), V(1, 3, 8))
    surface:Build()
    agent = child('walker', V(8, 0, -8)):AddComponent(Engine.NavMeshAgent)
    agent.speed, agent.destination = 4, east)");
  // Thirty frames are half a second, so a speed of 4 covers 2 units, from z = -8 to -6.
  Step(30);
  EXPECT_THAT(Eval<Vector3>("agent.transform.position"), IsNear({8, 0, -6}, 0.2F));
  // A refused destination leaves the earlier one in force.
  EXPECT_FALSE(Eval<bool>("agent:SetDestination(V(99, 0, 0))"));
  EXPECT_THAT(Eval<Vector3>("agent.destination"), IsNear({8, 0, 0}));

  // Puts the agent across the wall from its goal. Following its old corners would lead it straight
  // through, so it has to plan again from here.
  Run("agent.transform.position = west");
  // Six seconds at speed 4 allow 24 units; the way round the wall takes under 20.
  for (int frame = 0; frame < 360; ++frame) {
    Step();
    const auto position = Eval<Vector3>("agent.transform.position");
    ASSERT_FALSE(std::abs(position.x) < 0.5F && std::abs(position.z) < 4) << "inside the wall";
  }
  EXPECT_THAT(Eval<Vector3>("agent.transform.position"), IsNear({8, 0, 0}));

  // With no limit on speed the agent covers the whole way in one frame and must stop at the goal,
  // not beyond it.
  Run("agent.speed = math.huge agent:SetDestination(west)");
  Step();
  EXPECT_THAT(Eval<Vector3>("agent.transform.position"), IsNear({-8, 0, 0}));
}

TEST_F(Navigation, AnAgentKeepsToTheGroundOfALargeHillyTerrain) {
  // A grid of 61 by 61 points, 2 apart. `at` is the number of points before this one is added,
  // which is its index counted from 0, as the triangles need; `at + 61` is the same column in the
  // next row. The first cell gives the triangles 0, 61, 62 and 0, 62, 1.
  Run(R"(
    function ground(x, z) return 3 * math.sin(x / 9) * math.cos(z / 11) end
    local points, triangles = {}, {}
    for row = 0, 60 do
      for column = 0, 60 do
        local x, z, at = column * 2 - 60, row * 2 - 60, #points
        points[at + 1] = V(x, ground(x, z), z)
        if row < 60 and column < 60 then
          for _, step in ipairs{0, 61, 62, 0, 62, 1} do table.insert(triangles, at + step) end
        end
      end
    end
    floor:SetActive(false)
    root:AddComponent(Engine.MeshFilter).sharedMesh = Engine.Mesh(points, triangles)
    surface:Build()
    agent = child('walker', V(-50, ground(-50, -40), -40)):AddComponent(Engine.NavMeshAgent)
    agent.speed, agent.destination = 30, V(50, 0, 35))");
  float worst = 0;
  // The straight way is 125 units (100 across, 75 along); 280 frames at speed 30 allow 140, which
  // leaves some for bends.
  for (int frame = 0; frame < 280; ++frame) {
    Step();
    Run("p = agent.transform.position");
    worst = std::max(worst, Eval<float>("math.abs(p.y - ground(p.x, p.z))"));
  }
  EXPECT_LT(worst, 0.35F);
  EXPECT_THAT(Eval<Vector3>("V(p.x, 0, p.z)"), IsNear({50, 0, 35}, 0.01F));
}

TEST_F(Navigation, TheRunnerSendsItsAgentToTheTargetCube) {
  Run("child('runner', west):AddComponent(Engine.NavMeshAgent).speed = 20 child('idle', west)"
      "child('TargetCube', east)");
  auto& runner = SceneObject::Find("runner")->AddComponent<KvNavRunnerTest>();
  auto& withoutAgent = SceneObject::Find("idle")->AddComponent<KvNavRunnerTest>();
  // This object has no parent and ends up without a target, while `idle` finds the cube though it
  // has no agent to send.
  auto& withoutParent = SceneObject::Create("alone").AddComponent<KvNavRunnerTest>();
  Advance(1s);
  EXPECT_THAT(runner.GetTransform().Position(), IsNear({8, 0, 0}));
  EXPECT_EQ(withoutAgent.TargetObject->Name(), "TargetCube");
  EXPECT_FALSE(withoutParent.TargetObject);
}

}  // namespace
}  // namespace kv
