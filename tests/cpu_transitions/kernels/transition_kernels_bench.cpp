// transition_kernels_bench: milliseconds of the CPU transitions' own band workers on
// 1920 x 1080 and 3840 x 2160 float frames, run on demand (never as a test):
//
//     source tools/wine-env.sh && wine_env_start
//     tools/wine-run.sh build/main/bin/transition_kernels_bench.exe [rounds] [name filter] [one]
//     wine_env_stop
//
// Each worker runs as its launcher runs it, the four bands on four threads, but on threads
// that are already running, so that the figure is the kernel's own and not the cost of
// starting threads. Beside it: the plain worker it replaced (plain_transition_kernels.cpp) and
// the floor, the time the same threads take to stream the bytes the worker must move (the
// frames it reads and the one it writes, with one add or multiply a float). Floor, plain and
// fast runs take turns in every round, so a busy machine slows all three alike; each figure
// is the fastest of the rounds. Blur to Color's mix is timed against itself: the compiler's
// own loop is at the floor. The zooms of Chaos and Stretch are the framework's window
// resample with the transitions' own window starts, timed here for their share.
#include "cpu_bench.h"
#include "blend.h"
#include "blur_to_color_kernels.h"
#include "burn_alpha_kernels.h"
#include "chaos_kernels.h"
#include "flash_kernels.h"
#include "float_frame.h"
#include "plain_transition_kernels.h"
#include "stretch_kernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace cpufx;

