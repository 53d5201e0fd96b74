// Radial Blur's settings dialog driven for real under Wine from a second thread: what it
// shows on a record, "Set as default" with the direction slider at its left end, Reset and
// OK. Host versions 67x.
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

TEST(RadialBlurDialog, ShowsTheRecordResetsAndSetsAsDefault) {
    DefaultsFolder folder(670, 0, gpuTransition.defaultsFileName);
    folder.createVersionFolder();
    GpuHost r(670, 0);
    r.host.params()[1] = 10, r.host.params()[4] = 2;
    std::vector<std::string> shown;
    bool box = true;
    EXPECT_EQ(0, r.withDialog([&](HWND dialog) {
        ASSERT_NE(nullptr, dialog);
        shown = sliders(dialog, {301, 302, 303, 304, 305});
        box = checked(dialog, 401);
        for (int i = 0; i < 11; ++i) scrollItem(dialog, 305, SB_PAGELEFT);
        clickItem(dialog, 160);
        clickItem(dialog, 161);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(std::vector<std::string>({"10/10", "0/0", "25/25", "50/50", "50/50"}), shown);
    EXPECT_FALSE(box);  // only 1 ticks it
    EXPECT_EQ(std::vector<int32_t>({50, 10, 0, -50, 0, 25, -1, -1, -1, -1}), folder.words());
    EXPECT_EQ(builtInRecord(), r.words());
    GpuHost next(670, 0);
    EXPECT_EQ(folder.words(), next.words());
}

}  // namespace
