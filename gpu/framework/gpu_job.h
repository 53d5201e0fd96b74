// The job record of one GPU frame: everything the render thread needs, collected by the
// render handler on the host's thread.
#pragma once

#include "gpu_transition.h"

#include <cstdint>
#include <cstring>

namespace gpufx {

struct MyThreadInData {
    int32_t outgoingRowBytes;
    int32_t incomingRowBytes;
    int32_t outputRowBytes;
    int32_t width;   // right edge of the output frame's bounds: the width of every frame
    int32_t height;  // bottom edge: the height of every frame
    void* outgoingPixels;
    void* incomingPixels;
    void* outputPixels;
    uint32_t pixelFormat;  // the output frame's; PixelFormatUnknown when it could not be asked
    float progress;        // 0 at the start of the transition, 1 at its end
    int32_t params[maxRecordWords];  // the transition's record; words past it stay 0
    float pixelAspect;     // halved when the host's half-scale flag is set
};

// The transition's record as the job carries it.
template <class Record>
Record jobRecord(const MyThreadInData& job) {
    static_assert(sizeof(Record) <= sizeof job.params, "the record fits in the job's words");
    Record record;
    std::memcpy(&record, job.params, sizeof record);
    return record;
}

}  // namespace gpufx
