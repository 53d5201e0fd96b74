/*
 * Runs alphaSubcolorByRef on two clips side by side through runSideBySide and is true only when
 * both calls succeed. The two bound calls share record, bounds, format and color and differ only
 * in their source and destination.
 */
#include "two_clip_subcolor.h"

#include "alpha_subcolor.h"
#include "side_thread.h"

namespace cpufx {

bool alphaSubcolorTwoClips(EffectRecord** record, PPixHand firstSource, PPixHand firstDestination,
                           PPixHand secondSource, PPixHand secondDestination, const RECT* bounds,
                           PrPixelFormat format, int32_t color) {
    // The references point at this call's arguments, which outlive both threads.
    return runSideBySide(boost::bind(alphaSubcolorByRef, &record, &firstSource, &firstDestination,
                                     bounds, format, color),
                         boost::bind(alphaSubcolorByRef, &record, &secondSource,
                                     &secondDestination, bounds, format, color));
}

}  // namespace cpufx
