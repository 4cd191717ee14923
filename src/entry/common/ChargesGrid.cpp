// The charges grid's amounts and texts; the grid's own steps are templates in ChargesGrid.h.
#include "entry/common/ChargesGrid.h"

namespace entry::common {

double Rounded(double v) {
    return rt::AmountOrZero(rt::Format(v, kAmount));
}

double CellAmount(const std::string& text) {
    return Rounded(rt::AmountOrZero(text));
}

std::string ChargeAmount(rt::Money m) {
    return rt::Format(m, "#########0.00");
}

std::string ChargeAmount(double v) {
    return rt::Format(v, "#########0.00");
}

void NumbersOnly(ui::TextBox& box, bool& Cancel) {
    if (!rt::Trim(box.Text()).empty() && rt::IsAmount(box.Text())) return;
    ui::MsgBox("Please enter numbers only.", ui::vbInformation);
    box.Text("");
    Cancel = true;
}

} // namespace entry::common
