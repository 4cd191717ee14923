// Loading a claim into the middle-period entry window: the saved claim through the claim object, or, when
// none is saved yet, the admission or the out-patient registration through the patient component, with
// what the claims side already holds for the number (computation, relationship, RVS code, doctors).
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/ChargesGrid.h"
#include "entry/common/MemberPanel.h"
#include "entry/middle/frmEntry.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {

using app::ClaimObject;
using app::PatientObject;

// A picker shows what a date or time text says; a text that is no date, or one before the earliest date
// the picker takes, leaves it as it was.
void SetPicker(ui::DatePicker& picker, const std::string& text) {
    auto d = rt::DateTime::ParseText(text);
    if (d && *d >= picker.MinDate()) picker.Value(*d);
}

// The leading whole number of a code ("3" and "3A" are 3; "" and "X" are 0).
int LeadingNumber(const std::string& text) {
    const std::string t = rt::Trim(text);
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 100000) break;
    }
    return n;
}

} // namespace

int frmEntry::LoadPatientDays(const std::string& idNum) {
    return app::GetPatientDays(idNum);
}

// ---- The frame: choice of path ------------------------------------------------------------------------

void frmEntry::LoadInfo(const std::string& idNum) {
    // The total row reads "Benefit Package" at the hospitals that claim a package, unless none is chosen.
    geCharges.TextMatrix(6, 0,
                         app::profile::ClaimsBenefitPackages() && cmbPackageID.Text() != "1" ? "Benefit Package"
                                                                                             : "TOTAL");
    // One test of the kind for every branch of the window: "...B" and the "P..." numbers of the other
    // out-patient counters are registrations.
    const bool outPatient = claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::OutPatient;
    PreparePickers(outPatient);

    // Whatever the birth date picker shows now is no member's until a member record fills it.
    common::BirthDateShown(*this, "");
    app::ClaimOpened(IdNum());
    recordFound_ = false;
    if (ClaimObject().OpenClaim(IdNum())) {
        recordFound_ = true;
        LoadSavedClaim(outPatient);
    } else {
        StartFromRecord(outPatient);
    }
    MemberLoaded(txtMemNumber.Text());
}

void frmEntry::PreparePickers(bool outPatient) {
    if (outPatient) {
        dtpAdm.Enabled(true);
        dpAdmTime.Enabled(true);
        dtpDcr.Enabled(true);
        dpDcrTime.Enabled(app::profile::EditsOutPatientDischargeTime());
    } else {
        dtpAdm.Enabled(false);
        dpAdmTime.Enabled(app::profile::EditsAdmissionTime());
        const bool discharge = app::profile::EditsInPatientDischarge();
        dtpDcr.Enabled(discharge);
        dpDcrTime.Enabled(discharge);
    }
}

// ---- A saved claim ------------------------------------------------------------------------------------

