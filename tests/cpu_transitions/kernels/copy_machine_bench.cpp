// copy_machine_bench: Copy Machine's operations one at a time, on float frames in memory.
//
//   kernels [reps [width height]]   each operation (hard wipe, glow layer, burn line in their X
//       and Y forms, the one-thread blend) at 1920 x 1080 and 3840 x 2160 (or the size given)
//       and a few progress values: each band alone on one thread, the four bands on four
//       threads started beforehand (so no thread start is counted), for the plain kernels and
//       the fast ones in turn, beside the time the same threads take to stream the same
//       bytes. The fastest of `reps` rounds; plain, fast and stream are taken in turn within
//       a round, so that a busy machine slows them alike.
//   sine [threads]                  every float x with |x| <= 8 through the fast sine (every
//       path the processor has) against the run time's sinf, bit for bit; prints the
//       differences found, how many arguments were handed to sinf, and the time per call of
//       each.
#include "copy_machine_kernels.h"
#include "copy_machine_plain_kernels.h"
#include "copy_machine_sine.h"

#include "bench_clock.h"
#include "float_frame.h"
#include "kernel_frame.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace copy_machine;
using namespace cpufx;
using kerneltest::bitsOf;
using kerneltest::floatOf;
using subhost::nowMs;

// Runs body(i) for i = 0..n-1 on n threads that are up and waiting before the clock starts;
// returns the milliseconds from the start signal until the last one is done.
double onThreads(int n, const std::function<void(int)>& body) {
    struct Shared {
        const std::function<void(int)>* body;
        HANDLE go;
        volatile LONG ready;
    } shared = {&body, CreateEventA(nullptr, TRUE, FALSE, nullptr), 0};
    struct Start {
        Shared* shared;
        int index;
        static DWORD WINAPI run(void* p) {
            Start* s = static_cast<Start*>(p);
            InterlockedIncrement(&s->shared->ready);
            WaitForSingleObject(s->shared->go, INFINITE);
            (*s->shared->body)(s->index);
            return 0;
        }
    };
    std::vector<Start> starts(n);
    std::vector<HANDLE> threads(n);
    for (int i = 0; i < n; ++i) {
        starts[i] = {&shared, i};
        threads[i] = CreateThread(nullptr, 0, Start::run, &starts[i], 0, nullptr);
    }
    while (shared.ready < n) Sleep(1);
    Sleep(1);
    const double start = nowMs();
    SetEvent(shared.go);
    WaitForMultipleObjects(DWORD(n), threads.data(), TRUE, INFINITE);
    const double ms = nowMs() - start;
    for (HANDLE t : threads) CloseHandle(t);
    CloseHandle(shared.go);
    return ms;
}

double timeOnce(const std::function<void()>& f) {
    const double start = nowMs();
    f();
    return nowMs() - start;
}

struct Frame {
    int width, height, stride;
    std::vector<float> data;
    Frame(int w, int h) : width(w), height(h), stride(4 * w), data(size_t(stride) * h, 0.0f) {}
    float* pixels() { return data.data(); }
    float* px(int x, int y) { return data.data() + size_t(y) * stride + 4 * x; }
};

// A picture with gradients in every channel and an alpha that is 1 over most of the frame
// and falls off towards one corner, so that both alpha rules of the kernels run.
void paint(Frame& f, float seed) {
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            float* p = f.px(x, y);
            p[0] = std::fmod(seed + 0.37f * x / f.width + 0.21f * y / f.height, 1.0f);
            p[1] = std::fmod(seed * 2 + 0.53f * y / f.height, 1.0f);
            p[2] = std::fmod(seed * 3 + 0.71f * x / f.width, 1.0f);
            p[3] = std::min(1.0f, 2.0f * (1.0f - float(x) / f.width) + float(y) / f.height);
        }
}

