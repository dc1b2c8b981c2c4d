// The tweens that run on their own, as opposed to those that a sequence plays.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/tween/tween.h"

namespace kv {

class TweenRunner {
 public:
  static void Add(Tween& tween);
  static void Remove(Tween& tween);

  // Visits those that run when the call begins and still do. The visitor may make, kill and visit
  // tweens.
  template <class Visitor>
  static void ForEach(Visitor visit) {
    List& list = TheList();
    ++list.visits;
    // NOLINTNEXTLINE(modernize-loop-convert): tweens made meanwhile may move the list
    for (std::size_t i = 0, end = list.tweens.size(); i < end; ++i) {
      if (Tween* tween = list.tweens[i]) visit(*tween);
    }
    if (--list.visits == 0) Tidy(list);
  }

  static std::size_t Count() { return TheList().tweens.size() - TheList().holes; }

 private:
  struct List {
    std::vector<Tween*> tweens;  // in the order of making; holes are null
    std::size_t holes = 0;
    int visits = 0;  // how many walks are under way
  };

  static List& TheList();
  static void Tidy(List& list);
  static void StepAll();
  static void RetireAll();

  static const Action& animationStage;
  static const Action& shutdownStage;
};

}  // namespace kv
