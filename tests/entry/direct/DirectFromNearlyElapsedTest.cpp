// The direct filer's window on the demo hospital as shipped (client code DEMO, whose Posted list opens
// direct filers in the entry window of their admission date): the clerk reaches it through the main window's
// moving notification, the "Nearly Elapsed Patient" list and its "Data Entry", on the demo's nearly elapsed
// direct filer VILLANUEVA (26000779D, discharged 46 days before the demo was seeded).
#include <gtest/gtest.h>

#include <string>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmNearlyElapsedClaims.h"
#include "entry/direct/frmDirect.h"

namespace {

using accounts::frmNearlyElapsedClaims;
using entry::frmDirect;

class DirectFromNearlyElapsed : public accountstest::FollowUpFixture<frmDirect> {};

TEST_F(DirectFromNearlyElapsed, TheNotificationListOpensTheDirectFilersWindowOnTheClaim) {
    app::Shared().isAllowShowElapsedClaims = true; // the demo's settings row allows the notification
    auto& main = Main();
    ASSERT_TRUE(main.btnNotification.Visible()) << "the demo has a claim whose filing period is nearly over";

    std::string shown;
    desk.OnModal<frmNearlyElapsedClaims>("frmNearlyElapsedClaims", [&](frmNearlyElapsedClaims& list) {
        list.cmbType.ListIndex(4); // SSS-RETIREE
        ASSERT_GE(list.grdElapsed.Rows(), 2);
        ASSERT_EQ(list.grdElapsed.TextMatrix(1, 1), "26000779D");
        list.grdElapsed.Row(1);
        desk.OnModal<frmDirect>("frmDirect", [&](frmDirect& w) {
            shown = w.txtPatInfo(0).Text() + "|" + w.txtPatInfo(2).Text() + "|" + w.txtMemNumber.Text() + "|" +
                    w.lblMember(0).Caption();
            desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes, "Medicare");
            ASSERT_TRUE(w.cmdCancel.UserClick());
        });
        ASSERT_TRUE(list.cmdDataEntry.UserClick());
        ASSERT_TRUE(list.cmdClose.UserClick());
    });
    ASSERT_TRUE(main.btnNotification.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(shown, "26000779D|VILLANUEVA|19-000200779-3|SSS-RETIREE #");
}

} // namespace
