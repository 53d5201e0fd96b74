// Zoom Blur's per-frame values and the uniform values of its two passes, as plain functions
// of the parameter record and the progress.
#pragma once

#include "zoom_blur_params.h"

#include <cstdint>

// Values derived once per frame from the record. Words are combined in 64-bit integers before
// the conversion, so a record handed back with INT_MIN or INT_MAX cannot overflow.
struct ZoomValues {
    float cx, cy;         // zoom centre in texture coordinates, 0..1
    float z;              // signed zoom strength: negative when zoomDirection is above 0
    float b;              // blur strength
    float m;              // direction mix: 0 at zoomDirection 50, 1 at -50
    float e;              // exposure strength
    int32_t invertClipB;  // handed on as it is; only 1 counts as set
};

ZoomValues zoomValues(const ZoomBlurParams& params);

// GL_CLAMP_TO_BORDER for 3, GL_REPEAT for 1, GL_MIRRORED_REPEAT for 2, GL_CLAMP_TO_EDGE for 0
// and every other value.
int32_t zoomWrapMode(int32_t imageBorder);

// Set 1 belongs to the outgoing clip (at rest at progress 0), set 2 to the incoming clip (at
// rest at progress 1).
struct ZoomPass1Uniforms {
    float time;
    float zoomfactor1, bluramount1, centerofblur1;
    float zoomfactor2, bluramount2, centerofblur2;
    float blend;
    float rotationPointX, rotationPointY;
};

ZoomPass1Uniforms zoomPass1Uniforms(float progress, float cx, float cy, float z, float b,
                                    float m, int32_t invertClipB);

struct ZoomPass2Uniforms {
    float time;
    float exposure;    // 32 is neutral
    float bluramount;
    float rotationPointX, rotationPointY;
};

ZoomPass2Uniforms zoomPass2Uniforms(float progress, float cx, float cy, float b, float e);
