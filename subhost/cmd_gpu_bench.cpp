// `gpubench`: how long a GPU plug-in (or every built GPU transition) takes per 1920 x 1080
// frame in both pixel formats, with the texture samples per output pixel its passes take at
// the default settings (declared with its shaders in the build), and how that splits into the fixed cost of a frame (hidden window, pixel format, context, the
// entry-point lookups, teardown) and the rest (uploads, passes, read-back), beside the cost
// of one texture upload and one read-back of the same frame, measured in the same run with
// the substitute host's own GL code.
#include "commands.h"
#include "substitute_host.h"
#include "transition_list.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace subhost {

namespace {

// The 111 names a GPU frame looks up: the framebuffer-object extension, then OpenGL 2.0.
const char* const lookedUpNames =
    "glBindFramebufferEXT glBindRenderbufferEXT glCheckFramebufferStatusEXT "
    "glDeleteFramebuffersEXT glDeleteRenderbuffersEXT glFramebufferRenderbufferEXT "
    "glFramebufferTexture1DEXT glFramebufferTexture2DEXT glFramebufferTexture3DEXT "
    "glGenFramebuffersEXT glGenRenderbuffersEXT glGenerateMipmapEXT "
    "glGetFramebufferAttachmentParameterivEXT glGetRenderbufferParameterivEXT "
    "glIsFramebufferEXT glIsRenderbufferEXT glRenderbufferStorageEXT "
    "glAttachShader glBindAttribLocation glBlendEquationSeparate glCompileShader "
    "glCreateProgram glCreateShader glDeleteProgram glDeleteShader glDetachShader "
    "glDisableVertexAttribArray glDrawBuffers glEnableVertexAttribArray glGetActiveAttrib "
    "glGetActiveUniform glGetAttachedShaders glGetAttribLocation glGetProgramInfoLog "
    "glGetProgramiv glGetShaderInfoLog glGetShaderSource glGetShaderiv glGetUniformLocation "
    "glGetUniformfv glGetUniformiv glGetVertexAttribPointerv glGetVertexAttribdv "
    "glGetVertexAttribfv glGetVertexAttribiv glIsProgram glIsShader glLinkProgram "
    "glShaderSource glStencilFuncSeparate glStencilMaskSeparate glStencilOpSeparate "
    "glUniform1f glUniform1fv glUniform1i glUniform1iv glUniform2f glUniform2fv glUniform2i "
    "glUniform2iv glUniform3f glUniform3fv glUniform3i glUniform3iv glUniform4f glUniform4fv "
    "glUniform4i glUniform4iv glUniformMatrix2fv glUniformMatrix3fv glUniformMatrix4fv "
    "glUseProgram glValidateProgram glVertexAttrib1d glVertexAttrib1dv glVertexAttrib1f "
    "glVertexAttrib1fv glVertexAttrib1s glVertexAttrib1sv glVertexAttrib2d glVertexAttrib2dv "
    "glVertexAttrib2f glVertexAttrib2fv glVertexAttrib2s glVertexAttrib2sv glVertexAttrib3d "
    "glVertexAttrib3dv glVertexAttrib3f glVertexAttrib3fv glVertexAttrib3s glVertexAttrib3sv "
    "glVertexAttrib4Nbv glVertexAttrib4Niv glVertexAttrib4Nsv glVertexAttrib4Nub "
    "glVertexAttrib4Nubv glVertexAttrib4Nuiv glVertexAttrib4Nusv glVertexAttrib4bv "
    "glVertexAttrib4d glVertexAttrib4dv glVertexAttrib4f glVertexAttrib4fv glVertexAttrib4iv "
    "glVertexAttrib4s glVertexAttrib4sv glVertexAttrib4ubv glVertexAttrib4uiv "
    "glVertexAttrib4usv glVertexAttribPointer glActiveTexture";

double now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

struct Context {
    HWND window = nullptr;
    HDC dc = nullptr;
    HGLRC rc = nullptr;
};

// The same window, pixel format and context a GPU frame makes.
bool openContext(Context& c) {
    c.window = CreateWindowExA(0, "STATIC", "GL", 0x23, 0, 0, 50, 50, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (!c.window) return false;
    c.dc = GetDC(c.window);
    PIXELFORMATDESCRIPTOR pfd;
    std::memset(&pfd, 0, sizeof pfd);
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 96;
    pfd.cDepthBits = 8;
    pfd.iLayerType = PFD_MAIN_PLANE;
    const int format = c.dc ? ChoosePixelFormat(c.dc, &pfd) : 0;
    if (!format || !SetPixelFormat(c.dc, format, &pfd) || !(c.rc = wglCreateContext(c.dc)) ||
        !wglMakeCurrent(c.dc, c.rc))
        return false;
    return true;
}

void closeContext(Context& c) {
    wglMakeCurrent(nullptr, nullptr);
    if (c.rc) wglDeleteContext(c.rc);
    if (c.dc) ReleaseDC(c.window, c.dc);
    if (c.window) DestroyWindow(c.window);
    c = Context();
}

// Window, context, the driver strings and the 111 lookups, teardown.
double fixedCost() {
    const double start = now();
    Context c;
    if (openContext(c)) {
        glGetString(GL_EXTENSIONS);
        glGetString(GL_VERSION);
        std::istringstream names(lookedUpNames);
        std::string name;
        volatile int found = 0;
        while (names >> name) found += wglGetProcAddress(name.c_str()) != nullptr;
    }
    closeContext(c);
    return now() - start;
}

// One upload of the frame into a fresh texture and one read-back of it into the frame,
// each finished before the clock stops.
void transferCost(HostFrame& frame, double& upload, double& readBack) {
    upload = readBack = -1;
    Context c;
    if (!openContext(c)) {
        closeContext(c);
        return;
    }
    const GLenum type = frame.format() == PixelFormatBgraFloat ? GL_FLOAT : GL_UNSIGNED_BYTE;
    const int perPixel = int(bytesPerPixel(frame.format()));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, frame.rowBytes() / perPixel);
    glFinish();
    double start = now();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, frame.width(), frame.height(), 0, GL_BGRA, type,
                 frame.pixels());
    glFinish();
    upload = now() - start;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, frame.rowBytes() / perPixel);
    start = now();
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, type, frame.pixels());
    readBack = now() - start;
    glDeleteTextures(1, &texture);
    closeContext(c);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Texture samples per output pixel of a library, from the list of transitions; -1 when it
