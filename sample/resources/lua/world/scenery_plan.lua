-- Stands in for a level tool: it scatters trees and rocks, and exports each kind as a quadtree.
local Landscape = require "lua.world.landscape"

local Vector3 = Engine.Vector3
local SMALLEST_CELL = 4 -- metres, from a node's middle to its edge

local function randomPointBeyond(radius)
  local x, z
  repeat
    x, z = (math.random() * 2 - 1) * Landscape.HALF_SIZE, (math.random() * 2 - 1) * Landscape.HALF_SIZE
  until x * x + z * z > radius * radius
  return Landscape.PointAt(x, z)
end

-- Gives Lua source text that sets `root`.
return function(name, count)
  local objects = {}
  for i = 1, count do
    local record = GameObjectSerializeInfo()
    record.prefabPath, record.parentPath, record.name = "templates/" .. name .. ".prefab", "Scenery", name
    record.localPositioon = randomPointBeyond(Landscape.CLEARING + 1)
    record.localRotation = Vector3(0, math.random(360), 0)
    record.localScale = Vector3.one * (0.7 + math.random() * 0.7)
    objects[i] = { center = record.localPositioon, extents = 2, serializeInfo = record }
  end
  local tree = KvQuadTree()
  tree:GenTree(objects, Vector3.zero, Landscape.HALF_SIZE, SMALLEST_CELL)
  return tree:ToLua()
end
