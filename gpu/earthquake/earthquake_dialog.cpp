// Earthquake's settings dialog: five slider rows over words 0..4.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

// Each row's fourth argument is the record word 0..4 it edits, and its third argument steps by 40
// per row. Only the balance row gets its own -50..50 range, matching its load range.
const DialogControl earthquakeControls[] = {
    sliderRowControl(301, "Wiggle position", 40, 0),
    sliderRowControl(302, "Wiggle scale", 80, 1),
    sliderRowControl(303, "Wiggle skew", 120, 2),
    sliderRowControl(304, "Wiggle rotation", 160, 3),
    sliderRowControl(305, "Horizontal vs vertical", 200, 4, -50, 50),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(earthquakeControls, DialogHeight{167}, ButtonsTop{275});
