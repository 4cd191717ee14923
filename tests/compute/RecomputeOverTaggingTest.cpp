// "&Recompute" on a claim nobody has saved while another clerk's tagging of it is in progress: the server's
// re-tagging would drop every user's lines, so it is refused, naming that clerk, and nothing is sent; once
// no other user has lines on the claim it goes through as before. Two clerks on the New-rules window, from
// the main window's Discharge list: SUPER tags 13000512 in the real tagging window and leaves it unsaved,
// then CLERK presses "&Recompute".
#include <gtest/gtest.h>

#include <string>

#include "app/Queries.h"
#include "compute/ComputeShared.h"
#include "compute/MainWindowRoad.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Text.h"
#include "support/ProcSpy.h"

namespace computetest {

namespace recompute_over_tagging {

using compute::frmMedComputationNew;
using compute::tagging::frmSlashing;

class RecomputeOverTaggingTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().isAllowSlashing = true;
        app::Shared().SlashingForm = "1";
    }
    void SignIn(const std::string& user, const std::string& password) {
        app::Shared().CurrentUser = testsupport::SignedInUser(conn, user, password);
        shell::UserSettings().Load_UserSetting();
    }
    std::string LinesOf(const std::string& user) {
        return Scalar(
            "select count(*) from Medicare..Medic_DumpCompensable where IDNum = '13000512' and UserID = '" +
            user + "'");
    }
    void CloseWindow(frmMedComputationNew& w) {
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    }
    // The clerk signed in opens 13000512 and tags it in the hospital's tagging window, then leaves without
    // saving the computation.
    void TagWithoutSaving() {
        Find(kDischarge, "QUISUMBING");
        Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
            desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) { TagEveryLineBut(t, {}); });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            CloseWindow(w);
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

TEST_F(RecomputeOverTaggingTest, RefusedWhileAnotherClerksTaggingIsUnsaved) {
    SignIn("SUPER", "super");
    TagWithoutSaving();
    const std::string supersLines = LinesOf("SUPER");
    ASSERT_NE(supersLines, "0") << "SUPER's tagging lines";
    ASSERT_EQ(Scalar("select count(*) from Medicare..tbMedActual where IDNum = '13000512'"), "0")
        << "nobody has saved the claim";

    SignIn("CLERK", "clerk");
    testsupport::ProcSpy reslashing("Medic_ReSlashing");
    Find(kDischarge, "QUISUMBING");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        ASSERT_TRUE(w.cmdRecompute.Enabled());
        desk.ExpectMsgBox(
            rt::Trim(app::GetUserName("SUPER")) +
                " has tagged charges of this claim that are not saved. Its charges can be tagged "
                "again only when no other user's tagging is in progress.",
            ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdRecompute.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(reslashing.calls.empty());
    EXPECT_EQ(LinesOf("SUPER"), supersLines) << "SUPER's tagging stays";

    // SUPER's lines gone (a fresh start of SUPER's tagging, or another clerk's computation saved and
    // cleared), CLERK's recompute goes through and re-tags in CLERK's name.
    Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '13000512' AND UserID = 'SUPER'");
    Find(kDischarge, "QUISUMBING");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbYes, "Message");
        desk.ExpectMsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdRecompute.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(reslashing.calls.size(), 1u);
    EXPECT_NE(LinesOf("CLERK"), "0");
}

// The clerk's own tagging lines (and the pharmacy's, in the clerk's name) never stand in the way of the
// clerk's own recompute.
TEST_F(RecomputeOverTaggingTest, TheClerksOwnTaggingDoesNotStopIt) {
    testsupport::ProcSpy reslashing("Medic_ReSlashing");
    Find(kDischarge, "QUISUMBING");
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
             "isCompensable) "
             "VALUES ('13000512', 'CLERK', 'PH1', 'PH', '20', 300, 0), "
             "('13000512', 'CLERK', 'LB1', 'LB', '30', 200, 1)");
        desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbYes, "Message");
        desk.ExpectMsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdRecompute.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(reslashing.calls.size(), 1u);
}

} // namespace recompute_over_tagging

} // namespace computetest
