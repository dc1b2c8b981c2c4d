-- A still pond on a gentle rise near the gatherer's start. It mirrors the stones round it and
-- whatever stands on the layer "PLAYER".
local Landscape = require "lua.world.landscape"
local spawn = require "lua.world.spawn"

local Pond = {}

local MIDDLE, HALF = { x = 3.4, z = -0.6 }, { x = 3.5, z = 2.25 } -- metres; the swell is flat here
local CELL = 2 -- metres between the ground's vertices
local ABOVE_GROUND = 0.03

-- The highest vertex of the ground under the water, so that no ground shows through it.
local function waterLevel()
  local highest = -math.huge
  for x = CELL * math.floor((MIDDLE.x - HALF.x) / CELL), MIDDLE.x + HALF.x + CELL, CELL do
    for z = CELL * math.floor((MIDDLE.z - HALF.z) / CELL), MIDDLE.z + HALF.z + CELL, CELL do
      highest = math.max(highest, Landscape.HeightAt(x, z))
    end
  end
  return highest + ABOVE_GROUND
end

function Pond.Build(template)
  return spawn(template, nil, Engine.Vector3(MIDDLE.x, waterLevel(), MIDDLE.z))
end

-- Puts the object and all below it on the layer that the pond mirrors.
function Pond.Mirror(object)
  object.layer = Engine.Layers.NameToLayer("PLAYER")
  local transform = object.transform
  for i = 0, transform.childCount - 1 do Pond.Mirror(transform:GetChild(i).sceneObject) end
end

return Pond
