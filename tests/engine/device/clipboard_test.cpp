/*
 * Checks that text put on the clipboard reads back unchanged, first without a window and then with
 * one open on a virtual display.
 */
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

class ClipboardInAWindow : public testing::Test {
 protected:
  ClipboardInAWindow() { Window::Open("Test"); }

  // Members are built before the constructor's body runs, so the display exists when the window
  // opens.
  VirtualDisplay display;
};

TEST_F(ClipboardInAWindow, IsTheSystems) {
  Clipboard::SetText("粘贴 paste");
  EXPECT_EQ(Clipboard::GetText(), "粘贴 paste");
  Clipboard::SetText("");
  EXPECT_EQ(Clipboard::GetText(), "");
}

}  // namespace
}  // namespace kv
