// Rays' settings dialog driven for real under the substitute host: what it shows on the
// built-in record, Reset with OK or Cancel, "Set as default" after a picked colour, and a
// drag of the dial cut off by Enter that must not carry into the next opening. Each test has
// host versions of its own (major 7xx).
#include "chip_driver.h"
#include "defaults_folder.h"
#include "dialog_driver.h"
#include "gpu_bed.h"
#include "settings_dialog.h"
#include "gpu_dialog_driver.h"

#include <gtest/gtest.h>

using namespace gpufx;
using namespace gpubed;
using subhost::clickItem;
using subhost::itemText;
using subhost::scrollPos;

namespace {

const int glowChip = 178;

TEST(RaysDialog, ShowsTheRecordAndResetsToTheBuiltInValues) {
    GpuHost g(701);
    ASSERT_TRUE(g.plugin.loaded()) << g.plugin.error();
    std::string readout;
    int sliders[3] = {};
    uint32_t chip = 0;
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        settle(dialog);
        readout = itemText(dialog, AngleReadout);
        sliders[0] = scrollPos(dialog, 301), sliders[1] = scrollPos(dialog, 302), sliders[2] = scrollPos(dialog, 303);
        chip = chipShows(dialog, glowChip, 0x00007F);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ("45\xb0", readout);
    EXPECT_EQ(75, sliders[0]);
    EXPECT_EQ(50, sliders[1]);
    EXPECT_EQ(20, sliders[2]);
    EXPECT_EQ(0x7Fu, chip);

    const std::vector<int32_t> changed = {300, 1, 2, 0x123456, 3, -1, -1, -1, -1};
    g.setWords(changed);
    // Reset then Cancel changes nothing; Reset then OK stores the built-in values.
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        clickItem(dialog, ResetButton);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(changed, g.words());
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        clickItem(dialog, ResetButton);
        chip = chipShows(dialog, glowChip, 0x00007F);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(0x7Fu, chip);
    EXPECT_EQ(std::vector<int32_t>({45, 75, 50, 0x7F, 20, -1, -1, -1, -1}), g.words());
}

TEST(RaysDialog, SetAsDefaultWritesThePickedColourEvenWhenCancelled) {
    gpushell::DefaultsFolder folder(702, 0, "Ombrix_Rays.bin");
    folder.createVersionFolder();
    GpuHost g(702);
    PickerVisit visit;
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        visit = pickColour(dialog, glowChip, 0xAB, 0xCD, 0xEF, IDOK);
        clickItem(dialog, SetAsDefaultButton);
        clickItem(dialog, IDCANCEL);
    }));
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ(std::vector<int32_t>({45, 75, 50, 0x7F, 20, -1, -1, -1, -1}), g.words());
    EXPECT_EQ(std::vector<int32_t>({45, 75, 50, 0xABCDEF, 20, -1, -1, -1, -1}), folder.words());
    // A new instance of that host version starts from the file.
    GpuHost next(702);
    EXPECT_EQ(0xABCDEF, next.words()[3]);
}

// A drag of the dial ended by Enter, without its button release: the next opening must not
// follow the mouse until the button goes down on the dial again.
TEST(RaysDialog, DragCutOffByEnterDoesNotCarryIntoTheNextOpening) {
    GpuHost g(703);
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        gpushell::mouseDialog(dialog, WM_LBUTTONDOWN, 187, 50, MK_LBUTTON);  // on the dial, above the centre
        gpushell::mouseDialog(dialog, WM_MOUSEMOVE, 210, 67, MK_LBUTTON);    // right of it: 90
        clickItem(dialog, IDOK);                                              // Enter, still dragging
    }));
    EXPECT_EQ(90, g.words()[0]);
    EXPECT_EQ(0, openAtCorner(g, [&](HWND dialog) {
        gpushell::mouseDialog(dialog, WM_MOUSEMOVE, 187, 90, MK_LBUTTON);  // below the centre: 180
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(90, g.words()[0]);
}

}  // namespace
