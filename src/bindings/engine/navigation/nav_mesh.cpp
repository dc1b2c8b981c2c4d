/*
 * Registers the navigation types: the mesh queries, the agent, the area, the surface that builds a
 * mesh, and the path with its status. A script can construct a path itself, and both the mesh and
 * the agent offer a CalculatePath. The status enum gives names to compare a path's status with.
 */
#include "engine/navigation/nav_mesh.h"

#include "bindings/engine/navigation.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "script/class.h"

namespace kv {

// The constant kAllAreas appears as the property allAreas, so scripts need not spell out its
// value.
void Lua_Engine_NavMesh::reg(lua_State* l) {
  script::Class<NavMesh>(l, "Engine.NavMesh")
      .Static<&NavMesh::CalculatePath>("CalculatePath")
      .Static<&NavMesh::SamplePosition>("SamplePosition")
      .StaticProperty<&NavMesh::kAllAreas>("allAreas");
}

// SetDestination is bound twice, as a method and as the setter of destination. Both run the same
// function, but only the method form lets a script see what the call returns.
void Lua_Engine_NavMeshAgent::reg(lua_State* l) {
  script::Class<NavMeshAgent, Behaviour>(l, "Engine.NavMeshAgent")
      .Method<&NavMeshAgent::CalculatePath>("CalculatePath")
      .Method<&NavMeshAgent::SetDestination>("SetDestination")
      .Property<&NavMeshAgent::Destination, &NavMeshAgent::SetDestination>("destination")
      .Property<&NavMeshAgent::speed>("speed");
}

void Lua_Engine_NavMeshArea::reg(lua_State* l) {
  script::Class<NavMeshArea, Component>(l, "Engine.NavMeshArea")
      .Property<&NavMeshArea::area>("area");
}

// The lambdas have no declared return type, so they return copies: a script that alters the
// corners it was given does not alter the path. Neither property has a setter. Each read copies
// the corners again, so a loop should read them once beforehand.
void Lua_Engine_NavMeshPath::reg(lua_State* l) {
  script::Class<NavMeshPath>(l, "Engine.NavMeshPath")
      .Constructor<&script::New<NavMeshPath>>()
      .Property<[](const NavMeshPath& path) { return path.corners; }>("corners")
      .Property<[](const NavMeshPath& path) { return path.status; }>("status");
}

void Lua_Engine_NavMeshPathStatus::reg(lua_State* l) {
  using enum NavMeshPathStatus;
  script::Enum<NavMeshPathStatus>(
      l, "Engine.NavMeshPathStatus",
      {{"Complete", Complete}, {"Partial", Partial}, {"Invalid", Invalid}});
}

void Lua_Engine_NavMeshSurface::reg(lua_State* l) {
  script::Class<NavMeshSurface, Behaviour>(l, "Engine.NavMeshSurface")
      .Method<&NavMeshSurface::Build>("Build")
      .Property<&NavMeshSurface::agentRadius>("agentRadius")
      .Property<&NavMeshSurface::agentHeight>("agentHeight")
      .Property<&NavMeshSurface::agentSlope>("agentSlope")
      .Property<&NavMeshSurface::agentClimb>("agentClimb")
      .Property<&NavMeshSurface::cellSize>("cellSize")
      .Property<&NavMeshSurface::layerMask>("layerMask")
      .Property<&NavMeshSurface::buildOnStart>("buildOnStart");
}

}  // namespace kv