namespace {

typedef std::function<void(int band)> BandJob;

// Alpha falling off towards the bottom of a painted frame.
float fallingAlpha(int, int y, int height) {
    const float v = float(y) / float(height);
    return v < 0.75f ? 1.0f : 4.0f * (1.0f - v);
}

// What a worker reads and writes: one frame into another, one frame into itself, two frames
// into a third, two frames into the second of them. A zoom along y streams a band of columns,
// its floor the same bytes by rows.
enum class Traffic { readWrite, readInPlace, twoReadsWrite, twoReadsInPlace };

struct Case {
    std::string name;
    Traffic traffic;
    BandJob plain, fast;
    bool restore;  // the worker writes into a frame it reads: put that back before each run
};

struct Frames {
    int width, height;
    FloatFrame a, b, out, pristine;
    RECT bounds;
    Frames(int w, int h)
        : width(w), height(h), a(w, h), b(w, h), out(w, h), pristine(w, h), bounds{0, 0, w, h} {
        paint(a, 1, [&](int x, int y) { return fallingAlpha(x, y, a.height); });
        paint(b, 2, [&](int x, int y) { return fallingAlpha(x, y, b.height); });
        pristine.px = b.px;
        out.px = b.px;
    }
    BandJob floor(Traffic t) {
        return [this, t](int band) {
            const BandRange rows = bandRange(height, band);
            const size_t from = 4 * size_t(rows.begin) * width, to = 4 * size_t(rows.end) * width;
            switch (t) {
            case Traffic::readWrite: streamOne(a.data(), out.data(), from, to); break;
            case Traffic::readInPlace: streamOne(out.data(), out.data(), from, to); break;
            case Traffic::twoReadsWrite: streamTwo(a.data(), b.data(), out.data(), from, to); break;
            case Traffic::twoReadsInPlace: streamTwo(a.data(), out.data(), out.data(), from, to); break;
            }
        };
    }
};

std::vector<Case> cases(Frames& f) {
    const int w = f.width, h = f.height, s = f.a.stride;
    float *A = f.a.data(), *B = f.b.data(), *O = f.out.data();
    const RECT* bounds = &f.bounds;
    std::vector<Case> list;
    auto sourceToDestination = [&](const char* name, auto plainWorker, auto fastWorker, auto... args) {
        list.push_back({name, Traffic::readWrite,
                        [=](int b) { plainWorker(A, s, O, s, w, h, b, args...); },
                        [=](int b) { fastWorker(A, s, O, s, w, h, b, args...); }, false});
    };
    auto inPlace = [&](const char* name, auto plainWorker, auto fastWorker, auto... args) {
        list.push_back({name, Traffic::readInPlace,
                        [=](int b) { plainWorker(O, s, O, s, w, h, b, args...); },
                        [=](int b) { fastWorker(O, s, O, s, w, h, b, args...); }, true});
    };
    auto inBounds = [&](const char* name, auto plainWorker, auto fastWorker, auto... args) {
        list.push_back({name, Traffic::readWrite,
                        [=](int b) { plainWorker(A, s, O, s, bounds, b, args...); },
                        [=](int b) { fastWorker(A, s, O, s, bounds, b, args...); }, false});
    };
    auto twoFrames = [&](const char* name, auto plainWorker, auto fastWorker, float code) {
        list.push_back({name, Traffic::twoReadsWrite,
                        [=](int b) { plainWorker(A, s, B, s, O, s, bounds, b, code); },
                        [=](int b) { fastWorker(A, s, B, s, O, s, bounds, b, code); }, false});
    };
    auto twoFramesInPlace = [&](const char* name, auto plainWorker, auto fastWorker, float code) {
        list.push_back({name, Traffic::twoReadsInPlace,
                        [=](int b) { plainWorker(A, s, O, s, O, s, bounds, b, code); },
                        [=](int b) { fastWorker(A, s, O, s, O, s, bounds, b, code); }, true});
    };
    // Burn Alpha: both mattes (the second in place), the mode-6 blend and the tint.
    sourceToDestination("burnMatte", plain::burnMatteBand, burnMatteBand, 0.45f, 0);
    inPlace("burnMatte in place", plain::burnMatteBand, burnMatteBand, 0.45f, 0);
    auto sse2Matte = [](const float* src, int srcStride, float* dst, int dstStride, int width,
                        int height, int band, float threshold, int mode) {
        burnMatteBandOn(false, src, srcStride, dst, dstStride, width, height, band, threshold, mode);
    };
    inPlace("burnMatte in place sse2", plain::burnMatteBand, sse2Matte, 0.45f, 0);
    twoFrames("burnAlphaBlend 6", plain::burnAlphaBlendBand, burnAlphaBlendBand,
              blendCode(6, 1.0f));
    inBounds("screenTint", plain::screenTintBand, screenTintBand, 0.4f, 0.2f, 0.1f);
    // Flash: its screen blend.
    twoFrames("flashBlend screen", plain::flashBlendBand, flashBlendBand,
              blendCode(blendScreen, 1.0f));
    // Blur to Color: the mix towards the dip colour, which the compiler vectorises as it stands.
    sourceToDestination("mixToColor", mixToColorBand, mixToColorBand,
                        myColor{1.0f, 0.2f, 0.4f, 0.8f}, 0.6f);
    // Chaos: the overlay into its own base, and the zooms with channels apart.
    twoFramesInPlace("chaosBlend overlay", plain::chaosBlendBand, chaosBlendBand,
                     blendCode(blendOverlay, 0.8f));
    auto sse2Overlay = [](const float* layer, int layerStride, const float* base, int baseStride,
                          float* out, int outStride, const RECT* bounds, int band, float code) {
        chaosBlendBandOn(false, layer, layerStride, base, baseStride, out, outStride, bounds,
                         band, code);
    };
    twoFramesInPlace("chaosBlend overlay sse2", plain::chaosBlendBand, sse2Overlay,
                     blendCode(blendOverlay, 0.8f));
    inBounds("chaosResample x", chaosResampleXBand, chaosResampleXBand, 0.5f, 150, 16);
    inBounds("chaosResample y", chaosResampleYBand, chaosResampleYBand, 0.5f, 150, 16);
    // Stretch: its zooms, the window from a third of the frame on, 0.7 a step.
    inBounds("stretch x", stretchXBand, stretchXBand, w / 3, 0.7f);
    inBounds("stretch y", stretchYBand, stretchYBand, h / 3, 0.7f);
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string filter = argc > 2 ? argv[2] : "";
    // "one": the bands one after the other on one thread, where a busy machine would keep one
    // of four threads waiting in most rounds; the kernels' own speed shows the same way there.
    const bool oneThread = argc > 3 && std::string(argv[3]) == "one";
    std::printf("fastest of %d rounds on %s; floor: the worker's frames streamed the same way\n",
                rounds, oneThread ? "one thread" : "four running threads");
    FourThreads pool;
    struct Size { int width, height; };
    for (const Size size : {Size{1920, 1080}, Size{3840, 2160}}) {
        Frames frames(size.width, size.height);
        std::vector<Case> list = cases(frames);
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Case& c) { return c.name.find(filter) == std::string::npos; }),
                   list.end());
        std::vector<double> floor(list.size(), 1e300), plainMs(list.size(), 1e300),
            fastMs(list.size(), 1e300);
        auto timeRun = [&](const Case& c, const BandJob& job) {
            if (c.restore) frames.out.px = frames.pristine.px;
            return timeJob(pool, job, oneThread);
        };
        for (int r = 0; r <= rounds; ++r)  // round 0 warms up: pages touched, code loaded
            for (size_t i = 0; i < list.size(); ++i) {
                const Case& c = list[i];
                const double fl = timeRun(c, frames.floor(c.traffic));
                const double p = timeRun(c, c.plain), q = timeRun(c, c.fast);
                if (r == 0) continue;
                floor[i] = std::min(floor[i], fl);
                plainMs[i] = std::min(plainMs[i], p);
                fastMs[i] = std::min(fastMs[i], q);
            }
        std::printf("\n%dx%d float\n%-20s %8s %9s %9s %8s %8s\n", size.width, size.height,
                    "worker", "floor ms", "plain ms", "fast ms", "plain/f", "fast/f");
        for (size_t i = 0; i < list.size(); ++i)
            std::printf("%-20s %8.2f %9.2f %9.2f %8.2f %8.2f\n", list[i].name.c_str(), floor[i],
                        plainMs[i], fastMs[i], plainMs[i] / floor[i], fastMs[i] / floor[i]);
        std::fflush(stdout);
    }
    return 0;
}
