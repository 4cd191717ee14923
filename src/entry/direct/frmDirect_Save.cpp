// Saving the direct filer's window: the option codes, the copy of the window into the claim object, the
// claim columns the window writes itself (TB-DOTS flag, patient days, transmittal category, case type),
// and the Save button, which writes all of it as one unit.
#include <exception>
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/ClaimSave.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/EntryOpen.h"
#include "entry/common/MemberPanel.h"
#include "entry/direct/frmDirect.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry {

// ---- Option codes ---------------------------------------------------------------------------------------------

bool frmDirect::GetPTB() const {
    return optPTBYes.Value() && !optPTBNo.Value();
}

// ---- The claim columns the window keeps itself ----------------------------------------------------------------

void frmDirect::LoadTBDotsFlag(const std::string& mode) {
    const std::string id = db::Quote(rt::Trim(IdNum()));
    if (mode == "A") {
        auto rs = app::Connection().Open(
            "Select isnull(isTBDotsPatient,0) isTBDotsPatient from Medicare..tbMedPatient where IDNum = " + id);
        if (rs.IsEOF()) return;
        if (rs.Fields("isTBDotsPatient").ToDouble() != 0)
            optTBDotsYes.Value(true);
        else
            optTBDotsNo.Value(true);
        stMed.TabEnabled(4, false);
        return;
    }
    app::Connection().Execute(std::string("Update Medicare..tbMedPatient set isTBDotsPatient = ") +
                              (optTBDotsYes.Value() ? "1" : "0") + " where IDNum = " + id);
}

void frmDirect::Medic_GetTransmittalCategory(const std::string& idNum, const std::string& memberTypeName) {
    common::Medic_GetTransmittalCategory(*this, idNum, memberTypeName);
}

void frmDirect::UpdateTransmittalCategory(const std::string& idNum) {
    common::UpdateTransmittalCategory(*this, idNum);
}

// ---- The window into the claim object --------------------------------------------------------------------------

void frmDirect::LoadSaveInfo() {
    suite::ClaimObject& claim = app::ClaimObject();
    claim.IDNumber = rt::Trim(txtPatInfo(0).Text());
    claim.HospitalNumber = rt::Trim(txtPatInfo(1).Text());
    claim.LastName = txtPatInfo(2).Text();
    claim.FirstName = txtPatInfo(8).Text();
    claim.MiddleName = txtPatInfo(9).Text();
    claim.Member.MemberNumber = txtMemNumber.Text();
    claim.AdmissionDate = common::DateWithTime(dtpAdm.Value(), dpAdmTime.Value());
    // A stand-in discharge the clerk did not confirm is no discharge: the claim keeps none.
    claim.DischargeDate = DischargeByDefault() && !dischargeConfirmed_
                              ? std::string("01/01/1900")
                              : rt::Format(dtpDcr.Value(), "mm/dd/yyyy") + " " +
                                    rt::Format(dpDcrTime.Value(), "hh:mm:ss");
    claim.Relationship = GetRelationship();
    claim.Condition = GetCondition();
    claim.CaseType = GetCase();
    claim.PTB = GetPTB();
    claim.Sex = GetSex();
    claim.Age = txtPatInfo(7).Text();
    claim.UserStamp.User.UserID = app::EmployeeCode();
    claim.Street = txtPatInfo(3).Text();
    claim.Barangay = txtPatInfo(4).Text();
    claim.ZipCode = txtPatInfo(5).Text();
    // The province shown beside the zip code (looked up when a zip is typed) is the one saved with it.
    if (!rt::Trim(txtPatInfo(6).Text()).empty()) claim.Province = txtPatInfo(6).Text();
    claim.History.AdmittingDiagnosis = txtAdmDx.Text();

    common::CopyMemberBoxes(*this, claim.Member);
    // The member's province, shown beside the member's zip code as the patient's is, is saved with it too.
    if (!rt::Trim(txtMember(4).Text()).empty()) claim.Member.Province = txtMember(4).Text();
    common::CopyDiagnosisRows(geDx, claim.History.Diagnoses);

    // Amounts as the grid shows them ("1,500.00" is 1500): the grid takes nothing that is not an amount.
    auto amount = [this](int row, int col) { return rt::CCur(rt::AmountOrZero(geCharges.TextMatrix(row, col))); };
    suite::ClaimCharges& ch = claim.Amounts.Charges;
    rt::Money* hospital[] = {&ch.HospitalClaimRoomBoard, &ch.HospitalClaimDrug, &ch.HospitalClaimOthers,
                             &ch.HospitalClaimOR, &ch.HospitalClaimOutside};
    rt::Money* patient[] = {&ch.PatientClaimRoomBoard, &ch.PatientClaimDrug, &ch.PatientClaimOthers,
                            &ch.PatientClaimOR, &ch.PatientClaimOutside};
    rt::Money* actual[] = {&ch.ActualRoomBoard, &ch.ActualDrug, &ch.ActualOthers, &ch.ActualOR, &ch.ActualOutside};
    for (int r = 1; r <= 5; ++r) {
        *hospital[r - 1] = amount(r, 2);
        *patient[r - 1] = amount(r, 3);
        *actual[r - 1] = amount(r, 1);
    }

    // Two physicians, four surgeons and four anesthesiologists have rows on this window's grid.
    static constexpr common::ClaimDoctorRows kRows{{1, 4}, {2, 5, 7, 9}, {3, 6, 8, 10}};
    common::FillClaimDoctors(*this, claim, kRows, false);

    app::Connection().Execute("Update Medicare..tbMedActual set CaseType = " + db::Quote(GetCase()) +
                              " Where IdNum = " + db::Quote(rt::Trim(IdNum())));
}

