-- What lies over the world: the score, two buttons, the joystick, the gatherer's name, the chat
-- with its field, the title and the number that floats up for each flower.
local Chat = require "lua.ui.chat"
local ChatField = require "lua.ui.chat_field"
local Joystick = require "lua.ui.joystick"
local Widgets = require "lua.ui.widgets"

local Vector2 = Engine.Vector2

local Hud = {}
Hud.__index = Hud

local BUTTON_SIZE = Vector2(110, 110)
local LOWER_RIGHT = Vector2(1, 0)
local PLAYER_ID, NAME_WIDGET, NAME_RANGE = 1, 1, 40

local function newNameBoard(player, name)
  local canvas = Widgets.Canvas("NameBoard", 0)
  local board = canvas:AddComponent(KwNameBoard)
  -- The board counts from the lower left corner of its widgets' parent.
  local corner = Engine.SceneObject("Corner"):AddComponent(Engine.RectTransform)
  corner:SetParent(canvas.transform, false)
  corner.anchorMin, corner.anchorMax = Vector2.zero, Vector2.zero

  local mount = Engine.SceneObject("Mount").transform
  mount:SetParent(player.transform, false)
  mount.localPosition = Engine.Vector3(0, 2.2, 0)

  board:SetWidgetScale(1)
  board:AddWidgetContainer(PLAYER_ID, mount, NAME_RANGE)
  board:AddWidgetByType(PLAYER_ID, NAME_WIDGET, Widgets.Label(corner, { size = Vector2(240, 40) }, name).sceneObject)
  return board
end

local function newConsoleSwitch()
  local console = Engine.SceneObject("Console"):AddComponent(OutLog)
  console.enabled = false
  return function()
    console.enabled = not console.enabled
    print("The log console is " .. (console.enabled and "on" or "off"))
  end
end

-- Written from the top down, in columns from the right, with a gradient from gold to orange.
local function newTitle(parent, template)
  local title = Engine.Object.Instantiate(template):GetComponent(TextExtend)
  local rectangle = title.rectTransform
  rectangle:SetParent(parent, false)
  rectangle.anchorMin, rectangle.anchorMax = Vector2(1, 0.5), Vector2(1, 0.5)
  rectangle.anchoredPosition, rectangle.sizeDelta = Vector2(-44, 90), Vector2(44, 170)
  title:SetGradientColor("#fff2a0", "#fff2a0", "#ff8a30", "#ff8a30")
  title:SetOutlineParam(Engine.Color(0.3, 0.12, 0, 1), Vector2(1.5, -1.5), true)
  return title
end

local function newFloatNumber(canvas, template)
  local holder = Engine.Object.Instantiate(template)
  holder.transform:SetParent(canvas.transform, false)
  return holder.transform:GetChild(0):GetComponent(KwHeadFloatAnimation)
end

-- `templates` holds those of the title and of the floating number.
function Hud.New(player, onSow, templates)
  local canvas = Widgets.Canvas("Hud", 1)
  local parent = canvas.transform
  Widgets.Button(parent, { anchor = LOWER_RIGHT, position = Vector2(-100, 100), size = BUTTON_SIZE }, "Sow", onSow)
  Widgets.Button(parent, { anchor = LOWER_RIGHT, position = Vector2(-230, 100), size = BUTTON_SIZE }, "Log",
    newConsoleSwitch())
  local scorePlace = { anchor = Vector2.one, position = Vector2(-130, -40), size = Vector2(240, 40) }
  local chat = Chat.New(canvas)
  return setmetatable({
    score = Widgets.Label(parent, scorePlace, "Flowers: 0"),
    joystick = Joystick.New(canvas),
    nameBoard = newNameBoard(player, "Gatherer 采花人"),
    chat = chat,
    title = newTitle(parent, templates.title),
    floatNumber = newFloatNumber(canvas, templates.floatNumber),
    canvas = canvas.transform,
    player = player.transform,
    chatField = ChatField.New(parent, "采花人", function(said) chat:Post(said) end),
  }, Hud)
end

function Hud:ShowScore(count, flowerName)
  self.score.text = "Flowers: " .. count
  self.chat:Post(("[采花人] 采到一朵 %s <emoji=4/>"):format(flowerName))
  local overHead = self.player.position + Engine.Vector3(0, 2.6, 0)
  self.floatNumber:RunAnimation(overHead, "+1", self.canvas.rect.size)
end

-- After the camera has moved.
function Hud:LateUpdate()
  self.nameBoard:UpdateHeadBarPos()
end

return Hud
