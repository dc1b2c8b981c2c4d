/*
 * Turns a cutscene's actor events into calls on the director. A trigger enters through
 * DirectorActorEvent::Trigger, which passes it on to the event's Fire only with an actor; Fire
 * then gathers the event's fields, and where needed the actor's transform or name, into one call.
 * The events store nothing as they fire: the cutscene and track group names are read from the
 * item's place in the hierarchy each time, so moving or renaming those objects changes what the
 * director is told.
 */
#include "host/world/cutscene/actor_items.h"

#include <array>
#include <string_view>

#include "engine/base/describe.h"
#include "host/world/cutscene/kv_cutscene_director.h"
#include "host/world/cutscene/message_text.h"

namespace kv {
namespace {

using Director = KvCutsceneDirector;

std::string_view NameOf(PlayAction::MountName mount) {
  // The order must follow the values of MountName, since the value is the index: Efx_head is 2 and
  // picks the third name.
  static constexpr std::array<std::string_view, 11> kNames = {
      "Root",           "Land",        "Efx_head",    "Efx_shoulder_l",
      "Efx_shoulder_r", "Efx_hands_l", "Efx_hands_r", "Efx_foot_l",
      "Efx_foot_r",     "Edx_spine",   "Msg"};
  const auto index = static_cast<std::size_t>(mount);
  // A value past the table, such as 11, gives an empty name; so does a negative one, which the
  // cast turns into a huge index.
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace

const Type DirectorActorEvent::kType = Describe<DirectorActorEvent>("DirectorActorEvent");
const Type ActorAnimator::kType =
    Describe<ActorAnimator>("ActorAnimator").Field<&ActorAnimator::configId>("configId");
const Type CutSceneBegin::kType =
    Describe<CutSceneBegin>("CutSceneBegin").Field<&CutSceneBegin::AdditionInfo>("AdditionInfo");
const Type CutSceneFinished::kType = Describe<CutSceneFinished>("CutSceneFinished")
                                         .Field<&CutSceneFinished::AdditionInfo>("AdditionInfo");
const Type CutScenePause::kType =
    Describe<CutScenePause>("CutScenePause").Field<&CutScenePause::AdditionInfo>("AdditionInfo");
const Type DisableGameObjectEx::kType = Describe<DisableGameObjectEx>("DisableGameObjectEx");
const Type EnableGameObjectEx::kType = Describe<EnableGameObjectEx>("EnableGameObjectEx");
const Type PlayAction::EffectInfo::kType = Describe<PlayAction::EffectInfo>("PlayAction.EffectInfo")
                                               .Field<&EffectInfo::prefab>("prefab")
                                               .Field<&EffectInfo::frames>("frames")
                                               .Field<&EffectInfo::existTimes>("existTimes")
                                               .Field<&EffectInfo::mountName>("mountName");
const Type PlayAction::kType = Describe<PlayAction>("PlayAction")
                                   .Field<&PlayAction::actionName>("actionName")
                                   .Field<&PlayAction::actionEnabled>("actionEnabled")
                                   .Field<&PlayAction::effectInfo>("effectInfo");
const Type PlayAnimation::kType = Describe<PlayAnimation>("PlayAnimation")
                                      .Field<&PlayAnimation::Parameter>("Parameter")
                                      .Field<&PlayAnimation::Value>("Value");
const Type SendMessageGameObjectEx::kType =
    Describe<SendMessageGameObjectEx>("SendMessageGameObjectEx")
        .Field<&SendMessageGameObjectEx::Parameter>("Parameter");
const Type SendMessageWithGameObject::kType =
    Describe<SendMessageWithGameObject>("SendMessageWithGameObject")
        .Field<&SendMessageWithGameObject::Target>("Target")
        .Field<&SendMessageWithGameObject::Parameter>("Parameter");
const Type ShowBubble::kType = Describe<ShowBubble>("ShowBubble")
                                   .Field<&ShowBubble::talkText>("talkText")
                                   .Field<&ShowBubble::isOn>("isOn");

std::string DirectorActorEvent::CutsceneName() const { return GetTransform().Root().Name(); }

// Climbs from the item to its track and on to the group, so an item at Group/Track/Item gives
// "Group". If either parent is missing, the name is empty.
std::string DirectorActorEvent::TrackGroupName() const {
  const Transform* track = GetTransform().Parent();
  const Transform* group = track ? track->Parent() : nullptr;
  return group ? group->Name() : std::string();
}

// Being final, this keeps the null test in front of every event, which is why Fire can take a
// reference.
void DirectorActorEvent::Trigger(SceneObject* actor) {
  if (actor) Fire(*actor);
}

// Passes the track group's name, where most of the other events pass the cutscene's.
void ActorAnimator::Fire(SceneObject& actor) {
  Director::PlayActorAnimator(TrackGroupName(), &actor.GetTransform(), configId);
}

void CutSceneBegin::Fire(SceneObject&) { Director::CutSceneBegin(CutsceneName(), AdditionInfo); }

void CutSceneFinished::Fire(SceneObject&) {
  Director::CutSceneFinished(CutsceneName(), AdditionInfo);
}

void CutScenePause::Fire(SceneObject&) { Director::CutScenePause(CutsceneName(), AdditionInfo); }

// Only the actor's name goes over, not the object, so the name is all that the director gets to
// find it by.
void DisableGameObjectEx::Fire(SceneObject& actor) { Director::DisableGameObject(actor.Name()); }

void EnableGameObjectEx::Fire(SceneObject& actor) { Director::EnableGameObject(actor.Name()); }

std::string PlayAction::EffectInfo::Text() const {
  return JoinValues(frames, existTimes, NameOf(mountName));
}

void PlayAction::Fire(SceneObject& actor) {
  // Stays without a value when there are no effects, so that the director gets no list rather than
  // an empty one. The loop needs no test of its own, as it runs only when effectInfo has entries.
  std::optional<std::vector<Handle<SceneObject>>> templates;
  if (!effectInfo.empty()) templates.emplace();
  // An unset prefab is added too, which keeps the second template in step with the second effect.
  for (const EffectInfo& effect : effectInfo) templates->push_back(effect.prefab);
  Director::PlayAction(CutsceneName(), &actor.GetTransform(), actionName, actionEnabled,
                       JoinEntries(effectInfo), templates);
}

void PlayAnimation::Fire(SceneObject& actor) {
  Director::PlayAnimation(CutsceneName(), &actor.GetTransform(), Parameter, Value);
}

void SendMessageGameObjectEx::Fire(SceneObject&) {
  Director::ShowAction(CutsceneName(), Parameter);
}

// The object sent is Target; the actor only decides whether the event fires.
void SendMessageWithGameObject::Fire(SceneObject&) {
  Director::ShowActionByGameObject(CutsceneName(), Target.Get(), Parameter);
}

void ShowBubble::Fire(SceneObject& actor) {
  Director::TalkBubbleByText(CutsceneName(), &actor.GetTransform(), talkText, isOn);
}

}  // namespace kv
