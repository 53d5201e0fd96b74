// Stretching a window of a frame over the whole frame along one axis, nearest sample, no
// filtering: the zooms of the CPU transitions. A window of `visible` source samples starts at
// a position set by a shift of -50 (first sample fixed) .. 50 (last sample fixed); output
// sample i reads source sample start + k, where k is the truncation of a running sum of the
// step visible / length (the running sum, not i x step, decides the sample).
#pragma once

#include <cstdint>

namespace cpufx {

enum class Axis { x, y };

struct ResampleWindow {
    int visible;  // source samples shown: 1..length (0 only for an empty axis)
    float step;   // visible / length
};

// The window for a zoom by `scale` along an axis of `length` samples: truncation of
// length / scale samples, held to 1..length so that a zoom below 1, a zero or negative scale
// or not-a-number still shows a window inside the frame.
ResampleWindow resampleWindow(int length, float scale);

// First source sample of a window of `visible` out of `length` for a shift of -50..50:
// ((length - visible) x (shift + 50) / 50) >> 1, held to 0..length - visible.
int windowStart(int length, int visible, int shift);

// Where each channel's window starts (B, G, R and, unless alpha stays in place, A).
struct ChannelStarts {
    int blue, green, red, alpha;
    bool alphaInPlace;  // alpha of output sample i is the source's alpha at i, unzoomed
};

inline ChannelStarts sameStartForAll(int start) { return {start, start, start, start, false}; }

// Worker: writes band `bandIndex` of the destination, stretching along `axis`. Along x the
// rows are split into four bands, along y the columns. Every source sample read is held
// inside the frame.
void windowResampleBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, int width, int height, Axis axis, int bandIndex,
                        ChannelStarts starts, float step);

}  // namespace cpufx
