// Chroma Leaks' settings dialog: the angle dial and four sliders over words 0..4.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

const DialogControl chromaLeaksControls[] = {
    labelControl("Angle", 30, 56, 100, 30),
    angleDialControl("Angle", 160, 40, 0),
    angleReadoutControl("Angle", 172, 60, 32, 18),
    sliderRowControl(301, "Exposure", 120, 1),
    sliderRowControl(302, "Leak distance", 160, 2),
    sliderRowControl(303, "Leak thickness", 200, 3),
    sliderRowControl(304, "Color mix", 240, 4),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(chromaLeaksControls, DialogHeight{188}, ButtonsTop{316});
