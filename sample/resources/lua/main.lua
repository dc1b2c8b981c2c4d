-- Meadow: a gatherer walks from flower to flower and picks them, while new ones grow. The
-- joystick takes the gatherer over, a drag on the pinwheel turns it, and a drag anywhere else
-- turns the camera.
local Score = require "lua.score"
local Hud = require "lua.ui.hud"
local Dusk = require "lua.world.dusk"
local Photo = require "lua.ui.photo"
local IntroMovie = require "lua.ui.intro"
local PickedPanel = require "lua.ui.picked_panel"
local FollowCamera = require "lua.world.follow_camera"
local Gatherer = require "lua.world.gatherer"
local Intro = require "lua.world.intro"
local Landscape = require "lua.world.landscape"
local Meadow = require "lua.world.meadow"
local Pinwheel = require "lua.world.pinwheel"
local Pond = require "lua.world.pond"
local Scenery = require "lua.world.scenery"
local Undergrowth = require "lua.world.undergrowth"

-- The host calls this once, and from then on the functions in the table that it returns.
function main()
  print("Welcome to " .. Engine.Application.productName)
  math.randomseed(7)
  IntroMovie.Play()

  -- The loader finds the files of assets/ in the bundles that kvpack made of them.
  local loader = KvAssetBundleLoader.Instance()
  loader:Init()

  Landscape.Build(loader:LoadAsset("templates/wall"))
  local lighting = Dusk.Build(loader:LoadAsset("templates/lighting"), loader:LoadAsset("materials/sky"))
  Pond.Build(loader:LoadAsset("templates/pond"))
  local scenery = Scenery.New()
  local meadow = Meadow.New(loader:LoadAsset("templates/flower"))
  Pinwheel(loader:LoadAsset("templates/pinwheel"))

  local score, hud, picked = Score.New(), nil, PickedPanel.New()
  local function onPicked(flower)
    score:Add(flower.name)
    hud:ShowScore(score.count, flower.name)
    picked:Show(flower.name)
  end
  local gatherer = Gatherer.New(loader:LoadAsset("templates/gatherer"), meadow, onPicked)
  Pond.Mirror(gatherer.object)
  FollowCamera.Follow(gatherer.object)
  Undergrowth.Build(loader:LoadAsset("templates/undergrowth"), gatherer.object)
  Dusk.Follow(lighting, gatherer.object)
  local templates = { title = loader:LoadAsset("templates/title"), floatNumber = loader:LoadAsset("templates/float_number") }
  hud = Hud.New(gatherer.object, function() meadow:SowAround(gatherer.transform.position) end, templates)
  Photo.New()
  Intro.Play(loader, gatherer.object.name)

  return {
    Update = function()
      KvInputManager.Update(Engine.Time.deltaTime)
      gatherer.steering = hud.joystick.tilt
      scenery:ShowAround(gatherer.transform.position)
    end,
    LateUpdate = function() hud:LateUpdate() end,
    OnDestroy = function() score:Finish() end,
  }
end
