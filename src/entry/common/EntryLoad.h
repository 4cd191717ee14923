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
#include "entry/common/DiagnosisGrid.h"
#include "entry/common/MemberPanel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Patient.h"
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

// The case type the claim's computation row holds, trimmed ("" without a row).
std::string ComputedCaseType(const std::string& idNum);

// The computation's case type shown over the one the claim was entered with, and the case the window
// opens with kept for the save (`caseAtOpening_`).
template <class Window> void ShowCaseOfComputation(Window& w) {
    w.caseAtOpening_.computed = ComputedCaseType(w.IdNum());
    if (!w.caseAtOpening_.computed.empty()) ShowCaseType(w, w.caseAtOpening_.computed);
    w.caseAtOpening_.shown = w.GetCase();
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

// The leading whole number of a code ("3" and "3A" are 3; "" and "X" are 0).
int LeadingNumber(const std::string& text);

// The discharge of a saved claim into dtpDcr and dpDcrTime. An out-patient's: the claim's, or without one
// the visit's own moment (never a time before the visit began). An in-patient's: the claim's when the
// admission record says the same; today while the patient is not discharged yet; the claim's own at the
// hospitals that show it, wherever the window lets the clerk edit the date (dtpDcr open: the date the
// clerk corrected and saved is the claim's, and the record's would be saved back over it), or when it
// falls on the record's discharge day (the time the clerk saved is the claim's); else the record's (a
// claim saved on another day was saved before the recorded discharge). The pickers are prepared before.
// True when today only stands in for a discharge not made yet (the save asks before storing it).
template <class Window> bool ShowSavedDischarge(Window& w, const suite::ClaimObject& claim, bool outPatient) {
    if (outPatient) {
        if (claim.DischargeDate == "01/01/1900") {
            w.dtpDcr.Value(claim.AdmissionDate);
            w.dpDcrTime.Value(w.dpAdmTime.Value());
        } else {
            SetPicker(w.dtpDcr, claim.DischargeDate);
            SetPicker(w.dpDcrTime, claim.DischargeTime());
        }
        return false;
    }
    app::GetDischargeDate(w.IdNum());
    const std::string X = claim.DischargeDate;
    const std::string P = app::Shared().PatientDischargeDate;
    const auto x = rt::DateTime::ParseText(X);
    const auto p = rt::DateTime::ParseText(P);
    const bool beforeAdmission = !x || *x < claim.AdmissionDate;
    bool byDefault = false;
    std::string shown;
    if (X == P) {
        shown = X;
    } else if (beforeAdmission) {
        if (P.empty() || !p) {
            const rt::DateTime now = rt::Now();
            w.dtpDcr.Value(rt::Format(now, "MM/DD/YYYY"));
            SetPicker(w.dpDcrTime, rt::Format(now, "HH:MM:SS"));
            byDefault = true;
        } else {
            shown = P;
        }
    } else if (app::profile::ShowsClaimDischargeDate() || w.dtpDcr.Enabled() ||
               (p && x->DatePart() == p->DatePart())) {
        shown = X;
    } else {
        shown = p ? P : X;
    }
    if (!shown.empty()) {
        SetPicker(w.dtpDcr, shown);
        SetPicker(w.dpDcrTime, shown);
    }
    w.dpAdmTime.Value(claim.AdmissionDate);
    return byDefault;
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
    SelectSavedMemberType(w, memberType);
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
    if constexpr (requires { w.LoadCardiologistInfo(); }) w.LoadCardiologistInfo();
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

// The record's admission and discharge moments. An out-patient's visit is both, the discharge picker
// closed; its discharge time is the visit's own (a time before the visit began would be stored). An
// in-patient's discharge is the record's, or today while the patient is not discharged yet. The days
// between follow, an out-patient's too (an empty box could not be saved where the box is locked). True when
// today only stands in for a discharge not made yet.
template <class Window> bool ShowRecordDischarge(Window& w, const suite::PatientRecord& rec, bool outPatient) {
    SetPicker(w.dpAdmTime, rt::Format(rec.AdmissionDate, "HH:MM:SS"));
    if (outPatient) {
        w.dtpDcr.Value(rec.AdmissionDate);
        w.dtpDcr.Enabled(false);
        w.dpDcrTime.Value(w.dpAdmTime.Value());
        w.txtDays.Text(std::to_string(rt::DateDiffDays(w.dtpAdm.Value(), w.dtpDcr.Value())));
        return false;
    }
    const std::string D = app::GetDischargeDate(w.IdNum());
    const auto p = rt::DateTime::ParseText(app::Shared().PatientDischargeDate);
    const rt::DateTime today = rt::Now().DatePart();
    const bool confined = D.empty() || !p;
    w.dtpDcr.Value(confined ? today : p->DatePart());
    SetPicker(w.dpDcrTime, rt::Format(confined ? today : *p, "HH:MM:SS"));
    w.dtpDcr.Enabled(false);
    w.txtDays.Text(std::to_string(rt::DateDiffDays(w.dtpAdm.Value(), w.dtpDcr.Value())));
    return confined;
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

// The relationship recorded for the admission, when one is; none recorded selects no option.
template <class Window> void ShowRecordedRelationship(Window& w) {
    if (app::LoadRelationship(rt::Trim(w.IdNum()), "")) {
        const std::string& rel = app::Shared().MemberRelationship;
        w.optRel(rel == "S" ? 1 : rel == "C" ? 2 : rel == "P" ? 3 : 0).Value(true);
    }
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
    ShowRecordedRelationship(w);
    bool found = false;
    w.GetRVSInfo(found);
    w.PlaceRecordedDoctors(outPatient);
}

// ---- A whole claim, as the middle and first-period windows load it -----------------------------------------

// The saved claim: numbers, dates and days, the patient and member, the admission diagnosis and the
// diagnoses (every one saved: the save writes the grid back over the claim's lines), then cash medicines,
// charges, doctors and codes. True when today only stands in for a discharge not made yet.
template <class Window> bool ShowSavedClaim(Window& w, suite::ClaimObject& claim, bool outPatient) {
    ShowSavedAdmission(w, claim, outPatient);
    const bool byDefault = ShowSavedDischarge(w, claim, outPatient);
    ShowConfinementDays(w);
    ShowSavedPatient(w, claim, LeadingNumber(claim.Member.MemberType), outPatient);
    w.txtAdmDx.Text(claim.History.AdmittingDiagnosis);
    if (!outPatient) {
        if (rt::Trim(w.txtAdmDx.Text()).empty()) w.txtAdmDx.Text(app::GetAdmittingDiagnosis(w.IdNum()));
        if (app::profile::RereadsRecordsDiagnosis()) w.GetPatientHistory();
    }
    if (outPatient && claim.History.Diagnoses.Count() == 0)
        w.GetPatientHistory();
    else
        LoadSavedDiagnoses(w, claim.History.Diagnoses.Count());
    ShowSavedClaimRest(w);
    return byDefault;
}

// A claim started from the admission or registration record: numbers, dates and days, the patient, the
// condition, the computation's case and PTB answer, the member found by the patient's SSS/GSIS number
// (a number the file does not hold leaves the box as it was), then diagnoses, charges, relationship, RVS
// and the doctors. True when today only stands in for a discharge not made yet.
template <class Window> bool ShowRecordClaim(Window& w, const suite::PatientRecord& rec, bool outPatient) {
    ShowRecordNumbers(w, rec);
    const bool byDefault = ShowRecordDischarge(w, rec, outPatient);
    ShowRecordPatient(w, rec);
    ShowRecordCondition(w, rec, outPatient);
    const std::string caseType = w.GetCaseType();
    ShowComputedCase(w, caseType, w.claimPTB_);
    ShowRecordMember(w, rec, !outPatient, false);
    ShowRecordRest(w, rec, outPatient);
    return byDefault;
}

// ---- The choice of path -----------------------------------------------------------------------------------

// The total row's caption, the pickers (`pickers(outPatient)`), then the saved claim (`saved(outPatient)`)
// or, when none is saved, the record (`fromRecord(outPatient)`), and the computation's case type over
// either. `packageID`: the package list's choice; the total row reads "Benefit Package" at the hospitals
// that claim a package, unless none is chosen.
template <class Window, class Pickers, class Saved, class FromRecord>
void LoadClaimOrRecord(Window& w, const std::string& idNum, const std::string& packageID, Pickers&& pickers,
                       Saved&& saved, FromRecord&& fromRecord) {
    w.geCharges.TextMatrix(6, 0,
                           app::profile::ClaimsBenefitPackages() && packageID != "1" ? "Benefit Package" : "TOTAL");
    // A registration of the out-patient department: "...B", and the "P..." numbers of its other counters.
    const bool outPatient = claims::KindOfAdmission(rt::Trim(idNum)) == claims::AdmissionKind::OutPatient;
    pickers(outPatient);
    NoMemberBirthDateYet(w);
    app::ClaimOpened(w.IdNum());
    if (app::ClaimObject().OpenClaim(w.IdNum()))
        saved(outPatient);
    else
        fromRecord(outPatient);
    ShowCaseOfComputation(w);
}

} // namespace entry::common
