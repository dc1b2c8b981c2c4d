/*
 * Keeps a container of up to three widgets for each id and moves them over its mount whenever
 * UpdateHeadBarPos runs. That call reads the camera pose, tests each mount for direction and
 * depth, places the widgets that pass, and records the outcome as one bit in the container's mask.
 * Other reasons to hide use other bits, and widgets show only while the mask is empty. The map
 * holds the containers and the list their order, so both must change together. OnEnable has to run
 * first, as it works out the size used for placing.
 */
#include "host/world/kw_name_board.h"

#include <limits>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/ui/graphics/canvas_scaler.h"
#include "host/world/capture_camera.h"
#include "host/world/kw_camera.h"

namespace kv {
namespace {

constexpr Vector3 kHidden{};

}  // namespace

const Type KwNameBoard::kType =
    Describe<KwNameBoard>("KwNameBoard").Field<&KwNameBoard::scaleFactor>("scaleFactor");

void KwNameBoard::WidgetContainer::SetLocalPos(Vector3 pos) const {
  for (Transform* widget : {nameWidget.Get(), hpWidget.Get(), bubbleWidget.Get()}) {
    if (widget) widget->SetLocalPosition(pos);
  }
}

void KwNameBoard::WidgetContainer::SetScale(Vector3 scale) const {
  for (Transform* widget : {nameWidget.Get(), hpWidget.Get(), bubbleWidget.Get()}) {
    if (widget) widget->SetLocalScale(scale);
  }
}

void KwNameBoard::WidgetContainer::SetWidgetActive(bool bActive, int maskId) {
  // A shift by 32 or more, or by a negative number, is undefined, so the bit is checked before it
  // is used.
  if (maskId < 0 || maskId >= std::numeric_limits<decltype(deactiveMask)>::digits) {
    throw Error(ErrorKind::OutOfRange, "the mask has no bit {}", maskId);
  }
  const std::uint32_t bit = 1U << maskId;
  // Reasons add up: with bits 1 and 2 set the mask is 6, and clearing bit 1 leaves 4, so the
  // widgets stay hidden until bit 2 is cleared too.
  deactiveMask = bActive ? deactiveMask & ~bit : deactiveMask | bit;
  SetWidgetActive(bActive);
}

void KwNameBoard::WidgetContainer::SetWidgetActive(bool bActive) {
  const bool shown = bActive && GetWidgetsActive();
  // The distance test comes here on each update, and this keeps it from rescaling widgets whose
  // state is the same. Code that changes a scale or adds a widget must therefore apply the scale
  // itself.
  if (shown == activeState) return;
  activeState = shown;
  SetScale(shown ? widgetScale : kHidden);
}

void KwNameBoard::OnEnable() {
  const auto* scaler = GetSceneObject().GetComponent<CanvasScaler>();
  if (!scaler) throw Error(ErrorKind::NullReference, "a name board needs a canvas scaler");
  uiSize = scaler->referenceResolution;
  scaleFactor = uiSize.x / uiSize.y;
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // The reference size is cut on one side to match the screen. For 1920 by 1080, a screen of 2400
  // by 1080 is wider, so the height becomes 864; a screen of 4 to 3 is narrower, so the width
  // becomes 1440.
  if (scaleFactor >= aspect) {
    uiSize.x = aspect * uiSize.y;
  } else {
    uiSize.y = uiSize.x / aspect;
  }
}

void KwNameBoard::AddWidgetContainer(int widgetsId, Transform* mount, float hideConfig) {
  // An id already in use keeps its mount, depth limit and widgets, and does not enter the list
  // twice.
  if (widgetsMap.contains(widgetsId)) return;
  WidgetContainer& container = widgetsMap[widgetsId];
  container.mount = mount;
  container.hideConfig = hideConfig;
  container.widgetScale = widgetScale;
  widgetsIdList.push_back(widgetsId);
}

void KwNameBoard::RemoveWidgetContainer(int widgetsId) {
  // An unknown id is ignored. An id left in the list alone would make the next update throw in
  // ContainerOf.
  widgetsMap.erase(widgetsId);
  std::erase(widgetsIdList, widgetsId);
}

void KwNameBoard::AddWidgetByType(int widgetsId, int typeId, SceneObject& widget) {
  WidgetContainer& container = ContainerOf(widgetsId);
  const WidgetType type{typeId};
  Handle<Transform>& slot = type == WidgetType::HP     ? container.hpWidget
                            : type == WidgetType::NAME ? container.nameWidget
                                                       : container.bubbleWidget;
  slot = widget.GetTransform();
  // A widget that joins late takes on the container's present state, because SetWidgetActive acts
  // only on a change. A widget that was in the slot before keeps its scale and is no longer moved.
  slot->SetLocalScale(container.GetWidgetsActive() ? container.widgetScale : kHidden);
}

void KwNameBoard::RemoveWidgetByType(int widgetsId, int typeId) {
  WidgetContainer& container = ContainerOf(widgetsId);
  const WidgetType type{typeId};
  Handle<Transform>& slot = type == WidgetType::HP       ? container.hpWidget
                            : type == WidgetType::BUBBLE ? container.bubbleWidget
                                                         : container.nameWidget;
  if (!slot) {
    throw Error(ErrorKind::NullReference, "container {} has no widget of type {}", widgetsId,
                typeId);
  }
  // Hidden before the slot is cleared, since the container can't reach the widget afterwards.
  slot->SetLocalScale(kHidden);
  slot = nullptr;
}

void KwNameBoard::SetWidgetActive(int widgetsId, bool bActive, int maskId) {
  ContainerOf(widgetsId).SetWidgetActive(bActive, maskId);
}

bool KwNameBoard::GetWidgetsActive(int widgetsId) {
  return ContainerOf(widgetsId).GetWidgetsActive();
}

void KwNameBoard::SetWidgetScale(float scale) {
  widgetScale = {scale, scale, scale};
  for (const int id : widgetsIdList) {
    WidgetContainer& container = ContainerOf(id);
    container.widgetScale = widgetScale;
    // A hidden container only stores the new scale and applies it when it is next shown.
    if (container.GetWidgetsActive()) container.SetScale(widgetScale);
  }
}

void KwNameBoard::UpdateHeadBarPos() {
  ReadCameraPose();
  if (!mainCamera) mainCamera = Camera::Main();
  if (!mainCamera) return;
  for (const int id : widgetsIdList) {
    WidgetContainer& container = ContainerOf(id);
    // Without a mount the widgets keep their last place and the distance bit its last value.
    if (!container.mount) continue;
    container.SetWidgetActive(PlaceIfInRange(container),
                              static_cast<int>(WidgetActiveMask::Distance));
  }
}

KwNameBoard::WidgetContainer& KwNameBoard::ContainerOf(int widgetsId) {
  const auto found = widgetsMap.find(widgetsId);
  if (found == widgetsMap.end()) {
    throw Error(ErrorKind::NotFound, "the name board has no container {}", widgetsId);
  }
  return found->second;
}

void KwNameBoard::ReadCameraPose() {
  // While the capture camera is enabled its pose decides what lies in front; otherwise the follow
  // camera's does.
  if (CaptureCamera::GetCameraEnable()) {
    curCameraPos = CaptureCamera::GetCurrentCameraPosition();
    curCameraForward = CaptureCamera::GetCurrentCameraForward();
  } else {
    curCameraPos = KwCamera::GetCurrentCameraPosition();
    curCameraForward = KwCamera::GetCurrentCameraForward();
  }
}

bool KwNameBoard::PlaceIfInRange(const WidgetContainer& container) const {
  const Vector3 mount = container.mount->Position();
  // Mounts behind the camera or level with it are dropped first, because a point behind can still
  // project to a place inside the view.
  if (glm::dot(curCameraForward, mount - curCameraPos) <= 0) return false;
  const Vector3 view = mainCamera->WorldToViewportPoint(mount);
  // With a limit of 30, a mount at depth 30 still shows and one at 31 does not. The widgets are
  // left unmoved, as the caller is about to hide them.
  if (view.z > container.hideConfig) return false;
  container.SetLocalPos({view.x * uiSize.x, view.y * uiSize.y, view.z});
  return true;
}

}  // namespace kv
