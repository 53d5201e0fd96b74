// Blur to Color's launchers: the mix towards a colour on four bands, and the three rounds of
// box blur passes.
#include "blur_to_color_operations.h"

#include "band_operations.h"
#include "blur_to_color_kernels.h"
#include "box_blur.h"

using namespace cpufx;

// The format is not read; alpha, red, green and blue are packed into myColor in that order.
bool mixToColor(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
                PrPixelFormat, float alpha, float red, float green, float blue, float weight) {
    return launchSourceToDestination(record, source, destination, bounds, mixToColorBand,
                                     myColor{alpha, red, green, blue}, weight);
}

bool boxBlurThreeRounds(EffectRecord** record, PPixHand source, PPixHand destination,
                        const RECT* bounds, PrPixelFormat format, float verticalFactor,
                        float horizontalFactor, PPixHand temporary) {
    // The frame height, bounds->bottom, sizes the lengths on both axes.
    const ThreeRoundLengths n = boxBlurThreeRoundsLengths(bounds->bottom, verticalFactor,
                                                          horizontalFactor, (*record)->halfScaleFlag);
    PPixHand from = source;
    // Round 1 reads source and rounds 2 and 3 read destination, each pass going through temporary.
    for (int round = 0; round < 3; ++round) {
        // The first failing pass stops the rounds and returns false, leaving destination partly
        // blurred.
        if (!boxPassHorizontal(record, from, temporary, bounds, format, n.horizontal[round]) ||
            !boxPassVertical(record, temporary, destination, bounds, format, n.vertical[round]))
            return false;
        from = destination;
    }
    return true;
}
