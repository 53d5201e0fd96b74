// Whole renders of every CPU transition through its built library, each output frame's pixels
// hashed and held against the hash of the same render as the transitions drew it when the
// table below was taken. A faster kernel, a reordered sum or a different rounding anywhere in
// a chain changes a hash; so does a pixel left unwritten or a write into the row padding.
//
// The cases reach the branches of the chains: both formats; progress at the ends, inside the
// first and second half, exactly at the middle and one step past it, inside and outside the
// time windows; frames of one pixel, fewer rows than bands, odd sizes with padded rows (host
// frames and work frames alike), a frame wider than four vertical strips and a tall narrow
// one, so that blur lengths both exceed and fall short of the frame; the direction bits of the
// transitions that read them; records that change the path; the halving flag, a pixel aspect
// ratio other than 1, and fully transparent clips in float.
//
// The table is today's output. Regenerate it only when an output is meant to change:
//     OMBRIX_PRINT_RENDER_HASHES=1 tools/wine-run.sh build/main/bin/cpu_transition_tests.exe
//         --gtest_filter='*RenderHashes*'
// prints every case's row, in the order of the table, to paste over it.
#include "cpu_fixture.h"
#include "listed_cpu_transitions.h"

#include "blur_dissolve_params.h"
#include "blur_to_color_params.h"
#include "chaos_params.h"
#include "copy_machine_params.h"
#include "flash_params.h"
#include "push_params.h"
#include "roll_params.h"
#include "stretch_params.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace cputest;

namespace {

// ---- The clips ------------------------------------------------------------------------------

// 64-bit FNV-1a.
uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
    // The 64-bit FNV-1a offset basis. With the prime below, the hash depends on the bytes alone,
    // so one table serves every build. An empty byte vector hashes to this value.
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : bytes) {
        // Xor before multiply is the 1a order, and the uint64_t multiply wraps modulo 2^64.
        // Swapping the two steps, or any change in the bytes packedBytes yields, changes every row
        // of the table.
        h ^= b;
        h *= 0x100000001b3ull;
    }
    // Any single changed byte anywhere in the output changes the result, so one row stands for a
    // whole frame.
    return h;
}

// A triangle wave of period 1 between 0 and 1. Only + - * / of floats paint the clips, so
// that they come out the same from every build.
float triangle(float x) {
    // f is the fractional part of x for either sign. int() truncates toward zero, so a negative x
    // is lowered by 1 first: x = -0.3 gives int(-1.3) = -1 and f = 0.7, and x = 1.3 gives f = 0.3.
    const float f = x - float(int(x < 0.0f ? x - 1.0f : x));
    // f rises at slope 2 to 1 at f = 0.5 and falls back: f = 0.3 gives 0.6 and f = 0.75 gives 0.5.
    // f + f keeps to additions, as the comment above asks.
    return f < 0.5f ? f + f : 2.0f - f - f;
}

// Two clips in which every channel of every pixel carries something: colours that change
// from pixel to pixel (smooth fields and a small per-pixel dither), a bright patch reaching 1
// (and 1.25 in float, as a host's superwhites do), a dark band down to exactly 0, and in alpha
// an opaque part, a band of partial transparency and a fully transparent part whose hidden
// colours are not black. `empty` makes every alpha 0 and keeps the hidden colours.
void paintClip(HostFrame& frame, int clip, bool empty = false) {
    // Frame size as floats for the u, v coordinates. isFloat picks the superwhite value of the
    // bright patch, so 8-bit clips never ask for more than 1.
    const float w = float(frame.width()), h = float(frame.height());
    const bool isFloat = frame.format() == PixelFormatBgraFloat;
    // The callback writes one pixel's four channels in BGRA order, px[0] blue through px[3] alpha,
    // from its x and y alone.
    frame.fill([&](int x, int y, float px[4]) {
        // u and v are pixel centres in (0, 1), so the first of 37 columns sits at 0.5 / 37 and no
        // pixel lands on 0 or 1. k shifts each field's phase between the two clips.
        const float u = (float(x) + 0.5f) / w, v = (float(y) + 0.5f) / h, k = float(clip);
        // An integer mix of x, y and the clip, with the clip counted from 1 so that clip 0 still
        // enters. Unsigned multiplies wrap, so the mix is the same on every build.
        const uint32_t hash =
            (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u) ^ (uint32_t(clip + 1) * 83492791u);
        // Five bits of the mix give 0 .. 31, scaled to a dither of at most 31 / 1024, about 0.03,
        // that changes from pixel to pixel.
        const float dither = float((hash >> 7) & 31u) / 1024.0f;
        // Three fields of different frequencies and directions, each 0.05 .. 0.95 before dither,
        // so the channels do not move together. Red peaks near 0.98, below the patch's 1. Green
        // and blue take half and a quarter of the dither.
        float r = 0.05f + 0.9f * triangle(1.3f * u + 0.7f * v + 0.31f * k) + dither;
        float g = 0.05f + 0.9f * triangle(2.1f * v - 0.9f * u + 0.57f * k) + 0.5f * dither;
        float b = 0.05f + 0.9f * triangle(3.0f * u * v + 1.7f * u + 0.13f * k) + 0.25f * dither;
        float a = 1.0f;
        // Squared distance from the bright patch's centre at v = 0.3 and u = 0.32 in clip 0 or
        // 0.68 in clip 1, so the two clips' patches sit apart.
        const float du = u - (clip ? 0.68f : 0.32f), dv = v - 0.3f, d2 = du * du + dv * dv;
        // Inside d2 < 0.004, a radius of about 0.063, the patch is grey at 1.25 in float or 1 in
        // 8-bit. Out to d2 < 0.03, about 0.17, a ring of 1 minus the dither follows.
        if (d2 < 0.004f) r = g = b = isFloat ? 1.25f : 1.0f;
        else if (d2 < 0.03f) r = g = b = 1.0f - dither;
        // The dark band, v between 0.72 and 0.86, scales colours to 4 %. Pixels with x + y a
        // multiple of 5 go to exact 0, so both small values and true zero reach the chains.
        if (v > 0.72f && v < 0.86f) {
            r *= 0.04f;
            g *= 0.04f;
            b *= 0.04f;
            if ((x + y) % 5 == 0) r = g = b = 0.0f;
        }
        // Partial alpha band across v 0.45 .. 0.62, from 0.05 at the left edge to 0.95 at the
        // right.
        if (v > 0.45f && v < 0.62f) a = 0.05f + 0.9f * u;
        // A fully transparent part: the corner u + v < 0.3 in clip 0, the strip u > 0.86 in clip
        // 1. It overrides the partial band where they meet, and the colours computed above stay
        // behind the zero alpha.
        if (clip == 0 ? u + v < 0.3f : u > 0.86f) a = 0.0f;
        // An empty clip zeroes every alpha after everything else, still keeping each pixel's
        // colours.
        if (empty) a = 0.0f;
        // Blue first: the channel order of the host frames' pixels.
        px[0] = b;
        px[1] = g;
        px[2] = r;
        px[3] = a;
    });
}

// ---- The cases ------------------------------------------------------------------------------

const PrPixelFormat eightBit = PixelFormatBgra8, floatBgra = PixelFormatBgraFloat;

// One record word set to a value.
struct WordValue {
    // The index counts 4-byte words from the start of the record, the units in which renderHash
    // writes host.params().
    int index;
    int32_t value;
};
// Turns a field of a transition's params struct into its word index: the field's byte offset in a
// value-initialised instance, divided by 4. A field at byte 12 is word 3. The settings name fields
// this way; only Burn White and Burn Alpha, which share one record, use counted numbers.
template <class Params>
WordValue word(int32_t Params::*field, int32_t value) {
    const Params p{};
    const char* at = reinterpret_cast<const char*>(&(p.*field));
    return {int(at - reinterpret_cast<const char*>(&p)) / 4, value};
}

