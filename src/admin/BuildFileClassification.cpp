/*
 * Lists items on thirteen tabs, each with its own search box and grid, and lets the clerk change
 * an item's Medicare and non-Medicare marks by clicking a mark column. The tab index ties
 * everything together: it selects the controls, the source of the rows, the place the marks are
 * stored and the code written to the log. LoadList fills a tab; a click then copies the row's
 * marks, hands the column to Classify and puts the copy back if that throws. The other methods
 * read, store, reread or log the marks of one row.
 */
#include "admin/BuildFileClassification.h"

#include <cmath>
#include <exception>

#include "app/Components.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "lookup/GridRows.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"

namespace admin {

namespace {

// Where each tab's rows come from and where its marks go.
struct TabSource {
    // A pointer to member, so the table can name a section before the component exists; it is
    // applied to Component() at each use.
    suite::BuildFileSection suite::BuildFiles::*section; // the component's section of Medicare marks
    const char* listProcedure;                           // tabs listed by a statement instead ("" none)
    const char* nonMedicare;                             // the procedure of non-Medicare marks
    const char* logCode;                                 // "" : the item's section (Others) or own code (RC)
};
// The position of a row is its tab index, so the order here must match the order of the tabs. The
// last two tabs store Medicare marks through the Others and Drugs sections but list their items by
// a procedure of their own.
const TabSource kTabsSources[BuildFileClassification::kTabs] = {
    {&suite::BuildFiles::CTScan, "", "MedicUpdate_CTScanNonMed", "CT"},
    {&suite::BuildFiles::Drugs, "", "MedicUpdate_DrugsSuppliesNonMed", "INV"},
    {&suite::BuildFiles::HeartStation, "", "MedicUpdate_HeartStationNonMed", "HS"},
    {&suite::BuildFiles::Laboratory, "", "MedicUpdate_LaboratoryNonMed", "LB"},
    {&suite::BuildFiles::NuclearMedicine, "", "MedicUpdate_NuclearNOnMed", "NU"},
    {&suite::BuildFiles::PhysicalTherapy, "", "MedicUpdate_PTNonMed", "PT"},
    {&suite::BuildFiles::Respiratory, "", "MedicUpdate_RespiratoryNonMed", "PA"},
    {&suite::BuildFiles::Xray, "", "MedicUpdate_XrayNonMed", "XR"},
    {&suite::BuildFiles::Ultrasound, "", "MedicUpdate_UltrasoundNonMed", "US"},
    {&suite::BuildFiles::Others, "", "MedicUpdate_OthersNonMed", ""},
    {&suite::BuildFiles::RevenueCenters, "", "MedicUpdate_RevenueCentersNonMed", ""},
    {&suite::BuildFiles::Others, "Medicare..MedicBuild_OR", "MedicUpdate_OthersNonMed", "OR"},
    {&suite::BuildFiles::Drugs, "Medicare..MedicBuild_Supplies", "MedicUpdate_DrugsSuppliesNonMed", "INV"},
};

// Indexed by InsertLogs: a digit counts from '1' at 0, a letter from 'A' at 4.
const char* kNames[] = {"Room and Board", "Drugs",    "Others",        "OR",
                        "Xray/Lab",       "Supplies", "Miscellaneous", "D"};

// Creates the suite's objects on first need, so callers can use the reference without a check of
// their own.
suite::BuildFiles& Component() {
    auto& s = app::Shared();
    if (!s.BuildFilesObject) s.CreateSuiteObjects();
    return app::BuildFilesObject();
}

// Serves both a typed search (LoadList) and the rereading of one item by its code (RefreshRow).
db::Recordset Fetch(int tab, const std::string& search) {
    const TabSource& t = kTabsSources[tab];
    if (*t.listProcedure)
        return app::Connection().Open(std::string(t.listProcedure) + " " + db::Quote(search));
    return (Component().*t.section).ListItems(search);
}

} // namespace

BuildFileClassification::BuildFileClassification(const char* formName, const char* header)
    : ui::Form(formName), header_(header) {
    Caption("Medicare Build File Maintenance");
    Move(0, 0, 14400, 9000);
    StartUpPosition(2);
    KeyPreview(true);
    sstabBF.Move(120, 120, 14100, 7900);
    const char* prefixes[] = {"&1. ", "&2. ", "&3. ", "&4. ", "&5. ", "&6. ", "&7. ",
                              "&8. ", "&9. ", "&0. ", "&1. ", "&2. ", "&3. "};
    // Each handler captures i by value, so it keeps its own tab's index after the loop has ended.
    for (int i = 0; i < kTabs; ++i) {
        fraSearch(i).Caption(std::string(prefixes[i]) + "Type in the item to search then click button.");
        fraSearch(i).Move(120, 420, 13860, 735);
        txtSearch(i).Move(120, 300, 11000, 315);
        cmdSearch(i).Caption("Search");
        cmdSearch(i).Move(11280, 240, 1200, 400);
        fraList(i).Caption(std::string(prefixes[i]) + "Click the appropriate medicare type for the item.");
        fraList(i).Move(120, 1260, 13860, 6480);
        flexMSHList(i).Move(120, 240, 13620, 6120);
        flexMSHList(i).SelectionMode(1);
        txtSearch(i).Change = [this, i] {
            if (chkAutoLoad.Value() == ui::vbChecked) LoadList(i);
        };
        txtSearch(i).KeyPress = [this, i](int& k) {
            // Enter is swallowed by zeroing the key; the text is then selected so that the next
            // typing replaces it.
            if (k == ui::vbKeyReturn) {
                k = 0;
                LoadList(sstabBF.Tab());
                txtSearch(i).SelectAll();
            } else if (k > 0) {
                k = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(k)));
            }
        };
        cmdSearch(i).Click = [this, i] {
            LoadList(sstabBF.Tab());
            txtSearch(i).SelectAll();
        };
        flexMSHList(i).Click = [this, i] { flexMSHList_Click(i); };
        flexMSHList(i).EnterCell = [this, i] {
            app::SetGridSelectionColor(flexMSHList(i), true, ui::vbInfoBackground);
        };
        flexMSHList(i).GotFocus = [this, i] {
            app::SetGridSelectionColor(flexMSHList(i), true, ui::vbInfoBackground);
        };
        flexMSHList(i).LeaveCell = [this, i] {
            app::SetGridSelectionColor(flexMSHList(i), false, ui::vbInfoBackground);
        };
    }
    chkAutoLoad.Caption("Auto Search");
    chkAutoLoad.Move(120, 8160, 1800, 255);
    chkAutoLoad.Click = [this] { chkAutoLoad_Click(); };
    sstabBF.Click = [this](int previous) { sstabBF_Click(previous); };
}

