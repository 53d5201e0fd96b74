// Roll's and Push's renders linked in process, so that a test can make any of their threads
// fail to start: the two clips prepared side by side and every band worker after them.
#include "travel_test_support.h"

#include "push_render.h"
#include "roll_render.h"
#include "thread_starts.h"

#include <gtest/gtest.h>

#include <string>

using namespace traveltest;

namespace {

struct InProcess {
    const Transition* t;
    int32_t (*renderFrame)(EffectRecord**);
};

// Float road: two side threads (the clips' alpha subcolour), each starting four band workers,
// then four for the join and eight for the two blur passes.
const int floatThreadStarts = 2 + 2 * 4 + 4 + 2 * 4;

TEST(TravelThreads, EveryThreadThatCannotStartEndsTheRenderWith100) {
    for (const InProcess& p : {InProcess{&rollPlugin, roll::renderFrame}, InProcess{&pushPlugin, push::renderFrame}}) {
        for (int failAt = 0; failAt <= floatThreadStarts; ++failAt) {
            const std::string what = std::string(p.t->library) + " start " + std::to_string(failAt);
            Host host;
            host.giveParams(p.t->defaults.data(), p.t->defaults.size());
            Clips clips(9, 6, PixelFormatBgraFloat);
            clips.attach(host);
            host.setProgress(1, 3);
            host.record()->directionBits = 0x02;
            const std::vector<uint8_t> before = clips.output.packedBytes();
            int32_t result;
            int starts, finished;
            {
                ThreadStarts threads(failAt);
                result = p.renderFrame(host.recordHandle());
                starts = ThreadStarts::starts();
                finished = ThreadStarts::finished();
            }
            EXPECT_TRUE(balanced(host)) << what;
            if (failAt == 0) {
                EXPECT_EQ(0, result) << what;
                EXPECT_EQ(floatThreadStarts, starts) << what;
                EXPECT_EQ(starts, finished) << what;
                continue;
            }
            EXPECT_EQ(100, result) << what;
            // Everything that started has been joined: no thread outlives the render.
            EXPECT_EQ(starts - 1, finished) << what;
            // The output is written only by the last operation, which a failure before it
            // never reaches.
            if (failAt <= floatThreadStarts - 8) EXPECT_EQ(before, clips.output.packedBytes()) << what;
        }
    }
}

}  // namespace
