// Stretch's launchers: the stretches along x and y about a chosen centre, and the chain that
// prepares one clip of the float path.
#pragma once

#include "host_interface.h"

#include <cstdint>

// Launchers: the window of truncation of length / scale source samples, placed by the centre
// (-50..50), stretched over the whole frame. False when the pixels cannot be had or a band
// thread cannot start.
bool stretchX(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat format, float scale, int centre);
bool stretchY(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat format, float scale, int centre);

// Prepares one clip in the float path, on a thread of its own: alpha subcolour from `source`
// into `work`, a blur pass of (blurLength >> 3) x 2 + 1 along the axis into `scratch`, then
// the stretch back into `work`. packedZoom = centre x 256 + zoom (zoom 0..250). False when an
// operation could not be done.
bool stretchClipX(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                  const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color);
bool stretchClipY(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                  const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color);
