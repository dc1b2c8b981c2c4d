-- The intro: two seconds of dawn over the meadow, on the start canvas, while the world is built
-- behind it. The first click ever shows how to skip it, and a second one skips; once a player has
-- clicked, later runs skip at the first click.
local Intro = {}

local MOVIE = "movies/intro.mp4"   -- in package/, where the build writes it

function Intro.Play(onOver)
  local canvas = Engine.SceneObject.Find("bg_cavas")
  local surface = canvas.transform:Find("Panel/start_movie").sceneObject
  KvGameMain.GetInstance():PlayMovie(canvas, MOVIE, false, true, function()
    surface:SetActive(false)
    print("The intro is over")
    if onOver then onOver() end
  end, Engine.VideoAspectRatio.FitOutside)
end

return Intro
