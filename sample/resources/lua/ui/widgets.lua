-- The few kinds of widget that the sample needs. Sizes are units of a 1280x720 screen.
local UI, Vector2, Color = Engine.UI, Engine.Vector2, Engine.Color

local Widgets = { REFERENCE = Vector2(1280, 720) }

local DISC_SIDE = 96 -- pixels
local discSprite

local function disc()
  if discSprite then return discSprite end
  local texture, radius = Engine.Texture2D(DISC_SIDE, DISC_SIDE), DISC_SIDE / 2
  for i = 0, DISC_SIDE * DISC_SIDE - 1 do
    local x, y = i % DISC_SIDE, math.floor(i / DISC_SIDE)
    local inside = radius - 1 - math.sqrt((x + 0.5 - radius) ^ 2 + (y + 0.5 - radius) ^ 2)
    texture:SetPixel(x, y, Color(1, 1, 1, inside))
  end
  discSprite = Engine.Sprite(texture)
  return discSprite
end

-- `place` has the anchor as shares of the parent, the position from there, and the size.
local function graphic(type, name, parent, place)
  local made = Engine.SceneObject(name):AddComponent(type)
  local rectangle = made.rectTransform
  rectangle:SetParent(parent, false)
  rectangle.anchorMin = place.anchor or Vector2(0.5, 0.5)
  rectangle.anchorMax = rectangle.anchorMin
  rectangle.anchoredPosition, rectangle.sizeDelta = place.position or Vector2.zero, place.size
  made.raycastTarget = false
  return made
end

function Widgets.Canvas(name, sortingOrder)
  local object = Engine.SceneObject(name)
  object:AddComponent(Engine.Canvas).sortingOrder = sortingOrder
  local scaler = object:AddComponent(UI.CanvasScaler)
  scaler.uiScaleMode = UI.CanvasScaler.ScaleMode.ScaleWithScreenSize
  scaler.referenceResolution = Widgets.REFERENCE
  -- As a name board reckons: by the height on a narrower screen, and else by the width.
  local narrower = Engine.Screen.width / Engine.Screen.height < Widgets.REFERENCE.x / Widgets.REFERENCE.y
  scaler.matchWidthOrHeight = narrower and 1 or 0
  object:AddComponent(UI.GraphicRaycaster)
  return object
end

-- A plain rectangle of colour, which pointers pass through.
function Widgets.Panel(parent, place, color)
  local panel = graphic(UI.Image, "Panel", parent, place)
  panel.color = color
  return panel
end

function Widgets.Disc(parent, place, color)
  local image = graphic(UI.Image, "Disc", parent, place)
  image.sprite, image.color = disc(), color
  return image
end

function Widgets.Label(parent, place, text)
  local label = graphic(UI.Text, "Label", parent, place)
  label.text, label.fontSize, label.alignment = text, 26, Engine.TextAnchor.MiddleCenter
  label.sceneObject:AddComponent(UI.Outline)
  return label
end

local CLICK = "event:/UI/Click"

function Widgets.Button(parent, place, text, onClick)
  local face = Widgets.Disc(parent, place, Color(0.85, 0.33, 0.24, 0.95))
  face.name, face.raycastTarget = text, true
  Widgets.Label(face.transform, { size = place.size }, text)
  face.sceneObject:AddComponent(UI.Button)
  local audio = face.sceneObject:AddComponent(KvButtonAudio)
  face.sceneObject:AddComponent(KvUIButtonExtend).onClick:AddListener(function()
    KvFmod.PlayOneShot(audio.UseNotDefault and audio.notDefaultEvent or CLICK)
    onClick()
  end)
end

return Widgets
