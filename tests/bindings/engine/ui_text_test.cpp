/*
 * Measures texts from Lua, both the plain UI text and the distance field one, and checks that
 * extreme settings still give a bounded size. The expected widths rest on full-width characters,
 * which are as wide as the font size.
 */
#include "support/game.h"

namespace kv {
namespace {

TEST_F(Game, AScriptMeasuresATextAndOddSettingsDoNoHarm) {
  Run(R"(
    local object = Engine.SceneObject("label")
    text = object:AddComponent(Engine.UI.Text)
    text.text, text.fontSize, text.alignment = "你好世界", 30, Engine.TextAnchor.LowerRight
    wrapped = text.preferredHeight
    text.horizontalOverflow = Engine.HorizontalWrapMode.Overflow
  )");
  EXPECT_EQ(Eval<std::string>("text.text"), "你好世界");
  EXPECT_EQ(Eval<int>("text.alignment"), 8);
  // Four characters of 30. Wrapped, they took two lines, so the height read before overflow was
  // allowed is twice the present one.
  EXPECT_EQ(Eval<int>("text.preferredWidth"), 120);
  EXPECT_EQ(Eval<int>("wrapped / text.preferredHeight"), 2);

  for (const char* size : {"-5", "0", "2147483647"}) {
    // 0/0 makes the line spacing NaN while the size goes through negative, zero and the largest
    // int.
    Run(std::string("text.lineSpacing, text.fontSize = 0/0, ") + size);
    Step();
    EXPECT_LE(Eval<int>("text.preferredWidth"), 2000);
  }
}

TEST_F(Game, AScriptAsksADistanceFieldTextForTheLinkAtAPoint) {
  Run(R"(
    local canvas = Engine.SceneObject("canvas")
    canvas:AddComponent(Engine.Canvas)
    local object = Engine.SceneObject("label")
    object.transform:SetParent(canvas.transform, false)
    text = object:AddComponent(SdfTextUI)
    text.fontSize, text.alignment = 40, Engine.TextAnchor.MiddleCenter
    text.enableWordWrapping, text.overflowMode = false, Engine.VerticalWrapMode.Truncate
    text.text = "<link=shop>中</link>中"
  )");
  Step();
  EXPECT_EQ(Eval<int>("text.linkCount"), 1);
  // Index 1 is past the one link and gives an empty string.
  EXPECT_EQ(Eval<std::string>("text:GetLinkID(0) .. text:GetLinkID(1)"), "shop");
  // The text is 80 wide about x = 640, so the linked character covers 600 to 640 and the plain one
  // 640 to 680.
  EXPECT_EQ(Eval<int>("text:FindIntersectingLink(Engine.Vector2(630, 360), nil)"), 0);
  EXPECT_EQ(Eval<int>("text:FindIntersectingLink(Engine.Vector2(650, 360), nil)"), -1);
  EXPECT_EQ(Eval<int>("text.preferredWidth"), 80);
  EXPECT_TRUE(Eval<bool>("Sdf.SdfText ~= nil and GlyphRichText ~= nil"));
}

}  // namespace
}  // namespace kv
