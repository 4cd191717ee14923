/*
 * Finds a person by typed text and shows that person's confinements since a start date, for
 * windows that differ in the Kind they pass. Search runs the kind's search procedure: no match
 * empties the window, one match goes straight to KeyChosen, and several fill grdSearch, where a
 * double-click picks one. KeyChosen, unless overridden, calls LoadAccount, which fills the account
 * list, totals its days and warns when the yearly days are used up.
 */
#include "accounts/AvailmentWindow.h"

#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/Availment.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace accounts {

// The Kind is kept by reference, so it and its widths array must outlive the window.
AvailmentWindow::AvailmentWindow(const Kind& kind)
    : ui::Form(kind.formName), kind_(kind), accountList_(*this, kind.listName) {
    Label1.Caption("Search:");
    Label1.Move(120, 180, 800, 255);
    txtSearch.Move(960, 120, 3255, 315);
    cmbSearch.Style(ui::vbComboDropdownList);
    cmbSearch.Move(4320, 120, 1575, 315);
    cmdSearch.Caption("Search");
    cmdSearch.Move(6000, 90, 1215, 375);
    Label2.Caption("Start Date:");
    Label2.Move(7440, 180, 1000, 255);
    dtpStartDate.Move(8520, 120, 1575, 315);
    dtpStartDate.Format(ui::dtpShortDate);
    grdSearch.Move(960, 480, 4550, 2000);
    grdSearch.Visible(false);
    accountList_.Move(120, 600, 13500, 4200);
    Label3.Caption("TOTAL:");
    Label3.Move(10800, 4920, 800, 255);
    lblTotal.Move(11640, 4920, 1000, 255);

    txtSearch.KeyPress = [this](int& k) { txtSearch_KeyPress(k); };
    grdSearch.DblClick = [this] { grdSearch_DblClick(); };
}

// Month first whatever the workstation writes: the count and the list read it as such.
std::string AvailmentWindow::StartDateText() const {
    return rt::Format(dtpStartDate.Value(), "MM/dd/yyyy");
}

// Runs after the list is cleared or given new data, and before ListedDays, which finds its column
// by header text. The widths array needs at least 11 entries.
void AvailmentWindow::InitAccountGrid() {
    accountList_.FormatString(kind_.format);
    accountList_.Cols(11);
    for (int c = 0; c < 11; ++c)
        accountList_.ColWidth(c, kind_.widths[c]);
}

// Column 1 holds the key: zero width hides it, while TextMatrix still reads it.
void AvailmentWindow::initGridSearch() {
    grdSearch.ColWidth(0, 4450);
    if (grdSearch.Cols() > 1) grdSearch.ColWidth(1, 0);
}

// keyAscii is a reference, so writing it changes the keystroke: 0 swallows Enter, and 'b' (98)
// becomes 'B' (66). Characters outside a to z pass unchanged.
void AvailmentWindow::txtSearch_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        cmdSearch.Click();
        return;
    }
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
}

void AvailmentWindow::Search(bool clearAccount) {
    if (clearAccount) {
        accountList_.Clear();
        accountList_.Rows(2);
        InitAccountGrid();
    }
    grdSearch.Clear();
    // With no fixed rows the matches start at row 0, the same index the filling loop uses.
    grdSearch.FixedRows(0);
    grdSearch.FixedCols(0);
    const int k = cmbSearch.ListIndex();
    const std::string code = k == 0 ? "1" : k == 1 ? "2" : "3";
    db::Recordset rs = app::Connection().Open(std::string(kind_.searchProc) + " " +
                                              db::Quote(rt::Trim(txtSearch.Text())) + "," + db::Quote(code));
    if (rs.RecordCount() == 0) {
        // Nobody found: no one's confinements or days stay on the screen under the name typed.
        grdSearch.Visible(false);
        key_.clear();
        accountList_.Clear();
        accountList_.Rows(2);
        InitAccountGrid();
        lblTotal.Caption("");
        return;
    }
    ui::Table table = app::ListTable(rs);
    grdSearch.Rows(static_cast<int>(rs.RecordCount()));
    grdSearch.Cols(2);
    int r = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++r) {
        grdSearch.TextMatrix(r, 0, rs.Fields(0).Text());
        grdSearch.TextMatrix(r, 1, rs.Fields(1).Text());
    }
    // A lone match needs no picking; its key is read back from the grid just filled.
    if (rs.RecordCount() == 1) {
        grdSearch.Visible(false);
        KeyChosen(grdSearch.TextMatrix(0, 1));
        return;
    }
    initGridSearch();
    grdSearch.Enabled(true);
    grdSearch.Visible(true);
}

void AvailmentWindow::grdSearch_DblClick() {
    const int r = grdSearch.Row();
    // A double-click with no valid row, or on a row without a key, does nothing.
    if (r < 0 || r >= grdSearch.Rows() || grdSearch.TextMatrix(r, 1).empty()) return;
    txtSearch.Text(grdSearch.TextMatrix(r, 0));
    const std::string key = grdSearch.TextMatrix(r, 1);
    grdSearch.Visible(false);
    KeyChosen(key);
}

// Finds the column by its "PERIOD" header, so its position may differ between kinds; without one
// the total is 0. Rows with a blank first cell are skipped: periods 3 and 4 plus a blank row give
// 7.
int AvailmentWindow::ListedDays() const {
    const ui::ListGrid& g = accountList_;
    int column = -1;
    for (int c = 0; c < g.Cols() && column < 0; ++c)
        if (rt::Trim(g.TextMatrix(0, c)) == "PERIOD") column = c;
    if (column < 0) return 0;
    int days = 0;
    for (int r = 1; r < g.Rows(); ++r)
        if (!rt::Trim(g.TextMatrix(r, 0)).empty())
            days += static_cast<int>(rt::AmountOrZero(rt::Trim(g.TextMatrix(r, column))));
    return days;
}

// A person without confinements since the date shows an empty list: never another person's rows under
// this person's day count.
void AvailmentWindow::LoadAccount(const std::string& key) {
    key_ = key;
    // Read once, so the list and the yearly count use the same date.
    const std::string start = StartDateText();
    db::Recordset rs =
        app::Connection().Open(std::string(kind_.accountProc) + " " + db::Quote(key) + "," + db::Quote(start));
    accountList_.Clear();
    accountList_.FixedCols(0);
    accountList_.DataSource(app::ListTable(rs));
    InitAccountGrid();
    accountList_.Enabled(rs.RecordCount() > 0);
    // TOTAL is the days of the confinements listed beside it, every one since the start date; the yearly
    // 45 days are counted by the benefit year's own rule for the warning.
    lblTotal.Caption(std::to_string(ListedDays()));
    const int days = kind_.member ? app::GetMemberConfinementCount(key, start)
                                  : app::GetPatientConfinementCount(key, start, false);
    if (!claims::YearlyConfinementDaysUsedUp(days)) return;
    // Row 0 is the header, so a list without data rows leaves the date empty.
    const int last = accountList_.Rows() - 1;
    const std::string date = last >= 1 ? accountList_.TextMatrix(last, 3) : std::string();
    ui::MsgBox(std::string("Warning:") + kind_.who + " already consumed the maximum of 45 days since " + date + ".",
               ui::vbInformation, "Warning");
}

} // namespace accounts
