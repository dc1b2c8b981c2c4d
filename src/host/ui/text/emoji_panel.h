// The emoji picker: groups of emoji laid out on a grid, and a click that tells which one was hit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/ui/events/event_handler.h"
#include "host/ui/text/emoji_image.h"
#include "script/script_function.h"

namespace kv {

// A run of emoji of one atlas, in the order of its list.
class EmojiGroupInfo : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  Handle<EmojiAsset> emojiAsset;  // none when it failed to load
  int startIndex = 0;             // the place of the first one in the atlas's list
  int emojiCount = 0;
  std::vector<UIVertex> emojiVerts;  // four an emoji, made by the layout
  int startGridIndex = 0;            // the cell of the first one
  int endGridIndex = 0;              // one past the cell of the last one
};

// Draws nothing itself: one child EmojiImage for each atlas shows the emoji, and clicks on those
// reach the panel. The grid runs on from group to group, row by row from the top left corner.
class EmojiPanel : public MaskableGraphic, public EventHandler {
  KV_TYPE(MaskableGraphic)

 public:
  EmojiPanel() { Take({EventTriggerType::PointerClick}); }

  // A group is named after its atlas. One that exists only takes the new start and count, which
  // show at the next UpdatePanel.
  void AddEmojiGroup(const std::string& emojiName, int startIndex, int emojiCount);
  void RemoveEmojiGroup(std::string_view emojiName);
  // Throws for a group without an atlas.
  void ShowEmojiImage(const EmojiGroupInfo& group);
  void SetLayoutParams(int xCount, int yCount, float xStart, float yStart, float xSpace,
                       float ySpace, float emojiSizeX, float emojiSizeY);
  // Each is called with the emoji number of a click, or -1 where there is none.
  void SetClickCallback(ScriptFunction callback) { emojiClickLuaCallback = std::move(callback); }
  void SetClickCallback(Callback<void(int)> callback) { emojiClickCallback = std::move(callback); }
  // Lays all groups out and shows them. A group without an atlas, or one that runs past the end of
  // its atlas's list, stops it with an error; the groups before it stay shown.
  void UpdatePanel();

  // The emoji number in the cell under a point of the panel's own space, or -1. The cells divide
  // the whole rectangle, margins and gaps aside.
  int GetClickEmojiIndex(Vector2 localPoint) const;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnPopulateMesh(MeshBuilder& /*toFill*/) override {}

 private:
  void LayOut(EmojiGroupInfo& group, Rect area, int& column, int& row) const;
  void HideUnusedImages();

  std::vector<std::pair<std::string, std::shared_ptr<EmojiGroupInfo>>> emojiGroups;  // as added
  std::vector<std::pair<Handle<EmojiAsset>, Handle<EmojiImage>>> emojiImages;
  int xGridCount = 0;
  int yGridCount = 0;
  float xStart = 0;
  float yStart = 0;
  float xSpace = 0;
  float ySpace = 0;
  float emojiGridSizeX = 0;
  float emojiGridSizeY = 0;
  Callback<void(int)> emojiClickCallback;
  ScriptFunction emojiClickLuaCallback;
};

}  // namespace kv
