// Something that waits for its time, and the queue in which it does so.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace kv {

class AlarmQueue;

// Stands in at most one queue, and leaves it when destroyed. It brings its own entry to each queue,
// so only its first wait allocates.
class Alarm {
 public:
  Alarm() = default;
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;
  virtual ~Alarm() { Cancel(); }

  // Of alarms with the same due time, the one that began to wait first rings first.
  void BeginWait();
  void Cancel();

 private:
  friend class AlarmQueue;
  using Entries = std::map<std::pair<double, std::uint64_t>, Alarm*>;  // by due time and turn

  // May destroy the alarm.
  virtual void Ring() = 0;

  std::uint64_t turn_ = 0;
  Entries* queue_ = nullptr;
  Entries::iterator position_;
  Entries::node_type spareEntry_;
};

class AlarmQueue {
 public:
  void Add(Alarm& alarm, double dueTime);
  // Hands over the alarms that are due at `now`. There they go by how late they are, which lets
  // alarms of different clocks share a queue.
  void MoveDue(double now, AlarmQueue& destination);
  void RingAll();

 private:
  Alarm::Entries entries_;
};

}  // namespace kv
