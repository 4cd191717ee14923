// The computation window as the case-rate picker sees it: the admission in the header, the case-rate
// controls a choice fills and the buttons it switches.
#include <cstdint>
#include <string>

#include "compute/acr/frmMedComputationACR.h"
#include "platform/runtime/Text.h"

namespace compute {

// Passes values straight between the picker and the window's controls, keeping no copy here. The
// controls are the shared state: a save later reads the package ids, codes and PF texts back from
// them, so whatever is put here is what gets stored.
rates::CaseRateAdmission frmMedComputationACR::PickerAdmission() const {
    rates::CaseRateAdmission a;
    a.IdNum = IdNum();
    a.AdmissionDate = rt::Trim(lblPatInfo(1).Caption());
    a.AdmissionNumber = rt::Trim(lblPatInfo(3).Caption());
    a.Age = rt::Trim(lblPatInfo(5).Caption());
    a.HospNum = PatientHospNum;
    return a;
}

std::string frmMedComputationACR::CaseRateDescription(int index) const {
    return lblCaseRates(index).Caption();
}

void frmMedComputationACR::CaseRateMultiplier(int index, std::int16_t n) {
    // Only 0 selects the first procedure; any other index, not just 1, sets the second.
    if (index == 0)
        setFirstProcMultiplier(n);
    else
        setSecondProcMultiplier(n);
}

// The code matters beyond display: WriteComputation stores both code boxes, and "90935" in either
// one sets isHemodialysis on the patient's row. The multiplier is not touched here and needs its
// own CaseRateMultiplier call.
void frmMedComputationACR::ShowCaseRate(int index, const std::string& description, const std::string& code,
                                        const std::string& packageId) {
    lblCaseRates(index).Caption(description);
    (index == 0 ? txtIcdCode1 : txtIcdCode2).Text(code);
    cmbPackageID(index).Text(packageId);
}

std::string frmMedComputationACR::CaseRatePF(int index) const {
    return txtPF(index).Text();
}

void frmMedComputationACR::CaseRatePF(int index, const std::string& text) {
    txtPF(index).Text(text);
}

// WriteComputation formats this caption with "######" into FPAmount, so it must hold the amount
// itself.
void frmMedComputationACR::TotalPF(const std::string& caption) {
    lblPF.Caption(caption);
}

void frmMedComputationACR::EnableCaseRateSearch(int index, bool enabled) {
    cmdLookPackage(index).Enabled(enabled);
}

void frmMedComputationACR::EnableManual(bool enabled) {
    cmdManual.Enabled(enabled);
}

void frmMedComputationACR::EnableManualAllocate(bool enabled) {
    cmdQtrvManualAllocate.Enabled(enabled);
}

void frmMedComputationACR::EnableSave(bool enabled) {
    cmdSave.Enabled(enabled);
}

} // namespace compute
