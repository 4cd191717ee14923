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
#include "entry/common/ClaimSave.h"
#include "entry/common/EntryChecks.h"
#include "entry/common/MemberPanel.h"
#include "entry/direct/frmDirect.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry {

// ---- Option codes ---------------------------------------------------------------------------------------------

std::string frmDirect::GetSex() const {
    return optPatFemale.Value() ? "F" : "M";
}

std::string frmDirect::GetRelationship() const {
    const char* const codes[] = {"", "S", "C", "P"};
    std::string code;
    for (int i = 0; i < 4; ++i)
        if (optRel(i).Value()) code = codes[i];
    return code;
}

std::string frmDirect::GetRelString(const std::string& code) {
    if (code == "S") return "Spouse";
    if (code == "C") return "Child";
    if (code == "P") return "Parent";
    return "";
}

std::string frmDirect::GetCondition() const {
    std::string code;
    if (optCondition(0).Value()) code = "D";
    if (optCondition(1).Value()) code = "E";
    return code;
}

std::string frmDirect::GetCase() const {
    const char* const codes[] = {"O", "I", "C", "D"};
    std::string code;
    for (int i = 0; i < 4; ++i)
        if (optCase(i).Value()) code = codes[i];
    return code;
}

std::string frmDirect::GetCaseString(const std::string& code) {
    if (code == "O") return "A";
    if (code == "I") return "B";
    if (code == "C") return "C";
    if (code == "D") return "D";
    return "";
}

bool frmDirect::GetPTB() const {
    return optPTBYes.Value() && !optPTBNo.Value();
}

// ---- The claim columns the window keeps itself ----------------------------------------------------------------

bool frmDirect::GetDiagnosis(const std::string& idNum) {
    auto rs = app::Connection().Open("Medicare..Medic_GetDiagnosis " + db::Quote(rt::Trim(idNum)));
    return !rs.IsEOF();
}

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
    claim.History.AdmittingDiagnosis = txtAdmDx.Text();

    suite::ClaimMember& member = claim.Member;
    member.MemberType = std::to_string(cmbType.ListIndex() + 1);
    member.LastName = txtMember(0).Text();
    member.FirstName = txtMember(7).Text();
    member.MiddleName = txtMember(8).Text();
    member.Street = txtMember(1).Text();
    member.Barangay = txtMember(2).Text();
    member.ZipCode = txtMember(3).Text();
    member.Employer.Number = txtEmplrNumber.Text();
    member.BirthDate = dtpBday.Value();
    member.BirthDateKnown = common::MemberBirthDateKnown(*this);
    member.Employer.Name = txtMember(5).Text();
    member.Employer.Address = txtMember(6).Text();

    auto& diagnoses = claim.History.Diagnoses;
    for (int i = 1; i <= 5; ++i) {
        if (diagnoses.Count() < i)
            diagnoses.Add(i, geDx.TextMatrix(i, 1), "");
        else
            diagnoses.Item(i).DiagnosisText = geDx.TextMatrix(i, 1);
        diagnoses.Item(i).ICDCode = geDx.TextMatrix(i, 2);
    }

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

    suite::DoctorRecord& doctor = app::DoctorObject();
    const rt::DateTime emptyDate = rt::DateTime::EmptyDate();
    auto cell = [this](int row, int col) -> const std::string& { return geDoctors.TextMatrix(row, col); };
    auto fee = [&](int row, int col) { return rt::AmountOrZero(cell(row, col)); };
    // The doctor's name, TIN and accreditation come from the doctor master by the code; a code it does not
    // know gives none (rather than the last doctor it loaded).
    auto load = [&](int row) {
        if (!doctor.LoadDoctor(rt::Trim(cell(row, 1)))) {
            doctor.DoctorName.clear();
            doctor.DoctorTIN.clear();
            doctor.AccreditationNo.clear();
        }
    };
    const int physicianRows[] = {1, 4};
    auto& physicians = claim.Doctors.Physicians;
    const int physicianCount = physicians.Count();
    for (int k = 1; k <= 2; ++k) {
        const int row = physicianRows[k - 1];
        load(row);
        if (physicianCount < k) {
            physicians.Add(k, doctor.DoctorName, cell(row, 1), cell(row, 6),
                           common::RowDate(cell(row, 7), emptyDate), rt::CCur(fee(row, 3)), rt::CCur(fee(row, 4)),
                           rt::CCur(fee(row, 5)), doctor.DoctorTIN, doctor.AccreditationNo, "");
            continue;
        }
        suite::ClaimDoctor& item = physicians.Item(k);
        item.DoctorName = doctor.DoctorName;
        item.DoctorCode = cell(row, 1);
        item.ServicePerformed = cell(row, 6);
        item.DatePerformed = common::RowDate(cell(row, 7), emptyDate);
        item.ActualPF = rt::CCur(fee(row, 3));
        item.MedicarePF = rt::CCur(fee(row, 4));
        item.PatientPF = rt::CCur(fee(row, 5));
        item.DoctorTIN = doctor.DoctorTIN;
        item.AccreditationNo = doctor.AccreditationNo;
    }
    auto specialists = [&](suite::ClaimSpecialists& list, const int(&rows)[4]) {
        const int count = list.Count();
        for (int k = 1; k <= 4; ++k) {
            const int row = rows[k - 1];
            load(row);
            if (count < k) {
                list.Add(k, cell(row, 1), doctor.DoctorName, cell(row, 6), common::RowDate(cell(row, 7), emptyDate),
                         fee(row, 3), fee(row, 4), fee(row, 5), doctor.DoctorTIN, doctor.AccreditationNo, "");
                continue;
            }
            suite::ClaimDoctor& item = list.Item(k);
            item.DoctorName = doctor.DoctorName;
            item.DoctorCode = cell(row, 1);
            item.ServicePerformed = cell(row, 6);
            item.DatePerformed = common::RowDate(cell(row, 7), emptyDate);
            item.ActualPF = rt::CCur(fee(row, 3));
            item.MedicarePF = rt::CCur(fee(row, 4));
            item.PatientPF = rt::CCur(fee(row, 5));
            item.DoctorTIN = doctor.DoctorTIN;
            item.AccreditationNo = doctor.AccreditationNo;
        }
    };
    specialists(claim.Doctors.Surgeons, {2, 5, 7, 9});
    specialists(claim.Doctors.Anesthesiologists, {3, 6, 8, 10});

    app::Connection().Execute("Update Medicare..tbMedActual set CaseType = " + db::Quote(GetCase()) +
                              " Where IdNum = " + db::Quote(rt::Trim(IdNum())));
}