void frmEntry::LoadSavedClaim(bool outPatient) {
    auto& s = app::Shared();
    auto& claim = ClaimObject();

    // 2.-3. Numbers, dates and times.
    txtPatInfo(0).Text(claim.IDNumber);
    txtPatInfo(1).Text(claim.HospitalNumber);
    dtpAdm.Value(claim.AdmissionDate);
    if (outPatient) {
        dpAdmTime.Value(claim.AdmissionDate);
        // A registration saved at exactly noon carries no real time: the registration's own is shown.
        if (rt::Format(dpAdmTime.Value(), "HH:MM:SS") == "12:00:00") {
            const std::string time = app::GetAdmissionTime(IdNum());
            if (!time.empty()) SetPicker(dpAdmTime, time);
        }
        if (claim.DischargeDate == "01/01/1900") {
            // No discharge recorded: the registration's own moment, never a time before it began.
            dtpDcr.Value(claim.AdmissionDate);
            dpDcrTime.Value(dpAdmTime.Value());
        } else {
            SetPicker(dtpDcr, claim.DischargeDate);
            SetPicker(dpDcrTime, claim.DischargeTime());
        }
    } else {
        app::GetDischargeDate(IdNum());
        const std::string X = claim.DischargeDate;
        const std::string P = s.PatientDischargeDate;
        const auto x = rt::DateTime::ParseText(X);
        const auto p = rt::DateTime::ParseText(P);
        const bool beforeAdmission = !x || *x < claim.AdmissionDate;
        std::string shown;
        if (X == P) {
            shown = X;
        } else if (beforeAdmission) {
            if (P.empty() || !p) {
                // Not discharged yet: today stands in, as a default the save asks about.
                const rt::DateTime now = rt::Now();
                dtpDcr.Value(rt::Format(now, "MM/DD/YYYY"));
                SetPicker(dpDcrTime, rt::Format(now, "HH:MM:SS"));
                dischargeByDefault_ = true;
                dischargeDefaultDay_ = dtpDcr.Value().DatePart();
            } else {
                shown = P;
            }
        } else if (app::profile::ShowsClaimDischargeDate()) {
            shown = X;
        } else if (p && x->DatePart() == p->DatePart()) {
            // The same day as the record's, another time: the time the clerk saved is the claim's.
            shown = X;
        } else {
            // The record's discharge replaces a claim saved on another day (one saved while the patient
            // was still confined carries the day of that save); no record date keeps the claim's.
            shown = p ? P : X;
        }
        if (!shown.empty()) {
            SetPicker(dtpDcr, shown);
            SetPicker(dpDcrTime, shown);
        }
        dpAdmTime.Value(claim.AdmissionDate);
    }
    // 4. Confinement days.
    int savedDays = 0;
    if (s.IsAllowEditPatientDays) savedDays = LoadPatientDays(IdNum());
    txtDays.Text(std::to_string(savedDays > 0 ? savedDays : rt::DateDiffDays(dtpAdm.Value(), dtpDcr.Value())));

    // 5. The patient, member type, sex, relationship, condition, case, PTB and age.
    txtPatInfo(2).Text(claim.LastName);
    txtPatInfo(8).Text(claim.FirstName);
    txtPatInfo(9).Text(claim.MiddleName);
    txtPatInfo(3).Text(claim.Street);
    txtPatInfo(4).Text(claim.Barangay);
    txtPatInfo(5).Text(claim.ZipCode);
    txtPatInfo(6).Text(claim.Province);
    const int type = LeadingNumber(claim.Member.MemberType);
    SelectMemberTypePosition(type == 0 ? 0 : type - 1);
    if (claim.Sex == "F")
        optPatFemale.Value(true);
    else
        optPatMale.Value(true);
    const char* relations[] = {"", "S", "C", "P"};
    for (int i = 0; i < 4; ++i)
        if (claim.Relationship == relations[i]) optRel(i).Value(true);
    if (outPatient) fraCondition.Enabled(true);
    // "D" and "E" select their options; any other stored condition selects neither, so that the save
    // keeps it instead of recording a living patient as expired.
    if (claim.Condition == "D") {
        optCondition(0).Value(true);
    } else if (claim.Condition == "E") {
        optCondition(1).Value(true);
    } else {
        optCondition(0).Value(false);
        optCondition(1).Value(false);
    }
    const char* cases[] = {"O", "I", "C", "D"};
    for (int i = 0; i < 4; ++i)
        if (claim.CaseType == cases[i]) optCase(i).Value(true);
    if (claim.PTB)
        optPTBYes.Value(true);
    else
        optPTBNo.Value(true);
    txtPatInfo(7).Text(claim.Age);

    // 6. The member. The claim's own member number stays even when the member file no longer holds it:
    // blanking it would let the next save store the blank. What the file cannot give stays empty.
    auto& member = claim.Member;
    const bool known = !member.MemberNumber.empty() && member.FindMember(member.MemberNumber);
    ShowMemberRecord(member, true, known);

    // 7.-8. Admission diagnosis and final diagnoses.
    txtAdmDx.Text(claim.History.AdmittingDiagnosis);
    if (!outPatient) {
        if (rt::Trim(txtAdmDx.Text()).empty()) txtAdmDx.Text(app::GetAdmittingDiagnosis(IdNum()));
        if (app::profile::RereadsRecordsDiagnosis()) GetPatientHistory();
    }
    if (outPatient && claim.History.Diagnoses.Count() == 0)
        GetPatientHistory();
    else
        LoadSavedDiagnoses();

    // 9. Cash medicines.
    if (s.isAllowCashMeds) chkCashMeds.Value(app::IsCashMeds(IdNum()) ? ui::vbChecked : ui::vbUnchecked);

    // 10.-13. Charges, doctors, illness code and RVS.
    LoadSavedCharges();
    LoadSavedDoctors();
    LoadCardiologistInfo();
    bool found = true;
    GetRVSInfo(found);
}

// Every saved diagnosis, whatever the kind of case: the save writes the grid back over the claim's lines,
// so a diagnosis left out here would be erased by the next save. The grid grows to hold them all.
void frmEntry::LoadSavedDiagnoses() {
    const auto& diagnoses = ClaimObject().History.Diagnoses;
    for (int i = 1; i <= diagnoses.Count(); ++i) {
        if (i >= geDx.Rows()) {
            geDx.Rows(i + 1);
            geDx.TextMatrix(i, 0, std::to_string(i));
        }
        geDx.TextMatrix(i, 1, diagnoses.Item(i).DiagnosisText);
        geDx.TextMatrix(i, 2, diagnoses.Item(i).ICDCode);
    }
}

// ---- No saved claim: the admission or the out-patient registration ----------------------------------------

