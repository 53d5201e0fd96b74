// `bench`: milliseconds per frame of a transition at 1920 x 1080 and 3840 x 2160 in both
// formats, beside the floor measured in the same run: the time four threads take to stream
// through memory the frame bytes that Burn White's pipeline must read and write (the same
// passes over the same number of frames, with no arithmetic to speak of). The ratio shows how
// close the render comes to what memory allows; the launch column shows how much of the rest
// is the starting of worker threads, which the four-band pattern does per operation.
#include "commands.h"
#include "sample_pictures.h"
#include "substitute_host.h"

#include <boost/thread.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace subhost {

namespace {

double nowMs() {
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return double(t.QuadPart) * 1000.0 / double(f.QuadPart);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// One pass of the pipeline's memory traffic: read up to two frames, write one.
struct StreamPass {
    int read1, read2;  // buffer numbers, -1 for none
    int write;
};

// Buffers 0..4 are float frames (source, A, B, T, output); 5 and 6 the 8-bit source and
// output. Burn White's float road: threshold, 4 blur passes, exposure, 4 blur passes,
// exposure, tint in place, two blends. The 8-bit road adds the two conversions.
std::vector<StreamPass> burnPasses(bool eightBit) {
    const int S = 0, A = 1, B = 2, T = 3, O = 4, S8 = 5, O8 = 6;
    const int src = eightBit ? O : S;  // the 8-bit road converts into a work frame
    std::vector<StreamPass> p;
    if (eightBit) p.push_back({S8, -1, src});
    p.push_back({src, -1, B});
    for (int i = 0; i < 2; ++i) p.push_back({B, -1, T}), p.push_back({T, -1, A});
    p.push_back({A, -1, B});
    for (int i = 0; i < 2; ++i) p.push_back({B, -1, T}), p.push_back({T, -1, B});
    p.push_back({src, -1, A});
    p.push_back({A, -1, A});
    p.push_back({B, A, T});
    p.push_back({T, src, eightBit ? A : O});
    if (eightBit) p.push_back({A, -1, O8});
    return p;
}

// Four threads that wait for each other after every pass (a pass reads what the one before
// wrote), the way the pipeline's operations follow each other.
class PassBarrier {
public:
    void wait() {
        boost::unique_lock<boost::mutex> lock(mutex_);
        const int generation = generation_;
        if (++waiting_ == 4) {
            waiting_ = 0;
            ++generation_;
            done_.notify_all();
        } else {
            done_.wait(lock, [&] { return generation_ != generation; });
        }
    }

private:
    boost::mutex mutex_;
    boost::condition_variable done_;
    int waiting_ = 0, generation_ = 0;
};

// Streams Burn White's passes over frame-sized buffers on four threads, each a quarter of
// the pixels, started once: memory traffic alone, without the cost of starting threads.
double streamFloorMs(int width, int height, bool eightBit) {
    const size_t pixels = size_t(width) * height;
    std::vector<std::vector<float>> floatFrames(5, std::vector<float>(pixels * 4, 0.25f));
    std::vector<std::vector<uint32_t>> byteFrames(2, std::vector<uint32_t>(pixels, 0x80808080u));
    const std::vector<StreamPass> passes = burnPasses(eightBit);
    PassBarrier barrier;
    std::atomic<bool> go{false};
    auto stream = [&](int b) {
        while (!go.load()) boost::this_thread::yield();
        const size_t from = pixels * b / 4, to = pixels * (b + 1) / 4;
        for (const StreamPass& p : passes) {
            if (p.read1 >= 5) {  // 8-bit in, float out
                const uint32_t* in = byteFrames[p.read1 - 5].data();
                float* out = floatFrames[p.write].data();
                for (size_t i = from; i < to; ++i)
                    for (int c = 0; c < 4; ++c) out[4 * i + c] = float((in[i] >> (8 * c)) & 0xFF);
            } else if (p.write >= 5) {  // float in, 8-bit out
                const float* in = floatFrames[p.read1].data();
                uint32_t* out = byteFrames[p.write - 5].data();
                for (size_t i = from; i < to; ++i) {
                    uint32_t w = 0;
                    for (int c = 0; c < 4; ++c) w |= uint32_t(int(in[4 * i + c])) << (8 * c);
                    out[i] = w;
                }
            } else if (p.read2 >= 0) {
                const float* a = floatFrames[p.read1].data();
                const float* b2 = floatFrames[p.read2].data();
                float* out = floatFrames[p.write].data();
                for (size_t i = 4 * from; i < 4 * to; ++i) out[i] = a[i] + b2[i];
            } else {
                const float* a = floatFrames[p.read1].data();
                float* out = floatFrames[p.write].data();
                for (size_t i = 4 * from; i < 4 * to; ++i) out[i] = a[i] * 0.5f;
            }
            barrier.wait();
        }
    };
    boost::thread threads[4];
    for (int b = 0; b < 4; ++b) threads[b] = boost::thread(stream, b);
    Sleep(20);  // let all four be up before the clock starts
    const double start = nowMs();
    go = true;
    for (auto& t : threads) t.join();
    return nowMs() - start;
}

// What the four-band pattern itself costs here: starting and joining four threads that do
// nothing, once per band operation of the render (16 on the float road, 14 on the 8-bit one).
double launchCostMs(bool eightBit) {
    const int launches = eightBit ? 14 : 16;
    const double start = nowMs();
    for (int i = 0; i < launches; ++i) {
        boost::thread threads[4];
        for (auto& t : threads) t = boost::thread([] {});
        for (auto& t : threads) t.join();
    }
    return nowMs() - start;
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

std::string libraryName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int bench(int argc, char** argv) {
    if (argc < 2 || argc > 3) return 2;
    const int renders = argc == 3 ? std::max(1, std::atoi(argv[2])) : 9;
    Plugin plugin(argv[1]);
    if (!plugin.loaded()) {
        std::fprintf(stderr, "%s\n", plugin.error().c_str());
        return 1;
    }
    std::printf("%s: %d renders a case at t = 0.5 after one warm-up, work frames recycled as a "
                "host does.\nfloor: Burn White's frame traffic streamed by 4 running threads "
                "(best of 5); launches: starting and joining 4 idle threads once per band "
                "operation of the render (best of 5)\n",
                libraryName(argv[1]).c_str(), renders);
    std::printf("%-6s %-10s %10s %10s %10s %8s %8s %12s\n", "format", "size", "median ms",
                "min ms", "floor ms", "median/f", "min/f", "launches ms");
    struct Size { int width, height; };
    const Size sizes[] = {{1920, 1080}, {3840, 2160}};
    int failures = 0;
    for (const Size& s : sizes)
        for (PrPixelFormat format : {PrPixelFormat(PixelFormatBgra8), PrPixelFormat(PixelFormatBgraFloat)}) {
            Host host;
            plugin.call(selectorSetup, host);
            if (!host.record()->paramsHandle) {
                HostHandle zeroed = host.newHandle(256);
                std::memset(*zeroed, 0, 256);
                host.record()->paramsHandle = zeroed;
            }
            HostFrame outgoing(s.width, s.height, format), incoming(s.width, s.height, format),
                output(s.width, s.height, format);
            paintSampleClip(outgoing, 0);
            paintSampleClip(incoming, 1);
            host.setFrames(&outgoing, &incoming, &output);
            host.setProgress(1, 2);
            FramePool pool(host);
            std::vector<double> times;
            for (int i = 0; i <= renders; ++i) {
                const double start = nowMs();
                if (plugin.call(selectorExecute, host) != 0) ++failures;
                if (i > 0) times.push_back(nowMs() - start);  // the first run warms up
            }
            double floor = 1e300, launches = 1e300;
            for (int i = 0; i < 5; ++i) {
                floor = std::min(floor, streamFloorMs(s.width, s.height, format == PixelFormatBgra8));
                launches = std::min(launches, launchCostMs(format == PixelFormatBgra8));
            }
            const double med = median(times), best = *std::min_element(times.begin(), times.end());
            char size[32];
            std::snprintf(size, sizeof size, "%dx%d", s.width, s.height);
            std::printf("%-6s %-10s %10.1f %10.1f %10.1f %8.2f %8.2f %12.1f\n",
                        format == PixelFormatBgra8 ? "8-bit" : "float", size, med, best, floor,
                        med / floor, best / floor, launches);
            std::fflush(stdout);
        }
    if (failures) std::printf("%d renders did not return 0\n", failures);
    return failures ? 1 : 0;
}

}  // namespace

SUBHOST_COMMAND(bench, "bench", "<plugin> [renders]  milliseconds per frame beside the memory floor",
                bench);

}  // namespace subhost
