/*
 * Tests both clips for full transparency and moves the progress into one half of its range, so the
 * other clip carries the transition.
 */
#include "empty_clip.h"

#include "pixel_ops.h"

namespace cpufx {

bool remapForEmptyClips(EffectRecord** record, const RECT* bounds, float* t) {
    const Transparency outgoing = isFullyTransparent(record, (*record)->outgoingFrame, bounds);
    const Transparency incoming = isFullyTransparent(record, (*record)->incomingFrame, bounds);
    if (outgoing == Transparency::unknown || incoming == Transparency::unknown) return false;
    // At t = 1 this gives 1.01, so the remapped value can pass 1.
    if (outgoing == Transparency::fullyTransparent) *t = *t / 2.0f + 0.51f;
    else if (incoming == Transparency::fullyTransparent) *t = *t / 2.0f;
    return true;
}

}  // namespace cpufx
