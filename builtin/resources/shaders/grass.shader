#pragma name "Engine/Grass"
// Blades of grass drawn in instanced batches. Each instance's _PackedInfo tints it (rgb) and says
// how freely it sways in the wind (a, from 0 to 1). With the global keyword
// _PLAYER_INTERACTIVE_ON, blades within _BendRadius of _CharacterPos bend away from it. A vertex
// takes the sway and the bend by its height over the blade's root, which counts up to 1.
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _WindStrength 0.12
#pragma default _WindSpeed 1.7
#pragma default _BendRadius 1.5
#pragma default _BendStrength 0.9

#include "lighting"
#include "instancing"

uniform vec4 _Color;
uniform float _WindStrength;
uniform float _WindSpeed;
uniform float _BendRadius;
uniform float _BendStrength;
uniform vec4 _CharacterPos;

VARYING vec3 vTint;
VARYING float vHeight;

#ifdef VERTEX
in vec4 _PackedInfo;

void main() {
  vec3 root = InstanceToWorld(vec3(0.0));
  vec3 world = InstanceToWorld(aPosition);
  float height = clamp(aPosition.y, 0.0, 1.0);
  float phase = _Time * _WindSpeed + dot(root.xz, vec2(0.37, 0.23));
  world.xz += vec2(sin(phase), 0.5 * sin(phase * 0.7)) * _WindStrength * _PackedInfo.a * height *
              height;
#ifdef _PLAYER_INTERACTIVE_ON
  vec2 away = root.xz - _CharacterPos.xz;
  float reach = 1.0 - smoothstep(0.0, _BendRadius, length(away));
  vec2 outwards = length(away) > 1e-4 ? normalize(away) : vec2(0.0);
  float bend = reach * _BendStrength * height;
  world.xz += outwards * bend;
  world.y -= 0.5 * bend * height;
#endif
  vTint = (_Color * aColor).rgb * _PackedInfo.rgb;
  vHeight = height;
  gl_Position = _WorldToClip * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  vec3 up = vec3(0.0, 1.0, 0.0);
  vec3 light = AmbientLight(up) + 0.8 * DirectLight(up);
  color = vec4(vTint * light * mix(0.45, 1.0, vHeight), 1.0);
}
#endif
