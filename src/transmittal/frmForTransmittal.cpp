/*
 * Lists the claims that can go on a transmittal and lets the clerk click them on or off. Each load
 * binds a procedure's result to the grid, then Grid_Init lays out the columns and CompareGrid
 * works out each row's state, in that order, because the state lives in a column Grid_Init
 * provides. A click passes the claim to the transmittal report window at once and records it in
 * picked_. On closing, HandOver gives the picked claims to that window a second time, for its work
 * table, except in refiled mode.
 */
#include "transmittal/frmForTransmittal.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "app/ListTable.h"
#include "transmittal/WindowHelpers.h"
#include "transmittal/frmTransmittalReport.h"

namespace transmittal {

namespace profile = app::profile;

namespace {

// Holds each row's state as text: "0" not selected, "1" picked during this opening, "2" already on
// the transmittal window's list. Grid_Init gives the column no width, so the clerk sees only the
// marker picture in column 0.
constexpr int kStateCol = 5;

frmTransmittalReport& Owner() {
    return ui::Forms::Get<frmTransmittalReport>();
}

} // namespace

frmForTransmittal::frmForTransmittal() : ui::Form("frmForTransmittal") {
    Caption("List of Patient For Transmittal");
    Width(10605);
    Height(6750);
    StartUpPosition(2);

    cmbSearch.Style(2);
    for (const char* item : {"Last Name", "Adm #", "Dcr. Date"})
        cmbSearch.AddItem(item);
    cmbSearch.Move(120, 120, 1695, 315);
    txtSearch.Move(1920, 120, 3015, 315);
    Label1.Caption("From");
    Label1.Move(1920, 150, 495, 255);
    dtpStartDate.Move(2460, 120, 1575, 315);
    Label2.Caption("to");
    Label2.Move(4140, 150, 255, 255);
    dtpEndDate.Move(4440, 120, 1575, 315);
    for (ui::DatePicker* d : {&dtpStartDate, &dtpEndDate}) {
        d->Format(ui::dtpCustom);
        d->CustomFormat("MM/dd/yyyy");
    }
    cmdSearchNew.Move(6120, 90, 435, 375);
    cmdSearchNew.Picture(ui::LoadPicture("search"));
    lblMemberType.Move(6720, 150, 3615, 255);
    Frame1.Move(120, 510, 10215, 4695);
    grdForTransmittal.Move(120, 240, 9975, 4335);
    Picture1.Move(120, 5280, 7815, 735);
    Label3.Caption("Click to select patient ready for transmittal");
    Label3.Move(60, 60, 4575, 255);
    imgEmpty.Picture(ui::LoadPicture("mc.rowempty"));
    imgEmpty.Move(60, 390, 240, 240);
    Label4.Caption("Not for Transmittal");
    Label4.Move(360, 390, 1695, 255);
    imgPrint.Picture(ui::LoadPicture("mc.rowprint"));
    imgPrint.Move(2160, 390, 240, 240);
    Label5.Caption("For Transmittal");
    Label5.Move(2460, 390, 1695, 255);
    ImgPrinted.Picture(ui::LoadPicture("mc.rowprinted"));
    ImgPrinted.Move(4260, 390, 240, 240);
    Label6.Caption("Already Ready");
    Label6.Move(4560, 390, 1695, 255);
    cmdExit.Caption("&Close");
    cmdExit.Move(8880, 5400, 1455, 435);
    // Out of view below the window unless one hospital brings it up.
    Frame5.Move(120, 6900, 6495, 495);
    optOptions(0).Caption("Employed");
    optOptions(0).Move(120, 180, 1695, 255);
    optOptions(1).Caption("Pensioner");
    optOptions(1).Move(2040, 180, 1695, 255);
    optOptions(2).Caption("Self Employed");
    optOptions(2).Move(3960, 180, 2055, 255);
    cmdSearch.Caption("Search");
    cmdSearch.Move(120, 7500, 1215, 375);

    cmbSearch.Click = [this] { cmbSearch_Change(); };
    cmbSearch.Change = [this] { cmbSearch_Change(); };
    txtSearch.Change = [this] { txtSearch_Change(); };
    // Small letters become capitals as they are typed ('a', 97, becomes 'A', 65), because
    // txtSearch_Change compares the text with the cells letter for letter.
    txtSearch.KeyPress = [](int& k) {
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    };
    cmdSearchNew.Click = [this] { cmdSearchNew_Click(); };
    cmdSearch.Click = [this] { cmdSearch_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
    grdForTransmittal.Click = [this] { grdForTransmittal_Click(); };
    // A date typed or picked is checked and the list reloaded for the period however the picker is left
    // (Tab, a click on another control or on a button) and on Enter, which stays in the picker; a wrong
    // period is told and the date set back to today, and the clerk moves on.
    dtpStartDate.Committed = [this](bool&) {
        if (PeriodIsRight(true)) ReloadByPeriod();
    };
    dtpEndDate.Committed = [this](bool&) {
        if (PeriodIsRight(false)) ReloadByPeriod();
    };
}

// ---- Opening and closing ----------------------------------------------------------------------------------

void frmForTransmittal::Form_Load() {
    // Picks belong to one opening; they must be empty before CompareGrid runs below, or old ones
    // would show as picked.
    picked_.clear();
    const bool byCaseType = profile::ListsTransmittalsByCaseType();
    memberTypeName_.clear();
    if (!byCaseType && app::Shared().MedicareTypeList) {
        const suite::MemberTypeList& types = app::Shared().MedicareTypeList->MemberTypes();
        const int k = static_cast<int>(rt::Val(MemberType));
        // Item counts from 1. A member type that is no number or lies outside the list leaves the
        // name empty, and LoadGrid then passes that empty name to the procedures that take one.
        if (k >= 1 && k <= types.Count()) memberTypeName_ = types.Item(k).TypeName;
    }
    if (profile::GroupsTransmittalsByMemberCategory()) ShowSubType();
    const rt::DateTime today = Today();
    dtpStartDate.Value(today);
    dtpEndDate.Value(today);
    cmbSearch.ListIndex(0);
    cmbSearch_Change();
    // The name must be settled before this point: the label shows it, LoadGrid queries by it, and
    // cmdSearch_Click later reads it back from the label.
    lblMemberType.Caption(byCaseType ? CaseTypeName : memberTypeName_);
    LoadGrid();
    Grid_Init();
    CompareGrid();
    cmdSearchNew.Visible(false);
}

void frmForTransmittal::ShowSubType() {
    // Only these two member types are divided further; for another one the frame stays hidden and
    // the window keeps its layout.
    if (memberTypeName_ != "SSS" && memberTypeName_ != "GSIS") {
        Frame5.Visible(false);
        return;
    }
    Frame5.Visible(true);
    const bool sss = memberTypeName_ == "SSS";
    Frame5.Caption(sss ? "SSS-Type" : "GSIS-Type");
    optOptions(2).Caption(sss ? "Self Employed" : "Indigent");
    Height(6150 + 480);
    Frame5.Top(630);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &Picture1, &cmdExit})
        c->Top(c->Top() + 480);
    if (MemberSubType == "E") optOptions(0).Value(true);
    if (MemberSubType == "P") optOptions(1).Value(true);
    // The third option serves both types, as "Self Employed" under SSS and "Indigent" under GSIS,
    // so either letter selects it.
    if (MemberSubType == "I" || MemberSubType == "S") optOptions(2).Value(true);
}

