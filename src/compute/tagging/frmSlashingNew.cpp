#include "compute/tagging/frmSlashingNew.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/ClaimStamp.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"
#include "compute/tagging/frmOverMedication.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace compute::tagging {

namespace {

constexpr int kGridCols = 14;
constexpr int kWidths[kGridCols] = {250, 800, 5000, 4000, 1000, 1000, 1000, 0, 0, 0, 0, 0, 0, 0};
constexpr const char* kSearchOptions[] = {"PHARMACY", "OTHERS", "OR", "ALL"};

// Keeps the clerk's place in the list while the rows are rewritten.
class KeepCurrentRow {
public:
    explicit KeepCurrentRow(ui::ListGrid& g) : g_(g), row_(g.Row()) {}
    ~KeepCurrentRow() {
        if (row_ < g_.Rows()) g_.Row(row_);
    }

private:
    ui::ListGrid& g_;
    int row_;
};

// The window's pointer while it works; normal again however the work ends.
class Hourglass {
public:
    explicit Hourglass(ui::Form& f) : f_(f) { f_.MousePointer(ui::vbHourglass); }
    ~Hourglass() { f_.MousePointer(ui::vbDefault); }

private:
    ui::Form& f_;
};

} // namespace

frmSlashingNew::frmSlashingNew() : ui::Form("frmSlashingNew") {
    Caption("Slashing of Items");
    Width(13920);
    Height(9000);

    fraActivate.Caption("Click Activate to proceed");
    fraActivate.Move(120, 60, 3960, 1020);
    cmdActivate.Caption("Activate");
    cmdActivate.Move(1200, 360, 1560, 495);
    cmdActivate.Click = [this] { cmdActivate_Click(); };

    lblSearch.Caption("SEARCH");
    lblSearch.Move(4320, 300, 900, 255);
    for (const char* option : kSearchOptions)
        cmbSearch.AddItem(option);
    cmbSearch.Style(2);
    cmbSearch.Move(5280, 240, 2400, 315);
    cmbSearch.Enabled(false);
    cmbSearch.Click = [this] { cmbSearch_Click(); };

    imgCheck.Picture(ui::LoadPicture(kCompensablePicture));
    imgCheck.Move(8130, 150, 300, 300);
    lblCompensable.Caption("Compensable");
    lblCompensable.Move(8460, 180, 1800, 255);
    imgCross.Picture(ui::LoadPicture(kNotCompensablePicture));
    imgCross.Move(8130, 510, 300, 300);
    lblNonCompensable.Caption("Non Compensable");
    lblNonCompensable.Move(8460, 540, 1800, 255);
    lblInstruction.Caption("Double Click the selected items to tag as Non-Compensable  Item");
    lblInstruction.Move(120, 1200, 9000, 255);

    fraCompensable.Move(120, 1500, 13560, 5400);
    fraCompensable.Enabled(false);
    grdCompensable.Move(60, 180, 13440, 5160);
    grdCompensable.SelectionMode(1);
    // Enter and Space tag the current line as a double-click does.
    grdCompensable.KeyDblClick(true);
    grdCompensable.DblClick = [this] { grdCompensable_DblClick(); };

    lblTotalCaption1.Caption("TOTAL OF COMPENSABLE");
    lblTotalCaption1.Move(120, 7020, 2640, 255);
    lblTotal1.Caption("0.00");
    lblTotal1.Alignment(1);
    lblTotal1.Move(2760, 7020, 1800, 255);
    lblTotalCaption.Caption("TOTAL OF NONCOMPENSABLE");
    lblTotalCaption.Move(4800, 7020, 2880, 255);
    lblTOTAL.Caption("0.00");
    lblTOTAL.Alignment(1);
    lblTOTAL.Move(7680, 7020, 1800, 255);

    pb1.Move(120, 7500, 6000, 255);
    pb1.Visible(false);

    cmdUpdate.Caption("Update Charges");
    cmdUpdate.Move(8400, 7380, 1680, 495);
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdPrint.Caption("Print Charges");
    cmdPrint.Move(10140, 7380, 1680, 495);
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdExit.Caption("Close");
    cmdExit.Move(11880, 7380, 1680, 495);
    cmdExit.Click = [this] { cmdExit_Click(); };

    sbSlashing.Move(0, 8280, 13920, 315);
    sbSlashing.Panels(1).Width(1440);
    sbSlashing.Panels(2).Width(1440);
    sbSlashing.Panels(3).Width(3000);
}

