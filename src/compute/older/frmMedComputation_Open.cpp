// Opening the older-schedule computation window on one claim: the window's own steps of the shared opening
// (common::OpenComputation), the saved "Hosp Claim" flag, the confinement checks behind the notices, and
// the yearly 45-day warnings asked once the window shows.
#include <algorithm>
#include <iterator>
#include <string>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/common/CaseRateChecks.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/OpenComputation.h"
#include "compute/common/Opening.h"
#include "compute/common/PatientHeader.h"
#include "compute/older/frmMedComputation.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace compute {

// ---- The opening's steps ---------------------------------------------------------------------------------

void frmMedComputation::Form_Load() {
    common::OpenOrUnload(*this, closeWithoutAsking_);
}

// This window's own fresh state (common::ResetComputationState resets the rest): nothing of the claim
// opened before in this window stays, its header, the doctors' adopted fees, the case-type step's pass and
// the yearly warnings' question included.
void frmMedComputation::ResetWindowState() {
    for (int i = 0; i < 5; ++i)
        lblPatInfo(i).Caption("");
    FirstCaseTypeLoad = true;
    CaseTypeComputed = false;
    ConfinementDaysChecked = false;
    std::fill(std::begin(AdoptedActualPF), std::end(AdoptedActualPF), 0.0);
    within90Shown_ = otherHospitalShown_ = false;
}

std::string frmMedComputation::LoadPatientHeader() {
    return common::LoadAdmissionHeader(*this);
}

// The saved case type, else the admission's case letter.
void frmMedComputation::LoadSavedClassification() {
    common::LoadSavedCaseType(*this);
}

// Where the hospital distributes from tagging, Distribute stands in the tentative print's place; where it
// maximises the benefit, "Maximize" comes into view beside the package box. The package box itself is the
// buttons' function's (the hospitals that use it).
void frmMedComputation::ArrangeBySettings(const std::string& /*admission*/) {
    const bool distributes = app::Shared().isAllowDistributeSlashing;
    cmdTentative.Visible(!distributes);
    cmdDistribute.Visible(distributes);
    const bool maximizes = app::Shared().isAllowMaximize;
    chkMaximize.Top(maximizes ? chkPackage.Top() : kMaximizeParked);
    chkMaximize.Visible(maximizes);
    ApplyButtons();
}

// "&Late Submission" is preset once, when the claim is opened (an activation after a picker, a tagging
// window or a preview changes nothing the clerk set).
void frmMedComputation::PresetLateSubmission() {
    common::PresetLateSubmission(*this, SavedComputationLoaded);
}

// Read by the admission number the header shows (the claim on the screen).
std::string frmMedComputation::GetPTB() {
    std::string number = rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption());
    if (number.empty()) number = rt::Trim(IdNum());
    return common::LoadSavedPTB(*this, number);
}

// ---- Confinement checks ----------------------------------------------------------------------------------

// The patient's admissions in this hospital in the calendar year of this admission, this one counted: more
// than one. The year is the admission's own, as a number (not the header's text).
bool frmMedComputation::CheckOtherConfinement() {
    if (PatientHospNum.empty()) return false;
    const auto admitted = rt::DateTime::ParseText(rt::Trim(lblPatInfo(kGeneration.DateLabel).Caption()));
    if (!admitted) return false;
    db::Recordset rs = app::Connection().Open(
        "Select count(hospnum) as AdmList from Patient_Data..tbPatient where Hospnum = " +
        db::Quote(PatientHospNum) + " and Year(AdmDate) = " + std::to_string(admitted->Year()));
    return !rs.IsEOF() && rs.Fields("AdmList").ToInt() > 1;
}

// The days from the patient's last discharge before this admission to it; none where there is no earlier
// one, so that another admission later in the year brings no "within 90 days".
std::optional<std::int16_t> frmMedComputation::GetDaysDiffer() {
    std::string number = rt::Trim(lblPatInfo(kGeneration.NumberLabel).Caption());
    if (number.empty()) number = rt::Trim(IdNum());
    return common::DaysSinceEarlierConfinement(PatientHospNum, number);
}

// ---- Activation ------------------------------------------------------------------------------------------

// The window becomes active at its first showing and again whenever a picker, a tagging window, a preview
// or a message box closes over it. Only the first activation after an opening asks anything (the yearly
// 45-day warnings); the late-submission preset was the opening's and the claim's RVS is the opening's too.
void frmMedComputation::Form_Activate() {
    common::AskYearlyConfinementOnce(*this);
}

} // namespace compute