// Passes the picks on in the order they were clicked. Emptying picked_ makes a second call add
// nothing, and dropping the case-rate flag makes the next opening list fee-for-service claims
// unless the flag is set again.
void frmForTransmittal::HandOver() {
    auto& flags = Flags();
    if (!flags.TransmittalRefiledMode)
        for (const std::string& id : picked_)
            Owner().AddPatientToGrid(id);
    picked_.clear();
    flags.TransmittalCaseRateMode = false;
}

void frmForTransmittal::cmdExit_Click() {
    HandOver();
    Unload();
}

// Closed by its close box the picker hands over as Close does: the claims clicked onto the transmittal
// window's list must reach its work table too.
void frmForTransmittal::Form_QueryUnload(int&, int UnloadMode) {
    // Only the close box needs this, since cmdExit_Click has already handed over before it
    // unloads.
    if (UnloadMode == ui::vbFormControlMenu) HandOver();
}

// ---- Loading ------------------------------------------------------------------------------------------------

void frmForTransmittal::Bind(const std::string& sql, bool clearFirst) {
    auto rs = app::Connection().Open(sql);
    // An empty result leaves the grid exactly as it was, old rows included, so a caller that wants
    // an empty list shown must clear the grid first, as ReloadByPeriod does.
    if (rs.IsEOF()) return;
    grdForTransmittal.Enabled(true);
    if (clearFirst) grdForTransmittal.Clear();
    grdForTransmittal.FixedCols(0);
    grdForTransmittal.DataSource(app::ListTable(rs));
}

