// The main window's follow-up commands of a posted claim, from the clerk's click on the list: each acts on
// the row of the list in view, or does nothing; a payment, a received date or a letter never goes to a claim
// the clerk does not see, nor to an empty admission number.
#include <gtest/gtest.h>

#include <string>

#include "accounts/FollowUpFixture.h"
#include "accounts/frmPHICReceived.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmReason.h"
#include "support/ServerProgram.h"

namespace {

using accounts::frmClaimsStatus;
using accounts::frmPHICReceived;
using accounts::frmReason;
using accountstest::kInPatient;
using accountstest::kPosted;

class FollowUpCommands : public accountstest::FollowUpFixture<frmReason> {
protected:
    void SetUp() override {
        FollowUpFixture::SetUp();
        desk.AppTitle("Medicare");
    }
    // An OK-only message box without an icon under the program's title.
    void ExpectPlainMessage(const std::string& text) { desk.ExpectMsgBox(text, ui::vbOK, "Medicare", ui::vbOKOnly); }
    // The Posted list read again while another list is shown, PASCUAL's row current in it: what the Posted
    // list holds then is not what the clerk sees.
    static void PostedRowsBehind(shell::frmMedicare& main) {
        main.LoadLists(kPosted);
        auto& g = main.flexMSHList(kPosted);
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 4) == "23004410") g.Row(r);
        ASSERT_EQ(g.TextMatrix(g.Row(), 4), "23004410");
    }
    // The Posted list's current row as one without an admission number (a row the list shows blank).
    static void BlankAdmission(shell::frmMedicare& main) {
        auto& g = main.flexMSHList(kPosted);
        g.TextMatrix(g.Row(), 4, "");
    }
};

// The follow-up commands on the embedded demo and on a database server holding it.
class FollowUpCommandsRoad : public testsupport::OnBothBackends<FollowUpCommands> {};

// "Individual Tagging" records the insurer's received date of the Posted list's claim only while that list
// is shown: on another list the command does nothing, even when something left its item enabled there.
TEST_P(FollowUpCommandsRoad, IndividualTaggingActsOnlyWhileThePostedListIsShown) {
    auto& main = Main();
    FindRow(main, kPosted, "PASCUAL", "23004410");
    ASSERT_TRUE(main.mnuPHICReceived.Enabled());
    FindRow(main, kInPatient, "O'BRIEN", "24000123");
    EXPECT_FALSE(main.mnuPHICReceived.Enabled()) << "off the Posted list";
    PostedRowsBehind(main);
    main.mnuPHICReceived.Enabled(true); // as the rights once left it after a lock
    ASSERT_TRUE(main.mnuPHICReceived.UserClick());
    EXPECT_TRUE(desk.ModalShown().empty()) << desk.ModalShown().front();

    FindRow(main, kPosted, "PASCUAL", "23004410");
    std::string shown;
    desk.OnModal<frmPHICReceived>("frmPHICReceived", [&](frmPHICReceived& w) {
        shown = w.IdNum;
        ASSERT_TRUE(w.cmdExit.UserClick());
    });
    ASSERT_TRUE(main.mnuPHICReceived.UserClick());
    EXPECT_EQ(shown, "23004410");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Sql("SELECT PHICReceived FROM tbMedPatient WHERE IDNum = '24000123'"), "");
}

// "&Payment Entry" (menu item and toolbar button) posts only to the claim of the Posted list in view.
TEST_P(FollowUpCommandsRoad, PaymentEntryActsOnlyWhileThePostedListIsShown) {
    auto& main = Main();
    FindRow(main, kPosted, "PASCUAL", "23004410");
    FindRow(main, kInPatient, "O'BRIEN", "24000123");
    PostedRowsBehind(main);
    main.mnuPaymentEntry.Enabled(true);
    ASSERT_TRUE(main.mnuPaymentEntry.UserClick());
    main.tbMedicare_ButtonClick(main.tbMedicare.Buttons(7));
    EXPECT_TRUE(desk.ModalShown().empty()) << desk.ModalShown().front();

    FindRow(main, kPosted, "PASCUAL", "23004410");
    std::string shown;
    desk.OnModal<accounts::frmPaymentList>("frmPaymentList", [&](accounts::frmPaymentList& w) {
        shown = w.IdNum;
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    main.tbMedicare_ButtonClick(main.tbMedicare.Buttons(7));
    EXPECT_EQ(shown, "23004410");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A direct filer's claim is refused in the system's words by the payment, the underpayment reason and the
// claim status commands; a Posted row without an admission number opens nothing, and each command asks the
// clerk to choose a row rather than say nothing.
TEST_P(FollowUpCommandsRoad, DirectFilersAreRefusedAndARowWithoutAnAdmissionOpensNothing) {
    auto& main = Main();
    ASSERT_TRUE(main.ssTabMed.UserSelectTab(kPosted));
    ASSERT_TRUE(main.optPT(2).UserClick()); // "Direct Filer"
    FindRow(main, kPosted, "ABAD", "24000001D");
    ExpectPlainMessage("You can't post payments for direct filers.");
    ASSERT_TRUE(main.mnuPaymentEntry.UserClick());
    ExpectPlainMessage("You can't post reason for direct filers.");
    ASSERT_TRUE(main.mnuReason.UserClick());
    ExpectPlainMessage("You can't post reason for direct filers.");
    ASSERT_TRUE(main.mnuClaimsStatus.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    ASSERT_TRUE(main.optPT(0).UserClick());
    FindRow(main, kPosted, "PASCUAL", "23004410");
    BlankAdmission(main);
    for (ui::Menu* item : {&main.mnuPaymentEntry, &main.mnuReason, &main.mnuClaimsStatus, &main.mnuPHICReceived}) {
        ASSERT_TRUE(item->Enabled()) << item->Name();
        desk.ExpectMsgBox("Please select a patient from the list first.", ui::vbOK);
        ASSERT_TRUE(item->UserClick()) << item->Name();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.ModalShown().empty()) << desk.ModalShown().front();
    EXPECT_EQ(desk.MessageBoxes().size(), 7u) << desk.MessageBoxes().back().text;
}

// Opened without a claim (an empty admission number, or one that names no claim), "Save/Print" stays off
// and no letter can be kept under that number.
TEST_P(FollowUpCommandsRoad, TheReasonWindowWithoutAClaimKeepsNoLetter) {
    for (const char* idNum : {"", "  ", "99999999"}) {
        SCOPED_TRACE(idNum);
        auto& w = Window();
        w.IdNum = idNum;
        w.Load();
        EXPECT_FALSE(w.cmdNew.Enabled());
        w.txtLetter.Text("Dear Sir, the balance ...");
        w.cmdNew.Click();
        w.Unload();
    }
    EXPECT_EQ(Sql("SELECT count(*) FROM tbMedLetterOfUnderpaid WHERE trim(IdNum) IN ('', '99999999')"), "0");
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // A claim found still lets the letter be kept.
    auto& w = Window();
    w.IdNum = "23004410";
    w.Load();
    EXPECT_TRUE(w.cmdNew.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, FollowUpCommandsRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
