#include "compute/tagging/frmNewSlashing.h"
#include "compute/common/Save.h"

#include <algorithm>

#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/tagging/frmOverMedicationNew.h"
#include "lookup/frmDiagnosis.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace compute::tagging {

namespace {

// Widths of the columns 0 to 6 of both grids; the further columns are hidden.
constexpr int kColumnWidths[] = {250, 800, 4750, 1200, 900, 1000, 1000};
const char* const kChangesQuestion = "Changes have been made! Do you want to save it?";

void SetColumnWidths(ui::ListGrid& g) {
    for (int c = 0; c < g.Cols(); ++c)
        g.ColWidth(c, c < 7 ? kColumnWidths[c] : 0);
}

// The ordinary pointer back however the work in between ends.
struct Busy {
    Busy() { ui::desktop().MousePointer(ui::vbHourglass); }
    ~Busy() { ui::desktop().MousePointer(ui::vbDefault); }
};

} // namespace

frmNewSlashing::frmNewSlashing() : ui::Form("frmNewSlashing") {
    Caption("SLASHING OF ITEMS");
    Width(10800);
    Height(10260);
    StartUpPosition(2);

    lblInstruction.Caption("Double Click the selected Items to tag Non-Compensable  Item");
    lblInstruction.Move(120, 120, 6000, 255);

    fraCompensable.Caption("List of Slashed Items");
    fraCompensable.Move(120, 960, 10440, 3840);
    fraCompensable.Enabled(false);
    grdCompensable.Move(120, 240, 10200, 3480);
    grdCompensable.Cols(13);
    grdCompensable.SelectionMode(1);
    SetColumnWidths(grdCompensable);
    FormatAmounts(grdCompensable);
    // Enter and Space tag the current line as a double-click does.
    grdCompensable.KeyDblClick(true);
    grdCompensable.DblClick = [this] { grdCompensable_DblClick(); };

    lblLegend.Caption("Legend:");
    lblLegend.Move(120, 4890, 720, 255);
    imgCheck.Picture(ui::LoadPicture(kCompensablePicture));
    imgCheck.Move(810, 4830, 300, 300);
    lblCompensable.Caption("Compensable");
    lblCompensable.Move(1140, 4890, 1200, 255);
    imgCross.Picture(ui::LoadPicture(kNotCompensablePicture));
    imgCross.Move(2370, 4830, 300, 300);
    lblNonCompensable.Caption("Non Compensable");
    lblNonCompensable.Move(2700, 4890, 1440, 255);

    lblNonCompensableCaption.Caption("TOTAL OF NONCOMPENSABLE");
    lblNonCompensableCaption.Move(5400, 4890, 2520, 255);
    lblTOTAL.Caption("0.00");
    lblTOTAL.Move(8040, 4890, 1800, 255);
    lblCompensableCaption.Caption("TOTAL OF COMPENSABLE");
    lblCompensableCaption.Move(5400, 5190, 2520, 255);
    lblTotal1.Caption("0.00");
    lblTotal1.Move(8040, 5190, 1800, 255);

    // The filters stay usable in every state.
    fraSearch.Caption("");
    fraSearch.Move(120, 420, 10440, 495);
    const char* options[] = {"All", "Room And Board", "Drugs", "Xray, Lab. && Others", "OR"};
    const int lefts[] = {120, 1200, 2880, 4080, 6600};
    const int widths[] = {960, 1560, 1080, 2400, 960};
    for (int i = 0; i < 5; ++i) {
        OptSearch(i).Caption(options[i]);
        OptSearch(i).Move(lefts[i], 180, widths[i], 255);
    }
    OptSearch(0).Value(true);
    OptSearch.On(&ui::OptionButton::Click, [this](int Index) { OptSearch_Click(Index); });

    fraLateCharges.Caption("List of Late Charges After Slashing");
    fraLateCharges.Move(120, 5580, 10440, 2400);
    fraLateCharges.Enabled(false);
    grdLateCharges.Move(120, 240, 10200, 2040);
    FormatAmounts(grdLateCharges);

    cmdActivate.Caption("ACTIVATE");
    cmdActivate.Move(120, 8100, 1800, 495);
    cmdActivate.Click = [this] { cmdActivate_Click(); };
    pb1.Move(2040, 8160, 4200, 375);

    picButton.Move(120, 8700, 10440, 615);
    picButton.Enabled(false);
    cmdDx.Caption("Patient Diagnosis");
    cmdDx.Move(60, 60, 1800, 495);
    cmdDx.Click = [this] { cmdDx_Click(); };
    cmdUpdate.Caption("Update Charges");
    cmdUpdate.Move(1980, 60, 1800, 495);
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdRecompute.Caption("Recompute");
    cmdRecompute.Move(3900, 60, 1800, 495);
    cmdRecompute.Enabled(false);
    cmdRecompute.Click = [this] { cmdRecompute_Click(); };
    cmdSave.Caption("Save");
    cmdSave.Move(5820, 60, 1800, 495);
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdExit.Caption("Exit");
    cmdExit.Move(8520, 60, 1800, 495);
    cmdExit.Click = [this] { cmdExit_Click(); };

    sbSlashing.Move(0, 9480, 10680, 315);
    sbSlashing.Panels(1).Width(2400);
    sbSlashing.Panels(2).Width(2400);
    sbSlashing.Panels(3).Width(5760);
}

