/*
 * Turns a travelling transition's blur settings into two box passes along one axis:
 * motionBlurByDirection picks the axis and the amount, motionBlurHorizontal or motionBlurVertical
 * size the passes from the frame's width or height, and motionBlur runs source into temporary,
 * then temporary into destination.
 */
#include "motion_blur.h"

#include "blur_length.h"
#include "box_blur.h"

namespace cpufx {

namespace {

typedef bool (*BoxPass)(EffectRecord**, PPixHand, PPixHand, const RECT*, PrPixelFormat, int);

bool motionBlur(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
                PrPixelFormat format, const MotionBlurLengths& n, PPixHand temporary,
                BoxPass pass) {
    // The && skips the second pass when the first fails, so in that case this call does not write
    // the destination.
    return pass(record, source, temporary, bounds, format, n.first) &&
           pass(record, temporary, destination, bounds, format, n.second);
}

}  // namespace

MotionBlurLengths motionBlurLengths(int size, float amount) {
    const int r = blurLengthFrom(float(size) * amount);
    return {passLength(r, 2), passLength(r, 1)};
}

bool motionBlurHorizontal(EffectRecord** record, PPixHand source, PPixHand destination,
                          const RECT* bounds, PrPixelFormat format, float amount,
                          PPixHand temporary) {
    return motionBlur(record, source, destination, bounds, format,
                      motionBlurLengths(bounds->right, amount), temporary, boxPassHorizontal);
}

bool motionBlurVertical(EffectRecord** record, PPixHand source, PPixHand destination,
                        const RECT* bounds, PrPixelFormat format, float amount,
                        PPixHand temporary) {
    return motionBlur(record, source, destination, bounds, format,
                      motionBlurLengths(bounds->bottom, amount), temporary, boxPassVertical);
}

float motionBlurAmount(float factor, float te) {
    // The amount rises from 0 at te 0 to factor at te 0.5 and falls back to 0 at te 1; for factor
    // 0.2, both te 0.25 and te 0.75 give 0.1.
    return te < 0.5f ? factor * (te + te) : factor * (1.0f - te) * 2.0f;
}

bool motionBlurByDirection(EffectRecord** record, PPixHand source, PPixHand destination,
                           const RECT* bounds, PrPixelFormat format, uint8_t directionBits,
                           int32_t motionBlur, float blurFactor, float te, float par,
                           PPixHand temporary) {
    // A motionBlur value other than 1 still writes the destination, through one vertical box pass
    // of length 1, so the caller gets the joined picture either way.
    if (motionBlur != 1) return boxPassVertical(record, source, destination, bounds, format, 1);
    if (directionBits & 0x0A)
        return motionBlurHorizontal(record, source, destination, bounds, format,
                                    motionBlurAmount(blurFactor, te), temporary);
    return motionBlurVertical(record, source, destination, bounds, format,
                              motionBlurAmount(par * blurFactor, te), temporary);
}

}  // namespace cpufx
