// `bench`: milliseconds per frame of each CPU transition at 1920 x 1080 and 3840 x 2160 in
// both formats, beside two figures taken in the same rounds: the floor, the time four running
// threads take to stream through memory the frame bytes that the transition's pipeline must
// read and write (its own passes over its own frames, as transitions.cmake declares them, with
// no arithmetic to speak of, each pass on as many threads as the transition runs it on), and
// the launches, what the render costs without its pixels: the same render of a frame a
// thirtieth as wide and high, which starts, joins and waits for every thread the big one does
// (side threads that run at once included) and makes the same host calls, with next to no
// pixels to compute. Each round takes floor, launches and render one after the other, so
// that a busy machine inflates all three alike. (render - launches) / floor shows how close
// the compute comes to what memory allows.
#include "bench_clock.h"
#include "bench_streams.h"
#include "commands.h"
#include "sample_pictures.h"
#include "substitute_host.h"

#include "transition_list.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace subhost {

namespace {

// One pass of a pipeline over frames: reads one or two frames, writes one, on four threads or
// on one.
struct StreamPass {
    int read1, read2;  // buffer numbers, -1 for none
    int write;
    bool oneThread;
};

// A transition's frame traffic as transitions.cmake declares it ("o>A AB>C C=d"): host frames
// o, i, d (8-bit or float as the format is), float work frames A-Z; '>' a pass of four band
// threads, '=' one that runs on the calling thread alone. Buffers 0..2 are the host frames,
// 3.. the work frames in order of first use.
struct Traffic {
    std::vector<StreamPass> passes;
    int workFrames = 0;
    bool valid = false;
};

Traffic parseTraffic(const std::string& text) {
    Traffic t;
    std::string letters;  // work frame letters in order of first use
    auto buffer = [&](char c) -> int {
        if (c == 'o') return 0;
        if (c == 'i') return 1;
        if (c == 'd') return 2;
        if (c < 'A' || c > 'Z') return -2;
        size_t at = letters.find(c);
        if (at == std::string::npos) {
            letters += c;
            at = letters.size() - 1;
        }
        return 3 + int(at);
    };
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string pass = text.substr(at, end - at);
        at = end + 1;
        if (pass.empty()) continue;
        const size_t arrow = pass.find_first_of(">=");
        if (arrow == std::string::npos || arrow < 1 || arrow > 2 || arrow + 2 != pass.size()) return Traffic();
        StreamPass p{buffer(pass[0]), arrow == 2 ? buffer(pass[1]) : -1, buffer(pass[arrow + 1]),
                     pass[arrow] == '='};
        if (p.read1 < -1 || p.read2 < -1 || p.write < 0) return Traffic();
        t.passes.push_back(p);
    }
    t.workFrames = int(letters.size());
    t.valid = !t.passes.empty();
    return t;
}

// Four threads that wait for each other after every pass (a pass reads what the one before
// wrote), the way the pipeline's operations follow each other.
class PassBarrier {
public:
    PassBarrier() {
        InitializeCriticalSection(&lock_);
        InitializeConditionVariable(&done_);
    }
    ~PassBarrier() { DeleteCriticalSection(&lock_); }
    void wait() {
        EnterCriticalSection(&lock_);
        const int generation = generation_;
        if (++waiting_ == 4) {
            waiting_ = 0;
            ++generation_;
            WakeAllConditionVariable(&done_);
        } else {
            while (generation_ == generation) SleepConditionVariableCS(&done_, &lock_, INFINITE);
        }
        LeaveCriticalSection(&lock_);
    }

private:
    CRITICAL_SECTION lock_;
    CONDITION_VARIABLE done_;
    int waiting_ = 0, generation_ = 0;
};

// Runs body(b) for b = 0..3 on four Win32 threads and waits for all of them.
template <class Body>
void onFourThreads(Body& body) {
    struct Start {
        Body* body;
        int band;
        static DWORD WINAPI run(void* p) {
            Start* s = static_cast<Start*>(p);
            (*s->body)(s->band);
            return 0;
        }
    };
    Start starts[4];
    HANDLE threads[4];
    for (int b = 0; b < 4; ++b) {
        starts[b] = {&body, b};
        threads[b] = CreateThread(nullptr, 0, Start::run, &starts[b], 0, nullptr);
    }
    WaitForMultipleObjects(4, threads, TRUE, INFINITE);
    for (HANDLE t : threads) CloseHandle(t);
}

