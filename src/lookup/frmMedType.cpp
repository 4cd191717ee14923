/*
 * Offers the rows of tbAdmPHICtable in a grid and keeps the code and description of the chosen
 * one. Loading the window and each change of the search box run the query again and refill the
 * grid. Enter, a double-click and the button all end in cmdSelect_Click, which copies the selected
 * row into code_ and description_ and unloads; Cancel unloads without touching them, so they stay
 * as empty as Form_Load left them.
 */
#include "lookup/frmMedType.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace lookup {

namespace {
// The blanks after the headings size the two columns.
constexpr const char* kFormat =
    "|<CODE             |<DESCRIPTION                                                 ";

// The widths come after the format string, which sizes the columns too and would otherwise have
// the last word.
void Layout(ui::ListGrid& grid) {
    grid.FormatString(kFormat);
    grid.ColWidth(0, 250);
    grid.ColWidth(1, 1300);
    grid.ColWidth(2, 5000);
}
} // namespace

frmMedType::frmMedType() : ui::Form("frmMedType") {
    Caption("Medicare Type");
    Move(0, 0, 7200, 5400);
    StartUpPosition(2);
    Frame1.Move(120, 60, 6855, 735);
    Label1.Caption("Search");
    Label1.Move(180, 300, 900, 255);
    txtSearch.Move(1140, 250, 5535, 315);
    GridMedType.Move(120, 900, 6855, 3495);
    GridMedType.SelectionMode(1);
    cmdSelect.Caption("&Select");
    cmdSelect.Move(4380, 4500, 1215, 420);
    cmdCancel.Caption("&Cancel");
    cmdCancel.Move(5760, 4500, 1215, 420);
    // Esc closes without a choice, wherever the focus is.
    cmdCancel.Cancel(true);

    // Typing searches (the list follows the box); Enter chooses the row the list has selected.
    txtSearch.Change = [this] { Reload(); };
    txtSearch.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        // Nothing matched: the window stays for another search.
        const int r = GridMedType.Row();
        // Row 0 holds the headings, and a search without a match still leaves a blank row 1, so
        // the bounds alone would let an empty choice through.
        if (r >= 1 && r < GridMedType.Rows() && !rt::Trim(GridMedType.TextMatrix(r, 1)).empty())
            cmdSelect_Click();
    };
    txtSearch.KeyDown = [this](int& k, int s) { txtSearch_KeyDown(k, s); };
    txtSearch.SearchBoxOf(&GridMedType);
    GridMedType.KeyDown = [this](int& k, int s) { GridMedType_KeyDown(k, s); };
    GridMedType.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) cmdSelect_Click();
    };
    GridMedType.DblClick = [this] { cmdSelect_Click(); };
    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::optional<db::Recordset> frmMedType::LoadMedicareType(const std::string& search) {
    std::string sql = "Select isnull(PHICCode,'') [CODE], isnull(PHICDescription,'') [DESCRIPTION] "
                      "From  tbAdmPHICtable ";
    // A null description appears only in the full list: the select turns it into empty text, but
    // the like tests the raw column, and null matches no pattern.
    if (search.empty())
        sql += "Order By Sequence, [Code]";
    else
        sql += "Where PHICDescription like " + db::Quote(search + "%") + " Order By Sequence,[Code]";
    db::Recordset rs = app::Connection().Open(sql);
    if (rs.RecordCount() == 0) return std::nullopt;
    return rs;
}

void frmMedType::Form_Load() {
    code_.clear();
    description_.clear();
    Layout(GridMedType);
    if (auto rs = LoadMedicareType("")) BindRows(GridMedType, *rs);
}

void frmMedType::Form_Activate() {
    txtSearch.SetFocus();
}

// The list follows the search box; the text goes to the statement as typed.
void frmMedType::Reload() {
    if (!IsLoaded()) return;
    // Emptied before the query runs, so that a search without a match leaves the headings and one
    // blank row instead of the old hits.
    GridMedType.Clear();
    GridMedType.Rows(2);
    Layout(GridMedType);
    if (auto rs = LoadMedicareType(txtSearch.Text())) BindRows(GridMedType, *rs);
}

void frmMedType::txtSearch_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != ui::vbKeyDown) return;
    GridMedType.SetFocus();
    if (GridMedType.Rows() > 1) GridMedType.Row(1);
    KeyCode = 0;
}

void frmMedType::GridMedType_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != ui::vbKeyUp || GridMedType.Row() != 1) return;
    txtSearch.SetFocus();
    KeyCode = 0;
}

void frmMedType::cmdSelect_Click() {
    const int r = GridMedType.Row();
    // Without a valid row the window still closes, and both results stay empty.
    if (r >= 1 && r < GridMedType.Rows()) {
        code_ = rt::Trim(GridMedType.TextMatrix(r, 1));
        description_ = rt::Trim(GridMedType.TextMatrix(r, 2));
    }
    Unload();
}

} // namespace lookup
