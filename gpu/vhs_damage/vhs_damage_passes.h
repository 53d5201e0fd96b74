// VHS Damage's pass object: two noise passes into textures of the noise's own size, and the
// main pass that damages the clips with the second noise.
#pragma once

#include "shader_pass.h"

#include <cstdint>

// The programs in the order of VhsDamageProgram.
enum VhsDamageProgram : int { vhsGrain, vhsStreaks, vhsDamage, vhsProgramCount };

extern const gpufx::PassProgram vhsDamagePrograms[vhsProgramCount];

class VhsDamagePass : public gpufx::ShaderPass {
public:
    // `programs`: one program per VhsDamageProgram, normally vhsDamagePrograms.
    VhsDamagePass(const gpufx::GlFunctions& gl, const gpufx::PassProgram* programs)
        : ShaderPass(gl), programs_(programs) {}

    // The noise passes: `input` on unit 0, drawn into `target` of `width` x `height` cleared
    // to `clearColor` (0x00RRGGBB) with alpha 0; `rotation` in degrees.
    int32_t pass1(int32_t flags, GLuint input, GLuint target, int32_t width, int32_t height,
                  float scale, float rotation, float time, int32_t clearColor);
    int32_t pass2(int32_t flags, GLuint input, GLuint target, int32_t width, int32_t height,
                  float scale, float rotation, float time, int32_t clearColor);
    // The main pass: the outgoing clip is the main source below progress 0.5, the incoming
    // clip from 0.5 on.
    int32_t pass3(int32_t flags, GLuint outgoing, GLuint incoming, GLuint noise, GLuint target,
                  int32_t width, int32_t height, float progress, float pattern, float amount,
                  float rampHeight, float rampLength, float distortion, float redNoise,
                  float desaturation, float offset);

private:
    int32_t noisePass(VhsDamageProgram which, int32_t flags, GLuint input, GLuint target,
                      int32_t width, int32_t height, float scale, float rotation, float time,
                      int32_t clearColor);
    const gpufx::PassProgram* programs_;
};
