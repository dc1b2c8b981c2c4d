/*
 * Registers the tween library with Lua: the enums, the tween classes from Tween down to the value,
 * path and sequence tweens, the parameter set, and the Tweens functions that create and control
 * them. A script starts at Tweens, which hands back a tweener or a sequence, and then chains the
 * settings that BindTweenSettings puts on Tween. Arguments a script may leave out arrive as Flag
 * or another optional, and the lambdas here choose their defaults. The classes keep no state of
 * their own; each reg only describes a type to the Lua state it is given.
 */
#include "engine/tween/tweens.h"

#include <string_view>

#include "bindings/engine/tween.h"
#include "bindings/engine/tween/settings.h"
#include "engine/tween/tween_params.h"
#include "script/class.h"

namespace kv {
namespace {

using Flag = std::optional<bool>;

// A tweener of one kind of value shows where it goes from and to.
template <class T>
void BindValueTweener(lua_State* l, std::string_view luaName) {
  // Only getters are given, so both ends are bound for reading. Everything else, such as Play or
  // SetEase, comes from Tween by way of Tweener.
  script::Class<ValueTweener<T>, Tweener>(l, luaName)
      .template Property<&ValueTweener<T>::StartValue>("startValue")
      .template Property<&ValueTweener<T>::EndValue>("endValue");
}

// Gives Tweens::To<T> one plain signature per value type, so that its address can be listed as an
// overload in Lua_Tween_Tweens. The returned reference is the tweener that Tweens made, not a
// copy.
template <class T>
ValueTweener<T>& To(Callback<T()> getter, Callback<void(T)> setter, T endValue, float duration) {
  // The callbacks are taken by value and moved on, so they must not be used after this call.
  return Tweens::To<T>(std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace

// Each row pairs the name a script writes with its enumerator. An enumerator added to Ease cannot
// be reached by name under Tween.Ease until it has a row here.
void Lua_Tween_Ease::reg(lua_State* l) {
  script::Enum<Ease>(l, "Tween.Ease",
                     {{"Linear", Ease::Linear},
                      {"InSine", Ease::InSine},
                      {"OutSine", Ease::OutSine},
                      {"InOutSine", Ease::InOutSine},
                      {"InQuad", Ease::InQuad},
                      {"OutQuad", Ease::OutQuad},
                      {"InOutQuad", Ease::InOutQuad},
                      {"InCubic", Ease::InCubic},
                      {"OutCubic", Ease::OutCubic},
                      {"InOutCubic", Ease::InOutCubic},
                      {"InQuart", Ease::InQuart},
                      {"OutQuart", Ease::OutQuart},
                      {"InOutQuart", Ease::InOutQuart},
                      {"InQuint", Ease::InQuint},
                      {"OutQuint", Ease::OutQuint},
                      {"InOutQuint", Ease::InOutQuint},
                      {"InExpo", Ease::InExpo},
                      {"OutExpo", Ease::OutExpo},
                      {"InOutExpo", Ease::InOutExpo},
                      {"InCirc", Ease::InCirc},
                      {"OutCirc", Ease::OutCirc},
                      {"InOutCirc", Ease::InOutCirc},
                      {"InElastic", Ease::InElastic},
                      {"OutElastic", Ease::OutElastic},
                      {"InOutElastic", Ease::InOutElastic},
                      {"InBack", Ease::InBack},
                      {"OutBack", Ease::OutBack},
                      {"InOutBack", Ease::InOutBack},
                      {"InBounce", Ease::InBounce},
                      {"OutBounce", Ease::OutBounce},
                      {"InOutBounce", Ease::InOutBounce},
                      {"Custom", Ease::Custom}});
}

// Restart is also what SetLoops passes when a script names no loop type.
void Lua_Tween_LoopType::reg(lua_State* l) {
  script::Enum<LoopType>(l, "Tween.LoopType",
                         {{"Restart", LoopType::Restart},
                          {"Yoyo", LoopType::Yoyo},
                          {"Incremental", LoopType::Incremental}});
}

// Linear is also what Tweens.Path passes when a script names no path type.
void Lua_Tween_PathType::reg(lua_State* l) {
  script::Enum<PathType>(l, "Tween.PathType",
                         {{"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}});
}

// Binds what all tweens share, so Tweener, Sequence and their subclasses need only add their own
// members.
void Lua_Tween_Tween::reg(lua_State* l) {
  // Held in a named variable because BindTweenSettings takes the class by non-const reference and
  // more members are added afterwards.
  script::Class<Tween, Object> type(l, "Tween.Tween");
  BindTweenSettings(type);
  // The defaults differ by method: Restart and Rewind include the delay, and the time queries
  // count loops, unless told false; Goto does not play on and Kill does not complete, unless told
  // true. So Kill() from a script becomes Kill(false), and Duration() becomes Duration(true). The
  // id and target properties have getters only and are written through SetId and SetTarget.
  type.Method<&Tween::SetAs>("SetAs")
      .Method<&Tween::Play>("Play")
      .Method<&Tween::Pause>("Pause")
      .Method<&Tween::TogglePause>("TogglePause")
      .Method<[](Tween& self, Flag includeDelay) { self.Restart(includeDelay.value_or(true)); }>(
          "Restart")
      .Method<[](Tween& self, Flag includeDelay) { self.Rewind(includeDelay.value_or(true)); }>(
          "Rewind")
      .Method<&Tween::Complete>("Complete")
      .Method<[](Tween& self, float to, Flag andPlay) { self.Goto(to, andPlay.value_or(false)); }>(
          "Goto")
      .Method<[](Tween& self, Flag complete) { self.Kill(complete.value_or(false)); }>("Kill")
      .Method<&Tween::IsPlaying>("IsPlaying")
      .Method<&Tween::IsComplete>("IsComplete")
      .Method<&Tween::IsNested>("IsNested")
      .Method<[](Tween& self, Flag loops) { return self.Duration(loops.value_or(true)); }>(
          "Duration")
      .Method<[](Tween& self, Flag loops) { return self.Elapsed(loops.value_or(true)); }>("Elapsed")
      .Method<[](Tween& self, Flag loops) { return self.ElapsedPercentage(loops.value_or(true)); }>(
          "ElapsedPercentage")
      .Method<&Tween::ElapsedDelay>("ElapsedDelay")
      .Method<&Tween::Delay>("Delay")
      .Method<&Tween::Loops>("Loops")
      .Method<&Tween::CompletedLoops>("CompletedLoops")
      .Property<&Tween::Id>("id")
      .Property<&Tween::Target>("target")
      .Property<&Tween::timeScale>("timeScale");
}

// Adds no members, but gives Lua the step between Tween and the value and path tweeners, which
// name it as their base.
void Lua_Tween_Tweener::reg(lua_State* l) { script::Class<Tweener, Tween>(l, "Tween.Tweener"); }

void Lua_Tween_FloatTweener::reg(lua_State* l) { BindValueTweener<float>(l, "Tween.FloatTweener"); }
void Lua_Tween_Vector2Tweener::reg(lua_State* l) {
  BindValueTweener<Vector2>(l, "Tween.Vector2Tweener");
}
void Lua_Tween_Vector3Tweener::reg(lua_State* l) {
  BindValueTweener<Vector3>(l, "Tween.Vector3Tweener");
}
void Lua_Tween_Vector4Tweener::reg(lua_State* l) {
  BindValueTweener<Vector4>(l, "Tween.Vector4Tweener");
}
void Lua_Tween_ColorTweener::reg(lua_State* l) { BindValueTweener<Color>(l, "Tween.ColorTweener"); }

// Derives from Tweener directly and not through BindValueTweener, so it has waypoints in place of
// startValue and endValue.
void Lua_Tween_PathTweener::reg(lua_State* l) {
  script::Class<PathTweener, Tweener>(l, "Tween.PathTweener")
      .Method<&PathTweener::PathPoint>("PathPoint")
      .Property<&PathTweener::Waypoints>("waypoints");
}

// Names Tween and not Tweener as its base. No constructor is bound here; a script gets a sequence
// from Tweens.Sequence.
void Lua_Tween_Sequence::reg(lua_State* l) {
  script::Class<Sequence, Tween>(l, "Tween.Sequence")
      .Method<&Sequence::Append>("Append")
      .Method<&Sequence::Join>("Join")
      .Method<&Sequence::Prepend>("Prepend")
      .Method<&Sequence::Insert>("Insert")
      .Method<&Sequence::AppendInterval>("AppendInterval")
      .Method<&Sequence::PrependInterval>("PrependInterval")
      .Method<&Sequence::AppendCallback>("AppendCallback")
      .Method<&Sequence::PrependCallback>("PrependCallback")
      .Method<&Sequence::InsertCallback>("InsertCallback");
}

// Has no script base, so it does not inherit Tween's methods; the settings reach it only through
// BindTweenSettings. Unlike the tweens, it has a constructor that scripts can call.
void Lua_Tween_TweenParams::reg(lua_State* l) {
  script::Class<TweenParams> type(l, "Tween.TweenParams");
  BindTweenSettings(type);
  type.Constructor<&script::New<TweenParams>>().Method<&TweenParams::Clear>("Clear");
}

// Binds the static functions that create tweens and those that act on many at once.
void Lua_Tween_Tweens::reg(lua_State* l) {
  // The five forms of To differ in the type of endValue and, with it, in what the getter returns
  // and the setter takes.
  script::Class<Tweens>(l, "Tween.Tweens")
      .Static<&To<float>, &To<Vector2>, &To<Vector3>, &To<Vector4>, &To<Color>>("To")
      .Static<&Tweens::Float>("Float")
      .Static<[](float delay, Action callback, Flag ignoreTimeScale) -> Tween& {
        // A delayed call ignores the time scale unless the script passes false, so DelayedCall(2,
        // f) becomes DelayedCall(2, f, true).
        return Tweens::DelayedCall(delay, std::move(callback), ignoreTimeScale.value_or(true));
      }>("DelayedCall")
      .Static<[](PathTweener::Getter getter, PathTweener::Setter setter,
                 std::vector<Vector3> waypoints, float duration,
                 std::optional<PathType> pathType) -> PathTweener& {
        // The waypoint list is moved along with the callbacks, which spares a copy of a long path.
        return Tweens::Path(std::move(getter), std::move(setter), std::move(waypoints), duration,
                            pathType.value_or(PathType::Linear));
      }>("Path")
      .Static<&Tweens::NewSequence>("Sequence")
      .Static<&Tweens::EasedValue>("EasedValue")
      .Static<[](std::string_view id) { return Tweens::Kill(id); },
              [](const Object& target) { return Tweens::Kill(target); },
              [](std::string_view id, bool complete) { return Tweens::Kill(id, complete); },
              [](const Object& target, bool complete) { return Tweens::Kill(target, complete); }>(
          "Kill")
      .Static<[](Flag complete) { return Tweens::KillAll(complete.value_or(false)); }>("KillAll")
      .Static<&Tweens::PauseAll>("PauseAll")
      .Static<&Tweens::PlayAll>("PlayAll")
      .Static<&Tweens::TotalActiveTweens>("TotalActiveTweens")
      .Static<&Tweens::TotalPlayingTweens>("TotalPlayingTweens");
}

}  // namespace kv
