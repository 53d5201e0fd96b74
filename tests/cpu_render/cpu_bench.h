// What the CPU kernel benchmarks share: four threads started once, each running band 0..3 of
// a job and then waiting for the next, so that the time of a job is its work alone, without
// the starting of threads; unpadded float frames painted as a clip; the streaming floors
// (bench_streams.h).
#pragma once

#include "bench_clock.h"
#include "bench_streams.h"
#include "float_frame.h"

#include <windows.h>

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

class FourThreads {
public:
    // A job's milliseconds: from its start until the last band is done, and each band's on
    // its own thread.
    struct Times {
        double wholeMs;
        std::array<double, 4> bandMs;
    };

    FourThreads() {
        InitializeCriticalSection(&lock_);
        InitializeConditionVariable(&changed_);
        for (int b = 0; b < 4; ++b) {
            starts_[b] = {this, b};
            threads_[b] = CreateThread(nullptr, 0, run, &starts_[b], 0, nullptr);
        }
    }
    ~FourThreads() {
        EnterCriticalSection(&lock_);
        quit_ = true;
        ++generation_;
        WakeAllConditionVariable(&changed_);
        LeaveCriticalSection(&lock_);
        WaitForMultipleObjects(4, threads_, TRUE, INFINITE);
        for (HANDLE t : threads_) CloseHandle(t);
        DeleteCriticalSection(&lock_);
    }
    FourThreads(const FourThreads&) = delete;
    FourThreads& operator=(const FourThreads&) = delete;

    // Runs the four bands of a job, one on each thread.
    Times time(const std::function<void(int)>& job) {
        EnterCriticalSection(&lock_);
        job_ = &job;
        done_ = 0;
        const double start = subhost::nowMs();
        ++generation_;
        WakeAllConditionVariable(&changed_);
        while (done_ < 4) SleepConditionVariableCS(&changed_, &lock_, INFINITE);
        const double wholeMs = subhost::nowMs() - start;
        LeaveCriticalSection(&lock_);
        return {wholeMs, bandMs_};
    }

private:
    struct Start {
        FourThreads* pool;
        int band;
    };
    static DWORD WINAPI run(void* p) {
        Start* s = static_cast<Start*>(p);
        FourThreads& pool = *s->pool;
        int seen = 0;
        for (;;) {
            EnterCriticalSection(&pool.lock_);
            while (pool.generation_ == seen)
                SleepConditionVariableCS(&pool.changed_, &pool.lock_, INFINITE);
            seen = pool.generation_;
            const bool quit = pool.quit_;
            const std::function<void(int)>* job = pool.job_;
            LeaveCriticalSection(&pool.lock_);
            if (quit) return 0;
            const double start = subhost::nowMs();
            (*job)(s->band);
            pool.bandMs_[s->band] = subhost::nowMs() - start;
            EnterCriticalSection(&pool.lock_);
            if (++pool.done_ == 4) WakeAllConditionVariable(&pool.changed_);
            LeaveCriticalSection(&pool.lock_);
        }
    }

    CRITICAL_SECTION lock_;
    CONDITION_VARIABLE changed_;
    Start starts_[4];
    HANDLE threads_[4];
    const std::function<void(int)>* job_ = nullptr;
    std::array<double, 4> bandMs_ = {};
    int generation_ = 0, done_ = 0;
    bool quit_ = false;
};

// A job's milliseconds on the four threads, or on the calling thread alone (band after band)
// when `oneThread`.
inline double timeJob(FourThreads& pool, const std::function<void(int)>& job, bool oneThread) {
    if (!oneThread) return pool.time(job).wholeMs;
    const double start = subhost::nowMs();
    for (int b = 0; b < 4; ++b) job(b);
    return subhost::nowMs() - start;
}

// A float frame without padding.
struct FloatFrame {
    int width, height, stride;
    std::vector<float> px;
    FloatFrame(int w, int h) : width(w), height(h), stride(4 * w), px(size_t(w) * h * 4) {}
    float* data() { return px.data(); }
};

// A picture rather than noise, so that branches see what a clip gives them: smooth colour
// ramps with a little grain; `alpha(x, y)` gives each pixel's alpha.
inline void paint(FloatFrame& f, unsigned seed, const std::function<float(int x, int y)>& alpha) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> grain(-0.02f, 0.02f);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            float* p = &f.px[(size_t(y) * f.width + x) * 4];
            const float u = float(x) / float(f.width), v = float(y) / float(f.height);
            p[cpufx::channelB] = std::min(1.0f, std::max(0.0f, u + grain(gen)));
            p[cpufx::channelG] = std::min(1.0f, std::max(0.0f, v + grain(gen)));
            p[cpufx::channelR] = std::min(1.0f, std::max(0.0f, 1.0f - u * v + grain(gen)));
            p[cpufx::channelA] = alpha(x, y);
        }
}

using subhost::streamOne;
using subhost::streamTwo;
