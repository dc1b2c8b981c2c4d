/*
 * Registers the animation types with a Lua state, one `reg` for each type. Each builds a
 * script::Class for its C++ type, names a base where there is one, and chains on the constructors,
 * methods and properties that scripts see under the quoted names. Small templates give the forms
 * of Animator::Play separate addresses, so that they can share one Lua name.
 */
#include "engine/animation/animator.h"

#include "bindings/engine/animation.h"
#include "script/class.h"

namespace kv {
namespace {

// A layer of -1 plays the first state of that name or hash on any layer.
template <class State>
void Play(Animator& self, State state) {
  // An overloaded member has no single address and a function pointer carries no default
  // arguments, hence one wrapper for each argument count. Here the layer and the start time are
  // left to Animator::Play.
  self.Play(state);
}
template <class State>
void PlayOn(Animator& self, State state, int layer) {
  self.Play(state, layer);
}
template <class State>
void PlayFrom(Animator& self, State state, int layer, float normalizedTime) {
  self.Play(state, layer, normalizedTime);
}

}  // namespace

// DataAsset is the base, so its `reg` has to run earlier. Scripts can create clips and change
// `length` and `isLooping`, but `events` has a getter only, which leaves AddEvent as the way to
// add one.
void Lua_Engine_AnimationClip::reg(lua_State* l) {
  script::Class<AnimationClip, DataAsset>(l, "Engine.AnimationClip")
      .Constructor<&script::New<AnimationClip>>()
      .Method<&AnimationClip::AddEvent>("AddEvent")
      .Property<&AnimationClip::Length, &AnimationClip::SetLength>("length")
      .Property<&AnimationClip::IsLooping, &AnimationClip::SetLooping>("isLooping")
      .Property<&AnimationClip::Events>("events");
}

// The first six properties bind the fields directly. The last three go through lambdas that return
// copies, with no setter, so scripts read them but have no field to assign to.
void Lua_Engine_AnimationEvent::reg(lua_State* l) {
  using E = AnimationEvent;
  script::Class<E>(l, "Engine.AnimationEvent")
      .Constructor<&script::New<E>>()
      .Property<&E::functionName>("functionName")
      .Property<&E::stringParameter>("stringParameter")
      .Property<&E::floatParameter>("floatParameter")
      .Property<&E::intParameter>("intParameter")
      .Property<&E::objectReferenceParameter>("objectReferenceParameter")
      .Property<&E::time>("time")
      .Property<[](const E& self) { return self.isFiredByAnimator; }>("isFiredByAnimator")
      .Property<[](const E& self) { return self.animatorClipInfo; }>("animatorClipInfo")
      .Property<[](const E& self) { return self.animatorStateInfo; }>("animatorStateInfo");
}

// Has no constructor, so scripts get these from the engine, as through GetCurrentAnimatorClipInfo.
// The `clip` getter unwraps the stored reference with Get(), so scripts receive what it refers to.
void Lua_Engine_AnimatorClipInfo::reg(lua_State* l) {
  script::Class<AnimatorClipInfo>(l, "Engine.AnimatorClipInfo")
      .Property<[](const AnimatorClipInfo& self) { return self.clip.Get(); }>("clip")
      .Property<[](const AnimatorClipInfo& self) { return self.weight; }>("weight");
}

// Read-only to scripts: there is no constructor, and the fields are returned as copies. To change
// playback speed, a script sets `speed` on the Animator instead.
void Lua_Engine_AnimatorStateInfo::reg(lua_State* l) {
  using I = AnimatorStateInfo;
  script::Class<I>(l, "Engine.AnimatorStateInfo")
      .Method<&I::IsName>("IsName")
      .Method<&I::IsTag>("IsTag")
      .Property<[](const I& self) { return self.nameHash; }>("nameHash")
      .Property<[](const I& self) { return self.pathHash; }>("pathHash")
      .Property<[](const I& self) { return self.fullPathHash; }>("fullPathHash")
      .Property<[](const I& self) { return self.normalizedTime; }>("normalizedTime")
      .Property<[](const I& self) { return self.length; }>("length")
      .Property<[](const I& self) { return self.speed; }>("speed")
      .Property<[](const I& self) { return self.speedMultiplier; }>("speedMultiplier")
      .Property<[](const I& self) { return self.tagHash; }>("tagHash")
      .Property<[](const I& self) { return self.loop; }>("loop");
}

void Lua_Engine_AnimatorController::reg(lua_State* l) {
  script::Class<AnimatorController, DataAsset>(l, "Engine.AnimatorController")
      .Property<[](const AnimatorController& self) {
        // size() is unsigned, and the cast gives scripts a plain int: 0 for a controller without
        // layers, 3 for one with three.
        return static_cast<int>(self.layers.size());
      }>("layerCount");
}

// Registers the bare type, with no base, constructor or members.
void Lua_Engine_StateMachineBehaviour::reg(lua_State* l) {
  script::Class<StateMachineBehaviour>(l, "Engine.StateMachineBehaviour");
}

// Behaviour must be registered first. "Play" gathers six functions, a name form and a hash form
// for each of three argument counts: a name with a layer matches PlayOn<std::string_view>, and a
// hash with a layer and a time matches PlayFrom<int>.
void Lua_Engine_Animator::reg(lua_State* l) {
  script::Class<Animator, Behaviour>(l, "Engine.Animator")
      .Static<&Animator::StringToHash>("StringToHash")
      .Method<&Play<std::string_view>, &Play<int>, &PlayOn<std::string_view>, &PlayOn<int>,
              &PlayFrom<std::string_view>, &PlayFrom<int>>("Play")
      .Method<&Animator::GetLayerName>("GetLayerName")
      .Method<&Animator::GetLayerIndex>("GetLayerIndex")
      .Method<&Animator::HasState>("HasState")
      .Method<&Animator::GetCurrentAnimatorStateInfo>("GetCurrentAnimatorStateInfo")
      .Method<&Animator::GetCurrentAnimatorClipInfo>("GetCurrentAnimatorClipInfo")
      .Method<&Animator::GetBehaviours>("GetBehaviours")
      .Method<&Animator::Update>("Update")
      .Property<&Animator::Controller, &Animator::SetController>("runtimeAnimatorController")
      .Property<&Animator::LayerCount>("layerCount")
      .Property<&Animator::speed>("speed");
}

}  // namespace kv
