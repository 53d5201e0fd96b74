/*
 * Allocates frame pixels between inaccessible guard pages, so a plug-in that reads or writes past
 * a buffer's edge faults at once. GuardedBlock reserves the page-rounded body plus one page on
 * each side and commits only the body, placing the data flush against the chosen edge. HostFrame
 * lays its rows in such a block, fills each row's bytes past the pixels with a pattern that
 * paddingIntact checks later, and carries a small record with a magic word that frameOfHandle
 * verifies. Pixels are read and written as four floats in either format.
 */
#include "guarded_frames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace subhost {

namespace {

const uint32_t ppixMagic = 0x50506978;
const uint8_t paddingPattern = 0xCD;

size_t pageSize() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}

}  // namespace

// Any handle that is null, empty or lacks the magic word ends the process instead of returning, so
// callers never see a null frame.
HostFrame* frameOfHandle(PPixHand frame) {
    if (!frame || !*frame || (*frame)->magic != ppixMagic) {
        std::fputs("substitute host: not a frame handle\n", stderr);
        std::abort();
    }
    return (*frame)->frame;
}

GuardedBlock::GuardedBlock(size_t bytes, GuardEdge edge) : size_(bytes) {
    const size_t page = pageSize();
    // Example with 4096-byte pages and 10000 bytes: the body is 12288 and 20480 is reserved; at
    // the end edge the data starts 2288 bytes into the body, so its last byte touches the trailing
    // guard page.
    const size_t body = (bytes + page - 1) / page * page;
    reserved_ = body + 2 * page;
    base_ = static_cast<char*>(VirtualAlloc(nullptr, reserved_, MEM_RESERVE, PAGE_NOACCESS));
    if (!base_) throw std::bad_alloc();
    // With zero bytes nothing is committed, and data lands on the first body address, which is
    // part of the trailing guard region, so any access faults.
    if (body && !VirtualAlloc(base_ + page, body, MEM_COMMIT, PAGE_READWRITE)) {
        VirtualFree(base_, 0, MEM_RELEASE);
        throw std::bad_alloc();
    }
    data_ = edge == GuardEdge::start ? base_ + page : base_ + page + body - bytes;
}

GuardedBlock::~GuardedBlock() {
    if (base_) VirtualFree(base_, 0, MEM_RELEASE);
}

size_t bytesPerPixel(PrPixelFormat format) { return format == PixelFormatBgraFloat ? 16 : 4; }

// A rowBytes of zero or less means packed rows of width times 4 (8-bit) or 16 (float) bytes; a
// negative height gives an empty block.
HostFrame::HostFrame(int width, int height, PrPixelFormat format, int rowBytes, GuardEdge edge)
    : width_(width), height_(height),
      rowBytes_(rowBytes > 0 ? rowBytes : int(width * bytesPerPixel(format))),
      format_(format),
      block_(size_t(rowBytes_) * size_t(std::max(height, 0)), edge),
      ppix_{ppixMagic, this}, object_(&ppix_) {
    std::memset(block_.data(), 0, block_.size());
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    for (int y = 0; y < height_; ++y)
        std::memset(row8(y) + used, paddingPattern, size_t(rowBytes_) - used);
}

void HostFrame::fill(const std::function<void(int, int, float[4])>& pixel) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Alpha starts at 1, so a callback that sets only colour gives opaque pixels.
            float v[4] = {0, 0, 0, 1};
            pixel(x, y, v);
            if (format_ == PixelFormatBgraFloat) {
                std::memcpy(rowF(y) + 4 * x, v, sizeof v);
            } else {
                // 8-bit channels are clamped to 0..1 and rounded, e.g. 0.5 becomes 128.
                for (int c = 0; c < 4; ++c)
                    row8(y)[4 * x + c] =
                        uint8_t(std::lround(std::min(std::max(v[c], 0.0f), 1.0f) * 255.0f));
            }
        }
}

void HostFrame::fillSolid(float b, float g, float r, float a) {
    fill([=](int, int, float v[4]) { v[0] = b; v[1] = g; v[2] = r; v[3] = a; });
}

// Floats come back as stored; 8-bit channels are divided by 255. Coordinates are not checked.
void HostFrame::get(int x, int y, float bgra[4]) const {
    for (int c = 0; c < 4; ++c)
        bgra[c] = format_ == PixelFormatBgraFloat ? rowF(y)[4 * x + c] : row8(y)[4 * x + c] / 255.0f;
}

bool HostFrame::paddingIntact() const {
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    for (int y = 0; y < height_; ++y)
        for (size_t i = used; i < size_t(rowBytes_); ++i)
            if (row8(y)[i] != paddingPattern) return false;
    return true;
}

float HostFrame::maxDifference(const HostFrame& other) const {
    float worst = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float a[4], b[4];
            get(x, y, a);
            other.get(x, y, b);
            for (int c = 0; c < 4; ++c) {
                const float d = std::fabs(a[c] - b[c]);
                // The negated test also catches NaN, which is recorded as infinity, so one NaN
                // channel makes the result infinite.
                if (!(d <= worst)) worst = std::isnan(d) ? INFINITY : d;
            }
        }
    return worst;
}

// Each row copies width times this frame's pixel size, leaving this frame's padding untouched;
// other needs at least as many rows and bytes per row.
void HostFrame::copyPixelsFrom(const HostFrame& other) {
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    for (int y = 0; y < height_; ++y) std::memcpy(row8(y), other.row8(y), used);
}

std::vector<uint8_t> HostFrame::packedBytes() const {
    const size_t used = size_t(width_) * bytesPerPixel(format_);
    std::vector<uint8_t> out(used * size_t(height_));
    for (int y = 0; y < height_; ++y) std::memcpy(&out[used * y], row8(y), used);
    return out;
}

}  // namespace subhost
