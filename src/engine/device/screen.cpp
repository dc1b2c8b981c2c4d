#include "engine/device/screen.h"

#include "engine/base/error.h"

namespace kv {
namespace {

int screenWidth = 1280;
int screenHeight = 720;

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw Error(ErrorKind::OutOfRange, "a screen cannot be {}x{}", width, height);
  }
  if (width == screenWidth && height == screenHeight) return;
  screenWidth = width;
  screenHeight = height;
  Resized().Notify();
}

Action& Screen::Resized() {
  // Never destroyed, so that a static object can take its listener off as the program ends.
  static auto& resized = *new Action;
  return resized;
}

}  // namespace kv
