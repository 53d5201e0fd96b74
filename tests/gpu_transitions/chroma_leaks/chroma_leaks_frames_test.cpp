// Chroma Leaks frames through the built library and the substitute host: the host protocol of
// a frame, the look at the ends and along a sweep, the three chain cases, padded rows, the
// thumbnail and two frames rendering at once; and frames run in this process through the
// framework's render thread, with a pass that does not build and against the library.
#include "chroma_leaks_fixture.h"
#include "chroma_leaks_passes.h"
#include "chroma_leaks_shaders.h"
#include "render_handler.h"
#include "render_thread.h"

#include <boost/thread.hpp>

#include <algorithm>

using namespace gpufx;
using namespace subhost;
using namespace leaks;

namespace {

Plugin& plugin() {
    // The library is loaded once, on first use, and shared by every test in this file; the first
    // frame test asserts that the load worked.
    static Plugin p(leaksLibrary());
    return p;
}

using gpubed::maxSteps;
using gpubed::meanDifference;

// Each format renders three frames on one host: progress 0 must match the outgoing clip, progress
// 100 the incoming one, and progress 50 must differ from both.
TEST(ChromaLeaksFrame, EndsShowTheClipsAndTheMiddleShowsLight) {
    ASSERT_TRUE(plugin().loaded()) << plugin().error();
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        LeaksFrame f(320, 180, format);
        f.host.setProgress(0, 100);
        EXPECT_EQ(0, plugin().call(selectorExecute, f.host));
        // Textures hold 8 bits per channel in both paths, so a float clip comes back within
        // half a step of its value.
        EXPECT_LE(maxSteps(f.output, f.outgoing), 0.51f);
        f.host.setProgress(100, 100);
        EXPECT_EQ(0, plugin().call(selectorExecute, f.host));
        EXPECT_LE(maxSteps(f.output, f.incoming), 0.51f);
        f.host.setProgress(50, 100);
        EXPECT_EQ(0, plugin().call(selectorExecute, f.host));
        EXPECT_GT(meanDifference(f.output, f.outgoing), 0.1f);
        EXPECT_GT(meanDifference(f.output, f.incoming), 0.1f);
        std::string why;
        // The host's bookkeeping must balance after all three frames.
        EXPECT_TRUE(f.host.balanced(&why)) << why;
        // Bytes outside the picture rows must be left untouched.
        EXPECT_TRUE(f.output.paddingIntact());
    }
}

TEST(ChromaLeaksFrame, SweepHasNoJumpAndTheLightIsSaturated) {
    // Progress runs over 49 frames, 0/48 through 48/48, and each output is compared with the one
    // before it.
    const int frames = 48;
    LeaksFrame f(192, 108, PixelFormatBgra8);
    HostFrame previous(192, 108, PixelFormatBgra8);
    // Starting from the outgoing clip means the first comparison is frame 0 against the clip
    // itself.
    previous.copyPixelsFrom(f.outgoing);
    float largest = 0, saturation = 0;
    for (int i = 0; i <= frames; ++i) {
        f.host.setProgress(i, frames);
        ASSERT_EQ(0, plugin().call(selectorExecute, f.host));
        largest = std::max(largest, meanDifference(f.output, previous));
        previous.copyPixelsFrom(f.output);
        // Saturation is measured only on the middle frame (24 of 48). Each pixel contributes (max
        // - min) / max of its colour channels, and black pixels contribute 0.
        if (i == frames / 2)
            for (int y = 0; y < 108; ++y)
                for (int x = 0; x < 192; ++x) {
                    float p[4];
                    f.output.get(x, y, p);
                    const float hi = std::max(p[0], std::max(p[1], p[2]));
                    const float lo = std::min(p[0], std::min(p[1], p[2]));
                    saturation += hi > 0 ? (hi - lo) / hi : 0;
                }
    }
    // One frame of 48 never moves the picture by more than a few percent on average.
    EXPECT_LT(largest, 0.06f);
    // The mean over the 192 * 108 = 20736 pixels must exceed 0.4.
    EXPECT_GT(saturation / (192 * 108), 0.4f);
}

