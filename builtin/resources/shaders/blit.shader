#pragma name "Hidden/Engine/Blit"
#pragma cull off
#pragma depth_test always
#pragma depth_write off

// Draws the quad mesh over the whole target, whatever the view.
uniform sampler2D _MainTex;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aPosition.xy + 0.5;
  gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 color;
void main() { color = texture(_MainTex, vUv); }
#endif