// What a case changes beyond the defaults that setup makes: record words, the halving flag,
// the pixel aspect ratio of the frames, the direction bits; and where a setting shows, the
// progress it is rendered at in float and in 8-bit (0: the transition's own pair).
struct Setting {
    // Goes into the case name, and so into every table key of this setting.
    std::string label;
    // Record words to overwrite after setup, each by index; words not named keep setup's values.
    std::vector<WordValue> words;
    // Written to the record's halfScaleFlag after setup; 0 leaves the flag clear.
    int16_t halfScale = 0;
    // Applied to all three host frames. The aspect settings use 2/3, and every other setting keeps
    // 1/1.
    uint32_t aspectNum = 1, aspectDen = 1;
    // Passed to the render and printed as dir=xx in the name.
    uint8_t direction = 0;
    // Progress out of 100 for this setting's float and 8-bit cases. 0 means casesOf uses
    // nearMiddle and 100 - nearMiddle instead.
    int floatT = 0, eightBitT = 0;
};
// The setting every plain case carries: no words, halfScale 0, aspect 1/1, direction 0, progress
// from the case itself.
const Setting defaults = {"defaults", {}};

// painted draws the usual clip; empty draws the same colours with every alpha 0.
enum class Clip { painted, empty };

// One render. The brace lists in casesOf fill format, size, padding flag and progress in this
// order. Setting and clips may follow, and otherwise stay defaults and painted.
struct HashCase {
    PrPixelFormat format;
    int width, height;
    bool padded;  // every frame's rows, host's and work frames, carry extra bytes
    // Progress as a fraction, e.g. 16 / 31, one step past the middle of 31 frames, beside the
    // usual hundredths.
    int numerator, denominator;
    // Copied by value, so each case carries its own words and label.
    Setting setting = defaults;
    Clip outgoing = Clip::painted, incoming = Clip::painted;

    // The case's key into the table, e.g. a Stretch row ending in "float 37x23+pad t=40/100 dir=08
    // big-zoom". It holds library, format, size, +pad when padded, progress, direction as two hex
    // digits, label and any empty-clip flags. Two cases with the same text would share one row,
    // which checkCases refuses.
    std::string name(const std::string& library) const {
        // snprintf truncates past 199 characters; the names built here stay well short of that.
        char text[200];
        std::snprintf(text, sizeof text, "%s %s %dx%d%s t=%d/%d dir=%02x %s%s%s", library.c_str(),
                      format == eightBit ? "8-bit" : "float", width, height, padded ? "+pad" : "",
                      numerator, denominator, setting.direction, setting.label.c_str(),
                      outgoing == Clip::empty ? " empty-out" : "",
                      incoming == Clip::empty ? " empty-in" : "");
        return text;
    }
};

// Added to every padded row, both in the host frames' row bytes and in the frames the host creates
// for the plugin.
const int padBytes = 36;  // not a multiple of a float pixel

// Only these three libraries get the three extra cases at exactly t = 50 with one or both clips
// empty.
bool scansForEmptyClips(const std::string& library) {
    return library == "Ombrix_Burn_White.prm" || library == "Ombrix_Burn_Alpha.prm" ||
           library == "Ombrix_Flash.prm";
}

// The direction bits a transition reads, beyond none at all: 0x02 and 0x08 along x (in
// opposite senses where the sense matters), 0x01 along y against the sense of no bit (0x04
// and none take one branch everywhere). Stretch only asks for the axis.
std::vector<uint8_t> directionsOf(const std::string& library) {
    // Copy Machine, Roll and Push get a case each for 0x01, 0x02 and 0x08. Stretch gets 0x02 and
    // 0x08, both along x, and the table shows equal hashes for the pair. Every other library gets
    // no direction cases.
    if (library == "Ombrix_Copy_Machine.prm" || library == "Ombrix_Roll.prm" ||
        library == "Ombrix_Push.prm")
        return {0x01, 0x02, 0x08};
    if (library == "Ombrix_Stretch.prm") return {0x02, 0x08};
    return {};
}

// The settings of each transition that take another path than its defaults.
std::vector<Setting> settingsOf(const std::string& library) {
    // Both change the blur lengths: rendered together, a fault in either shows.
    const Setting halfScaleAspect = {"half-scale aspect-2/3", {}, 1, 2, 3};
    // Burn White and Burn Alpha share one record: 1 spread, 2 softener, 3 forceBlacksToWhites
    // (Burn White's only), 5 and 6 the colours of the two halves.
    const Setting burnColours = {"long-blur colours",
                                 {{1, 100}, {2, 100}, {5, 0x3080FF}, {6, 0xFF6020}}};
    // Burn White sets its shared record by word number. Its force-blacks case also sets the
    // colours of both halves, so the flag is seen against non-default colours.
    if (library == "Ombrix_Burn_White.prm")
        return {burnColours, {"force-blacks", {{3, 1}, {5, 0x102030}, {6, 0xFFFFFF}}}, halfScaleAspect};
    // Burn Alpha takes the same long-blur colours but no force-blacks, since word 3 belongs to
    // Burn White only.
    if (library == "Ombrix_Burn_Alpha.prm") return {burnColours, halfScaleAspect};
    // Flash: its force-blacks flag; blur, glow and softener all at 100; all three at 0 with an
    // alpha subcolour; and the half-scale aspect case. The long and zero blurs bracket the
    // defaults from both sides.
    if (library == "Ombrix_Flash.prm")
        return {{"force-blacks", {word(&FlashParams::forceBlacksToWhites, 1)}},
                {"long-blur", {word(&FlashParams::blur, 100), word(&FlashParams::glow, 100),
                               word(&FlashParams::softener, 100)}},
                {"no-blur subcolor", {word(&FlashParams::blur, 0), word(&FlashParams::glow, 0),
                                      word(&FlashParams::softener, 0),
                                      word(&FlashParams::alphaSubcolor, 0x40A0E0)}},
                halfScaleAspect};
    // After the words the braces give halfScale, aspect numerator and denominator, direction, and
    // the float and 8-bit progress. So short-windows renders at t = 45 in float and 55 in 8-bit,
    // nearer the middle than the usual 40 and 60.
    if (library == "Ombrix_Blur_Dissolve.prm")
        return {{"long-blur unlinked", {word(&BlurDissolveParams::horizontalBlur, 100),
                                        word(&BlurDissolveParams::verticalBlur, 60),
                                        word(&BlurDissolveParams::link, 0)}},
                {"short-windows subcolor", {word(&BlurDissolveParams::blurLength, 20),
                                            word(&BlurDissolveParams::dissolveLength, 20),
                                            word(&BlurDissolveParams::alphaSubcolor, 0xE04080)},
                 0, 1, 1, 0, 45, 55},
                // The default blur is too short on a small frame for the flag to show.
                {"half-scale aspect-2/3 blur-60",
                 {word(&BlurDissolveParams::horizontalBlur, 60), word(&BlurDissolveParams::verticalBlur, 60)},
                 1, 2, 3}};
    // Blur To Color follows Blur Dissolve. It has a long blur with a dip colour, short windows
    // with a white dip and a subcolour at 45 and 55, and the half-scale aspect case.
    if (library == "Ombrix_Blur_To_Color.prm")
        return {{"long-blur dip-colour", {word(&BlurToColorParams::blur, 100),
                                          word(&BlurToColorParams::dipColor, 0x80FF40)}},
                {"short-windows subcolor", {word(&BlurToColorParams::blurLength, 20),
                                            word(&BlurToColorParams::dipLength, 20),
                                            word(&BlurToColorParams::dipColor, 0xFFFFFF),
                                            word(&BlurToColorParams::alphaSubcolor, 0x2060C0)},
                 0, 1, 1, 0, 45, 55},
                halfScaleAspect};
    // Chaos: hVsV at 0 with chaos 100, hVsV at 100 with full RGB split, and pattern 20 centred at
    // 50 with no split. It takes no direction cases.
    if (library == "Ombrix_Chaos.prm")
        return {{"along-x", {word(&ChaosParams::hVsV, 0), word(&ChaosParams::chaos, 100)}},
                {"along-y", {word(&ChaosParams::hVsV, 100), word(&ChaosParams::rgbSplit, 100)}},
                {"pattern-20", {word(&ChaosParams::pattern, 20),
                                word(&ChaosParams::centerOfTransition, 50),
                                word(&ChaosParams::rgbSplit, 0)}}};
    // Copy Machine: head, tail, thickness and blend at their tops with direction 0x02 (dir=02 in
    // the table). Then head, tail and thickness at 0 with glow and subcolour colours.
    if (library == "Ombrix_Copy_Machine.prm")
        return {{"wide-line", {word(&CopyMachineParams::head, 100), word(&CopyMachineParams::tail, 100),
                               word(&CopyMachineParams::lineThickness, 250),
                               word(&CopyMachineParams::colorBlend, 100)}, 0, 1, 1, 0x02},
                {"thin-line colours", {word(&CopyMachineParams::head, 0),
                                       word(&CopyMachineParams::tail, 0),
                                       word(&CopyMachineParams::lineThickness, 0),
                                       word(&CopyMachineParams::glowColor, 0xFF40C0),
                                       word(&CopyMachineParams::alphaSubcolor, 0x3070B0)}}};
    // Stretch: zoom 250, the largest value the stretch tests show zoom held to, with full blur,
    // centre -50 and axis bit 0x08. Then no zoom and no blur with a 20 dissolve and centre 50, at
    // 45 and 55. Last, a subcolour with the off-centre 17.
    if (library == "Ombrix_Stretch.prm")
        return {{"big-zoom", {word(&StretchParams::zoom, 250), word(&StretchParams::blurAmount, 100),
                              word(&StretchParams::centerOfZoom, -50)}, 0, 1, 1, 0x08},
                {"no-zoom short-dissolve", {word(&StretchParams::zoom, 0),
                                            word(&StretchParams::blurAmount, 0),
                                            word(&StretchParams::dissolveLength, 20),
                                            word(&StretchParams::centerOfZoom, 50)},
                 0, 1, 1, 0, 45, 55},
                {"subcolor", {word(&StretchParams::alphaSubcolor, 0xC08020),
                              word(&StretchParams::centerOfZoom, 17)}}};
    // Roll and Push: the aspect ratio comes in with vertical travel, the long blur horizontally.
    if (library == "Ombrix_Roll.prm")
        return {{"rolls-1 ease-in", {word(&RollParams::rolls, 1), word(&RollParams::ease, 1)}},
                {"rolls-5 ease-out long-blur", {word(&RollParams::rolls, 5), word(&RollParams::ease, 2),
                                                word(&RollParams::blur, 100)}, 0, 1, 1, 0x02},
                {"rolls-3 no-ease", {word(&RollParams::ease, 3), word(&RollParams::rolls, 3)}},
                {"no-motion-blur", {word(&RollParams::motionBlur, 0), word(&RollParams::ease, -1)}},
                {"subcolor aspect-2/3", {word(&RollParams::alphaSubcolor, 0x50C050)}, 0, 2, 3, 0x01}};
    // Push mirrors Roll without the rolls count. It has ease 1, ease 2 with a long blur along
    // 0x02, ease 3, no motion blur with ease -1, and a subcolour with aspect 2/3 and direction
    // 0x01.
    if (library == "Ombrix_Push.prm")
        return {{"ease-in", {word(&PushParams::ease, 1)}},
                {"ease-out long-blur", {word(&PushParams::ease, 2), word(&PushParams::blur, 100)},
                 0, 1, 1, 0x02},
                {"no-ease", {word(&PushParams::ease, 3)}},
                {"no-motion-blur", {word(&PushParams::motionBlur, 0), word(&PushParams::ease, -1)}},
                {"subcolor aspect-2/3", {word(&PushParams::alphaSubcolor, 0x50C050)}, 0, 2, 3, 0x01}};
    // Any other listed library renders its defaults only.
    return {};
}

