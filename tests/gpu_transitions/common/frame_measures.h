// Measures of rendered frames that the GPU render tests share.
#pragma once

#include "substitute_host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gpubed {

// Largest difference between two frames in 8-bit steps (float frames scaled by 255).
float maxSteps(const subhost::HostFrame& a, const subhost::HostFrame& b);
// Mean absolute difference over the colour channels, in 0..1.
float meanDifference(const subhost::HostFrame& a, const subhost::HostFrame& b);
// Mean absolute difference of what shows: colour times coverage and coverage, in 0..1 (the
// colour of a transparent pixel does not count).
float visibleDifference(const subhost::HostFrame& a, const subhost::HostFrame& b);
// The error picture `code` gives on a frame of this size and format, painted by the kernel.
std::vector<uint8_t> expectedPicture(const subhost::HostFrame& like, int code);
// Saves a frame as PNG beside the test program (for looking at renders by hand).
void savePng(const subhost::HostFrame& f, const std::string& name);

}  // namespace gpubed
