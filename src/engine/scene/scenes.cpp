/*
 * Looks scenes up by name and swaps them in for the present one. Load parks the scene it found in
 * the shared state until LoadPending takes it out, while LoadNow replaces the scene at once; both
 * end in ReplaceScene, which refuses to run inside itself.
 */
#include "engine/scene/scenes.h"

#include <list>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/guarded.h"
#include "engine/scene/exclusive_scope.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_reader.h"

namespace kv {
namespace {

struct NamedScene {
  std::string name;
  SceneFile file;
};

struct State {
  std::list<Scenes::Source> sources;  // the newest first
  std::optional<NamedScene> pending;
  std::string currentName;
  bool loading = false;
};

State& TheState() {
  // Not freed, so it can still be used while other statics are destroyed at exit.
  static State& state = *new State;
  return state;
}

NamedScene FindScene(std::string_view name) {
  for (const Scenes::Source& source : TheState().sources) {
    if (auto file = source(name)) return {std::string(name), std::move(*file)};
  }
  throw Error(ErrorKind::NotFound, "there is no scene '{}'", name);
}

// What the callbacks make meanwhile belongs to the next scene.
void DestroyPresentScene() {
  for (SceneObject* root : Hierarchy::CopyOfRoots()) {
    if (!Hierarchy::SurvivesSceneLoads(*root)) root->DestroyImmediate();
  }
}

void ReplaceScene(const NamedScene& scene) {
  const ExclusiveScope scope(TheState().loading, "a scene is already being loaded");
  Draft draft(Draft::Purpose::Scene);
  ReadScene(scene.file, draft);
  DestroyPresentScene();
  // Set between the two steps, so callbacks of the old objects still see the old name and those of
  // the new objects see the new one.
  TheState().currentName = scene.name;
  Hierarchy::Enter(draft.Release());
}

}  // namespace

void Scenes::AddSource(Source source) { TheState().sources.push_front(std::move(source)); }

// A name that is not found throws before the assignment, and an earlier request stays. Otherwise
// the later request replaces it.
void Scenes::Load(std::string_view name) { TheState().pending = FindScene(name); }

void Scenes::LoadNow(std::string_view name) { ReplaceScene(FindScene(name)); }

const std::string& Scenes::CurrentName() { return TheState().currentName; }

bool Scenes::LoadPending() {
  if (!TheState().pending) return false;
  // Emptied before the scene is replaced, so a Load made by a callback meanwhile is kept for the
  // next time.
  const auto scene = std::exchange(TheState().pending, std::nullopt);
  Guarded([&] { ReplaceScene(*scene); });
  return true;
}

void Scenes::ForgetPending() { TheState().pending.reset(); }

}  // namespace kv