void frmEntry::StartFromRecord(bool outPatient) {
    auto& s = app::Shared();
    auto& patients = PatientObject();
    suite::PatientRecord* record = nullptr;
    if (outPatient) {
        if (!patients.clsOutPatient.OpenOutPatient(IdNum())) return;
        record = &patients.clsOutPatient;
    } else {
        patients.clsAdmission.OpenAdmission(IdNum());
        if (!patients.clsAdmission.Found) return;
        record = &patients.clsAdmission;
    }
    const suite::PatientRecord& rec = *record;
    recordFound_ = true;

    // 2.-5. Numbers, dates, times, days.
    txtPatInfo(0).Text(rec.IDNumber);
    txtPatInfo(1).Text(rec.HospitalNumber);
    dtpAdm.Value(rec.AdmissionDate);
    if (outPatient) {
        dtpDcr.Value(rec.AdmissionDate);
        SetPicker(dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
        dtpDcr.Enabled(false);
        if (!app::GetERTag(IdNum()).empty()) SetPicker(dpDcrTime, rt::Format(rec.DischargeDate, "HH:MM:SS"));
    } else {
        SetPicker(dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
        const std::string D = app::GetDischargeDate(IdNum());
        const std::string P = s.PatientDischargeDate;
        const auto p = rt::DateTime::ParseText(P);
        const rt::DateTime today = rt::Now().DatePart();
        const bool confined = D.empty() || !p;
        dtpDcr.Value(confined ? today : p->DatePart());
        SetPicker(dpDcrTime, rt::Format(confined ? today : *p, "HH:MM:SS"));
        // Not discharged yet: today stands in, as a default the save asks about.
        dischargeByDefault_ = confined;
        dischargeDefaultDay_ = dtpDcr.Value().DatePart();
        dtpDcr.Enabled(false);
        txtDays.Text(std::to_string(rt::DateDiffDays(dtpAdm.Value(), dtpDcr.Value())));
    }

    // 6.-10. The patient, condition, case, PTB, age and member type.
    txtPatInfo(2).Text(rec.Patient.LastName);
    txtPatInfo(8).Text(rec.Patient.FirstName);
    txtPatInfo(9).Text(rec.Patient.MiddleName);
    txtPatInfo(3).Text(rec.Patient.Address.HouseStreet);
    txtPatInfo(4).Text(rec.Patient.Address.Barangay);
    txtPatInfo(5).Text(rec.Patient.Address.ZipCode);
    txtPatInfo(6).Text(rec.Patient.Address.Province);
    if (rec.Patient.Sex == "F")
        optPatFemale.Value(true);
    else
        optPatMale.Value(true);
    for (int i = 0; i <= 3; ++i)
        optRel(i).Value(false);
    if (outPatient) {
        fraCondition.Enabled(false);
        optCondition(0).Value(true);
    } else {
        optCondition(rec.Condition == "4" ? 1 : 0).Value(true);
    }
    const std::string caseType = GetCaseType();
    const char* cases[] = {"O", "I", "C", "D"};
    for (int i = 0; i < 4; ++i)
        if (caseType == cases[i]) optCase(i).Value(true);
    // The computation's isPTB is its "hospital claim" answer: "N" there means a PTB case here.
    if (strIsPTB == "N")
        optPTBYes.Value(true);
    else
        optPTBNo.Value(true);
    txtPatInfo(7).Text(rec.Patient.Age);
    SelectMemberTypePosition(app::GetMemberType(IdNum()) - 1);

    // 11. The member found by the patient's SSS/GSIS number.
    auto& member = ClaimObject().Member;
    const std::string sssGsis = rec.Patient.SSSGSIS;
    if (!sssGsis.empty() && member.FindMember(sssGsis)) {
        ShowMemberRecord(member, !outPatient, true);
    } else {
        for (int i = 0; i <= 6; ++i)
            txtMember(i).Text("");
    }

    // 12. Diagnoses.
    txtAdmDx.Text(outPatient ? std::string() : rec.History.AdmittingDiagnosis);
    GetPatientHistory();
    if (app::IsHemodialysisPatient(rt::Trim(IdNum()))) {
        geDx.TextMatrix(1, 1, "ESRD ON HD");
        geDx.TextMatrix(1, 2, "N-18.0");
        txtAdmDx.Text("ESRD ON HD");
    }

    // 13. The computation's charges, when there is one.
    LoadComputedCharges();

    // 14. Relationship; "Self" lets the empty member boxes take the patient's.
    if (app::LoadRelationship(rt::Trim(IdNum()), "")) {
        const std::string& rel = s.MemberRelationship;
        optRel(rel == "S" ? 1 : rel == "C" ? 2 : rel == "P" ? 3 : 0).Value(true);
    }

    // 15.-17. RVS of the computation; the doctors.
    bool found = false;
    GetRVSInfo(found);
    PlaceRecordedDoctors(outPatient);
}

} // namespace entry
