#include "chaos_kernels.h"

#include "blend.h"
#include "float_frame.h"
#include "window_resample.h"

#include <algorithm>

using namespace cpufx;

float remapProgress(float t, float c) {
    if (c > t) return t * (0.5f / c);
    if (c == 1.0f) return t * 0.5f;
    return 1.0f - (1.0f - t) * (0.5f / (1.0f - c));
}

ChaosFrame chaosFrame(const ChaosParams& p, float t) {
    const float* T = chaosTable;
    const float k = float(std::clamp(p.chaos, 0, 100)) / 60.0f;
    const float c = (float(p.centerOfTransition) + 50.0f) / 100.0f;
    const float h = float(p.hVsV) / 100.0f;
    const int pattern = std::clamp(p.pattern, 1, 20);

    ChaosFrame f;
    f.tableIndex = int(300.0f * t);
    const int i = f.tableIndex;
    const float tr = remapProgress(t, c);
    const float scaled = 1000.0f * T[i];
    f.alongX = scaled - floorFloat(scaled) > h;
    const float q = T[i + pattern];
    f.incomingAmount = k * ((1.0f - tr) / 2.0f + q / 2.0f);
    f.outgoingAmount = k * (tr / 2.0f + q / 2.0f);
    f.rgbSplit = std::clamp(p.rgbSplit, 0, 100);

    const float v = T[i + pattern + 7];
    f.overlayAmount = 0.5f + 0.5f * q;
    f.overlayIncoming = !(v < 0.5f);
    f.mixWeight = f.overlayIncoming ? 1.0f - T[i + pattern + 9] * T[i + pattern + 8]
                                    : clampUnit(0.14f * v - 0.07f + v + v);
    return f;
}

ChaosWindow chaosWindow(int length, float amount, int tableIndex, int rgbSplit) {
    const float* T = chaosTable + tableIndex;
    const float s = float(rgbSplit) / 100.0f;
    const float m = (T[1] + T[2] + T[3]) / 3.0f;
    const float common = floorFloat((100.0f * m) * (1.0f - s));
    const ResampleWindow w = resampleWindow(length, amount * T[6] + 1.0f);
    auto start = [&](int j) {
        const int offset = int(floorFloat((100.0f * s) * T[j]) + common) - 50;
        return windowStart(length, w.visible, offset);
    };
    return {start(1), start(2), start(3), w.step};
}

namespace {

void chaosResampleBand(const float* source, int sourceStride, float* destination,
                       int destinationStride, int width, int height, Axis axis, int bandIndex,
                       float amount, int tableIndex, int rgbSplit) {
    const ChaosWindow w =
        chaosWindow(axis == Axis::y ? height : width, amount, tableIndex, rgbSplit);
    windowResampleBand(source, sourceStride, destination, destinationStride, width, height, axis,
                       bandIndex, ChannelStarts{w.blue, w.green, w.red, 0, true}, w.step);
}

}  // namespace

void chaosResampleYBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, const RECT* bounds, int bandIndex, float amount,
                        int tableIndex, int rgbSplit) {
    chaosResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                      bounds->bottom, Axis::y, bandIndex, amount, tableIndex, rgbSplit);
}

void chaosResampleXBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, const RECT* bounds, int bandIndex, float amount,
                        int tableIndex, int rgbSplit) {
    chaosResampleBand(source, sourceStride, destination, destinationStride, bounds->right,
                      bounds->bottom, Axis::x, bandIndex, amount, tableIndex, rgbSplit);
}

void chaosBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code) {
    const DecodedBlend d = decodeBlendCode(code);
    const int width = bounds->right, height = bounds->bottom;
    if (d.mode == blendOverlay) {
        // Chaos overlays every frame: that mode gets a loop of its own, its formula inlined.
        forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, width, height,
                         bandIndex, [](const float* l, const float* b, float* o) {
                             const float blue = blendChannel(blendOverlay, l[channelB], b[channelB], 0.0f);
                             const float green = blendChannel(blendOverlay, l[channelG], b[channelG], 0.0f);
                             const float red = blendChannel(blendOverlay, l[channelR], b[channelR], 0.0f);
                             o[channelA] = b[channelA];
                             o[channelB] = blue;
                             o[channelG] = green;
                             o[channelR] = red;
                         });
        return;
    }
    forEachPixelPair(layer, layerStride, base, baseStride, out, outStride, width, height,
                     bandIndex, [=](const float* l, const float* b, float* o) {
                         const float baseAlpha = b[channelA];
                         blendPixel(d.mode, d.amount, l, b, o);
                         if (d.mode == blendScreen) o[channelA] = baseAlpha;
                     });
}
