// Chroma Leaks' per-frame values and the uniform values of its four passes, as plain
// functions of the parameter record, the time value and the frame geometry.
#pragma once

#include "chroma_leaks_params.h"
#include "vec2.h"

#include <cstdint>

// Values derived once per frame from the parameter record.
struct LeakValues {
    float a;      // direction of the leaks in radians: -angle / 360 x 2 pi - pi / 2
    float expo;   // exposure / 20
    float dist;   // leakDistance / 100
    float thick;  // leakThickness / 100
    float mix;    // colorMix / 100
};

LeakValues leakValues(const ChromaLeaksParams& params);

// Uniforms of the first pass (the streaks of light). `oneSource` chooses the variant that
// runs when one clip is empty.
struct Pass1Uniforms {
    float time;
    gpufx::Vec2 glowexpansion;
    float threshold;
    float smooth;
    gpufx::Vec2 exposure;
    float bluramount1;
    float screenratio;
    gpufx::Vec2 angledbluramount;
    float blend;
};

Pass1Uniforms pass1Uniforms(bool oneSource, float time, int32_t width, int32_t height,
                            float pixelAspect, float dist, float thick, float expo, float a);

// Uniforms of the second pass (the streaks over the clips).
struct Pass2Uniforms {
    float time;
    gpufx::Vec2 smoother;
    float blend;
    float screenratio;
    gpufx::Vec2 angledbluramount1;
};

Pass2Uniforms pass2Uniforms(bool oneSource, float time, int32_t width, int32_t height,
                            float pixelAspect, float dist, float mix, float expo, float a);

// The chain a frame takes: which clip is empty decides.
enum class LeakChain { emptyOutgoing, emptyIncoming, bothClips };

LeakChain leakChain(bool outgoingEmpty, bool incomingEmpty);
// The time value the passes receive: 1 - progress when the outgoing clip is empty (the
// incoming clip then plays the part of the single source), else progress.
float leakTime(LeakChain chain, float progress);