// Memory traffic alone over a region: reads one or two frames, writes one.
void stream(const Frame* a, const Frame* b, Frame* out, BandRange rows, BandRange cols) {
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* ra = a->data.data() + size_t(y) * a->stride;
        const float* rb = b ? b->data.data() + size_t(y) * b->stride : nullptr;
        float* ro = out->data.data() + size_t(y) * out->stride;
        if (rb)
            for (int i = 4 * cols.begin; i < 4 * cols.end; ++i) ro[i] = ra[i] + rb[i];
        else
            for (int i = 4 * cols.begin; i < 4 * cols.end; ++i) ro[i] = ra[i] * 0.5f;
    }
}

struct Operation {
    std::string name;
    bool splitsColumns;  // X forms: bands of columns; the others bands of rows
    bool oneThread;      // the blend: the four bands one after the other on one thread
    const Frame *read1, *read2;
    Frame* written;
    std::function<void(int)> plain, fast;
};

struct Timings {
    double band[4] = {1e300, 1e300, 1e300, 1e300};
    double all = 1e300;
};

void keepFastest(Timings& t, int band, double ms) { t.band[band] = std::min(t.band[band], ms); }

void benchOperation(const Operation& op, int reps) {
    Timings plain, fast, streamed;
    const int width = op.written->width, height = op.written->height;
    auto region = [&](int band, BandRange& rows, BandRange& cols) {
        rows = op.splitsColumns ? BandRange{0, height} : bandRange(height, band);
        cols = op.splitsColumns ? bandRange(width, band) : BandRange{0, width};
    };
    std::function<void(int)> streamBand = [&](int band) {
        BandRange rows, cols;
        region(band, rows, cols);
        stream(op.read1, op.read2, op.written, rows, cols);
    };
    auto all = [&](const std::function<void(int)>& body) {
        if (op.oneThread)
            return timeOnce([&] {
                for (int b = 0; b < 4; ++b) body(b);
            });
        return onThreads(4, body);
    };
    for (int rep = 0; rep < reps; ++rep) {
        for (int b = 0; b < 4; ++b) {
            keepFastest(plain, b, timeOnce([&] { op.plain(b); }));
            keepFastest(fast, b, timeOnce([&] { op.fast(b); }));
            keepFastest(streamed, b, timeOnce([&] { streamBand(b); }));
        }
        plain.all = std::min(plain.all, all(op.plain));
        fast.all = std::min(fast.all, all(op.fast));
        streamed.all = std::min(streamed.all, all(streamBand));
    }
    auto slowest = [](const Timings& t) { return *std::max_element(t.band, t.band + 4); };
    auto row = [&](const char* what, const Timings& t) {
        std::printf("  %-16s %8.2f %8.2f %8.2f %8.2f %9.2f %7.2f %7.2f\n", what, t.band[0], t.band[1],
                    t.band[2], t.band[3], t.all, t.all / streamed.all, slowest(t) / slowest(streamed));
    };
    std::printf("%s\n", op.name.c_str());
    row("plain", plain);
    row("fast", fast);
    row("stream", streamed);
    std::fflush(stdout);
}

