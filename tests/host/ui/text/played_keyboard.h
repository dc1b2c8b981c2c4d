// An on-screen keyboard that a test plays the user of, and fields on a phone that has it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/platform.h"
#include "engine/device/on_screen_keyboard.h"
#include "input_field_fixture.h"

namespace kv {

// What the user does to a keyboard shows in its members.
class PlayedKeyboard : public OnScreenKeyboard {
 public:
  explicit PlayedKeyboard(Request request)
      : request(std::move(request)), text(this->request.text) {}

  bool IsActive() const override { return active; }
  void SetActive(bool value) override { active = value; }
  const std::u16string& Text() const override { return text; }
  void SetText(std::u16string value) override { text = std::move(value); }
  bool IsDone() const override { return done; }
  bool WasCanceled() const override { return canceled; }

  const Request request;
  std::u16string text;
  bool active = true;
  bool done = false;
  bool canceled = false;
};

class PlayedKeyboards : public OnScreenKeyboard::Service {
 public:
  std::shared_ptr<OnScreenKeyboard> Open(const OnScreenKeyboard::Request& request) override {
    if (refuses) return nullptr;
    auto keyboard = std::make_shared<PlayedKeyboard>(request);
    if (keeps) opened.push_back(keyboard);
    last = keyboard;
    return keyboard;
  }

  std::vector<std::shared_ptr<PlayedKeyboard>> opened;  // while it keeps them
  std::weak_ptr<PlayedKeyboard> last;
  bool refuses = false;
  bool keeps = true;  // or each goes as soon as its field lets go of it
};

class PhoneFields : public InputFields {
 protected:
  void SetUp() override {
    Platform::Pretend(RuntimePlatform::Android);
    OnScreenKeyboard::Install(keyboards);
    InputFields::SetUp();
  }

  PlayedKeyboard& Keyboard() { return *keyboards->opened.back(); }

  const std::shared_ptr<PlayedKeyboards> keyboards = std::make_shared<PlayedKeyboards>();
};

}  // namespace kv
