// A test with a current OpenGL context of the render thread's kind, the frame's entry points
// and grey textures to draw passes between, and the uniform values a program holds.
#pragma once

#include "render_thread.h"

#include <gtest/gtest.h>

#include <vector>

namespace gpubed {

class InContext : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, gpufx::openGlContext(window));
        ASSERT_EQ(0, gpufx::loadGlEntryPoints(gl, wglGetProcAddress));
    }
    void TearDown() override { gpufx::closeGlContext(window); }

    // A w x h texture of mid grey (or empty) with the given filters and wrap.
    GLuint texture(GLint magFilter, GLint minFilter, GLint wrap, bool empty = false) {
        std::vector<uint8_t> pixels(size_t(w) * h * 4, 0x80);
        GLuint t = 0;
        EXPECT_EQ(0, gpufx::uploadTexture(gl, &t, w, h, GL_UNSIGNED_BYTE, empty ? nullptr : pixels.data(),
                                   empty ? 0 : w * 4, magFilter, minFilter, wrap, wrap));
        return t;
    }
    void framebufferOn(GLuint target) {
        ASSERT_EQ(0, gpufx::createFramebuffer(gl, &renderbuffer, &framebuffer, target, w, h));
    }
    // Up to four floats of a uniform (-99 where it has fewer); the uniform must be active.
    std::vector<float> get(GLuint program, const char* name) {
        const GLint location = gl.glGetUniformLocation(program, name);
        EXPECT_NE(-1, location) << name;
        std::vector<float> v(4, -99.0f);
        gl.glGetUniformfv(program, location, v.data());
        return v;
    }
    int unit(GLuint program, const char* name) {
        GLint u = -1;
        gl.glGetUniformiv(program, gl.glGetUniformLocation(program, name), &u);
        return u;
    }

    const int w = 45, h = 27;
    gpufx::GlWindow window;
    gpufx::GlFunctions gl;
    GLuint renderbuffer = 0, framebuffer = 0;
};

}  // namespace gpubed
