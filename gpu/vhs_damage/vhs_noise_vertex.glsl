// Vertex stage of both noise passes: the full-screen quad, its texture coordinate turned by
// d_rotation about the middle (coordinate 0) and the plain one beside it (coordinate 1).
//
// Uniforms: d_rotation (radians).
uniform float d_rotation;

void main()
{
    float c = cos(d_rotation);
    float s = sin(d_rotation);
    gl_TexCoord[0] = vec4(mat2(c, s, -s, c) * (gl_MultiTexCoord0.xy - 0.5) + 0.5, 0.0, 1.0);
    gl_TexCoord[1] = gl_MultiTexCoord0;
    gl_FrontColor = gl_Color;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
