-- Shows the joystick that a finger in the lower left corner works, and tells where it points.
local Widgets = require "lua.ui.widgets"

local Vector2, Color = Engine.Vector2, Engine.Color

local Joystick = {}
Joystick.__index = Joystick

local START, MOVE = 1, 3
local REST = Vector2(160, 150)
local REACH = 70

function Joystick.New(canvas)
  local place = { anchor = Vector2.zero, position = REST, size = Vector2(190, 190) }
  local base = Widgets.Disc(canvas.transform, place, Color(0, 0, 0, 0.25)).transform
  local knob = Widgets.Disc(base, { size = Vector2(80, 80) }, Color(1, 1, 1, 0.8)).transform
  local self = setmetatable({ canvas = canvas:GetComponent(Engine.Canvas), base = base, knob = knob }, Joystick)
  -- Without an input function the host polls no touches, for the joystick or for the camera.
  KvInputManager.SetInputHandleFunc(function() end)
  KvInputManager.SetJoyStickHandle(function(event, pixels) self:Follow(event, pixels) end)
  return self
end

-- Leaves `tilt` at most 1 long, and nil while no finger is down.
function Joystick:Follow(event, pixels)
  local units = pixels / self.canvas.scaleFactor
  if event == MOVE then
    self.tilt = units / math.max(units.magnitude, REACH)
  else
    self.base.anchoredPosition = event == START and units or REST
    self.tilt = event == START and Vector2.zero or nil
  end
  self.knob.anchoredPosition = (self.tilt or Vector2.zero) * REACH
end

return Joystick
