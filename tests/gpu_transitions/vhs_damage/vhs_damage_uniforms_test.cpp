// VHS Damage's derived values and uniforms at the worked numbers, and what its three programs
// receive in a real frame: the values, the noise textures' own size, the clips on their units
// and the main source switching from the outgoing to the incoming clip at the middle.
#include "drawn_passes.h"
#include "vhs_damage_uniforms.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

VhsDamageParams record(int32_t resolution = 100, int32_t rampLength = 40) {
    return {50, resolution, 50, 65, rampLength, 50, 20, 20, 50, {-1, -1, -1, -1}, 0};
}

// The noise size follows the resolution word alone, held to 0..100 so that any word gives a
// texture size.
TEST(VhsDamageValues, NoiseSizeFromTheResolutionWord) {
    const struct { int32_t word, width, height; } cases[] = {
        {100, 960, 530}, {50, 720, 400}, {0, 480, 270}, {29, 619, 345},
        {-1, 480, 270}, {101, 960, 530}, {INT_MAX, 960, 530}, {INT_MIN, 480, 270}};
    for (const auto& c : cases) {
        const VhsDamageValues v = vhsDamageValues(record(c.word));
        EXPECT_EQ(c.width, v.noiseWidth) << c.word;
        EXPECT_EQ(c.height, v.noiseHeight) << c.word;
    }
}

TEST(VhsDamageValues, FractionsAndTheRampLengthHeldWhereItIsUsed) {
    const VhsDamageValues v = vhsDamageValues({0, 100, 100, 65, 40, 15, 7, 100, 33, {-1, -1, -1, -1}, 0});
    EXPECT_EQ(0.0f, v.pattern);
    EXPECT_EQ(1.0f, v.amount);
    EXPECT_EQ(0.65f, v.rampHeight);
    EXPECT_EQ(0.4f, v.rampLength);
    EXPECT_EQ(0.15f, v.distortion);
    EXPECT_EQ(0.07f, v.redNoise);
    EXPECT_EQ(1.0f, v.desaturation);
    EXPECT_EQ(0.33f, v.offset);
    // A ramp length a defaults file kept unchecked reaches the pass inside 0..1.
    const struct { int32_t word; float length; } ramps[] = {{250, 1.0f}, {101, 1.0f}, {-5, 0.0f}, {INT_MIN, 0.0f}, {100, 1.0f}};
    for (const auto& r : ramps) EXPECT_EQ(r.length, vhsDamageValues(record(100, r.word)).rampLength) << r.word;
}

