-- A button that photographs the screen and shows the photo for a moment, over a world that stands
-- still behind it.
local Widgets = require "lua.ui.widgets"

local UI, Vector2, Color = Engine.UI, Engine.Vector2, Engine.Color

local Photo = {}

local SHOW_SECONDS = 2.5
local QUALITY, COPY_SCALE, COPY_WIDTH = 90, 0.25, 320 -- the JPEG's, and its small copy's
local FRAME = Vector2(768, 432) -- units of the reference screen

local function stretched(object, parent)
  local rectangle = object:AddComponent(Engine.RectTransform)
  rectangle:SetParent(parent, false)
  rectangle.anchorMin, rectangle.anchorMax, rectangle.sizeDelta = Vector2.zero, Vector2.one, Vector2.zero
  return rectangle
end

-- A veil over the screen with the photo in its middle, hidden until a photo is taken.
local function newShow(canvas)
  local veil = Engine.SceneObject("PhotoShow")
  stretched(veil, canvas.transform)
  local shade = veil:AddComponent(UI.Image)
  shade.color, shade.raycastTarget = Color(0.05, 0.08, 0.1, 0.6), false

  local picture = Engine.SceneObject("Picture"):AddComponent(UI.RawImage)
  picture.rectTransform:SetParent(veil.transform, false)
  picture.rectTransform.sizeDelta, picture.raycastTarget = FRAME, false
  local caption = Widgets.Label(veil.transform, { position = Vector2(0, -FRAME.y / 2 - 30), size = Vector2(600, 40) }, "")
  veil:SetActive(false)
  return { veil = veil, picture = picture, caption = caption }
end

function Photo.New()
  Engine.SceneObject("Photographer"):AddComponent(CaptureTool)
  local canvas = Widgets.Canvas("Photo", 2)
  local show, grab, count = newShow(canvas), nil, 0

  local function hide()
    show.veil:SetActive(false)
    grab.enabled = false
  end

  local function present(image, path)
    print("Saved the photo " .. path)
    show.picture.texture, show.caption.text = image, "Saved " .. path:match("[^/]+$")
    show.veil:SetActive(true)
    -- The world behind the photo is drawn once more and then kept as it was.
    local camera = Engine.Camera.main.sceneObject
    grab = grab or camera:AddComponent(Kz.ScreenGrabForUI)
    grab.enabled = true
    Script.Timer.After(SHOW_SECONDS, hide)
  end

  local place = { anchor = Vector2(1, 0), position = Vector2(-360, 100), size = Vector2(110, 110) }
  Widgets.Button(canvas.transform, place, "Photo", function()
    if show.veil.activeSelf then return end
    count = count + 1
    CaptureCamera.Capture(nil, ("photo_%d.jpg"):format(count), QUALITY, COPY_SCALE, COPY_WIDTH, present,
      0, 0, Engine.Screen.width, Engine.Screen.height)
  end)
end

return Photo
