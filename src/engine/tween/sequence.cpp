/*
 * Plays tweens and callbacks at set places on one timeline. Parts are added until the sequence
 * first moves, and stay sorted by start, while the duration grows to hold them. A move then goes
 * through Sweep, which cuts it into steps at the edges of the parts, and SweepParts, which takes
 * each step to the tweens and callbacks it touches. Any callback may disturb the sequence, so the
 * revision is compared after each part, and a change ends the sweep.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/tween/tween_runner.h"

namespace kv {

const Type Sequence::kType = Describe<Sequence>("Tween.Sequence");

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

Sequence& Sequence::Make() { return Launch(std::unique_ptr<Sequence>(new Sequence)); }

void Sequence::RequireUnstarted() const {
  if (moved_)
    throw Error(ErrorKind::InvalidOperation, "a sequence cannot change once it has started");
}

Tween& Sequence::Adopt(Tween& tween) {
  RequireUnstarted();
  if (&tween == this) throw Error(ErrorKind::InvalidOperation, "a sequence cannot hold itself");
  if (tween.parent_) throw Error(ErrorKind::InvalidOperation, "the tween is in a sequence already");
  if (tween.moved_) throw Error(ErrorKind::InvalidOperation, "the tween has started already");
  // An endless tween has no span to place. All the checks come before the first change, so a
  // refused tween stays as it was.
  if (tween.loops_ < 0) {
    throw Error(ErrorKind::InvalidOperation, "a tween that loops for ever cannot be in a sequence");
  }
  // From here on the sequence moves the tween, so the runner must not do so too.
  TweenRunner::Remove(tween);
  tween.parent_ = this;
  return tween;
}

void Sequence::Place(Part part) {
  duration_ = std::max(duration_, part.start + part.span);
  // The upper bound puts a part behind those with the same start, so that equal places run in the
  // order they were added.
  const auto after = std::ranges::upper_bound(parts_, part.start, {}, &Part::start);
  parts_.insert(after, std::move(part));
}

void Sequence::Shift(float seconds) {
  for (Part& part : parts_) part.start += seconds;
  duration_ += seconds;
  lastStart_ += seconds;
}

Sequence& Sequence::Append(Tween& tween) { return Insert(duration_, tween); }

// Joins the tween added last: appending 2 and 3 seconds and joining 1 gives starts of 0, 2 and 2,
// and a duration of 5.
Sequence& Sequence::Join(Tween& tween) { return Insert(lastStart_, tween); }

Sequence& Sequence::Prepend(Tween& tween) {
  Adopt(tween);
  const float span = tween.delay_ + tween.TotalDuration();
  // Makes room first, so that the parts already there keep their distances behind the new one.
  Shift(span);
  Place({0, span, tween, {}});
  lastStart_ = 0;
  return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween& tween) {
  Adopt(tween);
  atPosition = std::max(atPosition, 0.0F);
  Place({atPosition, tween.delay_ + tween.TotalDuration(), tween, {}});
  lastStart_ = atPosition;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  RequireUnstarted();
  // A pause is no part, only a longer duration, which the next Append starts from.
  duration_ += std::max(seconds, 0.0F);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  RequireUnstarted();
  Shift(std::max(seconds, 0.0F));
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::PrependCallback(Action callback) {
  RequireUnstarted();
  // Goes ahead of everything else at 0 and shifts nothing, so the last one prepended runs first.
  parts_.insert(parts_.begin(), {0, 0, {}, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Action callback) {
  RequireUnstarted();
  Place({std::max(atPosition, 0.0F), 0, {}, std::move(callback)});
  return *this;
}

void Sequence::Move(Part& part, float to, bool fire) {
  Tween* tween = part.tween.Get();
  if (!tween) return;
  // A tween waits out its own delay in the sequence.
  const float along = std::clamp(to - part.start, 0.0F, part.span) - tween->delay_;
  // Within its delay an unmoved tween is left untouched, but one that has moved goes back to its
  // start. With start 2 and delay 1, a move to 2.5 gives -0.5, and one to 5 gives 2.
  if (along < 0 && !tween->moved_) return;
  tween->MoveTo(std::max(along, 0.0F), fire);
}

// Steps from one place where a part begins or ends to the next, so that what a long frame passes
// happens in the order of its times.
bool Sequence::Sweep(float from, float to, int, bool fromEdge, bool fire) {
  const std::uint32_t revision = Revision();
  // The sequence's ease bends its whole timeline.
  const auto bend = [&](float time) { return EaseOf().Evaluate(time, duration_) * duration_; };
  const float end = bend(to);
  float at = bend(from);
  // Compares the bent places, since an ease that overshoots can run backwards while time goes
  // forwards.
  const bool forward = end >= at;
  // Only the first step may include its own beginning. Later ones begin where the step before has
  // already fired.
  for (bool edge = fromEdge;; edge = false) {
    const float next = NextStop(at, end, forward);
    if (!SweepParts(at, next, edge, fire) || !Undisturbed(revision)) return false;
    if (next == end) return true;
    at = next;
  }
}

float Sequence::NextStop(float at, float end, bool forward) const {
  float next = end;
  const auto consider = [&](float stop) {
    // Only stops strictly between count, so each step makes progress and the last one lands on the
    // end.
    if (forward ? stop > at && stop < next : stop < at && stop > next) next = stop;
  };
  for (const Part& part : parts_) {
    consider(part.start);
    if (part.tween) consider(part.start + part.span);
  }
  return next;
}

bool Sequence::SweepParts(float begin, float end, bool fromEdge, bool fire) {
  const std::uint32_t revision = Revision();
  const bool forward = end >= begin;
  const auto passes = [&](float at) {
    // Leaves out the beginning and takes in the end, so that a callback on the border of two steps
    // fires once.
    if (forward) return (at > begin || (fromEdge && at == begin)) && at <= end;
    return (at < begin || (fromEdge && at == begin)) && at >= end;
  };
  const std::size_t count = parts_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Backwards, the parts are taken in reverse, so that those at the same place are undone last
    // to first.
    Part& part = parts_[forward ? i : count - 1 - i];
    if (part.tween) {
      // One that lies wholly ahead is left alone.
      if (part.start < std::max(begin, end) || passes(part.start)) Move(part, end, fire);
    } else if (fire && passes(part.start)) {
      Fire(part.callback);
    }
    if (!Undisturbed(revision)) return false;
  }
  return true;
}

void Sequence::KillParts() {
  for (Part& part : parts_) {
    if (Tween* tween = part.tween.Get()) tween->Retire();
  }
}

}  // namespace kv
