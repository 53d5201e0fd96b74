// Replaces the framework's thread starter for one test (links the CPU framework): counts
// starts, fails the `failAt`-th one the way an exhausted process does, and counts the bodies
// that finished. Band workers and side threads start through it alike.
#pragma once

#include "band_launcher.h"

#include <atomic>
#include <functional>

#include <windows.h>

namespace cputest {

class ThreadStarts {
public:
    explicit ThreadStarts(int failAt = 0) {
        failAt_ = failAt;
        starts_ = 0;
        finished_ = 0;
        cpufx::startBandThread = &start;
    }
    ~ThreadStarts() { cpufx::startBandThread = previous_; }
    static int starts() { return starts_; }
    static int finished() { return finished_; }

private:
    static boost::thread start(const cpufx::BandBody& body) {
        if (++starts_ == failAt_) throw boost::thread_resource_error();
        return boost::thread([body] {
            body();
            ++finished_;
        });
    }
    boost::thread (*previous_)(const cpufx::BandBody&) = cpufx::startBandThread;
    static int failAt_;
    static std::atomic<int> starts_;
    static std::atomic<int> finished_;
};
inline int ThreadStarts::failAt_ = 0;
inline std::atomic<int> ThreadStarts::starts_{0};
inline std::atomic<int> ThreadStarts::finished_{0};

// Replaces the thread starter for one test and holds the bodies of the starts `held` picks (by
// start number, asked on the starting thread) until `together` of them have run at once or
// `limitMs` has passed, recording the most that ran at once: operations that ran one after
// the other never get there. Once `together` have been seen, no body is held any more.
class HeldStarts {
public:
    HeldStarts(std::function<bool(int start)> held, int together, int limitMs) {
        held_ = std::move(held);
        together_ = together;
        limitMs_ = limitMs;
        starts_ = 0;
        running_ = 0;
        most_ = 0;
        cpufx::startBandThread = &start;
    }
    ~HeldStarts() { cpufx::startBandThread = previous_; }
    static int starts() { return starts_; }
    static int most() { return most_; }

private:
    static boost::thread start(const cpufx::BandBody& body) {
        if (!held_(++starts_)) return boost::thread(body);
        return boost::thread([body] {
            const int now = ++running_;
            for (int most = most_; now > most && !most_.compare_exchange_weak(most, now);) {}
            for (int waited = 0; waited < limitMs_ && most_ < together_; waited += 10) Sleep(10);
            body();
            --running_;
        });
    }
    boost::thread (*previous_)(const cpufx::BandBody&) = cpufx::startBandThread;
    static inline std::function<bool(int)> held_;
    static inline int together_ = 0, limitMs_ = 0;
    static inline std::atomic<int> starts_{0}, running_{0}, most_{0};
};

}  // namespace cputest