// Streams the transition's passes over frame-sized buffers on four threads, each a quarter of
// the pixels (a one-thread pass on the first of them, the others waiting for it), started
// before the clock: memory traffic alone, without the cost of starting threads. The buffers
// are made once and streamed again in every round.
class StreamFloor {
public:
    StreamFloor(const Traffic& traffic, int width, int height, bool eightBit)
        : traffic_(traffic), pixels_((size_t(width) * height + 3) / 4 * 4), eightBit_(eightBit) {
        const int buffers = 3 + traffic.workFrames;
        floatFrames_.resize(buffers);
        byteFrames_.resize(3);
        for (int b = 0; b < buffers; ++b) {
            if (isBytes(b)) byteFrames_[b].assign(pixels_, 0x80808080u);
            else floatFrames_[b].assign(pixels_ * 4, 0.25f);
        }
    }

    double runMs() {
        PassBarrier barrier;
        volatile LONG go = 0;
        double start = 0;
        auto timed = [&](int band) {
            if (band == 0) {
                Sleep(20);  // let all four be up before the clock starts
                start = nowMs();
                InterlockedExchange(&go, 1);
            }
            while (!go) SwitchToThread();
            stream(band, barrier);
        };
        onFourThreads(timed);
        return nowMs() - start;
    }

private:
    bool isBytes(int b) const { return eightBit_ && b >= 0 && b < 3; }

    void stream(int band, PassBarrier& barrier) {
        for (const StreamPass& p : traffic_.passes) {
            if (p.oneThread && band != 0) {
                barrier.wait();
                continue;
            }
            // Bands start on a multiple of four pixels (the frames are made that long).
            const size_t from = p.oneThread ? 0 : pixels_ * band / 16 * 4;
            const size_t to = p.oneThread || band == 3 ? pixels_ : pixels_ * (band + 1) / 16 * 4;
            if (isBytes(p.read1)) {  // 8-bit in, float out
                streamBytesToFloats(byteFrames_[p.read1].data(), floatFrames_[p.write].data(), from, to);
            } else if (isBytes(p.write)) {  // float in, 8-bit out
                streamFloatsToBytes(floatFrames_[p.read1].data(), byteFrames_[p.write].data(), from, to);
            } else if (p.read2 >= 0) {
                streamTwo(floatFrames_[p.read1].data(), floatFrames_[p.read2].data(),
                          floatFrames_[p.write].data(), 4 * from, 4 * to);
            } else {
                streamOne(floatFrames_[p.read1].data(), floatFrames_[p.write].data(), 4 * from, 4 * to);
            }
            barrier.wait();
        }
    }

    const Traffic& traffic_;
    size_t pixels_;
    bool eightBit_;
    std::vector<std::vector<float>> floatFrames_;
    std::vector<std::vector<uint32_t>> byteFrames_;
};

// Threads started in this process so far, counted by the program's TLS callback below, which
// Windows calls on every new thread before its own code runs, whichever module started it.
volatile LONG threadStarts = 0;

void NTAPI countThreadStart(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_THREAD_ATTACH) InterlockedIncrement(&threadStarts);
}

