// "KvGeneral/Standard Environment" for instanced draws: each instance has its own pose and, with
// LIGHTMAP_ON, its own _LightMap_ST. _Culling leaves out the back (2, the default), the front (1)
// or neither (0).
#pragma name "KvGeneral/Standard Environment(instanced)"
#pragma cull off
#pragma default _Culling 2
#pragma default _LightmapDecodeColor 2 2 2 1
#pragma default _LightMapIntensity 1

#include "surface"
#include "lighting"
#include "fog"
#include "instancing"

uniform float _Culling;
uniform sampler2D _LightMap_Light;
// The baked light is multiplied by this: 2 where the light shines as it did when it was baked.
uniform vec4 _LightmapDecodeColor;
uniform float _LightMapIntensity;
uniform sampler2D _EnvironmentReflection;  // a panorama
uniform float _EnvironmentReflectionIntensity;

VARYING vec3 vNormal;
VARYING vec3 vWorld;
VARYING vec2 vLightmapUv;

#ifdef VERTEX
in vec4 _LightMap_ST;  // scale, then offset, of the second texture coordinates

void main() {
  PassSurface();
  vNormal = normalize(InstanceNormalToWorld() * aNormal);
  vWorld = InstanceToWorld(aPosition);
  vLightmapUv = aUv2 * _LightMap_ST.xy + _LightMap_ST.zw;
  gl_Position = InstanceToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;

vec2 PanoramaUv(vec3 direction) {
  const float kPi = 3.14159265;
  return vec2(atan(direction.x, direction.z) / (2.0 * kPi) + 0.5, asin(direction.y) / kPi + 0.5);
}

void main() {
  bool culled = _Culling > 1.5 ? !gl_FrontFacing : _Culling > 0.5 && gl_FrontFacing;
  if (culled) discard;
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec4 surface = SurfaceColor();
#ifdef LIGHTMAP_ON
  vec3 light = texture(_LightMap_Light, vLightmapUv).rgb * _LightmapDecodeColor.rgb *
               _LightMapIntensity;
#else
  vec3 light = AmbientLight(normal) + DirectLight(normal);
#endif
  vec3 lit = surface.rgb * light;
  if (_EnvironmentReflectionIntensity > 0.0) {
    vec3 mirrored = reflect(normalize(vWorld - _CameraPosition), normal);
    lit += texture(_EnvironmentReflection, PanoramaUv(mirrored)).rgb * _EnvironmentReflectionIntensity;
  }
  color = vec4(ApplyFog(lit, vWorld), surface.a);
}
#endif
