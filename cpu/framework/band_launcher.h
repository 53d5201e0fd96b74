// The four-band launcher: one worker thread per band, started in band order 0..3, joined in
// the same order, and destroyed 3..0. Every operation launcher of the CPU generation fetches
// its pixels (host_frames.h) and then hands this its worker, bound to its arguments:
//
//     return runFourBands([&](int band) {
//         return BandBody(boost::bind(myWorkerBand, src.pixels, src.stride, ..., band, amount));
//     });
#pragma once

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/thread/thread.hpp>

namespace cpufx {

typedef boost::function<void()> BandBody;
typedef boost::function<BandBody(int bandIndex)> BandBodyMaker;

// Runs the four band bodies on four threads and returns when all started ones are done.
// False when a thread could not be started: the threads already started are joined first and
// nothing is thrown.
bool runFourBands(const BandBodyMaker& makeBody);

// Which an operation uses: four threads, or the same four band bodies one after the other on
// the calling thread (for the operations that run unsplit; always true).
enum class BandThreads { four, callingThread };
bool runBands(BandThreads how, const BandBodyMaker& makeBody);

// Starts the thread of one band body. Replaceable so that a test can make a start fail the
// way an exhausted process does (by throwing boost::thread_resource_error).
extern boost::thread (*startBandThread)(const BandBody& body);

}  // namespace cpufx