// The hospital's profile decides first: member category, then case type. Only without either do
// the window's own modes count, and there Refiled wins over the case-rate flag.
void frmForTransmittal::LoadGrid() {
    std::string sql;
    if (profile::GroupsTransmittalsByMemberCategory())
        sql = "Medicare..Medic_GetForTransmittal " + db::Quote(MemberType) + "," + db::Quote(MemberSubType);
    else if (profile::ListsTransmittalsByCaseType())
        sql = std::string(Refiled ? "Medicare..Medic_GetForRefiledTransmittal_New " : "Medicare..Medic_GetForTransmittal_New ") +
              db::Quote(CaseType) + ", " + db::Quote(rt::PlainNumber(PatientType));
    else if (Refiled)
        sql = "Medic_GetForTransmittal_Refiled " + db::Quote(memberTypeName_);
    else if (Flags().TransmittalCaseRateMode)
        sql = "Medic_GetForTransmittal_CaseService " + db::Quote(memberTypeName_);
    else
        sql = "Medic_GetForTransmittal_FeeService " + db::Quote(memberTypeName_);
    Bind(sql, false);
}

void frmForTransmittal::LoadGridByPeriod() {
    // This grouping has no procedure by period, so the same full list comes back whatever dates
    // are set.
    if (profile::GroupsTransmittalsByMemberCategory()) {
        LoadGrid();
        return;
    }
    const std::string period = "," + db::QuoteDate(dtpStartDate.Value()) + "," + db::QuoteDate(dtpEndDate.Value());
    std::string sql;
    if (profile::ListsTransmittalsByCaseType())
        sql = std::string(Refiled ? "Medicare..Medic_GetForRefiledTransmittalByPeriod_New "
                                  : "Medicare..Medic_GetForTransmittalByPeriod_New ") +
              db::Quote(CaseType) + period;
    else
        sql = std::string(Refiled ? "Medicare..Medic_GetForRefiledTransmittalByPeriod "
                                  : "Medicare..Medic_GetForTransmittalByPeriod ") +
              db::Quote(MemberType) + period;
    // The procedures by period take the member type as its code, whereas LoadGrid passes the
    // type's name; the two are not interchangeable.
    Bind(sql, false);
}

void frmForTransmittal::Grid_Init() {
    ui::ListGrid& g = grdForTransmittal;
    g.Redraw(false);
    g.FixedCols(0);
    // The format names five columns; the sixth, added on the next line, is kStateCol, and its
    // width of 0 hides it.
    g.FormatString("|<Adm # |<Patient Name |^Confinement Date |^Member Number");
    g.Cols(6);
    const int widths[] = {250, 1500, 3700, 2500, 2000, 0};
    for (int c = 0; c < 6; ++c)
        g.ColWidth(c, widths[c]);
    g.Redraw(true);
}

// The picture goes to the current cell, so this moves the grid's current row and column. A caller
// that still needs the clicked row must have read it beforehand, as grdForTransmittal_Click does.
void frmForTransmittal::SetMarker(int row, const ui::Picture& picture) {
    ui::ListGrid& g = grdForTransmittal;
    g.Row(row);
    g.Col(0);
    g.CellPicture(picture);
}

void frmForTransmittal::CompareGrid() {
    ui::ListGrid& g = grdForTransmittal;
    // The claims on the transmittal window's list and those this opening picked, each read once: a list of
    // every year's claims is compared with them row by row.
    std::unordered_set<std::string> listed;
    // Without a transmittal window's list to compare with, no row gets state "2". Row 0 is skipped
    // as the heading.
    if (Transmittal)
        for (int t = 1; t < Transmittal->Rows(); ++t)
            if (std::string id = rt::Trim(Transmittal->TextMatrix(t, 1)); !id.empty()) listed.insert(std::move(id));
    const std::unordered_set<std::string> picked(picked_.begin(), picked_.end());
    for (int r = 1; r < g.Rows(); ++r) {
        // Every row starts again from "0", which overwrites whatever the bound result left in this
        // column.
        g.TextMatrix(r, kStateCol, "0");
        g.TextMatrix(r, 0, "");
        const std::string id = rt::Trim(g.TextMatrix(r, 1));
        // A claim this opening picked stays picked (and can be taken back) after a search.
        if (picked.count(id)) {
            g.TextMatrix(r, kStateCol, "1");
            continue;
        }
        if (listed.count(id)) g.TextMatrix(r, kStateCol, "2");
    }
    // Markers are drawn once all states are known; a row without an admission number gets none.
    for (int r = 1; r < g.Rows(); ++r) {
        if (rt::Trim(g.TextMatrix(r, 1)).empty()) continue;
        const std::string state = g.TextMatrix(r, kStateCol);
        SetMarker(r, state == "2" ? ImgPrinted.Picture() : state == "1" ? imgPrint.Picture() : imgEmpty.Picture());
    }
}

// ---- Selecting ------------------------------------------------------------------------------------------------

