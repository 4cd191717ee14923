/*
 * Lays out eleven tabs alike and, on a tab's Search button or Enter key, asks one stored procedure
 * for the change-log rows of that tab's section. Ticking one of a tab's two "Activate" boxes
 * unticks the other and decides which search frame is enabled, and the employee box alone decides
 * what key is sent. A search fills the grid first and puts the headings and widths on afterwards.
 */
#include "admin/frmBuildFileLogs.h"

#include "app/Shared.h"
#include "lookup/GridRows.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace admin {

namespace {
// Indexed by tab number, so the order must follow the tab captions in the header: tab 3,
// Laboratory, asks for "LB". A code out of place would show one section's log under another
// section's tab.
constexpr const char* kCodes[frmBuildFileLogs::kTabs] = {"CT", "INV", "HS", "LB", "NU", "PT",
                                                         "PA", "XR",  "US", "OT", "RC"};
} // namespace

// There is no range check: tab must lie between 0 and kTabs - 1, as the loop indices kept by the
// constructor's handlers do.
const char* frmBuildFileLogs::SectionCode(int tab) {
    return kCodes[tab];
}

frmBuildFileLogs::frmBuildFileLogs() : ui::Form("frmBuildFileLogs") {
    Caption("Build File Logs");
    Move(0, 0, 11400, 8400);
    StartUpPosition(2);
    sstabBF.Move(120, 120, 11100, 7700);
    for (int i = 0; i < kTabs; ++i) {
        // The frames' captions leave room for the "Activate" boxes standing over their start.
        fraDate(i).Caption("                        Search by Date");
        fraDate(i).Move(120, 420, 4200, 855);
        // Both frames start disabled and are opened by their "Activate" boxes. Those boxes belong
        // to the tab page and not to the frames, so they can still be clicked while the frames are
        // off.
        fraDate(i).Enabled(false);
        chkDate(i).Caption("Activate");
        chkDate(i).Move(240, 400, 1000, 255);
        dtpDate(i).Move(120, 360, 2000, 315);
        dtpDate(i).Value(rt::Today());
        cmdDate(i).Caption("Search");
        cmdDate(i).Move(2280, 330, 1100, 375);
        fraSearch(i).Caption("                        Search by Employee No.");
        fraSearch(i).Move(4440, 420, 6420, 855);
        fraSearch(i).Enabled(false);
        chkEmp(i).Caption("Activate");
        chkEmp(i).Move(4560, 400, 1000, 255);
        txtSearch(i).Move(120, 360, 4800, 315);
        cmdSearch(i).Caption("Search");
        cmdSearch(i).Move(5040, 330, 1100, 375);
        fraList(i).Move(120, 1380, 10740, 6120);
        flexMSHList(i).Move(120, 240, 10500, 5760);
        flexMSHList(i).SelectionMode(1);
        Grid_Init(i);

        // The handlers keep i by value: each one goes on serving its own tab after the loop has
        // ended.
        chkDate(i).Click = [this, i] { chkDate_Click(i); };
        chkEmp(i).Click = [this, i] { chkEmp_Click(i); };
        cmdDate(i).Click = [this, i] { Search(i); };
        cmdSearch(i).Click = [this, i] { Search(i); };
        txtSearch(i).KeyPress = [this, i](int& k) {
            if (k == ui::vbKeyReturn) {
                // Enter starts the search and is set to 0 so that it is not taken as typed text.
                k = 0;
                Search(i);
            } else if (k > 0) {
                k = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(k)));
            }
        };
    }
}

void frmBuildFileLogs::chkDate_Click(int i) {
    if (chkDate(i).Value() == ui::vbChecked) {
        fraSearch(i).Enabled(false);
        fraDate(i).Enabled(true);
        chkEmp(i).Value(ui::vbUnchecked);
    } else {
        fraDate(i).Enabled(false);
    }
}

void frmBuildFileLogs::chkEmp_Click(int i) {
    if (chkEmp(i).Value() == ui::vbChecked) {
        fraSearch(i).Enabled(true);
        txtSearch(i).SetFocus();
        fraDate(i).Enabled(false);
        chkDate(i).Value(ui::vbUnchecked);
    } else {
        fraSearch(i).Enabled(false);
    }
}

// Grid_Init comes last, so the log's headings and widths stand whatever the load left in the grid,
// also when no row was found.
void frmBuildFileLogs::Search(int tab) {
    LoadBuildFileLog(tab);
    Grid_Init(tab);
}

void frmBuildFileLogs::LoadBuildFileLog(int tab) {
    // Without the employee tick the search goes by date, sent as text with the month first: 5
    // March 2024 goes out as 03/05/2024. The last argument, "1" or "2", tells the procedure which
    // kind of key it gets.
    const bool byEmployee = chkEmp(tab).Value() == ui::vbChecked;
    const std::string key =
        byEmployee ? rt::Trim(txtSearch(tab).Text()) : rt::Format(dtpDate(tab).Value(), "MM/dd/yyyy");
    auto rs = app::Connection().Open("Medicare..Medic_GetBuildFileLog " + db::Quote(key) + "," +
                                     db::Quote(SectionCode(tab)) + "," + db::Quote(byEmployee ? "1" : "2"));
    ui::ListGrid& g = flexMSHList(tab);
    if (rs.IsEOF()) {
        g.Clear();
        g.Rows(2);
        return;
    }
    g.Enabled(true);
    lookup::BindRows(g, rs);
}

void frmBuildFileLogs::Grid_Init(int tab) {
    ui::ListGrid& g = flexMSHList(tab);
    g.FixedCols(0);
    g.FormatString("<Code |<Description |<Change Date |<User Name |<Remarks");
    g.FixedCols(0);
    // One width for each of the five headings above; a new column needs its heading, its width and
    // a higher loop limit together.
    const int widths[] = {800, 2500, 1200, 2000, 4000};
    for (int c = 0; c < 5; ++c)
        g.ColWidth(c, widths[c]);
}

} // namespace admin
