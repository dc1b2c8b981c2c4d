#pragma name "Engine/Lit"
// With LIGHTMAP_ON, the light comes from the renderer's lightmap _LightMap_Light at the second
// texture coordinates, scaled and offset by _LightMap_ST, and multiplied by _LightmapDecodeColor,
// which is 2 where the light shines as it did when it was baked, and by _LightMapIntensity.
#pragma default _LightMap_ST 1 1 0 0
#pragma default _LightMapIntensity 1
#pragma default _LightmapDecodeColor 2 2 2 1

#include "surface"
#include "lighting"

VARYING vec3 vNormal;

#ifdef LIGHTMAP_ON
uniform sampler2D _LightMap_Light;
uniform vec4 _LightMap_ST;
uniform float _LightMapIntensity;
uniform vec4 _LightmapDecodeColor;
VARYING vec2 vLightmapUv;
#endif

#ifdef VERTEX
void main() {
  PassSurface();
  vNormal = normalize(_NormalToWorld * aNormal);
#ifdef LIGHTMAP_ON
  vLightmapUv = aUv2 * _LightMap_ST.xy + _LightMap_ST.zw;
#endif
  gl_Position = ObjectToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  vec3 normal = normalize(vNormal);
#ifdef LIGHTMAP_ON
  vec3 light = texture(_LightMap_Light, vLightmapUv).rgb * _LightmapDecodeColor.rgb *
               _LightMapIntensity;
#else
  vec3 light = AmbientLight(normal) + DirectLight(normal);
#endif
  color = vec4(SurfaceColor().rgb * light, 1.0);
}
#endif
