// Whole operations or chains run beside the caller, each on a thread of its own (a clip
// prepared while the other is, a burn line beside a glow layer). A body answers whether it
// did its work; the answer is kept until the thread is joined. A thread that cannot start
// (out of threads or memory) is not an exception: it joins as a failure, so the render can
// dispose its work frames and end with 100.
//
//     SideThread first(boost::bind(alphaSubcolor, record, out, a, &bounds, format, color));
//     SideThread second(...);
//     const bool both = first.join() & second.join();   // joined first, then second
#pragma once

#include "band_launcher.h"

#include <boost/function.hpp>
#include <boost/thread/thread.hpp>

#include <memory>
#include <vector>

namespace cpufx {

typedef boost::function<bool()> SideBody;

class SideThread {
public:
    // Starts `body` on a thread of its own (through startBandThread, so that a test can make
    // the start fail). An empty body starts nothing and joins as a failure.
    explicit SideThread(const SideBody& body);
    // Joins a thread that was never joined, so none outlives its scope.
    ~SideThread();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    // Waits for the body; true when it started, returned true and threw nothing. Later calls
    // give the same answer.
    bool join();

private:
    void run(const SideBody& body);

    boost::thread thread_;
    bool started_ = false;
    bool joined_ = false;
    bool result_ = false;
};

// Runs two bodies side by side, each on a thread of its own, and joins the first, then the
// second. True when both did their work.
bool runSideBySide(const SideBody& first, const SideBody& second);

// Two chains of steps, one per clip, side by side: each step runs on a thread of its own,
// started as soon as the chain's step before it is joined. Step s of the first chain is
// joined before step s of the second; a chain whose step failed starts nothing more. True
// when every step of both chains did its work.
//
//     first:  prepare A ---join--> blur A ---------------join
//     second: prepare B ------------join--> blur B ------------join
bool runTwoChains(const std::vector<SideBody>& first, const std::vector<SideBody>& second);

}  // namespace cpufx
