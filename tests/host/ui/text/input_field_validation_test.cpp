/*
 * Checks which characters a field lets in when they are typed, pasted or assigned from script, and
 * what happens when callbacks interfere meanwhile. A character is judged by the built-in
 * validation or by a script's onValidateInput, which answers the character to insert, or 0 for
 * none. What passes goes in at the caret or replaces the selection, and listeners then hear of the
 * change. Heard answers the events since it was last called, so successive calls separate the
 * effects of successive steps.
 */
#include <fmt/core.h>

#include "engine/base/unicode.h"
#include "engine/device/clipboard.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// One character typed into a text with a selection from anchor to focus, by a validation.
struct Typed {
  int validation;
  const char16_t* text;
  // Either may be the larger: 0, 2 and 2, 0 select the same two characters from opposite ends.
  int anchor, focus;
  char16_t typed;
  const char16_t* after;
};

TEST_F(InputFields, ValidationDecidesEachTypedCharacter) {
  // A refused character leaves the text as it was. The selection counts as gone when a character
  // is judged: a minus over all of "12" stands at the start and gives "-", while one typed after
  // the 2 is refused.
  const Typed cases[] = {
      // Integer: digits, and a minus at the start only, where nothing may precede one.
      {1, u"", 0, 0, u'-', u"-"},
      {1, u"12", 2, 2, u'3', u"123"},
      {1, u"12", 2, 2, u'-', u"12"},
      {1, u"12", 0, 2, u'-', u"-"},
      {1, u"12", 2, 0, u'-', u"-"},
      {1, u"-12", 0, 0, u'5', u"-12"},
      {1, u"12", 2, 2, u'.', u"12"},
      {1, u"12", 2, 2, u'a', u"12"},
      // Decimal: one dot.
      {2, u"15", 1, 1, u'.', u"1.5"},
      {2, u"1.5", 3, 3, u'.', u"1.5"},
      // Alphanumeric: ASCII only.
      {3, u"ab", 2, 2, u'Z', u"abZ"},
      {3, u"ab", 2, 2, u'_', u"ab"},
      {3, u"ab", 2, 2, u'é', u"ab"},
      // Name: letters of any script, in the case of their place, one apostrophe, single spaces.
      {4, u"", 0, 0, u'é', u"É"},
      {4, u"", 0, 0, u'中', u"中"},
      {4, u"ab", 2, 2, u'C', u"abc"},
      {4, u"O'n", 3, 3, u'\'', u"O'n"},
      {4, u"Ann ", 4, 4, u' ', u"Ann "},
      {4, u"Ann", 3, 3, u'1', u"Ann"},
      // EmailAddress: one at sign, no two dots in a row, and the specials.
      {5, u"a@b", 3, 3, u'@', u"a@b"},
      {5, u"a", 1, 1, u'@', u"a@"},
      {5, u"a.", 2, 2, u'.', u"a."},
      {5, u"a", 1, 1, u'!', u"a!"},
      {5, u"a", 1, 1, u'~', u"a~"},
      {5, u"a", 1, 1, u' ', u"a"},
  };
  Focus();
  for (const Typed& each : cases) {
    // Validation 0 lets the starting text in unjudged; under the decimal validation of the row
    // before, "ab" would lose its letters. The selection comes last because its positions refer to
    // the new text.
    Run(fmt::format(R"(field.characterValidation = 0
                       field.text = {:?}
                       field.characterValidation = {}
                       field.selectionAnchorPosition, field.selectionFocusPosition = {}, {})",
                    ToUtf8(each.text), each.validation, each.anchor, each.focus));
    Type(std::u16string(1, each.typed));
    EXPECT_EQ(ToUtf16(Text()), each.after)
        << "validation " << each.validation << " typing " << ToUtf8({&each.typed, 1}) << " into "
        << ToUtf8(each.text);
  }
}

