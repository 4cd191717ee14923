/*
 * Edits the allowed quantities and amounts of one user's tagged charge lines, read one category at
 * a time. Load_Grid turns the chosen option into the category argument, and loaded_ holds the
 * cells as last read or written. WriteLines is the one path to the database: "&Update" sends the
 * changed lines and stays open, "Update/&Exit" sends the lines whether changed or not and closes,
 * and a change of category or a closing window first asks about unsaved changes. The stamp taken
 * in Form_Load is checked inside the same transaction as the updates.
 */
#include "compute/tagging/frmOverMedicationNew.h"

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
const char* const kNewGridFormat =
    "^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty |<Med. Amount";
} // namespace

frmOverMedicationNew::frmOverMedicationNew()
    : ui::Form("frmOverMedicationNew"), HeaderLabels(static_cast<ui::Form&>(*this)) {
    Caption("Update Over Medication");
    Width(13800);
    Height(7800);
    Frame1.Caption("Search by:");
    Frame1.Move(120, 840, 13440, 615);
    // The order matters: Load_Grid passes the index of the chosen button as the category, so
    // "Drugs" at index 2 asks for category "2".
    const char* const captions[] = {"All", "Room and Board", "Drugs", "Xray/Lab/Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        OptSearch(i).Caption(captions[i]);
        OptSearch(i).Move(240 + i * 2400, 240, 2200, 255);
    }
    grdMedication.Move(120, 1560, 13440, 5040);
    txtEntry.Move(120, 1560, 1000, 285);
    txtEntry.Visible(false);
    cmdSave.Caption("&Update");
    cmdSave.Move(9240, 6780, 1335, 435);
    cmdUpdate.Caption("Update/&Exit");
    cmdUpdate.Move(10680, 6780, 1335, 435);
    cmdCancel.Caption("Cancel");
    cmdCancel.Move(12120, 6780, 1335, 435);
    cmdCancel.Cancel(true);

    OptSearch.On(&ui::OptionButton::Click, [this](int index) { OptSearch_Click(index); });
    grdMedication.EnterCell = [this] { grdMedication_EnterCell(); };
    txtEntry.KeyDown = [this](int& keyCode, int) { txtEntry_KeyDown(keyCode); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmOverMedicationNew::Form_Load() {
    txtEntry.Visible(false);
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, UserID));
    // Selecting the option can run OptSearch_Click, which would compare and reload a grid that has
    // not been filled yet; the flag makes it return at once.
    loading_ = true;
    OptSearch(0).Value(true);
    loading_ = false;
    LoadInfo();
    Load_Grid();
    Grid_Init();
    loaded_.Keep(grdMedication);
}

void frmOverMedicationNew::Load_Grid() {
    // "0" stands for button 0, "All", and is also what remains when none of buttons 1 to 4 is
    // chosen.
    std::string category = "0";
    for (int i = 1; i <= 4; ++i)
        if (OptSearch(i).Value()) {
            category = std::to_string(i);
            break;
        }
    om::LoadGrid(grdMedication, "Medicare..Medic_LoadCompensable " + db::Quote(IdNum) + ", " +
                                    db::Quote(UserID) + "," + db::Quote(category));
}

void frmOverMedicationNew::Grid_Init() {
    // The format string names nine columns, 0 to 8; the tenth, column 9, has no heading and width
    // 0.
    om::GridInit(editing_, 10, kNewGridFormat, {300, 800, 800, 4700, 800, 1000, 1000, 1000, 1200, 0});
}

void frmOverMedicationNew::OptSearch_Click(int) {
    if (loading_) return;
    // Another category reads its lines afresh: what the clerk changed is written or let go first.
    om::CommitOpenEntry(editing_);
    // The tests run left to right: with no changes nothing is asked, and with any answer but Yes
    // nothing is written, and both go on to reload. Just a Yes whose write is refused returns
    // here, keeping the typed values in the grid.
    if (om::AnyLineChanged(grdMedication, loaded_) &&
        ui::MsgBox(om::kChangesQuestion, ui::vbYesNo | ui::vbQuestion, "") == ui::vbYes && !WriteLines(false))
        return;
    txtEntry.Visible(false);
    Load_Grid();
    Grid_Init();
    loaded_.Keep(grdMedication);
}

bool frmOverMedicationNew::WriteLines(bool everyLine) {
    om::CommitOpenEntry(editing_);
    if (!app::ValidatedWhenAsked("Updated Over Medication")) return false;
    ui::ListGrid& g = grdMedication;
    const std::string adm = db::Quote(IdNum);
    const std::string user = db::Quote(UserID);
    int written = 0;
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        // With everyLine the test accepts each row it is asked about; otherwise a row must differ
        // from loaded_. The count returned decides whether the stamp is checked and whether
        // success is reported.
        written = om::WriteLines(
            c, g, [this, &g, everyLine](int r) { return everyLine || loaded_.Changed(g, r); },
            [&g, &adm, &user](int r) {
                // UserID in the condition keeps the update to the lines of the user being edited,
                // so another user's tagging of the same charge is left as it is.
                return "Update Medicare..Medic_DumpCompensable set QtyAllowed = " +
                       rt::PlainNumber(rt::AmountOrZero(g.TextMatrix(r, om::kColQtyAllowed))) +
                       ",  AmountAllowed = " +
                       rt::PlainNumber(rt::AmountOrZero(g.TextMatrix(r, om::kColAmountAllowed))) +
                       " where Code = " + db::Quote(rt::Trim(g.TextMatrix(r, om::kColCode))) +
                       " and RevenueID = " + db::Quote(rt::Trim(g.TextMatrix(r, om::kColRevenue))) +
                       " and UserID = " + user + " and IDnum = " + adm +
                       " and isnull(RefNum, '') = " + db::Quote(om::RefNum(g, r));
            });
        // Refused when another workstation tagged the claim's charges since this editor read its lines.
        if (written > 0) stamps_.Saved(c, db::StampedRecord::ChargeTagging(IdNum, UserID));
        t.Commit();
    } catch (const db::ChangedElsewhere& e) {
        // What the clerk typed stays on screen.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return false;
    }
    // What is written is what a later "&Update" compares with.
    loaded_.Keep(g);
    if (written > 0) ui::MsgBox("Data saved successfully!", ui::vbOKOnly, "MESSAGE");
    return true;
}

// "&Update" with nothing changed says so rather than nothing at all.
void frmOverMedicationNew::cmdSave_Click() {
    // Committed before the comparison, so that a value still in the entry box is not answered with
    // "No changes".
    om::CommitOpenEntry(editing_);
    if (!om::AnyLineChanged(grdMedication, loaded_)) {
        ui::MsgBox("No changes have been made!", ui::vbInformation, "MESSAGE");
        return;
    }
    WriteLines(false);
}

void frmOverMedicationNew::cmdUpdate_Click() {
    // The lines are written even when nothing was changed. After a success loaded_ matches the
    // grid, so Form_QueryUnload does not ask again; after a refusal the window stays open.
    if (WriteLines(true)) Unload();
}

void frmOverMedicationNew::Form_QueryUnload(int& Cancel, int) {
    om::CommitOpenEntry(editing_);
    if (!om::AnyLineChanged(grdMedication, loaded_)) return;
    if (ui::MsgBox(om::kChangesQuestion, ui::vbYesNo | ui::vbQuestion, "") != ui::vbYes) return;
    // A database error caught here falls through to Cancel = 1, so a failed write does not close
    // the window over the clerk's changes.
    try {
        if (WriteLines(false)) return;
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
    }
    Cancel = 1;
}

} // namespace compute::tagging