// Light added to a dark frame by a single bright spot, summed along the row and along the
// column through the spot.
void lightAround(int angle, float& alongRow, float& alongColumn) {
    // Both clips are black with a white 7x7 square at 77..83. Light is summed along row 80 and
    // column 80, skipping 69..91 so that the spot itself and its nearest pixels do not count.
    const int w = 160, h = 160;
    LeaksFrame f(w, h, PixelFormatBgra8);
    auto spot = [&](int x, int y, float p[4]) {
        const bool lit = std::abs(x - 80) < 4 && std::abs(y - 80) < 4;
        p[0] = p[1] = p[2] = lit ? 1.0f : 0.0f;
        p[3] = 1.0f;
    };
    f.outgoing.fill(spot);
    f.incoming.fill(spot);
    // Word 0 of the record is the angle, as stored by storeDefaults.
    f.host.params()[0] = angle;
    f.host.setProgress(50, 100);
    ASSERT_EQ(0, plugin().call(selectorExecute, f.host));
    alongRow = alongColumn = 0;
    for (int i = 0; i < w; ++i) {
        if (std::abs(i - 80) < 12) continue;
        float p[4];
        f.output.get(i, 80, p);
        alongRow += p[0] + p[1] + p[2];
        f.output.get(80, i, p);
        alongColumn += p[0] + p[1] + p[2];
    }
}

TEST(ChromaLeaksFrame, StreaksRunInTheDialsDirection) {
    float row, column;
    lightAround(90, row, column);
    // At 90 degrees the light along the row must exceed twice that along the column; at 0 the
    // column must dominate in the same way.
    EXPECT_GT(row, 2 * column) << row << " " << column;
    lightAround(0, row, column);
    EXPECT_GT(column, 2 * row) << row << " " << column;
}

TEST(ChromaLeaksFrame, OneEmptyClipTakesTheOneSourceChain) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat})
        for (bool emptyOutgoing : {true, false}) {
            LeaksFrame f(128, 72, format);
            (emptyOutgoing ? f.outgoing : f.incoming).fillSolid(0.3f, 0.6f, 0.9f, 0.0f);
            for (int p : {0, 100}) {
                f.host.setProgress(p, 100);
                ASSERT_EQ(0, plugin().call(selectorExecute, f.host));
                // At the ends the output still matches the clip of that end, whether it is empty
                // or present.
                EXPECT_LE(maxSteps(f.output, p == 0 ? f.outgoing : f.incoming), 0.51f)
                    << "empty " << (emptyOutgoing ? "outgoing" : "incoming") << " at " << p;
            }
            // On the way the present clip burns out into light over the empty one.
            f.host.setProgress(emptyOutgoing ? 30 : 70, 100);
            ASSERT_EQ(0, plugin().call(selectorExecute, f.host));
            EXPECT_GT(meanDifference(f.output, emptyOutgoing ? f.incoming : f.outgoing), 0.05f);
        }
}

TEST(ChromaLeaksFrame, BothClipsEmptyGiveAnEmptyFrame) {
    LeaksFrame f(64, 36, PixelFormatBgraFloat);
    f.outgoing.fillSolid(0, 0, 0, 0);
    f.incoming.fillSolid(0, 0, 0, 0);
    // Frames at 0, 40 and 100 are checked, and each must come out with alpha 0 at pixel (10, 10).
    for (int p : {0, 40, 100}) {
        f.host.setProgress(p, 100);
        ASSERT_EQ(0, plugin().call(selectorExecute, f.host));
        float px[4];
        f.output.get(10, 10, px);
        EXPECT_EQ(0.0f, px[3]) << p;
    }
}

