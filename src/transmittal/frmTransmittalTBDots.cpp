/*
 * Runs a window that lists one date's TB-Dots claims, lets the user add, change or delete lines,
 * records the whole list on that date in one transaction and then opens the letter. Loading a date
 * fills the grid, recorded_ and stamps_ together: recorded_ tells lines already on the date's
 * transmittal from lines only typed in, and stamps_ lets generation refuse claims changed
 * elsewhere. The last grid line is a blank entry row, and the caption of cmdAdd doubles as the
 * mode: "&Add" appends there, any other caption overwrites the selected line. Adding passes the
 * claim from its checks to the grid through the shared claim object, so the claim must be opened
 * first.
 */
#include "transmittal/frmTransmittalTBDots.h"

#include <cmath>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "print/HandOver.h"
#include "print/frmView2.h"
#include "app/ListTable.h"
#include "transmittal/TakeOff.h"
#include "transmittal/WindowHelpers.h"

namespace transmittal {

frmTransmittalTBDots::frmTransmittalTBDots() : ui::Form("frmTransmittalTBDots") {
    Caption("Transmittal Report for TB-Dots Patient");
    Width(8535);
    Height(8190);
    StartUpPosition(2);
    KeyPreview(true);
    EscCloses(true);

    Frame1.Caption("&1. Admission No. Entry");
    Frame1.Move(120, 60, 4095, 1095);
    txtAdmNum.Move(120, 360, 2535, 375);
    cmdAdd.Caption("&Add");
    cmdAdd.Move(2760, 330, 1215, 435);
    Frame2.Caption("&3. Transmittal Date");
    Frame2.Move(4320, 60, 2295, 1095);
    dpTransDate.Move(120, 360, 2055, 375);
    dpTransDate.Format(ui::dtpCustom);
    dpTransDate.CustomFormat("MM/dd/yyyy");
    Frame4.Caption("&2. Claims for Transmittal");
    Frame4.Move(120, 1200, 8175, 5775);
    flexMSHEntry.Move(120, 300, 7935, 5295);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(120, 7080, 1215, 435);
    cmdGenerate.Caption("&Generate Transmittal Report");
    cmdGenerate.Move(1440, 7080, 3255, 435);
    cmdClose.Caption("&Close");
    cmdClose.Move(6840, 7080, 1455, 435);

    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdClose.Click = [this] { Unload(); };
    // The key comes by reference, so the handler can change it or drop it: 0 swallows Enter, and a
    // small letter is turned into its capital ('a' is 97, less 32 gives 65, 'A').
    txtAdmNum.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) {
            // Enter adds: a claim typed while a line is selected goes below the list, never over that line.
            k = 0;
            cmdAdd.Caption("&Add");
            cmdAdd_Click();
            return;
        }
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    };
    txtAdmNum.Change = [this] {
        // Typing decides the button's state in add mode only; in change mode it stays as
        // SelectionMoved left it.
        if (cmdAdd.Caption() == "&Add") cmdAdd.Enabled(!txtAdmNum.Text().empty());
    };
    // A new date rebuilds the list from the database, so lines typed in but not yet generated are
    // dropped.
    dpTransDate.Change = [this] { LoadList(dpTransDate.Value()); };
    // A plain click passes false: on a claim line it switches the caption but does not enable the
    // button, as entering a cell or focusing the grid does.
    flexMSHEntry.Click = [this] { SelectionMoved(false); };
    flexMSHEntry.EnterCell = [this] { SelectionMoved(true); };
    flexMSHEntry.GotFocus = [this] { SelectionMoved(true); };
    flexMSHEntry.LeaveCell = [this] { app::SetGridSelectionColor(flexMSHEntry, false, ui::vbWindowText); };
}

