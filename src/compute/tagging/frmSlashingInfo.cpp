/*
 * Takes an admission from its number to the tagging window. Loading fills the patient header
 * first, because the member type, the save and the hand-over all use the admission number shown
 * there. The SLASHING button then records the case type, clears earlier tags if the box is ticked,
 * and commits both before it fills in frmSlashingNew and shows it modally. Nothing is written
 * until that button is pressed.
 */
#include "compute/tagging/frmSlashingInfo.h"

#include "app/ClaimStamp.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "compute/common/Opening.h"
#include "compute/common/Save.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace compute::tagging {

frmSlashingInfo::frmSlashingInfo() : ui::Form("frmSlashingInfo") {
    Caption("Pharmacy's Slashing ");
    Width(7200);
    Height(4320);
    Frame1.Caption("&Patient Information");
    Frame1.Move(120, 60, 6900, 1455);
    Label1.Caption("Name");
    Label1.Move(120, 300, 1095, 255);
    // The indexes do not follow the layout: 0 is the name, 1 the admission date, 2 the discharge
    // date, 3 the admission number and 4 the account number. Admission() depends on index 3.
    lblPatInfo(0).Move(1260, 300, 5520, 255);
    Label2.Caption("Account #");
    Label2.Move(120, 660, 1095, 255);
    lblPatInfo(4).Move(1260, 660, 2160, 255);
    Label3.Caption("Adm. Date");
    Label3.Move(3540, 660, 1095, 255);
    lblPatInfo(1).Move(4680, 660, 2100, 255);
    Label4.Caption("Adm. #");
    Label4.Move(120, 1020, 1095, 255);
    lblPatInfo(3).Move(1260, 1020, 2160, 255);
    Label5.Caption("Disch. Date");
    Label5.Move(3540, 1020, 1095, 255);
    lblPatInfo(2).Move(4680, 1020, 2100, 255);
    Frame2.Caption("Ty&pe");
    Frame2.Move(120, 1620, 3375, 735);
    cmbType.Style(ui::vbComboDropdownList);
    cmbType.Move(120, 300, 3135, 315);
    Frame3.Caption("Case Type");
    Frame3.Move(3600, 1620, 3420, 735);
    optOrdinary.Caption("A");
    optOrdinary.Move(120, 300, 735, 255);
    optIntensive.Caption("B");
    optIntensive.Move(960, 300, 735, 255);
    optCatastrophic.Caption("C");
    optCatastrophic.Move(1800, 300, 735, 255);
    optD.Caption("D");
    optD.Move(2640, 300, 615, 255);
    chkRecompute.Caption("&Refresh Slashed Item");
    chkRecompute.Move(120, 2520, 3375, 315);
    cmdSlashing.Caption("SLASHING");
    cmdSlashing.ToolTipText("Slashing of Items");
    cmdSlashing.Move(3600, 3000, 1635, 555);
    cmdExit.Caption("EXIT");
    cmdExit.ToolTipText("Exit");
    cmdExit.Move(5385, 3000, 1635, 555);
    cmdExit.Cancel(true);

    cmdSlashing.Click = [this] { cmdSlashing_Click(); };
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmSlashingInfo::Form_Load() {
    // Cleared before LoadInfo so that Admission() cannot pick up a number left from an earlier
    // load when the header is not filled.
    for (int i = 0; i < 5; ++i)
        lblPatInfo(i).Caption("");
    // Clearing tags has to be chosen afresh on each load.
    chkRecompute.Value(0);
    LoadInfo();
    LoadMemberTypes();
    LoadCaseType();
}

void frmSlashingInfo::LoadInfo() {
    app::FillPatientHeader(IdNum, {lblPatInfo(0), lblPatInfo(3), lblPatInfo(1), lblPatInfo(2), &lblPatInfo(4)});
}

std::string frmSlashingInfo::Admission() const {
    const std::string shown = rt::Trim(lblPatInfo(3).Caption());
    return shown.empty() ? rt::Trim(IdNum) : shown;
}

// A member type the list does not hold selects the first one.
void frmSlashingInfo::LoadMemberTypes() {
    cmbType.Clear();
    for (const std::string& name : common::MemberTypeNames())
        cmbType.AddItem(name);
    if (cmbType.ListCount() == 0) return;
    // Member types count from 1 and list rows from 0: type 3 selects row 2, while type 0 gives -1
    // and falls back to row 0.
    const int position = app::GetMemberType(Admission()) - 1;
    cmbType.ListIndex(position >= 0 && position < cmbType.ListCount() ? position : 0);
}

void frmSlashingInfo::LoadCaseType() {
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetPatientCaseType " + db::Quote(IdNum));
    // This default stands when there is no row or the case type is null; a letter not tested below
    // also ends on optOrdinary.
    std::string letter = "O";
    if (!rs.IsEOF() && !rs.Fields("CaseType").IsNull()) letter = rs.Fields("CaseType").Text();
    if (letter == "I")
        optIntensive.Value(true);
    else if (letter == "C")
        optCatastrophic.Value(true);
    else if (letter == "D")
        optD.Value(true);
    else
        optOrdinary.Value(true);
}

// The stored letters differ from the captions: A is saved as O and B as I, while C and D keep
// theirs. LoadCaseType holds the reverse mapping, so change the two together.
std::string frmSlashingInfo::CaseLetter() const {
    if (optOrdinary.Value()) return "O";
    if (optIntensive.Value()) return "I";
    if (optCatastrophic.Value()) return "C";
    if (optD.Value()) return "D";
    return "";
}

void frmSlashingInfo::cmdSlashing_Click() {
    const std::string letter = CaseLetter();
    const std::string admission = Admission();
    const bool refresh = chkRecompute.Value() == 1;
    // Another clerk's saved computation and its distribution stand on the pharmacy's tags as they are:
    // they are not cleared under it (the tagging window shows that clerk's items for viewing only).
    if (refresh) {
        // Checked before anything is written, so a refusal also leaves the case type as it was and
        // the tagging window closed.
        if (common::SavedByAnother(admission)) {
            ui::MsgBox("The computation of this claim was saved by " + app::GetUserName(common::SavedBy(admission)) +
                           ". Only the clerk who saved it can refresh its tagging: the pharmacy's tagged items "
                           "were kept.",
                       ui::vbOKOnly | ui::vbInformation, "Notice");
            return;
        }
    }
    {
        // The case type and the clearing of the pharmacy's tags stand or fall together.
        db::Connection& c = app::Connection();
        // The enclosing block ends the transaction before the modal window opens, so it is not
        // held while the clerk tags.
        db::Transaction t(c);
        c.Execute("Medicare..Medic_InsertUpdatePatientCase " + db::Quote(admission) + "," + db::Quote(letter));
        // The computation saves the case type too: a computation window open on the claim elsewhere read the
        // case type this replaces.
        db::RecordStamps::CountUp(c, db::StampedRecord::Claim(admission));
        if (refresh) {
            app::OthersTaggingChanged(c, admission, app::EmployeeCode());
            // Selected by admission and location only, so the rows go whichever user they belong
            // to.
            c.Execute("Delete Medicare..Medic_DumpCompensable where IDNum = " + db::Quote(admission) +
                      " and LocationID = '20'");
            // The pharmacy's tags are gone: a window that read them may not save over their absence.
            db::RecordStamps::CountUp(c, db::StampedRecord::ChargeTagging(admission, app::EmployeeCode()));
        }
        t.Commit();
    }
    auto& tagging = ui::Forms::Get<frmSlashingNew>();
    // These fields must be set before Show, since the window's Form_Load already reads them.
    tagging.IdNum = admission;
    tagging.CaseType = letter;
    // Turns the row back into the type counted from 1, after a leading blank: row 0 becomes " 1".
    tagging.MedType = " " + std::to_string(cmbType.ListIndex() + 1);
    tagging.PatientType = claims::IsAllDigitsNumber(rt::Trim(IdNum)) ? "INPATIENT" : "OUTPATIENT";
    tagging.Department = "PHARMA";
    // When true, the window lists from Medic_GetNewCompensable instead of Medic_GetCompensableNew.
    // Its Form_Load resets the flag, so it is set on each opening.
    tagging.Refreshed = refresh;
    // With no caller, the window itself tells of a bill changed since the tagging, unless
    // refreshed, and its AutoComputation returns at once.
    tagging.Caller = nullptr;
    tagging.Show(ui::vbModal);
}

} // namespace compute::tagging
