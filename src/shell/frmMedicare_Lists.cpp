// The main window's five patient lists: their controls, sources, search and filters, the selected
// admission, the list events and the row marks.
#include <array>
#include <cctype>

#include "app/AuditLog.h"
#include "app/Queries.h"
#include "app/QueriesRecords.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/frmTransaction_UserValidation.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"
#include "shell/ListMarks.h"
#include "shell/ListStatements.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace shell {

namespace {

constexpr ui::Color kLightBlue = 0xFFC0C0;   // Discharge selection, Computed marker rows
constexpr ui::Color kPaleBlue = 16373706;    // Claim Form 1 entered
constexpr ui::Color kLightRed = 12632319;    // tagged for transmittal
constexpr ui::Color kLightYellow = 0x80FFFF; // filed
constexpr ui::Color kSelection = ui::vbInfoBackground;
constexpr ui::Color kTabShown = 0x400000; // dark navy
constexpr ui::Color kTabOther = 0xFF0000; // blue

// A list's header: labels and widths in characters, with rows and when empty.
struct Heading {
    std::vector<std::string> labels;
    std::vector<int> widths;
};
struct ListHeadings {
    Heading rows, empty;
};

const std::array<ListHeadings, 5> kHeadings{{
    {{{"Patient Name", "Admitted", "Discharged", "Account #", "Admission #"}, {72, 32, 24, 25, 11}},
     {{"Patient Name", "Admitted", "Discharged", "Account #", "Admission #"}, {69, 32, 24, 25, 11}}},
    {{{"Patient Name", "OPD Number", "Account Number", "Birth Date"}, {104, 22, 69, 20}},
     {{"Patient Name", "OPD Number", "Account Number", "Birth Date"}, {101, 22, 69, 10}}},
    {{{"Patient Name", "Birth Date", "Hospital Number", "Admission Number"}, {85, 28, 25, 32}},
     {{"Patient Name", "Birth Date", "Hospital Number", "Admission Number"}, {82, 28, 26, 32}}},
    {{{"Patient Name", "Admission #", "Account #", "Date Computed", "Computed by"}, {67, 18, 25, 26, 48}},
     {{"Patient Name", "Admission #", "Account #", "Date Computed", "Computed by"}, {77, 14, 13, 16, 48}}},
    {{{"Patient Name", "Member Number", "Admitted", "Discharged", "Admission #", "Transmittal", "Refiled"},
      {67, 14, 13, 12, 12, 14, 17}},
     {{"Patient Name", "Member Number", "Admitted", "Discharged", "Admission #", "Transmittal", "Refiled"},
      {64, 14, 13, 12, 12, 13, 11}}},
}};
// The confinement list: the source gives the account number in column 2 and the admission number in
// column 3, so the labels follow it.
const ListHeadings kSubHeadings{
    {{"Patient Name", "Discharged", "Account #", "Admission #"}, {79, 24, 35, 11}},
    {{"Patient Name", "Discharged", "Account Number", "Admission Number"}, {76, 24, 37, 15}}};

// The admission number's column per tab (-1: the Discharge list has none).
constexpr std::array<int, 5> kIdColumn{4, 1, -1, 1, 4};

// "<Patient Name        |<Admitted   ...": each label padded with blanks to its width.
std::string FormatOf(const Heading& h) {
    std::string f;
    for (std::size_t i = 0; i < h.labels.size(); ++i) {
        if (i) f += '|';
        f += '<';
        f += h.labels[i];
        int pad = h.widths[i] - rt::utf8::Length(h.labels[i]);
        if (pad > 0) f += std::string(static_cast<std::size_t>(pad), ' ');
    }
    return f;
}

void SetHeading(ui::ListGrid& grid, const Heading& h) {
    grid.FixedCols(0);
    grid.FormatString(FormatOf(h));
}

// The columns of a list's rows that carry its row marks: read, never shown.
bool IsMarkColumn(const std::string& name) {
    const std::string n = rt::UCase(name);
    return n == "TAGDATE" || n == "ISFILED" || n == "HASFORM1";
}

// Binds the grid to the rows (the columns before the row marks), or leaves it with the empty heading and
// one empty row.
void Fill(ui::ListGrid& grid, const db::Recordset& rs, const ListHeadings& headings) {
    if (rs.RecordCount() > 0) {
        ui::Table t;
        for (const auto& c : rs.Columns()) {
            if (IsMarkColumn(c.Name)) break;
            t.columns.push_back(c.Name);
        }
        t.rows = rs.SharedRows();
        grid.DataSource(t);
        // Columns without a label of ours stay unlabelled.
        for (int c = static_cast<int>(headings.rows.labels.size()); c < grid.Cols(); ++c)
            grid.TextMatrix(0, c, "");
    } else {
        grid.Clear();
        SetHeading(grid, headings.empty);
        grid.Rows(2);
    }
}

// The cell's text, or "" when the list has no such cell (a list that was never loaded).
std::string CellText(const ui::ListGrid& grid, int row, int col) {
    if (row < 0 || col < 0 || row >= grid.Rows() || col >= grid.Cols()) return "";
    return grid.TextMatrix(row, col);
}

suite::ClaimObject& Claim() {
    auto& obj = app::Shared().ClassMedicareObject;
    if (!obj) throw db::Error("The claim object is not connected.", {});
    return *obj;
}

// How the claim record look-ups of the row marks read their values: the tag date of a claim tagged for
// transmittal (empty when there is none), and the filed flag (only a value that reads true counts).
std::string TagDateText(const rt::Value& v) {
    if (v.IsNull()) return "";
    return v.AsText() && v.AsText()->empty() ? "" : rt::UsDate(rt::CDate(v));
}

bool FiledFlag(const rt::Value& v) {
    return !v.IsNull() && v.AsBoolean() ? *v.AsBoolean() : false;
}

// The kept lists' readings (In-Patient, Computed, Posted) follow what the suite's other programs wrote first;
// the notes of those writes are removed once the list's first page is shown, so that the page does not wait for
// that save. A failure leaves them on file: the next reading removes them before it follows anything and tells
// of a failure that lasts.
void RemoveFollowedNotes(int tab) {
    if (tab != 0 && tab != 3 && tab != 4) return;
    try {
        app::Connection().Execute("Medicare..Medic_ListsFollowedNotesRemove");
    } catch (const db::Error&) {
    }
}

} // namespace

