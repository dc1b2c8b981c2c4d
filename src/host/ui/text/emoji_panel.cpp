/*
 * Places groups of emoji as quads on one grid and turns a click back into an emoji number. Adding
 * a group or setting the layout only stores values; UpdatePanel then carries one column and row
 * through the groups in order, so that LayOut writes each group's cells and vertices and
 * ShowEmojiImage hands these to the image of its atlas. A click searches the cell ranges that the
 * last layout left in the groups, and the answer goes to the callbacks.
 */
#include "host/ui/text/emoji_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "host/ui/text/emoji_utils.h"

namespace kv {
namespace {

constexpr float kDepth = 1;

// Linear search that gives the end iterator when no name matches. The groups sit in a vector
// because their order decides who comes first on the grid.
template <class Groups>
auto FindGroup(Groups& groups, std::string_view name) {
  return std::ranges::find(groups, name,
                           [](const auto& entry) -> std::string_view { return entry.first; });
}

}  // namespace

const Type EmojiGroupInfo::kType = Describe<EmojiGroupInfo>("EmojiGroupInfo");
const Type EmojiPanel::kType = Describe<EmojiPanel>("EmojiPanel");

void EmojiPanel::AddEmojiGroup(const std::string& emojiName, int startIndex, int emojiCount) {
  // A known group keeps its place in the order, and its atlas is not loaded a second time.
  if (const auto found = FindGroup(emojiGroups, emojiName); found != emojiGroups.end()) {
    found->second->startIndex = startIndex;
    found->second->emojiCount = emojiCount;
    return;
  }
  auto group = std::make_shared<EmojiGroupInfo>();
  // The load may give null. The group is added all the same, and the error comes out of
  // UpdatePanel.
  group->emojiAsset = EmojiUtils::LoadEmojiAsset(emojiName);
  group->startIndex = startIndex;
  group->emojiCount = emojiCount;
  emojiGroups.emplace_back(emojiName, std::move(group));
}

void EmojiPanel::RemoveEmojiGroup(std::string_view emojiName) {
  if (const auto found = FindGroup(emojiGroups, emojiName); found != emojiGroups.end()) {
    emojiGroups.erase(found);
  }
}

void EmojiPanel::SetLayoutParams(int xCount, int yCount, float xStart, float yStart, float xSpace,
                                 float ySpace, float emojiSizeX, float emojiSizeY) {
  xGridCount = xCount;
  yGridCount = yCount;
  this->xStart = xStart;
  this->yStart = yStart;
  this->xSpace = xSpace;
  this->ySpace = ySpace;
  emojiGridSizeX = emojiSizeX;
  emojiGridSizeY = emojiSizeY;
}

void EmojiPanel::ShowEmojiImage(const EmojiGroupInfo& group) {
  if (!group.emojiAsset) throw Error(ErrorKind::NullReference, "the emoji group has no atlas");
  const auto found =
      std::ranges::find(emojiImages, group.emojiAsset, &decltype(emojiImages)::value_type::first);
  // Null both for an atlas seen for the first time and for an image destroyed since. The second
  // case reuses its entry below, so an atlas never gets two.
  Handle<EmojiImage> image = found != emojiImages.end() ? found->second : nullptr;
  if (!image) {
    image = SceneObject::Create(group.emojiAsset->Name()).AddComponent<EmojiImage>();
    image->Init(&GetRectTransform(), group.emojiAsset, EmojiImageType::ePanel);
    if (found != emojiImages.end()) {
      found->second = image;  // the last one was destroyed
    } else {
      emojiImages.emplace_back(group.emojiAsset, image);
    }
  }
  image->SetEmojisVerts(group.emojiVerts);
  image->SetMaterialDirty();
}

void EmojiPanel::UpdatePanel() {
  // Done first, so that the images of removed groups are emptied even if a later group throws.
  HideUnusedImages();
  const Rect area = GetRectTransform().GetRect();
  int column = 0;
  int row = 0;
  for (const auto& [name, group] : emojiGroups) {
    LayOut(*group, area, column, row);
    ShowEmojiImage(*group);
  }
}

void EmojiPanel::LayOut(EmojiGroupInfo& group, Rect area, int& column, int& row) const {
  if (group.emojiCount < 0) {
    throw Error(ErrorKind::Argument, "an emoji group cannot hold {} emoji", group.emojiCount);
  }
  // With 4 columns, a first group of 6 takes cells 0 to 5 and leaves column 2, row 1, so the next
  // one starts at 2 + 4 * 1 = 6.
  group.startGridIndex = column + xGridCount * row;
  group.endGridIndex = group.startGridIndex + group.emojiCount;
  if (group.emojiCount > 0 && !group.emojiAsset) {
    throw Error(ErrorKind::NullReference, "the emoji group has no atlas");
  }

  // Filled as far as the atlas goes, so that a count too large costs no memory before it fails.
  std::vector<UIVertex> verts;
  for (int j = 0; j < group.emojiCount; ++j) {
    // In 64 bits, since the sum of two ints may not fit in one. A place past the int range counts
    // as an emoji that the atlas lacks.
    const std::int64_t place = std::int64_t{group.startIndex} + j;
    const auto info = place <= std::numeric_limits<int>::max()
                          ? group.emojiAsset->GetLocalEmojiInfo(static_cast<int>(place))
                          : nullptr;
    if (!info) {
      throw Error(ErrorKind::OutOfRange, "the emoji atlas {} has no emoji {}",
                  group.emojiAsset->Name(), place);
    }
    // The step is size plus gap: at size 30 and gap 10, column 2 starts 80 to the right of column
    // 0. Rows go down, so their offset is subtracted.
    const float left = area.x + xStart + static_cast<float>(column) * (emojiGridSizeX + xSpace);
    const float top = -area.y - yStart - static_cast<float>(row) * (emojiGridSizeY + ySpace);
    // Clockwise from the top left; the corner number passed must match the position beside it.
    verts.push_back(EmojiVertex(*info, 0, {left, top, kDepth}));
    verts.push_back(EmojiVertex(*info, 1, {left + emojiGridSizeX, top, kDepth}));
    verts.push_back(EmojiVertex(*info, 2, {left + emojiGridSizeX, top - emojiGridSizeY, kDepth}));
    verts.push_back(EmojiVertex(*info, 3, {left, top - emojiGridSizeY, kDepth}));
    if (++column == xGridCount) {
      column = 0;
      ++row;
    }
  }
  // Replaced only when the whole group is done, so a throw leaves the former vertices in place.
  group.emojiVerts = std::move(verts);
}

// An atlas that no group shows any more keeps its graphic, but empty.
void EmojiPanel::HideUnusedImages() {
  for (const auto& [atlas, image] : emojiImages) {
    const bool used = std::ranges::any_of(emojiGroups, [&shown = atlas](const auto& group) {
      return group.second->emojiAsset == shown;
    });
    if (!used && image) image->SetEmojisVerts({});
  }
}

int EmojiPanel::GetClickEmojiIndex(Vector2 localPoint) const {
  const Rect r = GetRectTransform().GetRect();
  // Written as a negated test so that a size that is not a number is turned away too, along with a
  // division by zero.
  if (!(r.width > 0 && r.height > 0) || xGridCount <= 0 || yGridCount <= 0) return -1;
  const double column = std::floor(xGridCount * (localPoint.x + r.width / 2.0) / r.width);
  const double rowFromBottom = std::ceil(yGridCount * (localPoint.y + r.height / 2.0) / r.height);
  // On a 400 by 200 panel of 4 by 2 cells, the point (50, 50) gives column floor(2.5) = 2 and row
  // ceil(1.5) = 2 from the bottom, which is the top row, so the cell is 2.
  const double cell = column + (yGridCount - rowFromBottom) * xGridCount;
  if (!std::isfinite(cell)) return -1;
  for (const auto& [name, group] : emojiGroups) {
    if (cell < group->startGridIndex || cell >= group->endGridIndex) continue;
    if (!group->emojiAsset) return -1;
    // If the atlas starts at 100 and the group at 5 with its first cell 6, a click on cell 8 gives
    // 100 + 5 + 2 = 107.
    const std::int64_t number = std::int64_t{group->emojiAsset->startIndex} + group->startIndex +
                                (static_cast<std::int64_t>(cell) - group->startGridIndex);
    return static_cast<int>(number);
  }
  return -1;
}

void EmojiPanel::OnPointerClick(PointerEventData& eventData) {
  const Canvas* canvas = GetCanvas();
  const auto local = GetRectTransform().ScreenToLocal(eventData.position,
                                                      canvas ? canvas->EventCamera() : nullptr);
  // A position that has no local point calls nobody, unlike a click on an empty cell, which
  // reports -1.
  if (!local) return;
  const int index = GetClickEmojiIndex(*local);
  // Copies, since a callback may set another.
  const Callback<void(int)> callback = emojiClickCallback;
  const ScriptFunction luaCallback = emojiClickLuaCallback;
  if (callback) callback(index);
  if (luaCallback) luaCallback(index);
}

}  // namespace kv
