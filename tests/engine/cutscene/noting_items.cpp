/*
 * Turns calls on cutscene items into journal entries, and builds the JSON from which tests load a
 * cutscene. The item classes pass their calls to Saw, which writes the entry and then runs the
 * callback a test has set for it. Item makes the text of one object, Group wraps such texts in a
 * track, and LoadCutscene puts the groups below a cutscene and brings it into the scene.
 */
#include "noting_items.h"

#include <fmt/format.h>

#include "engine/base/describe.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_file.h"

namespace kv {
namespace {

// The entry is written before its callback runs, so the effects follow their cause in the journal.
// The callback may destroy the item, so nothing here touches the item afterwards. It must not
// erase its own entry of onItem, since it is called in place in the map.
void Saw(const Component& item, std::string_view call, std::string_view detail = {}) {
  const std::string entry = fmt::format("{}.{}{}", item.Name(), call, detail);
  Note(entry);
  if (const auto found = onItem.find(entry); found != onItem.end()) found->second();
}

std::string ActorText(const SceneObject* actor) {
  return "(" + (actor ? actor->Name() : std::string("none")) + ")";
}

}  // namespace

const Type NotingActorEvent::kType = Describe<NotingActorEvent>("Test.NotingActorEvent");
const Type NotingGlobalEvent::kType = Describe<NotingGlobalEvent>("Test.NotingGlobalEvent");
const Type NotingAction::kType = Describe<NotingAction>("Test.NotingAction");

void NotingActorEvent::Trigger(SceneObject* actor) { Saw(*this, "fire", ActorText(actor)); }
void NotingActorEvent::Reverse(SceneObject* actor) { Saw(*this, "unfire", ActorText(actor)); }
void NotingGlobalEvent::Trigger() { Saw(*this, "fire"); }
void NotingGlobalEvent::Reverse() { Saw(*this, "unfire"); }

void NotingAction::Trigger() { Saw(*this, "trigger"); }
// Updates go into the vectors and not through Saw, so they never show in a journal and no callback
// can hang on them.
void NotingAction::UpdateTime(float time, float deltaTime) {
  updates.push_back(time);
  steps.push_back(deltaTime);
}
void NotingAction::SetTime(float time, float deltaTime) {
  // The format keeps six significant digits, so 0.4F - 0.3F is written as 0.1.
  Saw(*this, "set", fmt::format("({:g},{:g})", time, deltaTime));
}
void NotingAction::End() { Saw(*this, "end"); }
void NotingAction::Stop() { Saw(*this, "stop"); }
void NotingAction::ReverseTrigger() { Saw(*this, "rtrigger"); }
void NotingAction::ReverseEnd() { Saw(*this, "rend"); }

// The children are put in as they stand: JSON objects with commas between them, or nothing at all.
// The reference is to the instance in the scene, not the template, and is good until that object
// is destroyed.
Cutscene& LoadCutscene(std::string_view children, float duration) {
  const std::string json = fmt::format(
      R"({{"name": "Intro", "components": [{{"type": "Cutscene.Cutscene", "duration": {}}}],
           "children": [{}]}})",
      duration, children);
  const Handle<SceneObject> original = LoadTemplate({Json::Parse(json, "cutscene"), nullptr});
  return *Instantiate(*original).GetComponent<Cutscene>();
}

// Here the component is a whole JSON object, while Item takes a bare type name. Names are not
// escaped, so they must hold no quote mark or backslash.
std::string Group(std::string_view name, std::string_view component,
                  const std::vector<std::string>& items) {
  return fmt::format(
      R"({{"name": "{}", "components": [{}], "children": [
           {{"name": "track", "components": [{{"type": "Cutscene.Track"}}],
             "children": [{}]}}]}})",
      name, component, fmt::join(items, ", "));
}

// At least one field is needed, since a comma stands before the fields.
std::string Item(std::string_view name, std::string_view type, std::string_view fields) {
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "{}", {}}}]}})", name, type,
                     fields);
}

}  // namespace kv
