/*
 * Loads an admission's charge lines into a grid, lets the clerk change them in place and writes
 * back those that differ from what was loaded. Form_Load takes the stamp, fills the grid and keeps
 * the editable cells in loaded_, which later decides what counts as changed. Update and the
 * closing question both go through WriteChangedLines, which saves the lines and checks the stamp
 * in one transaction. A successful write renews loaded_, so the window can then close without
 * asking.
 */
#include "compute/tagging/frmOverMedication.h"

#include "app/ClaimStamp.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

namespace om = overmedication;

namespace {
// The empty heading is column 9, which Grid_Init gives width 0. It must stay in the string so that
// HM falls on column 10, the value of kColHMO.
const char* const kFormat =
    "^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty |<Med. Amount ||<HM";
} // namespace

frmOverMedication::frmOverMedication()
    : ui::Form("frmOverMedication"), HeaderLabels(static_cast<ui::Form&>(*this)) {
    Caption("Updates Over Medication");
    Width(12300);
    Height(7200);
    grdMedication.Move(120, 840, 11940, 5280);
    txtEntry.Move(120, 840, 1000, 285);
    txtEntry.Visible(false);
    cmdUpdate.Caption("Update");
    cmdUpdate.Move(9240, 6240, 1335, 435);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(10680, 6240, 1335, 435);
    cmdCancel.Cancel(true);

    grdMedication.EnterCell = [this] { grdMedication_EnterCell(); };
    grdMedication.DblClick = [this] { grdMedication_Toggle(); };
    grdMedication.KeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::vbKeySpace) grdMedication_Toggle();
    };
    txtEntry.KeyDown = [this](int& keyCode, int) { txtEntry_KeyDown(keyCode); };
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmOverMedication::Form_Load() {
    txtEntry.Visible(false);
    cmdUpdate.Enabled(!ViewOnly);
    // A stamp read after the lines would already include a change made in between, and the save
    // would not notice it.
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
    LoadInfo();
    Load_Grid();
    Grid_Init();
    loaded_.Keep(grdMedication);
    HideOtherDepartmentRows();
}

void frmOverMedication::Load_Grid() {
    om::LoadGrid(grdMedication, "Medicare..Medic_LoadCompensable " + db::Quote(IdNum));
}

void frmOverMedication::Grid_Init() {
    om::GridInit(editing_, 11, kFormat, {300, 800, 800, 2700, 800, 1000, 1000, 1000, 1200, 0, 300});
}

void frmOverMedication::HideOtherDepartmentRows() {
    ui::ListGrid& g = grdMedication;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const bool pharmacy = g.TextMatrix(r, om::kColLocation) == "20";
        // Height 0 hides a row but leaves it in the grid. With "PHARMA" a row whose location is
        // blank is hidden and one with "20" stays; "BILLING" does the reverse, and another
        // Department hides nothing.
        if ((Department == "PHARMA" && !pharmacy) || (Department == "BILLING" && pharmacy)) g.RowHeight(r, 0);
    }
}

void frmOverMedication::grdMedication_Toggle() {
    ui::ListGrid& g = grdMedication;
    if (g.Col() != kColHMO || !om::IsLine(g, g.Row())) return;
    // Whatever is not "Y", a blank included, becomes "Y"; a blank cell toggled twice therefore
    // ends as "N".
    g.TextMatrix(g.Row(), kColHMO, g.TextMatrix(g.Row(), kColHMO) == "Y" ? "N" : "Y");
}

void frmOverMedication::cmdUpdate_Click() {
    if (ViewOnly) return;
    if (WriteChangedLines()) Unload();
}

bool frmOverMedication::WriteChangedLines() {
    om::CommitOpenEntry(editing_);
    if (!app::ValidatedWhenAsked("Update Over Medication")) return false;
    ui::ListGrid& g = grdMedication;
    const std::string adm = db::Quote(IdNum);
    int written = 0;
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        // Every user's lines of a charge take the allowance.
        app::OthersTaggingChanged(c, IdNum, app::EmployeeCode());
        written = om::WriteLines(
            c, g, [this, &g](int r) { return loaded_.Changed(g, r); },
            [&g, &adm](int r) {
                // There is no UserID in the condition, so the same charge tagged by several users
                // is updated for all of them. The isnull calls let a blank cell match a NULL
                // column, which a plain comparison with '' would miss.
                return "Update Medicare..Medic_DumpCompensable set QtyAllowed = " +
                       rt::PlainNumber(rt::AmountOrZero(g.TextMatrix(r, om::kColQtyAllowed))) +
                       ",  AmountAllowed = " +
                       rt::PlainNumber(rt::AmountOrZero(g.TextMatrix(r, om::kColAmountAllowed))) +
                       ", isHMO = " + (g.TextMatrix(r, kColHMO) == "Y" ? "1" : "0") +
                       " where Code = " + db::Quote(rt::Trim(g.TextMatrix(r, om::kColCode))) +
                       " and RevenueID = " + db::Quote(rt::Trim(g.TextMatrix(r, om::kColRevenue))) +
                       " and IDNum = " + adm + " and isnull(LocationID, '') = " +
                       db::Quote(rt::Trim(g.TextMatrix(r, om::kColLocation))) +
                       " and isnull(RefNum, '') = " + db::Quote(om::RefNum(g, r));
            });
        // Refused when another workstation tagged the claim's charges since this editor read its lines.
        if (written > 0) stamps_.Saved(c, db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
        t.Commit();
    } catch (const db::ChangedElsewhere& e) {
        // What the clerk typed stays on screen.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    loaded_.Keep(g);
    if (written > 0) ui::MsgBox("Data saved successfully!", ui::vbOKOnly, "MESSAGE");
    return true;
}

void frmOverMedication::Form_QueryUnload(int& Cancel, int) {
    if (ViewOnly) return;
    om::CommitOpenEntry(editing_);
    if (!om::AnyLineChanged(grdMedication, loaded_)) return;
    // Any answer but Yes leaves Cancel untouched, so the window closes and the changes are
    // dropped.
    if (ui::MsgBox(om::kChangesQuestion, ui::vbYesNo | ui::vbQuestion, "") != ui::vbYes) return;
    try {
        if (WriteChangedLines()) return;
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
    }
    // Reached when the write was refused or failed: the window stays open with the typed values.
    Cancel = 1;
}

} // namespace compute::tagging
