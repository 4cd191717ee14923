#pragma once
// Loading a claim into an entry window: the steps every generation takes alike, from the saved claim
// (the claim object) or from the admission or out-patient registration (the patient component). A
// generation calls them in its own order and keeps its own steps between them (its dates and times, its
// diagnoses, what it proposes). Templated on the window: txtPatInfo, dtpAdm, dtpDcr, dpAdmTime, optPat...,
// optRel, fraCondition, optCondition, optCase, optPTBYes/No, txtDays, txtMemNumber, txtMember, and the
// member panel (entry/common/MemberPanel.h).
#include <string>

#include "app/ClaimStamp.h"
#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/MemberPanel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/Patient.h"
#include "platform/ui/Ui.h"

namespace entry::common {

// A picker shows what a date or time text says; a text that is no date, or one before the earliest date
// the picker takes, leaves it as it was.
void SetPicker(ui::DatePicker& picker, const std::string& text);
void SetPicker(ui::DatePicker& picker, rt::DateTime d);

// The patient's name and address boxes.
template <class Window>
void ShowPatientBoxes(Window& w, const std::string& last, const std::string& first, const std::string& middle,
                      const std::string& street, const std::string& barangay, const std::string& zip,
                      const std::string& province) {
    w.txtPatInfo(2).Text(last);
    w.txtPatInfo(8).Text(first);
    w.txtPatInfo(9).Text(middle);
    w.txtPatInfo(3).Text(street);
    w.txtPatInfo(4).Text(barangay);
    w.txtPatInfo(5).Text(zip);
    w.txtPatInfo(6).Text(province);
}

template <class Window> void ShowSex(Window& w, const std::string& sex) {
    if (sex == "F")
        w.optPatFemale.Value(true);
    else
        w.optPatMale.Value(true);
}

// The case type's option; a code of none selects nothing.
template <class Window> void ShowCaseType(Window& w, const std::string& code) {
    const char* const cases[] = {"O", "I", "C", "D"};
    for (int i = 0; i < 4; ++i)
        if (code == cases[i]) w.optCase(i).Value(true);
}

// ---- A saved claim ------------------------------------------------------------------------------------

// The claim's numbers and admission; an out-patient's admission time too. A registration saved at exactly
// noon carries no real time: the registration's own is shown.
template <class Window> void ShowSavedAdmission(Window& w, const suite::ClaimObject& claim, bool outPatient) {
    w.txtPatInfo(0).Text(claim.IDNumber);
    w.txtPatInfo(1).Text(claim.HospitalNumber);
    w.dtpAdm.Value(claim.AdmissionDate);
    if (!outPatient) return;
    w.dpAdmTime.Value(claim.AdmissionDate);
    if (rt::Format(w.dpAdmTime.Value(), "HH:MM:SS") == "12:00:00") {
        const std::string time = app::GetAdmissionTime(w.IdNum());
        if (!time.empty()) SetPicker(w.dpAdmTime, time);
    }
}

// The confinement days: the stored ones where the hospital edits them, else the days between the dates.
template <class Window> void ShowConfinementDays(Window& w) {
    const int stored = app::Shared().IsAllowEditPatientDays ? w.LoadPatientDays(w.IdNum()) : 0;
    w.txtDays.Text(std::to_string(stored > 0 ? stored : rt::DateDiffDays(w.dtpAdm.Value(), w.dtpDcr.Value())));
}

// The saved claim's patient: name and address, member type (`memberType`, the leading number of the
// claim's code as the generation reads it), sex, relationship, condition, case, PTB and age; then its
// member. `conditionEnabled`: the condition frame is opened for the clerk.
template <class Window>
void ShowSavedPatient(Window& w, suite::ClaimObject& claim, int memberType, bool conditionEnabled) {
    ShowPatientBoxes(w, claim.LastName, claim.FirstName, claim.MiddleName, claim.Street, claim.Barangay,
                     claim.ZipCode, claim.Province);
    SelectMemberTypePosition(w, memberType == 0 ? 0 : memberType - 1);
    ShowSex(w, claim.Sex);
    const char* const relations[] = {"", "S", "C", "P"};
    for (int i = 0; i < 4; ++i)
        if (claim.Relationship == relations[i]) w.optRel(i).Value(true);
    if (conditionEnabled) w.fraCondition.Enabled(true);
    // "D" and "E" select their options; any other stored condition (none chosen yet) selects neither, so
    // that the next save keeps it instead of recording a living patient as expired.
    w.optCondition(0).Value(claim.Condition == "D");
    w.optCondition(1).Value(claim.Condition == "E");
    ShowCaseType(w, claim.CaseType);
    if (claim.PTB)
        w.optPTBYes.Value(true);
    else
        w.optPTBNo.Value(true);
    w.txtPatInfo(7).Text(claim.Age);

    // The claim's own member number and member data stay when the member file does not hold the member
    // (deleted since, or typed by hand): emptying them would let the next save erase them from the claim.
    auto& member = claim.Member;
    const bool known = !member.MemberNumber.empty() && member.FindMember(member.MemberNumber);
    ShowMemberRecord(w, member, true, known);
}

// The saved claim's cash medicines, charges, doctors and codes (the all-case-rate and middle windows).
template <class Window> void ShowSavedClaimRest(Window& w) {
    if (app::Shared().isAllowCashMeds)
        w.chkCashMeds.Value(app::IsCashMeds(w.IdNum()) ? ui::vbChecked : ui::vbUnchecked);
    w.LoadSavedCharges();
    w.LoadSavedDoctors();
    w.LoadCardiologistInfo();
    bool found = true;
    w.GetRVSInfo(found);
}

// ---- No saved claim: the admission or the out-patient registration ---------------------------------------

// The admission's or registration's record, read through the patient component; none when it has none.
const suite::PatientRecord* OpenPatientRecord(const std::string& idNum, bool outPatient);

// The record's numbers and admission date.
template <class Window> void ShowRecordNumbers(Window& w, const suite::PatientRecord& rec) {
    w.txtPatInfo(0).Text(rec.IDNumber);
    w.txtPatInfo(1).Text(rec.HospitalNumber);
    w.dtpAdm.Value(rec.AdmissionDate);
}

// The record's patient: name, address and sex; no relationship chosen yet.
template <class Window> void ShowRecordPatient(Window& w, const suite::PatientRecord& rec) {
    const auto& p = rec.Patient;
    ShowPatientBoxes(w, p.LastName, p.FirstName, p.MiddleName, p.Address.HouseStreet, p.Address.Barangay,
                     p.Address.ZipCode, p.Address.Province);
    ShowSex(w, p.Sex);
    for (int i = 0; i < 4; ++i)
        w.optRel(i).Value(false);
}

// The record's condition: a registration is discharged, with the frame closed to the clerk; an admission
// shows its record's ("4" is expired).
template <class Window> void ShowRecordCondition(Window& w, const suite::PatientRecord& rec, bool outPatient) {
    if (outPatient) {
        w.fraCondition.Enabled(false);
        w.optCondition(0).Value(true);
    } else {
        w.optCondition(rec.Condition == "4" ? 1 : 0).Value(true);
    }
}

// The record's age, the admission's member type and the member found by the patient's SSS/GSIS number.
// `employerNumber`: the member's employer number is shown too. `keepNumber`: a number the member file does
// not hold (yet) stays in the box; only what the file would have given is empty.
template <class Window>
void ShowRecordMember(Window& w, const suite::PatientRecord& rec, bool employerNumber, bool keepNumber) {
    w.txtPatInfo(7).Text(rec.Patient.Age);
    SelectMemberTypePosition(w, app::GetMemberType(w.IdNum()) - 1);
    auto& member = app::ClaimObject().Member;
    const std::string number = rec.Patient.SSSGSIS;
    if (!number.empty() && member.FindMember(number)) {
        ShowMemberRecord(w, member, employerNumber, true);
        return;
    }
    if (keepNumber) w.txtMemNumber.Text(number);
    for (int i = 0; i <= 6; ++i)
        w.txtMember(i).Text("");
}

// The case the computation gave and its PTB answer: the computation row's isPTB is its "hospital claim"
// answer, so "N" there means a PTB case here.
template <class Window> void ShowComputedCase(Window& w, const std::string& caseType, const std::string& isPTB) {
    ShowCaseType(w, caseType);
    if (isPTB == "N")
        w.optPTBYes.Value(true);
    else
        w.optPTBNo.Value(true);
}

// The record's diagnoses, the computation's charges, the relationship and RVS of the claims side, and the
// doctors recorded for the case (the all-case-rate and middle windows).
template <class Window> void ShowRecordRest(Window& w, const suite::PatientRecord& rec, bool outPatient) {
    w.txtAdmDx.Text(outPatient ? std::string() : rec.History.AdmittingDiagnosis);
    w.GetPatientHistory();
    if (app::IsHemodialysisPatient(rt::Trim(w.IdNum()))) {
        w.geDx.TextMatrix(1, 1, "ESRD ON HD");
        w.geDx.TextMatrix(1, 2, "N-18.0");
        w.txtAdmDx.Text("ESRD ON HD");
    }
    w.LoadComputedCharges();
    if (app::LoadRelationship(rt::Trim(w.IdNum()), "")) {
        const std::string& rel = app::Shared().MemberRelationship;
        w.optRel(rel == "S" ? 1 : rel == "C" ? 2 : rel == "P" ? 3 : 0).Value(true);
    }
    bool found = false;
    w.GetRVSInfo(found);
    w.PlaceRecordedDoctors(outPatient);
}

// ---- The choice of path -----------------------------------------------------------------------------------

// The total row's caption, the pickers (`pickers(outPatient)`), then the saved claim (`saved(outPatient)`)
// or, when none is saved, the record (`fromRecord(outPatient)`). `packageID`: the package list's choice;
// the total row reads "Benefit Package" at the hospitals that claim a package, unless none is chosen.
template <class Window, class Pickers, class Saved, class FromRecord>
void LoadClaimOrRecord(Window& w, const std::string& idNum, const std::string& packageID, Pickers&& pickers,
                       Saved&& saved, FromRecord&& fromRecord) {
    w.geCharges.TextMatrix(6, 0,
                           app::profile::ClaimsBenefitPackages() && packageID != "1" ? "Benefit Package" : "TOTAL");
    // A registration of the out-patient department: "...B", and the "P..." numbers of its other counters.
    const bool outPatient = claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::OutPatient;
    pickers(outPatient);
    // Whatever the birth date picker shows now is no member's until a member record fills it.
    BirthDateShown(w, "");
    app::ClaimOpened(w.IdNum());
    if (app::ClaimObject().OpenClaim(w.IdNum()))
        saved(outPatient);
    else
        fromRecord(outPatient);
}

} // namespace entry::common
