// Radial Blur's settings dialog: five slider rows and the check box for clip B over words
// 0..5.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

const DialogControl radialBlurControls[] = {
    sliderRowControl(301, "Rotation center X", 40, 1, -50, 50),
    sliderRowControl(302, "Rotation center Y", 80, 2, -50, 50),
    sliderRowControl(303, "Exposure", 120, 5),
    sliderRowControl(304, "Blur amount", 160, 0),
    sliderRowControl(305, "Blur direction", 200, 3, -50, 50),
    checkBoxControl("Reverse blur direction for clip B", 30, 240, 320, 20, 4),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(radialBlurControls, DialogHeight{180}, ButtonsTop{300});
