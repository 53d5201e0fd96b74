// Driver failures for real: Mesa is told through its environment (set by ctest for these
// tests) to report an old OpenGL version or no framebuffer extension. Without those settings
// the tests have nothing to check and skip. The frames go through the framework's render
// handler in this process, under the tests' own cut transition; every transition's library
// shows the first of these codes through the host in its own tests.
#include "cut_transition.h"
#include "frame_measures.h"
#include "gpu_plugin.h"
#include "render_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace gpufx;
using namespace subhost;
using namespace cut;
using gpubed::expectedPicture;

namespace {

std::string environment(const char* name) {
    char value[256] = {};
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n && n < sizeof value ? value : "";
}

void expectDriverCode(int code) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        CutFrames f(1920, 1080, format);
        f.host.setProgress(50, 100);
        EXPECT_EQ(0, renderFrame(f.host.recordHandle()));
        EXPECT_EQ(expectedPicture(f.output, code), f.output.packedBytes()) << code;
        // Spot checks of where the digits stand: the last digit's column 959 + 50 .. 1018.
        float p[4];
        f.output.get(700, 540, p);
        EXPECT_EQ(1.0f, p[1]);  // yellow band
        std::string why;
        EXPECT_TRUE(f.host.balanced(&why)) << why;
    }
}

TEST(DriverFailure, Gl20) {
    if (environment("MESA_GL_VERSION_OVERRIDE") != "2.0") GTEST_SKIP() << "needs MESA_GL_VERSION_OVERRIDE=2.0";
    expectDriverCode(800200);
}

TEST(DriverFailure, Gl15) {
    if (environment("MESA_GL_VERSION_OVERRIDE") != "1.5") GTEST_SKIP() << "needs MESA_GL_VERSION_OVERRIDE=1.5";
    expectDriverCode(800150);
}

TEST(DriverFailure, NoFramebufferExtension) {
    if (environment("MESA_EXTENSION_OVERRIDE") != "-GL_EXT_framebuffer_object")
        GTEST_SKIP() << "needs MESA_EXTENSION_OVERRIDE=-GL_EXT_framebuffer_object";
    expectDriverCode(900211);
}

}  // namespace