// ---- opening -------------------------------------------------------------------------------------------

void frmNewSlashing::Form_Load() {
    exited_ = false;
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
    sbSlashing.Panels(2).Text(app::GetUserInitial());
    ViewingOnly = false;
    changesSaved_ = true;
    sbSlashing.Panels(3).Text("Saving Mode...");
    // Both belong to this opening's claim: the previous opening may have been another admission's.
    taggingDate_.reset();
    activationPending_ = false;

    const std::string user = app::EmployeeCode();
    if (!CheckMedActual()) {
        LoadItems(user);
        ReadyForActivation();
        return;
    }
    if (rt::Trim(postedBy_) == rt::Trim(user)) {
        sbSlashing.Panels(3).Text("Editing Mode...");
        LoadItems(user);
        if (HasTaggedItems(postedBy_))
            OpenForTagging();
        else
            ReadyForActivation();
        FormatLateChargesGrid();
        LoadLateCharges();
        return;
    }
    const std::string question =
        "Items already been post by " + app::GetUserName(postedBy_) + ". Do you want to view?";
    if (!OnlyViewing(ui::MsgBox(question, ui::vbYesNo, "Notice") == ui::vbYes, postedBy_)) {
        // The clerk tags the claim afresh under the own code.
        LoadItems(user);
        ReadyForActivation();
        return;
    }
    sbSlashing.Panels(3).Text("Viewing Mode");
    ViewingOnly = true;
    LoadItems(postedBy_);
    cmdExit.Enabled(true);
    fraCompensable.Enabled(true);
    picButton.Enabled(true);
    cmdActivate.Visible(false);
    cmdSave.Enabled(false);
    cmdRecompute.Enabled(false);
    cmdUpdate.Enabled(false);
    fraLateCharges.Enabled(false);
    pb1.Visible(false);
    grdCompensable.SetFocus();
    FormatLateChargesGrid();
    LoadLateCharges();
}

// Whether a clerk's computation holds the claim (a row the claim's entry started, with no clerk on it, is
// nobody's), and whose.
bool frmNewSlashing::CheckMedActual() {
    const std::optional<std::string> owner = common::ComputationSavedBy(IdNum);
    if (!owner) return false;
    postedBy_ = *owner;
    return true;
}

bool frmNewSlashing::CheckCompensable() {
    auto rs = app::Connection().Open("Select * from Medicare..Medic_DumpCompensable where IDNum = " +
                                     db::Quote(IdNum) + " and UserID = " + db::Quote(ListUser()));
    if (rs.IsEOF()) return false;
    const rt::Value& slashed = rs.Fields("SlashedDate");
    taggingDate_ = slashed.IsNull() ? rt::DateTime::Now() : slashed.ToDate();
    return true;
}

bool frmNewSlashing::HasTaggedItems(const std::string& user) const {
    return HasTaggingRows(rt::Trim(IdNum), rt::Trim(user));
}

std::string frmNewSlashing::ListUser() const {
    return ViewingOnly ? postedBy_ : app::EmployeeCode();
}

// Not activated yet (or again after Recompute): only ACTIVATE and the filters.
void frmNewSlashing::ReadyForActivation() {
    pb1.Min(0);
    pb1.Max(std::max(grdCompensable.Rows() - 1, 1));
    pb1.Value(0);
    pb1.Visible(true);
    cmdActivate.Visible(true);
}

void frmNewSlashing::OpenForTagging() {
    cmdActivate.Visible(false);
    fraCompensable.Enabled(true);
    fraLateCharges.Enabled(true);
    picButton.Enabled(true);
    pb1.Visible(false);
    // The clerk tags from the list: the arrow keys move along its lines.
    grdCompensable.SetFocus();
}

// ---- the items -----------------------------------------------------------------------------------------