// The first tab is loaded explicitly and auto search is ticked last; from then on an edit or a
// change of tab loads the list.
void BuildFileClassification::Form_Load() {
    sstabBF.Tab(0);
    LoadList(0);
    chkAutoLoad.Value(ui::vbChecked);
}

// Relies on KeyPreview, set in the constructor, for the form to get Escape ahead of the focused
// control.
void BuildFileClassification::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

// Sets the button of the front tab only; another tab's button is set by sstabBF_Click when that
// tab comes to the front.
void BuildFileClassification::chkAutoLoad_Click() {
    cmdSearch(sstabBF.Tab()).Enabled(chkAutoLoad.Value() != ui::vbChecked);
}

void BuildFileClassification::sstabBF_Click(int) {
    const int tab = sstabBF.Tab();
    if (chkAutoLoad.Value() == ui::vbChecked) {
        cmdSearch(tab).Enabled(false);
        LoadList(tab);
    } else {
        cmdSearch(tab).Enabled(true);
    }
}

void BuildFileClassification::LoadList(int tab) {
    ui::ListGrid& g = flexMSHList(tab);
    MousePointer(ui::vbHourglass);
    // Drawing is held until rows, headings and widths are all in place, so the grid is not seen
    // half built.
    g.Redraw(false);
    auto rs = Fetch(tab, txtSearch(tab).Text());
    g.FixedCols(0);
    // Set before the result is examined, so an empty list has its headings too, and again after
    // BindRows in case binding changed them.
    g.FormatString(header_);
    g.FixedCols(0);
    SetColumnWidths(tab, g.Width());
    if (rs.IsEOF()) {
        g.Enabled(false);
    } else {
        g.Enabled(true);
        lookup::BindRows(g, rs);
        g.FormatString(header_);
        SetColumnWidths(tab, g.Width());
        if (g.Rows() > 1) g.Row(1);
        if (g.Cols() > 1) g.Col(1);
    }
    g.Redraw(true);
    MousePointer(ui::vbDefault);
}

// Acts only on mark columns 2 to 11 of an item row; a click on the headings, the code or column 1
// changes nothing.
void BuildFileClassification::flexMSHList_Click(int tab) {
    ui::ListGrid& g = flexMSHList(tab);
    const int c = g.Col();
    if (c < 2 || c > 11 || g.Row() < 1 || g.Row() >= g.Rows()) return;
    if (rt::Trim(g.TextMatrix(g.Row(), 0)).empty()) return; // the empty row of an empty list
    // Copied before Classify runs, since it may alter the row and then throw.
    const std::vector<std::string> before = RowMarks(tab, g.Row());
    try {
        Classify(tab, c);
    } catch (const std::exception& e) {
        // The screen shows only what was stored.
        PutRowMarks(tab, g.Row(), before);
        g.Col(c);
        ui::MsgBox("ERROR : " + std::string(e.what()), ui::vbCritical);
    }
}

