// pixel_ops_bench: milliseconds of each per-pixel operation of the CPU framework on 1920 x 1080
// and 3840 x 2160 float frames, run on demand (never as a test):
//
//     source tools/wine-env.sh && wine_env_start
//     tools/wine-run.sh build/main/bin/pixel_ops_bench.exe [rounds] [name filter]
//     wine_env_stop
//
// Each operation runs as its launcher runs it, the four bands on four threads (the converters
// on one), but on threads that are already running, so that the figure is the kernel's own and
// not the cost of starting threads (printed once at the top). Beside it: the plain kernel it
// replaced (tests/cpu_render/plain_pixel_kernels.cpp) and the floor, the time the same threads
// take to stream the bytes the operation must move (the frames it reads and the one it writes,
// with no arithmetic to speak of), split into the same bands: rows, or for the operations
// whose bands are columns, a quarter of every row (their figure on row bands is added). A
// last table times each kernel alone, on one thread over frames small enough to stay in the
// cache, in nanoseconds a pixel: what it costs beyond the memory traffic. Floor, plain and
// fast runs take turns in every round, so a busy machine slows all three alike; each figure
// is the fastest of the rounds.
#include "alpha_subcolor.h"
#include "band_launcher.h"
#include "bench_clock.h"
#include "cpu_bench.h"
#include "blend.h"
#include "convert.h"
#include "cross_dissolve.h"
#include "float_frame.h"
#include "pixel_ops.h"
#include "pixel_vectors.h"
#include "plain_pixel_kernels.h"
#include "shift_join.h"
#include "window_resample.h"

#include <windows.h>

#include <emmintrin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace cpufx;

using subhost::nowMs;

