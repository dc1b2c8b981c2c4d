// The levels of a cutscene between it and its items: track groups, which may stand for actors, and
// the tracks within them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace kv {

// A child of the cutscene's object. Without actors its actor events are handed none.
class TrackGroup : public Component {
  KV_TYPE(Component)

 public:
  // Those that its actor events are handed, each in turn; none for an empty slot.
  virtual std::vector<Handle<SceneObject>> Actors() const { return {nullptr}; }
};

// Stands for one actor.
class ActorTrackGroup : public TrackGroup {
  KV_TYPE(TrackGroup)

 public:
  std::vector<Handle<SceneObject>> Actors() const override;

  Handle<Transform> actor;
};

// Several actors share its tracks; scripts may put others in their places.
class MultiActorTrackGroup : public TrackGroup {
  KV_TYPE(TrackGroup)

 public:
  std::vector<Handle<SceneObject>> Actors() const override;

  std::vector<Handle<Transform>> actors;
};

// A child of a track group, whose children carry the items.
class Track : public Component {
  KV_TYPE(Component)
};

}  // namespace kv
