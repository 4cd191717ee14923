/*
 * Shows claims with their Claim Form 1 and writes a cancel or a restore for one of them at a time.
 * Cancelling takes two steps: a double-click marks the row on screen only and opens the reason
 * panel, then OK writes it or Esc takes the mark back. Restoring takes one question and is written
 * at once. Both go through Write, which checks the stamp taken when the list was loaded. marked_
 * holds the pending row between the two steps, and the flag column decides which rows are hidden.
 */
#include "accounts/frmCancellation.h"

#include <vector>

#include "app/AuditLog.h"
#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"

namespace accounts {

namespace {
// Grid columns by position. kFlag has a width of 0 and holds "1" for a cancelled form; kReason is
// the remarks column, which is overwritten after a cancel or a restore.
constexpr int kMember = 1, kCancelIdCol = 2, kPatient = 3, kReason = 6, kFlag = 7;

// A listed Claim Form 1, as the message names it to the clerk of this list.
db::StampedRecord ListedForm1(const std::string& idNum) {
    db::StampedRecord r = db::StampedRecord::Form1(idNum);
    r.name = "The Claim Form 1 of claim " + rt::Trim(idNum);
    r.noun = "list";
    return r;
}
}

frmCancellation::frmCancellation() : ui::Form("frmCancellation") {
    Caption("CANCELLATION OF PHILHEALTH");
    Width(14280);
    Height(7200);
    Label1.Caption("SEARCH BY:");
    Label1.Move(120, 180, 1095, 255);
    cmbSearch.Style(ui::vbComboDropdownList);
    cmbSearch.Move(1320, 120, 1695, 315);
    txtSearch.Move(3120, 120, 3495, 315);
    cmdSearch.Caption("...");
    cmdSearch.Move(6660, 120, 375, 315);
    ChkHideShow.Caption("Show Cancelled Form 1");
    ChkHideShow.Move(7320, 150, 2415, 255);
    Label2.Caption("Double Click to Cancel Patient PhilHealth ");
    Label2.Move(120, 540, 4000, 255);
    grdCancel.Move(120, 840, 13935, 4935);
    grdCancel.SelectionMode(1);
    ImgCancelled.Picture(ui::LoadPicture("mc.cross"));
    ImgCancelled.Move(120, 5900, 480, 480);
    Label3.Caption("CANCELLED");
    Label3.Move(660, 6000, 1200, 255);
    ImgAccept.Picture(ui::LoadPicture("mc.check"));
    ImgAccept.Move(1980, 5900, 480, 480);
    Label4.Caption("ACCEPT");
    Label4.Move(2520, 6000, 1200, 255);
    pc1.Move(4200, 5880, 7500, 615);
    pc1.Visible(false);
    Label5.Caption("Reason to Cancel");
    Label5.Move(60, 180, 1500, 255);
    txtRemarks.Move(1620, 120, 4695, 315);
    cmdOk.Caption("OK");
    cmdOk.Move(6420, 90, 975, 375);
    cmdClose.Caption("&CLOSE");
    cmdClose.Move(12720, 5940, 1335, 495);

    ChkHideShow.Click = [this] { ChkHideShow_Click(); };
    txtSearch.Change = [this] { txtSearch_Change(); };
    txtSearch.KeyPress = [this](int& k) { txtSearch_KeyPress(k); };
    grdCancel.DblClick = [this] { grdCancel_DblClick(); };
    grdCancel.KeyPress = [this](int& k) { grdCancel_KeyPress(k); };
    txtRemarks.KeyPress = [this](int& k) { txtRemarks_KeyPress(k); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmCancellation::Form_Load() {
    // Row 0 is the heading row, so 0 can stand for no marked row.
    marked_ = 0;
    markedReason_.clear();
    pc1.Visible(false);
    cmbSearch.Clear();
    cmbSearch.AddItem("LastName");
    cmbSearch.AddItem("Adm. #");
    cmbSearch.AddItem("Member #");
    cmbSearch.ListIndex(0);
    ChkHideShow.Value(ui::vbUnchecked);
    LoadGridInfo("");
    // Must follow LoadGridInfo, since it sets row heights from the flags just loaded. With the box
    // unchecked, cancelled rows start out hidden.
    ChkHideShow_Click();
}

void frmCancellation::LoadGridInfo(const std::string& searchKey) {
    // The list and the stamps of its forms, as of one moment.
    app::ReadSnapshot snapshot;
    db::Recordset rs = app::Connection().Open("Medicare..Medic_SearchListWithPHIC " + db::Quote(searchKey));
    // An empty result disables the grid, so there is no blank row to double-click.
    grdCancel.Enabled(rs.RecordCount() > 0);
    grdCancel.Clear();
    grdCancel.FixedCols(1);
    grdCancel.DataSource(app::ListTable(rs));
    std::vector<db::StampedRecord> listed;
    for (int r = 1; r < grdCancel.Rows(); ++r)
        if (const std::string id = rt::Trim(grdCancel.TextMatrix(r, kCancelIdCol)); !id.empty())
            listed.push_back(ListedForm1(id));
    stamps_.Forget();
    stamps_.Read(app::Connection(), listed);
    snapshot.End();
    FormatCancelGrid();
}

void frmCancellation::FormatCancelGrid() {
    // An eighth, untitled section keeps the hidden flag column (the format would otherwise cut it off).
    grdCancel.FormatString("|<Member Number |^Adm. # |<Patient Name |<Member Name |<Submitted Date |^Remarks |");
    grdCancel.Cols(8);
    const int widths[] = {300, 1200, 1200, 3000, 3000, 1200, 4000, 0};
    for (int c = 0; c < 8; ++c)
        grdCancel.ColWidth(c, widths[c]);
}

void frmCancellation::ChkHideShow_Click() {
    const bool show = ChkHideShow.Value() == ui::vbChecked;
    grdCancel.Redraw(false);
    for (int r = 1; r < grdCancel.Rows(); ++r)
        if (grdCancel.TextMatrix(r, kFlag) == "1" && r != marked_) grdCancel.RowHeight(r, show ? 240 : 0);
    grdCancel.Redraw(true);
}

void frmCancellation::txtSearch_Change() {
    int col;
    switch (cmbSearch.ListIndex()) {
    case 0:
        col = kPatient;
        break;
    case 1:
        col = kCancelIdCol;
        break;
    case 2:
        col = kMember;
        break;
    default:
        return;
    }
    const std::string text = txtSearch.Text();
    for (int r = 1; r < grdCancel.Rows(); ++r)
        if (grdCancel.TextMatrix(r, col).compare(0, text.size(), text) == 0) {
            grdCancel.Row(r);
            grdCancel.TopRow(r);
            return;
        }
}

void frmCancellation::txtSearch_KeyPress(int& keyAscii) {
    // Typed letters become capitals, for instance 'a' (97) less 32 is 'A' (65), which suits the
    // case-sensitive search; an apostrophe becomes a space.
    if (keyAscii == '\'') keyAscii = ' ';
    else if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
}

void frmCancellation::grdCancel_KeyPress(int& keyAscii) {
    if (keyAscii != ' ') return;
    // The space is used up here, so the key acts only as a double-click on the current row.
    keyAscii = 0;
    grdCancel_DblClick();
}

// A not-cancelled row is marked and waits for its reason; a cancelled row in view is restored once the
// clerk confirms it. A row the list hides (a search can make one current) is never acted on.
void frmCancellation::grdCancel_DblClick() {
    const int r = grdCancel.Row();
    if (r < 1 || r >= grdCancel.Rows() || grdCancel.TextMatrix(r, kCancelIdCol).empty()) return;
    if (grdCancel.RowHeight(r) == 0) return;
    // Must run before the flag is read. On a second double-click of the marked row it puts the
    // flag back to "0", so the row is marked afresh and not taken for a cancelled one to restore.
    if (marked_ != 0) AbandonMark();
    const std::string id = rt::Trim(grdCancel.TextMatrix(r, kCancelIdCol));
    if (grdCancel.TextMatrix(r, kFlag) != "1") {
        marked_ = r;
        // Kept so that AbandonMark can put the remarks back; it also fills the reason box as a
        // starting text.
        markedReason_ = grdCancel.TextMatrix(r, kReason);
        grdCancel.TextMatrix(r, kFlag, "1");
        grdCancel.CellPicture(ImgCancelled.Picture());
        txtRemarks.Text(markedReason_);
        pc1.Visible(true);
        txtRemarks.SetFocus();
        return;
    }
    if (ui::MsgBox("Restore the Claim Form 1 of " + id + " " + rt::Trim(grdCancel.TextMatrix(r, kPatient)) + "?",
                   ui::vbYesNo | ui::vbQuestion, "Message") != ui::vbYes)
        return;
    // The database comes first: if the write fails, the row keeps its cancelled look, in step with
    // what is stored.
    if (!Write(id, false, "")) return;
    grdCancel.TextMatrix(r, kFlag, "0");
    grdCancel.Row(r);
    grdCancel.CellPicture(ImgAccept.Picture());
    grdCancel.TextMatrix(r, kReason, "");
}

void frmCancellation::txtRemarks_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        cmdOk_Click();
    } else if (keyAscii == ui::vbKeyEscape) {
        keyAscii = 0;
        AbandonMark();
        grdCancel.SetFocus();
    } else if (keyAscii >= 'a' && keyAscii <= 'z') {
        keyAscii -= 'a' - 'A';
    }
}

// The marked row goes back to what it was; nothing is written.
void frmCancellation::AbandonMark() {
    pc1.Visible(false);
    // A mark beyond the last row no longer points at a listed claim, so it is dropped without
    // touching the grid.
    if (marked_ == 0 || marked_ >= grdCancel.Rows()) {
        marked_ = 0;
        return;
    }
    // CellPicture acts on the current row, so the marked row is made current to clear its picture
    // and the clerk's own row is then restored.
    const int r = marked_, current = grdCancel.Row();
    marked_ = 0;
    // Only rows whose flag was not "1" get marked, so "0" returns the row to not cancelled.
    grdCancel.TextMatrix(r, kFlag, "0");
    grdCancel.TextMatrix(r, kReason, markedReason_);
    grdCancel.Row(r);
    grdCancel.CellPicture(ui::Picture());
    grdCancel.Row(current);
}

// OK cancels the row that was marked, whichever row is current now.
void frmCancellation::cmdOk_Click() {
    if (marked_ == 0 || marked_ >= grdCancel.Rows()) {
        pc1.Visible(false);
        marked_ = 0;
        return;
    }
    const int r = marked_;
    const std::string reason = rt::Trim(txtRemarks.Text());
    // A failed write leaves the mark and the reason panel as they are, so the clerk can press OK
    // again or give up with Esc.
    if (!Write(rt::Trim(grdCancel.TextMatrix(r, kCancelIdCol)), true, reason)) return;
    marked_ = 0;
    grdCancel.TextMatrix(r, kReason, reason);
    // The row drops out of view at once. Its flag has been "1" since it was marked, so ticking the
    // check box later brings it back like any other cancelled row.
    grdCancel.RowHeight(r, 0);
    pc1.Visible(false);
}

// The quality record, the form, the audit row and the stamp check share one transaction, and
// Commit comes last. An exception on the way skips Commit, shows the message and returns false,
// which tells the callers to leave the grid alone.
bool frmCancellation::Write(const std::string& idNum, bool cancel, const std::string& reason) {
    const std::string user = app::EmployeeCode();
    try {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        if (app::profile::TracksQualityObjective())
            c.Execute("Update Medicare..tbQualityObjective set Remarks = " + db::Quote(reason) +
                      ", CancelForm1 = " + db::Quote(cancel ? "1" : "0") + " where IDNum = " + db::Quote(idNum));
        // Cancel and restore fill separate user and date columns, so a restore clears the remarks
        // but leaves who cancelled the form, and when, on record.
        if (cancel)
            c.Execute("Update Medicare..tbMedForm1 Set Cancelled = '1', CancelledRemarks = " + db::Quote(reason) +
                      "," + "CancelledBy = " + db::Quote(user) + ", CancelledDate = getDate() Where IDNum = " +
                      db::Quote(idNum));
        else
            c.Execute("Update Medicare..tbMedForm1 Set Cancelled = '0', CancelledRemarks = ''," +
                      std::string("UncancelledBy = ") + db::Quote(user) +
                      ", UncancelledDate = getDate() Where IDNum = " + db::Quote(idNum));
        app::InsertLog(user, "Adm#: " + idNum + (cancel ? " - Cancel Form 1 - " + reason : " - Restore Form 1"),
                       idNum);
        // Refused when another workstation saved, cancelled or restored the form since it was listed.
        stamps_.Saved(c, ListedForm1(idNum));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "Message");
        return false;
    }
    return true;
}

} // namespace accounts
