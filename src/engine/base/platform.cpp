/*
 * Answers questions about the device from one variable, which starts as the platform of the build
 * and which Pretend can overwrite.
 */
#include "engine/base/platform.h"

namespace kv {
namespace {

constexpr RuntimePlatform kBuiltFor =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__)
    // Every Apple build counts as MacOS; IPhone, TvOS and Tizen come about only through Pretend.
    RuntimePlatform::MacOS;
#elif defined(_WIN32)
    RuntimePlatform::Windows;
#else
    RuntimePlatform::Linux;
#endif

RuntimePlatform current = kBuiltFor;

}  // namespace

RuntimePlatform Platform::Current() { return current; }

OperatingSystemFamily Platform::Family() {
  switch (current) {
    case RuntimePlatform::Linux: return OperatingSystemFamily::Linux;
    case RuntimePlatform::Windows: return OperatingSystemFamily::Windows;
    case RuntimePlatform::MacOS: return OperatingSystemFamily::MacOS;
    // Android, IPhone, TvOS and Tizen.
    default: return OperatingSystemFamily::Other;
  }
}

// A television box counts as mobile but has no touch screen.
bool Platform::IsMobile() { return HasTouchScreen() || current == RuntimePlatform::TvOS; }

bool Platform::HasTouchScreen() {
  return current == RuntimePlatform::Android || current == RuntimePlatform::IPhone ||
         current == RuntimePlatform::Tizen;
}

// Stays in force until the next call.
void Platform::Pretend(RuntimePlatform platform) { current = platform; }

}  // namespace kv