TEST_F(InputFields, ANameIsTypedInTheCaseOfItsWords) {
  Run("field.characterValidation = 4");
  Focus();
  // The j and the o become capitals as first letters of their words, but the n after the
  // apostrophe stays small.
  Type(u"john o'neil");
  EXPECT_EQ(Text(), "John O'neil");
}

// What is offered counts against the limit, kept or not.
TEST_F(InputFields, SettingTheTextStripsLinesValidatesAndLimitsIt) {
  struct Set {
    int lineType, validation, limit;
    const char* value;
    const char* text;
  };
  // In the second row the a and the dash use up the limit of 2, so the b is not reached. A limit
  // of 0 is none, and line type 0 drops tabs and line feeds but keeps a carriage return.
  const Set cases[] = {
      {0, 3, 2, "abc", "ab"},          {0, 3, 2, "a-bc", "a"},      {0, 0, 2, "abc", "ab"},
      {0, 0, 0, "abc", "abc"},         {0, 0, 0, "a\tb\nc", "abc"}, {0, 0, 0, "a\rb", "a\rb"},
      {2, 0, 0, "a\tb\nc", "a\tb\nc"},
  };
  for (const Set& each : cases) {
    Run(
        fmt::format("field.text = '' field.lineType, field.characterValidation, "
                    "field.characterLimit = {}, {}, {}",
                    each.lineType, each.validation, each.limit));
    Run(fmt::format("field.text = {:?}", each.value));
    EXPECT_EQ(Text(), each.text) << each.value;
  }
}

TEST_F(InputFields, SettingTheSameTextAgainFiresNothingButNoneAlwaysDoes) {
  Run("field.text = 'a'");
  EXPECT_EQ(Heard(), "changed:a");
  Run("field.text = 'a'");
  EXPECT_EQ(Heard(), "");
  Run("field.text = ''");
  EXPECT_EQ(Heard(), "changed:");
  // The text is already empty here, so an assignment of '' would be silent; nil still fires.
  Run("field.text = nil");
  EXPECT_EQ(Heard(), "changed:");
}

TEST_F(InputFields, ADisabledFieldTakesAnyTextUnlessItHasAValidator) {
  Run("field.enabled = false field.characterValidation = 1 field.text = 'ab'");
  EXPECT_EQ(Text(), "ab");
  // The validator drops the a, 97, by answering 0, which Lua counts as true in the and-or. The b
  // and c pass although characterValidation is still 1, so the script's judgement replaces the
  // built-in one.
  Run("field.onValidateInput = function(text, at, c) return c == 97 and 0 or c end "
      "field.text = 'abc'");
  EXPECT_EQ(Text(), "bc");
}

TEST_F(InputFields, AtTheLimitTypingReplacesOnlyASelection) {
  Run("field.text = 'ab' field.characterLimit = 2");
  Focus();
  Heard();
  Press(KeyCode::End);
  Type(u"c");
  EXPECT_EQ(Text(), "ab");
  EXPECT_EQ(Heard(), "");
  // Selects the b, so that the c takes its place and the length stays 2.
  Press(KeyCode::LeftArrow, EventModifiers::Shift);
  Type(u"c");
  EXPECT_EQ(Text(), "ac");
  EXPECT_EQ(Heard(), "changed:ac");
}

TEST_F(InputFields, PastingTakesLineBreaksThatTypingWouldNot) {
  // The z also ends the hexadecimal escape; a letter from a to f there would become part of it.
  // Pasting drops this control character but keeps the line feed.
  Clipboard::SetText("x\ny\x01z");
  Focus();
  Press(KeyCode::V, EventModifiers::Control);
  EXPECT_EQ(Text(), "x\nyz");
  Type(u"\n");
  EXPECT_EQ(Text(), "x\nyz");
}

