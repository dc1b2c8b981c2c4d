// Fog of two kinds: linear by the distance from the camera (RenderSettings), and a height fog that
// thickens below a height (the lighting preset's), whose surface waves.
uniform vec4 _FogColor;
uniform vec4 _FogRange;  // where it starts, where it ends, and 1 when there is fog
// x times the height plus y is 1 at the top of the height fog and 0 where it is thickest.
uniform vec4 _HeightFogParams;
uniform vec4 _HeightFogColor;  // its alpha is how thick it gets: unset, there is no height fog
uniform vec4 _HeightFogWaveAmp;    // in x and z, how far its surface rises and falls
uniform vec4 _HeightFogWaveFreq;   // radians a unit
uniform vec4 _HeightFogWaveSpeed;  // radians a second

// Takes a point in world space.
vec3 ApplyFog(vec3 color, vec3 world) {
  vec2 phase = world.xz * _HeightFogWaveFreq.xz + _Time * _HeightFogWaveSpeed.xz;
  float wave = dot(sin(phase), _HeightFogWaveAmp.xz);
  float clear = clamp(_HeightFogParams.x * (world.y - wave) + _HeightFogParams.y, 0.0, 1.0);
  color = mix(color, _HeightFogColor.rgb, (1.0 - clear) * _HeightFogColor.a);

  float away = length(world - _CameraPosition);
  float depth = clamp((away - _FogRange.x) / max(_FogRange.y - _FogRange.x, 1e-4), 0.0, 1.0);
  return mix(color, _FogColor.rgb, depth * _FogRange.z);
}
