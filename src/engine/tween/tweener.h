// Tweens of one value, from where it starts to an end, through a getter and a setter.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace kv {

// A tween of a value along its ease. The start value is taken when it first moves.
class Tweener : public Tween {
  KV_TYPE(Tween)

 protected:
  using Tween::Tween;

  // `share` is the eased share of the way, for loop number `loop`.
  virtual void Apply(float share, int loop, bool fire) = 0;

 private:
  bool Sweep(float from, float to, int loop, bool fromEdge, bool fire) final;
};

// The values that a tweener can move.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color>;

template <Tweenable T>
class ValueTweener final : public Tweener {
  KV_TYPE(Tweener)

 public:
  using Getter = Callback<T()>;
  using Setter = Callback<void(T)>;

  // Made with Tweens::To.
  static ValueTweener& Make(Getter getter, Setter setter, T endValue, float duration) {
    return Launch(std::unique_ptr<ValueTweener>(
        new ValueTweener(std::move(getter), std::move(setter), T{}, endValue, duration)));
  }
  // From a given start, with no getter.
  static ValueTweener& Make(T startValue, T endValue, Setter setter, float duration) {
    return Launch(std::unique_ptr<ValueTweener>(
        new ValueTweener({}, std::move(setter), startValue, endValue, duration)));
  }

  // Both as they are once the tween has started: an end that was relative is then absolute.
  T StartValue() const { return start_; }
  T EndValue() const { return end_; }

 private:
  ValueTweener(Getter getter, Setter setter, T start, T end, float duration)
      : Tweener(duration),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        start_(start),
        end_(end),
        endGiven_(end) {}

  void OnFirstMove() override {
    if (getter_) RunCallback([&] { start_ = getter_(); });
    end_ = IsRelative() ? Plus(start_, endGiven_) : endGiven_;
  }

  void Apply(float share, int loop, bool) override {
    T value = Between(start_, end_, share);
    if (IsIncremental() && loop > 0) value = Plus(value, Times(Minus(end_, start_), loop));
    Fire(setter_, value);
  }

  static T Plus(T a, T b) {
    if constexpr (std::same_as<T, Color>) {
      return ToColor(ToVector(a) + ToVector(b));
    } else {
      return a + b;
    }
  }
  static T Minus(T a, T b) {
    if constexpr (std::same_as<T, Color>) {
      return ToColor(ToVector(a) - ToVector(b));
    } else {
      return a - b;
    }
  }
  static T Times(T a, int times) {
    if constexpr (std::same_as<T, Color>) {
      return ToColor(ToVector(a) * static_cast<float>(times));
    } else {
      return a * static_cast<float>(times);
    }
  }
  static T Between(T a, T b, float share) {
    if constexpr (std::same_as<T, Color>) {
      return ToColor(glm::mix(ToVector(a), ToVector(b), share));
    } else {
      return glm::mix(a, b, share);
    }
  }

  Getter getter_;
  Setter setter_;
  T start_;
  T end_;
  T endGiven_;
};

// clang-format off
template <> const Type ValueTweener<float>::kType;
template <> const Type ValueTweener<Vector2>::kType;
template <> const Type ValueTweener<Vector3>::kType;
template <> const Type ValueTweener<Vector4>::kType;
template <> const Type ValueTweener<Color>::kType;
// clang-format on

}  // namespace kv
