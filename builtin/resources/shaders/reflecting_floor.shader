#pragma name "Kv/General/Standard Environment_Floor"
#pragma default _ReflectionTint 0.5

// A lit floor that, under _REALTIME_REFLECTION, shows the mirror image in _ReflectionTex: the
// world mirrored in its plane as the camera that draws the floor sees it, so each fragment reads
// the texture where it stands on the screen. _ReflectionTint is the share of the mirror image.
#include "surface"
#include "lighting"

uniform sampler2D _ReflectionTex;
uniform float _ReflectionTint;

VARYING vec3 vNormal;
VARYING vec4 vClip;

#ifdef VERTEX
void main() {
  PassSurface();
  vNormal = normalize(_NormalToWorld * aNormal);
  vClip = ObjectToClip(aPosition);
  gl_Position = vClip;
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  vec3 normal = normalize(vNormal);
  color = vec4(SurfaceColor().rgb * (AmbientLight(normal) + DirectLight(normal)), 1.0);
#ifdef _REALTIME_REFLECTION
  vec2 onScreen = vClip.xy / vClip.w * 0.5 + 0.5;
  color.rgb = mix(color.rgb, texture(_ReflectionTex, onScreen).rgb, _ReflectionTint);
#endif
}
#endif
