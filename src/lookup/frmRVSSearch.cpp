/*
 * Runs one server search as the window loads and offers the result as a list. Column 0 shows the
 * description, while the hidden column 1 carries the key that Choose copies into RVS before
 * unloading.
 */
#include "lookup/frmRVSSearch.h"

#include "app/Shared.h"
#include "app/ListTable.h"
#include "platform/db/Quote.h"

namespace lookup {

frmRVSSearch::frmRVSSearch() : ui::Form("frmRVSSearch") {
    Caption("Search RVS");
    Move(0, 0, 8400, 6000);
    StartUpPosition(2);
    KeyPreview(true);
    flexMSH.Move(120, 120, 8040, 4800);
    flexMSH.SelectionMode(1);
    cmdOk.Caption("&OK");
    cmdOk.Move(5640, 5040, 1215, 435);
    cmdClose.Caption("&Close");
    cmdClose.Move(6960, 5040, 1215, 435);

    flexMSH.DblClick = [this] { Choose(); };
    flexMSH.KeyPress = [this](int& KeyAscii) { flexMSH_KeyPress(KeyAscii); };
    cmdOk.Click = [this] { Choose(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmRVSSearch::Form_Load() {
    flexMSH.Clear();
    flexMSH.FixedCols(0);
    flexMSH.Cols(2);
    flexMSH.Rows(2);
    flexMSH.FormatString("<RVS Description");
    flexMSH.Cols(2);
    auto rs = app::Connection().Open("Medic_ListRVS " + db::Quote(SearchString));
    if (!rs.IsEOF()) flexMSH.DataSource(app::ListTable(rs));
    // Heading and widths are set after the binding, so that they hold whatever the bound table
    // brought along; the width of 0 hides the keys.
    flexMSH.TextMatrix(0, 0, "RVS Description");
    flexMSH.TextMatrix(0, 1, "");
    flexMSH.ColWidth(0, flexMSH.Width() - 360);
    flexMSH.ColWidth(1, 0);
}

void frmRVSSearch::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode != ui::vbKeyEscape) return;
    KeyCode = 0;
    Unload();
}

void frmRVSSearch::Choose() {
    const int r = flexMSH.Row();
    // The heading row or a row out of range gives an empty key, which frmRVS takes as no choice.
    RVS = r >= flexMSH.FixedRows() && r < flexMSH.Rows() ? flexMSH.TextMatrix(r, 1) : std::string();
    Unload();
}

void frmRVSSearch::flexMSH_KeyPress(int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    Choose();
}

void frmRVSSearch::cmdClose_Click() {
    // RVS outlives a showing, so an earlier key has to be removed here.
    RVS.clear();
    Unload();
}

} // namespace lookup