std::string GetTransmittalTagDate(const std::string& idNum) {
    return app::GetTransmittalTagDate(idNum);
}

bool IsClaimFiled(const std::string& idNum) {
    return app::IsClaimFiled(idNum);
}

// The lists' statements give each row's marks after the columns it shows, read with the listed rows (kept
// with the claim as it is written), never from the whole history of tagged and filed claims; they are read
// as the one-claim look-ups read them.
std::vector<RowMark> ListRowMarks(const db::Recordset& rows) {
    std::vector<RowMark> marks(static_cast<std::size_t>(rows.RecordCount()), RowMark::None);
    int tagCol = -1, filedCol = -1, form1Col = -1;
    for (int c = 0; c < rows.FieldCount(); ++c) {
        const std::string name = rt::UCase(rows.FieldName(c));
        if (name == "TAGDATE") tagCol = c;
        if (name == "ISFILED") filedCol = c;
        if (name == "HASFORM1") form1Col = c;
    }
    if (tagCol < 0 && filedCol < 0 && form1Col < 0) return marks;
    std::size_t i = 0;
    for (const auto& row : rows.Rows()) {
        if (tagCol >= 0 && !TagDateText(row[static_cast<std::size_t>(tagCol)]).empty())
            marks[i] = RowMark::Tagged;
        else if (filedCol >= 0 && FiledFlag(row[static_cast<std::size_t>(filedCol)]))
            marks[i] = RowMark::Filed;
        else if (form1Col >= 0 && row[static_cast<std::size_t>(form1Col)].IsNumber() &&
                 row[static_cast<std::size_t>(form1Col)].ToDouble() != 0)
            marks[i] = RowMark::Form1;
        ++i;
    }
    return marks;
}

namespace {

// A date column read as a date: the zero date of the claim tables (01/01/1900) and null count as none.
bool IsSetDate(const rt::Value& v) {
    if (v.IsNull()) return false;
    if (v.AsText() && rt::Trim(*v.AsText()).empty()) return false;
    if (!rt::IsDate(v)) return false;
    rt::DateTime d = rt::CDate(v);
    return !(d.Year() == 1900 && d.Month() == 1 && d.Day() == 1);
}

bool Truth(const rt::Value& v) {
    if (v.IsNull()) return false;
    if (v.AsBoolean()) return *v.AsBoolean();
    if (v.IsNumber()) return v.ToDouble() != 0;
    std::string t = rt::UCase(rt::Trim(v.Text()));
    return t == "TRUE" || (rt::IsNumeric(t) && rt::CDbl(t) != 0);
}

// The rows a list shows on the screen before the rest of a long list is read: a screenful and more.
constexpr std::size_t kFirstPage = 100;

// The frames of the pages inside ssTabMed (13330 x 7400).
constexpr int kPageWidth = 13330 - 150, kPageHeight = 7400 - 540;

} // namespace

// ---- Set-up ---------------------------------------------------------------------------------------

void frmMedicare::InitLists() {
    DesignTabs();
    DesignFilterFrames();
    DesignComputedPage();
    DesignPostedPage();
    DesignListFrames();
    WireLists();
}

// The tab buttons, the treatment frame, the tab control and the search frame of every page.
void frmMedicare::DesignTabs() {
    // Tab buttons and tab control.
    int left = 120;
    for (auto* b : {&vkCommand1, &vkCommand2, &vkCommand3, &vkCommand4, &vkCommand5}) {
        b->Style(ui::ButtonStyle::Styled);
        b->Move(left, 60, 1700, 375);
        b->FontBold(true);
        left += 1760;
    }
    vkCommand1.Caption("&1. In-Patient");
    vkCommand2.Caption("&2. Out-Patient");
    vkCommand3.Caption("&3. Discharge");
    vkCommand4.Caption("&4. Computed");
    vkCommand5.Caption("&5. Posted");
    vkCommand1.ForeColor(kTabShown);
    for (auto* b : {&vkCommand2, &vkCommand3, &vkCommand4, &vkCommand5})
        b->ForeColor(kTabOther);

    fraTreatment.Caption("Treatment");
    fraTreatment.Move(9000, 0, 4300, 480);
    chkHemo.Caption("Hemodialysis");
    chkHemo.Move(120, 200, 1560, 255);
    chkChemo.Caption("Chemo");
    chkChemo.Move(1720, 200, 1000, 255);
    chkRT.Caption("Radiotherapy");
    chkRT.Move(2760, 200, 1500, 255);

    ssTabMed.Move(100, 520, 13330, 7400);
    const int wf = kPageWidth, hf = kPageHeight;
    for (int i = 0; i < 5; ++i) {
        frmMain(i).Move(60, 420, wf, hf);
        frmMain(i).BorderStyle(0);
        frmMain(i).Enabled(i == 0);
        fraSearch(i).Move(60, 0, 4260, 600);
        txtSearch(i).Move(120, 220, 2900, 300);
        txtSearch(i).MaxLength(15);
        cmdSearch(i).Move(3120, 200, 1020, 340);
        cmdSearch(i).Caption("&Search");
    }
    fraSearch(0).Caption("&A. Type Lastname or Admission No. to search ");
    fraSearch(1).Caption("&C. Type Lastname or OPD no. to search");
    fraSearch(2).Caption("&G. Type Lastname or Hospital no. to search");
    fraSearch(3).Caption("&K. Type Lastname or Admission no.");
    fraSearch(4).Caption("&O. Type Lastname or Admission no.");
}

