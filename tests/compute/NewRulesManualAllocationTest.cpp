// The New-rules window at a hospital that allocates a package's hospital part by hand: a package whose
// charges are not tagged, chosen in the list, waits for its allocation, and the allocation is what it waited
// for: Save and "Part 3 and 4" follow it, with no tagging asked.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "compute/NewRulesSavedFixture.h"
#include "rates/frmManualComputation.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace {

class NewRulesManualAllocationTest : public NewRulesSavedFixture {};

// 13000505 ESGUERRA, saved under "I" by CLERK, at YQB, a hospital that tags charges. The clerk chooses 503 MALARIA PACKAGE (hospital part
// 5,000, no tagging of its charges): nothing is shared before its allocation, so Save and "Part 3 and 4"
// wait. The allocation window (the earlier allocations of another package deleted) stores drugs 300 and others 200 and is left: the allocation stands, and Save
// and "Part 3 and 4" are on again without the charges tagged (a package without tagging is never tagged).
TEST_F(NewRulesManualAllocationTest, APackageChosenAndAllocatedByHandMayBeSaved) {
    app::Shared().ClientName = "YQB";
    app::Shared().isAllowSlashing = true; // the demo hospital tags the charges of a claim
    app::Shared().SlashingForm = "1";
    frmMedComputationNew& w = OpenOn("13000505");
    ExpectSound("the opening");
    int malaria = -1;
    for (std::size_t i = 0; i < w.Packages.size(); ++i)
        if (rt::Trim(w.Packages[i].id) == "503") malaria = static_cast<int>(i);
    ASSERT_GE(malaria, 0);
    ASSERT_TRUE(w.cmbPackage(0).UserSelect(malaria));
    ExpectSound("the package chosen");
    EXPECT_FALSE(w.cmdSave.Enabled()) << "the package waits for its allocation";
    EXPECT_FALSE(w.cmdPrint34.Enabled()) << "the package waits for its allocation";
    ASSERT_TRUE(w.cmdManual.Visible());
    ASSERT_TRUE(w.cmdManual.Enabled());
    desk.ExpectMsgBox("The type of package has been changed. Do you want to delete previous allocations?", ui::vbYes);
    desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&](rates::frmManualComputation& m) {
        Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '13000505', 'PH1', 300), "
             "('LB', '13000505', 'LB1', 200)");
        m.Unload();
    });
    ASSERT_TRUE(w.cmdManual.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectSound("the allocation");
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
    w.SaveCompleted = true;
}

// The same claim saved with 503 by another clerk (SUPER): the allocation by hand would write the statement
// of a computation this clerk does not own, so "Manual Allocation" stays off, as Save and Distribute do.
TEST_F(NewRulesManualAllocationTest, AnotherClerksComputationIsNotAllocatedByHand) {
    app::Shared().ClientName = "YQB";
    app::Shared().isAllowSlashing = true;
    app::Shared().SlashingForm = "1";
    Seed("UPDATE tbMedActual SET UserID = 'SUPER', PackageID = '503' WHERE IDNum = '13000505'");
    frmMedComputationNew& w = OpenOn("13000505");
    ExpectSound("the opening");
    EXPECT_TRUE(w.cmdManual.Visible());
    EXPECT_FALSE(w.cmdManual.Enabled());
    EXPECT_FALSE(w.cmdManual.UserClick());
    EXPECT_TRUE(Rows("SELECT IDNum FROM main.tbMedSOA WHERE IDNum = '13000505'").empty());
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
