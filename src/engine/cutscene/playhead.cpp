#include "engine/cutscene/playhead.h"

#include <algorithm>
#include <tuple>

#include "engine/base/guarded.h"

namespace kv {
namespace {

constexpr int kEndPhase = 0;
constexpr int kBeginPhase = 1;
constexpr int kEndAfterBeginPhase = 2;

bool IsUsed(const SceneObject& object) { return object.IsActiveInHierarchy(); }

}  // namespace

void Playhead::Gather(const SceneObject& cutscene) {
  Interrupt();
  entries_.clear();
  time_ = 0;
  const Transform& top = cutscene.GetTransform();
  for (int g = 0; g < top.ChildCount(); ++g) {
    const SceneObject& groupObject = top.GetChild(g).GetSceneObject();
    auto* group = groupObject.GetComponent<TrackGroup>();
    if (!group || !IsUsed(groupObject)) continue;
    for (int t = 0; t < groupObject.GetTransform().ChildCount(); ++t) {
      const SceneObject& trackObject = groupObject.GetTransform().GetChild(t).GetSceneObject();
      if (!trackObject.GetComponent<Track>() || !IsUsed(trackObject)) continue;
      for (int i = 0; i < trackObject.GetTransform().ChildCount(); ++i) {
        const SceneObject& itemObject = trackObject.GetTransform().GetChild(i).GetSceneObject();
        if (!IsUsed(itemObject)) continue;
        for (Component* component : itemObject.GetComponents(CutsceneItem::kType)) {
          auto& item = static_cast<CutsceneItem&>(*component);
          if (!item.IsEnabled()) continue;
          auto* action = As<GlobalAction>(&item);
          const float length = action ? std::max(action->duration, 0.0F) : 0;
          entries_.push_back({.item = item,
                              .group = group,
                              .start = item.fireTime,
                              .end = item.fireTime + length,
                              .isAction = action != nullptr});
        }
      }
    }
  }
}

std::vector<Handle<GlobalAction>> Playhead::Release() {
  Interrupt();
  std::vector<Handle<GlobalAction>> running;
  for (const Entry& entry : entries_) {
    if (entry.IsRunning() && entry.item) running.emplace_back(entry.Action());
  }
  entries_.clear();
  time_ = 0;
  return running;
}

float Playhead::LastEnd() const {
  float last = 0;
  for (const Entry& entry : entries_) last = std::max(last, entry.end);
  return last;
}

bool Playhead::MoveTo(float time, float deltaTime, Move move) {
  const std::uint64_t thisMove = ++moves_;
  const bool forward = time >= time_;
  occurrences_.clear();
  forward ? CollectForward(time, move) : CollectBackward(time);
  time_ = time;
  const auto key = [](const Occurrence& o) { return std::tie(o.time, o.phase, o.index); };
  if (forward) {
    std::ranges::sort(occurrences_, [&](const auto& a, const auto& b) { return key(a) < key(b); });
  } else {
    std::ranges::sort(occurrences_, [&](const auto& a, const auto& b) { return key(b) < key(a); });
  }
  // By index, here and below: what the items call may change the lists.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t k = 0; k < occurrences_.size(); ++k) {
    if (!Make(occurrences_[k], thisMove)) return false;
  }
  if (move == Move::Skip) return true;
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    GlobalAction* action = entries_[i].IsRunning() ? entries_[i].Action() : nullptr;
    if (!action || !action->IsAlive()) continue;
    const float into = time - entries_[i].start;
    Guarded([&] {
      move == Move::Play ? action->UpdateTime(into, deltaTime) : action->SetTime(into, deltaTime);
    });
    if (moves_ != thisMove) return false;
  }
  return true;
}

void Playhead::CollectForward(float to, Move move) {
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (!entry.begun && entry.start <= to) {
      if (entry.isAction && move == Move::Skip) continue;
      occurrences_.push_back(
          {entry.start, kBeginPhase, i, entry.isAction ? Call::Trigger : Call::Fire});
      if (!entry.isAction || entry.end > to) continue;
      const int phase = entry.end > entry.start ? kEndPhase : kEndAfterBeginPhase;
      occurrences_.push_back({entry.end, phase, i, Call::End});
    } else if (entry.IsRunning() && entry.end <= to) {
      occurrences_.push_back({entry.end, kEndPhase, i, Call::End});
    }
  }
}

// The mirror of going forward: what happened last is undone first.
void Playhead::CollectBackward(float to) {
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (!entry.begun || (entry.start <= to && !entry.ended)) continue;
    if (!entry.isAction) {
      if (entry.start > to) occurrences_.push_back({entry.start, kBeginPhase, i, Call::Unfire});
      continue;
    }
    if (entry.ended && entry.end > to) {
      const int phase = entry.end > entry.start ? kEndPhase : kEndAfterBeginPhase;
      occurrences_.push_back({entry.end, phase, i, Call::ReverseEnd});
    }
    if (entry.start > to) {
      occurrences_.push_back({entry.start, kBeginPhase, i, Call::ReverseTrigger});
    }
  }
}

bool Playhead::Make(const Occurrence& occurrence, std::uint64_t move) {
  Entry& entry = entries_[occurrence.index];
  switch (occurrence.call) {
    case Call::Fire:
    case Call::Unfire:
      entry.begun = occurrence.call == Call::Fire;
      return FireEvent(entry, entry.begun, move);
    case Call::Trigger: entry.begun = true; break;
    case Call::End: entry.ended = true; break;
    case Call::ReverseEnd: entry.ended = false; break;
    case Call::ReverseTrigger: entry.begun = false; break;
  }
  GlobalAction* action = entry.Action();
  if (!action || !action->IsAlive()) return true;
  action->running_ = entry.IsRunning();
  Guarded([&] {
    switch (occurrence.call) {
      case Call::Trigger: return action->Trigger();
      case Call::End: return action->End();
      case Call::ReverseEnd: return action->ReverseEnd();
      case Call::ReverseTrigger: return action->ReverseTrigger();
      default: return;
    }
  });
  return moves_ == move;
}

// The entry may be gone once a callback has run, so what it needs is copied first.
bool Playhead::FireEvent(const Entry& entry, bool forward, std::uint64_t move) {
  const Handle<CutsceneItem> item = entry.item;
  if (const Handle<GlobalEvent> event = item.As<GlobalEvent>()) {
    Guarded([&] { forward ? event->Trigger() : event->Reverse(); });
    return moves_ == move;
  }
  const Handle<ActorEvent> event = item.As<ActorEvent>();
  const std::vector<Handle<SceneObject>> actors =
      entry.group ? entry.group->Actors() : std::vector<Handle<SceneObject>>{nullptr};
  for (const Handle<SceneObject>& actor : actors) {
    if (!event) return true;
    Guarded([&] { forward ? event->Trigger(actor.Get()) : event->Reverse(actor.Get()); });
    if (moves_ != move) return false;
  }
  return true;
}

void Playhead::End(const std::vector<Handle<GlobalAction>>& actions) {
  for (const Handle<GlobalAction>& action : actions) {
    if (!action || !action->running_) continue;
    action->running_ = false;
    Guarded([&] { action->End(); });
  }
}

void Playhead::Stop(const std::vector<Handle<GlobalAction>>& actions) {
  for (const Handle<GlobalAction>& action : actions) {
    if (!action || !action->running_) continue;
    action->running_ = false;
    Guarded([&] { action->Stop(); });
  }
}

}  // namespace kv
