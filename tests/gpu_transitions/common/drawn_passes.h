// What the passes of one frame really received: the frame runs in this process through the
// framework's render thread, and just before each pass deletes its program, the program's
// active uniforms are read back from it, with the textures bound to units 0..2, the texture
// the pass drew into with its size, and the viewport; and whenever an int uniform is set, the
// active unit and the texture bound on the unit the value names are read at that moment. Texture names are those of a fresh
// context: 1, 2, ... in the order the transition creates its textures.
#pragma once

#include "gpu_job.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gpubed {

// What the context held when an int uniform (a sampler's unit) was set.
struct IntUniformSet {
    int32_t activeUnit = -1;  // 0 for GL_TEXTURE0, ...
    uint32_t texture = 0;     // bound on the unit the value names (0 when out of 0..7)
};

struct DrawnPass {
    std::map<std::string, std::vector<float>> values;  // float uniforms, 1 to 4 components
    std::map<std::string, int32_t> ints;               // int and sampler uniforms
    uint32_t units[3] = {};                            // textures bound to units 0, 1, 2
    uint32_t target = 0;                               // colour attachment 0
    int32_t targetWidth = 0, targetHeight = 0;         // that texture's size
    int32_t viewport[4] = {};                          // x, y, width, height
    std::map<std::string, IntUniformSet> intsWhenSet;  // the last setting of each int uniform
};

// Runs one 8-bit frame of `width` x `height` grey clips with the record `words` (the
// transition's record size) at `progress`; the passes in the order they drew.
std::vector<DrawnPass> drawnPasses(const std::vector<int32_t>& words, float progress,
                                   int32_t width = 48, int32_t height = 27, float pixelAspect = 1.0f);

}  // namespace gpubed
