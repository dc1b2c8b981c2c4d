// A UI image with a band of light that sweeps across it: it crosses the image in _LoopTime seconds,
// along the direction _Angle degrees counter-clockwise from the image's x axis, and then rests for
// _Interval seconds before the next sweep.
#pragma name "Kv/Effect/Flowlight"
#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma default _FlashColor 1 1 1 1
#pragma default _Angle 120
#pragma default _LoopTime 2
#pragma default _Interval 0

#include "surface"

uniform vec4 _FlashColor;
uniform float _Angle;
uniform float _LoopTime;
uniform float _Interval;

#ifdef VERTEX
void main() {
  PassSurface();
  gl_Position = ObjectToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;

const float kHalfWidth = 0.15;  // of the band, in texture coordinates

// Where the middle of the band is, along the sweep; off the image while it rests.
float BandCentre(float reach) {
  float loop = max(_LoopTime, 1e-4);
  float progress = mod(_Time, loop + max(_Interval, 0.0)) / loop;
  return progress > 1.0 ? 1e4 : mix(-reach - kHalfWidth, reach + kHalfWidth, progress);
}

void main() {
  vec4 base = SurfaceColor();
  float turn = radians(_Angle);
  vec2 along = vec2(cos(turn), sin(turn));
  float reach = 0.5 * (abs(along.x) + abs(along.y));  // from the middle to the farthest corner
  float offset = abs(dot(vUv - 0.5, along) - BandCentre(reach));
  float band = 1.0 - smoothstep(0.0, kHalfWidth, offset);
  color = vec4(base.rgb + _FlashColor.rgb * _FlashColor.a * band, base.a);
}
#endif
