-- The opening cutscene. It says when the gatherer speaks, and the scripts show the lines; while
-- its camera shows the clearing, the name board, which follows the game's camera, is hidden.
local Widgets = require "lua.ui.widgets"

local Vector2 = Engine.Vector2

local Intro = {}

-- A talk text has an entry for each line, split by "|", and in each entry values split by ";":
-- whether there is a portrait, the speaker, the line, its seconds, and then how to colour them.
local function talkLines(text)
  local lines = {}
  for entry in (text .. "|"):gmatch("(.-)|") do
    local values = {}
    for value in (entry .. ";"):gmatch("(.-);") do values[#values + 1] = value end
    lines[#lines + 1] = { speaker = values[2], line = values[3], seconds = tonumber(values[4]) or 2 }
  end
  return lines
end

local function newTalkLabel()
  local canvas = Widgets.Canvas("Talk", 2)
  local place = { anchor = Vector2(0.5, 0), position = Vector2(0, 200), size = Vector2(1000, 60) }
  local label = Widgets.Label(canvas.transform, place, "")
  label.fontSize = 32
  return label
end

local function showTalk(label, text)
  local host, wait = KvGameMain.GetInstance(), 0
  for _, each in ipairs(talkLines(text)) do
    host:Delay(wait, function() label.text = each.speaker .. ": " .. each.line end)
    wait = wait + each.seconds
  end
  host:Delay(wait, function() label.text = "" end)
end

-- `actor` is the name of the scene object that plays the gatherer.
function Intro.Play(loader, actor)
  local label = newTalkLabel()
  local nameBoard = Engine.SceneObject.Find("NameBoard"):GetComponent(Engine.Canvas)
  KvCutsceneDirector.SetTalkHandleFunc(function(text) showTalk(label, text) end)
  KvCutsceneDirector.SetBeginHandleFunc(function() nameBoard.enabled = false end)
  KvCutsceneDirector.SetFinishedHandleFunc(function() nameBoard.enabled = true end)

  Engine.Object.Instantiate(loader:LoadAsset("cutscenes/intro"))
  KvCutsceneDirector.GetMutiActorTrackGroup("Intro/Cast", actor)
  KvCutsceneDirector.PlayCutSceneByName("Intro")
end

return Intro
