/*
 * Reads what a dialog shows from another thread, using control messages and item text. The dial's
 * read-out is read only after settle, which lets the dialog's thread paint.
 */
#include "dialog_readouts.h"

#include "dialog_driver.h"
#include "gpu_bed.h"
#include "settings_dialog.h"

using namespace gpufx;

namespace gpubed {

std::vector<std::string> sliders(HWND dialog, std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids)
        out.push_back(std::to_string(subhost::scrollPos(dialog, id)) + "/" +
                      subhost::itemText(dialog, id - 100));
    return out;
}

LRESULT comboSelection(HWND dialog, int id) {
    return SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
}

bool checked(HWND dialog, int id) {
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string dialReadout(HWND dialog) {
    settle(dialog);
    return subhost::itemText(dialog, AngleReadout);
}

}  // namespace gpubed
