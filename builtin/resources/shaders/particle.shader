// Particles: soft round dots in the vertex colour times _Color and _MainTex, added to what is
// behind them. A corner offset in the second texture coordinates is laid along the camera's axes,
// so that such a quad faces the camera.
#pragma name "Engine/Particle"
#pragma queue transparent
#pragma blend additive
#pragma cull off
#pragma depth_write off

#include "surface"

#ifdef VERTEX
void main() {
  PassSurface();
  vec3 right = vec3(_WorldToCamera[0][0], _WorldToCamera[1][0], _WorldToCamera[2][0]);
  vec3 up = vec3(_WorldToCamera[0][1], _WorldToCamera[1][1], _WorldToCamera[2][1]);
  vec3 world = (_ObjectToWorld * vec4(aPosition, 1.0)).xyz + right * aUv2.x + up * aUv2.y;
  gl_Position = _WorldToClip * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  vec4 tint = SurfaceColor();
  float fade = 1.0 - smoothstep(0.25, 0.5, length(vUv - 0.5));
  color = vec4(tint.rgb, tint.a * fade);
}
#endif
