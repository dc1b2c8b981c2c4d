#pragma name "Engine/UI/Distance Field Text"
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

// The field is a half on the outline. Its edge is spread over one pixel of the screen, whatever
// the size, so that glyphs stay crisp.
void main() {
  float field = texture(_MainTex, vUv).a;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-5);
  float coverage = clamp((field - 0.5) / perPixel + 0.5, 0.0, 1.0);
  color = vec4(vTint.rgb, vTint.a * coverage);
}
#endif
