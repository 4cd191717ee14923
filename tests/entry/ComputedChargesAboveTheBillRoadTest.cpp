// A claim computed but never entered whose computation holds an insurer's share above its charge (VILLANUEVA's
// hemodialysis 24000572B: drugs 800.00 and O.R. 1,450.00 claimed, no charge recorded). Its charges a. to d. are
// the computation's and cannot be typed in the entry window, so the entry window asks about the share above
// the charge, as the other entry windows do, instead of refusing a save the clerk could never make: No stores
// nothing and keeps the window, Yes stores the claim as Claim Form 2 prints it. Walked twice: the claim opened
// again and saved again.
#include <gtest/gtest.h>

#include <string>

#include "entry/acr/frmEntryACR.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ComputedList.h"
#include "shell/UserSetting.h"
#include "support/WindowFixture.h"

namespace entrytest {
namespace {

class ComputedChargesAboveTheBill : public testsupport::WindowFixture<shell::frmMedicare> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        Main().Load();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }

    std::string Stored(const std::string& column) {
        return Scalar("select " + column + " from tbMedClaim where IDNum = '24000572B'");
    }
};

const char* const kAsked =
    "b. Drugs & Medicines: the Hospital Claim (800.00) is more than the Actual Charges (0.00). Go on anyway?";

TEST_F(ComputedChargesAboveTheBill, TheShareAboveItsChargeIsAskedAndYesStoresTheComputation) {
    ASSERT_EQ(Scalar("select count(*) from tbMedClaim where IDNum = '24000572B'"), "0") << "never entered";
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        bool opened = false;
        const bool listed = testsupport::OpenFromComputedList<entry::frmEntryACR>(
            Main(), desk, "frmEntryACR", "24000572B", [&](entry::frmEntryACR& w) {
                opened = true;
                EXPECT_EQ(w.geCharges.TextMatrix(2, 2), "800.00");
                EXPECT_EQ(w.geCharges.TextMatrix(4, 2), "1450.00");
                // The member is the patient herself, as the clerk ticks it.
                if (!w.optRel(0).Value()) EXPECT_TRUE(w.optRel(0).UserClick());
                desk.ExpectMsgBox(kAsked, ui::vbNo, "MESSAGE");
                EXPECT_TRUE(w.cmdSave.UserClick());
                EXPECT_TRUE(w.IsLoaded()) << "No closed the window";
                if (pass == 1) {
                    EXPECT_EQ(Scalar("select count(*) from tbMedClaim where IDNum = '24000572B'"), "0")
                        << "No stored the claim";
                }
                desk.ExpectMsgBox(kAsked, ui::vbYes, "MESSAGE");
                EXPECT_TRUE(w.cmdSave.UserClick());
                EXPECT_FALSE(w.IsLoaded()) << "Yes did not save the claim";
                testsupport::CloseEntryWithoutAsking(w);
            });
        ASSERT_TRUE(listed) << "24000572B is not on the Computed list's out-patients";
        EXPECT_TRUE(opened) << "the entry window was not opened";
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored("HospitalClaimDrug"), "800");
        EXPECT_EQ(Stored("HospitalClaimOR"), "1450");
        EXPECT_EQ(Stored("HospitalClaimRoomBoard + HospitalClaimOthers"), "0");
    }
}

} // namespace
} // namespace entrytest
