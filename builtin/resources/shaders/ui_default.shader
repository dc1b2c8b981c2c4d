// The same as Engine/UI, under the name by which materials for images ask for the plain look.
#pragma name "UI/Default"
#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off

#include "surface"

#ifdef VERTEX
void main() {
  PassSurface();
  gl_Position = ObjectToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() { color = SurfaceColor(); }
#endif
