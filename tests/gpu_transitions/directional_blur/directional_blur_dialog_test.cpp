// Directional Blur's settings dialog driven for real under Wine from a second thread: the
// exposure is the top slider, the dial shows the angle, a word 3 other than 1 leaves the box
// clear, and Reset puts the built-in values (the dial at 315) into the controls and, through
// "Set as default", the file. Host versions 68x.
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

TEST(DirectionalBlurDialog, TopSliderIsTheExposureAndResetPutsTheDialBack) {
    DefaultsFolder folder(680, 0, gpuTransition.defaultsFileName);
    folder.createVersionFolder();
    GpuHost d(680, 0);
    d.host.params()[1] = 90, d.host.params()[3] = 2, d.host.params()[4] = 70;
    std::vector<std::string> shown;
    std::string angle;
    bool box = true;
    EXPECT_EQ(0, d.withDialog([&](HWND dialog) {
        ASSERT_NE(nullptr, dialog);
        shown = sliders(dialog, {301, 302, 303});
        angle = dialReadout(dialog);
        box = checked(dialog, 401);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(std::vector<std::string>({"70/70", "50/50", "50/50"}), shown);
    EXPECT_EQ("90\xb0", angle);
    EXPECT_FALSE(box);
    EXPECT_EQ(std::vector<int32_t>({50, 90, 50, 0, 70, -1, -1, -1, -1}), d.words());

    EXPECT_EQ(0, d.withDialog([&](HWND dialog) {
        ASSERT_NE(nullptr, dialog);
        clickItem(dialog, 161);
        clickItem(dialog, 160);
        angle = dialReadout(dialog);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ("315\xb0", angle);
    EXPECT_EQ(builtInRecord(), d.words());
    EXPECT_EQ(builtInRecord(), folder.words());
}

}  // namespace