// Work frames as a real host hands them out: recycled from frame to frame rather than mapped
// and cleared anew (which under Wine costs more than the render itself). The record's tables
// are replaced by copies whose broker serves a creator suite from a pool and a PPix suite
// whose disposeFrame puts the frame back; everything else goes to the Host.
class FramePool {
public:
    explicit FramePool(Host& host) : host_(host) {
        pool_ = this;
        const void* ppix = nullptr;
        host.fetch(PPIX_SUITE_NAME, ppixSuiteVersion, &ppix);
        host.drop(PPIX_SUITE_NAME, ppixSuiteVersion);
        ppix_ = *static_cast<const PPixSuite*>(ppix);
        hostDispose_ = ppix_.disposeFrame;
        ppix_.disposeFrame = dispose;
        original_ = host.record()->hostTables;
        tables_ = *original_;
        utility_ = *tables_.utilityFunctions;
        utility_.suiteBroker = [] { return &pool_->broker_; };
        tables_.utilityFunctions = &utility_;
        host.record()->hostTables = &tables_;
    }
    ~FramePool() {
        host_.record()->hostTables = original_;
        for (HostFrame* f : all_) delete f;
        pool_ = nullptr;
    }

private:
    static int32_t fetch(const char* name, int32_t version, const void** suite) {
        if (std::strcmp(name, PPIX_CREATOR_SUITE_NAME) == 0) {
            *suite = &pool_->creator_;
            return 0;
        }
        const int32_t r = pool_->host_.fetch(name, version, suite);
        if (*suite && std::strcmp(name, PPIX_SUITE_NAME) == 0) *suite = &pool_->ppix_;
        return r;
    }
    static int32_t drop(const char* name, int32_t version) {
        return std::strcmp(name, PPIX_CREATOR_SUITE_NAME) == 0 ? 0 : pool_->host_.drop(name, version);
    }
    static int32_t create(PPixHand* frame, int32_t, PrPixelFormat format, const RECT* bounds) {
        FramePool& p = *pool_;
        const int width = bounds->right - bounds->left, height = bounds->bottom - bounds->top;
        for (size_t i = 0; i < p.free_.size(); ++i) {
            HostFrame* f = p.free_[i];
            if (f->width() == width && f->height() == height && f->format() == format) {
                p.free_.erase(p.free_.begin() + i);
                *frame = f->handle();
                return 0;
            }
        }
        HostFrame* f = new HostFrame(width, height, format);
        p.all_.push_back(f);
        *frame = f->handle();
        return 0;
    }
    static int32_t dispose(PPixHand frame) {
        FramePool& p = *pool_;
        for (HostFrame* f : p.all_)
            if (f->handle() == frame) {
                p.free_.push_back(f);
                return 0;
            }
        return p.hostDispose_(frame);
    }

    static FramePool* pool_;
    Host& host_;
    HostTables* original_;
    HostTables tables_;
    UtilityFunctions utility_;
    SuiteBroker broker_ = {fetch, drop};
    PPixSuite ppix_;
    PPixCreatorSuite creator_ = {create};
    int32_t (*hostDispose_)(PPixHand);
    std::vector<HostFrame*> all_, free_;
};
FramePool* FramePool::pool_ = nullptr;

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// One transition at both sizes and in both formats, `rounds` rounds a case after one warm-up
// render; false when a render failed.
bool benchOne(const TransitionEntry& entry, int rounds) {
    Plugin plugin(pluginPath(entry.library));
    if (!plugin.loaded()) {
        std::fprintf(stderr, "%s\n", plugin.error().c_str());
        return false;
    }
    std::printf("\n%s\n", entry.library);
    std::printf("%-6s %-10s %8s %8s %8s %8s %7s %8s %8s %10s %10s %8s\n", "format", "size", "min ms",
                "med ms", "floor", "floor", "starts", "launches", "launches", "(min-l)/f",
                "(med-l)/f", "med/f");
    std::printf("%-6s %-10s %8s %8s %8s %8s %7s %8s %8s\n", "", "", "", "", "min ms", "med ms", "",
                "min ms", "med ms");
    struct Size { int width, height; };
    const Size sizes[] = {{1920, 1080}, {3840, 2160}};
    int failures = 0;
    for (const Size& s : sizes)
        for (PrPixelFormat format : {PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)}) {
            const bool eightBit = format == PixelFormatBgra8;
            const Traffic traffic = parseTraffic(eightBit ? entry.traffic8Bit : entry.trafficFloat);
            Host host;
            plugin.call(selectorSetup, host);
            HostFrame outgoing(s.width, s.height, format), incoming(s.width, s.height, format),
                output(s.width, s.height, format);
            paintSampleClip(outgoing, 0);
            paintSampleClip(incoming, 1);
            // The launches: the same render of a frame a thirtieth as wide and high.
            HostFrame smallOutgoing(s.width / 30, s.height / 30, format),
                smallIncoming(s.width / 30, s.height / 30, format),
                smallOutput(s.width / 30, s.height / 30, format);
            paintSampleClip(smallOutgoing, 0);
            paintSampleClip(smallIncoming, 1);
            host.setProgress(1, 2);
            FramePool pool(host);
            std::unique_ptr<StreamFloor> floor;
            if (traffic.valid) floor.reset(new StreamFloor(traffic, s.width, s.height, eightBit));

            // One render of the big or the small frames: its milliseconds and thread starts.
            struct Timed {
                double ms;
                int starts;
            };
            auto render = [&](bool big) {
                if (big) host.setFrames(&outgoing, &incoming, &output);
                else host.setFrames(&smallOutgoing, &smallIncoming, &smallOutput);
                const LONG before = threadStarts;
                const double start = nowMs();
                if (plugin.call(selectorExecute, host) != 0) ++failures;
                return Timed{nowMs() - start, int(threadStarts - before)};
            };
            // A warm-up render of each size, which also counts the threads a render starts.
            const int starts = render(true).starts;
            bool sameStarts = render(false).starts == starts;
            std::vector<double> renders, floors, launches;
            for (int round = 0; round < rounds; ++round) {
                if (floor) floors.push_back(floor->runMs());
                const Timed small = render(false), big = render(true);
                launches.push_back(small.ms);
                renders.push_back(big.ms);
                sameStarts = sameStarts && small.starts == starts && big.starts == starts;
            }
            const double best = fastest(renders), med = median(renders);
            const double launchBest = fastest(launches), launchMed = median(launches);
            char size[32];
            std::snprintf(size, sizeof size, "%dx%d", s.width, s.height);
            std::printf("%-6s %-10s %8.1f %8.1f ", eightBit ? "8-bit" : "float", size, best, med);
            if (floor) {
                const double floorBest = fastest(floors), floorMed = median(floors);
                std::printf("%8.1f %8.1f %7d %8.1f %8.1f %10.2f %10.2f %8.2f", floorBest, floorMed,
                            starts, launchBest, launchMed, (best - launchBest) / floorBest,
                            (med - launchMed) / floorMed, med / floorMed);
            } else {
                std::printf("%8s %8s %7d %8.1f %8.1f   (no frame traffic declared)", "-", "-", starts,
                            launchBest, launchMed);
            }
            if (!sameStarts) std::printf("  (thread starts varied between renders or sizes)");
            std::printf("\n");
            std::fflush(stdout);
        }
    if (failures) std::printf("%d renders did not return 0\n", failures);
    return failures == 0;
}

