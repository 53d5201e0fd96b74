// box_blur_bench [rounds]: milliseconds per box pass on 1920 x 1080 and 3840 x 2160 float
// frames at typical lengths and one longer than either frame, the four band workers on four
// threads: the plain per-pixel workers (plain_box_passes), then each instruction path of the
// framework's workers that this processor has. Beside them the floor: the time the same four
// threads take to read one frame and write another. Cases and floor run in interleaved
// rounds, so that a busy machine slows both alike; the threads run for the whole bench, so
// no thread start is counted. On demand, never a test:
//
//     source tools/wine-env.sh && wine_env_start
//     tools/wine-run.sh build/main/bin/box_blur_bench.exe [rounds]
//     wine_env_stop
#include "bench_clock.h"
#include "cpu_bench.h"
#include "box_blur.h"
#include "plain_box_passes.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace cpufx;

using subhost::median;
using subhost::nowMs;

namespace {


typedef void (*PassWorker)(const float*, int, float*, int, int, int, int, int, int);

// Each band's times over the rounds. An operation lasts as long as its slowest band; on a
// busy machine a band is now and then put aside for another process, so the figures are the
// slowest band's best (min) and typical (median) time rather than those of whole runs.
struct BandTimes {
    std::vector<double> band[4];
    void add(const std::array<double, 4>& ms) {
        for (int b = 0; b < 4; ++b) band[b].push_back(ms[b]);
    }
    double min() const {
        double worst = 0;
        for (const auto& t : band) worst = std::max(worst, *std::min_element(t.begin(), t.end()));
        return worst;
    }
    double median() const {
        double worst = 0;
        for (const auto& t : band) worst = std::max(worst, ::median(t));
        return worst;
    }
};

struct Case {
    std::string pass, path;
    PassWorker worker;
    int length;
    BandTimes ms;
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    struct Size { int width, height; };
    const Size sizes[] = {{1920, 1080}, {3840, 2160}};
    const int lengths[] = {27, 55, 173, 345, 8191};
    // The plain workers, then every instruction path of the framework's own.
    std::vector<BoxPassPathWorkers> paths = {
        {"plain", plainBoxPassHorizontalBand, plainBoxPassVerticalBand}};
    for (const BoxPassPathWorkers& p : boxPassPaths()) paths.push_back(p);
    FourThreads threads;
    std::printf("box passes, four band workers on four running threads; %d rounds, cases and "
                "floor interleaved.\nfloor: the same threads reading one float frame and "
                "writing another. ratio = ms / floor ms (min with min, median with median)\n"
                "framework workers in use on this processor: %s\n",
                rounds, boxPassPathInUse().name);
    for (const Size& s : sizes) {
        const int stride = 4 * s.width;
        std::vector<float> source(size_t(stride) * s.height), destination(source.size());
        std::mt19937 gen(7);
        std::uniform_real_distribution<float> d(0.0f, 1.0f);
        for (float& f : source) f = d(gen);
        const float* src = source.data();
        float* dst = destination.data();
        const size_t floats = source.size();
        const std::function<void(int)> stream = [&](int band) {
            const size_t from = floats * band / 4, to = floats * (band + 1) / 4;
            for (size_t i = from; i < to; ++i) dst[i] = src[i] * 0.5f;
        };
        std::vector<Case> cases;
        for (const char* pass : {"horizontal", "vertical"})
            for (int length : lengths)
                for (const BoxPassPathWorkers& p : paths)
                    cases.push_back({pass, p.name, pass[0] == 'h' ? p.horizontal : p.vertical,
                                     length, {}});
        BandTimes floor;
        threads.time(stream);  // first touch of the destination
        for (int r = 0; r < rounds; ++r) {
            floor.add(threads.time(stream).bandMs);
            for (Case& c : cases)
                c.ms.add(threads.time([&](int band) {
                    c.worker(src, stride, dst, stride, 4 * s.width, s.width, s.height, band,
                             c.length);
                }).bandMs);
        }
        const double floorMin = floor.min(), floorMedian = floor.median();
        std::printf("\n%dx%d  floor: min %.2f ms, median %.2f ms\n", s.width, s.height, floorMin,
                    floorMedian);
        std::printf("%-10s %6s %-10s %8s %8s %9s %9s\n", "pass", "length", "workers", "min ms",
                    "min/f", "median ms", "median/f");
        for (const Case& c : cases) {
            const double lo = c.ms.min(), mid = c.ms.median();
            std::printf("%-10s %6d %-10s %8.2f %8.2f %9.2f %9.2f\n", c.pass.c_str(), c.length,
                        c.path.c_str(), lo, lo / floorMin, mid, mid / floorMedian);
        }
        std::fflush(stdout);
    }
    return 0;
}
