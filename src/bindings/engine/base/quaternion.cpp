/*
 * Registers Quaternion for scripts with the indexer, text form and equality of numbers.h but not
 * its arithmetic, because op_Multiply means something else here: it combines two rotations or
 * turns a vector. Rotations can be made from angles, an axis or a direction, and eulerAngles
 * converts both ways.
 */
#include "bindings/engine/base.h"
#include "bindings/engine/base/numbers.h"

namespace kv {
namespace {

using script::Select;

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  // glm::slerp goes past the ends for t outside 0 to 1, so t is clamped first, as in
  // numbers::Lerp.
  return glm::slerp(from, to, std::clamp(t, 0.0F, 1.0F));
}

}  // namespace

void Lua_Engine_Quaternion::reg(lua_State* l) {
  script::Class<Quaternion> type(l, "Engine.Quaternion");
  numbers::BindRow(type);
  // Select names the argument types because Angle has an overload for vectors too. Setting
  // eulerAngles replaces the whole rotation, while normalized returns a new value.
  type.Constructor<&numbers::Make<Quaternion, float, float, float, float>>()
      .Method<&numbers::Set<Quaternion, float, float, float, float>>("Set")
      .Static<&FromEuler, [](float x, float y, float z) { return FromEuler(Vector3(x, y, z)); }>(
          "Euler")
      .Static<&AngleAxis>("AngleAxis")
      .Static<[](Vector3 forward) { return LookRotation(forward); }, &LookRotation>("LookRotation")
      .Static<[](Quaternion q) { return glm::inverse(q); }>("Inverse")
      .Static<[](Quaternion a, Quaternion b) { return glm::dot(a, b); }>("Dot")
      .Static<Select<Quaternion, Quaternion>(&Angle)>("Angle")
      .Static<&Slerp>("Slerp")
      .Operator<[](Quaternion a, Quaternion b) { return a * b; },
                [](Quaternion q, Vector3 v) { return q * v; }>("op_Multiply")
      .Property<&Quaternion::x>("x")
      .Property<&Quaternion::y>("y")
      .Property<&Quaternion::z>("z")
      .Property<&Quaternion::w>("w")
      .Property<&ToEuler, [](Quaternion& q, Vector3 angles) { q = FromEuler(angles); }>(
          "eulerAngles")
      .Property<[](Quaternion q) { return glm::normalize(q); }>("normalized")
      .StaticProperty<[] { return Quaternion(); }>("identity");
}

}  // namespace kv
