// Copy Machine's launchers: fetch the frames' pixels, then run the kernels on four bands (or,
// for the blend, on the calling thread).
#include "copy_machine_operations.h"

#include "band_operations.h"

using namespace cpufx;

namespace copy_machine {

namespace {

// Stores the progress in the shared geometry, then runs hardWipeBand on four bands; this is the
// only launcher that writes the geometry, which is why it takes a non-const pointer.
template <WipeAxis axis>
bool hardWipe(EffectRecord** record, PPixHand first, PPixHand second, PPixHand destination,
              const RECT* bounds, mijnargumenten* geometry, float progress) {
    // The workers read the progress from the record, so it is written before they start.
    geometry->progress = progress;
    // The cast hands the band workers a read-only pointer, so no band can change the progress
    // while the others read it.
    return launchLayerBaseOutput(record, first, second, destination, bounds, hardWipeBand<axis>,
                                 static_cast<const mijnargumenten*>(geometry));
}

template <WipeAxis axis>
bool glowLayer(EffectRecord** record, PPixHand source, PPixHand layer, const RECT* bounds,
               int32_t glowColor, const mijnargumenten* geometry, float progress) {
    // The trailing arguments go to glowLayerBand in its own order: geometry, progress, then glow
    // colour.
    return launchSourceToDestinationInBounds(record, source, layer, bounds, glowLayerBand<axis>,
                                             geometry, progress, glowColor);
}

// The handle variables are dereferenced only here, when the body runs, so the handles used are
// whatever the caller's variables hold at that moment.
template <WipeAxis axis>
bool burnLine(EffectRecord*** record, PPixHand* source, PPixHand* destination,
              const RECT* bounds, const mijnargumenten* geometry, float progress) {
    return launchSourceToDestinationInBounds(*record, *source, *destination, bounds,
                                             burnLineBand<axis>, geometry, progress);
}

}  // namespace

// X form: the bands split the columns and the line travels across them; the format argument is
// ignored.
bool hardWipeX(EffectRecord** record, PPixHand first, PPixHand second, PPixHand destination,
               const RECT* bounds, PrPixelFormat, mijnargumenten* geometry, float progress) {
    return hardWipe<WipeAxis::x>(record, first, second, destination, bounds, geometry, progress);
}
bool hardWipeY(EffectRecord** record, PPixHand first, PPixHand second, PPixHand destination,
               const RECT* bounds, PrPixelFormat, mijnargumenten* geometry, float progress) {
    return hardWipe<WipeAxis::y>(record, first, second, destination, bounds, geometry, progress);
}

bool glowLayerX(EffectRecord** record, PPixHand source, PPixHand layer, const RECT* bounds,
                int32_t glowColor, const mijnargumenten* geometry, float progress) {
    return glowLayer<WipeAxis::x>(record, source, layer, bounds, glowColor, geometry, progress);
}
bool glowLayerY(EffectRecord** record, PPixHand source, PPixHand layer, const RECT* bounds,
                int32_t glowColor, const mijnargumenten* geometry, float progress) {
    return glowLayer<WipeAxis::y>(record, source, layer, bounds, glowColor, geometry, progress);
}

// Each burn form reads the progress it is given, not the one the hard wipe stored in the geometry.
bool burnLineX(EffectRecord*** record, PPixHand* source, PPixHand* destination,
               const RECT* bounds, const mijnargumenten* geometry, float progress) {
    return burnLine<WipeAxis::x>(record, source, destination, bounds, geometry, progress);
}
bool burnLineY(EffectRecord*** record, PPixHand* source, PPixHand* destination,
               const RECT* bounds, const mijnargumenten* geometry, float progress) {
    return burnLine<WipeAxis::y>(record, source, destination, bounds, geometry, progress);
}

// Runs the four bands one after another on the calling thread; mode and amount are packed into one
// OneThreadBlend because the worker takes a single trailing argument.
bool blendOneThread(EffectRecord** record, PPixHand layer, PPixHand base, PPixHand destination,
                    const RECT* bounds, PrPixelFormat, int32_t mode, float amount) {
    return launchLayerBaseOutputHere(record, layer, base, destination, bounds, blendOneThreadBand,
                                     OneThreadBlend{mode, amount});
}

}  // namespace copy_machine
