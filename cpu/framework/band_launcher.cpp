#include "band_launcher.h"

namespace cpufx {

namespace {

boost::thread startThread(const BandBody& body) { return boost::thread(body); }

}  // namespace

boost::thread (*startBandThread)(const BandBody& body) = startThread;

bool runFourBands(const BandBodyMaker& makeBody) {
    // Elements of an array are destroyed last to first: threads 3, 2, 1, 0.
    boost::thread threads[4];
    int started = 0;
    try {
        for (; started < 4; ++started) threads[started] = startBandThread(makeBody(started));
    } catch (...) {
        // Out of threads or memory: finish what runs, then report the operation as not done.
    }
    for (int b = 0; b < started; ++b) threads[b].join();
    return started == 4;
}

bool runBands(BandThreads how, const BandBodyMaker& makeBody) {
    if (how == BandThreads::four) return runFourBands(makeBody);
    for (int band = 0; band < 4; ++band) makeBody(band)();
    return true;
}

}  // namespace cpufx
