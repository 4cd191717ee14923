#pragma once
// What the out-patient computation windows have alike, whatever their rules: the registration's header,
// the arrangement of their commands by the settings, the late-submission preset from the out-patient bill,
// the notice of confinements in other hospitals and the yearly 45-day warnings at activation. Templates on
// the window, which names its controls as the system does (lblPatInfo, cmdTentative, cmdDistribute, ...);
// a window without the age label (kGeneration.AgeLabel -1) shows none.
#include <string>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/Opening.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "suite/Patient.h"

namespace compute::common {

// What the shared steps keep of one opening of an out-patient window (the opening resets it: common::
// ResetComputationState, and the window's ResetWindowState for the case-type step's pass and the yearly
// warnings' question). A window holds it as a base, so the shared steps read it by the system's names.
struct OutPatientWindowState {
    // The registration: the patient's hospital number (the yearly warnings, the notices).
    std::string PatientHospNum;
    // The saved computation's flags as GetPTB read them, and its case type ("" for none).
    bool IsMaximize = false;
    bool IsCataract = false;
    std::string SavedCaseType;
    // The saved computation as the case-type step meets it: held by the claim object, found and shown
    // once, its shares in the grid.
    bool SavedComputationLoaded = false;
    bool SavedComputationFound = false;
    bool SavedAmountsLoaded = false;
    // The first change to another case type still shows the saved shares without asking; the step has
    // run on the saved computation.
    bool FirstCaseTypeLoad = true;
    bool CaseTypeComputed = false;
    // The actual fee of each doctor row (row r at r - 1) as the claim was opened.
    double LoadedActualPF[31] = {};
    // The yearly 45-day warnings were asked (once per opening, at the first activation).
    bool ConfinementDaysChecked = false;
    // The save ran to its end and stored SavedState (closing asks nothing while the window shows that);
    // it closes the window unless a print or the distribution keeps it open; "&Recompute" was ticked.
    bool SaveCompleted = false;
    std::string SavedState;
    bool CloseAfterSave = true;
    bool RefreshSlashedItems = false;
    // Kept by the shared steps between two calls: a spread's running total, the keys of the last notices
    // of missing ceilings and O.R. ranges (each told once), the accreditation of the doctor Enter found
    // last, a hemodialysis count.
    rt::Money SpreadRunningTotal;
    std::string CeilingsMissingTold;
    std::string ORRangeMissingTold;
    std::string DoctorPHICExpiry;
    std::string AccreditationTold; // the doctors whose accreditation reminder this opening has shown
    std::string HemodialysisSessionCount;
};

// The out-patient bill's closing date and the server's date, for the late-submission preset.
inline constexpr const char* kOutPatientBillingDateProcedure = "Medic_GetBillingDateAndSysDateOP";

// The patient's name as the header shows it: a blank, the last name, ", ", the first name, a blank and the
// middle name, each trimmed.
std::string OutPatientHeaderName(const suite::PatientOutPatient& op);

// The registration's header: the name, the account's company, the registration number and date (in the
// entry windows' date form), the age where the window shows it, and the patient's hospital number. A
// registration that is not found leaves the header empty; the number the saved choices are read by is
// then the claim's own (IdNum), so that the member type, the late-submission mark and the save stay the
// claim's.
template <class W> std::string LoadOutPatientHeader(W& w) {
    suite::PatientOutPatient& op = app::PatientObject().clsOutPatient;
    if (op.OpenOutPatient(w.IdNum())) {
        w.lblPatInfo(0).Caption(OutPatientHeaderName(op));
        w.lblPatInfo(1).Caption(op.Account.Company);
        w.lblPatInfo(W::kGeneration.NumberLabel).Caption(op.IDNumber);
        if (op.AdmissionDate > rt::DateTime::ZeroDate())
            w.lblPatInfo(W::kGeneration.DateLabel).Caption(rt::Format(op.AdmissionDate, rt::kDateShown));
        if constexpr (W::kGeneration.AgeLabel >= 0)
            w.lblPatInfo(W::kGeneration.AgeLabel)
                .Caption(app::GetAge(app::GetBirthDate(op.HospitalNumber),
                                     op.AdmissionDate > rt::DateTime::ZeroDate()
                                         ? rt::Format(op.AdmissionDate, rt::kDateShown)
                                         : ""));
        w.PatientHospNum = op.HospitalNumber;
    }
    const std::string shown = rt::Trim(w.lblPatInfo(W::kGeneration.NumberLabel).Caption());
    return shown.empty() ? rt::Trim(w.IdNum()) : shown;
}

// Where the hospital distributes the insurer's amount over the items, Distribute stands in the tentative
// print's place; where it maximises the benefit, "Maximize" comes into view.
template <class W> void ArrangeOutPatientCommands(W& w) {
    const auto& s = app::Shared();
    if (s.isAllowDistributeSlashing) {
        w.cmdDistribute.Visible(true);
        w.cmdTentative.Visible(false);
    }
    if (s.isAllowMaximize) w.chkMaximize.Visible(true);
}

// "&Late Submission" preset once, when the registration is read, from the out-patient bill's closing date
// (unless a saved computation was shown or billing computed the claim).
template <class W> void PresetOutPatientLateSubmission(W& w, bool savedComputation) {
    PresetLateSubmission(w, savedComputation, kOutPatientBillingDateProcedure);
}

// The notice "This patient has previous confinement in other hospital" stands: the registration has
// confinements in other hospitals. A window touched without a claim has none to look up.
template <class W> bool OtherHospitalNoticeStands(W& w) {
    const std::string idNum = rt::Trim(w.IdNum());
    return !idNum.empty() && app::HasConfinementInOtherHospital(idNum);
}

// The notices of earlier confinements of a window that has both (the New-rules and all-case-rate
// out-patient windows): the notice of visits here within 90 days stands when the patient has more than one
// computed visit in this visit's year or within 90 days of it and the last one is at most 90 days away (its
// benefits list is loaded then, so "Details" always has one behind it); the notice of confinements in
// other hospitals stands when there are any. A window laid out for a registration with neither shows
// neither: the notices of the registration opened before in the same window do not stay.
struct EarlierConfinementNotices {
    bool within90Days = false;
    bool otherHospital = false;
};
template <class W> EarlierConfinementNotices DecideEarlierConfinementNotices(W& w) {
    EarlierConfinementNotices notices;
    notices.otherHospital = OtherHospitalNoticeStands(w);
    notices.within90Days = w.CheckOtherConfinement() && w.GetDaysDiffer() <= 90;
    if (notices.within90Days) w.LoadBenefitsList();
    return notices;
}

// At activation: the yearly 45-day warnings (OWWA, then PhilHealth) of the registration's year, asked once
// per opening, at the first activation; "No" closes the window without the exit question. The
// late-submission mark and the RVS are the opening's: a return to the window from a picker, a tagging
// window or a preview changes neither.
template <class W> void ActivateOutPatient(W& w) {
    AskYearlyConfinementOnce(w);
}

} // namespace compute::common
