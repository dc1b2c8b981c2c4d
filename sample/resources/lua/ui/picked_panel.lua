-- A panel that slides down from the top with the name of each flower picked, and fades away.
local Widgets = require "lua.ui.widgets"

local Tweens, Ease, Vector2, Color = Tween.Tweens, Tween.Ease, Engine.Vector2, Engine.Color

local PickedPanel = {}
PickedPanel.__index = PickedPanel

-- From the middle of the top edge.
local HIDDEN, SHOWN, SIZE = Vector2(0, 60), Vector2(0, -50), Vector2(320, 60)
local SHADE = Color(0.12, 0.3, 0.15, 0.85)

function PickedPanel.New()
  local canvas = Widgets.Canvas("Picked", 2)
  local back = Engine.SceneObject("Panel"):AddComponent(Engine.UI.Image)
  local rect = back.rectTransform
  rect:SetParent(canvas.transform, false)
  rect.anchorMin, rect.anchorMax = Vector2(0.5, 1), Vector2(0.5, 1)
  rect.anchoredPosition, rect.sizeDelta = HIDDEN, SIZE
  back.color, back.raycastTarget = SHADE, false
  local label = Widgets.Label(rect, { size = SIZE }, "")
  return setmetatable({ back = back, label = label, rect = rect }, PickedPanel)
end

-- Starts over when a flower comes before the last one's panel has gone.
function PickedPanel:Show(name)
  if self.sequence and Engine.Object.IsAlive(self.sequence) then self.sequence:Kill() end
  local rect, back, label = self.rect, self.back, self.label
  local function fade(share)
    back.color = Color(SHADE.r, SHADE.g, SHADE.b, SHADE.a * share)
    label.color = Color(1, 1, 1, share)
  end
  label.text = "Picked a " .. name
  fade(1)
  rect.anchoredPosition = HIDDEN
  local slideIn = Tweens.To(function() return rect.anchoredPosition end,
    function(position) rect.anchoredPosition = position end, SHOWN, 0.35):SetEase(Ease.OutBack)
  self.sequence = Tweens.Sequence()
    :Append(slideIn)
    :AppendInterval(1.2)
    :Append(Tweens.Float(1, 0, 0.4, fade))
    :SetTarget(back)
end

return PickedPanel
