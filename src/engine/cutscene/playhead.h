// Where a cutscene stands among its items, and the order in which moving it calls them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/cutscene/cutscene_item.h"
#include "engine/cutscene/track_group.h"

namespace kv {

enum class Move {
  Play,  // running actions are told UpdateTime
  Jump,  // running actions are told SetTime
  Skip,  // only events fire, and actions that have not begun are left out
};

// Each item is called once for each time the playhead passes it, in time order however far one
// move goes. Any callback may move, stop or destroy the cutscene, or destroy items and actors: a
// move then ends at once, and whatever it had still to do is left to the next one.
class Playhead {
 public:
  // Takes the enabled items on the active objects below the cutscene's tracks, in the order of the
  // hierarchy, and puts the playhead at 0.
  void Gather(const SceneObject& cutscene);
  // Forgets the items, and answers the actions that were running, for the caller to end or stop.
  std::vector<Handle<GlobalAction>> Release();
  // Ends a move under way, as any change from a callback does.
  void Interrupt() { ++moves_; }

  float Time() const { return time_; }
  float LastEnd() const;  // of the items

  // Calls the items between the playhead and `time`, in the order of their times, and then the
  // actions running at `time`. Answers false when a callback interrupted it.
  bool MoveTo(float time, float deltaTime, Move move);

  static void End(const std::vector<Handle<GlobalAction>>& actions);
  static void Stop(const std::vector<Handle<GlobalAction>>& actions);

 private:
  enum class Call { Fire, Unfire, Trigger, End, ReverseEnd, ReverseTrigger };

  struct Entry {
    Handle<CutsceneItem> item;
    Handle<TrackGroup> group;
    float start = 0;
    float end = 0;  // the start for an event
    bool isAction = false;
    bool begun = false;
    bool ended = false;

    GlobalAction* Action() const {
      return isAction ? static_cast<GlobalAction*>(item.Get()) : nullptr;
    }
    bool IsRunning() const { return isAction && begun && !ended; }
  };

  // One call that a move makes, at the time in the cutscene where it belongs.
  struct Occurrence {
    float time;
    int phase;  // at one time, actions end before others begin; one without length after its start
    std::uint32_t index;
    Call call;
  };

  void CollectForward(float to, Move move);
  void CollectBackward(float to);
  bool Make(const Occurrence& occurrence, std::uint64_t move);
  bool FireEvent(const Entry& entry, bool forward, std::uint64_t move);

  std::vector<Entry> entries_;
  std::vector<Occurrence> occurrences_;  // of the move under way; kept for its memory
  float time_ = 0;
  std::uint64_t moves_ = 0;  // rises with every move and every change
};

}  // namespace kv