void frmTransmittalTBDots::Form_Load() {
    const rt::DateTime now = rt::DateTime::Now();
    // Rebuilt from year, month and day to drop the time, so that the limit and the starting value
    // are both plain today.
    const rt::DateTime today = rt::DateTime::FromParts(now.Year(), now.Month(), now.Day());
    dpTransDate.MaxDate(today);
    dpTransDate.Value(today);
    cmdAdd.Enabled(false);
    txtAdmNum.Text("");
    LoadList(dpTransDate.Value());
}

void frmTransmittalTBDots::Form_QueryUnload(int& Cancel, int) {
    // Only No sets Cancel, which keeps the window open.
    if (ui::MsgBox("Are sure to close Transmittal Report windows?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") ==
        ui::vbNo)
        Cancel = 1;
}

// ---- The list ---------------------------------------------------------------------------------------------

void frmTransmittalTBDots::ClearGrid() {
    flexMSHEntry.Clear();
    flexMSHEntry.Rows(2);
    flexMSHEntry.FixedRows(1);
    flexMSHEntry.FixedCols(1);
    flexMSHEntry.FormatString("># |<Adm. # |<Patient Name |<Member Name");
    // The format string names four columns; the fifth, index 4, is hidden by its zero width and
    // holds the transmittal number a claim was listed with, which generation compares.
    flexMSHEntry.Cols(5);
    // The visible columns add up to 17 tenths of the grid's width, so the list scrolls sideways: a
    // width of 7935 gives w = 794 and columns of 794, 1588, 5558 and 5558.
    const int w = static_cast<int>(std::lround(flexMSHEntry.Width() / 10.0));
    const int widths[] = {w, 2 * w, 7 * w, 7 * w, 0};
    for (int c = 0; c < 5; ++c)
        flexMSHEntry.ColWidth(c, widths[c]);
    RowNumber();
}

void frmTransmittalTBDots::RowNumber() {
    // Starts at 1 because row 0 is the heading; the blank entry row gets a number too.
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        flexMSHEntry.TextMatrix(r, 0, std::to_string(r));
}

void frmTransmittalTBDots::LoadList(const rt::DateTime& transDate) {
    flexMSHEntry.Redraw(false);
    ClearGrid();
    // The admission numbers and stamps of the former date must go with its lines. A number left
    // behind would make a claim typed in for the new date count as already recorded on it.
    recorded_.clear();
    stamps_.Forget();
    app::ReadSnapshot snapshot; // the list and its claims' stamps of one moment
    auto rs = app::Connection().Open("Medic_TBDotsTransmittalList " + db::QuoteDate(transDate));
    if (rs.IsEOF()) {
        ClearGrid();
        flexMSHEntry.TextMatrix(1, 0, "1");
    } else {
        flexMSHEntry.DataSource(app::ListTable(rs));
        // This blank line is the entry row: SelectionMoved knows it by being last, and
        // AddPatientToGrid writes the next claim into it.
        flexMSHEntry.AddItem("");
        // The column count and the hidden width are set again once the data is bound, so that
        // column 4 exists and stays out of sight whatever the result brought.
        flexMSHEntry.Cols(5);
        flexMSHEntry.ColWidth(4, 0);
        RowNumber();
        for (int r = 1; r < flexMSHEntry.Rows(); ++r)
            if (!rt::Trim(flexMSHEntry.TextMatrix(r, 1)).empty())
                recorded_.insert(rt::Trim(flexMSHEntry.TextMatrix(r, 1)));
        // Must run before the snapshot ends: stamps read later could already include another
        // workstation's change that the list does not show.
        ReadTransmittalClaims(stamps_, std::vector<std::string>(recorded_.begin(), recorded_.end()));
    }
    snapshot.End();
    // The selection ends on the entry row, and the caption and Delete button are set to match it
    // below, so a fresh list starts in add mode.
    flexMSHEntry.Row(flexMSHEntry.Rows() - 1);
    app::SetGridSelectionColor(flexMSHEntry, true, ui::vbWindowText);
    flexMSHEntry.Redraw(true);
    cmdAdd.Caption("&Add");
    cmdDelete.Enabled(false);
}