void benchSize(int width, int height, int reps) {
    Frame first(width, height), second(width, height), wiped(width, height), burned(width, height),
        layer(width, height), blended(width, height);
    paint(first, 0.1f);
    paint(second, 0.6f);
    const RECT bounds = {0, 0, width, height};
    const int32_t head = wipeLength(14, width, 200), tail = wipeLength(48, width, 200);
    const int32_t thickness = wipeLength(12, width, 760);
    for (float t : {0.25f, 0.5f, 0.75f}) {
        std::printf("\n%d x %d float, t = %.2f; milliseconds, fastest of %d. Bands alone on one "
                    "thread; all: the four bands on four threads (the blend: one after the other on "
                    "one); /stream: all against streaming the same bytes; slowest: the slowest band "
                    "against the slowest band's stream\n",
                    width, height, t, reps);
        std::printf("  %-16s %8s %8s %8s %8s %9s %7s %7s\n", "", "band 0", "band 1", "band 2", "band 3",
                    "all", "/stream", "slowest");
        for (uint8_t bits : {uint8_t(0x08), uint8_t(0x00)}) {
            const WipePlan plan = planWipe(bits, head, tail, thickness, t);
            const bool x = plan.axis == WipeAxis::x;
            const std::string axis = x ? " X" : " Y";
            mijnargumenten geometry = plan.geometry;
            geometry.progress = plan.progress;
            const float q = plan.progress;
            auto wipe = [&](bool fastKernel) {
                return [&, fastKernel](int band) {
                    (fastKernel ? (x ? hardWipeXBand : hardWipeYBand)
                                : (x ? copy_machine_plain::hardWipeBand<WipeAxis::x>
                                     : copy_machine_plain::hardWipeBand<WipeAxis::y>))(
                        first.pixels(), first.stride, second.pixels(), second.stride, wiped.pixels(),
                        wiped.stride, &bounds, band, &geometry);
                };
            };
            // The wipe's output is what the glow and the burn read.
            benchOperation({"hard wipe" + axis, x, false, &first, nullptr, &wiped, wipe(false), wipe(true)}, reps);
            auto glow = [&](bool fastKernel) {
                return [&, fastKernel](int band) {
                    (fastKernel ? (x ? glowLayerXBand : glowLayerYBand)
                                : (x ? copy_machine_plain::glowLayerBand<WipeAxis::x>
                                     : copy_machine_plain::glowLayerBand<WipeAxis::y>))(
                        wiped.pixels(), wiped.stride, layer.pixels(), layer.stride, &bounds, band,
                        &geometry, q, 0x00FF00);
                };
            };
            benchOperation({"glow layer" + axis, x, false, &wiped, nullptr, &layer, glow(false), glow(true)}, reps);
            auto burn = [&](bool fastKernel) {
                return [&, fastKernel](int band) {
                    (fastKernel ? (x ? burnLineXBand : burnLineYBand)
                                : (x ? copy_machine_plain::burnLineBand<WipeAxis::x>
                                     : copy_machine_plain::burnLineBand<WipeAxis::y>))(
                        wiped.pixels(), wiped.stride, burned.pixels(), burned.stride, &bounds, band,
                        &geometry, q);
                };
            };
            benchOperation({"burn line" + axis, x, false, &wiped, nullptr, &burned, burn(false), burn(true)}, reps);
        }
        auto blend = [&](bool fastKernel) {
            return [&, fastKernel](int band) {
                (fastKernel ? blendOneThreadBand : copy_machine_plain::blendOneThreadBand)(
                    layer.pixels(), layer.stride, burned.pixels(), burned.stride, blended.pixels(),
                    blended.stride, &bounds, band, OneThreadBlend{4, 0.7f});
            };
        };
        benchOperation({"blendOneThread", false, true, &layer, &burned, &blended, blend(false), blend(true)}, reps);
    }
}

int kernels(int argc, char** argv) {
    const int reps = argc > 0 ? std::max(1, std::atoi(argv[0])) : 5;
    if (argc > 2) {
        benchSize(std::atoi(argv[1]), std::atoi(argv[2]), reps);
    } else {
        benchSize(1920, 1080, reps);
        benchSize(3840, 2160, reps);
    }
    return 0;
}

// The ways of taking the sine: each vector path this processor has, and sineFloat alone.
struct SinePath {
    const char* name;
    void (*sines)(const float*, float*, int);
};
std::vector<SinePath> sinePaths() {
    std::vector<SinePath> paths = {{"SSE2", sineFloatsSse2}};
    if (widestSine() >= SineWidth::avx2) paths.push_back({"AVX2", sineFloatsAvx2});
    if (widestSine() >= SineWidth::avx512) paths.push_back({"AVX-512", sineFloatsAvx512});
    paths.push_back({"sineFloat", [](const float* x, float* out, int count) {
                         for (int i = 0; i < count; ++i) out[i] = sineFloat(x[i]);
                     }});
    return paths;
}

