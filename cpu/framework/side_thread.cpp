/*
 * Runs a SideBody on a band thread and keeps its bool answer until join. The destructor joins, so
 * no thread outlives its owner. runSideBySide and runTwoChains hold at most two SideThreads at a
 * time, join them in a fixed order and AND their answers.
 */
#include "side_thread.h"

#include <algorithm>

namespace cpufx {

SideThread::SideThread(const SideBody& body) {
    if (!body) return;
    try {
        thread_ = startBandThread(BandBody(boost::bind(&SideThread::run, this, body)));
        // Set only after startBandThread returns, so a throw leaves it false and join answers
        // false.
        started_ = true;
    } catch (...) {
        // Nothing runs: join() reports the failure.
    }
}

SideThread::~SideThread() { join(); }

void SideThread::run(const SideBody& body) {
    // An exception must not end the process from a thread of the host's: it is a failure.
    try {
        result_ = body();
    } catch (...) {
        result_ = false;
    }
}

bool SideThread::join() {
    if (started_ && !joined_) {
        thread_.join();
        joined_ = true;
    }
    return started_ && result_;
}

bool runSideBySide(const SideBody& first, const SideBody& second) {
    SideThread a(first), b(second);
    const bool firstDone = a.join();
    const bool secondDone = b.join();
    return firstDone && secondDone;
}

bool runTwoChains(const std::vector<SideBody>& first, const std::vector<SideBody>& second) {
    const std::vector<SideBody>* chains[2] = {&first, &second};
    std::unique_ptr<SideThread> running[2];
    bool ok[2] = {true, true};
    for (int c = 0; c < 2; ++c)
        if (!chains[c]->empty()) running[c].reset(new SideThread(chains[c]->front()));
    // Steps follow the longer chain. A chain that is shorter, failed or empty has no running
    // thread and is skipped.
    const size_t steps = std::max(first.size(), second.size());
    for (size_t s = 1; s <= steps; ++s)
        for (int c = 0; c < 2; ++c) {
            if (!running[c]) continue;
            ok[c] = running[c]->join();
            running[c].reset();
            // Example: with chains of 2 and 1 steps, s = 1 joins first[0] and starts first[1],
            // then joins second[0]. s = 2 joins first[1].
            if (ok[c] && s < chains[c]->size()) running[c].reset(new SideThread((*chains[c])[s]));
        }
    return ok[0] && ok[1];
}

}  // namespace cpufx
