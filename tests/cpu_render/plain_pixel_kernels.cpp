/*
 * Per-pixel band workers written as plainly as their formulas, one pixel at a time. Most workers
 * capture their arguments in a lambda and hand it, with the band index, to forEachPixel or
 * forEachPixelPair, which pick the band's pixels and call the lambda with input and output
 * pointers. The helpers in the anonymous namespace hold the shared arithmetic: luma, the blend
 * formulas, the dissolve rules and the resample stepper. The two converters take no band index and
 * walk every row. isFullyTransparentBand and the windowResampleBand y path read rows themselves
 * through bandRange and pixelRow.
 */
#include "plain_pixel_kernels.h"

#include "blend.h"
#include "color_channels.h"
#include "float_frame.h"

#include <cmath>
#include <type_traits>

using namespace cpufx;

namespace plain {

namespace {

// The luma and the blend formulas as the kernels below were written against them.
inline float luma(float r, float g, float b) {
    // Red is multiplied in float and rounded before widening, while green and blue are multiplied
    // in double; the sum is rounded to float once. A kernel matching this bit for bit has to keep
    // that same mix of precisions.
    return float(double(0.2126f * r) + 0.7152 * double(g) + 0.0722 * double(b));
}
inline float lumaOf(const float* bgra) { return luma(bgra[channelR], bgra[channelG], bgra[channelB]); }
// A NaN fails both comparisons and comes out as 0.
inline float clampUnit(float v) { return v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f); }
// Unlike clampUnit, there is no lower bound, and a NaN passes through unchanged.
inline float capAtOne(float v) { return v > 1.0f ? 1.0f : v; }

// l is the layer channel, b the base channel and a the amount. The amount scales the layer only in
// add, subtract, lighten and darken. A mode that matches no case gives 0.
inline float blendChannel(int mode, float l, float b, float a) {
    switch (mode) {
    case blendAdd: return capAtOne(l * a + b);
    case blendSubtract: {
        const float v = b - l * a;
        return v < 0.0f ? 0.0f : v;
    }
    case blendLighten: return l * a > b ? l * a : b;
    case blendDarken: return b > l * a ? l * a : b;
    case blendScreen: return capAtOne(1.0f - (1.0f - l) * (1.0f - b));
    case blendMultiply:
    case 6: return l * b;
    case blendOverlay:
        return clampUnit(b > 0.5f ? 1.0f - (1.0f - l) * (1.0f - 2.0f * (b - 0.5f)) : l * 2.0f * b);
    case blendSoftLight:
        return clampUnit(b > 0.5f ? 1.0f - (1.0f - l) * (1.0f - (b - 0.5f)) : l * (0.5f + b));
    case blendLinearLight:
        return clampUnit(b > 0.5f ? l + 2.0f * (b - 0.5f) : l + b + b - 1.0f);
    case blendVividLight:
        return clampUnit(b > 0.5f ? (2.0f * l + b - 1.0f) / (2.0f * l) : b / (2.0f * (1.0f - l)));
    default: return 0.0f;
    }
}

// The modes blendPixel computes; any other mode makes blendPixel write opaque red.
inline bool knownMode(int mode) {
    return (mode >= blendAdd && mode <= blendSoftLight) || mode == blendLinearLight ||
           mode == blendVividLight;
}

// Each float is read from both inputs before its own output is written, so out may be first or
// second.
inline void linearCrossfadePixel(const float* first, const float* second, float* out,
                                 float weight) {
    const float u = 1.0f - weight;
    for (int c = 0; c < 4; ++c) out[c] = first[c] * u + second[c] * weight;
}

// Exact comparisons, so -0 counts as zero and a NaN in any channel makes the pixel not transparent
// black.
inline bool isTransparentBlack(const float* p) {
    return p[channelB] == 0.0f && p[channelG] == 0.0f && p[channelR] == 0.0f && p[channelA] == 0.0f;
}

inline void crossDissolvePixel(const float* first, const float* second, float* out,
                               float weight) {
    // Alpha always mixes linearly. Colour is copied whole from the other input when one input is
    // transparent black; when both are, the first test wins and second's colour is used. Example:
    // first (0,0,0,0), second alpha 1, weight 0.25 gives alpha 0*0.75+1*0.25 = 0.25 with second's
    // colour.
    const float u = 1.0f - weight;
    const float alpha = first[channelA] * u + second[channelA] * weight;
    const float* colour = isTransparentBlack(first) ? second : isTransparentBlack(second) ? first : nullptr;
    if (!colour) {
        linearCrossfadePixel(first, second, out, weight);
        return;
    }
    out[channelB] = colour[channelB];
    out[channelG] = colour[channelG];
    out[channelR] = colour[channelR];
    out[channelA] = alpha;
}

// The accumulated step of the window resample: k is the truncation of the running sum.
struct Stepper {
    // The sum is built up by repeated float addition, so after n steps it can differ from n*step.
    // Example with step 0.7: sums 0.7, 1.4, 2.1 give k = 0, 1, 2 for outputs 1 to 3, and output 0
    // uses k = 0.
    float step, sum = 0.0f;
    int k = 0;
    void next() {
        sum += step;
        k = int(sum);
    }
};

// Only the upper end is clamped: a start plus offset past the end reads the last sample.
inline int sampleAt(int start, int k, int length) {
    const int s = start + k;
    return s < length ? s : length - 1;
}

}  // namespace

void lumaThresholdBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                       int height, int bandIndex, float threshold, int mode) {
    // thresholdFill gives the value written where the luma is not above the threshold. A NaN luma
    // or threshold fails the comparison and gets this value too.
    const float below = thresholdFill(threshold, mode);
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     const float v = lumaOf(in) > threshold ? 1.0f : below;
                     const float a = in[channelA];
                     out[channelB] = v;
                     out[channelG] = v;
                     out[channelR] = v;
                     out[channelA] = a;
                 });
}

void exposureGainBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, float amount, int forceWhite) {
    // At amount 1 the divisor below would be 0, so this path gives a flat mask instead. A pixel
    // whose three colour floats are exactly zero (-0 included) becomes 0 unless forceWhite is 1;
    // every other pixel, NaN colours included, becomes 1.
    if (amount == 1.0f) {
        forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                     [=](const float* in, float* out) {
                         const bool black = in[channelB] == 0.0f && in[channelG] == 0.0f &&
                                            in[channelR] == 0.0f;
                         const float v = forceWhite == 1 || !black ? 1.0f : 0.0f;
                         const float a = in[channelA];
                         out[channelB] = v;
                         out[channelG] = v;
                         out[channelR] = v;
                         out[channelA] = a;
                     });
        return;
    }
    // Divides the first three floats of each pixel by 1 - amount and caps the result at 1 with no
    // floor. Example: amount 0.5 turns 0.3 into 0.6 and 0.8 into 1.
    const float f = 1.0f - amount;
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     for (int c = 0; c < 3; ++c) {
                         const float v = in[c] / f;
                         out[c] = v <= 1.0f ? v : 1.0f;
                     }
                     out[channelA] = in[channelA];
                 });
}

// Reports on this band's rows only. It starts from true and stops at the first alpha above 0;
// zero, -0, negatives and NaN alphas all count as transparent.
void isFullyTransparentBand(const float* pixels, int stride, int width, int height,
                            int bandIndex, bool* result) {
    *result = true;
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* row = pixelRow(pixels, stride, y);
        for (int x = 0; x < width; ++x)
            if (row[4 * x + channelA] > 0.0f) {
                *result = false;
                return;
            }
    }
}

void lumaTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                  int height, int bandIndex, myColor color) {
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     // Luma and alpha are read before any write, so the same result comes out when
                     // dst is src.
                     const float l = lumaOf(in);
                     const float a = in[channelA];
                     out[channelR] = l * color.red;
                     out[channelG] = l * color.green;
                     out[channelB] = l * color.blue;
                     out[channelA] = a * color.alpha;
                 });
}

void multiplyTintBand(const float* src, int srcStride, float* dst, int dstStride, int width,
                      int height, int bandIndex, myColor color) {
    forEachPixel(src, srcStride, dst, dstStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     out[channelB] = in[channelB] * color.blue;
                     out[channelG] = in[channelG] * color.green;
                     out[channelR] = in[channelR] * color.red;
                     out[channelA] = in[channelA] * color.alpha;
                 });
}

