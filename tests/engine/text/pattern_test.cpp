/*
 * Runs patterns over UTF-16 text and compares what they find. Found turns each match into one
 * string, with the whole match in front and its groups after it, so that a list of strings states
 * a full result. A broken expression throws when the pattern is built, while a search that grows
 * too costly reports it through Complete.
 */
#include "engine/text/pattern.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/unicode.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Each match as its groups, "-" for one that took no part.
std::vector<std::string> Found(const Pattern& pattern, std::u16string_view text) {
  PatternMatches found;
  pattern.FindAll(text, found);
  std::vector<std::string> matches;
  for (std::size_t match = 0; match < found.Count(); ++match) {
    std::string groups;
    for (std::size_t group = 0; group <= pattern.GroupCount(); ++group) {
      const TextSpan& span = found.Group(match, group);
      groups += (group ? "|" : "") + (span.matched ? ToUtf8(span.In(text)) : "-");
    }
    matches.push_back(groups);
  }
  return matches;
}

TEST(Patterns, LazyGroupsMatchFromLeftToRightAndADotTakesALineBreakOnlyWhenAsked) {
  const Pattern link(u"<href=(.*?)>(.*?)(</h>)", {.dotAll = true});
  EXPECT_EQ(link.GroupCount(), 3U);
  EXPECT_THAT(Found(link, u"a<href=x>one</h><href=y>t\nwo</h>"),
              ElementsAre("<href=x>one</h>|x|one|</h>", "<href=y>t\nwo</h>|y|t\nwo|</h>"));
  EXPECT_THAT(Found(Pattern(u"<href=(.*?)>(.*?)(</h>)"), u"<href=y>t\nwo</h>"), ElementsAre());

  const Pattern size(u"size=(\\d*\\.?\\d+)(%)?");
  // The last digit is an Arabic one, which \d does not take.
  EXPECT_THAT(Found(size, u"size=12 size=.5% size=x size=٣"),
              ElementsAre("size=12|12|-", "size=.5%|.5|%"));
}

TEST(Patterns, UnitsAreMatchedAsTheyStandAndEmptyMatchesMoveOn) {
  // A lone surrogate is one unit and fits the dot, but the emoji is two units and does not.
  EXPECT_THAT(Found(Pattern(u"<(.)>"), u"<\xD800><\xDC00><\U0001F600>"),
              ElementsAre("<\xEF\xBF\xBD>|\xEF\xBF\xBD", "<\xEF\xBF\xBD>|\xEF\xBF\xBD"));
  // Empty at 0, "xx" at 1, then empty before the b and at the end.
  EXPECT_THAT(Found(Pattern(u"x*"), u"axxb"), ElementsAre("", "xx", "", ""));
  EXPECT_THAT(Found(Pattern(u"a"), u""), ElementsAre());
}

TEST(Patterns, AnExpressionThatDoesNotCompileIsAnArgumentError) {
  try {
    Pattern broken(u"(<img");
    FAIL();
  } catch (const Error& error) {
    EXPECT_EQ(error.Kind(), ErrorKind::Argument);
    EXPECT_THAT(error.what(), testing::HasSubstr("(<img"));
  }
}

// Nested repeats try every way of dividing the run before they fail.
TEST(Patterns, AnAttemptBeyondTheLimitEndsTheSearchAndKeepsWhatWasFound) {
  const Pattern nested(u"(a+)+b|c");
  PatternMatches found;
  // The run has no b after it, so the search gives up there and does not reach the last c.
  nested.FindAll(u"c" + std::u16string(40, u'a') + u"c", found);
  EXPECT_FALSE(found.Complete());
  ASSERT_EQ(found.Count(), 1U);
  EXPECT_EQ(found.Group(0, 0).position, 0U);

  // The same result object is filled again, and nothing of the earlier stop remains.
  nested.FindAll(u"aab c", found);
  EXPECT_TRUE(found.Complete());
  EXPECT_EQ(found.Count(), 2U);
}

}  // namespace
}  // namespace kv
