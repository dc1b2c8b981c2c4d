#pragma name "Engine/Lit(instanced)"
// "Engine/Lit" for instanced draws. With LIGHTMAP_ON, the light comes from _LightMap_Light at the
// second texture coordinates, scaled and offset by each instance's _LightMap_ST, and multiplied by
// _LightmapDecodeColor, which is 2 where the light shines as it did when it was baked. _Culling
// leaves out the back (2, the default), the front (1) or neither (0).
#pragma cull off
#pragma default _Culling 2
#pragma default _LightMapIntensity 1
#pragma default _LightmapDecodeColor 2 2 2 1

#include "surface"
#include "lighting"
#include "instancing"

uniform float _Culling;
VARYING vec3 vNormal;

#ifdef LIGHTMAP_ON
uniform sampler2D _LightMap_Light;
uniform float _LightMapIntensity;
uniform vec4 _LightmapDecodeColor;
VARYING vec2 vLightmapUv;
#ifdef VERTEX
in vec4 _LightMap_ST;
#endif
#endif

#ifdef VERTEX
void main() {
  PassSurface();
  vNormal = normalize(InstanceNormalToWorld() * aNormal);
#ifdef LIGHTMAP_ON
  vLightmapUv = aUv2 * _LightMap_ST.xy + _LightMap_ST.zw;
#endif
  gl_Position = InstanceToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  bool culled = _Culling > 1.5 ? !gl_FrontFacing : _Culling > 0.5 && gl_FrontFacing;
  if (culled) discard;
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#ifdef LIGHTMAP_ON
  vec3 light = texture(_LightMap_Light, vLightmapUv).rgb * _LightmapDecodeColor.rgb *
               _LightMapIntensity;
#else
  vec3 light = AmbientLight(normal) + DirectLight(normal);
#endif
  color = vec4(SurfaceColor().rgb * light, 1.0);
}
#endif