void alphaSubcolorBand(const float* source, int sourceStride, float* destination,
                       int destinationStride, int rowFloats, int width, int height,
                       int bandIndex, int32_t color) {
    // Only pixels whose alpha equals 0 (including -0) take the colour, with alpha 0. A NaN or
    // nonzero alpha keeps the pixel as it is.
    const ColorChannels c = colorChannels(color);
    const float red = c.r, green = c.g, blue = c.b;
    (void)rowFloats;  // rows are reached through their strides, which already skip the padding
    forEachPixel(source, sourceStride, destination, destinationStride, width, height, bandIndex,
                 [=](const float* in, float* out) {
                     if (in[channelA] == 0.0f) {
                         out[channelB] = blue;
                         out[channelG] = green;
                         out[channelR] = red;
                         out[channelA] = 0.0f;
                     } else {
                         const float b = in[channelB], g = in[channelG], r = in[channelR],
                                     a = in[channelA];
                         out[channelB] = b;
                         out[channelG] = g;
                         out[channelR] = r;
                         out[channelA] = a;
                     }
                 });
}

void crossDissolveBand(const float* first, int firstStride, const float* second,
                       int secondStride, float* output, int outputStride, const RECT* bounds,
                       int bandIndex, float weight) {
    // The frame size comes from bounds->right and bounds->bottom; left and top are not read.
    forEachPixelPair(first, firstStride, second, secondStride, output, outputStride,
                     bounds->right, bounds->bottom, bandIndex,
                     [=](const float* a, const float* b, float* o) { crossDissolvePixel(a, b, o, weight); });
}

void linearCrossfadeBand(const float* first, int firstStride, const float* second,
                         int secondStride, float* output, int outputStride, const RECT* bounds,
                         int bandIndex, float weight) {
    forEachPixelPair(first, firstStride, second, secondStride, output, outputStride,
                     bounds->right, bounds->bottom, bandIndex,
                     [=](const float* a, const float* b, float* o) { linearCrossfadePixel(a, b, o, weight); });
}

void blendPixel(int mode, float amount, const float* layer, const float* base, float* out) {
    // An unknown mode gives opaque red rather than leaving the output untouched.
    if (!knownMode(mode)) {
        out[channelB] = 0.0f;
        out[channelG] = 0.0f;
        out[channelR] = 1.0f;
        out[channelA] = 1.0f;
        return;
    }
    float alpha = base[channelA];
    // For screen, a base alpha below 1 is raised by the layer's luma: base alpha 0.5 with luma 0.4
    // gives 0.4*0.5+0.5 = 0.7. Any other base alpha for screen, NaN included, becomes 1. Every
    // other mode keeps the base alpha.
    if (mode == blendScreen && alpha < 1.0f) alpha = lumaOf(layer) * (1.0f - alpha) + alpha;
    else if (mode == blendScreen) alpha = 1.0f;
    const float b = blendChannel(mode, layer[channelB], base[channelB], amount);
    const float g = blendChannel(mode, layer[channelG], base[channelG], amount);
    const float r = blendChannel(mode, layer[channelR], base[channelR], amount);
    out[channelB] = b;
    out[channelG] = g;
    out[channelR] = r;
    out[channelA] = alpha;
}

void blendFramesBand(const float* layer, int layerStride, const float* base, int baseStride,
                     float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    // Mode and amount are both packed in the one float and unpacked here by decodeBlendCode.
    const DecodedBlend d = decodeBlendCode(code);
    const int mode = d.mode;
    const float amount = d.amount;
    // One loop per common mode, so that the mode's arithmetic is inlined into its loop.
    auto run = [&](auto modeConstant) {
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                         bounds->bottom, bandIndex,
                         [=](const float* l, const float* b, float* o) {
                             blendPixel(decltype(modeConstant)::value, amount, l, b, o);
                         });
    };
    switch (mode) {
    case blendScreen: run(std::integral_constant<int, blendScreen>()); return;
    case blendAdd: run(std::integral_constant<int, blendAdd>()); return;
    // Any other mode, including unknown ones, is passed as a runtime value.
    default:
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, bounds->right,
                         bounds->bottom, bandIndex,
                         [=](const float* l, const float* b, float* o) {
                             blendPixel(mode, amount, l, b, o);
                         });
    }
}

