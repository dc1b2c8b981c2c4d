/*
 * Exposes Curve and its keys to scripts. A script creates CurveKey values, passes a list of them
 * to the Curve constructor and then calls Evaluate. The keys property has no setter, so the list
 * is given at construction.
 */
#include "engine/base/curve.h"

#include "bindings/engine/base.h"
#include "script/class.h"

namespace kv {

void Lua_Engine_CurveKey::reg(lua_State* l) {
  script::Class<CurveKey>(l, "Engine.CurveKey")
      .Constructor<[](float time, float value) {
        // Both tangents keep the defaults that CurveKey gives them.
        return CurveKey{time, value};
      },
                   [](float time, float value, float inTangent, float outTangent) {
                     return CurveKey{time, value, inTangent, outTangent};
                   }>()
      .Property<&CurveKey::time>("time")
      .Property<&CurveKey::value>("value")
      .Property<&CurveKey::inTangent>("inTangent")
      .Property<&CurveKey::outTangent>("outTangent");
}

void Lua_Engine_Curve::reg(lua_State* l) {
  script::Class<Curve>(l, "Engine.Curve")
      .Constructor<&script::New<Curve, std::vector<CurveKey>>>()
      .Method<&Curve::Evaluate>("Evaluate")
      .Property<&Curve::Keys>("keys");
}

}  // namespace kv
