// A record's colour word 0x00RRGGBB as red, green and blue in 0..1; whatever the word holds
// above bit 23 is not a colour and is ignored.
#pragma once

#include <cstdint>

namespace gpufx {

struct ColorChannels {
    float r, g, b;
};

inline ColorChannels colorChannels(int32_t word) {
    const uint32_t u = uint32_t(word);
    return {float((u >> 16) & 0xFF) / 255.0f, float((u >> 8) & 0xFF) / 255.0f,
            float(u & 0xFF) / 255.0f};
}

}  // namespace gpufx