TEST_F(InputFields, AScriptValidatorSeesWhereACharacterGoesAndPicksIt) {
  // Each call records the text so far, the position and the character offered. The b is judged
  // against "A", so earlier answers are already in the text; 97 - 32 gives 65, the capital.
  Run(R"(seen = {}
         field.onValidateInput = function(text, at, c)
           seen[#seen + 1] = text .. '@' .. at .. '+' .. string.char(c)
           if c == 120 then return 0 end  -- x
           return c - 32                  -- upper case
         end
         field.text = 'ab')");
  EXPECT_EQ(Text(), "AB");
  Focus();
  Press(KeyCode::Home);
  Type(u"cx");
  EXPECT_EQ(Text(), "CAB");
  EXPECT_EQ(Eval<std::string>("table.concat(seen, ' ')"), "@0+a A@1+b AB@0+c CAB@1+x");
}

// A validator that fails, or gives no character, lets nothing in; the failure is logged.
TEST_F(InputFields, AValidatorThatRaisesOrGivesNoNumberRefusesTheCharacter) {
  Focus();
  // An answer must be a number: even the string 'A' is refused. Each body is called for one
  // character, which accounts for the three errors.
  for (const char* body : {"error('no')", "return 'A'", "return nil"}) {
    Run(std::string("field.onValidateInput = function() ") + body + " end");
    Type(u"a");
    EXPECT_EQ(Text(), "") << body;
  }
  EXPECT_THAT(log.TakeErrors(), SizeIs(3));
}

TEST_F(InputFields, ValidatorsAreAddedAndRemovedLikeOtherCallbacks) {
  // The functions are global so that a later Run can name the same one to remove. Both are offered
  // the original a: had the second been given the first's answer, the text would be "A".
  Run(R"(function upper(text, at, c) return c - 32 end
         function same(text, at, c) return c end
         field.onValidateInput = upper
         field.onValidateInput = {'+=', same}
         field.text = 'a')");
  EXPECT_EQ(Text(), "a") << "the last validator's answer counts";
  Run("field.onValidateInput = {'-=', same} field.text = 'b'");
  EXPECT_EQ(Text(), "B");
  Run("field.onValidateInput = nil field.text = 'c'");
  EXPECT_EQ(Text(), "c");
}

// Listeners and validators run in the middle of an edit, and may undo the field under it.
TEST_F(InputFields, ListenersAndValidatorsMayResetEndOrDestroyTheField) {
  Focus();
  Run(R"(field.onValueChanged:AddListener(function(text)
           if text == 'x' then field.text = 'reset to something longer' end
         end))");
  // The x makes the listener replace the text, but the caret stays at 1, so the y lands behind the
  // r.
  Type(u"xy");
  EXPECT_EQ(Text(), "ryeset to something longer") << "the caret stays where it was";

  // The character that was being judged goes in; the next one finds no focus.
  Run("field.onValidateInput = function(t, at, c) field:DeactivateInputField() return c end");
  // The p goes in at the start of the text, not behind the y typed last, once the validator has
  // ended the edit.
  Type(u"pq");
  EXPECT_EQ(Text(), "pryeset to something longer");
  EXPECT_FALSE(Eval<bool>("field.isFocused"));

  // The g destroys the field while the rest of the word is still waiting to be judged.
  Run(R"(field.onValidateInput = function(t, at, c)
           Engine.Object.DestroyImmediate(field.sceneObject)
           return c
         end
         field.text = 'gone')");
  Step();
  EXPECT_FALSE(Eval<bool>("Engine.Object.IsAlive(field)"));
}

TEST_F(InputFields, AListenerOfTheEndMayDestroyTheField) {
  Focus();
  Run("field.onEndEdit:AddListener(function() Engine.Object.DestroyImmediate(field.sceneObject) "
      "end)");
  Type(u"ab");
  // Return ends the edit, and the listener destroys the field during that event. The cd typed
  // afterwards has no field to go to.
  Press(KeyCode::Return, EventModifiers::None, u'\n');
  EXPECT_EQ(Heard(), "changed:a changed:ab ended:ab");
  Type(u"cd");
  EXPECT_FALSE(Eval<bool>("Engine.Object.IsAlive(field)"));
}

}  // namespace
}  // namespace kv