std::int16_t frmTransmittalTBDots::SearchFromList(const std::string& idNum) const {
    const std::string wanted = rt::Trim(idNum);
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        if (rt::Trim(flexMSHEntry.TextMatrix(r, 1)) == wanted) return static_cast<std::int16_t>(r);
    // Row 0 is the heading and is not searched, so 0 can stand for "not found".
    return 0;
}

bool frmTransmittalTBDots::ThereAreEntries() const {
    // The entry row is blank, so a list holding nothing else counts as empty.
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        if (!flexMSHEntry.TextMatrix(r, 1).empty()) return true;
    return false;
}

bool frmTransmittalTBDots::LoadedRow(int row) const {
    // Looks up the admission number, not the row position, so the answer stays right when deleting
    // a line moves the others up.
    return recorded_.count(rt::Trim(flexMSHEntry.TextMatrix(row, 1))) > 0;
}

void frmTransmittalTBDots::SelectionMoved(bool enable) {
    // With Rows() at 4, rows 1 and 2 hold claims and row 3 is the entry row: selecting row 3 means
    // adding, with nothing to delete, while rows 1 and 2 can be changed or deleted.
    if (flexMSHEntry.Row() == flexMSHEntry.Rows() - 1) {
        cmdAdd.Caption("&Add");
        cmdAdd.Enabled(!txtAdmNum.Text().empty());
        cmdDelete.Enabled(false);
    } else {
        cmdAdd.Caption("&Change");
        if (enable) cmdAdd.Enabled(true);
        cmdDelete.Enabled(true);
    }
    app::SetGridSelectionColor(flexMSHEntry, true, ui::vbWindowText);
}

// ---- Adding -----------------------------------------------------------------------------------------------

bool frmTransmittalTBDots::isTBDotsPatient(const std::string& idNum) {
    auto rs = app::Connection().Open("Select isTBDotsPatient from Medicare..tbMedPatient where IDNum = " +
                                     db::Quote(rt::Trim(idNum)));
    // A claim that is not found, or whose flag is null, counts as not TB-Dots. IsEOF is tested
    // first because without a row there is no field to read.
    return !rs.IsEOF() && !rs.Fields("isTBDotsPatient").IsNull() && rs.Fields("isTBDotsPatient").ToBool();
}

void frmTransmittalTBDots::Refuse(const std::string& message) {
    ui::MsgBox(message, ui::vbInformation, "MESSAGE");
    txtAdmNum.Text("");
    txtAdmNum.SetFocus();
}

void frmTransmittalTBDots::cmdAdd_Click() {
    const std::string id = rt::Trim(txtAdmNum.Text());
    // The search covers the selected line as well, so in change mode retyping that line's own
    // number is refused too.
    if (const int n = SearchFromList(id); n > 0)
        return Refuse(id + " is already in line number " + std::to_string(n) + ".");
    // The claim's stamp before what is read of it: a claim another workstation puts on a transmittal after
    // this check refuses the generation.
    stamps_.Read(app::Connection(), TransmittalClaim(id));
    if (const std::string tagged = app::GetTransmittalTagDate(id); !tagged.empty())
        return Refuse("Patients already transmitted.! " + tagged);
    if (!isTBDotsPatient(id)) return Refuse("Record does not belong to TBDots Patient! ");
    suite::ClaimObject& claim = app::ClaimObject();
    // Fills the shared claim object, which the member check below and AddPatientToGrid both read;
    // neither may run before it.
    if (!claim.OpenClaim(id)) return Refuse(ClaimNotFound(id));
    if (claim.Member.MemberNumber.empty()) return Refuse("You have not yet entered data for member.");
    // A claim read from the date's transmittal stays on it whatever the list shows: replacing its line
    // would hide a transmitted claim from the letter.
    if (cmdAdd.Caption() != "&Add" && LoadedRow(flexMSHEntry.Row())) return Refuse("Delete the claim first.");
    AddPatientToGrid();
}

