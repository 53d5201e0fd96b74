/*
 * Paints the picture a failed GPU frame shows: a red frame with a 16-row yellow band across its
 * middle, holding a bitmap label and the failure code as six ink digits. The paint template does
 * the layout once; Put8 and PutFloat are the per-format pixel writers it runs with, chosen by
 * paintErrorFrame8 or paintErrorFrameFloat. errorDigits splits the code for it.
 */
#include "render_error.h"

#include <cstring>

namespace gpufx {

namespace {

// Glyphs top row first, 'X' ink.
const int labelWidth = 58, labelHeight = 8;
const char* const labelRows[labelHeight] = {
    "XXXXXXX...XXXXXX....XXXXXX.......XXX....XXXXXX............",
    "..X.X.X.....X...X.....X...X....X.....X....X...X...........",
    "..X.X.X.....X...X.....X...X....X.....X....X...X...........",
    "..XXX.......X...X.....X...X....X.....X....X...X...........",
    "..X.X.......XXXX......XXXX.....X.....X....XXXX............",
    "..X.........X..X......X..X.....X.....X....X..X............",
    "..X....X....X...X.....X...X.....X...X.....X...X...........",
    "XXXXXXXX..XXXX...XX.XXXX...XX....XXX....XXXX...XX.........",
};

// The digits are one row taller than the label, so they are drawn from m + 4 instead of m + 3.
const int digitWidth = 10, digitHeight = 9;
// Row r of digit d is digitRows[r] + d x 11 (the digits stand side by side, one blank apart).
const char* const digitRows[digitHeight] = {
    "....XX.... .....X.... ....XXX... ...XXXX... .....XX... ...XXXXX.. .....XXX.. ..XXXXXX.. ....XXX... ....XXX...",
    "...X..X... ..XXXX.... ...X...X.. ..X....X.. .....XX... ...X...... ....X..... ..X....X.. ...X...X.. ...X...X..",
    "..X....X.. .....X.... ..X....X.. .......X.. ....X.X... ...X...... ...X...... ......X... ...X...X.. ...X...X..",
    "..X....X.. .....X.... .......X.. .......X.. ....X.X... ...XXXX... ...X.XX... ......X... ...X...X.. ...X...X..",
    "..X....X.. .....X.... ......X... ....XXX... ...X..X... ...X...X.. ...XX..X.. ......X... ....XXX... ...X..XX..",
    "..X....X.. .....X.... .....X.... .......X.. ...X..X... .......X.. ...X...X.. .....X.... ...X...X.. ....XX.X..",
    "..X....X.. .....X.... ....X..... .......X.. ..XXXXXX.. .......X.. ...X...X.. .....X.... ...X...X.. .......X..",
    "...X..X... .....X.... ...X...... ..X....X.. ......X... ..X....X.. ...X...X.. .....X.... ...X...X.. ......X...",
    "....XX.... ..XXXXXX.. ..XXXXXX.. ...XXXX... .....XXX.. ...XXXX... ....XXX... .....X.... ....XXX... ...XXX....",
};

enum Colour { red, yellow, ink };

// Writes one pixel of a colour; a kernel per pixel format.
struct Put8 {
    char* pixels;
    int stride;  // pixels per row
    void operator()(int x, int y, Colour c) const {
        // One row per Colour in enum order, four bytes each, copied as one whole pixel.
        static const uint8_t bgra[3][4] = {{0, 0, 255, 255}, {0, 255, 255, 255}, {0, 0, 0, 255}};
        std::memcpy(pixels + (size_t(y) * stride + x) * 4, bgra[c], 4);
    }
};

struct PutFloat {
    char* pixels;
    int stride;  // floats per row
    void operator()(int x, int y, Colour c) const {
        static const float bgra[3][4] = {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}};
        // A float pixel is four floats, so x is scaled by 4; stride already counts floats.
        std::memcpy(pixels + (size_t(y) * stride + size_t(x) * 4) * sizeof(float), bgra[c],
                    sizeof bgra[c]);
    }
};

template <class Put>
void paint(const MyThreadInData& job, int code, const Put& put) {
    const int w = job.width, h = job.height;
    if (!job.outputPixels || w <= 0 || h <= 0) return;
    // c0 centres the line: 58 label columns plus six 10-column digits make 118, half of which is
    // 59; for w = 1920, c0 = 901.
    const int m = h / 2, c0 = w / 2 - 59;
    for (int y = 0; y < h; ++y) {
        // The band covers rows m - 8 through m + 7; for h = 1080 that is rows 532 to 547.
        const Colour c = y >= m - 8 && y <= m + 7 ? yellow : red;
        for (int x = 0; x < w; ++x) put(x, y, c);
    }
    // Row 0 is the bottom of the picture, so a glyph's top row goes to the highest row.
    auto ink = [&](int x, int y) {
        // Clipping means a frame smaller than the 118-column line loses the cut-off cells instead
        // of writing outside the buffer.
        if (x >= 0 && x < w && y >= 0 && y < h) put(x, y, Colour::ink);
    };
    for (int r = 0; r < labelHeight; ++r)
        for (int k = 0; k < labelWidth; ++k)
            if (labelRows[r][k] == 'X') ink(c0 + k, m + 3 - r);
    int digits[6];
    errorDigits(code, digits);
    for (int i = 0; i < 6; ++i) {
        const int left = c0 + labelWidth + i * digitWidth;
        for (int r = 0; r < digitHeight; ++r)
            for (int k = 0; k < digitWidth; ++k)
                if (digitRows[r][digits[i] * (digitWidth + 1) + k] == 'X') ink(left + k, m + 4 - r);
    }
}

}  // namespace

void errorDigits(int code, int digits[6]) {
    // The code is held to 0..codeLargestShown, then written most significant digit first: 900211
    // gives 9,0,0,2,1,1, and a negative code gives six zeros.
    int v = code > codeLargestShown ? codeLargestShown : code < 0 ? 0 : code;
    for (int i = 5; i >= 0; --i) {
        digits[i] = v % 10;
        v /= 10;
    }
}

void paintErrorFrame8(MyThreadInData job, int code) {
    // outputRowBytes / 4 is pixels per row for four-byte pixels and floats per row for float
    // pixels, matching each writer's stride.
    paint(job, code, Put8{static_cast<char*>(job.outputPixels), job.outputRowBytes / 4});
}

void paintErrorFrameFloat(MyThreadInData job, int code) {
    paint(job, code, PutFloat{static_cast<char*>(job.outputPixels), job.outputRowBytes / 4});
}

}  // namespace gpufx
