// The screen's size, and how the game wants the device to treat it.
#pragma once

#include "engine/base/callback.h"

namespace kv {

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation,
};

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  static int Width();  // pixels
  static int Height();
  static void SetSize(int width, int height);
  static Action& Resized();  // fires after the size has changed

  static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  static inline bool autorotateToPortrait = true;
  static inline bool autorotateToPortraitUpsideDown = true;
  static inline bool autorotateToLandscapeLeft = true;
  static inline bool autorotateToLandscapeRight = true;
  static inline int sleepTimeout = kSystemSleepSetting;  // seconds, or one of the two constants
};

}  // namespace kv
