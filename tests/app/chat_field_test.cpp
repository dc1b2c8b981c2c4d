// The sample's chat field in a real window, typed into by a user through the X server.
#include "engine/base/files.h"
#include "support/kvhost.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;

class SampleChatInAWindow : public Kvhost {
 protected:
  // The sample, and a watcher that tells when the chat field has the focus and what it holds.
  void PackWatchedSample() const {
    PackSample();
    Write(kMain, ReadFile(GamePath() / kMain) + R"(
      local sampleMain = main
      function main()
        local game, focused, typed = sampleMain(), false, ""
        local field = Engine.SceneObject.Find("ChatField"):GetComponent(InputFieldExtend)
        Script.Timer.Every(0, function()
          if field.isFocused ~= focused then print(field.isFocused and "focused" or "unfocused") end
          focused = field.isFocused
          if field.text ~= typed then
            print("holds [" .. field.text .. "] after [" .. typed .. "]")
          end
          typed = field.text
        end)
        Script.Timer.After(0.1, function() print("ready") end)
        return game
      end)");
  }

  VirtualDisplay display;
};

// X has no key for a Chinese character, and xdotool would map one for the moment while the game
// reads its keyboard. So two spare keys get the characters' own key symbols before the game starts,
// and SDL, which has no input method here, reads them as text.
TEST_F(SampleChatInAWindow, WhatIsTypedSelectedCutAndPastedIsSentToTheScripts) {
  PackWatchedSample();
  display.MapCharacters(U"你好");
  Process host = Launch({"--size", "640x360"});
  const std::string window = display.AwaitWindow("Meadow");
  host.AwaitOutput("ready");
  host.AwaitOutput("The intro is over");  // the movie's canvas takes the clicks until then

  // The field's middle lies 50 units above the bottom, which the canvas halves at this size.
  display.Xdotool({"mousemove", "--window", window, "320", "335", "click", "1"});
  host.AwaitOutput("focused");
  display.Xdotool({"type", "--delay", "30", "hello "});
  host.AwaitOutput("holds [hello ]");
  display.Xdotool({"type", "--delay", "30", "你好"});
  host.AwaitOutput("holds [hello 你好]");
  // A shortcut that typed its letter would leave it in place of the selection. The sample prints
  // lines of its own, such as the flowers it picks, between the watcher's, so a line tells both
  // texts.
  display.Xdotool({"key", "--delay", "30", "shift+Left", "shift+Left", "ctrl+x"});
  host.AwaitOutput("holds [hello ] after [hello 你好]\n");
  display.Xdotool({"key", "--delay", "30", "Home", "ctrl+v", "Return"});
  host.AwaitOutput("Chat: 你好hello \n");
  host.AwaitOutput("unfocused");

  display.ClickCloseButton(window);
  const ProcessResult run = host.Finish();
  ExpectEnd(run, 0);
  EXPECT_THAT(run.output, Not(HasSubstr("error: ")));
}

}  // namespace
}  // namespace kv
