/*
 * Compares host frames pixel by pixel, paints the reference error picture through the kernel's own
 * painters, and writes frames out as PNG.
 */
#include "frame_measures.h"

#include "render_error.h"

#include <cmath>
#include <cstring>

using namespace gpufx;

namespace gpubed {

using subhost::HostFrame;

// maxDifference works in 0..1, so a difference of one 8-bit level, 1/255, comes out as 1.
float maxSteps(const HostFrame& a, const HostFrame& b) { return a.maxDifference(b) * 255.0f; }

float meanDifference(const HostFrame& a, const HostFrame& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            float p[4], q[4];
            a.get(x, y, p), b.get(x, y, q);
            for (int c = 0; c < 3; ++c) sum += std::fabs(p[c] - q[c]);
        }
    // Red, green and blue only; alpha is left out. Frame b must be at least as large as a.
    return float(sum / (3.0 * a.width() * a.height()));
}

float visibleDifference(const HostFrame& a, const HostFrame& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            float p[4], q[4];
            a.get(x, y, p), b.get(x, y, q);
            // Colour is weighted by its own alpha, so two fully transparent pixels of different
            // colour add nothing.
            for (int c = 0; c < 3; ++c) sum += std::fabs(p[c] * p[3] - q[c] * q[3]);
            sum += std::fabs(p[3] - q[3]);
        }
    return float(sum / (4.0 * a.width() * a.height()));
}

std::vector<uint8_t> expectedPicture(const HostFrame& like, int code) {
    HostFrame ref(like.width(), like.height(), like.format());
    MyThreadInData job;
    // Zeroing leaves every field the painters read but this code does not set at 0.
    std::memset(&job, 0, sizeof job);
    job.width = ref.width(), job.height = ref.height();
    job.outputRowBytes = ref.rowBytes(), job.outputPixels = ref.pixels();
    if (like.format() == PixelFormatBgraFloat)
        paintErrorFrameFloat(job, code);
    else
        paintErrorFrame8(job, code);
    return ref.packedBytes();
}

void savePng(const HostFrame& f, const std::string& name) {
    std::vector<uint8_t> bytes(size_t(f.width()) * f.height() * 4);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            float p[4];
            // Reads the frame bottom row first, so the PNG comes out upright.
            f.get(x, f.height() - 1 - y, p);  // row 0 is the bottom of the picture
            for (int c = 0; c < 4; ++c)
                bytes[(size_t(y) * f.width() + x) * 4 + c] =
                    uint8_t(std::lround(std::fmin(1.0f, std::fmax(0.0f, p[c])) * 255));
        }
    subhost::writePng(subhost::programFolder() + name, f.width(), f.height(), bytes.data(),
                      f.width() * 4, true);
}

}  // namespace gpubed
