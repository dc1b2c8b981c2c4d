-- Counts the flowers picked, and keeps the best count across runs.
local Score = {}
Score.__index = Score

local BEST_KEY = "bestScore"

function Score.New()
  return setmetatable({ count = 0 }, Score)
end

function Score:Add(flowerName)
  self.count = self.count + 1
  print(("Picked a %s (%d in the basket)"):format(flowerName, self.count))
end

function Score:Finish()
  local best = math.max(self.count, Engine.Preferences.GetInt(BEST_KEY, 0))
  Engine.Preferences.SetInt(BEST_KEY, best)
  print(("The day ends with %d flowers; the best so far is %d"):format(self.count, best))
end

return Score
