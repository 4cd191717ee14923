#pragma once
// The computation window as the case-rate picker sees it (rates::CaseRateWindow): the admission in the
// header, the case-rate controls a choice fills and the buttons it switches. A window derives from
// CaseRatePickerHost<itself> instead of rates::CaseRateWindow; a choice is priced by the shared
// ComputePackage of CaseRates.h.
//
// It uses the window's lblPatInfo, lblCaseRates, the code boxes and cmbPackageID, txtPF of each case-rate
// frame the generation has (kGeneration.CaseRateFrames: a picker's word on a case rate the window has no
// frame for changes nothing), lblPF, cmdLookPackage and cmdManual; its members IdNum(), PatientHospNum,
// setFirstProcMultiplier (setSecondProcMultiplier where it has a second frame) and Claim.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "compute/common/CaseRates.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Text.h"
#include "rates/CaseRateWindow.h"

namespace compute::common {

template <class W> class CaseRatePickerHost : public rates::CaseRateWindow {
public:
    rates::CaseRateAdmission PickerAdmission() const override {
        const W& w = window();
        rates::CaseRateAdmission a;
        a.IdNum = w.IdNum();
        a.AdmissionDate = rt::Trim(ShownDate(w));
        a.AdmissionNumber = rt::Trim(ShownNumber(w));
        a.Age = rt::Trim(ShownAge(w));
        a.HospNum = w.PatientHospNum;
        return a;
    }

    std::string PickerPatientType() const override { return W::kGeneration.TaggingPatientType; }

    std::string CaseRateDescription(int index) const override {
        return window().lblCaseRates(index).Caption();
    }

    void CaseRateMultiplier(int index, std::int16_t n) override {
        if (index == 0)
            window().setFirstProcMultiplier(n);
        else if constexpr (W::kGeneration.CaseRateFrames >= 2)
            if (index == 1) window().setSecondProcMultiplier(n);
    }

    void ShowCaseRate(int index, const std::string& description, const std::string& code,
                      const std::string& packageId) override {
        if (!HasCaseRateFrame<W>(index)) return;
        W& w = window();
        w.lblCaseRates(index).Caption(description);
        CaseRateCodeBox(w, index).Text(code);
        w.cmbPackageID(index).Text(packageId);
    }

    void ComputePackage(std::int16_t index, const std::string& packageId) override {
        if (HasCaseRateFrame<W>(index)) common::ComputePackage(window(), index, packageId);
    }

    std::string CaseRatePF(int index) const override { return CaseRateFeeText(window(), index); }
    // The PF the picker showed for its choice (at the multiplier chosen) is the case rate's in the model;
    // the boxes are drawn from it. Where the doctors' part goes with the hospital part the spread follows.
    void CaseRatePF(int index, const std::string& text) override {
        if (!HasCaseRateFrame<W>(index)) return;
        W& w = window();
        const std::int64_t n = std::max(1, MultiplierOf(w, index));
        const rt::Money fee = rt::Money::FromDouble(rt::AmountOrZero(text));
        const rt::Money before = w.Model.CaseAmount();
        w.Model.SetProfessionalFee(index, rt::Money::FromUnits(fee.Units() / n));
        DrawCaseRates(w);
        if (w.Model.CaseAmount() != before && AfterBenefitsDate(w.IdNum())) SpreadCaseRatesByModel(w);
    }
    // The total is the model's, drawn with the boxes.
    void TotalPF(const std::string&) override { DrawCaseRates(window()); }

    // The picker's word on the hand allocations is the claim's state; the window's function switches them.
    // The Search buttons follow the chosen case rates, which the picker has just written.
    void EnableCaseRateSearch(int, bool) override { ApplyControls(window()); }
    void EnableManual(bool enabled) override {
        window().Claim.PickerOffersManual(enabled);
        ApplyControls(window());
    }
    void EnableManualAllocate(bool enabled) override {
        window().Claim.PickerOffersQtrvAllocation(enabled);
        ApplyControls(window());
    }
    // The picker's word on Save: a choice it took (a case rate is chosen) computes the claim, where
    // the choice's own pricing did not already (a hospital where the choice does not decide the buttons).
    // Its "off" is no word of the state's: what it refused (the hours of stay) is a refusal the window
    // derives. The window applies the function when the picker has closed (the checks read the picker's
    // schedule, which must not load it again).
    void EnableSave(bool enabled) override {
        if (enabled && window().Model.CaseRateChosen(0)) window().Claim.Computed();
    }
    // Closed after a refusal where the terms are not in force: the claim as it stands is there to save (a
    // refused case rate the window still holds keeps Save back by the window's own rule).
    void SaveWithoutChoice() override { window().Claim.Computed(); }

private:
    W& window() { return static_cast<W&>(*this); }
    const W& window() const { return static_cast<const W&>(*this); }
};

} // namespace compute::common
