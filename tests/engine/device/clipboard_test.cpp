#include "engine/device/clipboard.h"

#include <gtest/gtest.h>

#include "engine/device/window.h"
#include "support/virtual_display.h"

namespace kv {
namespace {

TEST(Clipboard, WithoutAWindowTheProcessKeepsOneOfItsOwn) {
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("粘贴 paste");
  EXPECT_EQ(Clipboard::GetText(), "粘贴 paste");
}

class WindowClipboard : public testing::Test {
 protected:
  WindowClipboard() { Window::Open("Test"); }

  VirtualDisplay display;
};

TEST_F(WindowClipboard, IsTheSystems) {
  Clipboard::SetText("粘贴 paste");
  EXPECT_EQ(Clipboard::GetText(), "粘贴 paste");
  Clipboard::SetText("");
  EXPECT_EQ(Clipboard::GetText(), "");
}

}  // namespace
}  // namespace kv
