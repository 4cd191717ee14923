#pragma once
// The direct filer's window over the demo hospital (see support/WindowFixture.h). The demo's own direct
// filer is 24000777D: DELA PEÑA, ROSARIO D'ANGELO, claimed under her husband's membership
// 19-000200777-5 (DELA PEÑA, BENIGNO O'HARA), with waiver data for the confinement and one chemotherapy.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "entry/direct/frmDirect.h"
#include "support/WindowFixture.h"

namespace directtest {

using entry::frmDirect;

constexpr const char* kClaim = "24000777D";

class DirectFixture : public testsupport::WindowFixture<frmDirect> {
protected:
    std::string Claim(const std::string& column, const std::string& idNum = kClaim) {
        return Scalar("select " + column + " from Medicare..tbMedPatient where IDNum = '" + idNum + "'");
    }
    // Saves with the Save button; the window closes after a good save.
    void Save(frmDirect& w) { ASSERT_TRUE(w.cmdSave.UserClick()); }
};

} // namespace directtest
