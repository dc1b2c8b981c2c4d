// Characters: lit by the actor lights that the main light hands over each frame (LightmapMainLight),
// with the lighting preset's rim light on their edges, and standing in both kinds of fog.
#pragma name "KvGeneral/Standard Character"

#include "surface"
#include "fog"

uniform vec4 _VMainLightColor;
uniform vec4 _VMainLightDirection;  // towards the light
uniform vec4 _VSkyLight;
uniform vec4 _VEquatorLight;
uniform vec4 _VGroundLight;
uniform vec4 _RimColor;
uniform vec4 _RimLightDirection;  // towards the rim light
uniform float _RimLightRange;     // the wider, the further the rim reaches in from the edge

VARYING vec3 vNormal;
VARYING vec3 vWorld;

#ifdef VERTEX
void main() {
  PassSurface();
  vNormal = normalize(_NormalToWorld * aNormal);
  vWorld = (_ObjectToWorld * vec4(aPosition, 1.0)).xyz;
  gl_Position = ObjectToClip(aPosition);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  vec3 normal = normalize(vNormal);
  vec3 pole = normal.y > 0.0 ? _VSkyLight.rgb : _VGroundLight.rgb;
  vec3 light = mix(_VEquatorLight.rgb, pole, abs(normal.y));
  light += _VMainLightColor.rgb * max(dot(normal, normalize(_VMainLightDirection.xyz)), 0.0);

  vec3 toEye = normalize(_CameraPosition - vWorld);
  float edge = pow(1.0 - max(dot(normal, toEye), 0.0), 4.0 / max(_RimLightRange, 0.01));
  float facing = max(dot(normal, normalize(_RimLightDirection.xyz)), 0.0);
  vec4 surface = SurfaceColor();
  vec3 lit = surface.rgb * light + _RimColor.rgb * edge * facing;
  color = vec4(ApplyFog(lit, vWorld), surface.a);
}
#endif
