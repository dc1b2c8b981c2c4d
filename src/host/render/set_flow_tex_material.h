// Gives a UI image a flowing light: a material of its own with the shader "Kv/Effect/Flowlight",
// whose values scripts may change and apply again. A plain material goes back while it is
// disabled, and when it is destroyed.
#pragma once

#include <string>

#include "engine/assets/material.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/graphics/image.h"

namespace kv {

class SetFlowTexMaterial : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Writes the four values into the graphic's present material.
  void SetShader();
  // Puts the default material back on the image. The scripts may call it too.
  void OnDestroy() override;

  // The shader's property ids, looked up again by each new component.
  static inline int _FlowlightColor = 0;
  static inline int _Angle = 0;
  static inline int _LoopTime = 0;
  static inline int _Interval = 0;

  Color tintCol = kWhite;                    // "_FlashColor"
  float angle = 120;                         // "_Angle", degrees
  float looptime = 2;                        // "_LoopTime", seconds
  float interval = 0;                        // "_Interval", seconds
  std::string defaultMatStr = "UI/Default";  // the shader of the default material
  Handle<Material> defaultMat;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Handle<MaskableGraphic> maskableGraphic;
  Handle<UIImage> image;  // the graphic, when it is an image
  Handle<Material> imageMat;
};

}  // namespace kv
