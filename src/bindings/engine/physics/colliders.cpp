/*
 * Registers the collider base, its box, sphere, capsule and mesh shapes, and the character
 * controller with its collision flags. Shape values go through getter and setter pairs instead of
 * bare fields, so a script's write always runs the collider's own code. What the shapes have in
 * common, the trigger switch and the bounds, is registered once on the base.
 */
#include "bindings/engine/physics.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "script/class.h"

namespace kv {

// The bounds have a getter only; scripts change them indirectly, through the shape or the
// transform.
void Lua_Engine_Collider::reg(lua_State* l) {
  script::Class<Collider, Behaviour>(l, "Engine.Collider")
      .Property<&Collider::IsTrigger, &Collider::SetTrigger>("isTrigger")
      .Property<&Collider::WorldBounds>("bounds");
}

void Lua_Engine_BoxCollider::reg(lua_State* l) {
  script::Class<BoxCollider, Collider>(l, "Engine.BoxCollider")
      .Property<&BoxCollider::Center, &BoxCollider::SetCenter>("center")
      .Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");
}

void Lua_Engine_SphereCollider::reg(lua_State* l) {
  script::Class<SphereCollider, Collider>(l, "Engine.SphereCollider")
      .Property<&SphereCollider::Center, &SphereCollider::SetCenter>("center")
      .Property<&SphereCollider::Radius, &SphereCollider::SetRadius>("radius");
}

void Lua_Engine_CapsuleCollider::reg(lua_State* l) {
  script::Class<CapsuleCollider, Collider>(l, "Engine.CapsuleCollider")
      .Property<&CapsuleCollider::Center, &CapsuleCollider::SetCenter>("center")
      .Property<&CapsuleCollider::Radius, &CapsuleCollider::SetRadius>("radius")
      .Property<&CapsuleCollider::Height, &CapsuleCollider::SetHeight>("height");
}

// This sharedMesh is separate from the one on Engine.MeshFilter: each is bound to its own class,
// and this binding does not link them.
void Lua_Engine_MeshCollider::reg(lua_State* l) {
  script::Class<MeshCollider, Collider>(l, "Engine.MeshCollider")
      .Property<&MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh>("sharedMesh");
}

// The controller is bound on Collider and not on CapsuleCollider, so it registers center, radius
// and height itself. A change to the capsule's properties above does not carry over to these. The
// results, isGrounded and collisionFlags, have no setter.
void Lua_Engine_CharacterController::reg(lua_State* l) {
  script::Class<CharacterController, Collider>(l, "Engine.CharacterController")
      .Method<&CharacterController::Move>("Move")
      .Property<&CharacterController::IsGrounded>("isGrounded")
      .Property<&CharacterController::CollisionFlags>("collisionFlags")
      .Property<&CharacterController::Center, &CharacterController::SetCenter>("center")
      .Property<&CharacterController::Radius, &CharacterController::SetRadius>("radius")
      .Property<&CharacterController::Height, &CharacterController::SetHeight>("height")
      .Property<&CharacterController::SlopeLimit, &CharacterController::SetSlopeLimit>("slopeLimit")
      .Property<&CharacterController::StepOffset, &CharacterController::SetStepOffset>("stepOffset")
      .Property<&CharacterController::SkinWidth, &CharacterController::SetSkinWidth>("skinWidth");
}

// The flags are plain integer constants of CharacterController and not an enum type, hence
// Enum<int>. None has no constant there and is written as 0. Scripts use these names to interpret
// collisionFlags.
void Lua_Engine_CollisionFlags::reg(lua_State* l) {
  script::Enum<int>(l, "Engine.CollisionFlags",
                    {{"None", 0},
                     {"Sides", CharacterController::kSides},
                     {"Above", CharacterController::kAbove},
                     {"Below", CharacterController::kBelow}});
}

}  // namespace kv
