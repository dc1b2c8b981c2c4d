// The pose of each instance of a draw, for shaders that draw many at once. A draw of one gives its
// own pose here too, so a shader that uses these draws either way.
#ifdef VERTEX
layout(location = 8) in mat4 aInstanceToWorld;  // locations 8 to 11

// As _NormalToWorld is to _ObjectToWorld: normalise what it gives.
mat3 InstanceNormalToWorld() {
  mat3 m = mat3(aInstanceToWorld);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return determinant(m) < 0.0 ? -cofactors : cofactors;
}

vec3 InstanceToWorld(vec3 position) { return (aInstanceToWorld * vec4(position, 1.0)).xyz; }
vec4 InstanceToClip(vec3 position) { return _WorldToClip * vec4(InstanceToWorld(position), 1.0); }
#endif
