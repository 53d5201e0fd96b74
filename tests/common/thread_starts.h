// Replaces the framework's thread starter for one test (links the CPU framework): counts
// starts, fails the `failAt`-th one the way an exhausted process does, and counts the bodies
// that finished. Band workers and side threads start through it alike.
#pragma once

#include "band_launcher.h"

#include <atomic>

namespace cputest {

class ThreadStarts {
public:
    explicit ThreadStarts(int failAt = 0) {
        failAt_ = failAt;
        starts_ = 0;
        finished_ = 0;
        startBandThread = &start;
    }
    ~ThreadStarts() { startBandThread = previous_; }
    static int starts() { return starts_; }
    static int finished() { return finished_; }

private:
    static boost::thread start(const BandBody& body) {
        if (++starts_ == failAt_) throw boost::thread_resource_error();
        return boost::thread([body] {
            body();
            ++finished_;
        });
    }
    boost::thread (*previous_)(const BandBody&) = startBandThread;
    static int failAt_;
    static std::atomic<int> starts_;
    static std::atomic<int> finished_;
};
inline int ThreadStarts::failAt_ = 0;
inline std::atomic<int> ThreadStarts::starts_{0};
inline std::atomic<int> ThreadStarts::finished_{0};

}  // namespace cputest
