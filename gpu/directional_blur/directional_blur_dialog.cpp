// Directional Blur's settings dialog: the angle dial between two narrow slider rows and a
// third, and the check box for clip B, over words 0..4. The top slider is the exposure.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

const DialogControl directionalBlurControls[] = {
    sliderRowControl(301, "Exposure", 40, 4, 0, 100, narrowSliderRow),
    sliderRowControl(302, "Blur amount", 80, 0, 0, 100, narrowSliderRow),
    labelControl("Blur angle", 30, 142, 100, 30),
    angleDialControl("Blur angle", 160, 126, 1),
    angleReadoutControl("Blur angle", 172, 146, 32, 18),
    sliderRowControl(303, "Blur direction", 200, 2, -50, 50, narrowSliderRow),
    checkBoxControl("Reverse blur direction for clip B", 30, 240, 320, 20, 3),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(directionalBlurControls, DialogHeight{180}, ButtonsTop{300});
