// The scene's directional light, and ambient light in three colours.
uniform vec3 _LightDirection;  // towards the light
uniform vec3 _LightColor;
uniform vec3 _AmbientSkyColor;
uniform vec3 _AmbientEquatorColor;
uniform vec3 _AmbientGroundColor;

// These take a normal of unit length, in world space.
vec3 AmbientLight(vec3 normal) {
  vec3 pole = normal.y > 0.0 ? _AmbientSkyColor : _AmbientGroundColor;
  return mix(_AmbientEquatorColor, pole, abs(normal.y));
}

vec3 DirectLight(vec3 normal) { return _LightColor * max(dot(normal, _LightDirection), 0.0); }
