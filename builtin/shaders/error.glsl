// Stands in for a shader that is missing or does not compile.
#pragma cull off

#ifdef VERTEX
void main() { gl_Position = ObjectToClip(aPosition); }
#endif

#ifdef FRAGMENT
out vec4 color;
void main() { color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
