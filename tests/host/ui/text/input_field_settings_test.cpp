/*
 * Sets a field's options from script and checks how they bear on one another, on typing and on
 * layout. Run executes a script and Eval reads an expression back, while Focus, Type and Press act
 * as the user. Heard answers the events since it was last asked, so a bare call discards those of
 * the set-up. The fields are the fixture's own, but for one built without a label and one loaded
 * from a prefab.
 */
#include <fmt/core.h>

#include "engine/base/platform.h"
#include "input_field_fixture.h"

namespace kv {
namespace {

using Content = InputFieldExtend::ContentType;

struct Preset {
  Content content;
  int lineType, inputType, keyboardType, validation;
};

// Each preset from a field whose settings are all other than the presets give: line type 2, input
// type 1, keyboard 3, validation 4. -1 stands for a setting left as it was.
TEST_F(InputFields, EachContentTypeSetsItsPreset) {
  const Preset presets[] = {
      {Content::Standard, -1, 0, 0, 0},     {Content::Autocorrected, -1, 1, 0, 0},
      {Content::IntegerNumber, 0, 0, 4, 1}, {Content::DecimalNumber, 0, 0, 2, 2},
      {Content::Alphanumeric, 0, 0, 1, 3},  {Content::Name, 0, 0, 0, 4},
      {Content::EmailAddress, 0, 0, 7, 5},  {Content::Password, 0, 2, 0, 0},
      {Content::Pin, 0, 2, 4, 1},           {Content::Custom, -1, -1, -1, -1},
  };
  for (const Preset& preset : presets) {
    // Custom, 9, comes first because it changes no setting, so the four odd values stand until the
    // preset is chosen. IntegerNumber then takes them from 2, 1, 3, 4 to 0, 0, 4, 1.
    Run(R"(field.contentType = 9
           field.lineType, field.inputType, field.keyboardType, field.characterValidation = 2, 1, 3, 4
           field.contentType = )" +
        std::to_string(static_cast<int>(preset.content)));
    const auto unlessKept = [](int value, int kept) { return value < 0 ? kept : value; };
    SCOPED_TRACE(static_cast<int>(preset.content));
    EXPECT_EQ(Eval<int>("field.contentType"), static_cast<int>(preset.content));
    EXPECT_EQ(Eval<int>("field.lineType"), unlessKept(preset.lineType, 2));
    EXPECT_EQ(Eval<int>("field.inputType"), unlessKept(preset.inputType, 1));
    EXPECT_EQ(Eval<int>("field.keyboardType"), unlessKept(preset.keyboardType, 3));
    EXPECT_EQ(Eval<int>("field.characterValidation"), unlessKept(preset.validation, 4));
  }
}

// A setting that a preset covers makes the content type Custom, except for lines in the two
// presets that leave them alone.
TEST_F(InputFields, ChangingWhatAPresetSetsMakesTheContentTypeCustom) {
  struct Case {
    int content;
    const char* change;
    int after;
  };
  // Types 0 and 1 leave lines alone, so a new line type does not disturb them; type 2 gives line
  // type 0 and turns into 9 when that becomes 2. The last row assigns the 1 that type 2 has
  // already given.
  const Case cases[] = {
      {0, "field.characterValidation = 1", 9},
      {2, "field.lineType = 2", 9},
      {0, "field.lineType = 2", 0},
      {1, "field.lineType = 1", 1},
      {0, "field.inputType = 2", 9},
      {7, "field.keyboardType = 3", 9},
      {2, "field.characterValidation = 1", 2},  // the same value
  };
  for (const Case& each : cases) {
    // Going through 9 applies the preset afresh, whatever the case before left behind.
    Run(fmt::format("field.contentType = 9 field.contentType = {} {}", each.content, each.change));
    EXPECT_EQ(Eval<int>("field.contentType"), each.after) << each.change;
  }
  Run("field.contentType = 2 field.lineType = 2");
  EXPECT_EQ(Eval<int>("field.characterValidation"), 1) << "Custom keeps what the preset gave";
  Run("field.contentType = 0");
  EXPECT_EQ(Eval<int>("field.characterValidation"), 0);
}

TEST_F(InputFields, APinIsOneLineOfMaskedDigits) {
  // The line type must come first: set after the content type, it would turn the Pin into Custom.
  Run("field.lineType = 2 field.contentType = 8");
  Focus();
  // The minus passes because it stands at the start; the letter and the line break are refused,
  // which leaves four characters to mask.
  Type(u"-1a2\n3");
  EXPECT_EQ(Text(), "-123");
  EXPECT_EQ(Shown(), "****");
  EXPECT_FALSE(Eval<bool>("field.multiLine"));
  EXPECT_EQ(Eval<int>("field.keyboardType"), 4);
}

TEST_F(InputFields, TheLimitRefusesOnlyLaterCharacters) {
  // The limit follows the text, since a text assigned under it would be cut to three characters.
  Run("field.text = 'abcdef' field.characterLimit = 3");
  EXPECT_EQ(Text(), "abcdef");
  Focus();
  Heard();
  // End leaves nothing selected; a selection would be replaced even at the limit.
  Press(KeyCode::End);
  Type(u"g");
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_EQ(Heard(), "");
  // A negative limit reads back as 0, which means no limit, so the g refused above now goes in.
  Run("field.characterLimit = -5");
  EXPECT_EQ(Eval<int>("field.characterLimit"), 0);
  Type(u"g");
  EXPECT_EQ(Text(), "abcdefg");
}

TEST_F(InputFields, TheCaretTakesTheLabelsColourUnlessItHasItsOwn) {
  // The red is stored though the getter answers the label's colour, and shows once
  // customCaretColor is set, without another assignment.
  Run("label.color = Engine.Color(0, 0.5, 1, 1) field.caretColor = Engine.Color(1, 0, 0, 1)");
  EXPECT_TRUE(Eval<bool>("field.caretColor == Engine.Color(0, 0.5, 1, 1)"));
  Run("field.customCaretColor = true");
  EXPECT_TRUE(Eval<bool>("field.caretColor == Engine.Color(1, 0, 0, 1)"));
}

TEST_F(InputFields, OnlyAPhoneKeepsTheChoiceToHideItsKeyboardsTextBox) {
  // Set once, before the platform changes: the getter answers true here, yet the stored false
  // comes back on Android and TvOS.
  Run("field.shouldHideMobileInput = false");
  EXPECT_TRUE(Eval<bool>("field.shouldHideMobileInput"));
  Platform::Pretend(RuntimePlatform::Android);
  EXPECT_FALSE(Eval<bool>("field.shouldHideMobileInput"));
  Platform::Pretend(RuntimePlatform::TvOS);
  EXPECT_FALSE(Eval<bool>("field.shouldHideMobileInput"));
}

// The preferred sizes are those of the text as shown, whatever UpScale the label lays it out by.
TEST_F(InputFields, LayoutAnswersTheSizeOfTheWholeTextAsItIsShown) {
  Run("field.text = 'Hello 你好' other, otherLabel = Field{name='other', text='Hello 你好'}");
  // Type 0 lays this label out at scale 1 against the first one's 1.6, so a width left in laid-out
  // units would miss the 3% allowed below by far.
  Run("otherLabel.fontSizeType = 0");
  Step();
  EXPECT_EQ(Eval<float>("label.UpScale"), 1.6F);
  EXPECT_EQ(Eval<float>("otherLabel.UpScale"), 1.0F);
  const float width = Eval<float>("field.preferredWidth");
  // Two widths of 0 would pass the comparison that follows.
  EXPECT_GT(width, 60);
  EXPECT_NEAR(width, Eval<float>("other.preferredWidth"), width * 0.03)
      << "glyphs rasterised at another size round their advances otherwise";
  EXPECT_FLOAT_EQ(width, Eval<float>("label.preferredWidth"));
  EXPECT_NEAR(Eval<float>("field.preferredHeight"), Eval<float>("label.preferredHeight"), 0.01);
  EXPECT_EQ(Eval<std::string>(R"(table.concat({field.minWidth, field.minHeight, field.flexibleWidth,
                                               field.flexibleHeight, field.layoutPriority}, ' '))"),
            "0 0 -1 -1 1");
}

