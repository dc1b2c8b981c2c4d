-- Sets up the camera that follows the gatherer, and pulls in when a wall comes between them.
local Landscape = require "lua.world.landscape"

local FollowCamera = {}

local SKY = Engine.Color(0.62, 0.8, 0.95, 1)
local PITCH, DISTANCE, LOOK_HEIGHT = 17, 8, 1.6
local SWING_BEHIND = 3 -- the camera mode

local function newCamera()
  local rig, object = Engine.SceneObject("CameraRig"), Engine.SceneObject("main_camera")
  object.transform:SetParent(rig.transform)
  object.tag = "MainCamera"
  local camera = object:AddComponent(Engine.Camera)
  camera.backgroundColor, camera.fieldOfView = SKY, 50
  object:AddComponent(FMODStudio.StudioListener) -- sounds are heard from the camera
  -- Pointers reach the toys in the world, and pass through all else to turn the camera.
  object:AddComponent(Engine.UI.PhysicsRaycaster).eventMask = Engine.Layers.GetMask("Toys")
  return object:AddComponent(LuaScript)
end

function FollowCamera.Follow(object)
  KwCamera.SetCameraConfigData(
    0, PITCH, PITCH, -- yaw; pitch of the 2D and the 3D view
    DISTANCE, DISTANCE, LOOK_HEIGHT,
    16, 3, -- farthest and nearest
    0.35, 0, -- degrees a frame with which it swings behind
    -5, 70, -- pitch limits
    3, -- seconds after a drag before it swings again
    0.25, 0.2, 0.3, 0, -- drag and zoom rates
    Landscape.MASK, KwCamera.SetCameraMode, nil)
  KwCamera.SetCamera(newCamera())
  KwCamera.SetRoleTarget(object)
  KwCamera.SetCamera3D()
  KwCamera.SetCameraMode(SWING_BEHIND)
end

return FollowCamera
