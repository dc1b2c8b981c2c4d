// A surface's own colour: _Color times _MainTex times the vertex colour.
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;  // scale, then offset

VARYING vec4 vTint;
VARYING vec2 vUv;

#ifdef VERTEX
void PassSurface() {
  vTint = _Color * aColor;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#else
vec4 SurfaceColor() { return vTint * texture(_MainTex, vUv); }
#endif
