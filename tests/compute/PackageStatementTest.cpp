// The billing package statement (Billing..sp_VORA_LoadSOA_PackagePHIC) a save runs for a patient on a
// hospital package follows the claim being saved, not the row the main window had selected before the
// clerk opened the claim: the clerk walks from the main window's lists to the in-patient all-case-rate
// window, chooses a case rate in the real picker and saves.
//
// Demo patients: 24000070 ROXAS, discharged, on billing's package 103 (her bill seeded below); 24000160
// VILLAROMAN, discharged, on no package; 24000131 SANTOS, still admitted (the In-Patient list), on package
// 101.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "platform/runtime/Text.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::frmMedComputationACR;

class PackageStatementTest : public MainWindowRoad {
protected:
    // The clerk clicks the row of `idNum` in the list of `tab` (on the Discharge list, in its list of
    // confinements).
    void ClickRow(Tab tab, int col, const std::string& idNum) {
        ui::ListGrid& g = tab == kDischarge ? Main().flexMSHSubList : Main().flexMSHList(tab);
        for (int r = 1; r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, col)) == idNum) {
                ASSERT_TRUE(g.UserClickCell(r, col));
                return;
            }
        FAIL() << idNum << " is not listed";
    }

    // "Automatic Computation" on the Discharge list's confinement `idNum`: J18.9 chosen in the picker,
    // "Hosp Claim" Yes, saved.
    void ComputeAndSave(const std::string& idNum) {
        ClickRow(kDischarge, 3, idNum);
        Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            EXPECT_EQ(w.IdNum(), idNum);
            Search(w, 0, "J18.9", "INPATIENT");
            if (!w.optPTB(1).Value()) ASSERT_TRUE(w.optPTB(1).UserClick()); // a hospital claim
            ASSERT_TRUE(w.cmdSave.Enabled());
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(w.SavedEntry()) << desk.Pending();
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }

    // The package statement billing keeps without a user, as the procedure fills it.
    int PackageStatementLines(const std::string& idNum) {
        auto rs = conn->engine().Query(
            "SELECT count(*) FROM billing.tbBillRepSOA WHERE IDNum = '" + idNum + "' AND UserID = ''");
        return static_cast<int>(rs.Fields(0).ToDouble());
    }
};

// ROXAS is on a package: her save refreshes the package statement, though the Discharge list gives the
// main window no admission to read a package from (its patients' row is selected, then the confinement).
TEST_F(PackageStatementTest, AClaimOnAPackageGetsItsStatementWhicheverRowWasSelected) {
    // Her drugs and laboratory, as billing posted them.
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
         "('24000070', 'PH', 'PH001', 4000, 1), ('24000070', 'LB', 'LB001', 2500, 1);");
    testsupport::ProcSpy statement("sp_VORA_LoadSOA_PackagePHIC");
    Find(kDischarge, "ROXAS");
    ComputeAndSave("24000070");
    EXPECT_EQ(statement.FirstArguments(), std::vector<std::string>{"24000070"});
    EXPECT_EQ(PackageStatementLines("24000070"), 2) << "the drugs and the laboratory";
}

// VILLAROMAN, on no package, is found on the Discharge list; the clerk looks at SANTOS, on a package, on
// the In-Patient list, goes back to the Discharge list as it was left and computes VILLAROMAN: her save
// runs no package statement.
TEST_F(PackageStatementTest, AClaimOnNoPackageGetsNoneAfterAPackageRowWasSelected) {
    Find(kDischarge, "VILLAROMAN");
    Find(kInPatient, "SANTOS");
    ClickRow(kInPatient, 4, "24000131");
    ASSERT_NE(Main().Caption(), "PhilHealth") << "the main window shows SANTOS's package";
    ASSERT_TRUE(Main().ssTabMed.UserSelectTab(kDischarge));
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160")) << "the Discharge list as the clerk left it";
    testsupport::ProcSpy statement("sp_VORA_LoadSOA_PackagePHIC");
    ComputeAndSave("24000160");
    EXPECT_EQ(statement.FirstArguments(), std::vector<std::string>{});
    EXPECT_EQ(PackageStatementLines("24000160"), 0);
}

} // namespace
} // namespace computetest
