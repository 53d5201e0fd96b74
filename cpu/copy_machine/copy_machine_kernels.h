// Copy Machine's kernels on float BGRA work frames: the hard wipe that joins the two clips at
// a moving line, the burn that brightens the wiped picture towards white around the line, the
// glow layer that draws the line and its ramps in the glow colour on black, and the one-thread
// blend that screens the glow onto the burn; with the geometry and the per-frame plan they
// share.
//
// The wipe, burn and glow exist along x and along y. Each is written once, over the axis the
// line travels along (u) and the axis across it (v); the X and Y forms are that one kernel
// with the axis fixed.
#pragma once

#include "host_interface.h"

#include <cstdint>

namespace copy_machine {

// The geometry the three operations of one frame share. The hard wipe stores its progress
// here before its bands start; the burn and the glow only read it.
struct mijnargumenten {
    int32_t leadLength;     // ramp on the low-coordinate side of the line, in pixels
    int32_t trailLength;    // ramp on the high-coordinate side; also delays the line's start
    int32_t lineThickness;  // the solid line, in pixels
    float progress;
};

enum class WipeAxis { x, y };

// Single-precision constants, so that every sine of the transition is taken in float.
constexpr float halfPi = 1.5707964f;
constexpr float threeHalfPi = 4.712389f;
constexpr float twoPi = 6.2831855f;

// Where the line stands at progress p on a travel axis of n pixels: it covers
// [P - lineThickness, P), the lead ramp lies below it and the trail ramp from P upwards.
// P runs from -trailLength at p = 0 to n + leadLength + lineThickness at p = 1.
int32_t linePosition(int32_t n, const mijnargumenten& geometry, float p);

// A length in pixels from a record word: word x width / divisor, truncated. The product is
// taken in 64 bits and the result held to +-2^28 pixels, far beyond any frame, so that words
// outside the dialog's ranges still give a defined line and no sum of lengths overflows.
int32_t wipeLength(int32_t word, int32_t width, int32_t divisor);

// What the direction bits choose: the axis, the geometry with the lead and trail ramps set
// from head and tail, the progress the operations run at, and which clip the wipe calls
// `first` (shown where u >= P). Bits are tested in the order 0x02, 0x08, 0x01; anything
// else (0x04 among it) runs along y towards higher rows.
struct WipePlan {
    WipeAxis axis;
    mijnargumenten geometry;
    float progress;
    bool incomingFirst;
};
WipePlan planWipe(uint8_t directionBits, int32_t head, int32_t tail, int32_t thickness, float t);

// How far the ramps reach at position v of the m pixels across the line: the glow's factor
// runs 0.5..1.5, the burn's 0.5..1.0, both lowest at the edges and highest in the middle.
float glowWave(float v, float m);
float burnWave(float v, float m);

// What the line makes of pixel u, for the wave factor w at its place across the line.
struct LineHit {
    enum Kind { outside, ramp, line } kind;
    float r;  // in a ramp: 0 at its far end rising to 1 at the line
};
LineHit lineHit(int32_t u, int32_t P, const mijnargumenten& geometry, float w);

// Band workers. The X forms split the columns into four bands, the Y forms the rows; every
// pixel is found with its own frame's stride. Sizes are bounds right and bottom.
template <WipeAxis axis>
void hardWipeBand(const float* first, int32_t firstStride, const float* second,
                  int32_t secondStride, float* destination, int32_t destinationStride,
                  const RECT* bounds, int32_t bandIndex, const mijnargumenten* geometry);
template <WipeAxis axis>
void glowLayerBand(const float* source, int32_t sourceStride, float* layer, int32_t layerStride,
                   const RECT* bounds, int32_t bandIndex, const mijnargumenten* geometry,
                   float progress, int32_t glowColor);
template <WipeAxis axis>
void burnLineBand(const float* source, int32_t sourceStride, float* destination,
                  int32_t destinationStride, const RECT* bounds, int32_t bandIndex,
                  const mijnargumenten* geometry, float progress);

constexpr auto hardWipeXBand = hardWipeBand<WipeAxis::x>;
constexpr auto hardWipeYBand = hardWipeBand<WipeAxis::y>;
constexpr auto glowLayerXBand = glowLayerBand<WipeAxis::x>;
constexpr auto glowLayerYBand = glowLayerBand<WipeAxis::y>;
constexpr auto burnLineXBand = burnLineBand<WipeAxis::x>;
constexpr auto burnLineYBand = burnLineBand<WipeAxis::y>;

// One output pixel of the one-thread blend: modes 0..6 keep the base alpha (screen, 4,
// scales the layer by the amount), any other mode paints opaque red.
void blendOneThreadPixel(int32_t mode, float amount, const float* layer, const float* base,
                         float* out);
// Worker: the rows of band `bandIndex`; the launcher runs the four bands one after the other
// on the calling thread. Mode and amount travel as one argument.
struct OneThreadBlend {
    int32_t mode;
    float amount;
};
void blendOneThreadBand(const float* layer, int32_t layerStride, const float* base,
                        int32_t baseStride, float* destination, int32_t destinationStride,
                        const RECT* bounds, int32_t bandIndex, OneThreadBlend blend);

}  // namespace copy_machine
