// A transition's render handler driven in process, and the faults every render must survive
// on its side threads and suites.
#pragma once

#include "cpu_fixture.h"
#include "thread_starts.h"

namespace renderbed {

using namespace cputest;

// The clips of an in-process render (their size and the bytes each row has beyond its
// pixels) and the progress's denominator.
struct InProcessFrames {
    int width = 11, height = 7, rowPadding = 0;
    int32_t denominator = 100;
};

// One frame rendered in process by a transition's render handler, on small sample clips.
struct InProcess {
    Host host;
    Clips clips;
    int32_t (*renderFrame)(EffectRecord**);
    template <class Params>
    InProcess(int32_t (*handler)(EffectRecord**), const Params& p, PrPixelFormat format,
              int numerator, uint8_t directionBits = 0, const InProcessFrames& frames = {})
        : clips(frames.width, frames.height, format,
                frames.rowPadding ? frames.width * int(bytesPerPixel(format)) + frames.rowPadding : 0),
          renderFrame(handler) {
        giveParams(host, p);
        clips.attach(host);
        host.setProgress(numerator, frames.denominator);
        host.record()->directionBits = directionBits;
    }
    int32_t render() { return renderFrame(host.recordHandle()); }
};

// A thread that cannot start at `failAt` (among the render's `total` starts) and the PPix
// suite lost at fetch `fetchAt`: each ends the render with 100, with everything handed back.
template <class Make>
void expectEveryFaultRefused(Make make) {
    int total = 0, fetches = 0;
    {
        InProcess r = make();
        ThreadStarts threads;
        FlakyBroker counting(r.host, PPIX_SUITE_NAME, 0);
        ASSERT_EQ(0, r.render());
        total = ThreadStarts::starts();
        fetches = counting.fetches();
    }
    for (int failAt : {1, 2, 3, 7, total / 2, total - 1, total}) {
        InProcess r = make();
        ThreadStarts threads(failAt);
        int32_t result = 0;
        EXPECT_NO_THROW(result = r.render());
        EXPECT_EQ(100, result) << "start " << failAt << " of " << total;
        EXPECT_EQ(ThreadStarts::starts() - 1, ThreadStarts::finished()) << "start " << failAt;
        EXPECT_TRUE(balanced(r.host)) << "start " << failAt;
    }
    for (int fetchAt : {1, 2, 3, fetches / 2, fetches - 1}) {
        InProcess r = make();
        FlakyBroker flaky(r.host, PPIX_SUITE_NAME, fetchAt);
        EXPECT_EQ(100, r.render()) << "fetch " << fetchAt << " of " << fetches;
        EXPECT_TRUE(balanced(r.host)) << "fetch " << fetchAt;
    }
}

}  // namespace renderbed
