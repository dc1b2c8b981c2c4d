/*
 * Checks Pattern, a regular expression search over UTF-16 text: groups, positions counted in
 * 16-bit units, repeated matches, and the limit on steps. MatchesOf collects the groups of all
 * matches as UTF-8 so that they compare and print easily.
 */
#include "engine/base/pattern.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/unicode.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Each match as its first groups, joined by '|'.
std::vector<std::string> MatchesOf(const Pattern& pattern, std::u16string_view text,
                                   int groups = 1) {
  std::vector<PatternMatch> matches;
  pattern.FindAll(text, matches);
  std::vector<std::string> found;
  for (const PatternMatch& match : matches) {
    std::string shown = ToUtf8(match.Group(text, 1));
    for (int group = 2; group <= groups; ++group) shown += "|" + ToUtf8(match.Group(text, group));
    found.push_back(shown);
  }
  return found;
}

TEST(Patterns, FindGroupsLeftToRightInSixteenBitUnits) {
  const Pattern link(u"<href=([^>\\n\\s]+)>(.*?)(</h>)", Pattern::kSingleLine);
  const std::u16string text = u"你<href=a>x\ny</h> <href=b c>z</h><href=c></h>";
  // The middle link has a space in its target, which the first group excludes, so it is passed
  // over.
  EXPECT_THAT(MatchesOf(link, text, 3), ElementsAre("a|x\ny|</h>", "c||</h>"));
  const auto first = link.Find(text);
  ASSERT_TRUE(first);
  // The first character is one unit, so the match begins at 1. Its opening tag takes 8 units,
  // which puts the label at 9, and 8 + 3 + 4 makes the length 15.
  EXPECT_EQ(first->Begin(), 1U);
  EXPECT_EQ(first->Length(), 15U);
  EXPECT_EQ(first->Where(2).position, 9U);
  EXPECT_EQ(first->Where(2).In(text), u"x\ny");
  EXPECT_TRUE(first->Where(3).matched);
  // The pattern has three groups; asking for a fourth gives an unmatched one and no error.
  EXPECT_FALSE(first->Where(4).matched);
  EXPECT_EQ(link.Find(text, first->End())->Begin(), 32U);

  const Pattern tag(u"<(.*?)>");
  // Without kSingleLine the dot stops at a line break, so the first tag does not count.
  EXPECT_THAT(MatchesOf(tag, u"<a\nb><c>"), ElementsAre("c"));
  // Without a Unicode mode, a lone surrogate is a unit like any other.
  EXPECT_THAT(MatchesOf(tag, std::u16string{u'<', 0xD800, u'>', 0xDC00, u'<', u'>'}),
              ElementsAre(ToUtf8(std::u16string{0xD800}), ""));
  // An empty match must still move the search on: there is one before a, one before b and one at
  // the end.
  EXPECT_THAT(MatchesOf(Pattern(u"x*"), u"ab"), ElementsAre("", "", ""));
  EXPECT_THAT([] { Pattern(u"(unclosed"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("(unclosed")));
}

TEST(Patterns, AMatchThatNeedsTooManyStepsEndsTheSearch) {
  const Pattern link(u"<href=(\\w+)>(.*?)</h>", Pattern::kSingleLine);
  const auto labelled = [](std::size_t length) {
    return u"<href=a>" + std::u16string(length, u'x') + u"</h><href=b>y</h>";
  };
  EXPECT_EQ(MatchesOf(link, labelled(Pattern::kMatchLimit / 2)).size(), 2U);
  // The long label uses up the steps, and the search ends there, so the short link after it is not
  // reported either.
  EXPECT_THAT(MatchesOf(link, labelled(Pattern::kMatchLimit * 2)), ElementsAre());

  // Each of these would be searched to the end from every one of its thousands of tags.
  std::u16string unclosed;
  while (unclosed.size() < 200'000) unclosed += u"<href=a>x";
  EXPECT_THAT(MatchesOf(link, unclosed), ElementsAre());
  // The only closing bracket lies behind a line break, which the dot does not cross, so a search
  // from each opening one is bound to fail.
  EXPECT_THAT(MatchesOf(Pattern(u"<(.*?)>"), std::u16string(200'000, u'<') + u"\n>"),
              ElementsAre());
}

}  // namespace
}  // namespace kv
