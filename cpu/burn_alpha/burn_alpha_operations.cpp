// Burn Alpha's launchers: the burn matte and the screen tint on four bands, and the one round
// of box blur passes.
#include "burn_alpha_operations.h"

#include "band_operations.h"
#include "box_blur.h"
#include "burn_alpha_kernels.h"

using namespace cpufx;

bool burnMatte(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
               PrPixelFormat, float threshold, int mode) {
    // The format is not read here; threshold and mode go to burnMatteBand for each band.
    return launchSourceToDestination(record, source, destination, bounds, burnMatteBand,
                                     threshold, mode);
}

bool screenTint(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
                PrPixelFormat, float red, float green, float blue) {
    // The in-bounds launcher hands bounds to the worker, since screenTintBand takes the frame size
    // from bounds->right and bounds->bottom.
    return launchSourceToDestinationInBounds(record, source, destination, bounds, screenTintBand,
                                             red, green, blue);
}

bool boxBlurOneRound(EffectRecord** record, PPixHand source, PPixHand destination,
                     const RECT* bounds, PrPixelFormat format, float verticalFactor,
                     float horizontalFactor, PPixHand temporary) {
    // Only the second, longer round of the two-round lengths is used, measured on the frame
    // height.
    const OneRoundLengths n = boxBlurOneRoundLengths(bounds->bottom, verticalFactor,
                                                     horizontalFactor, (*record)->halfScaleFlag);
    // The && skips the vertical pass when the horizontal one fails; temporary carries the
    // horizontally blurred frame between them.
    return boxPassHorizontal(record, source, temporary, bounds, format, n.horizontal) &&
           boxPassVertical(record, temporary, destination, bounds, format, n.vertical);
}
