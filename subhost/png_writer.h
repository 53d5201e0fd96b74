// Pictures of frames and dialogs for the demo and the README.
#pragma once

#include <cstdint>
#include <string>

namespace subhost {

// Writes RGBA or BGRA bytes as a PNG file.
bool writePng(const std::string& path, int width, int height, const uint8_t* pixels,
              int rowBytes, bool bgra);

}  // namespace subhost
