/*
 * Swaps an image between two materials, the flowing one while enabled and the default one
 * otherwise. OnCreate makes both, OnStart writes the values, and enabling and disabling only
 * exchange them.
 */
#include "host/render/set_flow_tex_material.h"

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type SetFlowTexMaterial::kType =
    Describe<SetFlowTexMaterial>("SetFlowTexMaterial")
        .Field<&SetFlowTexMaterial::tintCol>("tintCol")
        .Field<&SetFlowTexMaterial::angle>("angle")
        .Field<&SetFlowTexMaterial::looptime>("looptime")
        .Field<&SetFlowTexMaterial::interval>("interval")
        .Field<&SetFlowTexMaterial::defaultMatStr>("defaultMatStr")
        .Field<&SetFlowTexMaterial::defaultMat>("defaultMat");

void SetFlowTexMaterial::OnCreate() {
  _FlowlightColor = PropertyId("_FlashColor");
  _Angle = PropertyId("_Angle");
  _LoopTime = PropertyId("_LoopTime");
  _Interval = PropertyId("_Interval");
  if (!defaultMat) defaultMat = MakeCounted<Material>(Shader::Find(defaultMatStr));
  maskableGraphic = GetSceneObject().GetComponent<MaskableGraphic>();
  // Only an image gets the flowing material. Another kind of graphic keeps its own, and SetShader
  // writes into that.
  if (!maskableGraphic) return;
  image = maskableGraphic.As<UIImage>();
  if (!image) return;
  image->SetMaterial(MakeCounted<Material>(Shader::Find("Kv/Effect/Flowlight")));
  imageMat = image->GetMaterial();
}

void SetFlowTexMaterial::OnStart() { SetShader(); }

void SetFlowTexMaterial::SetShader() {
  if (!maskableGraphic) return;
  // While the component is disabled, an image has the default material, so new values reach the
  // flowing one only if this is called after enabling.
  Material* material = maskableGraphic->GetMaterial();
  if (!material) return;  // the toolkit's shared default takes no values
  material->SetColor(_FlowlightColor, tintCol);
  material->SetFloat(_Angle, angle);
  material->SetFloat(_LoopTime, looptime);
  material->SetFloat(_Interval, interval);
}

void SetFlowTexMaterial::OnEnable() {
  if (image && imageMat) image->SetMaterial(imageMat);
}

// The flowing material stays in imageMat, so OnEnable can put it back with its values.
void SetFlowTexMaterial::OnDisable() { OnDestroy(); }

void SetFlowTexMaterial::OnDestroy() {
  if (image) image->SetMaterial(defaultMat);
}

}  // namespace kv
