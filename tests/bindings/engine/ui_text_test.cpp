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
  EXPECT_EQ(Eval<int>("text.preferredWidth"), 120);
  EXPECT_EQ(Eval<int>("wrapped / text.preferredHeight"), 2);

  for (const char* size : {"-5", "0", "2147483647"}) {
    Run(std::string("text.lineSpacing, text.fontSize = 0/0, ") + size);
    Step();
    EXPECT_LE(Eval<int>("text.preferredWidth"), 2000);
  }
}

}  // namespace
}  // namespace kv
