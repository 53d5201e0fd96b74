// The alpha subcolour of two clips at once, each on a thread of its own beside the caller:
// how the travelling transitions prepare their clips on the float road.
#pragma once

#include "host_interface.h"

#include <cstdint>

namespace cpufx {

// firstSource -> firstDestination and secondSource -> secondDestination (four distinct float
// frames) through alphaSubcolorByRef, the first clip's thread started and joined first. True
// when both did their work; false when either could not (no pixels, a thread that could not
// start), after both threads that started have been joined.
bool alphaSubcolorTwoClips(EffectRecord** record, PPixHand firstSource, PPixHand firstDestination,
                           PPixHand secondSource, PPixHand secondDestination, const RECT* bounds,
                           PrPixelFormat format, int32_t color);

}  // namespace cpufx
