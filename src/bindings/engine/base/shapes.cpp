/*
 * Registers rectangles, bounds and rays for scripts. Bounds have no script constructor and reach
 * scripts from the engine, as with the bounds of a mesh. A ray's direction is normalised whenever
 * a script sets it.
 */
#include "bindings/engine/base.h"
#include "bindings/equality.h"
#include "engine/base/bounds.h"
#include "engine/base/ray.h"
#include "engine/base/rect.h"

namespace kv {

void Lua_Engine_Rect::reg(lua_State* l) {
  script::Class<Rect> type(l, "Engine.Rect");
  // The corners, size and center come from member functions and have no setters.
  type.Constructor<&script::New<Rect, float, float, float, float>>()
      .Method<&Rect::Contains>("Contains")
      .Property<&Rect::x>("x")
      .Property<&Rect::y>("y")
      .Property<&Rect::width>("width")
      .Property<&Rect::height>("height")
      .Property<&Rect::Min>("min")
      .Property<&Rect::Max>("max")
      .Property<&Rect::Size>("size")
      .Property<&Rect::Center>("center");
  BindEquality<Rect>(type);
}

void Lua_Engine_Bounds::reg(lua_State* l) {
  script::Class<Bounds>(l, "Engine.Bounds")
      .Property<&Bounds::center>("center")
      .Property<&Bounds::extents>("extents")
      .Property<&Bounds::Min>("min")
      .Property<&Bounds::Max>("max")
      .Property<&Bounds::Size>("size");
}

void Lua_Engine_Ray::reg(lua_State* l) {
  // The direction setter normalises just as the constructor does; without that, an assignment
  // could undo the unit length.
  script::Class<Ray>(l, "Engine.Ray")
      .Constructor<[](Vector3 origin, Vector3 direction) {
        // A direction of (0, 0, 2) is stored as (0, 0, 1).
        return Ray{origin, Normalized(direction)};
      }>()
      .Method<&Ray::GetPoint>("GetPoint")
      .Property<&Ray::origin>("origin")
      .Property<&Ray::direction, [](Ray& ray, Vector3 to) { ray.direction = Normalized(to); }>(
          "direction");
}

}  // namespace kv
