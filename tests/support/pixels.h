// Matching what was drawn:  EXPECT_THAT(image.GetPixel(4, 4), IsColor(kRed));
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/math.h"

namespace kv {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};

// Within a few steps of 255 on every channel, since drivers round differently.
MATCHER_P(IsColorMatcher, expected,
          fmt::format("is {}about ({}, {}, {}, {})", negation ? "not " : "", expected.r, expected.g,
                      expected.b, expected.a)) {
  constexpr float kTolerance = 3.0F / 255;
  *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b,
                                  arg.a);
  const Vector4 difference = glm::abs(ToVector(arg) - ToVector(expected));
  return glm::all(glm::lessThanEqual(difference, Vector4(kTolerance)));
}

inline testing::Matcher<Color> IsColor(Color expected) { return IsColorMatcher(expected); }

}  // namespace kv
