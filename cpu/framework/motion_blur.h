// Motion blur along one axis: two box passes along the direction of travel, the first about
// half as long as the second.
#pragma once

#include "host_interface.h"

namespace cpufx {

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

// The amount of a travelling transition's blur at eased progress te for blur factor `factor`:
// factor x (te + te) before the middle, factor x (1 - te) x 2 from it on; the peak, factor,
// lies at te = 0.5.
float motionBlurAmount(float factor, float te);

// A travelling transition's blur of the joined picture, source -> destination, by the host's
// direction bits: along x when any of 0x0A is set, otherwise along y with the pixel aspect
// ratio `par` as the first factor of the amount. With motionBlur other than exactly 1 the
// picture is copied unchanged (a vertical pass of length 1). `temporary` differs from both.
bool motionBlurByDirection(EffectRecord** record, PPixHand source, PPixHand destination,
                           const RECT* bounds, PrPixelFormat format, uint8_t directionBits,
                           int32_t motionBlur, float blurFactor, float te, float par,
                           PPixHand temporary);

}  // namespace cpufx
