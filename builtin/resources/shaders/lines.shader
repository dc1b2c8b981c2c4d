#pragma name "Engine/Lines"
// Lines two pixels wide, in their vertex colours. Each corner of a line's quad has its own end in
// aPosition, the other end in aNormal, and in aUv.x the side of the line on which it lies (-1 or 1).
#pragma cull off
#pragma depth_write off
#pragma blend alpha

uniform vec2 _ViewportPixels;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vec4 here = _WorldToClip * vec4(aPosition, 1.0);
  vec4 there = _WorldToClip * vec4(aNormal, 1.0);
  vec2 toward = (there.xy / there.w - here.xy / here.w) * _ViewportPixels;
  vec2 across = length(toward) > 0.0 ? normalize(vec2(-toward.y, toward.x)) : vec2(0.0);
  here.xy += across * aUv.x * 2.0 / _ViewportPixels * here.w;
  vColor = aColor;
  gl_Position = here;
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() { color = vColor; }
#endif