// The registration frame of the In-Patient page and the "List by" frames of the next three.
void frmMedicare::DesignFilterFrames() {
    fraRegistration.Caption("&D. Registration");
    fraRegistration.Move(4440, 0, 2200, 600);
    optCurrent.Caption("Current");
    optCurrent.Move(120, 250, 950, 255);
    optPast.Caption("Past");
    optPast.Move(1140, 250, 900, 255);
    optCurrent.Value(true);

    const std::array<const char*, 3> listBy{"&E. List by", "&H. List by", "&M. List by"};
    const std::array<int, 3> listByLeft{6760, 4440, 6760};
    for (int i = 0; i < 3; ++i) {
        fraListBy(i).Caption(listBy[i]);
        fraListBy(i).Move(listByLeft[i], 0, 3000, 600);
        optAll(i).Caption("All");
        optAll(i).Move(120, 250, 800, 255);
        optMale(i).Caption("Male");
        optMale(i).Move(1000, 250, 900, 255);
        optFemale(i).Caption("Female");
        optFemale(i).Move(1960, 250, 980, 255);
        optAll(i).Value(true);
    }
}

// The Computed page: patient type, "computed today", transmittal date and Print CM.
void frmMedicare::DesignComputedPage() {
    fraInOut.Caption("&L. Patient Type");
    fraInOut.Move(4440, 0, 2200, 600);
    optInOut(0).Caption("I.P.");
    optInOut(0).Move(120, 250, 800, 255);
    optInOut(1).Caption("O.P");
    optInOut(1).Move(1140, 250, 800, 255);
    optInOut(0).Value(true);
    // Right of the "List by" frame, whose "Female" the transmittal date would otherwise cover.
    chkRecent.Caption("Show patients computed today");
    chkRecent.Move(9840, 20, 3340, 255);
    chkRecent.Value(ui::vbChecked);
    Frame2.Caption("Transmital Date");
    Frame2.Move(9840, 300, 1560, 330);
    Frame2.Visible(false);
    lblTransDate.Move(120, 120, 1300, 200);
    cmdPrintCM.Caption("&Print CM");
    cmdPrintCM.Move(11480, 300, 1200, 330);
}

// The Posted page: patient type, claim type, "with posted payments" and who transmitted.
void frmMedicare::DesignPostedPage() {
    fraPT.Caption("&P. Patient Type");
    fraPT.Move(4380, 0, 3000, 600);
    optPT(0).Caption("I.P.");
    optPT(0).Move(120, 250, 700, 255);
    optPT(1).Caption("O.P.");
    optPT(1).Move(840, 250, 750, 255);
    optPT(2).Caption("Direct Filer");
    optPT(2).Move(1620, 250, 1340, 255);
    optPT(0).Value(true);
    fraType.Caption("&Q. Type");
    fraType.Move(7440, 0, 2000, 600);
    cmbType.Style(ui::vbComboDropdownList);
    cmbType.Move(120, 220, 1760, 315);
    chkWithPayments.Caption("Show patients with posted payments");
    chkWithPayments.Move(9520, 20, 3600, 255);
    // The transmitter's whole name ("PEÑARANDA , MARIA ROSARIO"), then the marks.
    Frame3.Caption("Transmitted by");
    Frame3.Move(9520, 240, 3600, 380);
    Frame3.Visible(false);
    lblName.Move(120, 150, 2300, 200);
    lblDeied.Caption("Denied");
    lblDeied.ForeColor(ui::vbRed);
    lblDeied.Move(2460, 150, 560, 200);
    lblDeied.Visible(false);
    lblRTH.Caption("RTH");
    lblRTH.ForeColor(ui::vbRed);
    lblRTH.Move(3060, 150, 420, 200);
    lblRTH.Visible(false);
}

// The list frames and their grids, the Discharge page's confinements below its list.
void frmMedicare::DesignListFrames() {
    const int wf = kPageWidth, hf = kPageHeight;
    fraList(0).Caption("&B. List of currently confined patients");
    fraList(1).Caption("&F. List of patients registered as out-patient");
    fraList(2).Caption("&I. List of discharged / billed patients");
    fraList(5).Caption("&J. List of Confinements");
    fraList(3).Caption("&N. List of patients with computed medicare");
    fraList(4).Caption("&R. List of patients with computed medicare");
    for (int i = 0; i < 5; ++i) {
        fraList(i).Move(60, 640, wf - 90, i == 2 ? (hf - 700) / 2 : hf - 700);
        auto& grid = flexMSHList(i);
        grid.Move(120, 300, wf - 400, i == 2 ? static_cast<int>((hf - 1200) / 2.15) : hf - 1200);
        grid.SelectionMode(1);
        grid.BackColorSel(kSelection);
        grid.ForeColorSel(ui::vbWindowText);
        SetHeading(grid, kHeadings[i].rows);
    }
    fraList(5).Move(60, fraList(2).Height() + 795, wf - 90, fraList(2).Height() - 100);
    flexMSHSubList.Move(120, 300, wf - 400, flexMSHList(2).Height());
    flexMSHSubList.SelectionMode(1);
    flexMSHSubList.BackColorSel(kSelection);
    flexMSHSubList.ForeColorSel(ui::vbWindowText);
    SetHeading(flexMSHSubList, kSubHeadings.rows);
}

