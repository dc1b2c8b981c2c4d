/*
 * Holds the one installed keyboard service and hands requests to open a keyboard on to it.
 */
#include "engine/device/on_screen_keyboard.h"

#include <utility>

#include "engine/base/error.h"

namespace kv {
namespace {

std::shared_ptr<OnScreenKeyboard::Service>& Installed() {
  // Made at the first call and never destroyed, so static objects can use it at start-up and
  // shutdown.
  static auto& service = *new std::shared_ptr<OnScreenKeyboard::Service>;
  return service;
}

}  // namespace

bool OnScreenKeyboard::IsSupported() { return Installed() != nullptr; }

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(const Request& request) {
  if (!Installed()) throw Error(ErrorKind::NotSupported, "this platform has no on-screen keyboard");
  return Installed()->Open(request);
}

void OnScreenKeyboard::Install(std::shared_ptr<Service> service) {
  Installed() = std::move(service);
}

}  // namespace kv
