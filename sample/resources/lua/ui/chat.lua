-- The chat box in the upper left corner: lines of rich text with pictures, animated emoji and a
-- link, and below it an emoji picker whose emoji go into the chat.
local Widgets = require "lua.ui.widgets"

local Vector2, Color = Engine.Vector2, Engine.Color

local Chat = {}
Chat.__index = Chat

local UPPER_LEFT = Vector2(0, 1)
local BOX = { anchor = UPPER_LEFT, position = Vector2(300, -124), size = Vector2(560, 160) }
local PICKER = { anchor = UPPER_LEFT, position = Vector2(134, -240), size = Vector2(228, 52) }
local SHADE = Color(0, 0, 0, 0.45)
local POSTS_KEPT = 2 -- below the welcome line

local WELCOME = "<color=#ffd36b>[采花人]</color> 送你一朵花 <emoji=2/> 和一枚 " ..
  "<img name=ui/atlas/chat/coin size=24 /> 金币，去 <href=north><color=#8fd8ff>北边的草地</color></h> 看看！"

local function newLines(parent)
  local text = Engine.SceneObject("Lines"):AddComponent(RichText)
  local rectangle = text.rectTransform
  rectangle:SetParent(parent, false)
  rectangle.anchorMin, rectangle.anchorMax = Vector2.zero, Vector2.one
  rectangle.sizeDelta = Vector2(-24, -16)
  -- Glyphs drawn at the size that they are made at stay crisp.
  text.fontSizeType, text.realFontSize = 0, 24
  text.alignment, text.lineSpacing = Engine.TextAnchor.LowerLeft, 1.15
  text:SetShadowParam(Color(0, 0, 0, 0.8), Vector2(1, -1), true)
  return text
end

local function newPicker(parent, onPick)
  local shade = Widgets.Panel(parent, PICKER, SHADE)
  local panel = Engine.SceneObject("Picker"):AddComponent(EmojiPanel)
  panel.rectTransform:SetParent(shade.transform, false)
  panel.rectTransform.sizeDelta = PICKER.size
  -- Five cells of 36 in a row; margins 6 and 8, gaps 8.
  panel:SetLayoutParams(5, 1, 6, 8, 8, 0, 36, 36)
  panel:AddEmojiGroup("faces", 0, 5)
  panel:UpdatePanel()
  panel:SetClickCallback(function(number)
    if number >= 0 then onPick(number) end
  end)
  return panel
end

function Chat.New(canvas)
  -- Emoji come from the atlases that the profile lists, and rich texts show them once this is on.
  EmojiUtils.Init()
  RichText.IsEmojiOn = true

  local box = Widgets.Panel(canvas.transform, BOX, SHADE)
  local self = setmetatable({ posts = {}, lines = newLines(box.transform) }, Chat)
  -- Called with the link's name, or with "" for a click beside the links.
  self.lines:RegisterClickFunc(function(link)
    if link == "" then return end
    print("The chat's link " .. link .. " was clicked")
    self:Post("<color=#9fe29f>[向导]</color> 往北走，那边的花最多。")
  end)
  self.picker = newPicker(canvas.transform, function(number) self:Post("[我] <emoji=" .. number .. "/>") end)
  self:Show()
  return self
end

function Chat:Post(line)
  table.insert(self.posts, line)
  if #self.posts > POSTS_KEPT then table.remove(self.posts, 1) end
  self:Show()
end

function Chat:Show()
  self.lines.text = table.concat({ WELCOME, unpack(self.posts) }, "\n")
end

return Chat