// bench [library] [renders]: the library's own rows, or those of every built CPU transition
// of the list.
int bench(int argc, char** argv) {
    std::vector<const TransitionEntry*> entries;
    int renders = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            renders = std::max(1, std::atoi(arg.c_str()));
        } else if (const TransitionEntry* e = listedTransition(arg, "cpu")) {
            entries.push_back(e);
        } else {
            std::fprintf(stderr, "%s is not a CPU transition of the list\n", arg.c_str());
            return 2;
        }
    }
    if (entries.empty())
        for (const TransitionEntry& e : transitionList)
            if (std::strcmp(e.generation, "cpu") == 0 && libraryBuilt(e.library)) entries.push_back(&e);
    std::printf("%d rounds a case at t = 0.5 after one warm-up render, work frames recycled as a "
                "host does; each round takes, in turn,\n"
                "  floor:    the transition's own frame traffic (transitions.cmake) streamed by 4 "
                "running threads\n"
                "            (its one-thread passes by one of them),\n"
                "  launches: the same render of a frame a thirtieth as wide and high: every "
                "thread start\n"
                "            (starts: counted in a warm-up render) and host call, next to no "
                "pixels,\n"
                "  render:   one frame (the renders argument is the number of rounds);\n"
                "min and med are the fastest and the median round; (min-l)/f = (min render - min "
                "launches) / min floor,\n"
                "(med-l)/f = (med render - med launches) / med floor, med/f = med render / med "
                "floor\n",
                renders);
    bool ok = true;
    for (const TransitionEntry* e : entries) ok = benchOne(*e, renders) && ok;
    return ok ? 0 : 1;
}

}  // namespace

SUBHOST_COMMAND(bench, "bench",
                "[library] [renders]  milliseconds per frame beside the memory floor and the thread "
                "launches, in rounds",
                bench);

}  // namespace subhost

// The program's TLS callback (between the C run time's own entries .CRT$XLA and .CRT$XLZ).
extern "C" __attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK
    subhostThreadStartCounter = subhost::countThreadStart;
