#include "engine/device/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace kv {
namespace {

constexpr int kGlesVersion = 3;

enum class State { Untried, Made, Unavailable };

State state = State::Untried;

void Require(bool succeeded, const char* complaint) {
  if (succeeded) return;
  throw Error(ErrorKind::NotSupported, "{} (EGL error {:#x})", complaint, eglGetError());
}

// It lasts as long as the process, so whatever lets go of a texture late still has a context.
void MakeSurfacelessContext() {
  const EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  Require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr),
          "no driver draws without a window");

  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, kGlesVersion, EGL_NONE};
  const EGLContext context =
      eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  Require(
      context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context),
      "the driver gives no context");
}

}  // namespace

bool GlContext::Acquire() {
  if (state != State::Untried) return Exists();
  state = State::Unavailable;
  try {
    MakeSurfacelessContext();
    state = State::Made;
  } catch (const Error& error) {
    Log::Write({.type = LogType::Error,
                .text = fmt::format("cannot draw without OpenGL ES 3.0: {}", error.what()),
                .stackTrace = {}});
  }
  return Exists();
}

bool GlContext::Exists() { return state == State::Made; }

bool GlContext::HasWindow() { return false; }

void GlContext::Present() {}

}  // namespace kv
