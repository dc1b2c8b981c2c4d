// A tween of tweens: others placed on one timeline, with intervals and callbacks between them.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace kv {

// A sequence takes over the tweens put into it: from then on it plays them, and kills them with
// itself. It cannot change once it has started, and cannot take a tween that has started, that
// loops for ever, or that is in a sequence already. Its ease applies to its whole timeline, which
// is linear at first.
class Sequence final : public Tween {
  KV_TYPE(Tween)

 public:
  static Sequence& Make();

  Sequence& Append(Tween& tween);
  // At the place of the tween appended, joined or inserted last.
  Sequence& Join(Tween& tween);
  // Moves all that is there already by the tween's duration.
  Sequence& Prepend(Tween& tween);
  Sequence& Insert(float atPosition, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Action callback);
  Sequence& PrependCallback(Action callback);
  Sequence& InsertCallback(float atPosition, Action callback);

 private:
  struct Part {
    float start;
    float span;  // with the tween's delay and loops
    Handle<Tween> tween;
    Action callback;  // for a part without a tween
  };

  Sequence();

  bool Sweep(float from, float to, int loop, bool fromEdge, bool fire) override;
  bool SweepsEveryLoop() const override { return true; }
  void KillParts() override;

  void RequireUnstarted() const;
  Tween& Adopt(Tween& tween);
  void Place(Part part);
  void Shift(float seconds);
  float NextStop(float at, float end, bool forward) const;
  bool SweepParts(float begin, float end, bool fromEdge, bool fire);
  void Move(Part& part, float to, bool fire);

  std::vector<Part> parts_;  // by start, and in the order of adding among equals
  float lastStart_ = 0;
};

}  // namespace kv