void frmMedicare::WireLists() {
    // Events (wired after the design values, so that setting them runs no handler).
    vkCommand1.Click = [this] { ShowTab(0); };
    vkCommand2.Click = [this] { ShowTab(1); };
    vkCommand3.Click = [this] { ShowTab(2); };
    vkCommand4.Click = [this] { ShowTab(3); };
    vkCommand5.Click = [this] { ShowTab(4); };
    ssTabMed.Click = [this](int previous) { ssTabMed_Click(previous); };
    txtSearch.On(&ui::TextBox::KeyPress, [this](int i, int& k) { txtSearch_KeyPress(i, k); });
    txtSearch.On(&ui::TextBox::Change, [this](int i) { txtSearch_Change(i); });
    cmdSearch.On(&ui::CommandButton::Click, [this](int i) { cmdSearch_Click(i); });
    optCurrent.Click = [this] { FilterClicked(1); };
    optPast.Click = [this] { FilterClicked(1); };
    // The "List by" option index names its tab: 0 Out-Patient, 1 Discharge, 2 Computed.
    auto listByTab = [](int index) { return index + 1; };
    optAll.On(&ui::OptionButton::Click, [this, listByTab](int i) { FilterClicked(listByTab(i)); });
    optMale.On(&ui::OptionButton::Click, [this, listByTab](int i) { FilterClicked(listByTab(i)); });
    optFemale.On(&ui::OptionButton::Click, [this, listByTab](int i) { FilterClicked(listByTab(i)); });
    optInOut.On(&ui::OptionButton::Click, [this](int) { FilterClicked(3); });
    optPT.On(&ui::OptionButton::Click, [this](int) { FilterClicked(4); });
    flexMSHList.On(&ui::ListGrid::GotFocus, [this](int i) { flexMSHList_GotFocus(i); });
    flexMSHList.On(&ui::ListGrid::Click, [this](int i) { flexMSHList_Click(i); });
    flexMSHList.On(&ui::ListGrid::DblClick, [this](int i) { flexMSHList_DblClick(i); });
    flexMSHList.On(&ui::ListGrid::EnterCell, [this](int i) { flexMSHList_EnterCell(i); });
    flexMSHList.On(&ui::ListGrid::LeaveCell, [this](int i) { flexMSHList_LeaveCell(i); });
    flexMSHList.On(&ui::ListGrid::KeyDown, [this](int i, int& k, int s) { flexMSHList_KeyDown(i, k, s); });
    flexMSHList.On(&ui::ListGrid::MouseDown,
                   [this](int i, int b, int s, float x, float y) { flexMSHList_MouseDown(i, b, s, x, y); });
    flexMSHSubList.GotFocus = [this] { flexMSHSubList_GotFocus(); };
    flexMSHSubList.EnterCell = [this] { flexMSHSubList_EnterCell(); };
    flexMSHSubList.LeaveCell = [this] { flexMSHSubList_LeaveCell(); };
    mnuRefresh.Click = [this] { mnuRefresh_Click(); };
    mnuAutoSearch.Click = [this] { mnuAutoSearch_Click(); };
}

// ---- Tabs -----------------------------------------------------------------------------------------

void frmMedicare::ShowTab(int tab) {
    ssTabMed.Tab(tab);
    std::array<ui::StyledButton*, 5> buttons{&vkCommand1, &vkCommand2, &vkCommand3, &vkCommand4, &vkCommand5};
    for (int i = 0; i < 5; ++i)
        buttons[i]->ForeColor(i == tab ? kTabShown : kTabOther);
    // The list's key leaves the clerk in its search box, also for the list already shown (no tab change
    // follows to put the focus there): what is typed next searches it.
    if (ssTabMed.Tab() == tab && txtSearch(tab).Usable()) FocusSearch(tab);
}

// The clerk lands in the list's search box with its last search selected: what is typed next replaces it.
void frmMedicare::FocusSearch(int tab) {
    txtSearch(tab).SetFocus();
    txtSearch(tab).SelectAll();
}

// A list the clerk leaves lets its rows go (a list of a large hospital's history holds many megabytes);
// it is read again, with its search and filters as they stand, when its tab is shown again.
void frmMedicare::ReleaseList(int tab) {
    if (tab < 0 || tab > 4) return;
    auto& grid = flexMSHList(tab);
    if (grid.Rows() <= 2 && CellText(grid, 1, 0).empty()) return;
    const bool redraw = grid.Redraw();
    grid.Redraw(false);
    grid.Clear();
    SetHeading(grid, kHeadings[tab].rows);
    grid.Rows(2);
    grid.Redraw(redraw);
    if (tab == 2) {
        flexMSHSubList.Clear();
        SetHeading(flexMSHSubList, kSubHeadings.rows);
        flexMSHSubList.Rows(2);
        ConfinementListRecordset = db::Recordset();
    }
    ListRecordset = db::Recordset();
    shownTab_ = -1;
    released_[static_cast<std::size_t>(tab)] = true;
}

void frmMedicare::ssTabMed_Click(int previous) {
    const int tab = ssTabMed.Tab();
    if (previous != tab) ReleaseList(previous);
    for (int i = 0; i < 5; ++i)
        frmMain(i).Enabled(i == tab);
    EnableDisableOptions(tab);
    // Display only: the boxes write to the database when the person ticks them, not here. Unticked before
    // an automatic load, which shows the tags of the row it makes current. Unticked boxes show no case's
    // tags, so they stay shut until a row of this list is chosen: a tick never lands on a case whose tags
    // it did not show.
    SetTreatmentTags(false, false, false);
    for (ui::CheckBox* box : {&chkHemo, &chkChemo, &chkRT})
        box->Enabled(false);
    if (mnuAutoSearch.Checked() || released_[static_cast<std::size_t>(tab)]) LoadLists(tab);
    // The change the start-up makes while the window is not shown yet leaves the focus alone; the clerk's
    // changes, the first one included, leave the clerk in the list's search box.
    const bool skip = SkipSearchFocus && !Visible();
    SkipSearchFocus = false;
    if (!skip) FocusSearch(tab);
    ApplyTabRules();
}

