#include "cpu_plugin.h"
#include "cpu_transition.h"

#include <exception>

namespace {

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

}  // namespace

extern "C" int32_t xEffect(int16_t selector, EffectRecord** record) {
    // Nothing may unwind into the host: an exception (out of memory, a thread that cannot
    // start) ends the call as a failure.
    try {
        return dispatch(selector, record);
    } catch (...) {
        return resultFailed;
    }
}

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
