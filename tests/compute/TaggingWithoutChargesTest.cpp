// An admission whose bill holds no charge line, computed at a hospital that tags its charges in the first
// tagging window: Activate lets the clerk out by Close, and the computation goes on without charges.
#include <gtest/gtest.h>

#include "compute/MainWindowRoad.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/tagging/frmSlashing.h"

namespace {

using compute::frmMedComputationACR;
using namespace computetest;

class TaggingWithoutCharges : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        TaggingHospital("1");
        // The bill of VILLAROMAN's stay was never posted (or the billing took its lines back).
        Seed("DELETE FROM billing.tbBillDailyBill WHERE IdNum = '24000160'");
    }
};

TEST_F(TaggingWithoutCharges, ActivateOnABillWithoutLinesLetsTheClerkCloseAndCompute) {
    Find(kDischarge, "VILLAROMAN");
    ASSERT_TRUE(Listed(kDischarge, 3, "24000160"));
    bool tagged = false;
    Compute<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
            EXPECT_FALSE(t.cmdExit.Enabled()) << "the clerk activates first";
            ASSERT_TRUE(t.cmdActivate.UserClick());
            EXPECT_TRUE(t.cmdExit.Enabled()) << "nothing to tag: Close lets the clerk out";
            EXPECT_FALSE(t.cmdActivate.Visible());
            EXPECT_EQ(t.lblTotal1.Caption(), "0.00");
            ASSERT_TRUE(t.cmdExit.UserClick());
            tagged = !t.IsLoaded();
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Tagging done, the case rate may be chosen: the computation goes on without charges.
        EXPECT_TRUE(w.cmdLookPackage(0).EffectiveEnabled());
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.Unload();
    });
    EXPECT_TRUE(tagged) << "the tagging window was left by its Close";
}

} // namespace
