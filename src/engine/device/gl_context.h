// The OpenGL ES 3.0 context: the window's when one is open, and otherwise one without a surface.
#pragma once

namespace kv {

class GlContext {
 public:
  // Makes the context at the first call; it stays current on the main thread. On a machine without
  // GL it logs one line, once, and answers false.
  static bool Acquire();
  static bool Exists();

  // Whether framebuffer 0 is a window, and showing what was drawn into it.
  static bool HasWindow();
  static void Present();
};

}  // namespace kv
