-- Finds a path to the nearest flower, walks it and picks the flower, again and again. While
-- `steering` is set, it goes that way instead, as seen from the camera.
local Landscape = require "lua.world.landscape"
local spawn = require "lua.world.spawn"

local Vector3 = Engine.Vector3

local Gatherer = {}
Gatherer.__index = Gatherer

local SPEED = 3 -- metres a second
local GRAVITY = Vector3(0, -6, 0) -- metres a second, as a steady pull
local TURN_RATE = 500 -- degrees a second for each radian of heading error
local REACH = 0.3 -- metres
local ARM = 0.8 -- metres
local ALL_AREAS = -1

function Gatherer.New(template, meadow, onPicked)
  local object = spawn(template, nil, Landscape.PointAt(0, -6))
  local self = setmetatable({
    object = object,
    transform = object.transform,
    controller = object:GetComponent(Engine.CharacterController),
    meadow = meadow,
    onPicked = onPicked,
  }, Gatherer)
  -- After the table come its functions for start, destruction and each frame.
  object:GetComponent(LuaScript):SetLuaObject(self, nil, nil, self.Update)
  return self
end

function Gatherer:Update()
  if self.steering then return self:Steer(self.steering) end
  if not self.corners then self:PlanWay() end
  if not self.corners then return end

  local way = self.corners[1] - self.transform.position
  way.y = 0
  if way.magnitude > REACH then return self:Walk(way.normalized) end
  table.remove(self.corners, 1)
  if #self.corners == 0 then self:Pick() end
end

function Gatherer:Steer(tilt)
  KwCamera.CameraInput() -- a camera that swung behind would lead the player in circles
  self.corners = nil
  local position = self.transform.position
  local direction = Engine.Quaternion.Euler(0, KwCamera.GetEulerX(), 0) * Vector3(tilt.x, 0, tilt.y)
  if Landscape.Contains(position + direction) then self:Walk(direction) end

  self.target = self.meadow:NearestFlower(position)
  if self.target and Vector3.Distance(position, self.target.transform.position) < ARM then self:Pick() end
end

function Gatherer:PlanWay()
  local position = self.transform.position
  self.target = self.meadow:NearestFlower(position)
  if not self.target then return end
  local found, path = KvPathFind.GetPath(position, self.target.transform.position, ALL_AREAS, nil)
  self.corners = found and path.corners or nil
end

function Gatherer:Walk(direction)
  KvMoveHelper.AutoRotate(self.transform, direction.x, 0, direction.z, TURN_RATE)
  self.controller:Move((direction * SPEED + GRAVITY) * Engine.Time.deltaTime)
end

function Gatherer:Pick()
  self.onPicked(self.target)
  Engine.Object.Destroy(self.target)
  self.target, self.corners = nil, nil
end

return Gatherer
