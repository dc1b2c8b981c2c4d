// A role at (10, 0, 20) and a follow camera that is configured but not yet started.
#pragma once

#include "support/game.h"

namespace kv {

// Derived fixtures call this SetUp first and then use its script helpers. `Wall(faceZ)` centres a
// box of depth 1 half a unit behind the face, so Wall(16) fills z from 15 to 16 and faces the role
// at 20. Colliders are on layer 8, which the configured mask 2 ^ TERRAIN = 256 selects. `asked`
// collects the modes the camera asks for, and a test may set `onAsked` to act inside that
// callback.
class CameraGame : public Game {
 protected:
  void SetUp() override {
    Run(R"(
      V, TERRAIN = Engine.Vector3, 8
      function Rig(name)
        local rig, camera = Engine.SceneObject(name), Engine.SceneObject('camera')
        camera.transform:SetParent(rig.transform)
        return rig.transform, camera
      end
      function Box(center, size)
        local box = Engine.SceneObject('box')
        box.layer, box.transform.position, box.transform.localScale = TERRAIN, center, size
        box:AddComponent(Engine.BoxCollider)
        return box
      end
      function Wall(faceZ) return Box(V(10, 0, faceZ - 0.5), V(40, 40, 1)) end

      role = Engine.SceneObject('role')
      role.transform.position = V(10, 0, 20)
      rig, camera = Rig('rig')
      asked = ''
      KwCamera.SetCameraConfigData(
        15, 45, 30, 6, 8,  -- yaw; pitch in 2D and 3D; distance in 2D and 3D
        1.5, 10, 2,        -- height; farthest, nearest
        4, 99, -10, 60, 3, -- return speeds; pitch limits; return interval
        0.5, 0.25, 0.1, 99, 2 ^ TERRAIN,
        function(mode) asked = asked .. mode; if onAsked then onAsked() end end,
        function(...) data = { ... } end)
      KwCamera.SetCamera(camera:AddComponent(LuaScript))
      KwCamera.SetTarget(role, true))");
  }

  // Where the transform in a global is after one more frame.
  Vector3 Placed(const std::string& transform) {
    // The frame comes first, because the rigs are placed during it.
    Step();
    return Eval<Vector3>(transform + ".position");
  }
};

}  // namespace kv
