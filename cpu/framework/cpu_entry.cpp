#include "cpu_plugin.h"
#include "cpu_transition.h"

#include <boost/thread/detail/tss_hooks.hpp>

#include <exception>

namespace cpufx {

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

int32_t dispatch(int16_t selector, EffectRecord** record) {
    switch (selector) {
    case selectorExecute: return renderTransitionFrame(record);
    case selectorSetup: return setupParameters(record);
    case selectorDisposeHandle: return releaseDisposableHandle(record);
    case selectorCleanup: return 0;
    case selectorPixelFormats: return offerPixelFormat(record);
    case selectorGetVersion: return 2;
    default: return resultUnhandled;
    }
}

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

}  // namespace

int32_t renderTransitionFrame(EffectRecord** record) { return cpuTransition.renderFrame(record); }

int32_t releaseDisposableHandle(EffectRecord** record) {
    (*record)->hostTables->memoryFunctions->releaseHandle((*record)->disposableHandle);
    return 0;
}

int32_t offerPixelFormat(EffectRecord** record) {
    EffectRecord& r = **record;
    if (r.formatQueryIndex != 0 || r.recordVersion < 9) return 1;
    r.offeredPixelFormat = int32_t(PixelFormatBgraFloat);
    return 0;
}

}  // namespace cpufx

// The library's one export, outside the framework's namespace: the host finds it by this name.
extern "C" int32_t xEffect(int16_t selector, EffectRecord** record) {
    // A damaged call (no record, or a record block the host has lost) is answered as a
    // failure without touching anything, rather than taking the host down with it.
    if (!cpufx::recordUsable(selector, record)) return cpufx::resultFailed;
    // Nothing may unwind into the host: an exception (out of memory, a thread that cannot
    // start) ends the call as a failure.
    try {
        return cpufx::dispatch(selector, record);
    } catch (...) {
        return cpufx::resultFailed;
    }
}
