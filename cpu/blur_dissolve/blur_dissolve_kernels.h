// Blur Dissolve's numbers for one frame: how much both clips are blurred and how far the
// dissolve has gone, from the record, the progress and the pixel aspect ratio.
#pragma once

#include "blur_dissolve_params.h"

struct BlurDissolveMix {
    float blurRamp;          // eased; rises to 0.5 at the middle and falls back to 0
    float verticalFactor;    // par x verticalBlur / 200 x 2 x blurRamp
    float horizontalFactor;  // horizontalBlur / 200 x 2 x blurRamp
    float weight;            // eased dissolve weight: 0 the outgoing clip, 1 the incoming
};
BlurDissolveMix blurDissolveMix(const BlurDissolveParams& p, float t, float par);