TEST(ChromaLeaksFrame, PaddedRowsRenderAsPackedOnes) {
    for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
        LeaksFrame packed(100, 60, format);
        // Each row carries 48 spare bytes beyond its pixels, so the module has to step by rowBytes
        // rather than by the width.
        LeaksFrame padded(100, 60, format, 100 * int(bytesPerPixel(format)) + 48);
        for (LeaksFrame* f : {&packed, &padded}) {
            f->host.setProgress(45, 100);
            ASSERT_EQ(0, plugin().call(selectorExecute, f->host));
        }
        // Padding must not change the picture at all; the difference has to be exactly 0.
        EXPECT_EQ(0.0f, packed.output.maxDifference(padded.output));
        EXPECT_TRUE(padded.output.paddingIntact());
    }
}

TEST(ChromaLeaksFrame, HostProtocolOfAFrame) {
    {  // no suite broker: 100, nothing touched
        LeaksFrame f(32, 16, PixelFormatBgra8);
        const auto before = f.output.packedBytes();
        f.host.faults.noBroker = true;
        // Without a broker the call returns 100 and no suite fetch is even attempted, so
        // fetchTries stays empty.
        EXPECT_EQ(100, plugin().call(selectorExecute, f.host));
        EXPECT_EQ(before, f.output.packedBytes());
        EXPECT_EQ(0, f.host.counters().fetchTries.size());
    }
    {  // no frame suite: 0, nothing touched
        LeaksFrame f(32, 16, PixelFormatBgra8);
        const auto before = f.output.packedBytes();
        f.host.faults.missingSuites.insert(PPIX_SUITE_NAME);
        EXPECT_EQ(0, plugin().call(selectorExecute, f.host));
        EXPECT_EQ(before, f.output.packedBytes());
    }
    {  // a format the module does not offer: 0, nothing touched
        const PrPixelFormat other = 0x32315659;
        // The output is compared in packed form before and after, so even one written pixel would
        // show.
        LeaksFrame f(32, 16, other);
        const auto before = f.output.packedBytes();
        f.host.setProgress(50, 100);
        EXPECT_EQ(0, plugin().call(selectorExecute, f.host));
        EXPECT_EQ(before, f.output.packedBytes());
        std::string why;
        EXPECT_TRUE(f.host.balanced(&why)) << why;
    }
    {  // the frame suite is fetched twice and dropped twice
        LeaksFrame f(32, 16, PixelFormatBgraFloat);
        EXPECT_EQ(0, plugin().call(selectorExecute, f.host));
        // Every fetch of the frame suite is matched by a drop.
        EXPECT_EQ(2, f.host.counters().fetched.at(PPIX_SUITE_NAME));
        EXPECT_EQ(2, f.host.counters().dropped.at(PPIX_SUITE_NAME));
    }
}

TEST(ChromaLeaksFrame, ZeroDenominatorRendersTheStart) {
    LeaksFrame f(64, 36, PixelFormatBgra8);
    // A zero denominator must give exactly the outgoing frame, not a division result.
    f.host.setProgress(7, 0);
    EXPECT_EQ(0, plugin().call(selectorExecute, f.host));
    EXPECT_EQ(0.0f, f.output.maxDifference(f.outgoing));
}

TEST(ChromaLeaksFrame, ThumbnailIsFlattenedOnlyIn8BitAt160x120) {
    // Only the exact case of 160x120 in 8 bits is flattened; one more row, or the float format,
    // keeps the transparent result.
    struct Case { int w, h; PrPixelFormat format; bool flattened; } cases[] = {
        {160, 120, PixelFormatBgra8, true},
        {160, 121, PixelFormatBgra8, false},
        {160, 120, PixelFormatBgraFloat, false},
    };
    for (const Case& c : cases) {
        LeaksFrame f(c.w, c.h, c.format);
        f.outgoing.fillSolid(1.0f, 0.0f, 0.0f, 0.0f);  // transparent blue: the empty-outgoing chain
        f.host.setProgress(0, 100);
        ASSERT_EQ(0, plugin().call(selectorExecute, f.host));
        float p[4];
        f.output.get(5, 5, p);
        if (c.flattened) {
            // The flattened case is opaque, with green and red at 63/255; in BGRA order p[1] is
            // green and p[2] is red.
            EXPECT_EQ(1.0f, p[3]);
            EXPECT_NEAR(63 / 255.0f, p[1], 1e-6);
            EXPECT_NEAR(63 / 255.0f, p[2], 1e-6);
        } else {
            EXPECT_EQ(0.0f, p[3]) << c.w << "x" << c.h;
        }
    }
}

