// Vertex stage of every GPU pass: the full-screen quad through the fixed-function matrices,
// its texture coordinate and its colour (the current colour or the per-vertex colours of the
// draw) handed on unchanged.
//
// Uniforms: none. Inputs: gl_Vertex, gl_MultiTexCoord0, gl_Color.
void main()
{
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_FrontColor = gl_Color;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
