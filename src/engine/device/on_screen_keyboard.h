// The keyboard that a phone shows for typing, with the text box that it may show above it.
#pragma once

#include <memory>
#include <string>

namespace kv {

// A desktop has none. A platform that has one, or a test that plays one, installs a service that
// opens them. What the user types goes into the keyboard's own text, which the game reads.
class OnScreenKeyboard {
 public:
  // Layouts, as numbers; a platform may know further ones, which pass through unchanged.
  enum Type : int {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
  };

  struct Request {
    std::u16string text;
    int keyboardType = Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;  // a password's: nothing is shown or remembered
  };

  class Service {
   public:
    virtual ~Service() = default;
    virtual std::shared_ptr<OnScreenKeyboard> Open(const Request& request) = 0;
  };

  virtual ~OnScreenKeyboard() = default;

  virtual bool IsActive() const = 0;  // shown
  virtual void SetActive(bool active) = 0;
  virtual const std::u16string& Text() const = 0;
  virtual void SetText(std::u16string text) = 0;
  virtual bool IsDone() const = 0;  // the user has finished with it, or cancelled it
  virtual bool WasCanceled() const = 0;

  static bool IsSupported();  // a service is installed
  // Throws when the platform has no keyboard.
  static std::shared_ptr<OnScreenKeyboard> Open(const Request& request);
  static void Install(std::shared_ptr<Service> service);  // null takes the present one away

  // Asks the keyboards opened from now on to leave out their own text box.
  static inline bool hideInput = false;
};

}  // namespace kv
