// The OpenGL ES 3.0 context: the window's when one is open, and otherwise one without a surface.
#pragma once

namespace kv {

class GlContext {
 public:
  // Makes the context at the first call; it stays current on the main thread until the process
  // ends, so a texture may be let go of at any time. On a machine without GL it logs one line,
  // once, and answers false.
  static bool Acquire();
  static bool Exists();

  // Whether framebuffer 0 is a window, and showing what was drawn into it.
  static bool HasWindow();
  static void Present();

  // Says what the context will need of a window, before that is created.
  static void DescribeToWindow();
};

}  // namespace kv
