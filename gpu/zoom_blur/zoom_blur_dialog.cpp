// Zoom Blur's settings dialog: five slider rows, the check box for clip B and the image-border
// combo box over words 0..7. The slider ids do not follow the rows: "Blur amount", below the
// check box, is 305.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

const char* const imageBorderItems[] = {"Repeat edge pixel", "Repeat image", "Mirror image",
                                        "Transparent"};

const DialogControl zoomBlurControls[] = {
    sliderRowControl(301, "Center point X", 40, 0, -50, 50),
    sliderRowControl(302, "Center point Y", 80, 1, -50, 50),
    sliderRowControl(303, "Exposure", 120, 6),
    sliderRowControl(304, "Zoom amount", 160, 2),
    sliderRowControl(306, "Zoom away / zoom towards", 200, 4, -50, 50),
    checkBoxControl("Invert direction of clip B", 30, 250, 320, 20, 5),
    sliderRowControl(305, "Blur amount", 290, 3),
    labelControl("Image border", 30, 332, 120, 30),
    // Reset selects "Repeat edge pixel", although a new record starts with "Mirror image".
    resetTo(comboBoxControl(ComboFirst, 166, 330, 180, 100, 7, imageBorderItems, "Edge"), 0),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(zoomBlurControls, DialogHeight{225}, ButtonsTop{390});