void frmNewSlashing::FormatCompensableGrid() {
    grdCompensable.Cols(13);
    SetColumnWidths(grdCompensable);
}

void frmNewSlashing::LoadItems(const std::string& user) {
    FormatCompensableGrid();
    filtered_ = false;
    BindList("Medicare..Medic_GetCompensable " + db::Quote(IdNum) + "," + db::Quote(user));
    ComputeSlashingTotals();
}

// A filter without lines clears the grid to one empty row; a load without lines binds its empty list.
void frmNewSlashing::BindList(const std::string& statement, bool clearWhenEmpty) {
    listed_ = statement;
    clearWhenEmpty_ = clearWhenEmpty;
    auto rs = app::Connection().Open(statement);
    if (clearWhenEmpty && rs.IsEOF()) {
        grdCompensable.Clear();
        grdCompensable.Rows(2);
    } else if (BindTaggingList(grdCompensable, rs)) {
        grdCompensable.Enabled(true);
    }
    SetColumnWidths(grdCompensable);
    MarkCompensableRows();
    read_ = ReadLines(grdCompensable);
}

void frmNewSlashing::Relist() {
    const int row = grdCompensable.Row();
    FormatCompensableGrid();
    BindList(listed_, clearWhenEmpty_);
    ComputeSlashingTotals();
    changesSaved_ = true;
    if (row < grdCompensable.Rows()) grdCompensable.Row(row);
}

void frmNewSlashing::MarkCompensableRows() {
    MarkRows(grdCompensable, CheckCompensable(), Marks());
}

// The totals of the whole bill, also under a filter (the lines the grid shows count with the tags typed
// there, saved or not). A line without a code counts only as a room line ("RA").
void frmNewSlashing::ComputeSlashingTotals() {
    const CountedLine counted = [](const TaggingLine& line) {
        return !rt::Trim(line.code).empty() || rt::Trim(line.revenueId) == "RA";
    };
    const TaggingTotals t =
        filtered_ ? WholeBillTotals(grdCompensable,
                                    app::Connection().Open("Medicare..Medic_SearchCompensable " +
                                                           db::Quote(rt::Trim(IdNum)) + "," +
                                                           db::Quote(rt::Trim(ListUser())) + ",'0'"),
                                    counted)
                  : SumTotals(grdCompensable, {}, counted);
    lblTOTAL.Caption(TotalText(t.notCompensable));
    lblTotal1.Caption(TotalText(t.compensable));
}

// A tag changes the grid only; Save writes it.
void frmNewSlashing::grdCompensable_DblClick() {
    if (ViewingOnly) {
        ui::MsgBox("You are not allowed to slash! This is a Viewing Only!", ui::vbOKOnly, "Slashing Message");
        return;
    }
    const int r = CurrentItemRow(grdCompensable);
    if (r == 0) return;
    TaggingLine line = ReadLine(grdCompensable, r);
    if (!line.Taggable()) {
        ui::MsgBox("This item is Viewing only!", ui::vbOKOnly);
        return;
    }
    const bool notCompensable = !line.NotCompensable();
    grdCompensable.TextMatrix(r, TaggingColumns{}.tag, notCompensable ? "1" : "0");
    // As Save will write it.
    SetAllowance(grdCompensable, r, notCompensable);
    MarkRow(grdCompensable, r, notCompensable, Marks());
    ComputeSlashingTotals();
    grdCompensable.Row(r);
    changesSaved_ = false;
    activationPending_ = false;
}

// ---- filter --------------------------------------------------------------------------------------------

void frmNewSlashing::OptSearch_Click(int Index) {
    if (!IsLoaded()) return;
    if (!ViewingOnly) {
        if (activationPending_) return;
        if (!changesSaved_) {
            if (ui::MsgBox(kChangesQuestion, ui::vbYesNo, "") == ui::vbYes) {
                // The clerk's tags stay on screen when they could not be written.
                if (!Save()) return;
            } else {
                changesSaved_ = true;
            }
        }
    }
    BindList("Medicare..Medic_SearchCompensable " + db::Quote(rt::Trim(IdNum)) + "," +
             db::Quote(rt::Trim(ListUser())) + "," + db::Quote(std::to_string(Index)),
             true);
    filtered_ = Index != 0;
    ComputeSlashingTotals();
}

// ---- save ----------------------------------------------------------------------------------------------

bool frmNewSlashing::Validated(const std::string& remarks) const {
    app::SharedState& s = app::Shared();
    if (!s.isAllowUserVerification) return true;
    auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
    validation.Remarks = remarks;
    validation.Show(ui::vbModal);
    return s.UserValidated;
}

