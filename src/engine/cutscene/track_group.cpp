#include "engine/cutscene/track_group.h"

#include "engine/base/describe.h"

namespace kv {
namespace {

Handle<SceneObject> ActorOf(const Handle<Transform>& actor) {
  return actor ? &actor->GetSceneObject() : nullptr;
}

}  // namespace

const Type TrackGroup::kType = Describe<TrackGroup>("Cutscene.TrackGroup");
const Type ActorTrackGroup::kType =
    Describe<ActorTrackGroup>("Cutscene.ActorTrackGroup").Field<&ActorTrackGroup::actor>("actor");
const Type MultiActorTrackGroup::kType =
    Describe<MultiActorTrackGroup>("Cutscene.MultiActorTrackGroup")
        .Field<&MultiActorTrackGroup::actors>("actors");
const Type Track::kType = Describe<Track>("Cutscene.Track");

std::vector<Handle<SceneObject>> ActorTrackGroup::Actors() const { return {ActorOf(actor)}; }

std::vector<Handle<SceneObject>> MultiActorTrackGroup::Actors() const {
  std::vector<Handle<SceneObject>> found;
  found.reserve(actors.size());
  for (const Handle<Transform>& each : actors) found.push_back(ActorOf(each));
  return found;
}

}  // namespace kv
