// The test bed of the CPU transitions: frames painted with the sample clips, a loaded plug-in
// with its record, a broker that fails the N-th fetch, and the balance check every render
// must pass. Shared by the tests of every CPU transition, through the built libraries and in
// process.
#pragma once

#include "sample_pictures.h"
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace cputest {

using namespace subhost;

// Gives the record a parameter record with these words.
inline void giveParams(Host& host, std::initializer_list<int32_t> words) {
    host.giveParams(words.begin(), words.size());
}
inline void giveParams(Host& host, const std::vector<int32_t>& words) {
    host.giveParams(words.data(), words.size());
}
template <class Params>
inline void giveParams(Host& host, const Params& p) {
    static_assert(sizeof p % 4 == 0, "a record of int32 words");
    host.giveParams(reinterpret_cast<const int32_t*>(&p), sizeof p / 4);
}

// Three frames of one size and format, with the sample clips.
struct Clips {
    HostFrame outgoing, incoming, output;
    Clips(int width, int height, PrPixelFormat format, int rowBytes = 0,
          GuardEdge edge = GuardEdge::end)
        : outgoing(width, height, format, rowBytes, edge),
          incoming(width, height, format, rowBytes, edge),
          output(width, height, format, rowBytes, edge) {
        paintSampleClip(outgoing, 0);
        paintSampleClip(incoming, 1);
    }
    void attach(Host& host) { host.setFrames(&outgoing, &incoming, &output); }
};

// Replaces the record's host tables by a copy whose broker answers through the Host but
// fails the `failAt`-th fetch of `suite` (leaving the variable NULL) or, with suite empty,
// the `failAt`-th broker request. One at a time.
class FlakyBroker {
public:
    FlakyBroker(Host& host, const std::string& suite, int failAt)
        : host_(host), suite_(suite), failAt_(failAt) {
        current_ = this;
        tables_ = *host.record()->hostTables;
        utility_ = *tables_.utilityFunctions;
        utility_.suiteBroker = &brokerFn;
        tables_.utilityFunctions = &utility_;
        original_ = host.record()->hostTables;
        host.record()->hostTables = &tables_;
    }
    ~FlakyBroker() {
        host_.record()->hostTables = original_;
        current_ = nullptr;
    }
    int fetches() const { return int(fetches_); }
    int brokerRequests() const { return int(requests_); }
    bool failed() const { return failed_ != 0; }

private:
    // Operations running side by side call these from several threads: the counts are
    // interlocked, so exactly one call is the failing one.
    static SuiteBroker* brokerFn() {
        FlakyBroker& f = *current_;
        const LONG n = InterlockedIncrement(&f.requests_);
        if (f.suite_.empty() && n == f.failAt_) {
            f.failed_ = 1;
            return nullptr;
        }
        return &f.broker_;
    }
    static int32_t fetchFn(const char* name, int32_t version, const void** suite) {
        FlakyBroker& f = *current_;
        if (f.suite_ == name && InterlockedIncrement(&f.fetches_) == f.failAt_) {
            f.failed_ = 1;
            return -1;
        }
        return f.host_.fetch(name, version, suite);
    }
    static int32_t dropFn(const char* name, int32_t version) { return current_->host_.drop(name, version); }

    static FlakyBroker* current_;
    Host& host_;
    std::string suite_;
    int failAt_;
    volatile LONG fetches_ = 0, requests_ = 0;
    volatile LONG failed_ = 0;
    HostTables tables_;
    UtilityFunctions utility_;
    HostTables* original_;
    SuiteBroker broker_ = {fetchFn, dropFn};
};

inline FlakyBroker* FlakyBroker::current_ = nullptr;

// A built plug-in, loaded once per test, that the test must find.
#define LOAD_PLUGIN(var, library)                          \
    ::subhost::Plugin var(::subhost::pluginPath(library)); \
    ASSERT_TRUE(var.loaded()) << var.error()

// Every suite dropped, every work frame disposed.
inline ::testing::AssertionResult balanced(const Host& host) {
    std::string why;
    if (host.balanced(&why) && host.liveCreatedFrames() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why << host.liveCreatedFrames() << " frames live";
}

// One frame through `host`, which holds its record already, as the host renders it: the frames
// attached, the progress and the direction bits set, the render called. What it answers.
inline int32_t executeFrame(Plugin& plugin, Host& host, HostFrame& outgoing, HostFrame& incoming,
                            HostFrame& output, int32_t numerator, int32_t denominator = 100,
                            uint8_t directionBits = 0) {
    host.setFrames(&outgoing, &incoming, &output);
    host.setProgress(numerator, denominator);
    host.record()->directionBits = directionBits;
    return plugin.call(selectorExecute, host);
}

// The same, with the checks every render must pass: every suite and work frame handed back,
// the output's row padding untouched.
inline int32_t renderChecked(Plugin& plugin, Host& host, HostFrame& outgoing, HostFrame& incoming,
                             HostFrame& output, int32_t numerator, int32_t denominator = 100,
                             uint8_t directionBits = 0) {
    const int32_t result = executeFrame(plugin, host, outgoing, incoming, output, numerator,
                                        denominator, directionBits);
    EXPECT_TRUE(balanced(host));
    EXPECT_TRUE(output.paddingIntact());
    return result;
}

// One checked frame on a fresh host whose record holds `words` (the words themselves or a
// parameter record).
template <class Words>
int32_t render(Plugin& plugin, const Words& words, HostFrame& outgoing, HostFrame& incoming,
               HostFrame& output, int32_t numerator, int32_t denominator = 100, uint8_t directionBits = 0) {
    Host host;
    giveParams(host, words);
    return renderChecked(plugin, host, outgoing, incoming, output, numerator, denominator, directionBits);
}
template <class Words>
int32_t render(Plugin& plugin, const Words& words, Clips& clips, int32_t numerator,
               int32_t denominator = 100, uint8_t directionBits = 0) {
    return render(plugin, words, clips.outgoing, clips.incoming, clips.output, numerator,
                  denominator, directionBits);
}

// Frame sizes small enough for a test and awkward enough to catch band and padding faults:
// one pixel, fewer rows than bands, odd widths, a height that is not a multiple of four.
struct Shape {
    int width, height;
};
inline std::vector<Shape> awkwardShapes() { return {{1, 1}, {3, 3}, {9, 1}, {31, 17}}; }
const int rowPaddingBytes = 36;  // not a multiple of a float pixel

}  // namespace cputest
