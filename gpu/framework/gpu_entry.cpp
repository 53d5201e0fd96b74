#include "gpu_plugin.h"

#include <boost/thread/detail/tss_hooks.hpp>

namespace gpufx {

namespace {

// Boost.Thread, linked in statically, is not told by Windows when the library is unloaded: the
// TLS index it takes for its thread data when the first thread starts would stay taken after
// every load that rendered. Windows runs this destructor when it unloads the library (every
// thread of the library has been joined by then); it hands Boost.Thread the two calls its
// own DLL build makes on unloading.
struct ThreadLibraryRelease {
    ~ThreadLibraryRelease() {
        boost::on_thread_exit();
        boost::on_process_exit();
    }
} const threadLibraryRelease;

enum : int32_t { resultUnhandled = -100, resultFailed = 100 };

// Whether a selector that works on the transition record can: the record is there and, on
// setup, a parameter record the host hands back still has its block.
bool recordUsable(int16_t selector, EffectRecord** record) {
    switch (selector) {
    case selectorExecute:
    case selectorDisposeHandle:
    case selectorPixelFormats: return record && *record;
    case selectorSetup: return record && *record && (!(*record)->paramsHandle || *(*record)->paramsHandle);
    default: return true;
    }
}

int32_t offerPixelFormat(EffectRecord& r) {
    if (r.recordVersion < 9) return 1;
    switch (r.formatQueryIndex) {
    case 0: r.offeredPixelFormat = int32_t(PixelFormatBgra8); return 0;
    case 1: r.offeredPixelFormat = int32_t(PixelFormatBgraFloat); return 0;
    default: return 1;
    }
}

int32_t dispatch(int16_t selector, EffectRecord** record) {
    switch (selector) {
    case selectorExecute: return renderFrame(record);
    case selectorSetup: return setupParameters(record);
    case selectorDisposeHandle:
        (*record)->hostTables->memoryFunctions->releaseHandle((*record)->disposableHandle);
        return 0;
    case selectorCleanup: return 0;
    case selectorPixelFormats: return offerPixelFormat(**record);
    case selectorGetVersion: return 2;
    default: return resultUnhandled;
    }
}

}  // namespace

}  // namespace gpufx

// The library's one export, under its undecorated C name: the only name of the GPU framework
// outside `gpufx`.
extern "C" int32_t xEffect(int16_t selector, EffectRecord** record) {
    // A damaged call (no record, or a record block the host has lost) is answered as the
    // render answers a host without suites, touching nothing, rather than taking the host
    // down with it: there is no frame to paint an error picture into.
    if (!gpufx::recordUsable(selector, record)) return gpufx::resultFailed;
    // Nothing may unwind into the host. The render path reports its failures in the frame
    // and setup always answers 0, so an escaping exception ends the call with 0.
    try {
        return gpufx::dispatch(selector, record);
    } catch (...) {
        return 0;
    }
}