// The default setting with only the direction bits changed. The label stays "defaults", so these
// names differ from the plain ones only in dir=xx.
Setting directionOnly(uint8_t bits) {
    Setting s = defaults;
    s.direction = bits;
    return s;
}

// Every render costs the starting of dozens of threads under Wine, so each case stands for
// something of its own: progress values on one padded odd frame, the other shapes at one
// progress each, then the settings, directions and empty clips at a progress in each half.
std::vector<HashCase> casesOf(const std::string& library) {
    // Cases are returned in table order, which is also the order the print mode writes rows.
    std::vector<HashCase> c;
    // The ends, inside each half, the middle and one step past it, nearMiddle the end.
    for (int t : {0, 10, 30, 50, 51, 75, 98, 100}) c.push_back({floatBgra, 37, 23, true, t, 100});
    // 8-bit takes six of them, leaving out 10 and 98.
    for (int t : {0, 30, 50, 51, 75, 100}) c.push_back({eightBit, 37, 23, true, t, 100});
    // One step past the middle of 31 frames.
    c.push_back({floatBgra, 37, 23, true, 16, 31});
    // One pixel; fewer rows than bands; blurs longer than the frame is high (wide frames) and
    // wide (a tall narrow one); a frame wider than four vertical strips of columns.
    c.push_back({eightBit, 1, 1, false, 30, 100});
    // Each shape runs once, in one format at one progress, with the formats alternating within
    // each pair. The wide 1031x6 frame runs in float only.
    c.push_back({floatBgra, 1, 1, false, 75, 100});
    c.push_back({eightBit, 3, 5, false, 75, 100});
    c.push_back({floatBgra, 3, 5, false, 30, 100});
    // 301 × 17 and 7 × 41: each has one side longer than a blur and the other shorter.
    c.push_back({eightBit, 301, 17, true, 30, 100});
    c.push_back({floatBgra, 301, 17, true, 50, 100});
    c.push_back({eightBit, 7, 41, true, 75, 100});
    c.push_back({floatBgra, 7, 41, true, 30, 100});
    c.push_back({floatBgra, 1031, 6, false, 30, 100});
    // Settings and directions nearer the middle, where blurs and travel are longest (Burn
    // Alpha's clip has burnt away there; Roll's strip stands on a clip's edge at 0.4 and 0.6).
    const int nearMiddle =
        library == "Ombrix_Burn_Alpha.prm" ? 20 : library == "Ombrix_Roll.prm" ? 35 : 40;
    // Each setting renders in float at nearMiddle and in 8-bit at 100 - nearMiddle, unless it
    // gives its own progress. That is Burn Alpha 20 and 80, Roll 35 and 65, the rest 40 and 60, as
    // the table rows show.
    for (const Setting& s : settingsOf(library)) {
        c.push_back({floatBgra, 37, 23, true, s.floatT ? s.floatT : nearMiddle, 100, s});
        c.push_back({eightBit, 37, 23, true, s.eightBitT ? s.eightBitT : 100 - nearMiddle, 100, s});
    }
    // Each direction renders in float on 37x23 at nearMiddle, and in 8-bit on a 29x19 frame at 100
    // - nearMiddle.
    for (uint8_t bits : directionsOf(library)) {
        c.push_back({floatBgra, 37, 23, true, nearMiddle, 100, directionOnly(bits)});
        c.push_back({eightBit, 29, 19, true, 100 - nearMiddle, 100, directionOnly(bits)});
        // Copy Machine's glow reaches into the frame at the very ends too.
        if (library == "Ombrix_Copy_Machine.prm") {
            // Copy Machine also renders each direction at t = 0 in float and t = 100 in 8-bit, on
            // 37x23.
            c.push_back({floatBgra, 37, 23, true, 0, 100, directionOnly(bits)});
            c.push_back({eightBit, 37, 23, true, 100, 100, directionOnly(bits)});
        }
    }
    // A fully transparent float clip: the transitions that scan for one hand the transition
    // to the other clip (t moves to t / 2 + 0.51 or t / 2); the rest draw it like any other,
    // its hidden colours replaced.
    c.push_back({floatBgra, 37, 23, true, 40, 100, defaults, Clip::empty, Clip::painted});
    // Outgoing empty at 40 and incoming empty at 60 for every transition. For a scanning one, t =
    // 60 moves to 60 / 2 = 30. Burn White's and Flash's empty-in rows at 60 equal their own t=30
    // rows in the table.
    c.push_back({floatBgra, 37, 23, true, 60, 100, defaults, Clip::painted, Clip::empty});
    // At exactly 50 the scanning transitions also get each clip empty alone and both empty.
    if (scansForEmptyClips(library)) {
        c.push_back({floatBgra, 37, 23, true, 50, 100, defaults, Clip::empty, Clip::painted});
        c.push_back({floatBgra, 37, 23, true, 50, 100, defaults, Clip::painted, Clip::empty});
        c.push_back({floatBgra, 37, 23, true, 50, 100, defaults, Clip::empty, Clip::empty});
    }
    return c;
}