TEST(VhsDamageUniformValues, WorkedNumbers) {
    const struct { float fraction, randomize, amount; } slider[] = {{0, 0.5f, -10}, {0.5f, 5.5f, 0}, {1, 10.5f, 10}};
    for (const auto& s : slider) {
        const VhsMainUniforms u = vhsMainUniforms(1920, 1080, 0.3f, s.fraction, s.fraction, 0.65f, 0.4f,
                                                  0.5f, 0.2f, 0.2f, 0.5f);
        EXPECT_EQ(s.randomize, u.noiserandomize);
        EXPECT_EQ(s.amount, u.noiseamount);
    }
    const VhsMainUniforms u = vhsMainUniforms(1920, 1080, 0.3f, 0.5f, 0.5f, 0.65f, 0.4f, 0.5f, 0.2f, 0.25f, 0.75f);
    EXPECT_EQ(39.0f, u.noiserampheight);
    EXPECT_EQ(0.05f, u.distortionmax.x);
    EXPECT_EQ(0.028125f, u.distortionmax.y);
    EXPECT_EQ(0.0055f, u.horizontaldisplacement);
    EXPECT_EQ(16.0f, u.thickness);
    EXPECT_EQ(6.0f, vhsMainUniforms(720, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0).thickness);
    EXPECT_EQ(1920.0f, u.resolution.x);
    EXPECT_EQ(1080.0f, u.resolution.y);
    EXPECT_EQ(0.3f, u.time);
    EXPECT_EQ(0.4f, u.fullnoiselength);
    EXPECT_EQ(0.2f, u.noise);
    EXPECT_EQ(0.25f, u.desaturation);
    EXPECT_EQ(0.75f, u.verticaloffset);

    // The progress is taken as degrees of rotation.
    EXPECT_EQ(0.0f, vhsNoiseUniforms(960, 530, 0.1f, 0.0f, 0.0f).d_rotation);
    const VhsNoiseUniforms n = vhsNoiseUniforms(960, 530, 0.1f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(0.017453292f, n.d_rotation);
    EXPECT_EQ(0.1f, n.d_scale);
    EXPECT_EQ(960.0f, n.resolution.x);
    EXPECT_EQ(530.0f, n.resolution.y);
}

// Textures of a frame in creation order: outgoing 1, incoming 2, target 3, noise 4 and 5.
TEST(VhsDamageDrawnPasses, NoiseOfItsOwnSizeThenTheMainPassOverTheFrame) {
    const std::vector<int32_t> words = {30, 50, 80, 65, 250, 40, 20, 60, 10, -1, -1, -1, -1, 0};
    for (float p : {0.49f, 0.5f}) {
        const std::vector<gpubed::DrawnPass> passes = gpubed::drawnPasses(words, p, 45, 27);
        ASSERT_EQ(3u, passes.size()) << p;
        for (int i = 0; i < 2; ++i) {
            const gpubed::DrawnPass& d = passes[size_t(i)];
            EXPECT_EQ(std::vector<float>({720, 400}), d.values.at("resolution"));
            EXPECT_EQ(std::vector<float>({p}), d.values.at("time"));
            EXPECT_EQ(std::vector<float>({0.1f}), d.values.at("d_scale"));
            EXPECT_EQ(vhsNoiseUniforms(720, 400, 0.1f, p, p).d_rotation, d.values.at("d_rotation")[0]);
            EXPECT_EQ(0, d.ints.at("tex0"));
            EXPECT_EQ(i == 0 ? 2u : 4u, d.units[0]);  // the incoming clip, then the first noise
            if (i == 0) {
                EXPECT_EQ(0u, d.intsWhenSet.count("tex0"));  // read from the active unit 0
            } else {
                // Made current on its unit before it is pointed at it, as every sampler is.
                ASSERT_EQ(1u, d.intsWhenSet.count("tex0"));
                EXPECT_EQ(0, d.intsWhenSet.at("tex0").activeUnit);
                EXPECT_EQ(4u, d.intsWhenSet.at("tex0").texture);
            }
            EXPECT_EQ(i == 0 ? 4u : 5u, d.target);
            EXPECT_EQ(720, d.targetWidth);
            EXPECT_EQ(400, d.targetHeight);
            EXPECT_EQ(std::vector<int32_t>({0, 0, 720, 400}), std::vector<int32_t>(d.viewport, d.viewport + 4));
        }
        const gpubed::DrawnPass& d = passes[2];
        const VhsMainUniforms u = vhsMainUniforms(45, 27, p, 0.3f, 0.8f, 0.65f, 1.0f, 0.4f, 0.2f, 0.6f, 0.1f);
        EXPECT_EQ(std::vector<float>({45, 27}), d.values.at("resolution"));
        EXPECT_EQ(std::vector<float>({p}), d.values.at("time"));
        EXPECT_EQ(u.noiserandomize, d.values.at("noiserandomize")[0]);
        EXPECT_EQ(u.noiseamount, d.values.at("noiseamount")[0]);
        EXPECT_EQ(std::vector<float>({u.distortionmax.x, u.distortionmax.y}), d.values.at("distortionmax"));
        EXPECT_EQ(u.horizontaldisplacement, d.values.at("horizontaldisplacement")[0]);
        EXPECT_EQ(1.0f, d.values.at("fullnoiselength")[0]);  // the stored 250, held
        EXPECT_EQ(0.2f, d.values.at("noise")[0]);
        EXPECT_EQ(0.6f, d.values.at("desaturation")[0]);
        EXPECT_EQ(0.1f, d.values.at("verticaloffset")[0]);
        EXPECT_EQ(u.thickness, d.values.at("thickness")[0]);
        EXPECT_EQ(39.0f, d.values.at("noiserampheight")[0]);
        EXPECT_EQ(0, d.ints.at("tex0"));
        EXPECT_EQ(1, d.ints.at("tex1"));
        EXPECT_EQ(2, d.ints.at("tex2"));
        EXPECT_EQ(p < 0.5f ? 1u : 2u, d.units[0]) << p;  // the main source switches at the middle
        const struct { const char* name; int32_t unit; uint32_t texture; } samplers[] = {
            {"tex0", 0, p < 0.5f ? 1u : 2u}, {"tex1", 1, 2u}, {"tex2", 2, 5u}};
        for (const auto& s : samplers) {
            ASSERT_EQ(1u, d.intsWhenSet.count(s.name)) << s.name;
            EXPECT_EQ(s.unit, d.intsWhenSet.at(s.name).activeUnit) << s.name;
            EXPECT_EQ(s.texture, d.intsWhenSet.at(s.name).texture) << s.name;
        }
        EXPECT_EQ(2u, d.units[1]);
        EXPECT_EQ(5u, d.units[2]);
        EXPECT_EQ(3u, d.target);
        EXPECT_EQ(45, d.targetWidth);
        EXPECT_EQ(27, d.targetHeight);
    }
}

// However large or negative the stored resolution, the noise passes draw into textures of a
// size inside 480 x 270 .. 960 x 530.
TEST(VhsDamageDrawnPasses, NoiseTexturesForStoredResolutions) {
    const struct { int32_t word, width, height; } cases[] = {{0, 480, 270}, {100, 960, 530}, {INT_MAX, 960, 530}, {-40, 480, 270}};
    for (const auto& c : cases) {
        const std::vector<gpubed::DrawnPass> passes =
            gpubed::drawnPasses({50, c.word, 50, 65, 40, 50, 20, 20, 50, -1, -1, -1, -1, 0}, 0.25f, 21, 13);
        ASSERT_EQ(3u, passes.size()) << c.word;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c.width, passes[size_t(i)].targetWidth) << c.word;
            EXPECT_EQ(c.height, passes[size_t(i)].targetHeight) << c.word;
        }
        EXPECT_EQ(21, passes[2].targetWidth);
    }
}

}  // namespace
