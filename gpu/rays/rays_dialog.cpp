// Rays' settings dialog: the angle dial, the glow colour's chip and three sliders over
// words 0..4.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

const DialogControl raysControls[] = {
    labelControl("Angle", 30, 56, 100, 30),
    angleDialControl("Angle", 160, 40, 0),
    angleReadoutControl("Angle", 172, 60, 32, 18),
    labelControl("Glow color", 30, 126, 120, 30),
    colorChipControl(ColorChipFirst, "Glow color", 170, 120, 54, 28, 3),
    sliderRowControl(301, "Ray length", 175, 1),
    sliderRowControl(302, "Exposure", 215, 2),
    sliderRowControl(303, "Wipe feather", 255, 4),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(raysControls, DialogHeight{192}, ButtonsTop{325});
