-- The ground, a ruin on it, the sunlight, and the navigation mesh that knows the way round.
local spawn = require "lua.world.spawn"

local Vector3, Color = Engine.Vector3, Engine.Color

local Landscape = {
  HALF_SIZE = 64, -- metres from the middle to the edge
  CLEARING = 15, -- the radius within which the ground is gentle and no tree grows
  MASK = Engine.Layers.GetMask("Ground"),
}

local CELL = 2 -- metres between the ground's vertices
-- The last stands behind the gatherer's start, so that the camera pulls in at once, and far enough
-- back that the view past the gatherer stays wide. The one by the pond is a low ruin, which the
-- camera looks over as it swings behind the gatherer. A height scales a wall's template upright.
local WALLS = {
  { x = -4, z = 3, yaw = 20 }, { x = -7.6, z = 1.4, yaw = 110 },
  { x = 7, z = -5, yaw = -35, height = 0.65 }, { x = 0.5, z = -11.5, yaw = 8 },
}
local LOW_GRASS, HIGH_GRASS = Color(0.45, 0.68, 0.3, 1), Color(0.66, 0.74, 0.36, 1)

function Landscape.HeightAt(x, z)
  local rim = math.max(0, math.sqrt(x * x + z * z) - Landscape.CLEARING) / Landscape.HALF_SIZE
  local swell = math.sin(x * 0.13 + 1) * math.cos(z * 0.11)
  return 0.35 * swell + rim * (7 + 7 * swell)
end

function Landscape.PointAt(x, z)
  return Vector3(x, Landscape.HeightAt(x, z), z)
end

function Landscape.Contains(point)
  return math.max(math.abs(point.x), math.abs(point.z)) < Landscape.HALF_SIZE - CELL
end

local function groundMesh()
  local side = 2 * Landscape.HALF_SIZE / CELL + 1
  local points, colors, triangles = {}, {}, {}
  for i = 0, side * side - 1 do
    local column, row = i % side, math.floor(i / side)
    local point = Landscape.PointAt(column * CELL - Landscape.HALF_SIZE, row * CELL - Landscape.HALF_SIZE)
    points[i + 1] = point
    colors[i + 1] = Color.Lerp(LOW_GRASS, HIGH_GRASS, point.y / 8 + math.random() * 0.35)
    if column > 0 and row > 0 then
      for _, corner in ipairs { i, i - side, i - side - 1, i, i - side - 1, i - 1 } do
        triangles[#triangles + 1] = corner
      end
    end
  end
  return Engine.Mesh(points, triangles, nil, colors)
end

local function addGround(parent)
  local ground, mesh = Engine.SceneObject("Ground"), groundMesh()
  ground.transform:SetParent(parent)
  ground.layer = Engine.Layers.NameToLayer("Ground")
  ground:AddComponent(Engine.MeshFilter).sharedMesh = mesh
  ground:AddComponent(Engine.MeshRenderer).sharedMaterial = Engine.Resources.Load("materials/default")
  ground:AddComponent(Engine.MeshCollider).sharedMesh = mesh
end

local function addSun()
  local sun = Engine.SceneObject("Sun")
  sun.transform.eulerAngles = Vector3(48, -35, 0)
  local light = sun:AddComponent(Engine.Light)
  light.color, light.intensity = Color(1, 0.95, 0.84, 1), 0.65
  Engine.RenderSettings.ambientEquatorColor = Color(0.56, 0.56, 0.58, 1)
  Engine.RenderSettings.ambientSkyColor = Color(0.54, 0.57, 0.63, 1)
end

function Landscape.Build(wallTemplate)
  local root = Engine.SceneObject("Landscape")
  addGround(root.transform)
  for _, place in ipairs(WALLS) do
    local wall = spawn(wallTemplate, root.transform, Landscape.PointAt(place.x, place.z))
    wall.transform.eulerAngles = Vector3(0, place.yaw, 0)
    wall.transform.localScale = Vector3(1, place.height or 1, 1)
  end
  root:AddComponent(Engine.NavMeshSurface):Build()
  addSun()
end

return Landscape
