-- Walks to the nearest flower and picks it, again and again.
local spawn = require "lua.world.spawn"

local Gatherer = {}
Gatherer.__index = Gatherer

local SPEED = 4 -- metres a second
local REACH = 0.3 -- metres

function Gatherer.New(template, meadow, onPicked)
  local object = spawn(template, meadow.transform, Engine.Vector3.zero)
  local self = { transform = object.transform, meadow = meadow, onPicked = onPicked }
  setmetatable(self, Gatherer)
  -- After the table come its functions for start, destruction and each frame.
  object:GetComponent(LuaScript):SetLuaObject(self, nil, nil, self.Update)
  return self
end

function Gatherer:Update()
  local position = self.transform.position
  self.target = self.target or self.meadow:NearestFlower(position)
  if not self.target then return end

  local way = self.target.transform.position - position
  if way.magnitude <= REACH then return self:Pick() end
  self.transform.forward = way
  self.transform.position = position + way.normalized * (SPEED * Engine.Time.deltaTime)
end

function Gatherer:Pick()
  self.onPicked(self.target)
  Engine.Object.Destroy(self.target)
  self.target = nil
end

return Gatherer