void frmTransmittalTBDots::AddPatientToGrid() {
    const suite::ClaimObject& claim = app::ClaimObject();
    // Change mode overwrites the selected line in place: no line is added, and the count and
    // numbering stay as they are.
    if (cmdAdd.Caption() != "&Add") {
        const int r = flexMSHEntry.Row();
        flexMSHEntry.TextMatrix(r, 1, claim.IDNumber);
        flexMSHEntry.TextMatrix(r, 2, claim.PatientName());
        txtAdmNum.Text("");
        flexMSHEntry.SetFocus();
        return;
    }
    app::SetGridSelectionColor(flexMSHEntry, false, ui::vbWindowText);
    // With Rows() at 4, last is 3: the claim goes into row 3, AddItem makes a blank row 4, which
    // is numbered "4" and selected as the new entry row.
    const int last = flexMSHEntry.Rows() - 1;
    flexMSHEntry.TextMatrix(last, 1, claim.IDNumber);
    flexMSHEntry.TextMatrix(last, 2, claim.PatientName());
    flexMSHEntry.AddItem("");
    flexMSHEntry.TextMatrix(last + 1, 0, std::to_string(last + 1));
    flexMSHEntry.Row(last + 1);
    app::SetGridSelectionColor(flexMSHEntry, true, ui::vbWindowText);
    txtAdmNum.Text("");
    txtAdmNum.SetFocus();
}

// ---- Deleting -----------------------------------------------------------------------------------------------

void frmTransmittalTBDots::cmdDelete_Click() {
    const int row = flexMSHEntry.Row();
    const std::string id = rt::Trim(flexMSHEntry.TextMatrix(row, 1));
    if (row < 1 || id.empty()) return; // the entry row holds no claim
    if (LoadedRow(row)) {
        // On the date's transmittal: taken off as every transmittal window does it.
        TakeOffRequest off;
        off.idNum = id;
        off.remarks = "Deleted TBDots Patient for transmittal";
        off.question = "Are you sure to delete?";
        off.title = "MESSAGE";
        off.icon = ui::vbQuestion;
        off.stamps = &stamps_;
        // When the claim is not taken off, the line and its place in recorded_ both stay, so the
        // window still shows it as transmitted.
        if (!TakeOffTransmittal(off)) return;
        // Without this, the same claim typed in again would pass for one read from the date's
        // transmittal.
        recorded_.erase(id);
    } else {
        // Typed in and not generated yet: only the line goes, nothing is stored for it.
        if (ui::MsgBox("Are you sure to delete?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") != ui::vbYes) return;
    }
    flexMSHEntry.RemoveItem(row);
    // The lines below the removed one have moved up and still carry their old numbers.
    RowNumber();
}

// ---- Generating --------------------------------------------------------------------------------------------

void frmTransmittalTBDots::InsertTransmittal(const std::string& strId, const std::string& strUserID,
                                             const std::string& datTransDate, bool blnRefiled, int BatchTrans) {
    app::Connection().Execute("Medic_InsertTransmittal " + db::Quote(strId) + ", " + db::Quote(strUserID) + ", " +
                              db::Quote(datTransDate) + ", " + (blnRefiled ? "True" : "False") + "," +
                              rt::PlainNumber(BatchTrans));
}

