/*
 * Keeps the list of live computation windows, whose last entry is the one the picker serves, and
 * decides whether a case rate must be refused for too short a stay. Windows enter and leave the
 * list through their constructor and destructor. The refusal check first asks whether the terms
 * are in force, then compares the hours stayed with the hours required.
 */
#include "rates/CaseRateWindow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"

namespace rates {

namespace {

// The computation windows that exist, the one the picker serves last.
std::vector<CaseRateWindow*>& Windows() {
    static std::vector<CaseRateWindow*> windows;
    return windows;
}

} // namespace

CaseRateWindow::CaseRateWindow() {
    Windows().push_back(this);
}

// Leaving the list here keeps Current() from returning a destroyed window; the window before it in
// the list is then served again.
CaseRateWindow::~CaseRateWindow() {
    auto& windows = Windows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

CaseRateWindow* CaseRateWindow::Current() {
    const auto& windows = Windows();
    return windows.empty() ? nullptr : windows.back();
}

void CaseRateWindow::ServeCaseRatePicker() {
    auto& windows = Windows();
    // Removing the old entry first keeps each window in the list once, so the destructor leaves no
    // second pointer.
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    windows.push_back(this);
}

bool CaseRateTermsInForce(const std::string& admissionDate) {
    const auto& s = app::Shared();
    if (!s.isAllowCaseRateTerms) return false;
    if (!rt::IsDate(admissionDate)) return false;
    // Date parts are compared with >=, so an admission on the starting day itself counts.
    return rt::CDate(admissionDate).DatePart() >= s.AllowCaseRateTermsImplementationDate.DatePart();
}

std::string HoursOfStayRefusal(const std::string& code, const CaseRateAdmission& admission) {
    if (rt::Trim(code).empty() || !CaseRateTermsInForce(admission.AdmissionDate)) return {};
    const std::string number = rt::Trim(admission.AdmissionNumber);
    // Only an in-patient admission has hours of stay to check.
    if (claims::KindOfAdmission(number) != claims::AdmissionKind::InPatient) return {};
    // An age that is not a number (an unknown birth date) is read as 0 years.
    const auto age = static_cast<std::int16_t>(rt::Round(rt::Val(admission.Age)));
    const int required = app::GetCaseRateConditionHours(code, age);
    // With 48 hours required, 48 passes and 47 is refused unless an exemption applies.
    if (app::GetConfinementHours(number) >= required || app::IsHemoChemoCaseRate(number) ||
        app::HasCaseRateWithoutRestriction(code))
        return {};
    return "Patient must have " + std::to_string(required) + " hours of stay for " + code +
           " case or select P0000/P00000 as First Case or must be a Hemodialysis/Chemotherapy/"
           "Outpatient to continue.";
}

} // namespace rates
