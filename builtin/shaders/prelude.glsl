// What every shader may use without declaring it.
precision highp float;
precision highp int;

uniform mat4 _ObjectToWorld;
uniform mat3 _NormalToWorld;  // its results need normalising
uniform mat4 _WorldToCamera;
uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;
uniform float _Time;  // seconds of game time

#ifdef VERTEX
#define VARYING out

// The locations are those of MeshBuffers.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;

vec4 ObjectToClip(vec3 position) { return _WorldToClip * (_ObjectToWorld * vec4(position, 1.0)); }
#else
#define VARYING in
#endif
