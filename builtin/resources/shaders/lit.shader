#pragma name "Engine/Lit"

#include "surface"
#include "lighting"

VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
  PassSurface();
  vNormal = normalize(_NormalToWorld * aNormal);
  gl_Position = ObjectToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  vec3 normal = normalize(vNormal);
  color = vec4(SurfaceColor().rgb * (AmbientLight(normal) + DirectLight(normal)), 1.0);
}
#endif
