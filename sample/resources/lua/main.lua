-- Meadow: a gatherer walks from flower to flower and picks them, while new ones grow.
local Score = require "lua.score"
local Gatherer = require "lua.world.gatherer"
local Meadow = require "lua.world.meadow"

-- The host calls this once, and from then on the functions in the table that it returns.
function main()
  print("Welcome to " .. Engine.Application.productName)

  -- The loader finds the files of assets/ in the bundles that kvpack made of them.
  local loader = KvAssetBundleLoader.Instance()
  loader:Init()

  local score = Score.New()
  local meadow = Meadow.New(loader:LoadAsset("templates/flower"))
  local function onPicked(flower) score:Add(flower.name) end
  Gatherer.New(loader:LoadAsset("templates/gatherer"), meadow, onPicked)
  -- Play need not wait for the scenery.
  loader:LoadAsync("templates/oak", function(oak) meadow:Plant(oak) end)

  return {
    OnDestroy = function() score:Finish() end,
  }
end
