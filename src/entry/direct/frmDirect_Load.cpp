// Loading the direct filer's window: the saved claim through the claim object, else the admission or the
// out-patient registration through the patient component, else nothing (the admission was not found).
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "entry/common/DoctorsGrid.h"
#include "entry/common/MemberPanel.h"
#include "entry/direct/frmDirect.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Patient.h"

namespace entry {

namespace {

// A picker shows what a date or time text says; a text that is no date, or one before the earliest date
// the picker takes, leaves it as it was.
void SetPicker(ui::DatePicker& picker, const std::string& text) {
    auto d = rt::DateTime::ParseText(text);
    if (d && *d >= picker.MinDate()) picker.Value(*d);
}

void SetPicker(ui::DatePicker& picker, rt::DateTime d) {
    if (d >= picker.MinDate()) picker.Value(d);
}

// A doctor's fee as its cell shows it: only a fee above 0, as the plain number.
std::string FeeCell(rt::Money m) {
    const double v = m.ToDouble();
    return v > 0 ? rt::PlainNumber(v) : std::string();
}

} // namespace

void frmDirect::LoadInfo(const std::string& /*idNum*/) {
    dischargeByDefault_ = false;
    dischargeAsked_ = false;
    dischargeConfirmed_ = false;
    app::ClaimOpened(rt::Trim(IdNum()));
    admissionFound_ = LoadSavedClaim() || LoadFromRecord(false) || LoadFromRecord(true);
    if (!admissionFound_) ShowNewRecord();
}

// ---- Source 1: the saved claim ---------------------------------------------------------------------------------

bool frmDirect::LoadSavedClaim() {
    auto& claim = app::ClaimObject();
    if (!claim.OpenClaim(IdNum())) return false;

    txtPatInfo(0).Text(claim.IDNumber);
    txtPatInfo(1).Text(claim.HospitalNumber);
    SetPicker(dtpAdm, claim.AdmissionDate);
    SetPicker(dpAdmTime, claim.AdmissionDate);
    if (claim.DischargeDate != "01/01/1900") {
        SetPicker(dtpDcr, claim.DischargeDate);
        SetPicker(dpDcrTime, claim.DischargeDate);
    } else {
        // No discharge on the claim: the admission's day and time stand in, and the save asks before it
        // stores them as the discharge.
        SetPicker(dtpDcr, claim.AdmissionDate);
        SetPicker(dpDcrTime, claim.AdmissionDate);
        dischargeByDefault_ = true;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
    }
    txtPatInfo(2).Text(claim.LastName);
    txtPatInfo(8).Text(claim.FirstName);
    txtPatInfo(9).Text(claim.MiddleName);
    txtPatInfo(3).Text(claim.Street);
    txtPatInfo(4).Text(claim.Barangay);
    txtPatInfo(5).Text(claim.ZipCode);
    txtPatInfo(6).Text(claim.Province);
    const int type = static_cast<int>(rt::Val(claim.Member.MemberType));
    common::SelectMemberTypePosition(*this, type == 0 ? 0 : type - 1);
    if (claim.Sex == "F")
        optPatFemale.Value(true);
    else
        optPatMale.Value(true);
    if (claim.Relationship.empty())
        optRel(0).Value(true);
    else if (claim.Relationship == "S")
        optRel(1).Value(true);
    else if (claim.Relationship == "C")
        optRel(2).Value(true);
    else if (claim.Relationship == "P")
        optRel(3).Value(true);
    fraCondition.Enabled(true);
    // "D" and "E" select their options; any other stored condition (none chosen yet) selects neither, so
    // that the next save keeps it instead of recording the patient as expired.
    optCondition(0).Value(false);
    optCondition(1).Value(false);
    if (claim.Condition == "D")
        optCondition(0).Value(true);
    else if (claim.Condition == "E")
        optCondition(1).Value(true);
    const char* const cases[] = {"O", "I", "C", "D"};
    for (int i = 0; i < 4; ++i)
        if (claim.CaseType == cases[i]) optCase(i).Value(true);
    if (claim.PTB)
        optPTBYes.Value(true);
    else
        optPTBNo.Value(true);
    txtPatInfo(7).Text(claim.Age);

    // The claim's own member number and member data stay when the member file does not hold the member
    // (deleted since, or typed by hand): emptying them would let the next save erase them from the claim.
    auto& member = claim.Member;
    const bool known = !member.MemberNumber.empty() && member.FindMember(member.MemberNumber);
    common::ShowMemberRecord(*this, member, true, known);

    // Patient days: the stored ones where the hospital edits them, else the days between the two dates.
    const int stored = app::Shared().IsAllowEditPatientDays ? LoadPatientDays(IdNum()) : 0;
    txtDays.Text(std::to_string(stored > 0 ? stored : rt::DateDiffDays(dtpAdm.Value(), dtpDcr.Value())));

    txtAdmDx.Text(claim.History.AdmittingDiagnosis);
    const auto& diagnoses = claim.History.Diagnoses;
    for (int i = 1; i <= diagnoses.Count() && i <= 5; ++i) {
        geDx.TextMatrix(i, 1, diagnoses.Item(i).DiagnosisText);
        geDx.TextMatrix(i, 2, diagnoses.Item(i).ICDCode);
    }

    auto& ch = claim.Amounts.Charges;
    if (ch.LoadCharges(IdNum())) {
        const rt::Money cells[3][5] = {
            {ch.ActualRoomBoard, ch.ActualDrug, ch.ActualOthers, ch.ActualOR, ch.ActualOutside},
            {ch.HospitalClaimRoomBoard, ch.HospitalClaimDrug, ch.HospitalClaimOthers, ch.HospitalClaimOR,
             ch.HospitalClaimOutside},
            {ch.PatientClaimRoomBoard, ch.PatientClaimDrug, ch.PatientClaimOthers, ch.PatientClaimOR,
             ch.PatientClaimOutside}};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 5; ++r)
                geCharges.TextMatrix(r + 1, c + 1, rt::Format(cells[c][r], "#########0.00"));
    }
    for (int c = 1; c <= 3; ++c)
        geCharges.SumColumn(c, 6, c);

