-- Trees and rocks that stream in and out around the gatherer, from exported quadtrees.
local export = require "lua.world.scenery_plan"

local Scenery = {}
Scenery.__index = Scenery

local PINE_RANGE, OAK_RANGE, ROCK_RANGE = 36, 26, 16 -- metres
local QUADRANTS = { "leftUp", "leftDown", "rightUp", "rightDown" }

local function vector(numbers)
  return Engine.Vector3(unpack(numbers))
end

local function fillNode(tree, node, exported)
  for _, object in ipairs(exported.gameObjects or {}) do
    tree:AddNodeGameObjectInfo(node, object.prefabPath, object.parentPath, vector(object.localPosition),
      vector(object.localRotation), vector(object.localScale), object.layer, object.name)
  end
  for _, quadrant in ipairs(QUADRANTS) do
    local child = exported[quadrant]
    if child then fillNode(tree, tree:AddNode(node, quadrant, vector(child.center), child.range), child) end
  end
end

local function rebuildTree(source)
  local exported = {}
  setfenv(assert(loadstring(source)), exported)()
  local tree = KvQuadTree.CreateTree(vector(exported.root.center), exported.root.range)
  fillNode(tree, tree.root, exported.root)
  return tree
end

function Scenery.New()
  Engine.SceneObject("Scenery") -- the parent that the records name
  return setmetatable({
    pines = rebuildTree(export("pine", 130)),
    oaks = rebuildTree(export("oak", 80)),
    rocks = rebuildTree(export("rock", 110)),
  }, Scenery)
end

function Scenery:ShowAround(position)
  KvQuadTreeObjMgr.Instance():GetVisableNodes(false, self.pines, self.oaks, self.rocks, position,
    PINE_RANGE, OAK_RANGE, ROCK_RANGE)
end

return Scenery