// is not a listed GPU transition.
int samplesOf(const std::string& path) {
    const TransitionEntry* e = listedTransition(path, "gpu");
    return e ? e->textureSamples : -1;
}

int benchOne(const std::string& path, int frames) {
    Plugin plugin(path);
    if (!plugin.loaded()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), plugin.error().c_str());
        return 1;
    }
    const int w = 1920, h = 1080;
    std::printf("%s: milliseconds per %d x %d frame, median of %d; %d texture samples per output "
                "pixel at the default settings\n",
                path.c_str(), w, h, frames, samplesOf(path));
    std::printf("%-7s %8s %8s %14s %8s %10s\n", "format", "frame", "fixed", "passes+other",
                "upload", "read-back");
    for (PrPixelFormat format : {PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)}) {
        HostFrame outgoing(w, h, format), incoming(w, h, format), output(w, h, format);
        outgoing.fill([&](int x, int y, float p[4]) {
            p[0] = float(x) / w, p[1] = float(y) / h, p[2] = 0.5f, p[3] = 1;
        });
        incoming.fill([&](int x, int y, float p[4]) {
            p[0] = 0.3f, p[1] = float(x) / w, p[2] = float(y) / h, p[3] = 1;
        });
        Host host;
        host.setFrames(&outgoing, &incoming, &output);
        plugin.call(selectorSetup, host);  // a record with the transition's defaults
        if (!host.record()->paramsHandle) {
            std::fprintf(stderr, "setup made no parameter record\n");
            return 1;
        }
        std::vector<double> total, fixed, upload, readBack;
        for (int i = 0; i < frames; ++i) {
            host.setProgress(i + 1, frames + 1);
            const double start = now();
            plugin.call(selectorExecute, host);
            total.push_back(now() - start);
            fixed.push_back(fixedCost());
            double u, r;
            transferCost(output, u, r);
            upload.push_back(u);
            readBack.push_back(r);
        }
        const double t = median(total), f = median(fixed);
        std::printf("%-7s %8.1f %8.1f %14.1f %8.1f %10.1f\n",
                    format == PixelFormatBgra8 ? "8-bit" : "float", t, f, t - f, median(upload),
                    median(readBack));
    }
    std::printf("passes+other = frame - fixed: the uploads (with mipmaps), the scan, the passes "
                "and the read-back of the frame.\n\n");
    return 0;
}

// `gpubench [plugin | all] [frames]`: without a plug-in, or with "all", every GPU transition
// of the list whose library is built beside this program.
int gpuBench(int argc, char** argv) {
    const bool all = argc < 2 || std::strcmp(argv[1], "all") == 0;
    const int frames = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 10;
    if (!all) return benchOne(argv[1], frames);
    int status = 0, benched = 0;
    for (const TransitionEntry& e : transitionList) {
        if (std::strcmp(e.generation, "gpu") != 0) continue;
        if (!libraryBuilt(e.library)) continue;
        status |= benchOne(pluginPath(e.library), frames);
        ++benched;
    }
    if (!benched) std::fprintf(stderr, "no GPU transition is built beside this program\n");
    return benched ? status : 1;
}

}  // namespace

SUBHOST_COMMAND(gpubench, "gpubench",
                "[<plugin> | all] [frames]  time GPU frames at 1920 x 1080 (all: every GPU transition)",
                gpuBench);

}  // namespace subhost