// ---- Opening ----------------------------------------------------------------------------------------------

void frmSlashingNew::Form_Load() {
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
    // The pharmacy's road has no computation window that told of a bill changed since the tagging; its
    // tagging window is this one whatever the hospital's form, and its own refresh box takes the new bill.
    if (!Refreshed && !Caller) common::TellBillChangedSinceTagging(IdNum, "2");
    sbSlashing.Panels(2).Text(app::GetUserInitial());
    ViewingOnly = false;
    sbSlashing.Panels(3).Text("Saving Mode...");
    cmdExit.Enabled(true);
    if (!CheckMedActual()) {
        LoadCompensableItems();
        HideOtherDepartmentRows();
        ComputeSlashingTotals();
    } else if (rt::Trim(PostedBy) == rt::Trim(app::EmployeeCode())) {
        sbSlashing.Panels(3).Text("Editing Mode...");
        LoadCompensableItems();
        ComputeSlashingTotals();
    } else if (OnlyViewing(ui::MsgBox("Items already been post by " + app::GetUserName(PostedBy) +
                                          ". Do you want to view?",
                                      ui::vbYesNo | ui::vbQuestion, "Notice") == ui::vbYes,
                           PostedBy)) {
        sbSlashing.Panels(3).Text("Viewing Mode");
        ViewingOnly = true;
        LoadCompensableItems();
        ComputeSlashingTotals();
        pb1.Visible(false);
        cmdActivate.Enabled(false);
        cmdActivate.Visible(false);
        fraActivate.Visible(false);
        fraCompensable.Enabled(true);
        cmbSearch.Enabled(true);
        grdCompensable.SetFocus();
        Refreshed = false;
        return;
    } else {
        LoadCompensableItems();
        HideOtherDepartmentRows();
        ComputeSlashingTotals();
    }
    pb1.Min(0);
    pb1.Max(std::max(1, ItemRowCount(grdCompensable)));
    pb1.Value(0);
    Refreshed = false;
}

// Whether a clerk's computation holds the claim (a row the claim's entry started, with no clerk on it, is
// nobody's), and whose.
bool frmSlashingNew::CheckMedActual() {
    const std::optional<std::string> owner = common::ComputationSavedBy(IdNum);
    if (!owner) return false;
    PostedBy = *owner;
    return true;
}

bool frmSlashingNew::CheckCompensable() const {
    return HasTaggingRows(IdNum, ListUser());
}

bool frmSlashingNew::CheckDumpCharges() const {
    return !app::Connection()
                .Open("Select top 1 IDNum from Medicare..Medic_DumpCharges where IDNum = " +
                      db::Quote(rt::Trim(IdNum)) + " and UserID = " + db::Quote(app::EmployeeCode()))
                .IsEOF();
}

void frmSlashingNew::ShowPrint() {
    cmdPrint.Visible(Department == "PHARMA");
    cmdUpdate.Visible(true);
}

std::string frmSlashingNew::ListUser() const {
    return ViewingOnly ? PostedBy : app::EmployeeCode();
}

TaggingMarks frmSlashingNew::Marks() const {
    return {imgCheck.Picture(), imgCross.Picture()};
}

// ---- The list
// ----------------------------------------------------------------------------------------------

void frmSlashingNew::FormatCompensableGrid() {
    grdCompensable.Redraw(false);
    grdCompensable.Rows(1);
    grdCompensable.FormatString("|<Code |<Description |>Amount |<Revenue ID |>Quantity |^Position");
    grdCompensable.Cols(kGridCols);
    for (int c = 0; c < kGridCols; ++c)
        grdCompensable.ColWidth(c, kWidths[c]);
    FormatAmounts(grdCompensable);
    searched_ = false;
    hidden_ = false;
    grdCompensable.Redraw(true);
}