// Returns ten cells, with grid column c at index c - 2: column 2 is marks[0] and column 11 is
// marks[9].
std::vector<std::string> BuildFileClassification::RowMarks(int tab, int row) const {
    std::vector<std::string> marks;
    for (int c = 2; c <= 11; ++c)
        marks.push_back(flexMSHList(tab).TextMatrix(row, c));
    return marks;
}

// Expects a vector as RowMarks builds it; with fewer than ten entries the indexing would run past
// its end.
void BuildFileClassification::PutRowMarks(int tab, int row, const std::vector<std::string>& marks) {
    for (int c = 2; c <= 11; ++c)
        flexMSHList(tab).TextMatrix(row, c, marks[static_cast<std::size_t>(c - 2)]);
}

// Columns 4 to 7 stand for types 1 to 4 and the leftmost X wins: an X in column 6 gives "3". The
// result is empty when none is marked.
std::string BuildFileClassification::TypeOfRow(int tab, int row) const {
    for (int c = 4; c <= 7; ++c)
        if (flexMSHList(tab).TextMatrix(row, c) == "X") return std::to_string(c - 3);
    return {};
}

// Writes to the database only and leaves the grid alone. Errors are not caught here, so one raised
// during Classify reaches flexMSHList_Click, which restores the row.
void BuildFileClassification::StoreMark(int tab, const std::string& code, bool medicare,
                                        const std::string& value) {
    const TabSource& t = kTabsSources[tab];
    if (medicare)
        (Component().*t.section).MarkItem(code, value);
    else
        app::Connection().Execute(std::string(t.nonMedicare) + " " + db::Quote(code) + "," +
                                  db::Quote(value));
}

// Searches by the row's own code and skips results whose code is not exactly the same, as a search
// may return other items too. With no match the row stays as it is.
void BuildFileClassification::RefreshRow(int tab, int row, int lastColumn) {
    ui::ListGrid& g = flexMSHList(tab);
    const std::string code = g.TextMatrix(row, 0);
    for (auto rs = Fetch(tab, code); !rs.IsEOF(); rs.MoveNext()) {
        if (rs.Fields(0).Text() != code) continue;
        // Field numbers equal grid columns here, so lastColumn must exist in both the recordset
        // and the grid.
        for (int c = 4; c <= lastColumn; ++c)
            g.TextMatrix(row, c, rs.Fields(c).Text());
        return;
    }
}

// Gives an empty string when the code has no row in the table.
std::string BuildFileClassification::GetSectionID(const std::string& itemCode) {
    auto rs = app::Connection().Open(
        "Select SectionID from Build_File..tbcoOtherRevenue where OtherRevenueID = " + db::Quote(itemCode));
    return rs.IsEOF() ? std::string() : rs.Fields("SectionID").Text();
}

// Takes the item from the front tab's current row, so it must be called while that row is still
// the one being changed.
void BuildFileClassification::InsertLogs(const std::string& value, const std::string& coverage) {
    const int tab = sstabBF.Tab();
    ui::ListGrid& g = flexMSHList(tab);
    const std::string code = g.TextMatrix(g.Row(), 0);
    std::string section = kTabsSources[tab].logCode;
    if (tab == kOthersTab) section = GetSectionID(code);
    if (tab == 10) section = code;
    const bool category = !value.empty() && value[0] >= 'A' && value[0] <= 'D';
    // 'B' gives 4 + 1 = 5, "Supplies", and '3' gives 2, "Others". A character outside the list,
    // such as '9' with index 8, leaves the name blank instead of reading past the array.
    const int index = category ? 4 + (value[0] - 'A') : (value.empty() ? 0 : value[0] - '1');
    const std::string name = index >= 0 && index < 8 ? kNames[index] : "";
    // Coverage "M" with value "2" logs "Medicare Type was changed under Drugs"; any coverage other
    // than "M" is logged as Non-Medicare.
    const std::string remarks = std::string(coverage == "M" ? "Medicare " : "Non-Medicare ") +
                                (category ? "Category" : "Type") + " was changed under " + name;
    app::Connection().Execute("Medicare..Medic_InsertBuildFileLog " + db::Quote(code) + "," +
                              db::Quote(section) + "," + db::Quote(app::EmployeeCode()) + "," +
                              db::Quote(remarks));
}

} // namespace admin
