// Glass's settings dialog: three sliders for the glass, the wipe's angle dial, mode and
// feather over words 0..5.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

const char* const wipeModes[] = {"Use wipe angle", "Use center wipe (inner to outer)",
                                 "Use center wipe (outer to inner)"};

const DialogControl glassControls[] = {
    labelControl("Wipe angle", 30, 222, 100, 30),
    angleDialControl("Wipe angle", 160, 206, 3),
    angleReadoutControl("Wipe angle", 172, 226, 32, 18),
    sliderRowControl(301, "Glass blocks X", 40, 0, 1, 192),
    sliderRowControl(302, "Glass blocks Y", 80, 1, 1, 108),
    sliderRowControl(303, "Glass strength", 120, 2),
    comboBoxControl(411, 30, 160, 240, 100, 5, wipeModes),
    sliderRowControl(304, "Wipe feather", 280, 4),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(glassControls, DialogHeight{205}, ButtonsTop{350});
