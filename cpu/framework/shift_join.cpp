/*
 * Builds one float output from two float frames by copying whole pixel runs, never mixing
 * channels. Each launcher passes its band worker and pos to launchLayerBaseOutput. Both workers
 * split the joined axis into the two JoinRuns at the offset joinOffset gives. shiftJoinByDirection
 * only picks the axis and, for the reversed directions, swaps the frames and mirrors pos.
 */
#include "shift_join.h"

#include "band_operations.h"
#include "float_frame.h"

#include <cstring>

namespace cpufx {

namespace {

// The two runs an axis of n pixels is joined from: output [0, n - c) is the first frame
// from c on, output [n - c, n) the second frame from 0 on.
struct JoinRun {
    bool fromSecond;
    int sourceBegin, outputBegin, count;
};

// Example: n = 10 and c = 3 give run 0 copying first [3, 10) to output [0, 7), and run 1 copying
// second [0, 3) to output [7, 10). c = 0 empties run 1 and c = n empties run 0.
struct JoinRuns {
    JoinRun runs[2];
    JoinRuns(int n, int c) : runs{{false, c, 0, n - c}, {true, 0, n - c, c}} {}
};

// Four floats a pixel. A count of zero copies nothing, which is what the empty run at c = 0 or c =
// n needs.
void copyPixels(float* to, const float* from, int pixels) {
    if (pixels > 0) std::memcpy(to, from, size_t(pixels) * 4 * sizeof(float));
}

}  // namespace

int joinOffset(int count, float pos) {
    // !(pos > 0) is also true for NaN, which fails every comparison, so NaN gives 0.
    if (count <= 0 || !(pos > 0.0f)) return 0;
    const float c = float(count) * pos;
    // The comparison is made in float before the int conversion, so a huge pos gives count instead
    // of an out-of-range cast. Example: count 1920 and pos 0.5 give 960.
    return c < float(count) ? int(c) : count;
}

void shiftJoinHorizontalBand(const float* first, int firstStride, const float* second,
                             int secondStride, float* output, int outputStride,
                             const RECT* bounds, int bandIndex, float pos) {
    const int width = bounds->right;
    // Every row uses the same two runs, so they are worked out once for the band.
    const JoinRuns join(width, joinOffset(width, pos));
    const BandRange rows = bandRange(bounds->bottom, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y)
        for (const JoinRun& run : join.runs) {
            const float* source = run.fromSecond ? pixelRow(second, secondStride, y)
                                                 : pixelRow(first, firstStride, y);
            copyPixels(pixelRow(output, outputStride, y) + 4 * run.outputBegin,
                       source + 4 * run.sourceBegin, run.count);
        }
}

void shiftJoinVerticalBand(const float* first, int firstStride, const float* second,
                           int secondStride, float* output, int outputStride,
                           const RECT* bounds, int bandIndex, float pos) {
    const int height = bounds->bottom;
    // Here the runs are ranges of rows, while the band is a range of columns.
    const JoinRuns join(height, joinOffset(height, pos));
    const BandRange columns = bandRange(bounds->right, bandIndex);
    // Row by row, each row's stretch of the band's columns copied at once.
    for (const JoinRun& run : join.runs)
        for (int i = 0; i < run.count; ++i) {
            // Output row outputBegin + i takes source row sourceBegin + i of the run's frame, over
            // the band's columns only.
            const int y = run.sourceBegin + i;
            const float* source = run.fromSecond ? pixelRow(second, secondStride, y)
                                                 : pixelRow(first, firstStride, y);
            copyPixels(pixelRow(output, outputStride, run.outputBegin + i) + 4 * columns.begin,
                       source + 4 * columns.begin, columns.end - columns.begin);
        }
}

bool shiftJoinHorizontal(EffectRecord** record, PPixHand first, PPixHand second,
                         PPixHand output, const RECT* bounds, PrPixelFormat, float pos) {
    return launchLayerBaseOutput(record, first, second, output, bounds, shiftJoinHorizontalBand,
                                 pos);
}

bool shiftJoinVertical(EffectRecord** record, PPixHand first, PPixHand second, PPixHand output,
                       const RECT* bounds, PrPixelFormat, float pos) {
    return launchLayerBaseOutput(record, first, second, output, bounds, shiftJoinVerticalBand,
                                 pos);
}

bool shiftJoinByDirection(EffectRecord** record, PPixHand first, PPixHand second,
                          PPixHand output, const RECT* bounds, PrPixelFormat format,
                          uint8_t directionBits, float pos) {
    if (directionBits & 0x02)
        return shiftJoinHorizontal(record, first, second, output, bounds, format, pos);
    // Example: pos 0 gives 1 - pos = 1 and c = width. Run 0 is then empty and run 1 copies the
    // whole of the call's second frame, which is `first`.
    if (directionBits & 0x08)
        return shiftJoinHorizontal(record, second, first, output, bounds, format, 1.0f - pos);
    if (directionBits & 0x01)
        return shiftJoinVertical(record, first, second, output, bounds, format, pos);
    return shiftJoinVertical(record, second, first, output, bounds, format, 1.0f - pos);
}

}  // namespace cpufx
