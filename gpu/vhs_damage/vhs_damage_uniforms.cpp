/*
 * Turns a VHS Damage record into fractions and noise-texture sizes, and fills the uniforms of the
 * noise passes and the main pass. vhsDamageValues runs on the record. Its fractions then go to
 * vhsMainUniforms with the frame's size and progress, and its noise sizes go to vhsNoiseUniforms.
 */
#include "vhs_damage_uniforms.h"

#include "frame_math.h"

using namespace gpufx;

namespace {

float percent(int32_t word) { return float(double(word) / 100.0); }

// Clamps to 0..100: -7 gives 0 and 250 gives 100.
int32_t heldToPercent(int32_t word) { return word < 0 ? 0 : word > 100 ? 100 : word; }

}  // namespace

VhsDamageValues vhsDamageValues(const VhsDamageParams& p) {
    VhsDamageValues v;
    v.pattern = percent(p.noisePattern);
    v.amount = percent(p.noiseAmount);
    v.rampHeight = percent(p.noiseRampHeight);
    v.rampLength = percent(heldToPercent(p.noiseRampLength));
    v.distortion = percent(p.pixelDistortion);
    v.redNoise = percent(p.redChannelNoise);
    v.desaturation = percent(p.desaturation);
    v.offset = percent(p.verticalOffset);
    const double r = percent(heldToPercent(p.noiseResolution));
    // Traced: resolution word 100 gives r = 1, so 960 x 530. Word 0 gives 480 x 270. Word 50 gives
    // 720 x 400.
    v.noiseWidth = int32_t(r * 480.0 + 480.0);
    v.noiseHeight = int32_t(r * 260.0 + 270.0);
    return v;
}

VhsNoiseUniforms vhsNoiseUniforms(int32_t width, int32_t height, float scale, float rotation,
                                  float time) {
    // The rotation goes from degrees to radians: 90 gives about 1.5708.
    return {{float(width), float(height)}, time, scale, float(double(rotation) * pi / 180.0)};
}

VhsMainUniforms vhsMainUniforms(int32_t width, int32_t height, float progress, float pattern,
                                float amount, float rampHeight, float rampLength,
                                float distortion, float redNoise, float desaturation,
                                float offset) {
    VhsMainUniforms u;
    u.resolution = {float(width), float(height)};
    u.time = progress;
    // Pattern 0..1 maps to 0.5..10.5, and amount 0..1 maps to -10..10, so an amount of 0.5 gives
    // 0.
    u.noiserandomize = float(double(pattern) * 10.0 + 0.5);
    u.noiseamount = float(double(amount) * 20.0 - 10.0);
    const double d = double(distortion) * 0.1;
    // For x, the distortion is divided by 10; for y it is also divided by the frame's width/height
    // ratio. At 1920 x 1080 with distortion 0.5 this gives about (0.05, 0.028).
    u.distortionmax = {float(d), float(d / double(float(width) / float(height)))};
    u.horizontaldisplacement = float(double(distortion) * 0.011);
    u.fullnoiselength = rampLength;
    u.noise = redNoise;
    u.desaturation = desaturation;
    u.verticaloffset = offset;
    // The thickness grows with the frame width: 1920 gives 16.
    u.thickness = float(double(width) * 0.008333333333);
    u.noiserampheight = float(double(rampHeight) * 60.0);
    return u;
}
