// `sheet`: renders a contact sheet of a progress sweep for any transition plug-in, CPU or GPU
// (the host drives both alike): one row of 8-bit frames and three rows of float frames (both
// clips, an empty outgoing clip, an empty incoming clip), on the built-in sample clips.
// Transparent output shows over a grey checkerboard; float values are clamped to 0..1.
#include "commands.h"
#include "sample_pictures.h"
#include "substitute_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace subhost {

namespace {

const int cellWidth = 256, cellHeight = 144, steps = 7;
const int labelWidth = 170, headerHeight = 28, gap = 6;

struct SheetRow {
    const char* label;
    PrPixelFormat format;
    bool emptyOutgoing, emptyIncoming;
    uint8_t directionBits = 0;
};
const SheetRow sheetRows[] = {
    {"8-bit", PixelFormatBgra8, false, false},
    {"float", PixelFormatBgraFloat, false, false},
    {"float, empty out", PixelFormatBgraFloat, true, false},
    {"float, empty in", PixelFormatBgraFloat, false, true},
};

// A transition whose property list declares direction options shows each direction the
// transitions tell apart (0x02, 0x08, 0x01, none), in both formats.
const SheetRow directionalRows[] = {
    {"8-bit, bits 0x02", PixelFormatBgra8, false, false, 0x02},
    {"8-bit, bits 0x08", PixelFormatBgra8, false, false, 0x08},
    {"8-bit, bits 0x01", PixelFormatBgra8, false, false, 0x01},
    {"8-bit, bits 0", PixelFormatBgra8, false, false, 0x00},
    {"float, bits 0x02", PixelFormatBgraFloat, false, false, 0x02},
    {"float, bits 0x08", PixelFormatBgraFloat, false, false, 0x08},
    {"float, bits 0x01", PixelFormatBgraFloat, false, false, 0x01},
    {"float, bits 0", PixelFormatBgraFloat, false, false, 0x00},
};

// The sheet's pixels in a top-down 32-bit DIB, so that GDI can write the labels.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                                   nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        font_ = CreateFontA(15, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, ANTIALIASED_QUALITY,
                            0, "Arial");
        oldFont_ = SelectObject(dc_, font_);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(230, 230, 230));
        for (int i = 0; i < width * height; ++i) bits_[i] = 0xFF202020;
    }
    ~Canvas() {
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, old_);
        DeleteObject(font_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    void text(int x, int y, const std::string& s) {
        GdiFlush();
        TextOutA(dc_, x, y, s.c_str(), int(s.size()));
        GdiFlush();
    }
    uint32_t* row(int y) { return bits_ + size_t(y) * width_; }
    bool save(const std::string& path) {
        GdiFlush();
        // GDI leaves the alpha byte of drawn text at 0: make the whole sheet opaque.
        for (int i = 0; i < width_ * height_; ++i) bits_[i] |= 0xFF000000u;
        return writePng(path, width_, height_, reinterpret_cast<uint8_t*>(bits_), width_ * 4, true);
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_, oldFont_;
    HFONT font_;
    uint32_t* bits_ = nullptr;
};

// Clamped to 0..1; not-a-number counts as 0.
float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The output frame into a cell, over a checkerboard where it is transparent. Host frames
// keep the bottom row of the picture first, so the cell is filled from its bottom up.
void drawCell(Canvas& canvas, int left, int top, const HostFrame& frame) {
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            float px[4];
            frame.get(x, y, px);
            const float a = clamp01(px[3]);
            const float check = ((x / 8 + y / 8) & 1) ? 0.62f : 0.42f;
            uint32_t word = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const float v = clamp01(px[c]) * a + check * (1.0f - a);
                word |= uint32_t(v * 255.0f + 0.5f) << (8 * c);
            }
            canvas.row(top + frame.height() - 1 - y)[left + x] = word;
        }
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int sheet(int argc, char** argv) {
    if (argc != 3) return 2;
    Plugin plugin(argv[1]);
    if (!plugin.loaded()) {
        std::fprintf(stderr, "%s\n", plugin.error().c_str());
        return 1;
    }
    const std::string library = baseName(argv[1]);
    const std::string path = std::string(argv[2]) + "\\" + library + "_sheet.png";

    Host host;
    plugin.call(selectorSetup, host);  // the first setup makes the record with its defaults
    if (!host.record()->paramsHandle) {
        HostHandle zeroed = host.newHandle(256);
        std::memset(*zeroed, 0, 256);
        host.record()->paramsHandle = zeroed;
        std::printf("%s: setup made no parameter record; rendering with a zeroed one\n",
                    library.c_str());
    }

    const PiplInfo pipl = decodePipl(plugin.piplBytes());
    const bool directional = pipl.valid && pipl.options.size() > 4 && pipl.options[4] != 0;
    const SheetRow* table = directional ? directionalRows : sheetRows;
    const int rows = directional ? int(sizeof directionalRows / sizeof directionalRows[0])
                                 : int(sizeof sheetRows / sizeof sheetRows[0]);
    Canvas canvas(labelWidth + steps * (cellWidth + gap), headerHeight + rows * (cellHeight + gap));
    canvas.text(8, 6, library);
    for (int s = 0; s < steps; ++s) {
        char label[32];
        std::snprintf(label, sizeof label, "t = %.3g", double(s) / (steps - 1));
        canvas.text(labelWidth + s * (cellWidth + gap) + 4, 6, label);
    }
    int failures = 0;
    for (int r = 0; r < rows; ++r) {
        const SheetRow& row = table[r];
        const int top = headerHeight + r * (cellHeight + gap);
        canvas.text(8, top + cellHeight / 2 - 8, row.label);
        for (int s = 0; s < steps; ++s) {
            HostFrame outgoing(cellWidth, cellHeight, row.format);
            HostFrame incoming(cellWidth, cellHeight, row.format);
            HostFrame output(cellWidth, cellHeight, row.format);
            if (row.emptyOutgoing) paintEmptyClip(outgoing);
            else paintSampleClip(outgoing, 0);
            if (row.emptyIncoming) paintEmptyClip(incoming);
            else paintSampleClip(incoming, 1);
            host.setFrames(&outgoing, &incoming, &output);
            host.record()->directionBits = row.directionBits;
            host.setProgress(s, steps - 1);
            const int32_t result = plugin.call(selectorExecute, host);
            const int left = labelWidth + s * (cellWidth + gap);
            drawCell(canvas, left, top, output);
            if (result != 0) {
                ++failures;
                canvas.text(left + 4, top + 4, "result " + std::to_string(result));
            }
        }
    }
    const bool saved = canvas.save(path);
    std::printf("%s: %s%s\n", path.c_str(), saved ? "saved" : "not saved",
                failures ? " (some renders failed)" : "");
    return saved && !failures ? 0 : 1;
}

}  // namespace

SUBHOST_COMMAND(sheet, "sheet", "<plugin> <folder>  save <library>_sheet.png, a progress sweep",
                sheet);

}  // namespace subhost
