-- The chat: a field to type into at the bottom of the screen, whose sent text shows as the
-- gatherer's, in the line above it or wherever the caller shows it. Return sends, Escape gives up.
local UI, Vector2, Color = Engine.UI, Engine.Vector2, Engine.Color

local ChatField = {}
ChatField.__index = ChatField

local FIELD_SIZE, LINE_SIZE = Vector2(420, 44), Vector2(420, 40)
local BOTTOM = Vector2(0.5, 0)
local REAL_SIZE, TIER_32 = 24, 1 -- drawn at 24, rasterised at 32
local LIMIT = 60

local function text(parent, name, size, content, color)
  local label = Engine.SceneObject(name):AddComponent(TextExtend)
  label.transform:SetParent(parent, false)
  label.transform.sizeDelta = size
  label.realFontSize, label.fontSizeType, label.supportRichText = REAL_SIZE, TIER_32, false
  label.alignment = Engine.TextAnchor.MiddleLeft
  label.raycastTarget = false
  label.color = color
  label.text = content
  return label
end

local function place(rectangle, parent, position, size)
  rectangle:SetParent(parent, false)
  rectangle.anchorMin, rectangle.anchorMax = BOTTOM, BOTTOM
  rectangle.anchoredPosition, rectangle.sizeDelta = position, size
end

-- `show` is given each sent line; without it, a line above the field is made to show it.
function ChatField.New(parent, speaker, show)
  if not show then
    local line = text(parent, "ChatLine", LINE_SIZE, "", Color(1, 1, 1, 1))
    place(line.rectTransform, parent, Vector2(0, 110), LINE_SIZE)
    line.sceneObject:AddComponent(UI.Outline)
    show = function(said) line.text = said end
  end

  -- Made inactive, so that the field has its label by the time it is enabled.
  local object = Engine.SceneObject("ChatField")
  object:SetActive(false)
  local back = object:AddComponent(UI.Image)
  back.color = Color(1, 1, 1, 0.85)
  place(back.rectTransform, parent, Vector2(0, 50), FIELD_SIZE)
  local inner = FIELD_SIZE - Vector2(24, 8)
  local hint = text(object.transform, "Placeholder", inner, "Say something…", Color(0.45, 0.45, 0.45, 1))
  local label = text(object.transform, "Text", inner, "", Color(0.1, 0.1, 0.1, 1))

  local field = object:AddComponent(InputFieldExtend)
  field.textComponent, field.placeholder = label, hint
  field.characterLimit = LIMIT
  field.caretWidth = 2
  local chat = setmetatable({ field = field, show = show, speaker = speaker }, ChatField)
  field.onEndEdit:AddListener(function(sent) chat:Send(sent) end)
  object:SetActive(true)
  return chat
end

function ChatField:Send(sent)
  if self.field.wasCanceled or sent == "" then return end
  self.show(self.speaker .. ": " .. sent)
  print("Chat: " .. sent)
  self.field.text = ""
end

return ChatField
