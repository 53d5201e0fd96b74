/*
 * Implements the private steps and the uniform setters of ShaderPass. `build` decodes both stored
 * sources into heap buffers, compiles them and links them into `program`. The setters and
 * `beginDraw` then use that handle, and `finishDraw` sets up the projection and fixed-function
 * state and draws one textured quad into the texture that `beginDraw` attached. `deleteProgram`
 * releases the three GL objects that `build` made, and `run` calls the steps in the order build,
 * draw, delete.
 */
#include "shader_pass.h"

#include <GL/glu.h>

#include <cstdlib>

namespace gpufx {

namespace {

// The stored form: every byte XOR-ed with a running key, so the program texts are not lying
// in the module as plain strings. The generator at build time (tools/embed_glsl.py) uses the
// same sequence.
uint8_t keyAt(int32_t i) { return uint8_t((i * 131 + 89) ^ (i >> 8)); }

}  // namespace

void decodeShaderSource(const StoredShader& source, char* buffer) {
    int32_t n = source.length;
    // Keeps one byte for the terminator: a length of 300 with a bufferSize of 250 decodes only the
    // first 249 bytes.
    if (n > source.bufferSize - 1) n = source.bufferSize - 1;
    // The key depends only on the byte's position, so each byte decodes on its own.
    for (int32_t i = 0; i < n; ++i) buffer[i] = char(source.bytes[i] ^ keyAt(i));
    // A negative length skips the loop and writes the terminator at index 0, which gives an empty
    // text.
    buffer[n < 0 ? 0 : n] = '\0';
}

void ShaderPass::uniform(const char* name, float x) {
    // The location is looked up on every call; a name the linked program lacks gives -1, and GL
    // ignores a glUniform call at -1.
    gl.glUniform1f(gl.glGetUniformLocation(program, name), x);
}
void ShaderPass::uniform(const char* name, float x, float y) {
    gl.glUniform2f(gl.glGetUniformLocation(program, name), x, y);
}
void ShaderPass::uniform(const char* name, float x, float y, float z) {
    gl.glUniform3f(gl.glGetUniformLocation(program, name), x, y, z);
}
void ShaderPass::uniform(const char* name, float x, float y, float z, float w) {
    gl.glUniform4f(gl.glGetUniformLocation(program, name), x, y, z, w);
}
void ShaderPass::uniformInt(const char* name, int32_t x) {
    gl.glUniform1i(gl.glGetUniformLocation(program, name), x);
}

void ShaderPass::sampler(const char* name, int32_t unit, GLuint texture) {
    const GLint location = gl.glGetUniformLocation(program, name);
    // The unit is made active first because glBindTexture binds on the active unit; the sampler
    // uniform takes the unit number, not the texture name.
    gl.glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    gl.glUniform1i(location, unit);
}

int32_t ShaderPass::build(const PassProgram& p) {
    char* fragmentText = static_cast<char*>(std::malloc(size_t(p.fragment->bufferSize)));
    char* vertexText = static_cast<char*>(std::malloc(size_t(p.vertex->bufferSize)));
    // Both buffers are allocated before either is checked, so this path also frees the vertex
    // buffer, which may be null.
    if (!fragmentText) {
        std::free(vertexText);
        return p.base + 3;
    }
    decodeShaderSource(*p.fragment, fragmentText);
    // The vertex buffer is checked only after the fragment text is decoded; on failure the
    // fragment buffer is freed and the result is base + 4.
    if (!vertexText) {
        std::free(fragmentText);
        return p.base + 4;
    }
    decodeShaderSource(*p.vertex, vertexText);

    vertexShader = gl.glCreateShader(GL_VERTEX_SHADER);
    fragmentShader = gl.glCreateShader(GL_FRAGMENT_SHADER);
    const GLchar* v = vertexText;
    const GLchar* f = fragmentText;
    gl.glShaderSource(vertexShader, 1, &v, nullptr);
    gl.glShaderSource(fragmentShader, 1, &f, nullptr);
    gl.glCompileShader(vertexShader);
    gl.glCompileShader(fragmentShader);
    // glShaderSource copies the text, so both buffers can be freed once the sources are set.
    std::free(vertexText);
    std::free(fragmentText);

    // `status` first receives the log length and is then overwritten by the compile status, which
    // is the only value tested.
    gl.glGetShaderInfoLog(vertexShader, sizeof infoLog, &status, infoLog);
    gl.glGetShaderiv(vertexShader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) return p.base + 0;
    gl.glGetShaderInfoLog(fragmentShader, sizeof infoLog, &status, infoLog);
    gl.glGetShaderiv(fragmentShader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) return p.base + 1;

    program = gl.glCreateProgram();
    gl.glAttachShader(program, vertexShader);
    gl.glAttachShader(program, fragmentShader);
    gl.glLinkProgram(program);
    gl.glGetProgramiv(program, GL_LINK_STATUS, &status);
    // The codes follow PassProgram's table: with a base of 40, a failed link returns 42.
    if (status != GL_TRUE) return p.base + 2;
    return 0;
}

void ShaderPass::beginDraw(GLuint target) {
    // The texture is attached to the framebuffer that is currently bound, so the pass draws into
    // `target`.
    gl.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                                 target, 0);
    gl.glUseProgram(program);
}

void ShaderPass::finishDraw(int32_t width, int32_t height, const PassDrawState& state) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    // A 90-degree field with aspect 1 maps the plane z = -1 exactly onto -1..1, whatever the
    // viewport size.
    gluPerspective(90.0, 1.0, 1.0, state.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_SMOOTH);
    if (state.depthTestOffBeforeClear) glDisable(GL_DEPTH_TEST);
    if (state.blendingOffBeforeClear) glDisable(GL_BLEND);
    glClearColor(state.clear[0], state.clear[1], state.clear[2], state.clear[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (state.colorAfterClear) glColor4fv(state.afterClearColor);
    if (state.rebindTexture) glBindTexture(GL_TEXTURE_2D, state.rebindTexture);
    if (state.quadColor) glColor4fv(state.color);
    if (state.pushMatrix) glPushMatrix();
    // The quad lies on z = -1, which the 90-degree projection shows exactly from -1 to 1;
    // texture row 0 lands on target row 0.
    glBegin(GL_QUADS);
    if (state.vertexColors) glColor4fv(state.lowColor);
    glTexCoord2f(0, 0);
    glVertex3f(-1, -1, -1);
    glTexCoord2f(1, 0);
    glVertex3f(1, -1, -1);
    if (state.vertexColors) glColor4fv(state.highColor);
    glTexCoord2f(1, 1);
    glVertex3f(1, 1, -1);
    glTexCoord2f(0, 1);
    glVertex3f(-1, 1, -1);
    glEnd();
    if (state.pushMatrix) glPopMatrix();
    glFlush();
    // The depth test is disabled after every draw, whatever `state` asked for.
    glDisable(GL_DEPTH_TEST);
    if (state.blendingOffAfter) glDisable(GL_BLEND);
}

void ShaderPass::deleteProgram() {
    // The handles keep their values after deletion.
    gl.glDetachShader(program, fragmentShader);
    gl.glDetachShader(program, vertexShader);
    gl.glDeleteShader(fragmentShader);
    gl.glDeleteShader(vertexShader);
    gl.glDeleteProgram(program);
}

}  // namespace gpufx