// ---- Loading --------------------------------------------------------------------------------------

void frmMedicare::LoadLists(int tab) {
    auto& grid = flexMSHList(tab);
    ui::SetMousePointer(ui::vbHourglass);
    ui::desktop().StatusText(1, "Loading List...");
    // Also when the load fails: the grid paints again and the pointer and status text are put back.
    struct Restore {
        ui::ListGrid& grid;
        ~Restore() {
            grid.Redraw(true);
            ui::desktop().StatusText(1, "");
            ui::SetMousePointer(ui::vbDefault);
        }
    } restore{grid};

    const std::string search = txtSearch(tab).Text();
    int computedSex = 0, computedType = 0;
    if (tab == 3) {
        computedSex = optFemale(2).Value() ? 3 : optMale(2).Value() ? 2 : optAll(2).Value() ? 1 : 0;
        computedType = optInOut(1).Value() ? 2 : optInOut(0).Value() ? 1 : 0;
    }
    // The statement is opened and its first page read before the grid is touched, so that a failed load
    // leaves the list as it was.
    db::Cursor rows;
    switch (tab) {
    case 0:
        rows = Claim().OpenConfined(search);
        break;
    case 1: {
        // Out-patient numbers end in "B": a bare number is completed.
        std::string text = rt::IsNumeric(search) ? search + "B" : search;
        rows = Claim().OpenOutPatients(text, std::to_string(optRegistration()), std::to_string(optSex(0)));
        break;
    }
    case 2:
        rows = Claim().OpenDischarged(search, std::to_string(optSex(1)));
        break;
    case 3:
        rows = app::Connection().OpenCursor(
            ComputedListStatement(search, computedSex, computedType, chkRecent.Value()));
        break;
    case 4:
        rows = app::Connection().OpenCursor(PostedListStatement(search, cmbType.Text(), cmbType.ListIndex(),
                                                                optPatientType(), chkWithPayments.Value()));
        break;
    default:
        return;
    }
    // Every list's marks come with its rows: the first page waits for its own marks only.
    db::Recordset first = rows.Read(kFirstPage);
    bool notesRemoved = false;
    // A long list shows its first page, marked, on the screen while the rest is read; the whole list is
    // there when the load ends, as a short one is.
    if (!rows.AtEnd() && ui::HasDesktop() && ui::desktop().DrawsOnScreen()) {
        // A reading that fails half-way leaves no half list on the screen, nor an empty one: the list as
        // it was before the load comes back (then the failure is told).
        struct Before {
            int tab;
            db::Recordset rows;
            bool released;
        } before{shownTab_, ListRecordset, released_[static_cast<std::size_t>(tab)]};
        ShowRows(tab, std::move(first));
        grid.Redraw(true);
        ui::desktop().PaintNow(grid);
        RemoveFollowedNotes(tab);
        try {
            first = rows.ReadAll();
        } catch (...) {
            if (before.tab == tab && before.rows.RecordCount() > 0) {
                ShowRows(tab, std::move(before.rows));
            } else {
                ShowRows(tab, db::Recordset());
                shownTab_ = before.tab;
            }
            released_[static_cast<std::size_t>(tab)] = before.released;
            throw;
        }
        notesRemoved = true;
    } else if (!rows.AtEnd()) {
        first = rows.ReadAll();
    }
    ShowRows(tab, std::move(first));
    grid.Redraw(true);
    if (!notesRemoved) RemoveFollowedNotes(tab);
    app::SetGridSelectionColor(grid, true, tab == 2 ? kLightBlue : kSelection);
    // The selected admission, its treatment tags and the title follow the row now current (none when the
    // list is empty), not the patient shown before the load.
    if (tab == ssTabMed.Tab()) flexMSHList_GotFocus(tab);
}

// Binds the list to its rows and marks them: the Credit Memo column and rows of the Computed list, the
// tagged and filed claims of the Computed and Posted lists, the Claim Form 1 of the In-Patient list.
void frmMedicare::ShowRows(int tab, db::Recordset rows) {
    auto& grid = flexMSHList(tab);
    grid.Redraw(false);
    SetHeading(grid, kHeadings[tab].rows);
    ListRecordset = std::move(rows);
    released_[static_cast<std::size_t>(tab)] = false;
    shownTab_ = tab;
    switch (tab) {
    case 0:
        Fill(grid, ListRecordset, kHeadings[tab]);
        CheckIfPapersComplete(0, ListRowMarks(ListRecordset));
        break;
    case 1:
        Fill(grid, ListRecordset, kHeadings[tab]);
        break;
    case 2:
        grid.BackColorSel(kLightBlue);
        Fill(grid, ListRecordset, kHeadings[tab]);
        LoadSubReceivableList(CellText(grid, grid.Row(), 2));
        break;
    case 3:
        lblTransDate.Caption("");
        Fill(grid, ListRecordset, kHeadings[tab]);
        // Column 5 is the hospital number the commands read (the "Account #" again) and column 6 the
        // source's marker: both hidden, and the marked rows coloured. An empty list has no such columns.
        if (grid.Cols() > 5) grid.ColWidth(5, 0);
        if (grid.Cols() > 6) {
            grid.ColWidth(6, 0);
            for (int r = 1; r < grid.Rows(); ++r)
                if (grid.TextMatrix(r, 6) == "True") MarkRow(grid, r, kLightBlue);
        }
        Put_ColorDetails(3, ListRowMarks(ListRecordset));
        break;
    case 4:
        lblName.Caption("");
        Fill(grid, ListRecordset, kHeadings[tab]);
        Put_ColorDetails(4, ListRowMarks(ListRecordset));
        break;
    default:
        break;
    }
}