// ---- Saving ---------------------------------------------------------------------------------------------------

namespace {

bool WholeDays(const std::string& text) {
    const std::string t = rt::Trim(text);
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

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
    if (app::Shared().IsAllowEditPatientDays && !WholeDays(txtDays.Text())) {
        ui::MsgBox("Unable to save. Please check (Confinement Days)!", ui::vbInformation, "MESSAGE");
        return false;
    }
    // No relationship chosen would be stored as Self, and the form would print the patient as the member.
    bool related = false;
    for (int i = 0; i <= 3; ++i)
        related = related || optRel(i).Value();
    if (!related) {
        ui::MsgBox("Relationship: choose the patient's relationship to the member (Self, Spouse, Child or "
                   "Parent).",
                   ui::vbInformation, "MESSAGE");
        return false;
    }
    // A doctor code the doctors' file does not hold would be stored with no name, TIN or accreditation.
    for (int r = 1; r < geDoctors.Rows(); ++r) {
        const std::string code = rt::Trim(geDoctors.TextMatrix(r, 1));
        if (code.empty()) continue;
        if (const auto problem = common::DoctorCodeProblem(code)) {
            geDoctors.Row(r);
            geDoctors.Col(1);
            common::RefuseField(common::CellField(geDoctors, r, 1), code, *problem);
            return false;
        }
    }
    if (!common::DischargeAfterAdmission(*this)) return false;
    common::ConfirmDefaultDischarge(*this);
    return true;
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
    try {
        WriteClaim(false);
    } catch (const std::exception& e) {
        // Nothing of this save was kept: the clerk sees why and keeps everything typed.
        Finish();
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    Finish();
    CloseWithoutAsking = true;
    Unload();
}

void frmDirect::cmdDelete_Click() {
    for (int i = lstTransDates.ListCount() - 1; i >= 0; --i)
        if (lstTransDates.Selected(i)) lstTransDates.RemoveItem(i);
}

} // namespace entry
