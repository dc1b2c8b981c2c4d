/*
 * Builds the open list as scene objects: an invisible sheet over the outermost canvas, and on it
 * one button with a label for each option. ItemGrid works out the places once from the control's
 * rectangle and the sheet's, then puts each item in its cell. Clicks reach the drop-down through
 * listeners that hold a handle to it, and the drop-down destroys the sheet, with the items under
 * it, when it hides the list.
 */
#include "engine/ui/controls/dropdown_list.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/stored.h"
#include "engine/base/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/raycasters.h"
#include "engine/ui/graphics/image.h"

namespace kv {
namespace {

constexpr int kSortingOrder = 30000;  // above any screen of a game
constexpr float kLabelMargin = 8;
constexpr Color kUnseen{0, 0, 0, 0};
constexpr Color kPlainLabel{0, 0, 0, 1};
constexpr Color kChosenTint{0.8F, 0.87F, 1, 1};

// References in copied fields stay as they are, so a label shares the objects its caption refers
// to.
struct SameObjects final : Relinker {
  Object* Counterpart(Object* original) const override { return original; }
};

// Where the items lie: below the drop-down, moved as far as it takes to stay on the sheet. Lists
// cannot scroll, so one that is too long goes on in further columns.
class ItemGrid {
 public:
  // The cell is at least 1 by 1, which keeps the divisions below from dividing by zero. There must
  // be at least one item, since std::clamp needs an upper limit no lower than its lower one; Show
  // opens nothing without options.
  ItemGrid(Rect control, Rect sheet, std::size_t itemCount)
      : cell_(glm::max(control.Size(), Vector2(1))) {
    const auto count = static_cast<float>(itemCount);
    // A sheet 600 high takes 12 rows of height 50, so 30 items need 3 columns.
    rows_ = std::clamp(std::floor(sheet.height / cell_.y), 1.0F, count);
    const float columns = std::ceil(count / rows_);
    // Columns narrow when they would not fit side by side: three on a sheet 300 wide get at most
    // 100 each.
    cell_.x = std::min(cell_.x, sheet.width / columns);
    // The list hangs from the control's lower edge, which is its y as y grows upwards. It moves
    // left or up when the columns or rows would pass the sheet's right or lower edge.
    topLeft_ = {std::max(std::min(control.x, sheet.Max().x - columns * cell_.x), sheet.x),
                std::min(std::max(control.y, sheet.y + rows_ * cell_.y), sheet.Max().y)};
  }

  void Place(RectTransform& item, int index) const {
    const auto at = static_cast<float>(index);
    // The pivot is the item's top left corner, the same corner that the position below is reckoned
    // for.
    item.SetPivot({0, 1});
    item.SetSizeDelta(cell_);
    // Items fill a column downwards before the next begins: with 12 rows, item 14 lies one column
    // across and two rows down.
    item.SetAnchoredPosition(topLeft_ +
                             cell_ * Vector2(std::floor(at / rows_), -std::fmod(at, rows_)));
  }

 private:
  Vector2 cell_;
  Vector2 topLeft_;
  float rows_;
};

Canvas* OutermostCanvas(const Transform& transform) {
  Canvas* outermost = nullptr;
  for (const Transform* at = &transform; at; at = at->Parent()) {
    // The walk goes on to the root, so the last canvas found is the outermost.
    if (auto* canvas = at->GetSceneObject().GetComponent<Canvas>()) outermost = canvas;
  }
  return outermost;
}

Rect RectIn(const Transform& space, const RectTransform& element) {
  const auto corner = [&](Vector2 local) {
    return Vector2(space.InverseTransformPoint(element.TransformPoint({local, 0})));
  };
  // Two opposite corners are enough, and taking the lesser of each coordinate keeps the size
  // positive if a scale mirrors the element.
  const Vector2 a = corner(element.GetRect().Min());
  const Vector2 b = corner(element.GetRect().Max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

template <class T>
T& AddChild(const Component& parent, std::string name) {
  SceneObject& child = SceneObject::Create(std::move(name));
  child.SetLayer(parent.GetSceneObject().Layer());
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  return child.AddComponent<T>();
}

void FillParent(RectTransform& element, float sideMargin) {
  element.SetAnchorMin({0, 0});
  element.SetAnchorMax({1, 1});
  // With the anchors at the parent's corners this is a difference in size: a margin of 8 makes the
  // label 16 narrower than its item.
  element.SetSizeDelta({-2 * sideMargin, 0});
}

void AddLabel(const UIImage& item, const std::string& text, const Text* caption) {
  auto& label = AddChild<Text>(item, "label");
  FillParent(label.GetRectTransform(), kLabelMargin);
  label.SetColor(kPlainLabel);
  // The order matters: the caption's look replaces the plain colour, and the option's text must
  // come after, or the caption's own would overwrite it.
  if (caption) CopyFields(Text::kType, OwnerAddress(*caption), OwnerAddress(label), SameObjects());
  label.SetText(ToUtf16(text));
}

RectTransform& AddItem(const UIImage& sheet, Dropdown& dropdown, int index) {
  auto& item = AddChild<UIImage>(sheet, "item " + std::to_string(index));
  if (const auto* face = As<UIImage>(dropdown.TargetGraphic())) {
    item.SetColor(face->GetColor());
    item.SetSprite(face->GetSprite());
  }
  AddLabel(item, dropdown.Options()[static_cast<std::size_t>(index)], dropdown.CaptionText());

  auto& button = item.GetSceneObject().AddComponent<Button>();
  if (index == dropdown.Value()) {
    button.normalColor = kChosenTint;
    // Setting the tint does not show it until the state is shown again.
    button.ShowState();
  }
  button.onClick->AddListener([owner = Handle<Dropdown>(&dropdown), index] {
    if (!owner) return;
    // The list closes first, so those who hear of the new value find it gone. The control may have
    // been made non-interactable while the list was open, and then the choice is dropped.
    owner->Hide();
    if (owner->IsInteractable()) owner->SetValue(index);
  });
  return item.GetRectTransform();
}

UIImage& AddSheet(const Canvas& canvas, Dropdown& dropdown) {
  auto& sheet = AddChild<UIImage>(canvas, "dropdown list");
  FillParent(sheet.GetRectTransform(), 0);
  // Tints multiply this colour, so the sheet stays unseen in every state of its button.
  sheet.SetColor(kUnseen);
  SceneObject& object = sheet.GetSceneObject();
  object.AddComponent<Canvas>().sortingOrder = std::max(kSortingOrder, canvas.sortingOrder);
  object.AddComponent<GraphicRaycaster>();
  object.AddComponent<Button>().onClick->AddListener([owner = Handle<Dropdown>(&dropdown)] {
    if (owner) owner->Hide();
  });
  return sheet;
}

}  // namespace

SceneObject* OpenDropdownList(Dropdown& dropdown) {
  const Canvas* canvas = OutermostCanvas(dropdown.GetTransform());
  if (!canvas) return nullptr;
  const UIImage& sheet = AddSheet(*canvas, dropdown);
  const RectTransform& area = sheet.GetRectTransform();
  const std::size_t count = dropdown.Options().size();
  // Both rectangles are in the sheet's own space, so the sheet must already be stretched over the
  // canvas.
  const ItemGrid grid(RectIn(area, dropdown.GetRectTransform()), area.GetRect(), count);
  for (int i = 0; std::cmp_less(i, count); ++i) grid.Place(AddItem(sheet, dropdown, i), i);
  return &sheet.GetSceneObject();
}

}  // namespace kv
