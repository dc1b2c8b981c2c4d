#pragma name "Engine/Unlit"

#include "surface"

#ifdef VERTEX
void main() {
  PassSurface();
  gl_Position = ObjectToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() { color = vec4(SurfaceColor().rgb, 1.0); }
#endif
