// Chaos's launchers: fetch the frames' pixels and run its kernels on four bands, and the
// final mix on the calling thread.
#include "chaos_operations.h"

#include "band_operations.h"
#include "chaos_kernels.h"
#include "cross_dissolve.h"

using namespace cpufx;

// The format is not read; the band worker and amount, tableIndex and rgbSplit go to
// launchSourceToDestinationInBounds, which fetches the frames' pixels and runs the bands.
bool chaosResampleY(EffectRecord** record, PPixHand source, PPixHand destination,
                    const RECT* bounds, PrPixelFormat, float amount, int tableIndex, int rgbSplit) {
    return launchSourceToDestinationInBounds(record, source, destination, bounds,
                                             chaosResampleYBand, amount, tableIndex, rgbSplit);
}

// As chaosResampleY, with the worker that splits the rows and zooms along x.
bool chaosResampleX(EffectRecord** record, PPixHand source, PPixHand destination,
                    const RECT* bounds, PrPixelFormat, float amount, int tableIndex, int rgbSplit) {
    return launchSourceToDestinationInBounds(record, source, destination, bounds,
                                             chaosResampleXBand, amount, tableIndex, rgbSplit);
}

// first goes in as the layer and second as the base of crossDissolveBand, with weight as its extra
// argument; the format is not read.
bool crossDissolveOneThread(EffectRecord** record, PPixHand first, PPixHand second,
                            PPixHand destination, const RECT* bounds, PrPixelFormat, float weight) {
    return launchLayerBaseOutputHere(record, first, second, destination, bounds,
                                     crossDissolveBand, weight);
}
