#pragma once
// The computation window over the demo hospital (see support/WindowFixture.h), with the clerk validated
// as sign-in leaves it:
//
//   auto& s = app::Shared(); s.isAllowSlashing = true;      // settings first, then
//   frmMedComputationACR& w = OpenOn("24000101");           // IdNum set, the window loaded
//   desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbNo);
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/acr/frmMedComputationACR.h"
#include "suite/Components.h"
#include "suite/CurrentUser.h"
#include "support/WindowFixture.h"
#include "compute/ComputeShared.h"

namespace computetest {

using compute::frmMedComputationACR;

class ComputeFixture : public testsupport::WindowFixture<frmMedComputationACR> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
        app::Shared().UserValidated = true; // as sign-in leaves it
        // The demo's 24000098 has an endorsed account, which the window tells at opening; VORA allows its
        // adjustment here unless a case is about the endorsement (it sets isAdjust back to 0).
        Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'");
    }

    // A column of geCompute, rows 1 to 5.
    std::vector<std::string> ComputeColumn(int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r)
            v.push_back(Window().geCompute.TextMatrix(r, col));
        return v;
    }
};

} // namespace computetest
