/*
 * Exposes cutscenes and their parts to scripts. Playback is controlled through Cutscene. The parts
 * form two small class trees: the actor groups extend TrackGroup, and events, actions and shots
 * extend CutsceneItem, so a script finds inherited members such as fireTime on each of them.
 */
#include "engine/cutscene/cutscene.h"

#include "bindings/engine/cutscene.h"
#include "engine/cutscene/shot.h"
#include "script/class.h"

namespace kv {

void Lua_Cutscene_Cutscene::reg(lua_State* l) {
  // The runningTime property has no setter; scripts move the time with the SetRunningTime method.
  // Find and currentShotCamera are static and need no cutscene at hand.
  script::Class<Cutscene, Behaviour>(l, "Cutscene.Cutscene")
      .Static<&Cutscene::Find>("Find")
      .StaticProperty<&Cutscene::CurrentShotCamera>("currentShotCamera")
      .Method<&Cutscene::Play>("Play")
      .Method<&Cutscene::Pause>("Pause")
      .Method<&Cutscene::Skip>("Skip")
      .Method<&Cutscene::Stop>("Stop")
      .Method<&Cutscene::SetRunningTime>("SetRunningTime")
      .Property<&Cutscene::duration>("duration")
      .Property<&Cutscene::State>("state")
      .Property<&Cutscene::RunningTime>("runningTime")
      .Property<&Cutscene::Length>("length");
}

void Lua_Cutscene_CutsceneState::reg(lua_State* l) {
  script::Enum<CutsceneState>(l, "Cutscene.CutsceneState",
                              {{"Inactive", CutsceneState::Inactive},
                               {"Playing", CutsceneState::Playing},
                               {"Paused", CutsceneState::Paused}});
}

void Lua_Cutscene_TrackGroup::reg(lua_State* l) {
  // Adds no members of its own and serves as the common base of the two actor groups.
  script::Class<TrackGroup, Component>(l, "Cutscene.TrackGroup");
}

void Lua_Cutscene_ActorTrackGroup::reg(lua_State* l) {
  script::Class<ActorTrackGroup, TrackGroup>(l, "Cutscene.ActorTrackGroup")
      .Property<&ActorTrackGroup::actor>("actor");
}

void Lua_Cutscene_MultiActorTrackGroup::reg(lua_State* l) {
  // Extends TrackGroup and not ActorTrackGroup, so a script finds "actors" here but no "actor".
  script::Class<MultiActorTrackGroup, TrackGroup>(l, "Cutscene.MultiActorTrackGroup")
      .Property<&MultiActorTrackGroup::actors>("actors");
}

void Lua_Cutscene_Track::reg(lua_State* l) { script::Class<Track, Component>(l, "Cutscene.Track"); }

void Lua_Cutscene_CutsceneItem::reg(lua_State* l) {
  // The events and GlobalAction inherit fireTime from here, and so does Shot by way of
  // GlobalAction.
  script::Class<CutsceneItem, Behaviour>(l, "Cutscene.CutsceneItem")
      .Property<&CutsceneItem::fireTime>("fireTime");
}

void Lua_Cutscene_ActorEvent::reg(lua_State* l) {
  script::Class<ActorEvent, CutsceneItem>(l, "Cutscene.ActorEvent");
}

void Lua_Cutscene_GlobalEvent::reg(lua_State* l) {
  script::Class<GlobalEvent, CutsceneItem>(l, "Cutscene.GlobalEvent");
}

void Lua_Cutscene_GlobalAction::reg(lua_State* l) {
  // Unlike the two events, an action has a duration, so a script can also ask whether it is
  // running.
  script::Class<GlobalAction, CutsceneItem>(l, "Cutscene.GlobalAction")
      .Property<&GlobalAction::duration>("duration")
      .Property<&GlobalAction::IsRunning>("isRunning");
}

void Lua_Cutscene_Shot::reg(lua_State* l) {
  // Adds the camera to the duration and isRunning of GlobalAction.
  script::Class<Shot, GlobalAction>(l, "Cutscene.Shot").Property<&Shot::camera>("camera");
}

}  // namespace kv