// ---- Rendering ------------------------------------------------------------------------------

// The hash of one case's output pixels (not the padding); the render must answer 0 and leave
// the padding and the host's books as it found them.
uint64_t renderHash(Plugin& plugin, const HashCase& c) {
    // Padded rows are width × bytes per pixel + 36 bytes, e.g. 37 × 16 + 36 = 628 for a 37-wide
    // float frame. Unpadded cases pass 0.
    const int rowBytes = c.padded ? c.width * int(bytesPerPixel(c.format)) + padBytes : 0;
    HostFrame outgoing(c.width, c.height, c.format, rowBytes),
        incoming(c.width, c.height, c.format, rowBytes), output(c.width, c.height, c.format, rowBytes);
    // Clip 0 is outgoing and clip 1 incoming, so the two differ in patch position, transparent
    // region and field phase.
    paintClip(outgoing, 0, c.outgoing == Clip::empty);
    paintClip(incoming, 1, c.incoming == Clip::empty);
    // A pixel the render leaves alone shows as this colour rather than as zeros.
    output.fillSolid(0.3f, 0.6f, 0.9f, 0.5f);
    // The aspect goes on every frame, the output included, as the comment on Setting says.
    for (HostFrame* f : {&outgoing, &incoming, &output}) {
        f->aspectNum = c.setting.aspectNum;
        f->aspectDen = c.setting.aspectDen;
    }
    // A fresh host per case, so no state of one render reaches the next.
    Host host;
    // Padded cases also pad every frame the host creates, so the plugin's work frames carry
    // padding too.
    if (c.padded) host.setCreatedFramePadding(padBytes);
    // Setup writes the default record; its answer must be 0.
    EXPECT_EQ(0, plugin.call(selectorSetup, host));
    // Without a record no words can be set. The failed expectation above stands and 0 is returned
    // as the hash.
    if (!host.params()) return 0;
    // The setting's words overwrite setup's defaults only where named; all other words keep their
    // defaults.
    for (const WordValue& w : c.setting.words) host.params()[w.index] = w.value;
    // Written every case, so cases without the flag render with it at 0 rather than with whatever
    // setup left.
    host.record()->halfScaleFlag = c.setting.halfScale;
    // Renders at numerator / denominator with the setting's direction; the checked render's answer
    // must be 0.
    EXPECT_EQ(0, renderChecked(plugin, host, outgoing, incoming, output, c.numerator, c.denominator,
                               c.setting.direction));
    // Only the output's packed pixels are hashed, so the row padding never enters the hash.
    return fnv1a(output.packedBytes());
}

// One row: the case name as casesOf and HashCase::name build it, and the hash its render gave.
struct ExpectedHash {
    const char* name;
    uint64_t hash;
};
// The table, at the end of the file.
const std::vector<ExpectedHash>& expectedHashes();

// Parameterised over every listed CPU transition, one instance per library.
class RenderHashes : public ::testing::TestWithParam<const TransitionEntry*> {};

// Instances are named after their libraries, with underscores replaced, so a filter can pick one
// transition.
INSTANTIATE_TEST_SUITE_P(Listed, RenderHashes, ::testing::ValuesIn(listedCpuTransitions()),
                         testNameOfLibrary);

// The cases of one format (a test each, so that the two run side by side), against the rows
// of the table for them.
void checkCases(const std::string& library, PrPixelFormat format) {
    // Loads the built library of this transition for every case below.
    LOAD_PLUGIN(plugin, library);
    // Any value of the variable, even an empty one, turns printing on.
    const bool print = std::getenv("OMBRIX_PRINT_RENDER_HASHES") != nullptr;
    // E.g. "... float " after the library name: the space keeps this library's rows apart from
    // those of a longer library name sharing its start.
    const std::string prefix = library + (format == eightBit ? " 8-bit " : " float ");
    std::map<std::string, uint64_t> expected;
    // Only rows of this library and format are kept, so each test sees its own part of the table.
    for (const ExpectedHash& e : expectedHashes())
        if (std::string(e.name).compare(0, prefix.size(), prefix) == 0) expected[e.name] = e.hash;

    // How often each name is rendered. It catches duplicates here and rows no case renders at the
    // end.
    std::map<std::string, int> seen;
    for (const HashCase& c : casesOf(library)) {
        // The other format's cases belong to the other test.
        if (c.format != format) continue;
        const std::string name = c.name(library);
        // Failures inside the loop carry the case name.
        SCOPED_TRACE(name);
        EXPECT_EQ(0, seen[name]++) << "two cases of one name";
        // The render runs before the table lookup, so printing mode prints every row, matching or
        // not.
        const uint64_t hash = renderHash(plugin, c);
        // Printed in the table's own syntax, in casesOf's order, ready to paste over the table.
        if (print)
            std::printf("        {\"%s\", 0x%016llxull},\n", name.c_str(), (unsigned long long)hash);
        const auto want = expected.find(name);
        // A case without a row fails, and the remaining cases still run.
        if (want == expected.end()) {
            ADD_FAILURE() << "no hash in the table";
            continue;
        }
        // Both hashes in hex, as the table writes them.
        EXPECT_EQ(want->second, hash) << std::hex << "table 0x" << want->second << ", render 0x"
                                      << hash;
    }
    // Every row of the table is still rendered.
    for (const auto& [name, hash] : expected)
        EXPECT_EQ(1u, seen.count(name)) << name << " is not rendered";
}

// One test per format, so the two halves of a library can run side by side.
TEST_P(RenderHashes, EightBitCasesRenderAsTheTableSays) { checkCases(GetParam()->library, eightBit); }
TEST_P(RenderHashes, FloatCasesRenderAsTheTableSays) { checkCases(GetParam()->library, floatBgra); }

// ---- Today's hashes --------------------------------------------------------------------------

