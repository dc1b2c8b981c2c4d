/*
 * Makes a single OpenGL ES context for the process, through SDL on the open window or through EGL
 * without a surface. DescribeToWindow has to run before the window is created, because SDL reads
 * the attributes then. Acquire tries once and records the outcome in `state`, which Exists reports
 * and Present consults before it swaps.
 */
#include "engine/device/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/device/window.h"

namespace kv {
namespace {

constexpr int kGlesVersion = 3;
constexpr int kBitsPerChannel = 8;

// The first Acquire leaves Untried, and nothing leads back to it.
enum class State { Untried, Made, Unavailable };

State state = State::Untried;

// eglGetError tells of the latest EGL call on the thread, so Require must directly follow the
// calls that it judges.
void Require(bool succeeded, const char* complaint) {
  if (succeeded) return;
  throw Error(ErrorKind::NotSupported, "{} (EGL error {:#x})", complaint, eglGetError());
}

void MakeSurfacelessContext() {
  const EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  // The && keeps eglInitialize from running without a display, so the error reported is that of
  // the step that failed.
  Require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr),
          "no driver draws without a window");

  // With neither a config nor a surface there is no default framebuffer, so drawing needs
  // framebuffer objects.
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, kGlesVersion, EGL_NONE};
  const EGLContext context =
      eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  Require(
      context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context),
      "the driver gives no context");
}

void MakeWindowContext() {
  if (!(SDL_GetWindowFlags(Window::Native()) & SDL_WINDOW_OPENGL)) {
    throw Error(ErrorKind::NotSupported, "no driver draws on this display");
  }
  if (!SDL_GL_CreateContext(Window::Native())) throw Error(ErrorKind::NotSupported, SDL_GetError());
  SDL_GL_SetSwapInterval(1);  // where that is refused, FramePacer alone sets the pace
}

}  // namespace

bool GlContext::Acquire() {
  if (state != State::Untried) return Exists();
  // Set before the attempt, so that after an Error later calls answer false without trying or
  // logging again.
  state = State::Unavailable;
  try {
    HasWindow() ? MakeWindowContext() : MakeSurfacelessContext();
    state = State::Made;
  } catch (const Error& error) {
    Log::Write({.type = LogType::Error,
                .text = fmt::format("cannot draw without OpenGL ES 3.0: {}", error.what()),
                .stackTrace = {}});
  }
  return Exists();
}

bool GlContext::Exists() { return state == State::Made; }

bool GlContext::HasWindow() { return Window::IsOpen(); }

void GlContext::Present() {
  if (Exists() && HasWindow()) SDL_GL_SwapWindow(Window::Native());
}

void GlContext::DescribeToWindow() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kBitsPerChannel);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished pictures
}

}  // namespace kv
