// Shift joins: two frames placed edge to edge and seen through the output at an offset, the
// picture of a clip pushed or rolled out of the frame by the next one. Along x the first
// frame leaves to the left while the second enters from the right; along y the first leaves
// at the top while the second enters from the bottom.
#pragma once

#include "host_interface.h"

namespace cpufx {

// The join column (row) c for an axis of `count` pixels at position pos: the truncation of
// count x pos in single precision. A position that is negative or not a number counts as 0,
// and c is held within 0..count, so that no position reads outside the frames.
int joinOffset(int count, float pos);

// Workers. Horizontal: every row of band `bandIndex` is the first frame's row from column c
// on, followed by the second frame's row up to column c - 1. Vertical: the same down the
// columns of the band. Width = bounds right, height = bounds bottom; all four channels are
// copied.
void shiftJoinHorizontalBand(const float* first, int firstStride, const float* second,
                             int secondStride, float* output, int outputStride,
                             const RECT* bounds, int bandIndex, float pos);
void shiftJoinVerticalBand(const float* first, int firstStride, const float* second,
                           int secondStride, float* output, int outputStride,
                           const RECT* bounds, int bandIndex, float pos);

// Launchers: first and second joined into output (distinct from both) at pos; pos 0 gives
// the first frame, pos 1 the second. False when the pixels could not be had or a worker
// thread could not start.
bool shiftJoinHorizontal(EffectRecord** record, PPixHand first, PPixHand second,
                         PPixHand output, const RECT* bounds, PrPixelFormat format, float pos);
bool shiftJoinVertical(EffectRecord** record, PPixHand first, PPixHand second, PPixHand output,
                       const RECT* bounds, PrPixelFormat format, float pos);

// The join of a travelling transition by the host's direction bits, the first matching test
// winning: 0x02 first and second along x at pos; 0x08 second and first along x at 1 - pos;
// 0x01 first and second along y at pos; otherwise second and first along y at 1 - pos. So
// pos 0 always shows the first frame and pos 1 the second.
bool shiftJoinByDirection(EffectRecord** record, PPixHand first, PPixHand second,
                          PPixHand output, const RECT* bounds, PrPixelFormat format,
                          uint8_t directionBits, float pos);

}  // namespace cpufx