// Every line the grid shows (under a filter only those), by its reference number too: one drug charged
// twice keeps a tag per line. A line that is not an item (the empty row of an empty list) is left alone.
bool frmNewSlashing::Save() {
    return RunSave() == SaveOutcome::Saved;
}

frmNewSlashing::SaveOutcome frmNewSlashing::RunSave() {
    if (ViewingOnly) return SaveOutcome::Refused; // another user's items are only shown
    if (!Validated("Save Slashed Items")) return SaveOutcome::Refused;
    const std::string user = db::Quote(app::EmployeeCode());
    const std::string id = db::Quote(IdNum);
    try {
        Busy busy;
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        for (int r = 1; r < grdCompensable.Rows(); ++r) {
            if (!IsItemRow(grdCompensable, r)) continue;
            const TaggingLine line = ReadLine(grdCompensable, r);
            const bool tagged = line.tag != "0";
            const std::string code = db::Quote(rt::Trim(line.code));
            const std::string revenue = db::Quote(rt::Trim(line.revenueId));
            const std::string refNum = db::Quote(rt::Trim(line.refNum));
            c.Execute(std::string("Update Medicare..Medic_DumpCompensable set isCompensable = ") +
                      (tagged ? "1" : "0") + " where IDNum = " + id + " and UserID = " + user +
                      " and Code = " + code + " and RevenueID = " + revenue + " and RefNum = " + refNum);
            // A compensable line keeps what it is allowed (the over-medication editor may allow part of it;
            // a line put back by a double-click is allowed whole), as the grid and the totals show it.
            const std::string allowedQty = rt::Trim(CellText(grdCompensable, r, TaggingColumns{}.qtyAllowed));
            const std::string quantity =
                tagged ? "0" : rt::PlainNumber(allowedQty.empty() ? line.quantity : rt::AmountOrZero(allowedQty));
            const std::string amount = tagged ? "0" : rt::PlainNumber(line.amountAllowed);
            c.Execute("Update Medicare..Medic_DumpCompensable set QtyAllowed = " + quantity +
                      ",  AmountAllowed = " + amount + " where Code = " + code + " and RevenueID = " +
                      revenue + " and IDNum = " + id + " And UserID = " + user + " and RefNum = " + refNum);
        }
        // Refused when another workstation tagged the claim's charges since this window read them.
        stamps_.Saved(c, db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
        transaction.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return SaveOutcome::Failed;
    }
    read_ = ReadLines(grdCompensable);
    ui::MsgBox("Data saved successfully!", ui::vbOKOnly, "MESSAGE");
    changesSaved_ = true;
    return SaveOutcome::Saved;
}

// ---- activation ----------------------------------------------------------------------------------------

// The shown lines become the clerk's tagging rows, all or none; a line already there keeps its tag.
void frmNewSlashing::cmdActivate_Click() {
    if (ViewingOnly) return; // another user's items are only shown
    cmdActivate.Visible(false);
    pb1.Visible(true);
    fraCompensable.Enabled(true);
    picButton.Enabled(true);
    fraLateCharges.Enabled(true);
    try {
        Busy busy;
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        const std::string owner = app::EmployeeCode();
        for (int r = 1; r < grdCompensable.Rows(); ++r) {
            if (IsItemRow(grdCompensable, r))
                c.Execute(InsertLineStatement("Medicare..Medic_InsertCompensable",
                                              ReadLine(grdCompensable, r), IdNum, owner, rt::Trim(CaseType),
                                              rt::Trim(MedType)));
            pb1.Value(r);
        }
        // Refused when another workstation tagged the claim's charges since this window read them.
        stamps_.Saved(c, db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
        transaction.Commit();
    } catch (const db::Error& e) {
        // Nothing was taken: the clerk can activate again.
        fraCompensable.Enabled(false);
        picButton.Enabled(false);
        fraLateCharges.Enabled(false);
        ReadyForActivation();
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    pb1.Visible(false);
    activationPending_ = false;
    // The clerk now holds tagging rows: the marks follow the tags shown.
    MarkCompensableRows();
    ComputeSlashingTotals();
    read_ = ReadLines(grdCompensable);
    // The clerk tags from the list: the arrow keys move along its lines, not through the filters.
    grdCompensable.SetFocus();
}

// ---- late charges and recompute ------------------------------------------------------------------------

void frmNewSlashing::FormatLateChargesGrid() {
    grdLateCharges.Rows(1);
    grdLateCharges.FormatString("^# |<Code |<Description |<Amount |<Revenue ID |<Quantity |<Position");
    grdLateCharges.Cols(13);
    SetColumnWidths(grdLateCharges);
}

// The lines posted after the claim was tagged, the tagging date in the engine's own form; no date when
// there is no tagging to be late for.
void frmNewSlashing::LoadLateCharges() {
    const std::string since = taggingDate_ ? db::QuoteDateTime(*taggingDate_) : db::Quote("");
    auto rs = app::Connection().Open("Medicare..Medic_GetLateCompensable " + db::Quote(rt::Trim(IdNum)) +
                                     "," + db::Quote(rt::Trim(postedBy_)) + "," + since);
    if (rs.IsEOF()) return;
    grdLateCharges.Enabled(true);
    grdLateCharges.DataSource(app::ListTable(rs));
    SetColumnWidths(grdLateCharges);
    if (!ViewingOnly) cmdRecompute.Enabled(true);
}

void frmNewSlashing::cmdRecompute_Click() {
    if (ViewingOnly) return; // another user's items are only shown
    if (!Validated("Recompute Slashed Items")) return;
    if (ui::MsgBox("Late charges has been found! Charges will be consolidated and it will require reslashing "
                   "of the items.\r\nAre you sure do you want to recompute charges?",
                   ui::vbYesNo | ui::vbCritical, "WARNING") == ui::vbNo)
        return;
    const std::string user = app::EmployeeCode();
    try {
        db::Connection& c = app::Connection();
        db::Transaction transaction(c);
        c.Execute("Delete From Medicare..Medic_DumpCompensable Where IDNum = " + db::Quote(IdNum) +
                  " And UserID = " + db::Quote(user));
        // Refused when another workstation tagged the claim's charges since this window read them.
        stamps_.Saved(c, db::StampedRecord::ChargeTagging(IdNum, user));
        transaction.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    LoadItems(user);
    activationPending_ = true;
    changesSaved_ = true;
    ReadyForActivation();
    fraCompensable.Enabled(false);
    fraLateCharges.Enabled(false);
    picButton.Enabled(false);
    OptSearch(0).Value(true);
}

// ---- other windows -------------------------------------------------------------------------------------

// The over-medication editor changes the allowances of the list user's lines; the grid then shows them.
void frmNewSlashing::cmdUpdate_Click() {
    if (ViewingOnly) return; // the editor would change the poster's lines
    // The list is read again afterwards: tags not yet saved are saved or let go first, as before a filter.
    if (!ViewingOnly && !changesSaved_) {
        if (ui::MsgBox(kChangesQuestion, ui::vbYesNo, "") == ui::vbYes) {
            if (!Save()) return;
        } else {
            changesSaved_ = true;
        }
    }
    auto& editor = ui::Forms::Get<frmOverMedicationNew>();
    editor.UserID = ListUser();
    editor.IdNum = IdNum;
    ui::desktop().ShowModal(editor);
    // The lines are read again, the editor's save with them.
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
    FormatCompensableGrid();
    BindList("Medicare..Medic_GetLoadCompensable " + db::Quote(IdNum) + "," + db::Quote(ListUser()));
    filtered_ = false;
    ComputeSlashingTotals();
}

void frmNewSlashing::cmdDx_Click() {
    auto& diagnosis = ui::Forms::Get<lookup::frmDiagnosis>();
    diagnosis.IdNum(IdNum);
    ui::desktop().ShowModal(diagnosis);
}

// ---- closing -------------------------------------------------------------------------------------------

// Exit and the close box alike. The opener hears once: the tagging stands, or it was only viewed or the
// lines were never taken (then the opener may not save the computation).
void frmNewSlashing::Form_QueryUnload(int& Cancel, int) {
    if (exited_) return;
    if (!ViewingOnly && !changesSaved_ && ui::MsgBox(kChangesQuestion, ui::vbYesNo, "") == ui::vbYes &&
        RunSave() != SaveOutcome::Saved) {
        // The clerk asked for the tags to be kept and nothing was written (the supervisor refused or the
        // database did): the window stays, with the clerk's tags.
        Cancel = 1;
        return;
    }
    // The opener computes from the clerk's tagging as it is stored. Lines another workstation (the clerk's
    // own elsewhere) changed since this window read them are told and shown first, and the window stays
    // for the clerk to see them; tags the clerk declined to save are not counted as such changes.
    if (!ViewingOnly && TellLinesChangedElsewhere(stamps_, IdNum, read_, listed_, [this] { Relist(); })) {
        Cancel = 1;
        return;
    }
    exited_ = true;
    EndTagging(Caller, ViewingOnly || cmdActivate.Visible());
}

} // namespace compute::tagging
