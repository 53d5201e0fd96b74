// Every stored program of the transition builds, and every uniform its pass code sets is
// active in the program it is set in: a name the program does not use (a typing error, or a
// value the shader ignores) would be set into nothing. The frames run in this process through
// the framework's render thread, with glGetUniformLocation watched, over the chains the
// transparency scan and the progress choose.
#include "gpu_bed.h"
#include "render_thread.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace gpufx;

namespace {

class ProgramBuilder : public ShaderPass {
public:
    using ShaderPass::ShaderPass;
    int32_t build(const PassProgram& p) {
        return run(PassBuild | PassDelete, p, 0, 0, 0, [](ShaderPass&) {});
    }
};

TEST(GpuPrograms, EveryStoredProgramBuilds) {
    ASSERT_GT(transitionRender.programCount, 0);
    GlWindow window;
    ASSERT_EQ(0, openGlContext(window));
    GlFunctions gl;
    ASSERT_EQ(0, loadGlEntryPoints(gl, wglGetProcAddress));
    for (int i = 0; i < transitionRender.programCount; ++i) {
        ProgramBuilder builder(gl);
        EXPECT_EQ(0, builder.build(transitionRender.programs[i])) << "program " << i << ": " << builder.infoLog;
    }
    closeGlContext(window);
}

struct Lookup {
    GLuint program;
    std::string name;
    GLint location;
};
std::vector<Lookup> lookups;
PFNGLGETUNIFORMLOCATIONPROC realGetUniformLocation = nullptr;

GLint APIENTRY watchedGetUniformLocation(GLuint program, const GLchar* name) {
    const GLint location = realGetUniformLocation(program, name);
    lookups.push_back({program, name, location});
    return location;
}

PROC WINAPI watchingLookup(LPCSTR name) {
    PROC p = wglGetProcAddress(name);
    if (std::strcmp(name, "glGetUniformLocation") != 0) return p;
    realGetUniformLocation = reinterpret_cast<PFNGLGETUNIFORMLOCATIONPROC>(p);
    return reinterpret_cast<PROC>(watchedGetUniformLocation);
}

TEST(GpuPrograms, EveryUniformTheCodeSetsIsActive) {
    const int w = 33, h = 17;
    std::vector<int32_t> record(size_t(gpuTransition.recordWords), 0);
    fillNewRecord(gpuTransition, false, record.data());
    std::set<std::string> names;
    for (int clips = 0; clips < 3; ++clips)  // both, outgoing empty, incoming empty
        for (float progress : {0.0f, 0.3f, 0.5f, 0.7f, 1.0f}) {
            std::vector<uint32_t> outgoing(size_t(w) * h, 0xff336699u), incoming(size_t(w) * h, 0xff996633u);
            std::vector<uint32_t> output(size_t(w) * h, 0);
            if (clips == 1) std::fill(outgoing.begin(), outgoing.end(), 0x00336699u);
            if (clips == 2) std::fill(incoming.begin(), incoming.end(), 0x00996633u);
            MyThreadInData job;
            std::memset(&job, 0, sizeof job);
            job.width = w, job.height = h;
            job.outgoingRowBytes = job.incomingRowBytes = job.outputRowBytes = w * 4;
            job.outgoingPixels = outgoing.data(), job.incomingPixels = incoming.data();
            job.outputPixels = output.data();
            job.pixelFormat = PixelFormatBgra8;
            job.progress = progress;
            job.pixelAspect = 1.0f;
            std::memcpy(job.params, record.data(), record.size() * 4);
            lookups.clear();
            renderTransitionFrame(&job, transitionRender, watchingLookup);
            EXPECT_FALSE(lookups.empty()) << "no pass drew at " << progress << " with clips " << clips;
            for (const Lookup& l : lookups) {
                EXPECT_NE(-1, l.location) << "\"" << l.name << "\" is not active in program " << l.program
                                          << " (progress " << progress << ", clips " << clips << ")";
                names.insert(l.name);
            }
        }
    EXPECT_FALSE(names.empty());
}

}  // namespace