void frmMedicare::LoadSubReceivableList(const std::string& hospNum) {
    auto& grid = flexMSHSubList;
    // No patient (an empty Discharge list): nothing to ask for; admissions without a hospital number
    // belong to nobody.
    db::Recordset rows = hospNum.empty() ? db::Recordset() : Claim().ListConfinements(hospNum);
    grid.Redraw(false);
    SetHeading(grid, kSubHeadings.rows);
    ConfinementListRecordset = std::move(rows);
    Fill(grid, ConfinementListRecordset, kSubHeadings);
    if (ConfinementListRecordset.RecordCount() > 0) {
        grid.Row(1);
        grid.Col(0);
    }
    grid.Redraw(true);
    app::SetGridSelectionColor(grid, true, kSelection);
}

// ---- Filters --------------------------------------------------------------------------------------

int frmMedicare::optRegistration() {
    int code = 0;
    if (optCurrent.Value()) code = 1;
    if (optPast.Value()) code = 2;
    return code;
}

int frmMedicare::optSex(int index) {
    int code = 0;
    if (optAll(index).Value()) code = 1;
    if (optMale(index).Value()) code = 2;
    if (optFemale(index).Value()) code = 3;
    return code;
}

int frmMedicare::optPatientType() {
    int code = 0;
    for (int i = 0; i < 3; ++i)
        if (optPT(i).Value()) code = i + 1;
    return code;
}

void frmMedicare::FilterClicked(int tab) {
    if (mnuAutoSearch.Checked())
        LoadLists(ssTabMed.Tab());
    else
        cmdSearch(tab).Enabled(true);
}

// ---- Search ---------------------------------------------------------------------------------------

void frmMedicare::txtSearch_KeyPress(int, int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        KeyAscii = 0;
        cmdSearch_Click(ssTabMed.Tab());
        return;
    }
    if (KeyAscii == '\'') {
        KeyAscii = ' ';
        return;
    }
    if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
}

void frmMedicare::txtSearch_Change(int Index) {
    if (mnuAutoSearch.Checked())
        LoadLists(ssTabMed.Tab());
    else
        cmdSearch(Index).Enabled(true);
}

void frmMedicare::cmdSearch_Click(int Index) {
    LoadLists(ssTabMed.Tab());
    cmdSearch(Index).Enabled(false);
}

void frmMedicare::mnuAutoSearch_Click() {
    const bool on = !mnuAutoSearch.Checked();
    mnuAutoSearch.Checked(on);
    for (int i = 0; i < 5; ++i)
        cmdSearch(i).Enabled(!on);
}

void frmMedicare::mnuRefresh_Click() {
    LoadLists(ssTabMed.Tab());
}

// ---- Selected admission ---------------------------------------------------------------------------

std::string frmMedicare::GetIDNUM() {
    const int tab = ssTabMed.Tab();
    if (tab < 0 || tab > 4 || kIdColumn[tab] < 0) return "";
    const auto& grid = flexMSHList(tab);
    return CellText(grid, grid.Row(), kIdColumn[tab]);
}

std::string frmMedicare::GetPTB(const std::string& idNum) {
    auto rs = app::Connection().Open(
        "Select isnull(isPTB,'Y') as PTB from Medicare..tbMedActual where IDNum = " + db::Quote(idNum));
    return rs.IsEOF() ? "" : rs.Fields("PTB").Text();
}

void frmMedicare::SetTreatmentTags(bool hemo, bool chemo, bool radio) {
    const bool was = settingTags_;
    settingTags_ = true;
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{settingTags_, was};
    chkHemo.Value(hemo ? ui::vbChecked : ui::vbUnchecked);
    chkChemo.Value(chemo ? ui::vbChecked : ui::vbUnchecked);
    chkRT.Value(radio ? ui::vbChecked : ui::vbUnchecked);
}

// The person ticks or unticks a treatment box: the flag is written at once on the case of the current row.
// The table follows the number's form, as the focus step reads it, so that what the box shows is what was
// stored (an out-patient row of the Computed or Posted list is kept with its registration). The Discharge
// list names no case. A write that fails puts the box back as stored before the failure is reported.
void frmMedicare::chkTreatment_Click(ui::CheckBox& box, const char* column) {
    if (settingTags_) return;
    const int tab = ssTabMed.Tab();
    if (tab == 2) return;
    const std::string id = GetIDNUM();
    const claims::AdmissionKind kind = claims::KindOfAdmission(rt::Trim(id));
    const char* table = kind == claims::AdmissionKind::InPatient    ? "Patient_Data..tbPatient"
                        : kind == claims::AdmissionKind::OutPatient ? "Patient_Data..tbOutPatient"
                                                                 : nullptr;
    if (!table || rt::Trim(id).empty()) return;
    const bool ticked = box.Value() == ui::vbChecked;
    try {
        app::Connection().Execute(std::string("Update ") + table + " set " + column + " = " +
                                  (ticked ? "1" : "0") + " where IDNUM = " + db::Quote(id));
    } catch (const std::exception&) {
        const bool was = settingTags_;
        settingTags_ = true;
        box.Value(ticked ? ui::vbUnchecked : ui::vbChecked);
        settingTags_ = was;
        throw;
    }
}

