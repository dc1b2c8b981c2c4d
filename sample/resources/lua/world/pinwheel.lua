-- A pinwheel to turn with a drag. It whirs while it turns, the faster the louder and higher.
local Landscape = require "lua.world.landscape"
local spawn = require "lua.world.spawn"

-- Beside the gatherer's start, to her left as she sets out.
local X, Z = -2.5, -4

return function(template)
  return spawn(template, nil, Landscape.PointAt(X, Z))
end