// ---- Saving ---------------------------------------------------------------------------------------------------

bool frmDirect::SaveChecks() {
    const std::string id = rt::Trim(IdNum());
    // This window does not number claims: a number no source knows has no claim to write (and "NEW" would
    // become one shared row that every such save overwrote).
    if (!admissionFound_ || id.empty() || rt::UCase(id) == "NEW") {
        ui::MsgBox("The admission " + (id.empty() ? std::string("(none)") : id) +
                       " was not found. Nothing was saved.",
                   ui::vbOKOnly | ui::vbExclamation, "Medicare");
        return false;
    }
    // Patient days are a whole number on the claim: "3 DAYS" or "2.5" would fail the save or be misread.
    if (app::Shared().IsAllowEditPatientDays && !common::WholeDays(txtDays.Text())) {
        ui::MsgBox("Unable to save. Please check (Confinement Days)!", ui::vbInformation, "MESSAGE");
        return false;
    }
    // No relationship chosen would be stored as Self, and the form would print the patient as the member.
    if (!common::RelationshipChosen(*this)) return false;
    // A doctor code the doctors' file does not hold would be stored with no name, TIN or accreditation.
    if (!common::DoctorCodesValid(*this)) return false;
    if (!common::DischargeAfterAdmission(*this)) return false;
    if (!HospitalClaimConfirmed()) return false;
    common::ConfirmDefaultDischarge(*this);
    return true;
}

// A hospital's claim (not a direct filer's, whose member claims the benefit himself) saved as 0.00 claims
// nothing of the hospital's charges on the form and in the file: the clerk is asked first.
bool frmDirect::HospitalClaimConfirmed() {
    const std::string id = rt::Trim(IdNum());
    if (claims::IsDirectFilerNumber(id)) return true;
    rt::Money claimed;
    for (int r = 1; r <= 4; ++r) claimed += rt::CCur(rt::AmountOrZero(geCharges.TextMatrix(r, 2)));
    if (claimed != rt::Money()) return true;
    return ui::MsgBox("The hospital claim of " + id +
                          " is 0.00: Claim Form 2 and the eClaims file would claim nothing of the hospital's "
                          "charges. Save it anyway?",
                      ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Medicare") == ui::vbYes;
}

void frmDirect::WriteClaim(bool recordClaimUser) {
    ui::SetMousePointer(ui::vbHourglass);
    lblStatus.Caption("Saving Entries...");
    db::Connection& c = app::Connection();
    const std::string id = rt::Trim(IdNum());
    db::Transaction transaction(c);
    LoadSaveInfo();
    app::ClaimObject().Save();
    if (recordClaimUser) app::ClaimObject().RecordClaimUser(IdNum(), app::EmployeeCode());
    LoadTBDotsFlag("B");
    if (app::Shared().IsAllowEditPatientDays)
        c.Execute("Update Medicare..tbMedPatient set PatientDays = " + db::Quote(rt::Trim(txtDays.Text())) +
                  " where IDNum = " + db::Quote(id));
    if (app::profile::RecordsTransmittalCategory()) UpdateTransmittalCategory(IdNum());
    app::ClaimSaved(id);
    transaction.Commit();
}

void frmDirect::Finish() {
    lblStatus.Caption("");
    ui::SetMousePointer(ui::vbDefault);
}

void frmDirect::cmdSave_Click() {
    if (!SaveChecks()) return;
    if (!common::WriteOrReport(*this, [this] { WriteClaim(false); })) return;
    Finish();
    CloseWithoutAsking = true;
    Unload();
}

void frmDirect::cmdDelete_Click() {
    for (int i = lstTransDates.ListCount() - 1; i >= 0; --i)
        if (lstTransDates.Selected(i)) lstTransDates.RemoveItem(i);
}

} // namespace entry
