// Finds out, before any texture is made, whether the outgoing or the incoming frame holds no
// visible pixel at all (alpha above 0), on eight threads: four row bands of each frame.
#pragma once

#include "gpu_job.h"
#include "thread_launch.h"

#include <cstdint>

namespace gpufx {

// Thread bodies: scan one of four row bands (band 3 takes the remainder) of a frame of
// `height` rows, `width` pixels each, rows `stride` elements apart (32-bit pixels for 8-bit
// frames, floats for float frames), and set `empty` to false at the first visible pixel.
void scanBandAlpha8(const uint32_t* pixels, int32_t stride, int32_t width, int32_t height,
                    int32_t band, bool* empty);
void scanBandAlphaFloat(const float* pixels, int32_t stride, int32_t width, int32_t height,
                        int32_t band, bool* empty);

struct EmptySources {
    bool outgoing;
    bool incoming;
};

// Scans both sources of the job with the scanner of the path. A band whose thread cannot be
// started is scanned on the calling thread instead, so the answer never depends on it. A
// source whose pixels are NULL counts as empty.
EmptySources detectEmptySources(const MyThreadInData& job, bool eightBit,
                                ThreadLauncher launch = launchThread);

}  // namespace gpufx