TEST_F(InputFields, WithoutALabelAFieldShowsNothingTakesNoFocusAndSaysSo) {
  Run(R"(bare = Engine.SceneObject('bare')
         bare.transform:SetParent(canvas.transform, false)
         lone = bare:AddComponent(InputFieldExtend)
         lone.text = 'abc')");
  // Adding the component and giving it a text log one message between them. Count leaves the log
  // as it is, so the 2 below includes this one.
  EXPECT_EQ(log.Count("TextComponent or RealTextComponent not set!!!"), 1);
  Focus("lone");
  EXPECT_FALSE(Eval<bool>("lone.isFocused"));
  EXPECT_EQ(Eval<float>("lone.preferredWidth"), 0);
  Run("lone.enabled = false");
  EXPECT_EQ(log.Count("TextComponent or RealTextComponent not set!!!"), 2);
}

class InputFieldTemplate : public InputFields {
 protected:
  // The prefab is in the folder before the base set-up runs. Its validation 3 and line type 0
  // agree with content type 4, while the dash in its text is a character that validation 3
  // refuses.
  void SetUp() override {
    folder.Write("resources/ui/entry.prefab", R"({
    "name": "entry", "components": [
      {"type": "Engine.UI.Image"},
      {"type": "InputFieldExtend", "m_TextComponent": {"object": "entry/label"},
       "m_ContentType": 4, "m_CharacterValidation": 3, "m_LineType": 0, "m_CharacterLimit": 4,
       "m_Text": "ab-c", "m_AsteriskChar": "#", "m_CaretWidth": 3, "m_ReadOnly": false}],
    "children": [{"name": "label", "components": [{"type": "TextExtend"}]}]})");
    InputFields::SetUp();
  }
};

TEST_F(InputFieldTemplate, KeepsTheSettingsOfItsField) {
  Run(R"(entry = Engine.Object.Instantiate(Engine.Resources.Load('ui/entry'))
         entry.transform:SetParent(canvas.transform, false)
         stored = entry:GetComponent(InputFieldExtend))");
  EXPECT_EQ(Eval<std::string>("stored.text"), "ab-c") << "a stored text is not validated";
  EXPECT_TRUE(
      Eval<bool>("stored.textComponent == entry.transform:GetChild(0):GetComponent(TextExtend)"));
  // Script sees the asterisk character as its code, 35 for '#'.
  EXPECT_EQ(Eval<std::string>("table.concat({stored.contentType, stored.characterLimit, "
                              "stored.asteriskChar, stored.caretWidth}, ' ')"),
            "4 4 35 3");
  // The x, the dash, the y and the z use up the limit of 4; refusing the dash makes no room for
  // the 9.
  Run("stored.text = 'x-yz9w'");
  EXPECT_EQ(Eval<std::string>("stored.text"), "xyz") << "the limit counts what is offered";
}

}  // namespace
}  // namespace kv