void frmMedicare::flexMSHList_GotFocus(int) {
    const int tab = ssTabMed.Tab();
    auto& grid = flexMSHList(tab);
    WorkIdNum = rt::Trim(GetIDNUM());
    // The tags are kept with the admission, in-patient or out-patient by its number (the Computed and
    // Posted lists hold both kinds); an admission without a row shows none, never the last patient's.
    const claims::AdmissionKind kind = claims::KindOfAdmission(WorkIdNum);
    const char* table = kind == claims::AdmissionKind::InPatient    ? "Patient_Data..tbPatient"
                        : kind == claims::AdmissionKind::OutPatient ? "Patient_Data..tbOutPatient"
                                                                 : nullptr;
    bool hemo = false, chemo = false, radio = false, record = false;
    if (table && !WorkIdNum.empty()) {
        auto rs = app::Connection().Open(
            std::string("Select IsNull(IsHemodialysis,0) IsHemodialysis, IsNull(IsChemo,0) IsChemo, "
                        "IsNull(IsRadiotherapy,0) IsRadiotherapy from ") +
            table + " where IDNUM = " + db::Quote(WorkIdNum));
        if (!rs.IsEOF()) {
            record = true;
            hemo = Truth(rs.Fields("IsHemodialysis"));
            chemo = Truth(rs.Fields("IsChemo"));
            radio = Truth(rs.Fields("IsRadiotherapy"));
        }
    }
    // A tag can be changed only on a case with a patient record: a direct filer's claim has none.
    chkHemo.Enabled(record);
    chkChemo.Enabled(record);
    chkRT.Enabled(record);
    SetTreatmentTags(hemo, chemo, radio);
    app::SetGridSelectionColor(grid, true, tab == 2 ? kLightBlue : kSelection);
    std::string package = app::GetPatientPackage(WorkIdNum);
    Caption(package.empty() ? "PhilHealth" : "PhilHealth (" + package + ")");
}

// Shows who transmitted the claim and when (Computed: the date; Posted: the user, denied and returned).
void frmMedicare::ShowTransmittal(const std::string& idNum, bool posted) {
    auto rs = app::Connection().Open(
        "select isnull(A.TransDate,'')[TransDate],ISNULL(B.LastName,'') + ' , ' + "
        "ISNULL(B.FirstName,'')[UserName] "
        "from Medicare..tbMedPatient A Left Outer Join PASSWORD..tbPasswordMaster B on A.TransUserID = "
        "B.EmployeeID where Idnum = " +
        db::Quote(idNum));
    // Nothing of the row shown before stays: a claim without a row, or denied or returned without being
    // transmitted, must not show the last claim's date or user.
    if (!posted) {
        Frame2.Visible(false);
        lblTransDate.Caption("");
    } else {
        Frame3.Visible(false);
        lblName.Caption("");
        lblDeied.Visible(false);
        lblRTH.Visible(false);
    }
    if (!rs.IsEOF()) {
        const auto& when = rs.Fields("TransDate");
        const bool transmitted = IsSetDate(when);
        if (!posted) {
            Frame2.Visible(transmitted);
            if (transmitted) lblTransDate.Caption(rt::UsDate(rt::CDate(when)));
        } else {
            Frame3.Visible(transmitted);
            if (transmitted) lblName.Caption(rs.Fields("UserName").Text());
        }
    }
    if (!posted) return;
    auto marks = app::Connection().Open(
        "select isnull(PaymentDenied,0)[PaymentDenied],isnull(istagrth,0)[istagrth] from "
        "Medicare..tbMedPatient A "
        "Left Outer Join PASSWORD..tbPasswordMaster B on A.TransUserID = B.EmployeeID where Idnum = " +
        db::Quote(idNum));
    if (!marks.IsEOF()) {
        const bool denied = Truth(marks.Fields("PaymentDenied"));
        const bool returned = Truth(marks.Fields("istagrth"));
        if (denied) Frame3.Visible(true);
        lblDeied.Visible(denied);
        if (returned) Frame3.Visible(true);
        lblRTH.Visible(returned);
    }
}

void frmMedicare::flexMSHList_Click(int Index) {
    flexMSHList_GotFocus(Index);
    const int tab = ssTabMed.Tab();
    auto& grid = flexMSHList(tab);
    if (tab == 3) {
        std::string id = rt::Trim(CellText(grid, grid.Row(), 1));
        if (WindowCatalogue::IsRegistered("frmClaimForm3")) {
            WindowCatalogue::Let("frmClaimForm3", "IdNum", id);
            WindowCatalogue::Let("frmClaimForm3", "PatientName", rt::Trim(CellText(grid, grid.Row(), 0)));
            WindowCatalogue::Let("frmClaimForm3", "DCRDate", rt::Trim(CellText(grid, grid.Row(), 3)));
        }
        // Offered again for the row, where the employee holds their rights.
        mnuCF3NonMCP.Enabled(UserSettings().Grants(MenuWindow::Main, "mnuCF3NonMCP"));
        mnuCF3MCP.Enabled(UserSettings().Grants(MenuWindow::Main, "mnuCF3MCP"));
        ApplyUnbuiltCommands();
        ShowTransmittal(id, false);
    } else if (tab == 4) {
        std::string id = rt::Trim(CellText(grid, grid.Row(), 4));
        if (WindowCatalogue::IsRegistered("frmClaimForm3"))
            WindowCatalogue::Let("frmClaimForm3", "IdNum", id);
        ShowTransmittal(id, true);
    }
}

void frmMedicare::flexMSHList_DblClick(int Index) {
    const int tab = ssTabMed.Tab();
    // The double-click reaches the commands of the direct filing and of the patient's availments: their
    // rights (and those of the menu above them) hold here too.
    if (tab == 4 && UserSettings().Allows(MenuWindow::Main, "mnuDirect")) DeleteDirectFiling();
    flexMSHList_GotFocus(Index);
    if ((tab == 0 || tab == 1) && UserSettings().Allows(MenuWindow::Main, "mnuPreviousPatientAvailment") &&
        WindowCatalogue::IsRegistered("frmPatientAccount")) {
        WindowCatalogue::Let("frmPatientAccount", "HospNum", GetHospNum());
        WindowCatalogue::ShowModal("frmPatientAccount");
    }
}