// ---- two frames at once -------------------------------------------------------------------
// The substitute host's counters are not made for two threads, so both records go through
// tables whose broker and frame-bounds calls are serialised; the plug-in itself is called
// without any lock.

boost::mutex hostLock;
int32_t lockedFetch(const char* n, int32_t v, const void** s) {
    // Each broker call takes hostLock before forwarding to the current host, so the two threads
    // never update its counters at the same time.
    boost::lock_guard<boost::mutex> g(hostLock);
    return Host::current()->fetch(n, v, s);
}
int32_t lockedDrop(const char* n, int32_t v) {
    boost::lock_guard<boost::mutex> g(hostLock);
    return Host::current()->drop(n, v);
}
SuiteBroker lockedBroker = {lockedFetch, lockedDrop};
SuiteBroker* lockedSuiteBroker() { return &lockedBroker; }
// Frame bounds go through the same lock as the broker calls.
int32_t lockedBounds(PPixHand frame, RECT* bounds) {
    boost::lock_guard<boost::mutex> g(hostLock);
    return Host::current()->frameBounds(frame, bounds);
}
// Only the broker getter and the bounds function are set; the other members are value-initialised
// by the empty braces.
UtilityFunctions lockedUtility = {{}, lockedSuiteBroker};
FrameFunctions lockedFrames = {{}, lockedBounds};

struct Job {
    // Each job gets its own three 96x54 frames and its own host record.
    explicit Job(PrPixelFormat format, int progress) : frames(96, 54, format), progress(progress) {}
    LeaksFrame frames;
    int progress;
    // Output bytes from rendering the job alone, on one thread, used as the reference.
    std::vector<uint8_t> alone;
};

TEST(ChromaLeaksFrame, TwoHostThreadsRenderAsOneThreadDoes) {
    // Host::current() in the locked functions resolves to this host, and its record supplies the
    // tables copied below.
    Host host;  // current host behind the locked tables
    std::vector<std::unique_ptr<Job>> jobs;
    // Eight jobs alternate 8-bit and float, at progress 10, 21, 32 and so on up to 87.
    for (int i = 0; i < 8; ++i)
        jobs.emplace_back(new Job(i % 2 ? PixelFormatBgraFloat : PixelFormatBgra8, 10 + 11 * i));
    // Reference: each job alone.
    for (auto& j : jobs) {
        j->frames.host.setProgress(j->progress, 100);
        ASSERT_EQ(0, plugin().call(selectorExecute, j->frames.host));
        j->alone = j->frames.output.packedBytes();
        // Clearing the output means the threaded run must write every pixel again to match the
        // reference.
        j->frames.output.fillSolid(0, 0, 0, 0);
    }
    // Records of their own for the two threads, pointing at the locked tables.
    std::vector<uint8_t> tables(0x24);
    // The host's tables are copied whole, then only the utility and frame pointers are replaced,
    // so every other entry stays as the host set it.
    std::memcpy(tables.data(), host.record()->hostTables, 0x24);
    auto* t = reinterpret_cast<HostTables*>(tables.data());
    t->utilityFunctions = &lockedUtility;
    t->frameFunctions = &lockedFrames;
    // Thread a renders the even jobs (all 8-bit) and thread b the odd ones (all float), three
    // rounds each, so each output is rewritten and must still equal its reference.
    auto renderAll = [&](int parity) {
        for (int round = 0; round < 3; ++round)
            for (size_t i = parity; i < jobs.size(); i += 2) {
                Job& j = *jobs[i];
                EffectRecord record;
                // Each call gets a private copy of the job's record whose hostTables points at the
                // locked tables; the job's own record is never changed.
                std::memcpy(&record, j.frames.host.record(), sizeof record);
                record.hostTables = t;
                EffectRecord* handle = &record;
                // The entry point is called directly and without a lock, so only the host side is
                // serialised while the plug-in runs concurrently.
                EffectEntry entry = reinterpret_cast<EffectEntry>(
                    GetProcAddress(plugin().module(), "xEffect"));
                entry(selectorExecute, &handle);
            }
    };
    boost::thread a(renderAll, 0), b(renderAll, 1);
    a.join();
    b.join();
    // Every job's output must match its single-thread reference byte for byte.
    for (auto& j : jobs) EXPECT_EQ(j->alone, j->frames.output.packedBytes()) << j->progress;
}

