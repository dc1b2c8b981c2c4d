// Floats name plates, health bars and speech bubbles over the characters in the world.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace kv {

// It sits beside a canvas scaler, and places widgets in its reference units from the view's lower
// left corner. A widget is hidden by scaling it to zero, which is cheaper than deactivating it.
class KwNameBoard : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  enum class WidgetType { NAME = 1, HP = 2, BUBBLE = 3 };
  enum class WidgetActiveMask { Default = 0, Distance = 1, Dead = 2 };  // bit numbers

  // The widgets of one character. They and the mount belong to the scene.
  class WidgetContainer {
   public:
    Handle<Transform> mount;
    Handle<Transform> nameWidget;
    Handle<Transform> hpWidget;
    Handle<Transform> bubbleWidget;
    Vector3 widgetScale{};
    float hideConfig = 0;  // the greatest depth at which they show

    void SetLocalPos(Vector3 pos) const;
    void SetScale(Vector3 scale) const;
    void SetWidgetActive(bool bActive, int maskId);  // throws for a bit outside 0 to 31
    bool GetWidgetsActive() const { return deactiveMask == 0; }

   private:
    void SetWidgetActive(bool bActive);

    bool activeState = true;
    std::uint32_t deactiveMask = 0;  // one bit for each reason to hide
  };

  float scaleFactor = 0;  // the aspect of the reference resolution

  void AddWidgetContainer(int widgetsId, Transform* mount, float hideConfig);  // unless it exists
  void RemoveWidgetContainer(int widgetsId);  // its widgets stay as they are

  // These throw for an id without a container. An unknown type adds a bubble, but removes the name.
  void AddWidgetByType(int widgetsId, int typeId, SceneObject& widget);
  void RemoveWidgetByType(int widgetsId, int typeId);
  void SetWidgetActive(int widgetsId, bool bActive, int maskId);
  bool GetWidgetsActive(int widgetsId);

  void SetWidgetScale(float scale);  // nothing shows before this is called
  void SetNameBoardCamera(Camera* camera) { mainCamera = camera ? camera : Camera::Main(); }
  void UpdateHeadBarPos();  // the scripts call it each frame; nothing without any camera

 private:
  void OnEnable() override;

  WidgetContainer& ContainerOf(int widgetsId);
  void ReadCameraPose();
  bool PlaceIfInRange(const WidgetContainer& container) const;

  Handle<Camera> mainCamera;
  Vector3 curCameraPos{};
  Vector3 curCameraForward{};
  Vector3 widgetScale{};
  std::unordered_map<int, WidgetContainer> widgetsMap;
  std::vector<int> widgetsIdList;  // the map's keys, oldest first
  Vector2 uiSize{};                // the reference resolution, cut to the screen's aspect
};

}  // namespace kv