// Every float of magnitude up to 8 on every path, in slices that the threads take in turn.
struct SineCheck {
    static constexpr uint32_t top = 0x41000000u;  // 8.0f
    static constexpr uint32_t slice = 1u << 16;
    volatile LONG next = 0;
    volatile LONG64 differences = 0, library = 0;
    volatile LONG firstDifference = 0;  // the bits of the first argument found, 0 for none

    void run(int) {
        const std::vector<SinePath> paths = sinePaths();
        std::vector<float> x(2 * slice), want(2 * slice), got(2 * slice);
        for (;;) {
            const uint32_t begin = uint32_t(InterlockedIncrement(&next) - 1) * slice;
            if (begin > top) return;
            const uint32_t count = std::min(slice, top + 1 - begin);
            for (uint32_t i = 0; i < count; ++i) {
                x[2 * i] = floatOf(begin + i);
                x[2 * i + 1] = floatOf((begin + i) | 0x80000000u);
            }
            const int n = int(2 * count);
            LONG64 bad = 0, asked = 0;
            for (int i = 0; i < n; ++i) {
                want[i] = std::sin(x[i]);
                asked += !sineFloatWithoutLibrary(x[i]);
            }
            for (const SinePath& path : paths) {
                path.sines(x.data(), got.data(), n);
                for (int i = 0; i < n; ++i)
                    if (bitsOf(got[i]) != bitsOf(want[i])) {
                        ++bad;
                        InterlockedCompareExchange(&firstDifference, LONG(bitsOf(x[i]) | 1u), 0);
                    }
            }
            InterlockedAdd64(&differences, bad);
            InterlockedAdd64(&library, asked);
        }
    }
};

// Nanoseconds per sine over the arguments a burn ramp passes, for each way of taking it.
void timeSines() {
    const int n = 1 << 20;
    std::vector<float> x(n), out(n);
    for (int i = 0; i < n; ++i) x[i] = -halfPi - halfPi * float(i) / float(n);  // s*pi/2 - pi/2, s in (-1, 0]
    auto nanoseconds = [&](void (*sines)(const float*, float*, int)) {
        double best = 1e300;
        for (int r = 0; r < 5; ++r) best = std::min(best, timeOnce([&] { sines(x.data(), out.data(), n); }));
        return best * 1e6 / n;
    };
    std::printf("ns a sine:  sinf %.2f", nanoseconds([](const float* in, float* result, int count) {
                    for (int i = 0; i < count; ++i) result[i] = std::sin(in[i]);
                }));
    for (const SinePath& path : sinePaths()) std::printf("  %s %.2f", path.name, nanoseconds(path.sines));
    std::printf("\n");
}

int sine(int argc, char** argv) {
    timeSines();
    const int threads = argc > 0 ? std::max(1, std::atoi(argv[0])) : 4;
    SineCheck check;
    const double ms = onThreads(threads, [&](int i) { check.run(i); });
    const double total = 2.0 * (SineCheck::top + 1);
    std::printf("every float with |x| <= 8 (%.0f arguments) on every path above, in %.1f s: %lld "
                "results differ from sinf",
                total, ms / 1000.0, (long long)check.differences);
    if (check.differences) std::printf(" (the first found at about %a)", floatOf(uint32_t(check.firstDifference)));
    std::printf("; %lld arguments (%.4f%%) were handed to sinf\n", (long long)check.library,
                100.0 * double(check.library) / total);
    return check.differences ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "kernels";
    if (what == "kernels") return kernels(argc - 2, argv + 2);
    if (what == "sine") return sine(argc - 2, argv + 2);
    std::fprintf(stderr, "usage: copy_machine_bench [kernels [reps [width height]] | sine [threads]]\n");
    return 2;
}
