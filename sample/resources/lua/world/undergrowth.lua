-- Grass that bends round the gatherer, and stones that lie about the clearing. Each kind is a list
-- of poses in one component, written by tools/undergrowth.py, and drawn in instanced batches.
local Undergrowth = {}

-- After the main camera is made: the managers cull for the camera that is main when they start.
function Undergrowth.Build(template, character)
  Engine.Object.Instantiate(template)
  character:AddComponent(GrassInteractive)
end

return Undergrowth
