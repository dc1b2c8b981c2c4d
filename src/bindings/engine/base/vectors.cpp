/*
 * Registers the vectors of two, three and four components for scripts. VectorMembers binds what
 * the three share, taking the indexer, text form, equality and arithmetic from numbers.h. Each reg
 * function calls it first and then adds the constructors, Set and the further members that fit its
 * size.
 */
#include "bindings/engine/base.h"
#include "bindings/engine/base/numbers.h"

namespace kv {
namespace {

using script::Select;

template <class V>
struct VectorMembers {
  // A single argument fills every component, so One for Vector3 is (1, 1, 1).
  static V Zero() { return V(0); }
  static V One() { return V(1); }
  // A component of 0 gives 0 - 0, which is plain 0; a negative zero would show its sign in
  // ToString.
  static V Negated(V v) { return V(0) - v; }  // unlike -v, it makes no negative zeros
  static V Direction(V v) { return Normalized(v); }
  // Changes the vector in place, unlike Direction, which is bound as "normalized" and returns a
  // new one.
  static void Normalize(V& v) { v = Normalized(v); }
  static float Magnitude(V v) { return glm::length(v); }
  // Skips the square root, which is enough for comparing lengths: (3, 4) gives 25, where Magnitude
  // gives 5.
  static float SqrMagnitude(V v) { return glm::dot(v, v); }
  static float Dot(V a, V b) { return glm::dot(a, b); }
  static float Distance(V a, V b) { return glm::distance(a, b); }

  static void Bind(script::Class<V>& type) {
    numbers::BindRow(type);
    numbers::BindArithmetic(type);
    type.template Method<&Normalize>("Normalize");
    type.template Static<&Dot>("Dot");
    type.template Static<&Distance>("Distance");
    type.template Operator<&Negated>("op_UnaryNegation");
    // Just x and y are bound here because Vector2 has no z; the wider vectors bind z and w in
    // their own reg functions.
    type.template Property<&V::x>("x");
    type.template Property<&V::y>("y");
    type.template Property<&Magnitude>("magnitude");
    type.template Property<&SqrMagnitude>("sqrMagnitude");
    type.template Property<&Direction>("normalized");
    type.template StaticProperty<&Zero>("zero");
    type.template StaticProperty<&One>("one");
  }
};

}  // namespace

void Lua_Engine_Vector2::reg(lua_State* l) {
  script::Class<Vector2> type(l, "Engine.Vector2");
  VectorMembers<Vector2>::Bind(type);
  // The conversion to Vector2 keeps x and y of the constants that Vector3 binds whole.
  type.Constructor<&numbers::Make<Vector2, float, float>>()
      .Method<&numbers::Set<Vector2, float, float>>("Set")
      .StaticProperty<[] { return Vector2(kRight); }>("right")
      .StaticProperty<[] { return Vector2(kUp); }>("up");
}

void Lua_Engine_Vector3::reg(lua_State* l) {
  script::Class<Vector3> type(l, "Engine.Vector3");
  VectorMembers<Vector3>::Bind(type);
  // Two numbers give a vector with z = 0. Select picks the Angle overload for vectors, as the
  // quaternion binding picks the other.
  type.Constructor<[](float x, float y) { return Vector3(x, y, 0); },
                   &numbers::Make<Vector3, float, float, float>>()
      .Method<&numbers::Set<Vector3, float, float, float>>("Set")
      .Static<[](Vector3 a, Vector3 b) { return glm::cross(a, b); }>("Cross")
      .Static<Select<Vector3, Vector3>(&Angle)>("Angle")
      .Property<&Vector3::z>("z")
      .StaticProperty<&kRight>("right")
      .StaticProperty<&kUp>("up")
      .StaticProperty<&kForward>("forward");
}

void Lua_Engine_Vector4::reg(lua_State* l) {
  script::Class<Vector4> type(l, "Engine.Vector4");
  VectorMembers<Vector4>::Bind(type);
  type.Constructor<&numbers::Make<Vector4, float, float, float, float>>()
      .Method<&numbers::Set<Vector4, float, float, float, float>>("Set")
      .Property<&Vector4::z>("z")
      .Property<&Vector4::w>("w");
}

}  // namespace kv