// The row's own number decides, not the patient type chosen now (the list may have been loaded under
// another): only a direct filer's claim ("...D") is offered for deletion.
bool frmMedicare::IsDirectFilerRow(const std::string& idNum) {
    return claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::DirectFiler;
}

// The direct filer's claim chosen on the list, as the refusal names it.
db::StampedRecord frmMedicare::ChosenDirectFiling(const std::string& idNum) {
    db::StampedRecord r = db::StampedRecord::Claim(idNum);
    r.name = "The claim " + rt::Trim(idNum);
    r.how = "was saved or deleted";
    r.since = "after you chose it";
    r.again = "Search the list again";
    return r;
}

void frmMedicare::DeleteDirectFiling() {
    auto& grid = flexMSHList(4);
    const std::string id = rt::Trim(CellText(grid, grid.Row(), 4));
    if (!IsDirectFilerRow(id)) return;
    // The claim's stamp as the clerk chooses it: a save landing during the question or the validation is
    // not deleted unseen.
    const db::StampedRecord claim = ChosenDirectFiling(id);
    directFilingStamps_.Forget();
    directFilingStamps_.Read(app::Connection(), claim);
    const std::string name = rt::Trim(CellText(grid, grid.Row(), 0));
    if (ui::MsgBox("Are you sure you want to delete this record?\r\n\r\n" + name + " (" + id + ")",
                   ui::vbYesNo | ui::vbInformation, "Message") != ui::vbYes)
        return;
    auto& s = app::Shared();
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Delete Direct Filing";
        validation.txtIdnum.Text(id);
        validation.Show(ui::vbModal);
        if (!s.UserValidated) return;
    }
    try {
        // The claim goes with its audit row, or neither does.
        db::Transaction transaction(app::Connection());
        // Checked while the claim is still there; its maternity record goes with it.
        directFilingStamps_.Saved(app::Connection(), claim);
        db::RecordStamps::CountUp(app::Connection(), db::StampedRecord::Maternity(id));
        app::Connection().Execute("Medicare..Medic_DeleteDirectFiling " + db::Quote(id));
        app::InsertLog(app::EmployeeCode(), "Delete Direct Filing", id);
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
        return;
    }
    cmdSearch_Click(4);
}

void frmMedicare::flexMSHList_EnterCell(int Index) {
    auto& grid = flexMSHList(Index);
    if (Index == 2) {
        LoadSubReceivableList(CellText(grid, grid.Row(), 2));
        app::SetGridSelectionColor(grid, true, kLightBlue);
    } else {
        app::SetGridSelectionColor(grid, true, kSelection);
    }
}

void frmMedicare::flexMSHList_LeaveCell(int Index) {
    app::SetGridSelectionColor(flexMSHList(Index), false, kSelection);
}

void frmMedicare::flexMSHList_KeyDown(int Index, int& KeyCode, int Shift) {
    if (KeyCode != ui::vbKeyUp && KeyCode != ui::vbKeyDown) return;
    // Move first, so that the focus step takes the row the arrow moved to.
    flexMSHList(Index).DefaultKeyDown(KeyCode, Shift);
    KeyCode = 0;
    flexMSHList_GotFocus(Index);
}

void frmMedicare::flexMSHList_MouseDown(int, int Button, int, float, float) {
    // The pop-up is the Data Entry menu: closed with it.
    if (Button == ui::vbRightButton && UserSettings().Allows(MenuWindow::Main, "mnuDataEntry"))
        PopupMenu(mnuDataEntry);
}

void frmMedicare::flexMSHSubList_GotFocus() {
    app::SetGridSelectionColor(flexMSHSubList, true, kSelection);
}

void frmMedicare::flexMSHSubList_EnterCell() {
    app::SetGridSelectionColor(flexMSHSubList, true, kSelection);
}

void frmMedicare::flexMSHSubList_LeaveCell() {
    app::SetGridSelectionColor(flexMSHSubList, false, kSelection);
}

// ---- Row marks ------------------------------------------------------------------------------------

void frmMedicare::MarkRow(ui::ListGrid& grid, int row, ui::Color back, std::optional<ui::Color> fore) {
    grid.Row(row);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.Col(c);
        grid.CellBackColor(back);
        if (fore) grid.CellForeColor(*fore);
    }
}

void frmMedicare::CheckIfPapersComplete(int tab, const std::vector<RowMark>& marks) {
    auto& grid = flexMSHList(tab);
    const int rows = std::min(grid.Rows() - 1, static_cast<int>(marks.size()));
    for (int r = 1; r <= rows; ++r)
        if (marks[static_cast<std::size_t>(r - 1)] == RowMark::Form1) MarkRow(grid, r, kPaleBlue, ui::vbBlack);
    // The list starts at its first row, as after every other search.
    if (grid.Rows() > 1) grid.Row(1);
}

void frmMedicare::Put_ColorDetails(int tab, const std::vector<RowMark>& marks) {
    auto& grid = flexMSHList(tab);
    const bool redraw = grid.Redraw();
    grid.Redraw(false);
    const int rows = std::min(grid.Rows() - 1, static_cast<int>(marks.size()));
    for (int r = 1; r <= rows; ++r) {
        const RowMark mark = marks[static_cast<std::size_t>(r - 1)];
        if (mark == RowMark::Tagged)
            MarkRow(grid, r, kLightRed);
        else if (mark == RowMark::Filed)
            MarkRow(grid, r, kLightYellow);
    }
    if (grid.Rows() > 1) grid.Row(1);
    grid.Redraw(redraw);
}

} // namespace shell
