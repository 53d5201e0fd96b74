// Shared pieces of the render tests: Burn White's parameter record with its defaults, frames
// painted with the sample clips, and a wrapper of the host's tables that fails the N-th
// suite fetch or broker request, as a host can at any moment of a render.
#pragma once

#include "burn_white_params.h"
#include "sample_pictures.h"
#include "substitute_host.h"

#include <cstring>
#include <memory>
#include <string>

namespace rendertest {

using namespace subhost;

inline BurnWhiteParams burnWhiteDefaults() { return BurnWhiteParams{4, 28, 36, 0, 0, 0, 0}; }

// Gives the record a parameter record of its own (what setup makes on its first call).
inline void giveParams(Host& host, const BurnWhiteParams& p = burnWhiteDefaults()) {
    HostHandle h = host.newHandle(sizeof p);
    std::memcpy(*h, &p, sizeof p);
    host.record()->paramsHandle = h;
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
    int fetches() const { return fetches_; }
    int brokerRequests() const { return requests_; }
    bool failed() const { return failed_; }

private:
    static SuiteBroker* brokerFn() {
        FlakyBroker& f = *current_;
        ++f.requests_;
        if (f.suite_.empty() && f.requests_ == f.failAt_) {
            f.failed_ = true;
            return nullptr;
        }
        return &f.broker_;
    }
    static int32_t fetchFn(const char* name, int32_t version, const void** suite) {
        FlakyBroker& f = *current_;
        if (f.suite_ == name && ++f.fetches_ == f.failAt_) {
            f.failed_ = true;
            return -1;
        }
        return f.host_.fetch(name, version, suite);
    }
    static int32_t dropFn(const char* name, int32_t version) { return current_->host_.drop(name, version); }

    static FlakyBroker* current_;
    Host& host_;
    std::string suite_;
    int failAt_;
    int fetches_ = 0, requests_ = 0;
    bool failed_ = false;
    HostTables tables_;
    UtilityFunctions utility_;
    HostTables* original_;
    SuiteBroker broker_ = {fetchFn, dropFn};
};

inline FlakyBroker* FlakyBroker::current_ = nullptr;

}  // namespace rendertest
