// The sky: a gradient from the ground through the horizon to the zenith, times a panorama, tinted,
// exposed and turned about the vertical axis, with a glow where the directional light stands.
#pragma name "Engine/Skybox"
#pragma queue background
#pragma cull off
#pragma depth_write off
#pragma default _Tint 1 1 1 1
#pragma default _Exposure 1
#pragma default _SkyColor 0.32 0.52 0.82 1
#pragma default _HorizonColor 0.78 0.84 0.9 1
#pragma default _GroundColor 0.36 0.34 0.32 1

#include "lighting"

uniform vec4 _Tint;
uniform float _Exposure;
uniform float _Rotation;  // degrees about the vertical axis
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform sampler2D _MainTex;  // a panorama: longitude across, latitude up

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
  vDirection = aPosition;
  // At the far end of the depth range, whatever the size of the mesh.
  gl_Position = (_WorldToClip * vec4(_CameraPosition + aPosition, 1.0)).xyww;
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() {
  const float kPi = 3.14159265;
  vec3 direction = normalize(vDirection);
  float height = direction.y;
  vec3 gradient = height >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, sqrt(height))
                                : mix(_HorizonColor.rgb, _GroundColor.rgb, sqrt(-height));
  float turn = radians(_Rotation);
  vec3 turned = vec3(cos(turn) * direction.x - sin(turn) * direction.z, direction.y,
                     sin(turn) * direction.x + cos(turn) * direction.z);
  vec2 uv = vec2(atan(turned.x, turned.z) / (2.0 * kPi) + 0.5, asin(clamp(height, -1.0, 1.0)) / kPi + 0.5);
  vec3 sky = gradient * texture(_MainTex, uv).rgb * _Tint.rgb * _Exposure;
  sky += _LightColor * pow(max(dot(direction, _LightDirection), 0.0), 600.0);
  color = vec4(sky, 1.0);
}
#endif
