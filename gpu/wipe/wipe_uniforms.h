// Wipe's per-frame values, the routing of its three-step chain and the uniform values of its
// passes, as plain functions of the parameter record, the progress and the frame geometry.
#pragma once

#include "vec2.h"
#include "wipe_params.h"

#include <cstdint>

// Values derived once per frame from the parameter record.
struct WipeValues {
    float amount;         // blurAmount / 100
    float outgoingBlur;   // amount when the outgoing clip is blurred, else 0
    float incomingBlur;   // amount when the incoming clip is blurred, else 0
    float borderBase;     // wipeBorder / 200
    float exposureValue;  // exposure / 100, never negative
    float angleValue;     // angle in degrees
    int32_t mode;         // wipeMode
};

WipeValues wipeValues(const WipeParams& params);

// The textures of a Wipe frame, in creation order.
enum WipeTexture : int32_t { wipeOutgoing, wipeIncoming, wipeWork1, wipeWork2, wipeTextureCount };

// One step of the chain: which textures it reads as "tex1" and "tex0", where it draws, its
// blur values and whether it is the second program (with "exposure").
struct WipeStep {
    bool secondProgram;
    WipeTexture tex1, tex0, target;
    float blur1, blur2;
};

enum : int32_t { wipeStepCount = 3 };

// The three steps for a record's blur target: the outgoing and incoming clips are read raw
// in every step where only the other one is blurred.
void wipeSteps(const WipeParams& params, const WipeValues& values, WipeStep steps[wipeStepCount]);

struct WipeUniforms {
    float time;  // 1 - progress
    gpufx::Vec2 resolution;
    float ratio;
    float exposure;  // the second program only
    gpufx::Vec2 beginpoint, endpoint;
    float border;
    int32_t wipeselector;
    float screenratio;
    float blur1, blur2;
};

WipeUniforms wipeUniforms(int32_t width, int32_t height, float pixelAspect, float progress,
                          float angleValue, float borderBase, float blur1, float blur2,
                          int32_t mode, float exposureValue);
