/*
 * Gives scripts the layout values of rectangle transforms and the colours of images and texts as
 * plain floats. Every layout call except IsRectTransform and SetScreenResolutionChanged goes
 * through RectOf, which turns a missing rectangle into an error naming the object. The colour
 * calls take the graphic itself and need no lookup.
 */
#include "engine/base/error.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "host/core/kv_util.h"
#include "host/ui/bg_screen_adapt.h"

namespace kv {
namespace {

// Returns a reference, so callers need no null check of their own.
RectTransform& RectOf(SceneObject& go) {
  auto* rect = go.GetComponent<RectTransform>();
  if (!rect) throw Error(ErrorKind::InvalidCast, "{} has no rectangle transform", go.Name());
  return *rect;
}

}  // namespace

// Asks for the component directly instead of through RectOf, so that a plain object gives false
// and not an exception. Scripts can test with it before using the other calls.
void KvUtil::IsRectTransform(SceneObject& go, bool& result) {
  result = go.GetComponent<RectTransform>() != nullptr;
}

void KvUtil::GetAnchoredPosition(SceneObject& go, float& x, float& y) {
  Split(RectOf(go).AnchoredPosition(), x, y);
}

void KvUtil::SetAnchoredPosition(SceneObject& go, float x, float y) {
  RectOf(go).SetAnchoredPosition({x, y});
}

void KvUtil::SetAnchoredPosition(SceneObject& go, SceneObject& from) {
  // Both rectangles are looked up before anything is written, so if either is missing the error
  // leaves go unchanged. The other copying setters here work the same way.
  RectOf(go).SetAnchoredPosition(RectOf(from).AnchoredPosition());
}

void KvUtil::GetPivot(SceneObject& go, float& x, float& y) { Split(RectOf(go).Pivot(), x, y); }

void KvUtil::SetPivot(SceneObject& go, float x, float y) { RectOf(go).SetPivot({x, y}); }

void KvUtil::SetPivot(SceneObject& go, SceneObject& from) {
  RectOf(go).SetPivot(RectOf(from).Pivot());
}

void KvUtil::GetAnchorMax(SceneObject& go, float& x, float& y) {
  Split(RectOf(go).AnchorMax(), x, y);
}

void KvUtil::SetAnchorMax(SceneObject& go, float x, float y) { RectOf(go).SetAnchorMax({x, y}); }

// Only this anchor is copied; to take over both, SetAnchorMin must be called as well.
void KvUtil::SetAnchorMax(SceneObject& go, SceneObject& from) {
  RectOf(go).SetAnchorMax(RectOf(from).AnchorMax());
}

void KvUtil::GetAnchorMin(SceneObject& go, float& x, float& y) {
  Split(RectOf(go).AnchorMin(), x, y);
}

void KvUtil::SetAnchorMin(SceneObject& go, float x, float y) { RectOf(go).SetAnchorMin({x, y}); }

void KvUtil::SetAnchorMin(SceneObject& go, SceneObject& from) {
  RectOf(go).SetAnchorMin(RectOf(from).AnchorMin());
}

void KvUtil::GetSizeDelta(SceneObject& go, float& x, float& y) {
  Split(RectOf(go).SizeDelta(), x, y);
}

void KvUtil::SetSizeDelta(SceneObject& go, float x, float y) { RectOf(go).SetSizeDelta({x, y}); }

// Copies the delta alone: the anchors and the pivot of go stay as they were.
void KvUtil::SetSizeDelta(SceneObject& go, SceneObject& from) {
  RectOf(go).SetSizeDelta(RectOf(from).SizeDelta());
}

void KvUtil::SetOffsetMin(SceneObject& go, float x, float y) { RectOf(go).SetOffsetMin({x, y}); }

void KvUtil::SetOffsetMax(SceneObject& go, float x, float y) { RectOf(go).SetOffsetMax({x, y}); }

void KvUtil::GetWidgetSizeAnchorDelta(SceneObject& go, float& sizeX, float& sizeY, float& anchorDX,
                                      float& anchorDY) {
  const RectTransform& rect = RectOf(go);
  Split(rect.SizeDelta(), sizeX, sizeY);
  // The spread of the anchors on each axis: from 0.25 to 0.75 gives 0.5, and anchors that coincide
  // give 0.
  Split(rect.AnchorMax() - rect.AnchorMin(), anchorDX, anchorDY);
}

void KvUtil::SetScreenResolutionChanged() { BGScreenAdapt::screenResolutionChanged(); }

void KvUtil::GetUIImageColor(UIImage& image, float& r, float& g, float& b, float& a) {
  Split(image.GetColor(), r, g, b, a);
}

// All four channels are replaced, so to change only the alpha a script first reads the colour and
// passes the other three back.
void KvUtil::SetUIImageColor(UIImage& image, float r, float g, float b, float a) {
  image.SetColor({r, g, b, a});
}

void KvUtil::GetUIRawImageColor(RawImage& image, float& r, float& g, float& b, float& a) {
  Split(image.GetColor(), r, g, b, a);
}

void KvUtil::SetUIRawImageColor(RawImage& image, float r, float g, float b, float a) {
  image.SetColor({r, g, b, a});
}

void KvUtil::GetUITextColor(Text& text, float& r, float& g, float& b, float& a) {
  Split(text.GetColor(), r, g, b, a);
}

void KvUtil::SetUITextColor(Text& text, float r, float g, float b, float a) {
  text.SetColor({r, g, b, a});
}

}  // namespace kv
