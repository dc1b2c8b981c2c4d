// The camera of the photo mode: it orbits a target, or slides in its own view plane.
#pragma once

#include <string>

#include "engine/assets/texture.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "host/world/camera_orbit.h"
#include "script/script_function.h"

namespace kv {

// Like KwCamera it moves a rig, the parent of its camera object. The orbit is placed every frame,
// the plane only by the calls that move it.
class CaptureCamera {
 public:
  static void DoUpdate(float deltaTime);

  static void SetCameraConfigData(float _defaultTargetHeight, float _maxDistance,
                                  float _minDistance, float _yMinLimit, float _yMaxLimit,
                                  float _xSpeedScale, float _ySpeedScale, float _zoomRate,
                                  float _movePlaneRate, float _plane2DCheckDistance,
                                  int _terrainMask, const ScriptFunction& _SetCameraDataFunc,
                                  ScriptFunction _SetDistanceSlider);
  static void SetResolutionFactor(float factor) { orbit_.resolutionFactor = factor; }
  static void SetCameraEnable(bool camera_enable, bool operate_enable);
  static bool GetCameraEnable() { return isCaptureCameraEnable; }

  static void SetCamera(SceneObject* camera);
  static void ReleaseCamera();
  static void SetTarget(SceneObject& target) { orbit_.targetTran = target.GetTransform(); }
  // The close-up lasts only while the camera is disabled or may not be operated.
  static void SetFocusOnTarget(SceneObject& target);
  static void SetFocusOnTarget(SceneObject& target, float _distance, float _offsetAngleX,
                               float _offsetAngleY, float _targetHeight, float _offsetPosX);
  static void AsyKwCamera();  // takes over the follow camera's pose; throws without a rig

  static bool Is3DMode() { return orbit_.is3DViewMode; }
  static void SetCamera3D() { orbit_.is3DViewMode = true; }
  static void RecordCurrentAngle() { orbit_.RecordCurrentAngle(); }
  static void RotateCamera(Vector3 drag);
  static void ZoomCamera(float zoomValue);
  static void ZoomDistance(float distance);

  // The plane mode; all of it throws without a rig.
  static void SetCamera2D();
  static void MovePlane(Vector3 drag);  // each call moves by the whole drag again
  static void UpdatePlaneMoveTransform(Vector3 step);
  static void MovePlaneZ(float distance);  // not held to the zoom limits
  static void UpdatePlaneMoveZTransform();
  static void CalculatePlanePosition(Vector3 rigPosition);
  static Vector3 CalculatePlaneTargetPosition(float distance);

  static float GetCurrentCameraDistance() { return orbit_.currentDistance; }
  static Vector3 GetCurrentCameraPosition() { return orbit_.currentPosition; }
  static Vector3 GetCurrentCameraRotation() { return ToEuler(orbit_.currentRotation); }
  static Vector3 GetCurrentCameraForward() { return orbit_.currentForward; }
  static Vector3 GetCurrentCameraRight() { return orbit_.currentRight; }

  // Screenshots and their files, by names within the persistent data folder; a name that leads
  // out of it is refused by Capture and found by none of the others. In capture_camera_images.cpp.
  // Without a camera the finished screen is captured. Throws without a CaptureTool.
  static void Capture(Camera* camera, const std::string& name, int compress, float scale,
                      int maxWidth, ScriptFunction callback, int left, int top, int width,
                      int height);
  static bool HasTexture(const std::string& name);
  static Handle<Texture2D> GetTextureFromPath(const std::string& name);  // none without the file
  static void UploadImage(const std::string& url, const std::string& name,
                          ScriptFunction success_callback, ScriptFunction failed_callback);
  // Posts the image as a JPEG, in the form's file "uploadFile".
  static void UploadImageEx(const std::string& url, const std::string& name, const Texture2D* img,
                            ScriptFunction success_callback, ScriptFunction failed_callback);
  // Calls back at once, from the file alone.
  static void DownloadImage(const std::string& url, const std::string& name, bool is_force,
                            ScriptFunction success_callback, ScriptFunction failed_callback);

 private:
  static Transform& Rig();
  static bool TakesInput() { return orbit_.parentTran && canOperate; }
  static void UpdateCameraTransform(float angleX, float angleY);
  static void SetCameraOffset(const CloseUp& closeUp);

  static float ClearPlaneDistance();
  static bool IsTerrainNear(Vector3 point, std::initializer_list<Vector3> directions);
  static void CachePlanePose();

  static inline CameraOrbit orbit_{.resolutionFactor = 0.2F};
  static inline const Vector3 fixVec3{0, 0.13F, 0};  // lifts the orbit
  static inline bool isCaptureCameraEnable = false;
  static inline bool canOperate = true;
  static inline ScriptFunction SetDistanceSlider;  // (), after each zoom

  static inline Vector3 plane2DTransPosition{};  // the look point, ahead of the rig
  static inline Vector3 plane2DMovePosX{};       // the two parts of the last pan step
  static inline Vector3 plane2DMovePosY{};
  static inline float movePlaneRate = 0;
  static inline float plane2DCheckDistance = 0.5F;  // the clearance kept from terrain
};

}  // namespace kv