void frmSlashingNew::BindList(const std::string& statement) {
    listed_ = statement;
    if (BindTaggingList(grdCompensable, app::Connection().Open(statement))) grdCompensable.Enabled(true);
    MarkCompensableRows();
}

void frmSlashingNew::LoadCompensableItems() {
    FormatCompensableGrid();
    const std::string id = db::Quote(rt::Trim(IdNum));
    if (Refreshed && Department == "BILLING")
        BindList("Medicare..Medic_GetNewCompensable " + id + ", '1'");
    else if (Refreshed && Department == "PHARMA")
        BindList("Medicare..Medic_GetNewCompensable " + id + ", '2'");
    else
        BindList("Medicare..Medic_GetCompensableNew " + id);
    for (int c = 0; c < kGridCols; ++c)
        grdCompensable.ColWidth(c, kWidths[c]);
}

void frmSlashingNew::LoadPostedCompensable() {
    FormatCompensableGrid();
    BindList("Medicare..Medic_GetLoadCompensable " + db::Quote(rt::Trim(IdNum)));
    for (int c = 0; c < kGridCols; ++c)
        grdCompensable.ColWidth(c, kWidths[c]);
}

// Whether the list user has working rows is one answer for the whole list: asked once.
void frmSlashingNew::MarkCompensableRows() {
    MarkRows(grdCompensable, CheckCompensable(), Marks());
}

void frmSlashingNew::HideOtherDepartmentRows() {
    if (ViewingOnly) return;
    tagging::HideOtherDepartmentRows(grdCompensable, Department);
    hidden_ = true;
}

// The totals of the whole bill, also while a search shows part of it.
void frmSlashingNew::ComputeSlashingTotals() {
    const TaggingTotals t =
        searched_ ? WholeBillTotals(grdCompensable, app::Connection().Open("Medicare..Medic_GetLoadCompensable " +
                                                                           db::Quote(rt::Trim(IdNum))))
                  : SumTotals(grdCompensable);
    lblTotal1.Caption(TotalText(t.compensable));
    lblTOTAL.Caption(TotalText(t.notCompensable));
}

// ---- Activate
// ------------------------------------------------------------------------------------------------

