// Cutscene items that write their calls into the journal, and a way to build a cutscene from JSON.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cutscene/cutscene.h"
#include "engine/scene/witness.h"

namespace kv {

// What to do after writing an entry, by that entry, such as "pan.trigger" or "wave.fire(Ann)".
inline std::map<std::string, std::function<void()>> onItem;

class NotingActorEvent : public ActorEvent {
  KV_TYPE(ActorEvent)

 private:
  void Trigger(SceneObject* actor) override;
  void Reverse(SceneObject* actor) override;
};

class NotingGlobalEvent : public GlobalEvent {
  KV_TYPE(GlobalEvent)

 private:
  void Trigger() override;
  void Reverse() override;
};

class NotingAction : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  std::vector<float> updates;  // the times into the item, as told
  std::vector<float> steps;    // and the steps with them

 private:
  void Trigger() override;
  void UpdateTime(float time, float deltaTime) override;
  void SetTime(float time, float deltaTime) override;
  void End() override;
  void Stop() override;
  void ReverseTrigger() override;
  void ReverseEnd() override;
};

// `children` are the objects below the cutscene; it lasts `duration` seconds.
Cutscene& LoadCutscene(std::string_view children, float duration = 0);

// A track group of that component, with one track of the items.
std::string Group(std::string_view name, std::string_view component,
                  const std::vector<std::string>& items);
// An item object, such as Item("pan", "Test.NotingAction", R"("fireTime": 1, "duration": 2)").
std::string Item(std::string_view name, std::string_view type, std::string_view fields);

}  // namespace kv
