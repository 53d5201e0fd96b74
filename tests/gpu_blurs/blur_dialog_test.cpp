// The three blurs' settings dialogs driven for real under Wine from a second thread: what
// they show on a record, Reset, "Set as default", OK and Cancel, Zoom Blur's image-border
// combo box and Directional Blur's dial. Each test has host versions of its own (major 62x).
#include "blur_frames.h"
#include "defaults_folder.h"
#include "dialog_driver.h"

#include <windows.h>

using namespace subhost;
using namespace blurs;
using gpushell::DefaultsFolder;

namespace {

// A host of its own version holding a record made by a first setup call.
struct Instance {
    Instance(const Blur& blur, int major, int minor) : blur(blur) {
        host.setHostVersion(major, minor);
        EXPECT_EQ(0, plugin(blur).call(selectorSetup, host));
    }
    std::vector<int32_t> words() {
        return std::vector<int32_t>(host.params(), host.params() + blur.defaults.size() - 1);
    }
    // Opens the dialog with a second setup call and runs `drive` on it from another thread.
    int32_t withDialog(const std::string& title, const std::function<void(HWND)>& drive) {
        return runWithDialog(title, [&] { return plugin(blur).call(selectorSetup, host); },
                             [&](HWND dialog) {
                                 ASSERT_NE(nullptr, dialog) << title;
                                 drive(dialog);
                             });
    }
    const Blur& blur;
    Host host;
};

// "position/value text" of each slider, in the order given.
std::vector<std::string> sliders(HWND dialog, std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(std::to_string(scrollPos(dialog, id)) + "/" + itemText(dialog, id - 100));
    return out;
}

// Lets the dialog's thread paint what is pending, so read-outs are current.
void settle(HWND dialog) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageA(dialog, WM_NULL, 0, 0);
}

bool checked(HWND dialog) { return SendDlgItemMessageA(dialog, 401, BM_GETCHECK, 0, 0) == BST_CHECKED; }
LRESULT comboSelection(HWND dialog) { return SendDlgItemMessageA(dialog, 411, CB_GETCURSEL, 0, 0); }

TEST(ZoomBlurDialog, ShowsTheRecordResetsAndKeepsAnOutOfListBorder) {
    const std::string title = "Ombrix Zoom Blur - v1.0";
    Instance z(zoomBlur, 620, 1);
    std::vector<std::string> shown;
    bool box = true;
    LRESULT border = -2;
    EXPECT_EQ(0, z.withDialog(title, [&](HWND dialog) {
        shown = sliders(dialog, {301, 302, 303, 304, 306, 305});
        box = checked(dialog);
        border = comboSelection(dialog);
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
    EXPECT_EQ(0, z.withDialog(title, [&](HWND dialog) {
        border = comboSelection(dialog);
        box = checked(dialog);
        scrollItem(dialog, 306, SB_LINELEFT);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(CB_ERR, border);
    EXPECT_TRUE(box);
    EXPECT_EQ(std::vector<int32_t>({0, 0, 25, 75, 49, 1, 25, 9, -1, -1, -1}), z.words());

    // Cancel after changes stores nothing (setup answers 0 either way).
    const std::vector<int32_t> before = z.words();
    EXPECT_EQ(0, z.withDialog(title, [&](HWND dialog) {
        clickItem(dialog, 161);
        scrollItem(dialog, 301, SB_PAGELEFT);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(before, z.words());
}

TEST(ZoomBlurDialog, SetAsDefaultWritesTheControlsForTheNextInstance) {
    DefaultsFolder folder(621, 0, "Ombrix_Zoom_Blur.bin");
    folder.createVersionFolder();
    Instance z(zoomBlur, 621, 0);
    EXPECT_EQ(0, z.withDialog("Ombrix Zoom Blur - v1.0", [&](HWND dialog) {
        for (int i = 0; i < 6; ++i) scrollItem(dialog, 301, SB_PAGELEFT);
        clickItem(dialog, 401);
        SendDlgItemMessageA(dialog, 411, CB_SETCURSEL, 3, 0);
        clickItem(dialog, 160);
        clickItem(dialog, IDCANCEL);
    }));
    EXPECT_EQ(std::vector<int32_t>({-50, 0, 25, 75, 50, 1, 25, 3, -1, -1, -1}), folder.words());
    EXPECT_EQ(builtIn(zoomBlur), z.words());  // the record is not changed
    Instance next(zoomBlur, 621, 0);
    EXPECT_EQ(folder.words(), next.words());
}

TEST(RadialBlurDialog, ShowsTheRecordResetsAndSetsAsDefault) {
    const std::string title = "Ombrix Radial Blur - v1.0";
    DefaultsFolder folder(622, 0, "Ombrix_Radial_Blur.bin");
    folder.createVersionFolder();
    Instance r(radialBlur, 622, 0);
    r.host.params()[1] = 10, r.host.params()[4] = 2;
    std::vector<std::string> shown;
    bool box = true;
    EXPECT_EQ(0, r.withDialog(title, [&](HWND dialog) {
        shown = sliders(dialog, {301, 302, 303, 304, 305});
        box = checked(dialog);
        for (int i = 0; i < 11; ++i) scrollItem(dialog, 305, SB_PAGELEFT);
        clickItem(dialog, 160);
        clickItem(dialog, 161);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(std::vector<std::string>({"10/10", "0/0", "25/25", "50/50", "50/50"}), shown);
    EXPECT_FALSE(box);  // only 1 ticks it
    EXPECT_EQ(std::vector<int32_t>({50, 10, 0, -50, 0, 25, -1, -1, -1, -1}), folder.words());
    EXPECT_EQ(builtIn(radialBlur), r.words());
    Instance next(radialBlur, 622, 0);
    EXPECT_EQ(folder.words(), next.words());
}

TEST(DirectionalBlurDialog, TopSliderIsTheExposureAndResetPutsTheDialBack) {
    const std::string title = "Ombrix Directional Blur - v1.0";
    DefaultsFolder folder(623, 0, "Ombrix_Directional_Blur.bin");
    folder.createVersionFolder();
    Instance d(directionalBlur, 623, 0);
    d.host.params()[1] = 90, d.host.params()[3] = 2, d.host.params()[4] = 70;
    std::vector<std::string> shown;
    std::string angle;
    bool box = true;
    EXPECT_EQ(0, d.withDialog(title, [&](HWND dialog) {
        shown = sliders(dialog, {301, 302, 303});
        settle(dialog);
        angle = itemText(dialog, 211);
        box = checked(dialog);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ(std::vector<std::string>({"70/70", "50/50", "50/50"}), shown);
    EXPECT_EQ("90\xb0", angle);
    EXPECT_FALSE(box);
    EXPECT_EQ(std::vector<int32_t>({50, 90, 50, 0, 70, -1, -1, -1, -1}), d.words());

    EXPECT_EQ(0, d.withDialog(title, [&](HWND dialog) {
        clickItem(dialog, 161);
        clickItem(dialog, 160);
        settle(dialog);
        angle = itemText(dialog, 211);
        clickItem(dialog, IDOK);
    }));
    EXPECT_EQ("315\xb0", angle);
    EXPECT_EQ(builtIn(directionalBlur), d.words());
    EXPECT_EQ(builtIn(directionalBlur), folder.words());
}

}  // namespace
