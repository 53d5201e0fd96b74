// The parameter record and settings dialog of the burn transitions (Burn White, Burn Alpha):
// seven words, two sliders and two colour chips. The transitions differ only in the
// defaults of the two sliders and in how their renders read the words.
#pragma once

#include "cpu_transition.h"

#include <cstdint>

namespace cpufx {

struct BurnParams {
    int32_t reserved0;            // not read
    int32_t spread;               // slider 301, 0..100
    int32_t softener;             // slider 302 ("Softner"), 0..100
    int32_t forceBlacksToWhites;  // no control
    int32_t reserved4;            // not used
    int32_t color1;               // colour chip 178: the first half's colour, 0x00RRGGBB
    int32_t color2;               // colour chip 179: the second half's colour, 0x00RRGGBB
};
static_assert(sizeof(BurnParams) == 28, "the burn record is 28 bytes");

// The record's rows, in record order, with the given slider defaults.
struct BurnRecordTable {
    ParamWord words[7];
};
constexpr BurnRecordTable burnRecordTable(int32_t spreadDefault, int32_t softenerDefault) {
    // The softener's value text shows its value signed while scrolling, unsigned at first.
    return {{plainWord("reserved0", 4),
             sliderWord("spread", spreadDefault, 301, 0, 100),
             sliderWord("softener", softenerDefault, 302, 0, 100, TextSign::unsignedText,
                        TextSign::signedText),
             plainWord("forceBlacksToWhites", 0),
             plainWord("reserved4", 0),
             colorWord("color1", 0, ColorChip1Id),
             colorWord("color2", 0, ColorChip2Id)}};
}

constexpr int16_t burnDialogWidth = 300, burnDialogHeight = 116;
extern const DialogItem burnDialogItems[12];

}  // namespace cpufx
