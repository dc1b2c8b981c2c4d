// Emoji of an atlas. An animated one is a strip of frames side by side along x; each vertex has
// the first frame's coordinates, and in aUv2 the frame count and the width of the whole strip, so
// the frame follows from the time and the rate alone.
#pragma name "UI/Emoji"
#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma default _FramePerSecond 8

#include "surface"

uniform float _FramePerSecond;

#ifdef VERTEX
void main() {
  PassSurface();
  float frames = max(floor(aUv2.x), 1.0);
  float frame = mod(floor(_Time * _FramePerSecond), frames);
  vUv.x += frame * aUv2.y / frames * _MainTex_ST.x;
  gl_Position = ObjectToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() { color = SurfaceColor(); }
#endif