namespace {

typedef std::function<void(int band)> BandJob;

float streamRead(const float* in, size_t from, size_t to) {
    __m128 s = _mm_setzero_ps();
    for (size_t i = from; i < to; i += 4) s = _mm_add_ps(s, _mm_loadu_ps(in + i));
    return _mm_cvtss_f32(s);
}
using subhost::streamBytesToFloats;
using subhost::streamFloatsToBytes;

volatile float sink;

enum class Traffic { readWrite, readInPlace, twoReadsWrite, readOnly, bytesToFloats, floatsToBytes };

struct Case {
    std::string name;
    Traffic traffic;
    BandJob plain, fast;
    int threads = 4;            // 4: the four bands on four threads; 1: the converters
    bool columnBands = false;   // the bands split the columns, not the rows
    BandJob restore = nullptr;  // before each run of an operation that writes into its source
};

struct Frames {
    int width, height;
    FloatFrame a, b, out, pristine;
    std::vector<uint32_t> bytes;
    FloatFrame empty;
    RECT bounds;
    Frames(int w, int h)
        : width(w), height(h), a(w, h), b(w, h), out(w, h), pristine(w, h),
          bytes(size_t(w) * h), empty(w, h), bounds{0, 0, w, h} {
        paint(a, 1, [&](int x, int y) {  // a transparent block
            return x > a.width / 3 && x < a.width / 2 && y > a.height / 4 && y < a.height * 3 / 4 ? 0.0f : 1.0f;
        });
        paint(b, 2, [](int, int) { return 1.0f; });
        pristine.px = a.px;
        std::fill(out.px.begin(), out.px.end(), 0.5f);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        for (size_t i = 0; i < empty.px.size(); ++i) empty.px[i] = i % 4 == 3 ? 0.0f : 0.5f;
    }
    // The floor of an operation: its traffic over its frames, split into bands of rows, or of
    // columns (then every row's stretch of the band's columns in turn).
    BandJob floor(Traffic t, bool columnBands) {
        return [this, t, columnBands](int band) {
            const BandRange rows = columnBands ? BandRange{0, height} : bandRange(height, band);
            const BandRange columns = columnBands ? bandRange(width, band) : BandRange{0, width};
            auto stream = [&](size_t from, size_t to) {
                switch (t) {
                case Traffic::readWrite: streamOne(a.data(), out.data(), 4 * from, 4 * to); break;
                case Traffic::readInPlace: streamOne(out.data(), out.data(), 4 * from, 4 * to); break;
                case Traffic::twoReadsWrite: streamTwo(a.data(), b.data(), out.data(), 4 * from, 4 * to); break;
                case Traffic::readOnly: sink = streamRead(empty.data(), 4 * from, 4 * to); break;
                case Traffic::bytesToFloats: streamBytesToFloats(bytes.data(), out.data(), from, to); break;
                case Traffic::floatsToBytes: streamFloatsToBytes(a.data(), bytes.data(), from, to); break;
                }
            };
            if (!columnBands) {
                stream(size_t(rows.begin) * width, size_t(rows.end) * width);
                return;
            }
            for (int y = 0; y < height; ++y)
                stream(size_t(y) * width + columns.begin, size_t(y) * width + columns.end);
        };
    }
};

std::vector<Case> cases(Frames& f) {
    const int w = f.width, h = f.height, s = f.a.stride;
    float *A = f.a.data(), *B = f.b.data(), *O = f.out.data();
    const RECT* bounds = &f.bounds;
    const myColor tint{1.0f, 0.9f, 0.7f, 0.5f};
    const float screen = blendCode(blendScreen, 1.0f), add = blendCode(blendAdd, 0.5f),
                overlay = blendCode(blendOverlay, 0.0f);
    static bool results[4];
    const BandJob restoreOut = [&f](int) { f.out.px = f.pristine.px; };
    std::vector<Case> list;
    auto add1 = [&](Case c) { list.push_back(std::move(c)); };
    auto sourceToDestination = [&](const char* name, auto plainWorker, auto fastWorker, auto... args) {
        add1({name, Traffic::readWrite, [=](int b) { plainWorker(A, s, O, s, w, h, b, args...); },
              [=](int b) { fastWorker(A, s, O, s, w, h, b, args...); }});
    };
    auto inPlace = [&](const char* name, auto plainWorker, auto fastWorker, auto... args) {
        Case c{name, Traffic::readInPlace, [=](int b) { plainWorker(O, s, O, s, w, h, b, args...); },
               [=](int b) { fastWorker(O, s, O, s, w, h, b, args...); }};
        c.restore = restoreOut;
        add1(c);
    };
    auto twoFrames = [&](const char* name, auto plainWorker, auto fastWorker, auto... args) {
        add1({name, Traffic::twoReadsWrite, [=](int b) { plainWorker(A, s, B, s, O, s, bounds, b, args...); },
              [=](int b) { fastWorker(A, s, B, s, O, s, bounds, b, args...); }});
    };
    sourceToDestination("lumaThreshold", plain::lumaThresholdBand, lumaThresholdBand, 0.4f, 0);
    sourceToDestination("exposureGain", plain::exposureGainBand, exposureGainBand, 0.6f, 0);
    sourceToDestination("exposureGain 1", plain::exposureGainBand, exposureGainBand, 1.0f, 0);
    sourceToDestination("lumaTint", plain::lumaTintBand, lumaTintBand, tint);
    inPlace("lumaTint in place", plain::lumaTintBand, lumaTintBand, tint);
    sourceToDestination("multiplyTint", plain::multiplyTintBand, multiplyTintBand, tint);
    inPlace("multiplyTint in place", plain::multiplyTintBand, multiplyTintBand, tint);
    // A clip with nothing visible: the one case in which the test reads every pixel.
    const float* E = f.empty.data();
    add1({"isFullyTransparent", Traffic::readOnly,
          [=](int b) { plain::isFullyTransparentBand(E, s, w, h, b, &results[b]); },
          [=](int b) { isFullyTransparentBand(E, s, w, h, b, &results[b]); }});
    add1({"alphaSubcolor", Traffic::readWrite,
          [=](int b) { plain::alphaSubcolorBand(A, s, O, s, 4 * w, w, h, b, 0x204080); },
          [=](int b) { alphaSubcolorBand(A, s, O, s, 4 * w, w, h, b, 0x204080); }});
    twoFrames("crossDissolve", plain::crossDissolveBand, crossDissolveBand, 0.3f);
    twoFrames("linearCrossfade", plain::linearCrossfadeBand, linearCrossfadeBand, 0.3f);
    twoFrames("blend screen", plain::blendFramesBand, blendFramesBand, screen);
    twoFrames("blend add", plain::blendFramesBand, blendFramesBand, add);
    twoFrames("blend overlay", plain::blendFramesBand, blendFramesBand, overlay);
    twoFrames("shiftJoinHorizontal", shiftJoinHorizontalBand, shiftJoinHorizontalBand, 0.3f);
    twoFrames("shiftJoinVertical", shiftJoinVerticalBand, shiftJoinVerticalBand, 0.3f);
    list.back().columnBands = true;
    // Stretch's windows (one start for all channels) and Chaos' (the colours apart, alpha in
    // place).
    const ChannelStarts one = sameStartForAll(5), split{3, 5, 7, 0, true};
    const float step = 0.7f;
    for (Axis axis : {Axis::x, Axis::y})
        for (const ChannelStarts& starts : {one, split}) {
            std::string name = axis == Axis::x ? "windowResample x" : "windowResample y";
            if (starts.alphaInPlace) name += " split";
            Case c{name, Traffic::readWrite,
                   [=](int b) { plain::windowResampleBand(A, s, O, s, w, h, axis, b, starts, step); },
                   [=](int b) { windowResampleBand(A, s, O, s, w, h, axis, b, starts, step); }};
            c.columnBands = axis == Axis::y;
            add1(c);
        }
    // The converters run unsplit on the calling thread: their job does the whole frame once.
    uint32_t* bytes = f.bytes.data();
    Case toFloat{"convert8To32f", Traffic::bytesToFloats,
                 [=](int b) { if (b == 0) plain::convert8To32fRows(bytes, w, O, s, w, h); },
                 [=](int b) { if (b == 0) convert8To32fRows(bytes, w, O, s, w, h); }};
    Case toBytes{"convert32fTo8", Traffic::floatsToBytes,
                 [=](int b) { if (b == 0) plain::convert32fTo8Rows(A, s, bytes, w, w, h); },
                 [=](int b) { if (b == 0) convert32fTo8Rows(A, s, bytes, w, w, h); }};
    toFloat.threads = toBytes.threads = 1;
    add1(toFloat);
    add1(toBytes);
    return list;
}

// What an operation's launcher spends on its threads alone: four band threads started and
// joined with nothing to do.
double launchMs() {
    double best = 1e300;
    for (int i = 0; i < 20; ++i) {
        const double start = nowMs();
        runFourBands([](int) { return BandBody([] {}); });
        best = std::min(best, nowMs() - start);
    }
    return best;
}

struct Table {
    int width, height;
    bool alone;  // one thread, the figures in nanoseconds a pixel
};

void runTable(FourThreads& pool, const Table& t, int rounds, const std::string& filter) {
    Frames frames(t.width, t.height);
    std::vector<Case> list = cases(frames);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Case& c) { return c.name.find(filter) == std::string::npos; }),
               list.end());
    const size_t n = list.size();
    std::vector<double> floor(n, 1e300), rowFloor(n, 1e300), plainMs(n, 1e300), fastMs(n, 1e300);
    auto timeRun = [&](const Case& c, const BandJob& job) {
        if (c.restore) c.restore(0);
        return timeJob(pool, job, t.alone || c.threads == 1);
    };
    for (int r = 0; r <= rounds; ++r)  // round 0 warms up: pages touched, code loaded
        for (size_t i = 0; i < n; ++i) {
            const Case& c = list[i];
            const double fl = timeRun(c, frames.floor(c.traffic, c.columnBands));
            const double rf = c.columnBands ? timeRun(c, frames.floor(c.traffic, false)) : fl;
            const double p = timeRun(c, c.plain), q = timeRun(c, c.fast);
            if (r == 0) continue;
            floor[i] = std::min(floor[i], fl);
            rowFloor[i] = std::min(rowFloor[i], rf);
            plainMs[i] = std::min(plainMs[i], p);
            fastMs[i] = std::min(fastMs[i], q);
        }
    const double scale = t.alone ? 1e6 / (double(t.width) * t.height) : 1.0;
    const std::string unit = t.alone ? " ns/px" : " ms";
    if (t.alone)
        std::printf("\n%dx%d float, each kernel alone on one thread, frames in the cache\n", t.width, t.height);
    else
        std::printf("\n%dx%d float\n", t.width, t.height);
    std::printf("%-22s %12s %12s %12s %8s %8s\n", "operation", ("floor" + unit).c_str(),
                ("plain" + unit).c_str(), ("fast" + unit).c_str(), "plain/f", "fast/f");
    for (size_t i = 0; i < n; ++i) {
        const Case& c = list[i];
        std::printf("%-22s %12.2f %12.2f %12.2f %8.2f %8.2f", c.name.c_str(), floor[i] * scale,
                    plainMs[i] * scale, fastMs[i] * scale, plainMs[i] / floor[i], fastMs[i] / floor[i]);
        if (!t.alone && c.threads == 1) std::printf("  (one thread)");
        if (c.columnBands && !t.alone)
            std::printf("  (column bands; row bands: floor %.2f, fast/f %.2f)", rowFloor[i],
                        fastMs[i] / rowFloor[i]);
        std::printf("\n");
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string filter = argc > 2 ? argv[2] : "";
    std::printf("fastest of %d rounds; floor: the operation's frames streamed by the same "
                "threads; launch of four idle band threads: %.2f ms; luma in %s\n", rounds,
                launchMs(), pixelvec::wideLumaInUse() ? "AVX" : "SSE2");
    FourThreads pool;
    for (const Table& t : {Table{1920, 1080, false}, Table{3840, 2160, false}, Table{256, 128, true}})
        runTable(pool, t, rounds, filter);
    return 0;
}
