/*
 * Checks the console from two sides: the lines it holds, read back through OutLog::Lines(), and
 * the cyan text it paints, measured on the pixels of a rendered frame. SetUp leaves an enabled
 * component in the script global `console`, which a test can switch off. The drawing tests fix the
 * screen size first and then compare the ink's bounding box before and after a change.
 */
#include "host/core/out_log.h"

#include <thread>

#include "engine/base/error.h"
#include "engine/device/gl_context.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/ui/immediate/gui.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

constexpr Color kCyan{0, 1, 1, 1};

class Console : public Game {
 protected:
  void SetUp() override { Run("console = Engine.SceneObject('console'):AddComponent(OutLog)"); }

  // Around the cyan pixels of the next frame, with y counted from the top.
  static Rect Ink() {
    Step();
    const Image screen = Gpu::ReadPixels(nullptr);
    Vector2 min(screen.width, screen.height);
    Vector2 max(0);
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        if (!IsColor(kCyan).Matches(screen.GetPixel(x, screen.height - 1 - y))) continue;
        min = glm::min(min, Vector2(x, y));
        max = glm::max(max, Vector2(x + 1, y + 1));
      }
    }
    // The box is half-open: one pixel at (0, 0) gives a size of 1 by 1, and max.x stays 0 only if
    // nothing matched.
    return max.x > 0 ? Rect{min.x, min.y, max.x - min.x, max.y - min.y} : Rect{};
  }
};

TEST_F(Console, HearsTheMainThreadsLogWhileEnabledAndAddsTracesToFailures) {
  for (const LogType type :
       {LogType::Log, LogType::Warning, LogType::Assert, LogType::Error, LogType::Exception}) {
    Log::Write({type, "text", "trace"});
  }
  // The console is still enabled here, so only the foreign thread can keep this line out.
  std::thread([] { Log::Info("elsewhere"); }).join();
  Run("console.enabled = false");
  Log::Info("unheard");
  EXPECT_THAT(OutLog::Lines(),
              ElementsAre("text", "text", "text", "text", "trace", "text", "trace"));
  log.TakeErrors();
}

TEST_F(Console, KeepsTheLast21LinesAcrossARestart) {
  // With 21 of 25 lines kept, 1 to 4 are dropped and 5 comes first.
  Run("for i = 1, 25 do OutLog.Log(i) end");
  Restart();
  ASSERT_EQ(OutLog::Lines().size(), 21U);
  EXPECT_EQ(OutLog::Lines().front(), "5");
  EXPECT_EQ(OutLog::Lines().back(), "25");
}

TEST_F(Console, JoinsAScriptsValuesAndRefusesNil) {
  // An empty string still takes its place before the comma. The refused call below adds no line,
  // not even its 'a'.
  Run("OutLog.Log('a', 'b') OutLog.Log('', 1.5, true)");
  EXPECT_THAT(ErrorOf("OutLog.Log('a', nil)"), HasSubstr("nil cannot"));
  EXPECT_THAT(OutLog::Lines(), ElementsAre("a, b", ", 1.5, true"));
}

TEST_F(Console, NeedsNoGraphicsWithoutLines) {
  Step(2);
  EXPECT_FALSE(GlContext::Exists());
  EXPECT_THROW(Gui::Label("outside the pass", {}), Error);
}

TEST_F(Console, DrawsItsLinesDownFromTheCornerOverTheCanvases) {
  Screen::SetSize(120, 100);
  Run(R"(
    local canvas = Engine.SceneObject('canvas')
    canvas:AddComponent(Engine.Canvas).sortingOrder = 1000
    canvas:AddComponent(Engine.UI.Image)
    OutLog.Log('H'))");
  const Rect one = Ink();
  EXPECT_LT(one.x, 6);
  EXPECT_LT(one.y, 10);
  EXPECT_NEAR(one.height, 14, 2);  // a capital at size 20

  Run("OutLog.Log('HHHH')");
  const Rect two = Ink();
  EXPECT_EQ(two.Min(), one.Min());
  EXPECT_GT(two.width, 3 * one.width);
  EXPECT_NEAR(two.height - one.height, 24, 4);

  // The box is measured from the top, so 40 more rows must not move it.
  Screen::SetSize(120, 140);
  EXPECT_EQ(Ink(), two);
  Run("console.enabled = false");
  EXPECT_EQ(Ink(), Rect{});
}

TEST_F(Console, DrawsNewLinesInThePlacesOfDroppedOnes) {
  Screen::SetSize(120, 40);
  // 1 + 20 lines fill the 21 places exactly, so the wide one is still on top. One more line pushes
  // it out.
  Run("OutLog.Log('HHHH') for i = 1, 20 do OutLog.Log('H') end");
  const float wide = Ink().width;
  Run("OutLog.Log('H')");
  const float narrow = Ink().width;
  // An empty box would pass the next check too.
  EXPECT_GT(narrow, 0);
  EXPECT_LT(narrow, wide / 3);
}

}  // namespace
}  // namespace kv
