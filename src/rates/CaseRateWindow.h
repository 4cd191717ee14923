#pragma once
// What the case-rate picker (frmLookUp) needs of the computation window it serves: the admission being
// computed, the two case rates a choice fills (multiplier, description, code, package, ComputePackage,
// PF), and the buttons a choice or a close turns on or off. Every computation window that opens the
// picker implements it, so the picker knows no window class and rates does not depend on compute.
#include <cstdint>
#include <string>

namespace rates {

// The admission as the window's header shows it.
struct CaseRateAdmission {
    std::string IdNum;           // the admission the window computes
    std::string AdmissionDate;   // the header's text, trimmed
    std::string AdmissionNumber; // the header's text, trimmed
    std::string Age;             // the header's text, trimmed (not a number when the birth date is unknown)
    std::string HospNum;         // the patient's hospital number, "" when the window does not have it
};

class CaseRateWindow {
public:
    CaseRateWindow(const CaseRateWindow&) = delete;
    CaseRateWindow& operator=(const CaseRateWindow&) = delete;

    // The window the picker serves: the one that last asked to be served, else the computation window
    // made last; null while no computation window exists.
    static CaseRateWindow* Current();
    // Makes this window the one the picker serves (before it shows the picker).
    void ServeCaseRatePicker();

    virtual CaseRateAdmission PickerAdmission() const = 0;
    // "INPATIENT" or "OUTPATIENT": the picker writes a choice only into a window of the patient type its
    // opener named (strPatType), and the two differ in the second case rate's PF and the buttons.
    virtual std::string PickerPatientType() const = 0;

    // ---- The two case rates: index 0 the first, 1 the second ---------------------------------------
    virtual std::string CaseRateDescription(int index) const = 0;
    // The number of times the chosen case rate counts.
    virtual void CaseRateMultiplier(int index, std::int16_t n) = 0;
    // The chosen case rate into the window's case-rate controls, before ComputePackage prices it.
    virtual void ShowCaseRate(int index, const std::string& description, const std::string& code,
                              const std::string& packageId) = 0;
    // Records, prices and spreads the case rate (packageId less one, as the list numbers them).
    virtual void ComputePackage(std::int16_t index, const std::string& packageId) = 0;
    virtual std::string CaseRatePF(int index) const = 0;
    virtual void CaseRatePF(int index, const std::string& text) = 0;
    virtual void TotalPF(const std::string& caption) = 0;

    // ---- Buttons ------------------------------------------------------------------------------------
    virtual void EnableCaseRateSearch(int index, bool enabled) = 0;
    virtual void EnableManual(bool enabled) = 0;
    virtual void EnableManualAllocate(bool enabled) = 0;
    virtual void EnableSave(bool enabled) = 0;
    // "&Close" after the picker refused a choice, where the case-rate terms are not in force: the claim may
    // be saved as it stands, without the case rate refused (Save comes back). A window without such a
    // save has nothing to do.
    virtual void SaveWithoutChoice() {}

protected:
    CaseRateWindow();
    virtual ~CaseRateWindow();
};

// The hours of stay a first case rate requires where the hospital's case-rate terms are in force (for
// admissions on or after the day they began): the message that refuses `code` for an in-patient admission
// that stayed fewer hours, "" when the case rate may be chosen (an out-patient number, a hemodialysis or
// chemotherapy admission, a case rate free of the rule). The picker refuses the choice with it, and the
// computation window holds Save and "Part 3 and 4" back and its save refuses while it stands.
std::string HoursOfStayRefusal(const std::string& code, const CaseRateAdmission& admission);
// The hospital's case-rate terms apply to an admission on that date (a text that is no date: they do not).
bool CaseRateTermsInForce(const std::string& admissionDate);

} // namespace rates
