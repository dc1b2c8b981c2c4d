#include "engine/base/random.h"

#include <cmath>
#include <limits>
#include <random>

namespace kv {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

// The standard distributions differ from one library to the next.
float Random::Value() {
  constexpr int kBits = std::numeric_limits<float>::digits;
  return std::ldexp(static_cast<float>(Generator()() >> (std::mt19937::word_size - kBits)), -kBits);
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

}  // namespace kv
