#include "lookup/frmVwCompenseMed.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Utf8.h"

namespace lookup {

frmVwCompenseMed::frmVwCompenseMed() : ui::Form("frmVwCompenseMed") {
    Caption("View Compensable Medicine");
    // As wide as the columns of a medicine (description, generic name) side by side.
    Move(0, 0, 9600, 6600);
    StartUpPosition(2);
    Picture1.Move(0, 0, 9480, 555);
    Label1.Caption("Search:");
    Label1.Move(120, 165, 780, 255);
    txtSearch.Move(960, 120, 5880, 315);
    cmdsearch.Caption("Search");
    cmdsearch.Move(6960, 90, 1455, 375);
    Frame1.Move(120, 600, 9315, 4815);
    grdCompenseMed.Move(120, 240, 9075, 4455);
    grdCompenseMed.SelectionMode(1);
    Frame2.Move(120, 5415, 9315, 735);
    cmdExit.Caption("Exit");
    cmdExit.Move(7860, 200, 1335, 420);

    txtSearch.Change = [this] { FindMedicine(); };
    txtSearch.KeyPress = [](int& k) {
        if (k > 0) k = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(k)));
    };
    cmdsearch.Click = [this] { FindMedicine(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmVwCompenseMed::Form_Load() {
    auto rs = app::Connection().Open("Medicare..Medic_ViewCompensableMed");
    if (!rs.IsEOF()) {
        grdCompenseMed.Enabled(true);
        BindRows(grdCompenseMed, rs);
    }
    Grid_Initialization();
    for (int r = 1; r < grdCompenseMed.Rows(); ++r)
        grdCompenseMed.TextMatrix(r, 0, " " + std::to_string(r));
}

void frmVwCompenseMed::Grid_Initialization() {
    grdCompenseMed.Cols(5);
    grdCompenseMed.FormatString("<# |<Item ID |< Description |^ Med Type |< Generic Name");
    const int widths[] = {500, 800, 3000, 1000, 3000};
    for (int c = 0; c < 5; ++c)
        grdCompenseMed.ColWidth(c, widths[c]);
}

// The first row whose item ID (for a number) or description begins with the text, exactly as typed,
// becomes current at the top of the view; no match leaves the current row.
void frmVwCompenseMed::FindMedicine() {
    if (!IsLoaded()) return;
    const std::string text = txtSearch.Text();
    const int col = rt::IsNumeric(text) ? 1 : 2;
    grdCompenseMed.Redraw(false);
    for (int r = 1; r < grdCompenseMed.Rows(); ++r) {
        if (grdCompenseMed.TextMatrix(r, col).compare(0, text.size(), text) == 0) {
            grdCompenseMed.Row(r);
            grdCompenseMed.TopRow(r);
            break;
        }
    }
    grdCompenseMed.Redraw(true);
}

} // namespace lookup
