// VHS Damage's settings dialog: nine narrow slider rows over words 0..8.
#include "settings_dialog.h"

using namespace gpufx;

namespace {

// Places the row for word n at y = 40 + 40n, so word 0 sits at 40 and word 8 at 360, each with the
// range 0..100.
constexpr DialogControl row(int id, const char* label, int word) {
    return sliderRowControl(id, label, 40 + 40 * word, word, 0, 100, narrowSliderRow);
}

// One row per word 0..8, with ids 301..309 in the same order.
const DialogControl vhsDamageControls[] = {
    row(301, "Noise pattern", 0),
    row(302, "Noise resolution", 1),
    row(303, "Noise amount", 2),
    row(304, "Noise ramp height", 3),
    row(305, "Noise ramp length", 4),
    row(306, "Pixel distortion", 5),
    row(307, "Red channel noise", 6),
    row(308, "Desaturation", 7),
    row(309, "Vertical offset 2nd clip", 8),
};

}  // namespace

const DialogLayout gpufx::dialogLayout =
    describeDialog(vhsDamageControls, DialogHeight{245}, ButtonsTop{430});