void convert8To32fRows(const uint32_t* src, int srcStride, float* dst, int dstStride, int width,
                       int height) {
    // All 256 quotients i/255 are worked out once per call, so each channel costs one lookup.
    float table[256];
    for (int i = 0; i < 256; ++i) table[i] = float(i) / 255.0f;
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = src + ptrdiff_t(y) * srcStride;
        float* out = pixelRow(dst, dstStride, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t v = in[x];
            // The low byte goes to blue, the next to green and the third to red. The top byte is
            // ignored, and alpha is always table[255].
            out[4 * x + channelB] = table[v & 0xFF];
            out[4 * x + channelG] = table[(v >> 8) & 0xFF];
            out[4 * x + channelR] = table[(v >> 16) & 0xFF];
            out[4 * x + channelA] = table[255];
        }
    }
}

void convert32fTo8Rows(const float* src, int srcStride, uint32_t* dst, int dstStride, int width,
                       int height) {
    for (int y = 0; y < height; ++y) {
        const float* in = pixelRow(src, srcStride, y);
        uint32_t* out = dst + ptrdiff_t(y) * dstStride;
        for (int x = 0; x < width; ++x) {
            // Channel c fills byte c of the word. Each float is scaled by 255, truncated through
            // truncateToInt32, and only its low eight bits are kept, so 2.0 gives 510 and stores
            // 254.
            uint32_t word = 0;
            for (int c = 0; c < 4; ++c)
                word |= (uint32_t(truncateToInt32(in[4 * x + c] * 255.0f)) & 0xFF) << (8 * c);
            out[x] = word;
        }
    }
}

void windowResampleBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, int width, int height, Axis axis, int bandIndex,
                        ChannelStarts starts, float step) {
    if (width <= 0 || height <= 0) return;
    // On the y axis the band splits columns, not rows. Each output row y copies, for the band's
    // columns, the source rows picked by the starts plus the stepper's offset. Alpha in place
    // keeps row y.
    if (axis == Axis::y) {
        // Row by row, so that each output row is one pass over contiguous memory: every column
        // steps through the same source rows.
        const BandRange columns = bandRange(width, bandIndex);
        if (columns.begin == columns.end) return;
        Stepper s{step};
        // One stepper serves the whole band, since every column uses the same source rows.
        for (int y = 0; y < height; ++y, s.next()) {
            const float* b = pixelRow(source, sourceStride, sampleAt(starts.blue, s.k, height));
            const float* g = pixelRow(source, sourceStride, sampleAt(starts.green, s.k, height));
            const float* r = pixelRow(source, sourceStride, sampleAt(starts.red, s.k, height));
            const float* a = pixelRow(source, sourceStride,
                                      starts.alphaInPlace ? y : sampleAt(starts.alpha, s.k, height));
            float* out = pixelRow(destination, destinationStride, y);
            for (int x = columns.begin; x < columns.end; ++x) {
                const ptrdiff_t p = 4 * ptrdiff_t(x);
                out[p + channelB] = b[p + channelB];
                out[p + channelG] = g[p + channelG];
                out[p + channelR] = r[p + channelR];
                out[p + channelA] = a[p + channelA];
            }
        }
        return;
    }
    const BandRange rows = bandRange(height, bandIndex);
    for (int y = rows.begin; y < rows.end; ++y) {
        const float* in = pixelRow(source, sourceStride, y);
        float* out = pixelRow(destination, destinationStride, y);
        // On the x axis the band splits rows, and the stepper restarts at each row so that every
        // row samples the same column offsets.
        Stepper s{step};
        for (int i = 0; i < width; ++i, s.next()) {
            float* o = out + 4 * ptrdiff_t(i);
            o[channelB] = in[4 * ptrdiff_t(sampleAt(starts.blue, s.k, width)) + channelB];
            o[channelG] = in[4 * ptrdiff_t(sampleAt(starts.green, s.k, width)) + channelG];
            o[channelR] = in[4 * ptrdiff_t(sampleAt(starts.red, s.k, width)) + channelR];
            o[channelA] = in[4 * ptrdiff_t(starts.alphaInPlace ? i : sampleAt(starts.alpha, s.k, width)) +
                             channelA];
        }
    }
}

}  // namespace plain
