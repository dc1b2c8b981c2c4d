/*
 * Loads a GUIStyleConfig from a JSON asset, draws a label with its style and checks single pixels
 * of the rendered screen.
 */
#include "host/ui/gui_style_config.h"

#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/ui/immediate/gui.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

class StoredStyle : public Engine {};

TEST_F(StoredStyle, GivesALabelItsSizeColourAndMargins) {
  folder.Write("big.asset", R"({"type": "GUIStyleConfig",
    "style": {"fontSize": 40, "textColor": "#ff0000", "margin": [30, 0, 0, 50]}})");
  Resources::Mount(folder.Path());
  const GUIStyle style = Resources::Load<GUIStyleConfig>("big")->style;
  Screen::SetSize(100, 100);
  // The lambda holds its own copy of the style. The full block character fills its cell, so a
  // pixel within it is plain red.
  Gui::Pass() += [style] { Gui::Label("█", style); };
  Step();

  const Image screen = Gpu::ReadPixels(nullptr);
  // Two red pixels 20 apart need a tall glyph, and x = 26 falls within the left margin of 30.
  EXPECT_THAT(screen.GetPixel(36, 20), IsColor(kRed));
  EXPECT_THAT(screen.GetPixel(36, 40), IsColor(kRed));
  EXPECT_THAT(screen.GetPixel(26, 30), testing::Not(IsColor(kRed)));
  EXPECT_THAT(screen.GetPixel(36, 55), testing::Not(IsColor(kRed)));
}

}  // namespace
}  // namespace kv