void frmForTransmittal::grdForTransmittal_Click() {
    ui::ListGrid& g = grdForTransmittal;
    const int r = g.Row();
    if (r < 1 || g.Cols() <= kStateCol) return;
    const std::string id = rt::Trim(g.TextMatrix(r, 1));
    // A row without an admission number or without a member number (column 4) cannot be picked.
    if (id.empty() || rt::Trim(g.TextMatrix(r, 4)).empty()) return;
    const std::string state = g.TextMatrix(r, kStateCol);
    frmTransmittalReport& owner = Owner();
    if (state == "0") {
        owner.txtAdmNum.Text(id);
        owner.AddForTransmittal();
        // The report window decides whether the claim is accepted. When it declines, the row keeps
        // state "0" and nothing is recorded, so a later click tries again.
        if (owner.blnAddForTransmittal) {
            g.TextMatrix(r, kStateCol, "1");
            SetMarker(r, imgPrint.Picture());
            picked_.push_back(id);
        }
    } else if (state == "1") {
        g.TextMatrix(r, kStateCol, "0");
        SetMarker(r, imgEmpty.Picture());
        // The claim must leave picked_ as well as the report window's list, or HandOver would
        // still add it on closing.
        picked_.erase(std::remove(picked_.begin(), picked_.end(), id), picked_.end());
        // Only a line that is there is taken off: row 0 is the list's heading.
        if (const int row = owner.GetRow(id); row > 0) {
            owner.flexMSHEntry.RemoveItem(row);
            owner.RowNumber();
        }
    } else if (state == "2") {
        ui::MsgBox("Patient already selected!");
    }
}

// ---- Searching --------------------------------------------------------------------------------------------

void frmForTransmittal::cmbSearch_Change() {
    const bool byDate = cmbSearch.Text() == "Dcr. Date";
    txtSearch.Visible(!byDate);
    cmdSearchNew.Visible(byDate);
}

void frmForTransmittal::txtSearch_Change() {
    const std::string type = cmbSearch.Text();
    // Column 0 means no search by text, which is the case for "Dcr. Date", where the date pickers
    // are used instead.
    int column = 0;
    if (type == "Last Name") column = 2;
    if (type == "Adm #") column = 1;
    ui::ListGrid& g = grdForTransmittal;
    const std::string typed = txtSearch.Text();
    const std::string wanted = rt::Trim(typed);
    g.Redraw(false);
    if (column > 0 && column < g.Cols()) {
        for (int r = 1; r < g.Rows(); ++r) {
            const std::string cell = g.TextMatrix(r, column);
            // Compares the start of the cell: typing "DEL" checks its first 3 letters. An emptied
            // box matches at once and brings the list back to row 1. The search only moves to the
            // first match and filters nothing out.
            if (cell.substr(0, typed.size()) == wanted) {
                g.Row(r);
                g.TopRow(r);
                break;
            }
        }
    }
    g.Redraw(true);
}

// Checks the period from the side of the picker just left, and sets back only that one. Equal
// dates pass, so a period of one day, today included, is allowed.
bool frmForTransmittal::PeriodIsRight(bool startPicker) {
    const rt::DateTime today = Today();
    const rt::DateTime start = dtpStartDate.Value(), end = dtpEndDate.Value();
    if (startPicker) {
        if (start > end || start > today) {
            ui::MsgBox("Invalid Date, Start period must be lower or equal the end period.", ui::vbCritical,
                       "NOTIFICATION");
            dtpStartDate.Value(today);
            return false;
        }
        return true;
    }
    if (end < start || end > today) {
        ui::MsgBox("Invalid Date! End period must be higher or equal the start period.", ui::vbCritical,
                   "NOTIFICATION");
        dtpEndDate.Value(today);
        return false;
    }
    return true;
}

void frmForTransmittal::ReloadByPeriod() {
    ui::ListGrid& g = grdForTransmittal;
    // Needed because Bind leaves the grid alone when nothing is found; otherwise the claims of the
    // previous period would stay on view under the new dates.
    g.Clear();
    if (g.Rows() > 1) g.Row(1);
    LoadGridByPeriod();
    Grid_Init();
    CompareGrid();
}

void frmForTransmittal::cmdSearchNew_Click() {
    // Checking the end picker covers both dates: an end no later than today and no earlier than
    // the start also keeps the start from lying in the future.
    if (PeriodIsRight(false)) ReloadByPeriod();
}

void frmForTransmittal::cmdSearch_Click() {
    auto rs = app::Connection().Open("Medicare..Medic_GetForTransmittal_FeeService_SearchbyLastName " +
                                     db::Quote(lblMemberType.Caption()) + "," + db::Quote(txtSearch.Text()));
    if (rs.IsEOF()) {
        // With no match the rows already listed stay but cannot be used; the next load that finds
        // claims enables the grid again.
        grdForTransmittal.Enabled(false);
        return;
    }
    grdForTransmittal.Enabled(true);
    grdForTransmittal.FixedCols(0);
    grdForTransmittal.DataSource(app::ListTable(rs));
    // The states and markers are the window's own, whatever the answer's last column holds.
    Grid_Init();
    CompareGrid();
}

} // namespace transmittal