// ---- in this process ---------------------------------------------------------------------

MyThreadInData jobOf(LeaksFrame& f, int progress) {
    // The progress is set on the record first, because the render job is collected from that
    // record.
    f.host.setProgress(progress, 100);
    MyThreadInData job;
    collectRenderJob(f.host.recordHandle(), 10, &job);
    return job;
}

TEST(ChromaLeaksInProcess, PassThatDoesNotBuildShowsItsCode) {
    // Half a program does not compile; a program whose fragment stage has no main does not link.
    static const StoredShader halfPass1Fragment = {leaksPass1Fragment.bytes,
                                                   leaksPass1Fragment.length / 2, 1875};
    static const StoredShader halfPass2Fragment = {leaksPass2Fragment.bytes,
                                                   leaksPass2Fragment.length / 2, 1909};
    static const StoredShader halfVertex = {leaksPass1Vertex.bytes, leaksPass1Vertex.length / 2, 139};
    struct Case { LeakPass pass; bool vertex; const StoredShader* source; int code; bool oneSource; } cases[] = {
        {leakPass1, false, &halfPass1Fragment, 400201, false},
        {leakPass1, true, &halfVertex, 400200, false},
        {leakPass2, false, &halfPass2Fragment, 400211, false},
        {leakPass2OneSource, false, &halfPass2Fragment, 400211, true},
        {leakPass1OneSource, false, &halfPass1Fragment, 400201, true},
    };
    for (const Case& c : cases)
        for (PrPixelFormat format : {PixelFormatBgra8, PixelFormatBgraFloat}) {
            // The pass table is copied so the shared chromaLeaksPrograms stays untouched; only the
            // local copy gets the broken stage.
            PassProgram programs[leakPassCount];
            std::copy(chromaLeaksPrograms, chromaLeaksPrograms + leakPassCount, programs);
            (c.vertex ? programs[c.pass].vertex : programs[c.pass].fragment) = c.source;
            TransitionRender broken = transitionRender;
            broken.programs = programs;
            LeaksFrame f(240, 20, format);
            // An empty incoming clip makes the frame take the one-source passes, which these cases
            // break.
            if (c.oneSource) f.incoming.fillSolid(0, 0, 0, 0);
            const MyThreadInData job = jobOf(f, 40);
            renderTransitionFrame(&job, broken, wglGetProcAddress);
            EXPECT_EQ(expectedPicture(f.output, c.code), f.output.packedBytes()) << c.code;
        }
}

TEST(ChromaLeaksInProcess, SameFrameInProcessAsThroughTheLibrary) {
    // Two separate frame sets with the same content, one for each path, so neither run can see the
    // other's output.
    LeaksFrame a(80, 45, PixelFormatBgra8), b(80, 45, PixelFormatBgra8);
    a.host.setProgress(33, 100);
    ASSERT_EQ(0, plugin().call(selectorExecute, a.host));
    const MyThreadInData job = jobOf(b, 33);
    renderTransitionFrame(&job, transitionRender, wglGetProcAddress);
    // The in-process render through wglGetProcAddress must give the same bytes as the library at
    // progress 33.
    EXPECT_EQ(a.output.packedBytes(), b.output.packedBytes());
}

}  // namespace
