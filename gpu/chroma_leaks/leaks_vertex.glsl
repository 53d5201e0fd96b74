// Vertex stage of every Chroma Leaks pass: the full-screen quad through the fixed-function
// matrices, its texture coordinate handed on unchanged.
//
// Uniforms: none. Inputs: gl_Vertex, gl_MultiTexCoord0 (the quad of the draw step).
void main()
{
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
