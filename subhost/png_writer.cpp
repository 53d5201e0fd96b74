/*
 * Repacks 4-byte pixels from rows rowBytes apart into tight RGBA, swapping the first and third
 * bytes when bgra is set, and writes them with stb_image_write.
 */
#include "png_writer.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FAIL
#include <stb/stb_image_write.h>

namespace subhost {

bool writePng(const std::string& path, int width, int height, const uint8_t* pixels, int rowBytes,
              bool bgra) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = pixels + size_t(y) * rowBytes + 4 * x;
            uint8_t* d = &rgba[(size_t(y) * width + x) * 4];
            d[0] = bgra ? s[2] : s[0];
            d[1] = s[1];
            d[2] = bgra ? s[0] : s[2];
            d[3] = s[3];
        }
    // stbi_write_png returns 0 on failure, which becomes false here.
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace subhost
