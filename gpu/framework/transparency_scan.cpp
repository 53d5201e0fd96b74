/*
 * Decides whether each of the two frames is fully transparent. Each frame's rows are split into
 * four bands, and each band is scanned on its own thread for a pixel with non-zero alpha. A band
 * whose thread does not start is scanned on the calling thread. A frame counts as empty only when
 * all four of its bands are empty.
 */
#include "transparency_scan.h"

#include <boost/bind/bind.hpp>

namespace gpufx {

namespace {

void bandRows(int32_t height, int32_t band, int32_t& first, int32_t& end) {
    // Each band gets height / 4 rows and the last band takes the remainder: a height of 10 gives
    // rows 0-1, 2-3, 4-5 and 6-9.
    const int32_t k = height >> 2;
    first = band * k;
    end = band == 3 ? height : first + k;
}

}  // namespace

void scanBandAlpha8(const uint32_t* pixels, int32_t stride, int32_t width, int32_t height,
                    int32_t band, bool* empty) {
    *empty = true;
    int32_t first, end;
    bandRows(height, band, first, end);
    for (int32_t r = first; r < end; ++r) {
        // Here the stride counts uint32 elements, one per pixel.
        const uint32_t* row = pixels + size_t(r) * stride;
        for (int32_t c = 0; c < width; ++c)
            if (row[c] >> 24) {
                *empty = false;
                return;
            }
    }
}

void scanBandAlphaFloat(const float* pixels, int32_t stride, int32_t width, int32_t height,
                        int32_t band, bool* empty) {
    *empty = true;
    int32_t first, end;
    bandRows(height, band, first, end);
    for (int32_t r = first; r < end; ++r) {
        // Here the stride counts floats, four per pixel, with alpha at index 3.
        const float* row = pixels + size_t(r) * stride;
        for (int32_t c = 0; c < width; ++c)
            if (row[c * 4 + 3] > 0.0f) {  // a NaN alpha is not visible
                *empty = false;
                return;
            }
    }
}

EmptySources detectEmptySources(const MyThreadInData& job, bool eightBit, ThreadLauncher launch) {
    bool empty[8] = {};
    boost::function<void()> bodies[8];
    void* const frames[2] = {job.outgoingPixels, job.incomingPixels};
    // Row bytes divided by 4 serve both formats: a uint32 per pixel for 8-bit frames, a float per
    // channel otherwise.
    const int32_t strides[2] = {job.outgoingRowBytes / 4, job.incomingRowBytes / 4};
    for (int i = 0; i < 8; ++i) {
        const int frame = i / 4, band = i % 4;
        if (eightBit)
            bodies[i] = boost::bind(scanBandAlpha8, static_cast<const uint32_t*>(frames[frame]),
                                    strides[frame], job.width, job.height, band, &empty[i]);
        else
            bodies[i] = boost::bind(scanBandAlphaFloat, static_cast<const float*>(frames[frame]),
                                    strides[frame], job.width, job.height, band, &empty[i]);
    }
    boost::thread threads[8];
    bool started[8];
    // A clip whose pixels the host did not hand out has nothing to show: it counts as empty
    // and is not read.
    for (int i = 0; i < 8; ++i) {
        // Set before the launch, so a band of a missing frame stays empty.
        empty[i] = true;
        started[i] = frames[i / 4] && launch(threads[i], bodies[i]);
    }
    for (int i = 0; i < 8; ++i) {
        // Every thread is joined before `empty` is read, since each thread writes its own entry.
        if (started[i])
            threads[i].join();
        else if (frames[i / 4])
            bodies[i]();
    }
    // Bands 0-3 belong to the outgoing frame and bands 4-7 to the incoming one.
    return EmptySources{empty[0] && empty[1] && empty[2] && empty[3],
                        empty[4] && empty[5] && empty[6] && empty[7]};
}

}  // namespace gpufx
