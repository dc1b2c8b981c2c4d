-- The flowers that grow in the clearing.
local Landscape = require "lua.world.landscape"
local spawn = require "lua.world.spawn"

local Meadow = {}
Meadow.__index = Meadow

local MOST_FLOWERS = 30
local SECONDS_TO_GROW = 1.5
local HANDFUL, THROW = 5, 4 -- flowers, and metres
local KINDS = {
  { name = "daisy", color = Engine.Color(1, 1, 0.95, 1) },
  { name = "poppy", color = Engine.Color(0.95, 0.2, 0.15, 1) },
  { name = "cornflower", color = Engine.Color(0.35, 0.45, 1, 1) },
}

local function flowers()
  return Engine.SceneObject.FindAllWithTag("Flower")
end

local function randomSpot(middle, radius)
  local angle, distance = 2 * math.pi * math.random(), radius * math.sqrt(math.random())
  return Landscape.PointAt(middle.x + distance * math.cos(angle), middle.z + distance * math.sin(angle))
end

function Meadow.New(flowerTemplate)
  local self = { transform = Engine.SceneObject("Meadow").transform, template = flowerTemplate }
  setmetatable(self, Meadow)
  for _ = 1, MOST_FLOWERS do self:Grow() end
  Script.Timer.Every(SECONDS_TO_GROW, function() self:Grow() end)
  return self
end

function Meadow:Grow()
  if #flowers() < MOST_FLOWERS then self:Plant(randomSpot(Engine.Vector3.zero, Landscape.CLEARING)) end
end

function Meadow:SowAround(middle)
  for _ = 1, HANDFUL do self:Plant(randomSpot(middle, THROW)) end
  print("Sowed a handful of flowers")
end

function Meadow:Plant(spot)
  local flower = spawn(self.template, self.transform, spot)
  local kind = KINDS[math.random(#KINDS)]
  flower.name = kind.name
  flower.transform:Find("Petals"):GetComponent(Engine.Renderer).material:SetColor("_Color", kind.color)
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
