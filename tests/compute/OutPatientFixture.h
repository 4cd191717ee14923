#pragma once
// The out-patient computation window over the demo hospital, with the clerk validated as sign-in leaves it,
// and the clerk's ways of choosing a case rate.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "support/WindowFixture.h"
#include "compute/ComputeShared.h"

namespace computetest {

using compute::frmMedComputationOPACR;

class OutPatientTest : public testsupport::WindowFixture<frmMedComputationOPACR> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
        app::Shared().UserValidated = true;
    }

    // A column of geCompute, rows 1 to 4 (drugs, X-ray/laboratory/others, O.R., total).
    std::vector<std::string> Column(int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            v.push_back(Window().geCompute.TextMatrix(r, col));
        return v;
    }

    // Chooses the entry of `code` in package list `index`, as the clerk does.
    void ChooseListed(int index, const std::string& code) {
        frmMedComputationOPACR& w = Window();
        const auto& codes = w.CaseRateLists.codes[index];
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) {
                w.cmbPackage(index).ListIndex(static_cast<int>(i));
                return;
            }
        FAIL() << "no entry " << code << " in list " << index;
    }

    // The picker's choice: the case rate shown, its multiplier, then priced by the window.
    void ChoosePicked(int index, const std::string& code, const std::string& packageId, int multiplier) {
        frmMedComputationOPACR& w = Window();
        w.ShowCaseRate(index, code, code, packageId);
        w.CaseRateMultiplier(index, static_cast<std::int16_t>(multiplier));
        w.ComputePackage(static_cast<std::int16_t>(index), std::to_string(std::stoi(packageId) - 1));
    }
};

} // namespace computetest
