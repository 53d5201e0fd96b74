// Zoom Blur's settings dialog driven for real under Wine from a second thread: what it shows
// on a record, Reset (the image border to "Repeat edge pixel"), a border word outside the
// list, Cancel and "Set as default". Host versions 66x.
#include "defaults_folder.h"
#include "dialog_driver.h"
#include "dialog_readouts.h"
#include "gpu_bed.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace gpufx;
using namespace gpubed;
using namespace subhost;
using gpushell::DefaultsFolder;

namespace {

TEST(ZoomBlurDialog, ShowsTheRecordResetsAndKeepsAnOutOfListBorder) {
    GpuHost z(660, 0);
    std::vector<std::string> shown;
    bool box = true;
    LRESULT border = -2;
    EXPECT_EQ(0, z.withDialog([&](HWND dialog) {
        ASSERT_NE(nullptr, dialog);
        shown = sliders(dialog, {301, 302, 303, 304, 306, 305});
        box = checked(dialog, 401);
        border = comboSelection(dialog, 411);
        clickItem(dialog, 161);  // Reset
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(std::vector<std::string>({"0/0", "0/0", "25/25", "25/25", "50/50", "75/75"}), shown);
    EXPECT_FALSE(box);
    EXPECT_EQ(2, border);  // "Mirror image"
    // Reset selects "Repeat edge pixel", not the record's built-in "Mirror image".
    EXPECT_EQ(std::vector<int32_t>({0, 0, 25, 75, 50, 0, 25, 0, -1, -1, -1}), z.words());

    // A border word outside the list shows no item, and OK leaves the word as it was.
    z.host.params()[7] = 9;
    z.host.params()[5] = 1;
    EXPECT_EQ(0, z.withDialog([&](HWND dialog) {
        ASSERT_NE(nullptr, dialog);
        border = comboSelection(dialog, 411);
        box = checked(dialog, 401);
        scrollItem(dialog, 306, SB_LINELEFT);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(CB_ERR, border);
    EXPECT_TRUE(box);
    EXPECT_EQ(std::vector<int32_t>({0, 0, 25, 75, 49, 1, 25, 9, -1, -1, -1}), z.words());

    // Cancel after changes stores nothing (setup answers 0 either way).
    const std::vector<int32_t> before = z.words();
    EXPECT_EQ(0, z.withDialog([&](HWND dialog) {
        ASSERT_NE(nullptr, dialog);
        clickItem(dialog, 161);
        scrollItem(dialog, 301, SB_PAGELEFT);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(before, z.words());
}

TEST(ZoomBlurDialog, SetAsDefaultWritesTheControlsForTheNextInstance) {
    DefaultsFolder folder(661, 0, gpuTransition.defaultsFileName);
    folder.createVersionFolder();
    GpuHost z(661, 0);
    EXPECT_EQ(0, z.withDialog([&](HWND dialog) {
        ASSERT_NE(nullptr, dialog);
        for (int i = 0; i < 6; ++i) scrollItem(dialog, 301, SB_PAGELEFT);
        clickItem(dialog, 401);
        SendDlgItemMessageA(dialog, 411, CB_SETCURSEL, 3, 0);
        clickItem(dialog, 160);
        clickItem(dialog, IDCANCEL);
    }));
    // The X slider at its left end writes -50, which the next instance accepts.
    EXPECT_EQ(std::vector<int32_t>({-50, 0, 25, 75, 50, 1, 25, 3, -1, -1, -1}), folder.words());
    EXPECT_EQ(builtInRecord(), z.words());  // the record is not changed
    GpuHost next(661, 0);
    EXPECT_EQ(folder.words(), next.words());
}

}  // namespace
