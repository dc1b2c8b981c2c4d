/*
 * Checks ParseBundleList against whole texts: fields keep their spaces, and a later line replaces
 * an earlier one with the same key.
 */
#include "host/resources/bundle_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(BundleList, TakesOnlyLinesOfTwoFieldsAsTheyStand) {
  const std::pair<std::string_view, BundleList> cases[] = {
      {"", {}},
      {"a,1\r\n\r\nno comma\r\nb,2,3\r\nc,4", {{"a", "1"}, {"c", "4"}}},
      {"a,1\r\na,2\r\n", {{"a", "2"}}},
      {" A , B\r\n,\r\n", {{" A ", " B"}, {"", ""}}},
      {"a,1\nb,2\n", {}},
      {"a,1\n", {{"a", "1\n"}}},
  };
  // Only \r\n ends a line, so "a,1\nb,2\n" is one line of three fields and is dropped.
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseBundleList(text), expected) << text;
}

}  // namespace
}  // namespace kv
