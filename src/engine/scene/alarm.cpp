/*
 * Orders alarms by due time, then by turn, and reuses the map node of an alarm when it changes
 * queues.
 */
#include "engine/scene/alarm.h"

namespace kv {

void Alarm::BeginWait() {
  static std::uint64_t lastTurn = 0;
  turn_ = ++lastTurn;
}

void Alarm::Cancel() {
  if (queue_) spareEntry_ = std::exchange(queue_, nullptr)->extract(position_);
}

void AlarmQueue::Add(Alarm& alarm, double dueTime) {
  alarm.Cancel();
  const Alarm::Entries::key_type key{dueTime, alarm.turn_};
  if (alarm.spareEntry_) {
    alarm.spareEntry_.key() = key;
    alarm.position_ = entries_.insert(entries_.end(), std::move(alarm.spareEntry_));
  } else {
    alarm.position_ = entries_.emplace_hint(entries_.end(), key, &alarm);
  }
  alarm.queue_ = &entries_;
}

void AlarmQueue::MoveDue(double now, AlarmQueue& destination) {
  while (!entries_.empty()) {
    const auto [key, alarm] = *entries_.begin();
    if (key.first > now) break;
    // Add also takes the alarm out of this queue. With now 10, due times 8 and 9.5 become -2 and
    // -0.5.
    destination.Add(*alarm, key.first - now);
  }
}

void AlarmQueue::RingAll() {
  while (!entries_.empty()) {
    Alarm& alarm = *entries_.begin()->second;
    // Out first, since Ring may destroy the alarm.
    alarm.Cancel();
    alarm.Ring();
  }
}

}  // namespace kv