    LoadSavedDoctors();
    return true;
}

void frmDirect::LoadSavedDoctors() {
    auto& doctors = app::ClaimObject().Doctors;
    // The grid has rows for two physicians, four surgeons and four anesthesiologists: those are shown.
    auto show = [this](const suite::ClaimDoctor& d, int row, bool operationDate) {
        geDoctors.TextMatrix(row, 1, d.DoctorCode);
        if (d.DoctorCode.empty()) return;
        geDoctors.TextMatrix(row, 2, d.DoctorName);
        const rt::Money fees[] = {d.ActualPF, d.MedicarePF, d.PatientPF};
        for (int i = 0; i < 3; ++i)
            if (fees[i].ToDouble() > 0) geDoctors.TextMatrix(row, 3 + i, FeeCell(fees[i]));
        geDoctors.TextMatrix(row, 6, d.ServicePerformed);
        geDoctors.TextMatrix(row, 7, common::DatePerformedCell(operationDate ? d.OperationDate : d.DatePerformed));
    };
    const int physicianRows[] = {1, 4};
    const int surgeonRows[] = {2, 5, 7, 9};
    const int anesthesiologistRows[] = {3, 6, 8, 10};
    for (int k = 1; k <= doctors.Physicians.Count() && k <= 2; ++k)
        show(doctors.Physicians.Item(k), physicianRows[k - 1], false);
    for (int k = 1; k <= doctors.Surgeons.Count() && k <= 4; ++k)
        show(doctors.Surgeons.Item(k), surgeonRows[k - 1], true);
    for (int k = 1; k <= doctors.Anesthesiologists.Count() && k <= 4; ++k)
        show(doctors.Anesthesiologists.Item(k), anesthesiologistRows[k - 1], false);
}

// ---- Sources 2 and 3: the admission, the out-patient registration --------------------------------------------

bool frmDirect::LoadFromRecord(bool outPatient) {
    auto& patients = app::PatientObject();
    suite::PatientRecord* record = nullptr;
    if (outPatient) {
        if (!patients.clsOutPatient.OpenOutPatient(IdNum())) return false;
        record = &patients.clsOutPatient;
    } else {
        patients.clsAdmission.OpenAdmission(IdNum());
        if (!patients.clsAdmission.Found) return false;
        record = &patients.clsAdmission;
    }
    const suite::PatientRecord& r = *record;

    txtPatInfo(0).Text(r.IDNumber);
    txtPatInfo(1).Text(r.HospitalNumber);
    SetPicker(dtpAdm, r.AdmissionDate);
    SetPicker(dpAdmTime, r.AdmissionDate);
    const std::string discharged = app::GetDischargeDate(IdNum());
    const auto d = rt::DateTime::ParseText(discharged);
    const rt::DateTime shown = discharged.empty() || !d ? rt::Now() : *d;
    SetPicker(dtpDcr, shown.DatePart());
    SetPicker(dpDcrTime, shown);
    dtpDcr.Enabled(false);
    if (discharged.empty() || !d) {
        dischargeByDefault_ = true;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
    }
    txtPatInfo(2).Text(r.Patient.LastName);
    txtPatInfo(8).Text(r.Patient.FirstName);
    txtPatInfo(9).Text(r.Patient.MiddleName);
    txtPatInfo(3).Text(r.Patient.Address.HouseStreet);
    txtPatInfo(4).Text(r.Patient.Address.Barangay);
    txtPatInfo(5).Text(r.Patient.Address.ZipCode);
    txtPatInfo(6).Text(r.Patient.Address.Province);
    if (r.Patient.Sex == "F")
        optPatFemale.Value(true);
    else
        optPatMale.Value(true);
    for (int i = 0; i < 4; ++i)
        optRel(i).Value(false);
    optCondition(0).Value(false);
    optCase(0).Value(true);
    optPTBYes.Value(false);
    optPTBNo.Value(false);
    txtPatInfo(7).Text(r.Patient.Age);
    common::SelectMemberTypePosition(*this, app::GetMemberType(IdNum()) - 1);

    auto& member = app::ClaimObject().Member;
    const std::string number = r.Patient.SSSGSIS;
    if (!number.empty() && member.FindMember(number)) {
        common::ShowMemberRecord(*this, member, true, true);
    } else {
        // The admission's own number stays; only what the member file would have given is empty.
        txtMemNumber.Text(number);
        for (int i = 0; i <= 6; ++i)
            txtMember(i).Text("");
    }
    if (!outPatient) txtAdmDx.Text(r.History.AdmittingDiagnosis);
    return true;
}

int frmDirect::LoadPatientDays(const std::string& idNum) {
    return app::GetPatientDays(idNum);
}

} // namespace entry
