/*
 * Derives Wipe's per-frame values from the record, plans the texture routing of its three steps,
 * and fills each pass's uniforms. wipeValues feeds wipeSteps, which fixes each step's inputs,
 * target and blur. runWipeChain then hands the values and step blurs to wipeUniforms through the
 * pass methods.
 */
#include "wipe_uniforms.h"

#include "angled_wipe.h"
#include "frame_math.h"

using namespace gpufx;

WipeValues wipeValues(const WipeParams& p) {
    WipeValues v;
    v.amount = float(p.blurAmount) / 100.0f;
    // blurTarget 0 blurs both clips, 2 only the outgoing clip and 1 only the incoming clip. Any
    // other value blurs neither.
    v.outgoingBlur = p.blurTarget == 0 || p.blurTarget == 2 ? v.amount : 0.0f;
    v.incomingBlur = p.blurTarget == 0 || p.blurTarget == 1 ? v.amount : 0.0f;
    // Traced: border 32 gives 0.16.
    v.borderBase = float(p.wipeBorder) / 200.0f;
    const float exposure = float(p.exposure) / 100.0f;
    // A negative exposure is held at 0; large values are not capped.
    v.exposureValue = exposure < 0.0f ? 0.0f : exposure;
    v.angleValue = float(p.angle);
    v.mode = p.wipeMode;
    return v;
}

void wipeSteps(const WipeParams& p, const WipeValues& v, WipeStep steps[wipeStepCount]) {
    const auto scaled = [](float blur, double factor) { return float(double(blur) * factor); };
    // Step 0 reads the two clips directly at 20% of the blur. With blurAmount 50 and blurTarget 0,
    // both values are 0.1.
    steps[0] = {false, wipeOutgoing, wipeIncoming, wipeWork1, scaled(v.outgoingBlur, 0.2),
                scaled(v.incomingBlur, 0.2)};
    const WipeTexture previous[2] = {wipeWork1, wipeWork2};
    for (int i = 0; i < 2; ++i) {
        steps[i + 1].secondProgram = true;
        // With blurTarget 2, tex1 reads the outgoing texture itself instead of the previous work
        // texture. With blurTarget 1, tex0 reads the incoming texture itself.
        steps[i + 1].tex1 = p.blurTarget == 2 ? wipeOutgoing : previous[i];
        steps[i + 1].tex0 = p.blurTarget == 1 ? wipeIncoming : previous[i];
        // The targets alternate so that no step draws into the texture it reads.
        steps[i + 1].target = i == 0 ? wipeWork2 : wipeWork1;
        // The blur grows 0.2, 0.6, 1.0 of the amount over the three steps. blurAmount 50 gives
        // 0.1, 0.3 and 0.5.
        steps[i + 1].blur1 = i == 0 ? scaled(v.outgoingBlur, 0.6) : v.outgoingBlur;
        steps[i + 1].blur2 = i == 0 ? scaled(v.incomingBlur, 0.6) : v.incomingBlur;
    }
}

WipeUniforms wipeUniforms(int32_t width, int32_t height, float pixelAspect, float progress,
                          float angleValue, float borderBase, float blur1, float blur2,
                          int32_t mode, float exposureValue) {
    WipeUniforms u;
    // Time runs backwards: progress 0.25 gives 0.75.
    u.time = float(1.0 - double(progress));
    u.resolution = {float(width), float(height)};
    u.ratio = screenRatio(width, height, pixelAspect);
    u.exposure = exposureValue;
    const WipePoints points = angledWipePoints(angleValue, u.ratio);
    u.beginpoint = points.begin;
    u.endpoint = points.end;
    // Traced: borderBase 0.16 gives 0.165, and even a border word of 0 leaves a 0.005 border.
    u.border = float(double(borderBase) + 0.005);
    u.wipeselector = mode;
    u.screenratio = u.ratio;
    u.blur1 = blur1;
    u.blur2 = blur2;
    return u;
}
