-- Meadow: a gatherer walks from flower to flower and picks them, while new ones grow.
local Score = require "lua.score"
local Gatherer = require "lua.world.gatherer"
local Meadow = require "lua.world.meadow"

-- The host calls this once, and from then on the functions in the table that it returns.
function main()
  print("Welcome to " .. Engine.Application.productName)

  local score = Score.New()
  Gatherer.New(Meadow.New(), function(flower) score:Add(flower.name) end)

  return {
    OnDestroy = function() score:Finish() end,
  }
end
