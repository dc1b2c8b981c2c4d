/*
 * Converts text between UTF-8 and UTF-16, first with characters of one to four bytes and a zero in
 * the middle, then with broken sequences.
 */
#include "engine/base/unicode.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using namespace std::string_literals;

TEST(Unicode, ConvertsEveryWidthBothWays) {
  const auto bytes = "a\0é中😀\uFFFF\U0010FFFF"s;
  const auto units = u"a\0é中😀\uFFFF\U0010FFFF"s;
  EXPECT_EQ(ToUtf16(bytes), units);
  EXPECT_EQ(ToUtf8(units), bytes);
}

TEST(Unicode, ReplacesBadSequencesAndKeepsTheirNeighbours) {
  for (const std::string bad :
       {"\x80", "\xFF", "\xC3", "\xE4\xB8", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    // One mark replaces the whole bad sequence, whatever its length, and a sequence cut short must
    // not swallow the z.
    EXPECT_EQ(ToUtf16("a" + bad + "z中" + bad), u"a\uFFFDz中\uFFFD");
  }
  // The middle high surrogate is followed by another high one, so it is replaced alone and the
  // pair after it survives.
  EXPECT_EQ(ToUtf8(u"\xDE00z\xD83D\xD83D\xDE00\xD83D"), "\uFFFDz\uFFFD😀\uFFFD");
}

}  // namespace
}  // namespace kv