// Today's output: regenerate only when an output is meant to change (see the top of the file).
const std::vector<ExpectedHash>& expectedHashes() {
    // Built once on the first call. Rows are grouped by format, 8-bit first, then library by
    // library. Equal hashes mark equal outputs; for example, Copy Machine's t=50 and t=51 rows
    // agree in both formats.
    static const std::vector<ExpectedHash> table = {
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0x8177f8335dfa516full},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0xf74d51adeb79e3e1ull},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0xd040d4b7e83d67a9ull},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x0cce85e7df2191f5ull},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0xb2fc38f6d1644f0bull},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0xd9e6624c6ba31d86ull},
        {"Ombrix_Burn_White.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x994f76653e2a3951ull},
        {"Ombrix_Burn_White.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x9b3288ae7baabadaull},
        {"Ombrix_Burn_White.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x011228ece6717c23ull},
        {"Ombrix_Burn_White.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0xc9b2ca0c8b210729ull},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=60/100 dir=00 long-blur colours", 0x49e748c4aa462236ull},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=60/100 dir=00 force-blacks", 0x7caedea59b8b30d6ull},
        {"Ombrix_Burn_White.prm 8-bit 37x23+pad t=60/100 dir=00 half-scale aspect-2/3", 0x9a0ce78a38b95bedull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0x2a002c975698dbb8ull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0xe8a0f6b7f348614full},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0x73e806504dd2932eull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x73e806504dd2932eull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0xddc7871a2943cadaull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0xbf5aa1545d863c08ull},
        {"Ombrix_Copy_Machine.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x99b359ae3896febdull},
        {"Ombrix_Copy_Machine.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x28614bf007a293adull},
        {"Ombrix_Copy_Machine.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x323f3391f4c16c58ull},
        {"Ombrix_Copy_Machine.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0x4406a926b21edddeull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=60/100 dir=02 wide-line", 0x74c2a97a1ed3eda3ull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=60/100 dir=00 thin-line colours", 0x8c99dd6828ccb796ull},
        {"Ombrix_Copy_Machine.prm 8-bit 29x19+pad t=60/100 dir=01 defaults", 0xa941c051501de1d3ull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=100/100 dir=01 defaults", 0xe80177cb1452cc6cull},
        {"Ombrix_Copy_Machine.prm 8-bit 29x19+pad t=60/100 dir=02 defaults", 0xeac0af4ac6720c3cull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=100/100 dir=02 defaults", 0x0e31671d42084bd3ull},
        {"Ombrix_Copy_Machine.prm 8-bit 29x19+pad t=60/100 dir=08 defaults", 0xe0eafa6d5748d91aull},
        {"Ombrix_Copy_Machine.prm 8-bit 37x23+pad t=100/100 dir=08 defaults", 0x854751e26a4e92e6ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0x8177f8335dfa516full},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0xde03e02cf6228194ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0x37a9b9857c5bfd95ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x37a9b9857c5bfd95ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0x3d321a494f6885eeull},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0xd9e6624c6ba31d86ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x4d25767f9dce13f5ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x3a45406e56772409ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0xe3a5a138a1b4560dull},
        {"Ombrix_Burn_Alpha.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0xa9d215d3032aa3a3ull},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=80/100 dir=00 long-blur colours", 0x8d34be0efed523bcull},
        {"Ombrix_Burn_Alpha.prm 8-bit 37x23+pad t=80/100 dir=00 half-scale aspect-2/3", 0x40d7386a344fcc70ull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0xd7d90843d2569a47ull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0x87174557efc9cc32ull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0xbf36f321a679a2fbull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x0e16f1ab0d6ac3f3ull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0x2aa2f2dc4e122e50ull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0x15ac3fa3af951b6cull},
        {"Ombrix_Chaos.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x2bd2e7189615ffa2ull},
        {"Ombrix_Chaos.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x93b7aec10c136ef3ull},
        {"Ombrix_Chaos.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x4166dc90fae34d7full},
        {"Ombrix_Chaos.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0x71abcdd9d14eb6deull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=60/100 dir=00 along-x", 0x27e5da6973aee6f5ull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=60/100 dir=00 along-y", 0x6f2383dfc95100d2ull},
        {"Ombrix_Chaos.prm 8-bit 37x23+pad t=60/100 dir=00 pattern-20", 0x769f4bec29d1527dull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0xfa5aaf9f83db2738ull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0x866dfc86f95cca17ull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0x7d2f7b25a5276782ull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x35e886eb8699e66full},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0xc3209b4f6a566bc4ull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0x7e4b7acf7adab506ull},
        {"Ombrix_Stretch.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0xe808254358e442f1ull},
        {"Ombrix_Stretch.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x53c472e3c0e0e1abull},
        {"Ombrix_Stretch.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0xab9edfa63495c81dull},
        {"Ombrix_Stretch.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0x3c114a589d433e50ull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=60/100 dir=08 big-zoom", 0xa22db160f6c48d3bull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=55/100 dir=00 no-zoom short-dissolve", 0xdc9fe01237065939ull},
        {"Ombrix_Stretch.prm 8-bit 37x23+pad t=60/100 dir=00 subcolor", 0x5aabde1f6e3bcbceull},
        {"Ombrix_Stretch.prm 8-bit 29x19+pad t=60/100 dir=02 defaults", 0x61131919f6f3f000ull},
        {"Ombrix_Stretch.prm 8-bit 29x19+pad t=60/100 dir=08 defaults", 0x61131919f6f3f000ull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0xfa5aaf9f83db2738ull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0x751e151cea2db885ull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0x4934a768b5d0622eull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0xc4b72766a486a1e5ull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0x774becd91c5b5b2full},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0x7e4b7acf7adab506ull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x5e59f9cfb832a3dbull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x9c2f0955641248dfull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x0fe76d922280452aull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0xf7fa014a1af94439ull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=60/100 dir=00 long-blur unlinked", 0x6a4c11fd50dac26dull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=55/100 dir=00 short-windows subcolor", 0xc8456055a3844665ull},
        {"Ombrix_Blur_Dissolve.prm 8-bit 37x23+pad t=60/100 dir=00 half-scale aspect-2/3 blur-60", 0x63e2c1c19ae9dd55ull},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0x8177f8335dfa516full},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0x883256116cf0c1f4ull},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0xd040d4b7e83d67a9ull},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x557cf25276c317fdull},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0xb3f18635ae80731full},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0xd9e6624c6ba31d86ull},
        {"Ombrix_Flash.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x99f976653ebab94full},
        {"Ombrix_Flash.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x4a7759e1fcb4a520ull},
        {"Ombrix_Flash.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x9d0c6c310ab98206ull},
        {"Ombrix_Flash.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0x7355d95b524c133dull},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=60/100 dir=00 force-blacks", 0xb445631b970e6d2full},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=60/100 dir=00 long-blur", 0x8a7996042ae5d0e3ull},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=60/100 dir=00 no-blur subcolor", 0x0deaea2edb21ff77ull},
        {"Ombrix_Flash.prm 8-bit 37x23+pad t=60/100 dir=00 half-scale aspect-2/3", 0xb316702c2589a0b9ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0xfa5aaf9f83db2738ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0x766ed095dbec44d2ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0xc1899f74ee80dd82ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x2a45c4a5be71a1fbull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0x1234a4dfb8466d40ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0x7e4b7acf7adab506ull},
        {"Ombrix_Roll.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x99cb59ae38ab909eull},
        {"Ombrix_Roll.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0xd342b05ba15f89a7ull},
        {"Ombrix_Roll.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x337d57cdd07ceabdull},
        {"Ombrix_Roll.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0x3e225fa14431fbb6ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=65/100 dir=00 rolls-1 ease-in", 0xc712f9c58ec4f641ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=65/100 dir=02 rolls-5 ease-out long-blur", 0x1cfe7982e1810f42ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=65/100 dir=00 rolls-3 no-ease", 0x7b9f00a8b78d0565ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=65/100 dir=00 no-motion-blur", 0x1fff254bbd6f4520ull},
        {"Ombrix_Roll.prm 8-bit 37x23+pad t=65/100 dir=01 subcolor aspect-2/3", 0x1c7bb7a91a253862ull},
        {"Ombrix_Roll.prm 8-bit 29x19+pad t=65/100 dir=01 defaults", 0x3b10040f9ff34aa6ull},
        {"Ombrix_Roll.prm 8-bit 29x19+pad t=65/100 dir=02 defaults", 0x6b6b1d8d262b7750ull},
        {"Ombrix_Roll.prm 8-bit 29x19+pad t=65/100 dir=08 defaults", 0x46039d0c30bae8bcull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0xfa5aaf9f83db2738ull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0x4bd77196cfdd421full},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0xf008e993861f4d1full},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0xf008e993861f4d1full},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0x88c71ad211f7a108ull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0x7e4b7acf7adab506ull},
        {"Ombrix_Push.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x760914f7324e8d81ull},
        {"Ombrix_Push.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0xac9de030d12b1f92ull},
        {"Ombrix_Push.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x4dd45a8e48483df2ull},
        {"Ombrix_Push.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0x54b576782febafb9ull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=60/100 dir=00 ease-in", 0x75000674ae925fe8ull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=60/100 dir=02 ease-out long-blur", 0xf05013df0d19fbb3ull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=60/100 dir=00 no-ease", 0xa596192267efc0d5ull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=60/100 dir=00 no-motion-blur", 0xf983777725b3b358ull},
        {"Ombrix_Push.prm 8-bit 37x23+pad t=60/100 dir=01 subcolor aspect-2/3", 0xd1418777b5e86b30ull},
        {"Ombrix_Push.prm 8-bit 29x19+pad t=60/100 dir=01 defaults", 0x01a14e5d04d50773ull},
        {"Ombrix_Push.prm 8-bit 29x19+pad t=60/100 dir=02 defaults", 0xde69f4aeab0f1fc4ull},
        {"Ombrix_Push.prm 8-bit 29x19+pad t=60/100 dir=08 defaults", 0xde171501952e0ba9ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=0/100 dir=00 defaults", 0xfa5aaf9f83db2738ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=30/100 dir=00 defaults", 0x43df00de02f02aa0ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=50/100 dir=00 defaults", 0xab87376dca1ccc88ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=51/100 dir=00 defaults", 0x7639854ed1ec4ac5ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=75/100 dir=00 defaults", 0xf1e115547be10c63ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=100/100 dir=00 defaults", 0x7e4b7acf7adab506ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 1x1 t=30/100 dir=00 defaults", 0x257c62bfd483ef09ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 3x5 t=75/100 dir=00 defaults", 0x7bcc33890f9f3c06ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 301x17+pad t=30/100 dir=00 defaults", 0x60a017bf538d6deaull},
        {"Ombrix_Blur_To_Color.prm 8-bit 7x41+pad t=75/100 dir=00 defaults", 0x63af2cc29712ac70ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=60/100 dir=00 long-blur dip-colour", 0x43e0a7d5de5c66b2ull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=55/100 dir=00 short-windows subcolor", 0x9837d453b66c0f8eull},
        {"Ombrix_Blur_To_Color.prm 8-bit 37x23+pad t=60/100 dir=00 half-scale aspect-2/3", 0x7f2d1d025a80da03ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=0/100 dir=00 defaults", 0xe2e2de95bbc1ed10ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=10/100 dir=00 defaults", 0xfe1449bd7a7b8602ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=30/100 dir=00 defaults", 0xda29a0f361110006ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=50/100 dir=00 defaults", 0xab823888468c1005ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=51/100 dir=00 defaults", 0x7b39d4bc0658c77bull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=75/100 dir=00 defaults", 0x4ba9a7e73cf24973ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=98/100 dir=00 defaults", 0x2dcebdc211430af2ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=100/100 dir=00 defaults", 0x02e6bc02d6d74c89ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=16/31 dir=00 defaults", 0x7b39d4bc0658c77bull},
        {"Ombrix_Burn_White.prm float 1x1 t=75/100 dir=00 defaults", 0x4d953052a3befd37ull},
        {"Ombrix_Burn_White.prm float 3x5 t=30/100 dir=00 defaults", 0x1f8b3c5a8679a9a3ull},
        {"Ombrix_Burn_White.prm float 301x17+pad t=50/100 dir=00 defaults", 0xba32be9383066245ull},
        {"Ombrix_Burn_White.prm float 7x41+pad t=30/100 dir=00 defaults", 0x2df6a2828097bb33ull},
        {"Ombrix_Burn_White.prm float 1031x6 t=30/100 dir=00 defaults", 0x2f618fb3495316f6ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=40/100 dir=00 long-blur colours", 0xe98a696c9fbb2947ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=40/100 dir=00 force-blacks", 0x56775dc2635107a3ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=40/100 dir=00 half-scale aspect-2/3", 0x71b82ddc834331bdull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0x968cb0aaecc947b0ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0xda29a0f361110006ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=50/100 dir=00 defaults empty-out", 0x1d504eed78f06977ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=50/100 dir=00 defaults empty-in", 0xcdbb180e75b5ab63ull},
        {"Ombrix_Burn_White.prm float 37x23+pad t=50/100 dir=00 defaults empty-out empty-in", 0xb9c5b0b238da3658ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=0/100 dir=00 defaults", 0xe74f53ad77413858ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=10/100 dir=00 defaults", 0x0dcc83dc8df722dbull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=30/100 dir=00 defaults", 0x20200b21274730dcull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=50/100 dir=00 defaults", 0x089ffadefe546548ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=51/100 dir=00 defaults", 0x089ffadefe546548ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=75/100 dir=00 defaults", 0x267a81006afc26b0ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=98/100 dir=00 defaults", 0x82ff9d66dd1e5951ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=100/100 dir=00 defaults", 0xf9f2521bb9acc89bull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=16/31 dir=00 defaults", 0xc12982140f1d3618ull},
        {"Ombrix_Copy_Machine.prm float 1x1 t=75/100 dir=00 defaults", 0x00faa991840843e7ull},
        {"Ombrix_Copy_Machine.prm float 3x5 t=30/100 dir=00 defaults", 0x83b45b0ec78c6e34ull},
        {"Ombrix_Copy_Machine.prm float 301x17+pad t=50/100 dir=00 defaults", 0x97e4bfdaa48a62a0ull},
        {"Ombrix_Copy_Machine.prm float 7x41+pad t=30/100 dir=00 defaults", 0x296c4cd2c89e7eeeull},
        {"Ombrix_Copy_Machine.prm float 1031x6 t=30/100 dir=00 defaults", 0xc7d3ce1abd5f306full},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=40/100 dir=02 wide-line", 0xb3592521d9adbba3ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=40/100 dir=00 thin-line colours", 0x0badc67216bae565ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=40/100 dir=01 defaults", 0x8a519c853e8436a9ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=0/100 dir=01 defaults", 0x715f030b85c5296full},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=40/100 dir=02 defaults", 0x20cbe3ba25428dc6ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=0/100 dir=02 defaults", 0x2d733275b83e2021ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=40/100 dir=08 defaults", 0xd1efce3a27e0d49bull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=0/100 dir=08 defaults", 0x0e9f90cf6cf370b7ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0x1fb31febc4bae428ull},
        {"Ombrix_Copy_Machine.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0x6196049152d711feull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=0/100 dir=00 defaults", 0xe2e2de95bbc1ed10ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=10/100 dir=00 defaults", 0x7959f080b6b09781ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=30/100 dir=00 defaults", 0x2f3e9b3835cbfd43ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=50/100 dir=00 defaults", 0x65b8b9c35f4f7ae5ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=51/100 dir=00 defaults", 0x65b8b9c35f4f7ae5ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=75/100 dir=00 defaults", 0x0bcb058f6b307bfdull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=98/100 dir=00 defaults", 0x02e6bc02d6d74c89ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=100/100 dir=00 defaults", 0x02e6bc02d6d74c89ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=16/31 dir=00 defaults", 0x65b8b9c35f4f7ae5ull},
        {"Ombrix_Burn_Alpha.prm float 1x1 t=75/100 dir=00 defaults", 0x88201fb960ff6465ull},
        {"Ombrix_Burn_Alpha.prm float 3x5 t=30/100 dir=00 defaults", 0x2d93f5d6eccdab06ull},
        {"Ombrix_Burn_Alpha.prm float 301x17+pad t=50/100 dir=00 defaults", 0x7dda3a197f113f65ull},
        {"Ombrix_Burn_Alpha.prm float 7x41+pad t=30/100 dir=00 defaults", 0x4fea3fb602fac9ebull},
        {"Ombrix_Burn_Alpha.prm float 1031x6 t=30/100 dir=00 defaults", 0xf6c9959fc0958cceull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=20/100 dir=00 long-blur colours", 0x49308907e96677d9ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=20/100 dir=00 half-scale aspect-2/3", 0xc057fc7b512eb992ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0x0aefdb7e7aaba5adull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0x2f3e9b3835cbfd43ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=50/100 dir=00 defaults empty-out", 0xade1241e6e50e1c7ull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=50/100 dir=00 defaults empty-in", 0xd86059da3f99333aull},
        {"Ombrix_Burn_Alpha.prm float 37x23+pad t=50/100 dir=00 defaults empty-out empty-in", 0xcb3ceb07f28b5b71ull},
        {"Ombrix_Chaos.prm float 37x23+pad t=0/100 dir=00 defaults", 0xe2f1c314e7a66ea1ull},
        {"Ombrix_Chaos.prm float 37x23+pad t=10/100 dir=00 defaults", 0x97058f79294e3b46ull},
        {"Ombrix_Chaos.prm float 37x23+pad t=30/100 dir=00 defaults", 0x7cabd5aed874b93cull},
        {"Ombrix_Chaos.prm float 37x23+pad t=50/100 dir=00 defaults", 0x5aed7b93480d564dull},
        {"Ombrix_Chaos.prm float 37x23+pad t=51/100 dir=00 defaults", 0xd97e7f5e03c5b4d8ull},
        {"Ombrix_Chaos.prm float 37x23+pad t=75/100 dir=00 defaults", 0x22d6bea9b42036d0ull},
        {"Ombrix_Chaos.prm float 37x23+pad t=98/100 dir=00 defaults", 0xbc6147d00b79ddbbull},
        {"Ombrix_Chaos.prm float 37x23+pad t=100/100 dir=00 defaults", 0xa82576582d64b34dull},
        {"Ombrix_Chaos.prm float 37x23+pad t=16/31 dir=00 defaults", 0x405deb3e610b34b9ull},
        {"Ombrix_Chaos.prm float 1x1 t=75/100 dir=00 defaults", 0xa0c3d34274ab5102ull},
        {"Ombrix_Chaos.prm float 3x5 t=30/100 dir=00 defaults", 0x3a45d2b6600be4a6ull},
        {"Ombrix_Chaos.prm float 301x17+pad t=50/100 dir=00 defaults", 0x058f747b0d42f6acull},
        {"Ombrix_Chaos.prm float 7x41+pad t=30/100 dir=00 defaults", 0x5e8f247907543684ull},
        {"Ombrix_Chaos.prm float 1031x6 t=30/100 dir=00 defaults", 0xd95752356a0b74d7ull},
        {"Ombrix_Chaos.prm float 37x23+pad t=40/100 dir=00 along-x", 0xde9cff7e1920d2cfull},
        {"Ombrix_Chaos.prm float 37x23+pad t=40/100 dir=00 along-y", 0xfff21d22b6c120b7ull},
        {"Ombrix_Chaos.prm float 37x23+pad t=40/100 dir=00 pattern-20", 0x8e7136da44380a8aull},
        {"Ombrix_Chaos.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0xd4c2b72e421c693cull},
        {"Ombrix_Chaos.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0xfea3c7664750ca2dull},
        {"Ombrix_Stretch.prm float 37x23+pad t=0/100 dir=00 defaults", 0x4860529745549b83ull},
        {"Ombrix_Stretch.prm float 37x23+pad t=10/100 dir=00 defaults", 0x79c873f4f0fb0635ull},
        {"Ombrix_Stretch.prm float 37x23+pad t=30/100 dir=00 defaults", 0x123937f8f110f465ull},
        {"Ombrix_Stretch.prm float 37x23+pad t=50/100 dir=00 defaults", 0x080639da9077d55eull},
        {"Ombrix_Stretch.prm float 37x23+pad t=51/100 dir=00 defaults", 0xd5cdf0bd023863f9ull},
        {"Ombrix_Stretch.prm float 37x23+pad t=75/100 dir=00 defaults", 0xe4786f6907be29e7ull},
        {"Ombrix_Stretch.prm float 37x23+pad t=98/100 dir=00 defaults", 0x5af2e55588d2b7ffull},
        {"Ombrix_Stretch.prm float 37x23+pad t=100/100 dir=00 defaults", 0x84902742cf8dbc7bull},
        {"Ombrix_Stretch.prm float 37x23+pad t=16/31 dir=00 defaults", 0x0bb2c86a77062ba4ull},
        {"Ombrix_Stretch.prm float 1x1 t=75/100 dir=00 defaults", 0x8ded94e23f547f49ull},
        {"Ombrix_Stretch.prm float 3x5 t=30/100 dir=00 defaults", 0xe7a4d6c3cbf53724ull},
        {"Ombrix_Stretch.prm float 301x17+pad t=50/100 dir=00 defaults", 0x62bd3dad5305fb3full},
        {"Ombrix_Stretch.prm float 7x41+pad t=30/100 dir=00 defaults", 0xb1d71496e8292341ull},
        {"Ombrix_Stretch.prm float 1031x6 t=30/100 dir=00 defaults", 0x3d53fc18ab1cfbc5ull},
        {"Ombrix_Stretch.prm float 37x23+pad t=40/100 dir=08 big-zoom", 0x0a782c008440780dull},
        {"Ombrix_Stretch.prm float 37x23+pad t=45/100 dir=00 no-zoom short-dissolve", 0xce40281bd0a27fabull},
        {"Ombrix_Stretch.prm float 37x23+pad t=40/100 dir=00 subcolor", 0x1b7541e2031a9761ull},
        {"Ombrix_Stretch.prm float 37x23+pad t=40/100 dir=02 defaults", 0xdc5e52ac1868e0cbull},
        {"Ombrix_Stretch.prm float 37x23+pad t=40/100 dir=08 defaults", 0xdc5e52ac1868e0cbull},
        {"Ombrix_Stretch.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0x9daa1903e2135e5bull},
        {"Ombrix_Stretch.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0x57a603158018e88bull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=0/100 dir=00 defaults", 0x985356750fb365fbull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=10/100 dir=00 defaults", 0x985356750fb365fbull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=30/100 dir=00 defaults", 0x368cf0f1fdb22d6bull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=50/100 dir=00 defaults", 0xdb0e8b1b78825d9cull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=51/100 dir=00 defaults", 0xad45cdc4f1db7a87ull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=75/100 dir=00 defaults", 0xb596763502e2864aull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=98/100 dir=00 defaults", 0x4170002d9d418adfull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=100/100 dir=00 defaults", 0x4170002d9d418adfull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=16/31 dir=00 defaults", 0x46a51c649807dd9cull},
        {"Ombrix_Blur_Dissolve.prm float 1x1 t=75/100 dir=00 defaults", 0x9d4bcdcb77328d49ull},
        {"Ombrix_Blur_Dissolve.prm float 3x5 t=30/100 dir=00 defaults", 0xf04659cdf4b1f742ull},
        {"Ombrix_Blur_Dissolve.prm float 301x17+pad t=50/100 dir=00 defaults", 0xfcdee5d0742d8e92ull},
        {"Ombrix_Blur_Dissolve.prm float 7x41+pad t=30/100 dir=00 defaults", 0xaeb3f5cb3b24c813ull},
        {"Ombrix_Blur_Dissolve.prm float 1031x6 t=30/100 dir=00 defaults", 0x8aed42f3741a1630ull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=40/100 dir=00 long-blur unlinked", 0x9776091ce51ffe20ull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=45/100 dir=00 short-windows subcolor", 0x23e1201fac519bfaull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=40/100 dir=00 half-scale aspect-2/3 blur-60", 0xf020b80064d5a075ull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0x3c93defd008093feull},
        {"Ombrix_Blur_Dissolve.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0xc266eec20c2e9f81ull},
        {"Ombrix_Flash.prm float 37x23+pad t=0/100 dir=00 defaults", 0x118618b04c2bfe2bull},
        {"Ombrix_Flash.prm float 37x23+pad t=10/100 dir=00 defaults", 0x6f83fecf0f21869eull},
        {"Ombrix_Flash.prm float 37x23+pad t=30/100 dir=00 defaults", 0xd7dcdb1c0c761333ull},
        {"Ombrix_Flash.prm float 37x23+pad t=50/100 dir=00 defaults", 0x40c9ce612bb0b9d0ull},
        {"Ombrix_Flash.prm float 37x23+pad t=51/100 dir=00 defaults", 0xe5492888e651f5deull},
        {"Ombrix_Flash.prm float 37x23+pad t=75/100 dir=00 defaults", 0x4fe4d47ff7679bd9ull},
        {"Ombrix_Flash.prm float 37x23+pad t=98/100 dir=00 defaults", 0xd39b56784e708d3dull},
        {"Ombrix_Flash.prm float 37x23+pad t=100/100 dir=00 defaults", 0xd724b0cef10c597full},
        {"Ombrix_Flash.prm float 37x23+pad t=16/31 dir=00 defaults", 0x147486230ecba9bcull},
        {"Ombrix_Flash.prm float 1x1 t=75/100 dir=00 defaults", 0xc34d8cc7f28b5bd8ull},
        {"Ombrix_Flash.prm float 3x5 t=30/100 dir=00 defaults", 0x88157838f689a977ull},
        {"Ombrix_Flash.prm float 301x17+pad t=50/100 dir=00 defaults", 0x80b6fdf6f60c92a6ull},
        {"Ombrix_Flash.prm float 7x41+pad t=30/100 dir=00 defaults", 0x09460ad0d9305d48ull},
        {"Ombrix_Flash.prm float 1031x6 t=30/100 dir=00 defaults", 0xae7f68ca1d5bd7bdull},
        {"Ombrix_Flash.prm float 37x23+pad t=40/100 dir=00 force-blacks", 0x58e911717c6d8a18ull},
        {"Ombrix_Flash.prm float 37x23+pad t=40/100 dir=00 long-blur", 0xe0c4b0b6f4a118d9ull},
        {"Ombrix_Flash.prm float 37x23+pad t=40/100 dir=00 no-blur subcolor", 0x669a51870e8cf325ull},
        {"Ombrix_Flash.prm float 37x23+pad t=40/100 dir=00 half-scale aspect-2/3", 0x6b69a18791af40d4ull},
        {"Ombrix_Flash.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0xceb16c8191176cc8ull},
        {"Ombrix_Flash.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0xd7dcdb1c0c761333ull},
        {"Ombrix_Flash.prm float 37x23+pad t=50/100 dir=00 defaults empty-out", 0x172aa40a0964e22cull},
        {"Ombrix_Flash.prm float 37x23+pad t=50/100 dir=00 defaults empty-in", 0xd095885e63f82ca4ull},
        {"Ombrix_Flash.prm float 37x23+pad t=50/100 dir=00 defaults empty-out empty-in", 0x65b8b9c35f4f7ae5ull},
        {"Ombrix_Roll.prm float 37x23+pad t=0/100 dir=00 defaults", 0x985356750fb365fbull},
        {"Ombrix_Roll.prm float 37x23+pad t=10/100 dir=00 defaults", 0x13a305817040c1cfull},
        {"Ombrix_Roll.prm float 37x23+pad t=30/100 dir=00 defaults", 0x997c99e49c5e3075ull},
        {"Ombrix_Roll.prm float 37x23+pad t=50/100 dir=00 defaults", 0xf37a3da04421b0faull},
        {"Ombrix_Roll.prm float 37x23+pad t=51/100 dir=00 defaults", 0xe4d8507bf3bbf7fdull},
        {"Ombrix_Roll.prm float 37x23+pad t=75/100 dir=00 defaults", 0xc9720cfd8502a6a6ull},
        {"Ombrix_Roll.prm float 37x23+pad t=98/100 dir=00 defaults", 0x4170002d9d418adfull},
        {"Ombrix_Roll.prm float 37x23+pad t=100/100 dir=00 defaults", 0x4170002d9d418adfull},
        {"Ombrix_Roll.prm float 37x23+pad t=16/31 dir=00 defaults", 0x701df3e2d68cb698ull},
        {"Ombrix_Roll.prm float 1x1 t=75/100 dir=00 defaults", 0x53b7ce83e9ac5c94ull},
        {"Ombrix_Roll.prm float 3x5 t=30/100 dir=00 defaults", 0xc4d10c72d73bd624ull},
        {"Ombrix_Roll.prm float 301x17+pad t=50/100 dir=00 defaults", 0xa688eb17a20ff84dull},
        {"Ombrix_Roll.prm float 7x41+pad t=30/100 dir=00 defaults", 0x8e02946f3ff985c5ull},
        {"Ombrix_Roll.prm float 1031x6 t=30/100 dir=00 defaults", 0x9e784d398e131b0dull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=00 rolls-1 ease-in", 0x6e5240bfa43cade0ull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=02 rolls-5 ease-out long-blur", 0x8f9f99b9b16a62b9ull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=00 rolls-3 no-ease", 0xf1e9a53acf58d504ull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=00 no-motion-blur", 0xd299c5416861a675ull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=01 subcolor aspect-2/3", 0x97c86ccf9c9032f9ull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=01 defaults", 0x701df3e2d68cb698ull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=02 defaults", 0x886ebd824ad1bf0bull},
        {"Ombrix_Roll.prm float 37x23+pad t=35/100 dir=08 defaults", 0x47bd989e8823377full},
        {"Ombrix_Roll.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0xb5f8ebecc63fe56full},
        {"Ombrix_Roll.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0xa65fddb4c89ae487ull},
        {"Ombrix_Push.prm float 37x23+pad t=0/100 dir=00 defaults", 0x985356750fb365fbull},
        {"Ombrix_Push.prm float 37x23+pad t=10/100 dir=00 defaults", 0x3a1e73db15fab1b5ull},
        {"Ombrix_Push.prm float 37x23+pad t=30/100 dir=00 defaults", 0x0e96ab54206b7c30ull},
        {"Ombrix_Push.prm float 37x23+pad t=50/100 dir=00 defaults", 0x1b1ccbba73cfbc3full},
        {"Ombrix_Push.prm float 37x23+pad t=51/100 dir=00 defaults", 0x1b1ccbba73cfbc3full},
        {"Ombrix_Push.prm float 37x23+pad t=75/100 dir=00 defaults", 0x0b6e01473851f95dull},
        {"Ombrix_Push.prm float 37x23+pad t=98/100 dir=00 defaults", 0x4170002d9d418adfull},
        {"Ombrix_Push.prm float 37x23+pad t=100/100 dir=00 defaults", 0x4170002d9d418adfull},
        {"Ombrix_Push.prm float 37x23+pad t=16/31 dir=00 defaults", 0x6218c7fef0e3f81eull},
        {"Ombrix_Push.prm float 1x1 t=75/100 dir=00 defaults", 0x53b7ce83e9ac5c94ull},
        {"Ombrix_Push.prm float 3x5 t=30/100 dir=00 defaults", 0xefdeb0cc7d1f5b5dull},
        {"Ombrix_Push.prm float 301x17+pad t=50/100 dir=00 defaults", 0xa688eb17a20ff84dull},
        {"Ombrix_Push.prm float 7x41+pad t=30/100 dir=00 defaults", 0x65eb920f01b17866ull},
        {"Ombrix_Push.prm float 1031x6 t=30/100 dir=00 defaults", 0xe632e1fcd10ffbe0ull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=00 ease-in", 0x0e96ab54206b7c30ull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=02 ease-out long-blur", 0x9a7cd1897f51be83ull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=00 no-ease", 0x63424ff673d97012ull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=00 no-motion-blur", 0x0051ba33cdd6495aull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=01 subcolor aspect-2/3", 0x1bf56fb1c5ee0856ull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=01 defaults", 0xb123385cb35dde39ull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=02 defaults", 0xf5915f9936964a7cull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=08 defaults", 0xc982cf5827b8df99ull},
        {"Ombrix_Push.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0xde45ecc36bb1c6afull},
        {"Ombrix_Push.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0x628a90b89f96b2abull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=0/100 dir=00 defaults", 0x985356750fb365fbull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=10/100 dir=00 defaults", 0x7be244cb30b67040ull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=30/100 dir=00 defaults", 0x33a21de6237ecb10ull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=50/100 dir=00 defaults", 0x8604b5dc9e712068ull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=51/100 dir=00 defaults", 0xaae04fb9689e004aull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=75/100 dir=00 defaults", 0xcf6d26115119ca3bull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=98/100 dir=00 defaults", 0x9a816023299d0b7bull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=100/100 dir=00 defaults", 0x4170002d9d418adfull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=16/31 dir=00 defaults", 0xca3a3710b38fafb6ull},
        {"Ombrix_Blur_To_Color.prm float 1x1 t=75/100 dir=00 defaults", 0xc3d03a1607e3ccc4ull},
        {"Ombrix_Blur_To_Color.prm float 3x5 t=30/100 dir=00 defaults", 0xa0a7bae82d5735f4ull},
        {"Ombrix_Blur_To_Color.prm float 301x17+pad t=50/100 dir=00 defaults", 0xaae35e00fdbeb5a8ull},
        {"Ombrix_Blur_To_Color.prm float 7x41+pad t=30/100 dir=00 defaults", 0xa55ea77362e170e4ull},
        {"Ombrix_Blur_To_Color.prm float 1031x6 t=30/100 dir=00 defaults", 0x1a43943cee52ad1full},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=40/100 dir=00 long-blur dip-colour", 0x9be15519b2cdeac6ull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=45/100 dir=00 short-windows subcolor", 0x730f1876cb06b09dull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=40/100 dir=00 half-scale aspect-2/3", 0x0570bbe0dd793ea6ull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=40/100 dir=00 defaults empty-out", 0x5e1216af652b6a7dull},
        {"Ombrix_Blur_To_Color.prm float 37x23+pad t=60/100 dir=00 defaults empty-in", 0x8beeaa25445b280cull},
    };
    // A reference to the function-local static, valid for the rest of the run.
    return table;
}

}  // namespace
