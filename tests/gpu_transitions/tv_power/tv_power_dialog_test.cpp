// TV Power's settings dialog driven for real under the substitute host: chips showing the
// record's colours, the picker (pick, cancel, a double click, its place), Reset, "Set as
// default" and Cancel. Each test has host versions of its own (major 6xx).
#include "chip_driver.h"
#include "defaults_folder.h"
#include "dialog_driver.h"
#include "gpu_bed.h"
#include "settings_dialog.h"

#include <gtest/gtest.h>

using namespace gpufx;
using namespace gpubed;
using subhost::clickItem;
using subhost::itemText;
using subhost::scrollPos;
using subhost::ShiftedWorkArea;

namespace {

const int footageChip = 178, ghostChip = 179, retraceChip = 180, burnChip = 181;

TEST(TvPowerDialog, PickedColourShowsAndReachesTheRecordOnlyThroughOk) {
    GpuHost g(601);
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    // A colour word with bits above 23 shows its colour and stays as it is unless picked.
    std::vector<int32_t> record = {int32_t(0xFF00FF00), 0xFF7AA6, 0xCC946F, 0xB3B3FF, 33, 50, -1, -1, -1, -1};
    g.setWords(record);
    uint32_t footage = 0, burnBefore = 0, burnAfter = 0;
    PickerVisit visit;
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        footage = chipShows(dialog, footageChip, 0x00FF00);
        burnBefore = chipShows(dialog, burnChip, 0xB3B3FF);
        visit = pickColour(dialog, burnChip, 255, 0, 0, IDOK);
        burnAfter = chipShows(dialog, burnChip, 0xFF0000);
        clickItem(dialog, IDCANCEL);
    }));
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ(0x00FF00u, footage);
    EXPECT_EQ(0xB3B3FFu, burnBefore);
    EXPECT_EQ(0xFF0000u, burnAfter);
    EXPECT_EQ(record, g.words());  // cancelled

    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        visit = pickColour(dialog, burnChip, 255, 0, 0, IDOK);
        pickColour(dialog, ghostChip, 9, 9, 9, IDCANCEL);  // a cancelled picker changes nothing
        clickItem(dialog, IDOK);
    }));
    record[3] = 0x00FF0000;
    EXPECT_EQ(record, g.words());
}

TEST(TvPowerDialog, ResetSetAsDefaultAndCancel) {
    gpushell::DefaultsFolder folder(602, 0, "Ombrix_TV_Power.bin");
    folder.createVersionFolder();
    GpuHost g(602);
    const std::vector<int32_t> record = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 88, 7, -1, -1, -1, -1};
    g.setWords(record);
    int slider = -1;
    std::string text;
    uint32_t chip = 0;
    // Picked, saved as default, then cancelled: the file has the picked colour, the record
    // nothing.
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        pickColour(dialog, retraceChip, 0x11, 0x22, 0x33, IDOK);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(record, g.words());
    EXPECT_EQ(std::vector<int32_t>({0x010203, 0x040506, 0x112233, 0x0A0B0C, -1, 7, -1, -1, -1, -1}),
              folder.words());
    // Reset, then OK: the four built-in colours and 50; word 4 keeps its value.
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        clickItem(dialog, ResetButton);
        slider = scrollPos(dialog, 302);
        text = itemText(dialog, 202);
        chip = chipShows(dialog, footageChip, 0xB3618C);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(50, slider);
    EXPECT_EQ("50", text);
    EXPECT_EQ(0xB3618Cu, chip);
    EXPECT_EQ(std::vector<int32_t>({0xB3618C, 0xFF7AA6, 0xCC946F, 0xB3B3FF, 88, 50, -1, -1, -1, -1}), g.words());
}

// A double click on a chip opens one picker, not two.
TEST(TvPowerDialog, DoubleClickOpensOnePicker) {
    GpuHost g(603);
    int pickers = -1;
    openAtCorner(g, [&](HWND dialog) {
        pickers = pickersAfterDoubleClick(dialog, ghostChip);
        clickItem(dialog, IDCANCEL);
    });
    EXPECT_EQ(1, pickers);
}

TEST(TvPowerDialog, PickerOpensCentredInTheWorkArea) {
    ShiftedWorkArea shifted(RECT{200, 100, 1200, 1000});
    GpuHost g(604);
    PickerVisit visit;
    openAtCorner(g, [&](HWND dialog) {
        visit = pickColour(dialog, footageChip, 0, 0, 0, IDCANCEL);
        clickItem(dialog, IDCANCEL);
    });
    ASSERT_TRUE(visit.opened);
    const RECT& p = visit.rect;
    EXPECT_EQ(200 + (1000 - (p.right - p.left)) / 2, p.left);
    EXPECT_EQ(100 + (900 - (p.bottom - p.top)) / 2, p.top);
}

}  // namespace