void frmTransmittalTBDots::cmdGenerate_Click() {
    if (!ThereAreEntries()) {
        ui::MsgBox("There are not entries.", ui::vbInformation, "MESSAGE");
        txtAdmNum.SetFocus();
        return;
    }
    const std::string user = app::EmployeeCode();
    const std::string day = rt::UsDate(dpTransDate.Value());
    // Every claim of the list goes on the date's transmittal, or none does.
    try {
        // Runs before the transaction opens and so is not part of it. The same call after the
        // letter takes the claims back again.
        app::ClaimObject().PrepareTransmittal(user, day);
        db::Transaction t(app::Connection());
        // A listed claim put on a transmittal (or saved) on another workstation since it was listed refuses
        // the whole generation.
        for (int r = 1; r < flexMSHEntry.Rows(); ++r)
            if (const std::string id = rt::Trim(flexMSHEntry.TextMatrix(r, 1)); !id.empty())
                stamps_.Saved(app::Connection(), TransmittalClaim(id));
        // A claim put on another transmittal since it was listed (another day, or a number other than the
        // one it was listed with) is not moved onto this one. A claim read from this date's transmittal is
        // this window's own, even where an ordinary letter numbered it before.
        std::string taken;
        for (int r = 1; r < flexMSHEntry.Rows(); ++r) {
            const std::string id = rt::Trim(flexMSHEntry.TextMatrix(r, 1));
            if (id.empty()) continue;
            // Finds a row only if the claim is tagged and dated now, so no row means it is free.
            // Style 101 gives the day as mm/dd/yyyy text, which has to match the form of day
            // because the two are compared as strings.
            auto rs = app::Connection().Open(
                "Select isnull(TransmittalNum,'') Number, convert(varchar(10), TransDate, 101) Day from "
                "Medicare..tbMedPatient where IDNum = " +
                db::Quote(id) + " and isnull(TagTransmittal,0) = 1 and TransDate is not null");
            if (rs.IsEOF()) continue;
            const std::string number = rt::Trim(rs.Fields("Number").Text());
            // Column 4 counts only for claims read from the date; a typed line is treated as
            // listed without a number.
            const std::string listedNumber = recorded_.count(id) ? rt::Trim(flexMSHEntry.TextMatrix(r, 4)) : "";
            // A claim typed in (not read from the date's transmittal) that is on one now was put there by
            // another workstation, be it this very date's.
            if (rs.Fields("Day").Text() != day || number != listedNumber || !recorded_.count(id))
                taken += (taken.empty() ? "" : ", ") + id;
        }
        // Thrown before the first write of the loop below, and caught by the handler that shows
        // the message.
        if (!taken.empty()) throw db::Error("These claims are already on a transmittal: " + taken + ".", {});
        for (int r = 1; r < flexMSHEntry.Rows(); ++r) {
            const std::string id = rt::Trim(flexMSHEntry.TextMatrix(r, 1));
            if (id.empty()) continue;
            // Both calls for a claim run in the one transaction, so a failure on a later line also
            // undoes the lines already done.
            app::Connection().Execute("Medic_UpdateTransmittal " + db::Quote(id) + "," + db::Quote(user) + "," +
                                      db::QuoteDate(dpTransDate.Value()) + ",False,1," + db::Quote("O"));
            InsertTransmittal(id, user, day, false, 1);
        }
        t.Commit();
    } catch (const db::Error& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "MESSAGE");
        return;
    }
    // Only after the commit do typed lines count as recorded: from here on deleting one goes
    // through TakeOffTransmittal, and changing one is refused.
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        if (!rt::Trim(flexMSHEntry.TextMatrix(r, 1)).empty()) recorded_.insert(rt::Trim(flexMSHEntry.TextMatrix(r, 1)));

    // The letter; the claims handed to it are taken back whatever the viewer does.
    auto handBack = [&] { app::ClaimObject().PrepareTransmittal(user, day); };
    try {
        const suite::ClaimObject& claim = app::ClaimObject();
        auto& v = print::HandOver<print::frmView2>();
        v.WhatReport = 13;
        v.Title = "Transmittal Letter";
        v.UserID = user;
        v.Signatory = rt::UCase(claim.Signatory.SignatoryName);
        v.OffCap = claim.Signatory.OfficialCapacity;
        // Modal, so the claims stay handed over until the viewer closes; the values above must be
        // set before it.
        v.Show(ui::vbModal);
    } catch (...) {
        // An error in the viewer still takes the claims back before it travels on; the normal path
        // does so below.
        handBack();
        throw;
    }
    handBack();
}

} // namespace transmittal
