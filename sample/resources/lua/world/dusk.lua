-- The meadow's light as a lighting preset, and a stretch at the north end of the clearing where it
-- fades to dusk while the gatherer is there.
local Dusk = {}

-- The preset drives the landscape's sun, which becomes the lighting's primary light, and tints the
-- sky, which is the one that the lighting's manager holds.
function Dusk.Build(template, sky)
  Engine.RenderSettings.skybox = sky
  local lighting = Engine.Object.Instantiate(template)
  local sun = Engine.SceneObject.Find("Sun")
  sun.name = "primaryLight"
  sun.transform:SetParent(lighting.transform)
  return lighting
end

-- The zone waits for the visitor, which goes wherever the gatherer goes. The camera shows the sky
-- that the presets tint.
function Dusk.Follow(lighting, gatherer)
  lighting.transform:Find("Visitor"):SetParent(gatherer.transform, false)
  Engine.Camera.main.clearFlags = Engine.ClearFlags.Skybox
end

return Dusk
