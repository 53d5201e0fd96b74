// Motion blur along one axis: two box passes along the direction of travel, the first about
// half as long as the second.
#pragma once

#include "host_interface.h"

// The two pass lengths for an axis of `size` pixels: r = truncation of size x amount (single
// precision), then (r >> 2) x 2 + 1 and (r >> 1) x 2 + 1. An amount that is negative or not
// a number gives r = 0 (two copies); a product past the int range gives the largest r.
struct MotionBlurLengths {
    int first, second;
};
MotionBlurLengths motionBlurLengths(int size, float amount);

// source -> temporary -> destination along x (size = bounds right) or y (size = bounds
// bottom). The host's halfScaleFlag and the pixel aspect ratio are not applied: callers fold
// the aspect ratio into the vertical amount. The temporary frame must differ from both.
// False when a pass failed.
bool motionBlurHorizontal(EffectRecord** record, PPixHand source, PPixHand destination,
                          const RECT* bounds, PrPixelFormat format, float amount,
                          PPixHand temporary);
bool motionBlurVertical(EffectRecord** record, PPixHand source, PPixHand destination,
                        const RECT* bounds, PrPixelFormat format, float amount,
                        PPixHand temporary);
