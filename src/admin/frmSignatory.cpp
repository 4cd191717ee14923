/*
 * Lists the signatories in a grid and lets the user add, edit, delete or switch them, with a
 * second modal window for typing the details. The list window fills the entry window's public
 * fields before showing it, the entry window loads and saves on its own, and Updated() tells the
 * list afterwards whether to reload. Edits and status switches share record stamps, so a save
 * based on outdated data is refused. After an edit, a delete or a switch, the claim object, if
 * there is one, is told to pick its signatory again.
 */
#include "admin/frmSignatory.h"

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "lookup/GridRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"

namespace admin {

namespace {
// The order matches the headings in FormatString and the columns of the bound rows. TextMatrix
// reads the cells by these numbers, so all three must change together.
enum SignatoryColumn { ColSignatoryName, ColCapacity, ColStatus, ColCode, ColTransmittal };
}

// ---- the list ----

frmSignatory::frmSignatory() : ui::Form("frmSignatory") {
    Caption("Signatory BuildFile");
    Move(0, 0, 10500, 6300);
    StartUpPosition(2);
    // The form sees keys before the focused control does, which lets Escape close the window from
    // wherever the focus is.
    KeyPreview(true);
    flexMSHList.Move(120, 120, 10155, 4935);
    flexMSHList.SelectionMode(1);
    cmdAdd.Caption("&Add");
    cmdAdd.Move(4800, 5280, 1275, 420);
    cdmEdit.Caption("&Edit");
    cdmEdit.Move(6180, 5280, 1275, 420);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(7560, 5280, 1275, 420);
    Command1.Caption("&Close");
    Command1.Move(8940, 5280, 1275, 420);

    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cdmEdit.Click = [this] { cdmEdit_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    Command1.Click = [this] { Unload(); };
    // A double-click switches only in the Status column, while Space switches the current row
    // whatever its column.
    flexMSHList.DblClick = [this] {
        if (flexMSHList.Col() == ColStatus) ToggleStatus();
    };
    flexMSHList.KeyDown = [this](int& k, int) {
        if (k == ui::vbKeySpace) {
            // Zeroing the key code swallows the key, so the grid does not act on it as well.
            k = 0;
            ToggleStatus();
        }
    };
}

void frmSignatory::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

// Rebuilds the grid from nothing: headings and widths are set again after Clear, then the rows are
// bound. The selected row is not restored here; ToggleStatus does that itself.
void frmSignatory::SignatoryList() {
    flexMSHList.Clear();
    flexMSHList.FixedCols(0);
    flexMSHList.FormatString("Name |<Official Capacity |< Status |<Code  |<TransSig");
    // One heading row and one empty row, which is what stays on screen when there are no
    // signatories.
    flexMSHList.Rows(2);
    const int widths[] = {3500, 3500, 1000, 1000, 1000};
    for (int c = 0; c < 5; ++c)
        flexMSHList.ColWidth(c, widths[c]);
    auto rs = app::Connection().Open("Medicare..Medic_SignatoryList");
    // An empty result leaves the grid disabled with its blank row. The next load that finds rows
    // enables it again.
    if (rs.IsEOF()) {
        flexMSHList.Enabled(false);
        return;
    }
    lookup::BindRows(flexMSHList, rs);
    flexMSHList.Enabled(true);
}

// Row 0 holds the headings, so valid rows start at 1. The returned code is trimmed, and callers
// take an empty string to mean that nobody is selected.
std::string frmSignatory::CurrentCode() const {
    const int r = flexMSHList.Row();
    if (r < 1 || r >= flexMSHList.Rows()) return {};
    const std::string code = rt::Trim(flexMSHList.TextMatrix(r, ColCode));
    return rt::IsNumeric(code) ? code : std::string();
}

// The code goes into the statement as a plain number rather than quoted text, so callers pass what
// CurrentCode has already checked as numeric.
bool frmSignatory::Exists(const std::string& code) {
    return !app::Connection()
                .Open("select Code from Medicare..tbMedSignatory where Code = " +
                      rt::PlainNumber(rt::Val(code)))
                .IsEOF();
}

void frmSignatory::cmdAdd_Click() {
    auto& entry = ui::Forms::Get<frmEntrySignatory>();
    // Mode and the fields must be set before Show, because the entry window's Form_Load reads
    // them. Show is modal, so Updated() is read only after the window has closed.
    entry.Mode = 1;
    entry.SignatoryName.clear();
    entry.OfficialCapacity.clear();
    entry.code = 0;
    entry.Show(ui::vbModal);
    if (entry.Updated()) SignatoryList();
}

// Edit, Delete and the status switch work on a signatory's row only: the empty row of an empty list, or a
// row whose code is not a number, names nobody.
void frmSignatory::cdmEdit_Click() {
    const std::string code = CurrentCode();
    if (code.empty()) {
        ui::MsgBox("Select a signatory first.", ui::vbInformation);
        return;
    }
    const int r = flexMSHList.Row();
    auto& entry = ui::Forms::Get<frmEntrySignatory>();
    entry.Mode = 2;
    entry.SignatoryName = flexMSHList.TextMatrix(r, ColSignatoryName);
    entry.OfficialCapacity = flexMSHList.TextMatrix(r, ColCapacity);
    entry.code = static_cast<int>(rt::Val(code));
    // The list shows an active signatory as "X" and a transmittal one as "YES". These values are a
    // fallback: Form_Load replaces them with the stored ones when the signatory still exists.
    entry.chekStatus.Value(rt::Trim(flexMSHList.TextMatrix(r, ColStatus)) == "X" ? ui::vbChecked
                                                                                 : ui::vbUnchecked);
    entry.chkTransmittalSig.Value(
        rt::Trim(flexMSHList.TextMatrix(r, ColTransmittal)) == "YES" ? ui::vbChecked : ui::vbUnchecked);
    entry.Show(ui::vbModal);
    // Unlike an add, an edit may alter the signatory the claim forms are using, so the claim
    // object is refreshed along with the list.
    if (entry.Updated()) SignatoriesChanged();
}

void frmSignatory::cmdDelete_Click() {
    if (!app::ValidatedWhenAsked("Delete Signatory")) return;
    const std::string code = CurrentCode();
    if (code.empty()) {
        ui::MsgBox("Select a signatory first.", ui::vbInformation);
        return;
    }
    if (ui::MsgBox("Are you sure to delete?", ui::vbYesNo | ui::vbQuestion) != ui::vbYes) return;
    app::Connection().Execute("Medic_SignatoryDelete " + db::Quote(code));
    SignatoriesChanged();
}

// Switches the stored status, reloads the list to learn the outcome, then passes it to the claim
// object. The new state is read back from the list, not computed here.
void frmSignatory::ToggleStatus() {
    const std::string code = CurrentCode();
    if (code.empty()) return;
    const int r = flexMSHList.Row();
    // The list may be older than a delete made elsewhere. Checking first gives a clear message and
    // a fresh list instead of a switch that touches nobody.
    if (!Exists(code)) {
        ui::MsgBox("Signatory " + code + " no longer exists.", ui::vbInformation);
        SignatoryList();
        return;
    }
    try {
        // The switch and the raised stamp belong together: Commit is reached only when both
        // statements have run.
        db::Transaction t(app::Connection());
        app::Connection().Execute("Medic_SignatoryUpdate " + db::Quote(flexMSHList.TextMatrix(r, ColCode)));
        // An edit of the signatory open elsewhere is refused its save, not written over this switch.
        db::RecordStamps::CountUp(app::Connection(), db::StampedRecord::Signatory(code));
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(e.what(), ui::vbOKOnly | ui::vbCritical);
        return;
    }
    SignatoryList();
    // A signatory switched on signs the claim forms from now on; one switched off signs no more (the active
    // signatory of the lowest code takes over when it was the one chosen).
    bool active = false;
    // The reload may have moved the signatory to another row, so it is found by its code. Its row
    // is selected again, and active stays false if it is no longer listed.
    for (int i = 1; i < flexMSHList.Rows(); ++i)
        if (rt::Trim(flexMSHList.TextMatrix(i, ColCode)) == code) {
            active = rt::Trim(flexMSHList.TextMatrix(i, ColStatus)) == "X";
            flexMSHList.Row(i);
        }
    auto& claim = app::Shared().ClassMedicareObject;
    // Without a claim object there is no current signatory to replace.
    if (!claim) return;
    if (active)
        claim->ChooseSignatory(code);
    else
        claim->ReloadSignatory();
}

// An edit or a delete may touch the current signatory: the claim forms sign with what the file now holds.
void frmSignatory::SignatoriesChanged() {
    SignatoryList();
    if (auto& claim = app::Shared().ClassMedicareObject) claim->ReloadSignatory();
}

// ---- the entry ----

frmEntrySignatory::frmEntrySignatory() : ui::Form("frmEntrySignatory") {
    Caption("Add Signatory");
    Move(0, 0, 6600, 3300);
    StartUpPosition(2);
    KeyPreview(true);
    const char* labels[] = {"&Name", "&Official Capacity", "Code"};
    // Rows are 420 apart, so the boxes stand at 120, 540 and 960, with each label 45 lower than
    // its box.
    for (int i = 0; i < 3; ++i) {
        lblSignatory(i).Caption(labels[i]);
        lblSignatory(i).Move(120, 165 + 420 * i, 1600, 255);
        txtSignatory(i).Move(1800, 120 + 420 * i, 4515, 315);
        txtSignatory(i).TabIndex(i);
    }
    txtSignatory(2).Width(1200);
    // The user must not type here: cmdSave_Click tells an add from an edit by the text "NEW" in
    // this box.
    txtSignatory(2).Locked(true);
    chekStatus.Caption("Active");
    chekStatus.Move(1800, 1440, 1200, 255);
    chekStatus.TabIndex(3);
    chkTransmittalSig.Caption("Transmittal Signatory");
    chkTransmittalSig.Move(3120, 1440, 2400, 255);
    chkTransmittalSig.TabIndex(4);
    cmdSave.Caption("&Save");
    cmdSave.Move(3600, 2100, 1275, 420);
    cmdSave.TabIndex(5);
    cmdClose.Caption("&Close");
    cmdClose.Move(5000, 2100, 1275, 420);
    cmdClose.TabIndex(6);
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmEntrySignatory::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

void frmEntrySignatory::Form_Load() {
    // Cleared on load, so that closing the window without saving does not report an earlier save.
    updated_ = false;
    if (Mode == 1) {
        Caption("Add Signatory");
        txtSignatory(0).Text("");
        txtSignatory(1).Text("");
        txtSignatory(2).Text("NEW");
        // A new signatory starts active; the list switches it off afterwards.
        chekStatus.Value(ui::vbChecked);
        chekStatus.Enabled(false);
    } else {
        Caption("Edit Signatory");
        txtSignatory(0).Text(SignatoryName);
        txtSignatory(1).Text(OfficialCapacity);
        txtSignatory(2).Text(std::to_string(code));
        chekStatus.Enabled(true);
        // The signatory as it is stored now (the list may have been read long before), with its stamp taken
        // first: a save made elsewhere since is told apart. A signatory deleted meanwhile keeps the list's.
        const std::string digits = std::to_string(code);
        // Stamps of a signatory edited before are dropped, leaving only the one read next.
        stamps_.Forget();
        stamps_.Read(app::Connection(), db::StampedRecord::Signatory(digits));
        auto rs = app::Connection().Open("select Name, OfficialCapacity, Status, isTransmittal from "
                                         "Medicare..tbMedSignatory where Code = " +
                                         digits);
        if (!rs.IsEOF()) {
            txtSignatory(0).Text(rs.Fields("Name").Text());
            txtSignatory(1).Text(rs.Fields("OfficialCapacity").Text());
            // A null Status counts as inactive, and a null isTransmittal likewise leaves its box
            // unchecked.
            chekStatus.Value(!rs.Fields("Status").IsNull() && rs.Fields("Status").ToBool() ? ui::vbChecked
                                                                                             : ui::vbUnchecked);
            chkTransmittalSig.Value(!rs.Fields("isTransmittal").IsNull() && rs.Fields("isTransmittal").ToBool()
                                        ? ui::vbChecked
                                        : ui::vbUnchecked);
        }
    }
}

// Checks the name, asks for validation where needed, then adds or edits inside one transaction.
// The window closes only after a successful save.
void frmEntrySignatory::cmdSave_Click() {
    const std::string name = rt::Trim(txtSignatory(0).Text());
    // A signatory without a name would sign the claim forms with a blank line.
    if (name.empty()) {
        ui::MsgBox("Please enter the signatory's name.", ui::vbExclamation);
        txtSignatory(0).SetFocus();
        return;
    }
    if (!app::ValidatedWhenAsked("Save Signatory")) return;
    const std::string capacity = rt::Trim(txtSignatory(1).Text());
    const char* status = chekStatus.Value() == ui::vbChecked ? "1" : "0";
    const char* transmittal = chkTransmittalSig.Value() == ui::vbChecked ? "1" : "0";
    db::Connection& c = app::Connection();
    // Failures are collected here and shown after the try block, so the transaction has already
    // ended while the message box waits for the user.
    std::string refused;
    try {
        db::Transaction t(c);
        if (rt::Trim(txtSignatory(2).Text()) == "NEW") {
            // The new code is read and taken in one unit, so two workstations never both take it.
            auto rs = c.Open("select Isnull(max(Code),0)as Code from  Medicare..tbMedSignatory ");
            // With 12 as the highest code the new one is 13. In an empty table Isnull turns the
            // maximum into 0, and the first signatory gets 1.
            const std::string newCode =
                rt::PlainNumber(rs.IsEOF() ? 0.0 : rt::Val(rs.Fields("code").Text()) + 1);
            // No status is passed for a new signatory, which is why Form_Load shows the Active box
            // checked and disabled.
            c.Execute("Medic_SignatoryAdd " + db::Quote(name) + "," + db::Quote(capacity) + "," +
                      db::Quote(newCode) + "," + db::Quote(transmittal));
        } else {
            const std::string digits = std::to_string(code);
            // Checked inside the transaction, so an edit of a signatory deleted meanwhile ends in
            // a message, not in an apparent success.
            if (c.Open("select Code from Medicare..tbMedSignatory where Code = " + digits).IsEOF()) {
                refused = "Signatory " + digits + " no longer exists.";
            } else {
                c.Execute("Medic_SignatoryEdit " + db::Quote(name) + "," + db::Quote(capacity) + "," +
                          db::Quote(digits) + "," + db::Quote(status) + "," + db::Quote(transmittal));
                // Refused when another workstation saved the signatory since this window read it.
                stamps_.Saved(c, db::StampedRecord::Signatory(digits));
            }
        }
        // A refused save leaves the block without a commit.
        if (refused.empty()) t.Commit();
    } catch (const db::ChangedElsewhere& e) {
        // This refusal is shown in its own words, without the prefix that database errors get
        // below.
        refused = e.what();
    } catch (const db::Error& e) {
        refused = "Unable to save the signatory: " + std::string(e.what());
    }
    if (!refused.empty()) {
        // What was typed stays, so that the save can be repeated.
        ui::MsgBox(refused, ui::vbExclamation);
        return;
    }
    // Must be set before the window closes, because the list asks Updated() as soon as Show
    // returns.
    updated_ = true;
    Unload();
}

} // namespace admin
