#include "compute/tagging/frmSlashing.h"
#include "compute/common/Save.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/tagging/TaggingGrid.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "lookup/frmDiagnosis.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "suite/CurrentUser.h"

namespace compute::tagging {

namespace {

// Column widths of the items grid, in twips: the mark, code, description, amount, revenue, quantity,
// position; the rest are carried but not shown.
constexpr int kItemColumnWidths[13] = {250, 800, 6000, 1200, 1200, 1000, 1000, 0, 0, 0, 0, 0, 0};

constexpr const char* kSearchEntries[] = {"PHARMACY", "OTHERS", "OR", "ALL"};

} // namespace

frmSlashing::frmSlashing() : ui::Form("frmSlashing") {
    Caption("SLASHING OF ITEMS");
    Width(12780);
    Height(8460);

    fraActivate.Caption("Click Activate to proceed");
    fraActivate.Move(120, 60, 3000, 915);
    cmdActivate.Caption("ACTIVATE");
    cmdActivate.Move(240, 300, 2520, 495);
    cmdActivate.Click = [this] { cmdActivate_Click(); };

    lblSearch.Caption("SEARCH");
    lblSearch.Move(3360, 300, 840, 255);
    cmbSearch.Style(2);
    cmbSearch.Move(4200, 255, 2400, 315);
    for (const char* entry : kSearchEntries)
        cmbSearch.AddItem(entry);
    cmbSearch.Enabled(false);
    cmbSearch.Click = [this] { cmbSearch_Click(); };

    imgCheck.Picture(ui::LoadPicture(kCompensablePicture));
    imgCheck.Stretch(true);
    imgCheck.Move(7080, 90, 300, 300);
    lblCheck.Caption("Compensable");
    lblCheck.Move(7380, 120, 1800, 255);
    imgCross.Picture(ui::LoadPicture(kNotCompensablePicture));
    imgCross.Stretch(true);
    imgCross.Move(7080, 450, 300, 300);
    lblCross.Caption("Non Compensable");
    lblCross.Move(7380, 480, 1800, 255);

    fraCompensable.Move(120, 1020, 12420, 5460);
    fraCompensable.Enabled(false);
    lblInstruction.Caption("Double Click the selected items to tag as Non-Compensable  Item");
    lblInstruction.Move(120, 240, 7200, 255);
    grdCompensable.Move(120, 540, 12180, 4800);
    grdCompensable.SelectionMode(1);
    // Enter and Space tag the current line as a double-click does.
    grdCompensable.KeyDblClick(true);
    grdCompensable.DblClick = [this] { grdCompensable_DblClick(); };

    lblNonCompensable.Caption("TOTAL OF NONCOMPENSABLE");
    lblNonCompensable.Move(120, 6600, 2640, 255);
    lblTotal.Caption("0.00");
    lblTotal.Alignment(1);
    lblTotal.Move(2760, 6600, 1680, 255);
    lblCompensable.Caption("TOTAL OF COMPENSABLE");
    lblCompensable.Move(120, 6900, 2640, 255);
    lblTotal1.Caption("0.00");
    lblTotal1.Alignment(1);
    lblTotal1.Move(2760, 6900, 1680, 255);
    pb1.Move(120, 7260, 4320, 255);
    pb1.Visible(false);

    cmdDx.Caption("IC&D");
    cmdDx.Move(7320, 6660, 1560, 495);
    cmdDx.Visible(false);
    cmdDx.Click = [this] { cmdDx_Click(); };
    cmdUpdate.Caption("Update Charges");
    cmdUpdate.Move(9000, 6660, 1800, 495);
    cmdUpdate.Visible(false);
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdExit.Caption("Close");
    cmdExit.Move(10920, 6660, 1620, 495);
    cmdExit.Enabled(false);
    cmdExit.Click = [this] { cmdExit_Click(); };

    sbSlashing.Move(0, 7740, 12660, 315);
    sbSlashing.Panels(1).Width(3600);
    sbSlashing.Panels(2).Width(3000);
    sbSlashing.Panels(3).Width(5760);
}

// ---- lists ---------------------------------------------------------------------------------------------

std::string frmSlashing::ListUser() const {
    return ViewingOnly ? postedBy_ : app::EmployeeCode();
}

// Whether a clerk's computation holds the claim (a row the claim's entry started, with no clerk on it, is
// nobody's), and whose.
bool frmSlashing::CheckMedActual() {
    const std::optional<std::string> owner = common::ComputationSavedBy(IdNum);
    if (!owner) return false;
    postedBy_ = *owner;
    return true;
}

bool frmSlashing::CheckCompensable() {
    return HasTaggingRows(rt::Trim(IdNum), ListUser());
}

void frmSlashing::FormatCompensableGrid() {
    grdCompensable.Cols(13);
    for (int c = 0; c < 13; ++c)
        grdCompensable.ColWidth(c, kItemColumnWidths[c]);
    FormatAmounts(grdCompensable);
    searched_ = false;
}

void frmSlashing::LoadCompensableItems() {
    listed_ = "Medicare..Medic_GetCompensable " + db::Quote(rt::Trim(IdNum)) + "," + db::Quote(ListUser());
    hasItems_ = BindTaggingList(grdCompensable, app::Connection().Open(listed_));
    // The owner field past the window's 13 columns is carried, not shown.
    for (int c = 13; c < grdCompensable.Cols(); ++c)
        grdCompensable.ColWidth(c, 0);
}

void frmSlashing::LoadPostedCompensable() {
    listed_ = "Medicare..Medic_GetLoadCompensable " + db::Quote(rt::Trim(IdNum)) + "," + db::Quote(ListUser());
    BindTaggingList(grdCompensable, app::Connection().Open(listed_));
    for (int c = 13; c < grdCompensable.Cols(); ++c)
        grdCompensable.ColWidth(c, 0);
}

void frmSlashing::MarkCompensableRows() {
    MarkRows(grdCompensable, CheckCompensable(), {imgCheck.Picture(), imgCross.Picture()});
}

// The totals of the whole bill, also while a search shows part of it.
void frmSlashing::ComputeSlashingTotals() {
    const TaggingTotals totals =
        searched_ ? WholeBillTotals(grdCompensable, app::Connection().Open("Medicare..Medic_GetCompensable " +
                                                                           db::Quote(rt::Trim(IdNum)) + "," +
                                                                           db::Quote(ListUser())))
                  : SumTotals(grdCompensable);
    lblTotal.Caption(TotalText(totals.notCompensable));
    lblTotal1.Caption(TotalText(totals.compensable));
}

void frmSlashing::PrepareList() {
    FormatCompensableGrid();
    LoadCompensableItems();
    MarkCompensableRows();
    if (hasItems_) ComputeSlashingTotals();
    untouched_ = true;
    pb1.Min(0);
    pb1.Max(std::max(grdCompensable.Rows() - 1, 0));
    pb1.Value(0);
}

// ---- opening -------------------------------------------------------------------------------------------

void frmSlashing::Form_Load() {
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
    sbSlashing.Panels(2).Text(app::Shared().CurrentUser->Initial());
    ViewingOnly = false;
    postedBy_.clear();
    hasItems_ = false;
    untouched_ = true;
    lblTotal.Caption("0.00");
    lblTotal1.Caption("0.00");
    sbSlashing.Panels(3).Text("Saving Mode...");

    if (!CheckMedActual()) {
        PrepareList();
        return;
    }
    if (postedBy_ == app::EmployeeCode()) {
        sbSlashing.Panels(3).Text("Editing Mode...");
        PrepareList();
        return;
    }
    const bool view =
        ui::MsgBox("Items already been post by " + app::GetUserName(postedBy_) + ". Do you want to view?",
                   ui::vbYesNo, "Notice") == ui::vbYes;
    if (OnlyViewing(view, postedBy_)) {
        sbSlashing.Panels(3).Text("Viewing Mode");
        ViewingOnly = true;
        FormatCompensableGrid();
        LoadCompensableItems();
        MarkCompensableRows();
        if (hasItems_) ComputeSlashingTotals();
        untouched_ = true;
        cmdActivate.Enabled(false);
        cmdActivate.Visible(false);
        fraActivate.Visible(false);
        cmdExit.Enabled(true);
        fraCompensable.Enabled(true);
        cmbSearch.Enabled(true);
        grdCompensable.SetFocus();
        return;
    }
    PrepareList();
    // Declined: the opener may not save over the other user's computation.
    if (Caller) Caller->RefuseSave();
}

// ---- activation ----------------------------------------------------------------------------------------

void frmSlashing::InsertCompensableItems() {
    db::Connection& c = app::Connection();
    const std::string id = rt::Trim(IdNum), user = app::EmployeeCode();
    const std::string caseType = rt::Trim(CaseType), medType = rt::Trim(MedType);
    for (int r = 1; r < grdCompensable.Rows(); ++r) {
        if (!IsItemRow(grdCompensable, r)) continue;
        c.Execute(InsertLineStatement("Medicare..Medic_InsertCompensable", ReadLine(grdCompensable, r), id,
                                      user, caseType, medType));
        pb1.Value(r);
    }
}

void frmSlashing::RecomputeCompensable() {
    db::Connection& c = app::Connection();
    const std::string id = db::Quote(rt::Trim(IdNum));
    c.Execute("delete Medicare..Medic_Compensable where IDNum = " + id);
    c.Execute("Medicare..Medic_AutoComputeCompensable " + id + "," + db::Quote(app::EmployeeCode()));
}

void frmSlashing::cmdActivate_Click() {
    if (ViewingOnly) return; // another user's items are only shown
    if (!hasItems_) {
        FormatCompensableGrid();
        LoadCompensableItems();
        MarkCompensableRows();
        // Lines that came since the opening are shown first, for the next Activate to take. A bill with no
        // lines at all is activated as it is: the clerk closes the window and computes without charges,
        // never held in a window whose Close stays off.
        if (hasItems_) return;
    }
    // The lines and the compensable items built from them stand or fall together.
    try {
        db::Transaction transaction(app::Connection());
        InsertCompensableItems();
        RecomputeCompensable();
        // Refused when another workstation tagged the claim's charges since this window read them.
        stamps_.Saved(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    FormatCompensableGrid();
    LoadPostedCompensable();
    MarkCompensableRows();
    ComputeSlashingTotals();

    fraActivate.Visible(false);
    cmbSearch.Enabled(true);
    fraCompensable.Enabled(true);
    cmdActivate.Enabled(false);
    cmdActivate.Visible(false);
    cmdExit.Enabled(true);
    cmdDx.Visible(true);
    if (app::Shared().isAllowUpdateSlashingCharges) cmdUpdate.Visible(true);
    // The clerk tags from the list: the arrow keys move along its lines, not through the search list.
    grdCompensable.SetFocus();
}

// ---- tagging -------------------------------------------------------------------------------------------

bool frmSlashing::ToggleTag() {
    const int r = CurrentItemRow(grdCompensable);
    if (r == 0) return false;
    const TaggingLine line = ReadLine(grdCompensable, r);
    if (!line.Taggable()) {
        ui::MsgBox("This item is Viewing only!", ui::vbOKOnly);
        return false;
    }
    const bool tagNow = line.tag == "0";
    try {
        db::Transaction transaction(app::Connection());
        app::Connection().Execute(std::string("Update Medicare..Medic_DumpCompensable set isCompensable = ") +
                                  (tagNow ? "1" : "0") + " where IDNum = " + db::Quote(rt::Trim(IdNum)) +
                                  " and UserID = " + db::Quote(app::EmployeeCode()) +
                                  " and Code = " + db::Quote(line.code) +
                                  " and RevenueID = " + db::Quote(line.revenueId) +
                                  " and RefNum = " + db::Quote(line.refNum));
        RecomputeCompensable();
        // Refused when another workstation tagged the claim's charges since this window read them: the line
        // stays as the clerk sees it.
        stamps_.Saved(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    // The screen follows only what the database now holds.
    const int col = grdCompensable.Col();
    grdCompensable.TextMatrix(r, 7, tagNow ? "1" : "0");
    MarkRow(grdCompensable, r, tagNow, {imgCheck.Picture(), imgCross.Picture()});
    ComputeSlashingTotals();
    grdCompensable.Row(r);
    grdCompensable.Col(col);
    return true;
}

void frmSlashing::grdCompensable_DblClick() {
    if (ViewingOnly) {
        ui::MsgBox("You are not allowed to slash! This is a Viewing Only!", ui::vbOKOnly, "Slashing Message");
        return;
    }
    ToggleTag();
    untouched_ = false;
}

void frmSlashing::cmbSearch_Click() {
    const int index = cmbSearch.ListIndex();
    if (index < 0) return;
    listed_ = "Medicare..Medic_GetSearchCompensable " + db::Quote(rt::Trim(IdNum)) + "," + db::Quote(ListUser()) +
              "," + db::Quote(std::to_string(index + 2));
    BindTaggingList(grdCompensable, app::Connection().Open(listed_));
    for (int c = 13; c < grdCompensable.Cols(); ++c)
        grdCompensable.ColWidth(c, 0);
    searched_ = true;
    MarkCompensableRows();
    ComputeSlashingTotals();
}

// ---- other windows -------------------------------------------------------------------------------------

void frmSlashing::cmdUpdate_Click() {
    if (ViewingOnly) return; // the editor would change the poster's lines
    // The answer of this asking only: a check refused earlier does not hold the editor shut when the
    // hospital asks none.
    if (!app::ValidatedWhenAsked("Update Charges")) return;
    auto& editor = ui::Forms::Get<frmOverMedicationNew>();
    editor.UserID = ListUser();
    editor.IdNum = rt::Trim(IdNum);
    editor.Show(ui::vbModal);
    // The lines are read again, the editor's save with them.
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
    // The editor changed allowed quantities and amounts; the list and the compensable items follow it.
    try {
        db::Transaction transaction(app::Connection());
        RecomputeCompensable();
        transaction.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    FormatCompensableGrid();
    LoadPostedCompensable();
    MarkCompensableRows();
    ComputeSlashingTotals();
}

void frmSlashing::cmdDx_Click() {
    auto& diagnosis = ui::Forms::Get<lookup::frmDiagnosis>();
    diagnosis.IdNum(rt::Trim(IdNum));
    diagnosis.Show(ui::vbModal);
}

// Close hands the tagging to the opener; the close box leaves without writing anything back. Lines changed
// on another workstation meanwhile are told and shown first, and the window stays for the clerk to see them.
void frmSlashing::cmdExit_Click() {
    if (TellChangesElsewhere()) return;
    EndTagging(Caller, ViewingOnly);
    Unload();
}

// The close box hands nothing back, yet the opener then reads the tagging as it is stored: lines another
// workstation changed meanwhile are told and shown first, as Close tells them.
void frmSlashing::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode == ui::vbFormControlMenu && TellChangesElsewhere()) Cancel = 1;
}

bool frmSlashing::TellChangesElsewhere() {
    return !ViewingOnly &&
           TellLinesChangedElsewhere(stamps_, IdNum, grdCompensable, listed_, [this] { Relist(); });
}

void frmSlashing::Relist() {
    const bool searched = searched_;
    const int row = grdCompensable.Row();
    BindTaggingList(grdCompensable, app::Connection().Open(listed_));
    for (int c = 13; c < grdCompensable.Cols(); ++c)
        grdCompensable.ColWidth(c, 0);
    searched_ = searched;
    MarkCompensableRows();
    ComputeSlashingTotals();
    if (row < grdCompensable.Rows()) grdCompensable.Row(row);
}

} // namespace compute::tagging
