// Host memory as the substitute host hands it out: blocks between inaccessible pages, and the
// host frames (pixels, row padding filled with a pattern) behind the frame handles.
#pragma once

#include "host_interface.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace subhost { class HostFrame; }

// The host's frame object behind a frame handle.
struct PPix {
    uint32_t magic;
    subhost::HostFrame* frame;
};

namespace subhost {

// Which edge of a guarded block touches its inaccessible page exactly: the end (the default,
// so an overrun faults at its first byte) or the start (so an underrun does). The other edge
// is still guarded, but only beyond the rest of its page.
enum class GuardEdge { end, start };

// A block of memory between inaccessible pages.
class GuardedBlock {
public:
    explicit GuardedBlock(size_t bytes, GuardEdge edge = GuardEdge::end);
    ~GuardedBlock();
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;
    char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    char* base_ = nullptr;
    size_t reserved_ = 0;
    char* data_ = nullptr;
    size_t size_ = 0;
};

size_t bytesPerPixel(PrPixelFormat format);  // 4 or 16; 4 for unknown codes

// The frame behind a frame handle; a handle the host did not make ends the program.
HostFrame* frameOfHandle(PPixHand frame);

// A host frame: pixels between guard pages, rows `rowBytes` apart. Row padding (the bytes
// past width x pixel size) is filled with a pattern so that writes into it can be detected.
class HostFrame {
public:
    // rowBytes 0: rows packed tightly.
    HostFrame(int width, int height, PrPixelFormat format, int rowBytes = 0,
              GuardEdge edge = GuardEdge::end);
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;

    PPixHand handle() { return &object_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int rowBytes() const { return rowBytes_; }
    PrPixelFormat format() const { return format_; }
    char* pixels() const { return block_.data(); }
    uint8_t* row8(int y) const { return reinterpret_cast<uint8_t*>(pixels() + size_t(y) * rowBytes_); }
    float* rowF(int y) const { return reinterpret_cast<float*>(pixels() + size_t(y) * rowBytes_); }

    uint32_t aspectNum = 1, aspectDen = 1;  // pixel aspect ratio handed out by frameAspectRatio

    // Sets every pixel from a function of (x, y) giving B, G, R, A in 0..1; 8-bit frames
    // store round(v * 255).
    void fill(const std::function<void(int x, int y, float bgra[4])>& pixel);
    void fillSolid(float b, float g, float r, float a);
    // Reads one pixel as B, G, R, A floats (8-bit values divided by 255).
    void get(int x, int y, float bgra[4]) const;
    bool paddingIntact() const;
    // Largest absolute difference over all channels of all pixels (same size and format).
    float maxDifference(const HostFrame& other) const;
    // Copies the pixels (not the padding) of a frame of the same size and format.
    void copyPixelsFrom(const HostFrame& other);
    // Tightly packed copy of the pixel bytes, row by row.
    std::vector<uint8_t> packedBytes() const;

private:
    int width_, height_, rowBytes_;
    PrPixelFormat format_;
    GuardedBlock block_;
    PPix ppix_;
    PPix* object_;
};

}  // namespace subhost
