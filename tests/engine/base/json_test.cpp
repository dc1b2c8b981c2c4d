/*
 * Checks how Json hands out members, elements and values, and how its errors read. They start with
 * the source name given to Parse, here f, followed by the path to the wrong value or by the line
 * and column in the text.
 */
#include "engine/base/json.h"

#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

TEST(JsonView, KeepsOrderAllowsCommentsAndOutlivesItsRoot) {
  // The root is a temporary that is gone after this statement, so the members have to keep the
  // parsed data alive. With z before a, alphabetical order would be noticed.
  const auto members =
      Json::Parse("// note\n{\"z\": 1.5, /* more */ \"a\": [true]}", "f").Members();
  ASSERT_EQ(members.size(), 2U);
  EXPECT_EQ(members[0].first, "z");
  EXPECT_EQ(members[0].second.AsNumber(), 1.5);
  EXPECT_TRUE(members[1].second.Elements().at(0).AsBool());
}

TEST(JsonView, NamesThePlaceOfAWrongValue) {
  // The list elements are alike, so only their position can give list[1]. 1e39 fits a double but
  // not a float, and the last number is 2 to the power of 63, one above the largest signed 64-bit
  // integer.
  const Json root = Json::Parse(
      R"({"list": [{"n": 1.5}, {"n": 1.5}], "huge": 1e39, "wide": 9223372036854775808})", "f");
  const Json second = root.At("list").Elements().at(1);
  EXPECT_EQ(FailureOf([&] { second.At("n").AsText(); }),
            "FormatError: f: list[1].n: expected a text");
  EXPECT_EQ(FailureOf([&] { second.At("m"); }), "FormatError: f: list[1]: \"m\" is missing");
  EXPECT_EQ(FailureOf([&] { root.Elements(); }), "FormatError: f: expected an array");
  EXPECT_THAT(FailureOf([&] { second.At("n").AsInteger(); }), HasSubstr("whole number"));
  EXPECT_THAT(FailureOf([&] { root.At("huge").AsFloat(); }), HasSubstr("out of range"));
  EXPECT_THAT(FailureOf([&] { root.At("wide").AsInteger(); }), HasSubstr("out of range"));
}

TEST(JsonView, ABadTextGivesOneShortLine) {
  // In the fourth text two opening characters and 998 letters put the line break at column 1001.
  // The last text is correct JSON and is refused for its depth alone.
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1, column 1: unexpected end of input"},
      {"{\n  \"a\": 1,\n  }", "line 3, column 3: unexpected '}'"},
      {"[1] 2", "line 1, column 5: unexpected number"},
      {"[\"" + std::string(998, 'x') + "\n", "line 1, column 1001: invalid string"},
      {"[\"\xff\"]", "line 1, column 3: invalid string"},
      {"[1e999]", "line 1, column 6: number overflow"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "nested more than"},
  };
  for (const auto& entry : cases) {
    const std::string failure = FailureOf([&] { Json::Parse(entry.first, "f"); });
    EXPECT_THAT(failure, testing::StartsWith("FormatError: f: " + entry.second));
    // The faulty text, with its line breaks and its length, must not find its way into the
    // message.
    EXPECT_EQ(failure.find('\n'), std::string::npos);
    EXPECT_LT(failure.size(), 200U);
  }
}

}  // namespace
}  // namespace kv
