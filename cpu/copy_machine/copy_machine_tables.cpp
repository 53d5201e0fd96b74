// Copy Machine's parameter record with its defaults and controls, and its settings dialog.
#include "copy_machine_params.h"
#include "copy_machine_render.h"
#include "cpu_transition.h"

#include <cstddef>

using namespace cpufx;

namespace {

// WORD_AT gives a field's place in the record counted in int32 words: its byte offset divided by
// 4, so alphaSubcolor at byte 20 is word 5.
#define WORD_AT(field) (offsetof(CopyMachineParams, field) / sizeof(int32_t))

// In record order. The tail's value text turns signed once its slider moves.
const ParamWord words[] = {
    sliderWord("head", copyMachineDefaults.head, 301, 0, 100),
    sliderWord("tail", copyMachineDefaults.tail, 302, 0, 100, TextSign::unsignedText,
               TextSign::signedText),
    sliderWord("colorBlend", copyMachineDefaults.colorBlend, 304, 0, 100),
    sliderWord("lineThickness", copyMachineDefaults.lineThickness, 303, 0, 250),
    colorWord("glowColor", copyMachineDefaults.glowColor, ColorChip1Id),
    colorWord("alphaSubcolor", copyMachineDefaults.alphaSubcolor, ColorChip2Id),
};
// The row count times 4 bytes must equal the record's 24 bytes, so there must be exactly six rows.
// A record field added without a row, or a row without a field, stops the build.
static_assert(sizeof words / sizeof words[0] * sizeof(int32_t) == sizeof(CopyMachineParams),
              "one row per record word");
// The rows must follow record order. colorBlend is word 2 and lineThickness word 3, even though
// their slider ids are 304 and 303 and the dialog shows Line Thickness first.
static_assert(WORD_AT(colorBlend) == 2 && WORD_AT(lineThickness) == 3 && WORD_AT(glowColor) == 4 &&
                  WORD_AT(alphaSubcolor) == 5,
              "rows in record order");

// Labels and value texts take staticLimit as their last item member; sliders, colour chips and
// buttons take controlLimit.
const int staticLimit = 150, controlLimit = 50;

// Each slider's id, 301 to 304, and each chip's id must match the id named by its row in words.
// Each value text, 201 to 204, sits at x 255 on the same line as the slider whose id is 100
// higher.
const DialogItem items[] = {
    {StaticClass, PlainItemStyle, 15, 22, 50, 15, LabelTextId, "Head", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 20, 160, 10, 301, "ZHead", controlLimit},
    {StaticClass, CentredItemStyle, 255, 22, 30, 10, 201, "10", staticLimit},
    {StaticClass, PlainItemStyle, 15, 42, 50, 15, LabelTextId, "Tail", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 40, 160, 10, 302, "ZTail", controlLimit},
    {StaticClass, CentredItemStyle, 255, 42, 30, 10, 202, "20", staticLimit},
    {StaticClass, PlainItemStyle, 15, 62, 50, 15, LabelTextId, "Line Thickness", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 60, 160, 10, 303, "BSlider", controlLimit},
    {StaticClass, CentredItemStyle, 255, 62, 30, 10, 203, "100", staticLimit},
    {StaticClass, PlainItemStyle, 15, 84, 50, 15, LabelTextId, "Glow Color", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 82, 28, 14, ColorChip1Id, "ZGlowC", controlLimit},
    {StaticClass, PlainItemStyle, 15, 106, 50, 15, LabelTextId, "Color Blend", staticLimit},
    {ScrollBarClass, PlainItemStyle, 78, 106, 160, 10, 304, "ZColorBlend", controlLimit},
    {StaticClass, CentredItemStyle, 255, 106, 30, 10, 204, "100", staticLimit},
    {StaticClass, PlainItemStyle, 15, 128, 50, 15, LabelTextId, "Alpha Subcolor", staticLimit},
    {ButtonClass, ColorChipStyle, 80, 126, 28, 14, ColorChip2Id, "ZAlphaSubColor", controlLimit},
    {ButtonClass, CentredItemStyle, 100, 152, 45, 14, IDOK, "OK", controlLimit},
    {ButtonClass, PlainItemStyle, 155, 152, 45, 14, IDCANCEL, "Cancel", controlLimit},
};

}  // namespace

// The dialog is 300 by 176, which encloses every item: the value texts end at x 285 and the
// buttons at y 166. No DialogBehaviour is passed here.
const CpuTransition cpufx::cpuTransition =
    describeTransition("Ombrix Copy Machine", words, 300, 176, items, copy_machine::renderFrame);
