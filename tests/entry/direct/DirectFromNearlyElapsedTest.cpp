// The direct filer's window on the demo hospital as shipped (client code DEMO, whose Posted list opens
// direct filers in the entry window of their admission date): the clerk reaches it through the main window's
// moving notification, the "Nearly Elapsed Patient" list and its "Data Entry", on the demo's nearly elapsed
// direct filer VILLANUEVA (26000779D, discharged 46 days before the demo was seeded).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "accounts/FollowUpFixture.h"
#include "claims/TransmittalCodes.h"
#include "platform/runtime/Text.h"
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

// At the hospital that groups its transmittals by the member's category (YQB), the direct filer's window shows
// the "... - Transmittal Category" frame for VILLANUEVA's SSS-RETIREE membership too, and what the clerk
// chooses there is what Save stores and what the window opens with again: "Employed" E and "Pensioner" P
// whatever the member type. The transmittal list of SSS-RETIREE (a member type without categories) still
// lists the claim, whichever category it was given.
class DirectTransmittalCategory : public DirectFromNearlyElapsed {
protected:
    // The clerk opens 26000779D from the nearly-elapsed list; `work` runs in the direct filer's window.
    void OpenFromTheList(const std::function<void(frmDirect&)>& work) {
        auto& main = Main();
        ASSERT_TRUE(main.btnNotification.Visible());
        desk.OnModal<frmNearlyElapsedClaims>("frmNearlyElapsedClaims", [&](frmNearlyElapsedClaims& list) {
            list.cmbType.ListIndex(4); // SSS-RETIREE
            ASSERT_GE(list.grdElapsed.Rows(), 2);
            ASSERT_EQ(list.grdElapsed.TextMatrix(1, 1), "26000779D");
            list.grdElapsed.Row(1);
            desk.OnModal<frmDirect>("frmDirect", work);
            ASSERT_TRUE(list.cmdDataEntry.UserClick());
            ASSERT_TRUE(list.cmdClose.UserClick());
        });
        ASSERT_TRUE(main.btnNotification.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    std::string Stored() { return Scalar("SELECT TransMemberType FROM tbMedPatient WHERE IDNum = '26000779D'"); }
    // The claims the transmittal list of SSS-RETIREE (member type 5) holds for the day the claim was put on
    // one, with the window's letter for a member type without categories.
    std::string ListedForSssRetiree() {
        Seed("UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2026-01-05 10:00:00', TransBatch = 1, BatchType = 'D' "
             "WHERE IDNum = '26000779D'");
        const std::string letter = claims::MemberSubTypeLetter("SSS-RETIREE", 0);
        auto rs = conn->Open("Medicare..MedicTransmittal_List '01/05/2026','5','1','1','D','" + letter + "'");
        std::string ids;
        for (; !rs.IsEOF(); rs.MoveNext())
            ids += rt::Trim(rs.Fields(0).Text()) + " ";
        return ids;
    }
};

TEST_F(DirectTransmittalCategory, TheChosenCategoryIsStoredAndOpensAgain) {
    app::Shared().isAllowShowElapsedClaims = true;
    app::Shared().ClientName = "YQB";
    struct Choice {
        int option;
        const char* stored;
    };
    // The demo stores "P": "Employed" first, then "Pensioner" again.
    for (const Choice& c : {Choice{0, "E"}, Choice{1, "P"}}) {
        SCOPED_TRACE(c.stored);
        OpenFromTheList([&](frmDirect& w) {
            EXPECT_TRUE(w.fraTrans.Visible()) << "the frame is shown for every member type";
            EXPECT_EQ(w.fraTrans.Caption(), "SSS-RETIREE - Transmittal Category");
            ASSERT_TRUE(w.optOptions(c.option).UserClick());
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "the save closes the window";
        });
        EXPECT_EQ(Stored(), c.stored);
        OpenFromTheList([&](frmDirect& w) {
            EXPECT_TRUE(w.optOptions(c.option).Value()) << "the stored category opens again";
            desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes, "Medicare");
            ASSERT_TRUE(w.cmdCancel.UserClick());
        });
    }
    EXPECT_NE(ListedForSssRetiree().find("26000779D"), std::string::npos);
}

// At a hospital that does not group its transmittals by category (the demo's), the frame is not shown and a
// save leaves the stored category alone.
TEST_F(DirectTransmittalCategory, ElsewhereTheCategoryIsNeitherShownNorStored) {
    app::Shared().isAllowShowElapsedClaims = true;
    app::Shared().ClientName = "DEMO";
    OpenFromTheList([&](frmDirect& w) {
        EXPECT_FALSE(w.fraTrans.Visible());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "the save closes the window";
    });
    EXPECT_EQ(Stored(), "P");
}
