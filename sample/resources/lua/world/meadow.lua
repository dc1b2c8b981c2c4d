-- The ground, and the flowers that grow on it.
local spawn = require "lua.world.spawn"

local Meadow = {}
Meadow.__index = Meadow

local RADIUS = 8 -- metres
local MOST_FLOWERS = 12
local SECONDS_TO_GROW = 1.5
local KINDS = { "daisy", "poppy", "cornflower" }

local function flowers()
  return Engine.SceneObject.FindAllWithTag("Flower")
end

local function randomSpot()
  local angle, distance = 2 * math.pi * math.random(), RADIUS * math.sqrt(math.random())
  return Engine.Vector3(distance * math.cos(angle), 0, distance * math.sin(angle))
end

function Meadow.New(flowerTemplate)
  local self = { transform = Engine.SceneObject("Meadow").transform, template = flowerTemplate }
  setmetatable(self, Meadow)
  for _ = 1, MOST_FLOWERS do self:Grow() end
  Script.Timer.Every(SECONDS_TO_GROW, function() self:Grow() end)
  return self
end

function Meadow:Grow()
  if #flowers() >= MOST_FLOWERS then return end
  local flower = spawn(self.template, self.transform, randomSpot())
  flower.name = KINDS[math.random(#KINDS)]
end

function Meadow:Plant(treeTemplate)
  spawn(treeTemplate, self.transform, Engine.Vector3(0, 0, RADIUS))
end

-- Nil when the meadow is bare.
function Meadow:NearestFlower(position)
  local nearest, least = nil, math.huge
  for _, flower in ipairs(flowers()) do
    local distance = Engine.Vector3.Distance(position, flower.transform.position)
    if distance < least then nearest, least = flower, distance end
  end
  return nearest
end

return Meadow
