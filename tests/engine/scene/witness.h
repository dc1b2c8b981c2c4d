// A behaviour that writes its callbacks into a journal, and can be told what to do in them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {

using testing::StartsWith;

void Note(std::string entry);
// The entries since the last call, joined by spaces. A witness writes "object.callback".
std::string TakeJournal();

class Witness : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // What to do after writing an entry, by that entry.
  static inline std::map<std::string, std::function<void(Witness&)>> on;

  using Behaviour::SetTicking;

  // Per-frame callbacks and changes of the hierarchy are written only on request.
  bool notesTicks = false;
  bool notesChanges = false;

  int number = 0;
  Handle<SceneObject> object;
  Handle<Witness> peer;

 private:
  void Saw(const char* callback, bool wanted = true);

  void OnCreate() override { Saw("create"); }
  void OnEnable() override { Saw("enable"); }
  void OnStart() override { Saw("start"); }
  void OnDisable() override { Saw("disable"); }
  void OnDestroy() override { Saw("destroy"); }
  void OnPause(bool paused) override { Saw(paused ? "pause" : "resume"); }
  void OnFixedStep() override { Saw("fixed", notesTicks); }
  void OnFrame() override { Saw("frame", notesTicks); }
  void OnLateFrame() override { Saw("late", notesTicks); }
  void OnTransformChanged() override { Saw("moved", notesChanges); }
  void OnParentChanged() override { Saw("parent", notesChanges); }
  void OnChildrenChanged() override { Saw("children", notesChanges); }
};

// A kind of transform with a stored field, and a component that needs it and a witness.
class Plate : public Transform {
  KV_TYPE(Transform)

 public:
  float width = 0;
};

class Badge : public Component {
  KV_TYPE(Component)
};

SceneObject& NewObject(std::string name, SceneObject* parent = nullptr);
Witness& NewWitness(std::string name, SceneObject* parent = nullptr);

}  // namespace kv
