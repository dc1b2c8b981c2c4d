/*
 * Nests two ScopedValues on one int, which goes from 1 to 2 to 3, then back to 2 when the inner
 * scope throws and to 1 at the end.
 */
#include "engine/base/scoped_value.h"

#include <stdexcept>

#include "support/engine.h"

namespace kv {
namespace {

TEST(ScopedValue, GivesBackTheEarlierValueAlsoWhenTheScopeThrows) {
  int depth = 1;
  {
    const ScopedValue outer(depth, 2);
    EXPECT_THROW(
        {
          const ScopedValue inner(depth, 3);
          EXPECT_EQ(depth, 3);
          throw std::runtime_error("out");
        },
        std::runtime_error);
    EXPECT_EQ(depth, 2);
  }
  EXPECT_EQ(depth, 1);
}

}  // namespace
}  // namespace kv