// The lines and the compensable items and dumped charges built from them stand or fall together; the
// window opens for tagging only once they stand, so a failure leaves Activate to the clerk.
void frmSlashingNew::cmdActivate_Click() {
    if (ViewingOnly) return; // another user's items are only shown
    pb1.Visible(true);
    try {
        db::Transaction t(app::Connection());
        // A drug line keeps the pharmacy's user it belongs to: other users' lines are written too.
        app::OthersTaggingChanged(app::Connection(), IdNum, app::EmployeeCode());
        InsertCompensableItems();
        if (!HasDumpCompensable(IdNum) && !CheckMedActual()) AutoComputation();
        RebuildDumpCharges();
        // Refused when another workstation tagged the claim's charges since this window read them.
        stamps_.Saved(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
        t.Commit();
    } catch (const db::ChangedElsewhere& e) {
        // Nothing was taken: another workstation tagged the claim meanwhile.
        pb1.Visible(false);
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    } catch (...) {
        pb1.Visible(false);
        throw;
    }
    ReloadScreen();
    fraActivate.Visible(false);
    cmbSearch.Enabled(true);
    fraCompensable.Enabled(true);
    pb1.Visible(false);
    cmdActivate.Enabled(false);
    cmdActivate.Visible(false);
    cmdExit.Enabled(true);
    // The clerk tags from the list: the arrow keys move along its lines, not through the search list.
    grdCompensable.SetFocus();
}

// The lines go in as one unit: a failure part way leaves none of them.
void frmSlashingNew::InsertCompensableItems() {
    Hourglass busy(*this);
    const std::string user = app::EmployeeCode();
    const int items = ItemRowCount(grdCompensable);
    std::vector<OwnedLine> lines;
    lines.reserve(static_cast<std::size_t>(items));
    for (int r = 1; r <= items; ++r) {
        TaggingLine line = ReadLine(grdCompensable, r);
        std::string owner = !line.owner.empty() && line.position == "2" ? line.owner : user;
        lines.push_back({std::move(line), std::move(owner)});
    }
    // One statement for the bill: thousands of lines are not thousands of round trips.
    if (!lines.empty()) app::Connection().Execute(InsertLinesStatement(lines, IdNum, CaseType, MedType));
    pb1.Value(items);
}

// After Activate and after the over-medication editor: the posted lines again, and the derived tables.
void frmSlashingNew::ReloadPosted() {
    ReloadScreen();
    RebuildDumpCharges();
}

void frmSlashingNew::ReloadScreen() {
    LoadPostedCompensable();
    HideOtherDepartmentRows();
    ComputeSlashingTotals();
    ShowPrint();
}

// ---- The dumped charges ----------------------------------------------------------------------------------

void frmSlashingNew::RebuildDumpCharges() {
    db::Connection& c = app::Connection();
    const std::string id = db::Quote(rt::Trim(IdNum));
    db::Transaction t(c);
    // The procedure clears the claim's items before it writes them again.
    c.Execute("Medicare..Medic_AutoComputeCompensableNew " + id);
    // What the insurer pays per line, written for every line of the tagging in one statement.
    c.Execute("Medicare..Medic_RebuildDumpCharges " + id);
    t.Commit();
}

void frmSlashingNew::AutoComputation() {
    if (!Caller || !CheckDumpCharges()) return;
    // Every line of one position posts the same sum: each position once, in the order of the list.
    std::set<std::string> posted;
    const int items = ItemRowCount(grdCompensable);
    for (int r = 1; r <= items; ++r) {
        const std::string position = rt::Trim(grdCompensable.TextMatrix(r, TaggingColumns{}.position));
        if (posted.insert(position).second) PostPosition(Caller, IdNum, position);
    }
}

// ---- Search
// ----------------------------------------------------------------------------------------------------

void frmSlashingNew::cmbSearch_Click() {
    const int option = cmbSearch.ListIndex();
    if (option < 0) return;
    const bool pharmacyOption = option == 0;
    if ((Department == "PHARMA" && !pharmacyOption) || (Department == "BILLING" && pharmacyOption)) {
        ui::MsgBox("Sorry you cannot search this option!", ui::vbInformation);
        return;
    }
    BindList("Medicare..Medic_GetSearchCompensable " + db::Quote(rt::Trim(IdNum)) + "," +
             db::Quote(ListUser()) + "," + db::Quote(std::to_string(option + 2)));
    searched_ = true;
    ComputeSlashingTotals();
}

// ---- Tagging
// --------------------------------------------------------------------------------------------------

void frmSlashingNew::grdCompensable_DblClick() {
    ToggleTag();
}

void frmSlashingNew::ToggleTag() {
    if (ViewingOnly) {
        ui::MsgBox("You are not allowed to slash! This is a Viewing Only!", ui::vbOKOnly, "Slashing Message");
        return;
    }
    // The header row and the one empty row of an empty list hold no line.
    const int r = CurrentItemRow(grdCompensable);
    if (r == 0) return;
    const TaggingLine line = ReadLine(grdCompensable, r);
    if (!line.Taggable()) {
        ui::MsgBox("This item is Viewing only!");
        return;
    }
    Hourglass busy(*this);
    grdCompensable.Redraw(false);
    struct RedrawAgain {
        ui::ListGrid& g;
        ~RedrawAgain() { g.Redraw(true); }
    } redraw{grdCompensable};

    const bool tag = !line.NotCompensable();
    // Both statements find the line the same way, so the tag and its allowance stay together.
    const std::string where = " where IDNum = " + db::Quote(rt::Trim(IdNum)) +
                              " and Code = " + db::Quote(rt::Trim(line.code)) +
                              " and RevenueID = " + db::Quote(rt::Trim(line.revenueId)) +
                              " and isnull(RefNum, '') = " + db::Quote(line.refNum);
    db::Connection& c = app::Connection();
    try {
        db::Transaction t(c);
        // The tag is the line's, whoever's lines of it there are.
        app::OthersTaggingChanged(c, IdNum, app::EmployeeCode());
        // The tag and its allowance in one statement: a tagged line is allowed nothing, an untagged one its
        // billed quantity and amount.
        c.Execute(std::string("Update Medicare..Medic_DumpCompensable set isCompensable = ") +
                  (tag ? "1, QtyAllowed = 0, AmountAllowed = 0"
                       : "0, QtyAllowed = " + rt::PlainNumber(line.quantity) +
                             ", AmountAllowed = " + rt::PlainNumber(line.amount)) +
                  where);
        RebuildDumpCharges();
        // Refused when another workstation tagged the claim's charges since this window read them: the line
        // stays as the clerk sees it, untagged or tagged as it was.
        stamps_.Saved(c, db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
        t.Commit();
    } catch (const db::ChangedElsewhere& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    // The screen follows what the database now holds.
    grdCompensable.TextMatrix(r, TaggingColumns{}.tag, tag ? "1" : "0");
    SetAllowance(grdCompensable, r, tag);
    MarkRow(grdCompensable, r, tag, Marks());
    KeepCurrentRow keep(grdCompensable);
    if (Department != "PHARMA") PostPosition(Caller, IdNum, line.position);
    ComputeSlashingTotals();
}

// ---- Buttons
// ---------------------------------------------------------------------------------------------------

void frmSlashingNew::cmdUpdate_Click() {
    // The answer of this asking only: a check refused earlier does not hold the editor shut when the
    // hospital asks none.
    if (!app::ValidatedWhenAsked("Update Charges")) return;
    auto& editor = ui::Forms::Get<frmOverMedication>();
    editor.Department = Department;
    editor.IdNum = IdNum;
    // Viewing another user's posting: the editor shows the lines but refuses Update.
    editor.ViewOnly = ViewingOnly;
    editor.Show(ui::vbModal);
    // The lines are read again, the editor's save with them.
    stamps_.Read(app::Connection(), db::StampedRecord::ChargeTagging(IdNum, app::EmployeeCode()));
    // A view-only editor changed nothing: the lines are shown again, nothing is rebuilt.
    if (ViewingOnly)
        ReloadScreen();
    else
        ReloadPosted();
}

void frmSlashingNew::cmdPrint_Click() {
    auto& view = print::HandOver();
    view.WhatReport = 60;
    view.IdNum = IdNum;
    view.Show(ui::vbModal);
}

// The clerk leaves with the list as the computation takes it: lines another workstation changed meanwhile
// are told and shown first, and the window stays for the clerk to see them.
void frmSlashingNew::cmdExit_Click() {
    if (TellChangesElsewhere()) return;
    if (Department != "PHARMA") EndTagging(Caller, ViewingOnly);
    Unload();
}

// The close box hands nothing back, yet the opener then reads the tagging as it is stored: lines another
// workstation changed meanwhile are told and shown first, as Close tells them.
void frmSlashingNew::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode == ui::vbFormControlMenu && TellChangesElsewhere()) Cancel = 1;
}

bool frmSlashingNew::TellChangesElsewhere() {
    return !ViewingOnly &&
           TellLinesChangedElsewhere(stamps_, IdNum, grdCompensable, listed_, [this] { Relist(); });
}

void frmSlashingNew::Relist() {
    const bool searched = searched_, hidden = hidden_;
    const std::string statement = listed_;
    KeepCurrentRow keep(grdCompensable);
    if (!searched) FormatCompensableGrid();
    BindList(statement);
    if (!searched) {
        for (int c = 0; c < kGridCols; ++c)
            grdCompensable.ColWidth(c, kWidths[c]);
        if (hidden) HideOtherDepartmentRows();
    }
    searched_ = searched;
    ComputeSlashingTotals();
}

} // namespace compute::tagging
