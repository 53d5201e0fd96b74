// The ease curves of the travelling transitions: the value of an ease word (the item index of
// the dialog's ease combo box) maps the progress t to the eased progress.
#pragma once

#include <cstdint>

namespace cpufx {

enum EaseCurve : int32_t {
    easeInAndOut = 0,  // (sin(pi t - pi/2) + 1) / 2
    easeIn = 1,        // sin(pi t / 2 - pi/2) + 1
    easeOut = 2,       // sin(pi t / 2)
    noEase = 3,        // t; so is every value without a curve of its own (-1 included)
};

// The eased progress for t in 0..1, from 0 to 1 on every curve. The sines run in double
// precision on the float t; the result is rounded to float.
float easedProgress(int32_t ease, float t);

// The ease combo box of the settings dialogs: its id, and its items in EaseCurve order.
enum : uint16_t { EaseComboId = 501 };
extern const char* const easeCurveNames[4];

}  // namespace cpufx
