// Two clerks on one claim, at the computation: a save after another workstation saved the claim is refused
// with a message, keeps nothing and leaves the window as typed; a computation another clerk saved is
// theirs: no button and no route of either window saves over it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Queries.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/AnotherClerksTagging.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/ModelFromControls.h"
#include "compute/OutPatientFixture.h"
#include "compute/common/Buttons.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "print/frmView.h"
#include "rates/frmPHICAmountNew.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/DemoDatabase.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

// Every test here types the same computation and varies only the room and board: 1250.00 for the
// save that is to stand, 1300.00 for the attempt that must not be kept. Because the two amounts
// differ, a stored row that was overwritten shows at once.
class ComputeTwoClerks : public ComputeFixture {
protected:
    frmMedComputationACR& OpenAndType(const std::string& roomAndBoard) {
        // Set before OpenOn, so the patient row already carries the flag when the window opens on
        // the claim.
        Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'");
        frmMedComputationACR& w = OpenOn(kClaim);
        w.optPTB(1).Value(true);
        w.optIntensive.Value(true);
        w.optMajor.Value(true);
        w.cmbType.ListIndex(2);
        w.chkCM.Value(ui::vbUnchecked);
        w.txtIcdCode1.Text("J18.9");
        w.cmbPackageID(0).Text("5");
        w.cmbPackageID(1).Text("1");
        w.txtTotalPackageAmount(0).Text("18000");
        w.txtIcdCode2.Text("");
        w.lblPF.Caption("5,400.40");
        w.lblRVS.Caption(" 47562 ");
        w.lblRUV.Caption("12.5 units");
        const std::string rows[4][3] = {{roomAndBoard, "1000.00", "250.00"},
                                        {"3200.50", "2500.00", "700.50"},
                                        {"0.00", "0.00", "0.00"},
                                        {"15000.00", "9000.00", "6000.00"}};
        // The grid cells start at 1 while the array starts at 0, hence the + 1 on both. The room
        // and board passed in, rows[0][0], lands in cell (1, 1), the cell read back later to see
        // that the window kept what was typed.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                w.geCompute.TextMatrix(r + 1, c + 1, rows[r][c]);
        // Writing the cells fills only the screen. Without this step the save would not store the
        // figures typed above, so it must come after the last of them.
        TakeShownIntoModel(w); // the save stores the model's computation
        return w;
    }
    // Reads the stored amount as text. A typed 1250.00 comes back as "1250", so expectations are
    // written without decimals.
    std::string Actual() {
        return Scalar("select ActualRoomBoard from Medicare..tbMedActual where IDNum = '24000098'");
    }
};

TEST_F(ComputeTwoClerks, TheSecondSaveIsRefusedWithAMessageAndKeepsNothing) {
    // The first save goes through under the same user and gives the claim a stored computation.
    // The refusal further down can therefore come only from the changed stamp, not from ownership.
    OpenAndType("1250.00").cmdSave_Click();
    ASSERT_EQ(Actual(), "1250");
    // Taken after the first save, so it is the stamp the second window opens on. The final check
    // is relative to it: if it reads 3, the other workstation makes it 4, and 4 must still stand
    // after the refused save.
    const std::string stamp =
        Scalar("select LastSavedStamp from Medicare..tbMedPatient where IDNum = '24000098'");

    // The window has to be open before the stamp is raised. Opened afterwards, it would start from
    // the new stamp and there would be no conflict to refuse.
    frmMedComputationACR& w = OpenAndType("1300.00");
    // Meanwhile another workstation saved the claim.
    conn->Execute(
        "Update Medicare..tbMedPatient set LastSavedStamp = LastSavedStamp + 1 where IDNum = '24000098'");
    // Counted just before the save, so a difference afterwards can come only from a log row the
    // refused save left behind.
    const std::string computedLog =
        Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000098'");
    // Expected messages are queued before the action that raises them. Done() then tells whether
    // all of them were used up, and Pending() names what is left when the check fails.
    desk.ExpectMsgBox(
        "ERROR : This claim was saved on another workstation after you opened it, and nothing of "
        "your save was kept. Close the window, open the claim again to see that save, and enter "
        "your changes again.");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual(), "1250") << "the other workstation's computation was overwritten";
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000098'"),
              computedLog);
    // Exactly one step above the first reading: the other workstation's own raise. A further step
    // would mean that the refused save had also marked the claim as saved.
    EXPECT_EQ(Scalar("select LastSavedStamp from Medicare..tbMedPatient where IDNum = '24000098'"),
              std::to_string(std::stoi(stamp) + 1));
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.geCompute.TextMatrix(1, 1), "1300.00");
}

// ---- Another clerk's computation ------------------------------------------------------------------------

using compute::tagging::frmNewSlashing;

// The name is looked up when the function runs. The routes below call it inside their lambdas, so
// the lookup waits until the fixture is set up; as a plain value in the parameter list it would be
// evaluated while the tests are being registered.
std::string NotOwn() {
    return "This computation was saved by " + app::GetUserName("CLERK") +
           ". Only the clerk who saved it can change it: nothing was saved.";
}

// What the buttons and frames show is what the one function gives for the window's state.
template <class W> void ExpectButtonsFollowTheState(W& w) {
    // ShownButtons reads the controls as they stand and Buttons works them out from the window's
    // state. Comparing the two descriptions catches code that switches a control directly and
    // leaves it out of step with the state, and a failure prints both sides in words.
    EXPECT_EQ(compute::common::Describe(compute::common::ShownButtons(w)),
              compute::common::Describe(compute::common::Buttons(w.ButtonState())));
}

// The late-charge window: the clerk declines to view the other clerk's items, is told they are only shown,
// tries to activate the lines afresh under the own code and leaves.
void DeclineViewActivateAndExit(testsupport::WindowDesktop& desk) {
    // Only sets up the script, so it must be called before the tagging button or key is used. The
    // first answer, No, is what brings the second notice; a clerk who answers Yes does not get it.
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("CLERK") + ". Do you want to view?",
                      ui::vbNo, "Notice");
    desk.ExpectMsgBox("The computation of this claim was saved by " + app::GetUserName("CLERK") +
                          ". Only the clerk who saved it can tag its items: they are shown for viewing only.",
                      ui::vbOK, "Notice");
    // The handler acts as the clerk while the tagging window is open. Activate comes first, as it
    // is the attempt under test, and Exit then leaves the window so that the caller's click can
    // return.
    desk.OnModal<frmNewSlashing>("frmNewSlashing", [](frmNewSlashing& t) {
        t.cmdActivate.Click();
        t.cmdExit.Click();
    });
}

// CLERK computed 24000098 (room and board 1,250.00); SUPER opens it. Every route that would save asks
// nothing of the supervisor and writes nothing; none turns Save back on.
template <class W> struct OwnerRoute {
    // Becomes the last part of the test's name, so it must be unique within its list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Each route queues the messages it expects itself, because they differ from route to route
    // and some have none. The test body checks the desk once the route has returned.
    std::function<void(W&, testsupport::WindowDesktop&)> act;
};

class AnotherClerksInPatient : public ComputeTwoClerks, public ::testing::WithParamInterface<OwnerRoute<frmMedComputationACR>> {
protected:
    void SetUp() override {
        ComputeTwoClerks::SetUp();
        auto& s = app::Shared();
        // The settings are switched on before any window opens. Form "3" is the one that brings up
        // frmNewSlashing, the window the late-charge routes wait for, and with distributing
        // allowed a closed Distribute button is not simply the setting's doing.
        s.isAllowSlashing = true;
        s.SlashingForm = "3";
        s.isAllowDistributeSlashing = true;
        OpenAndType("1250.00").cmdSave_Click();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no route runs against a
        // claim that lacks the first clerk's computation.
        ASSERT_EQ(Actual(), "1250");
        // The user changes only after the save, so the stored row belongs to CLERK and every
        // window the test opens from here on belongs to SUPER. The other way round, SUPER would
        // own the computation and nothing would be refused.
        s.CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
    }
    std::string Logged() {
        return Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000098'");
    }
};

TEST_P(AnotherClerksInPatient, NoRouteSavesOverIt) {
    // The first clerk's save came before this point, so the count is compared with itself later
    // and not with a fixed number.
    const std::string logged = Logged();
    // Typing by program works although the computation is another clerk's. It puts 1300.00 on the
    // screen, so a save that slipped through would replace the stored 1250.
    frmMedComputationACR& w = OpenAndType("1300.00");
    EXPECT_FALSE(w.IsOwnComputation());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    EXPECT_FALSE(w.cmdRecompute.Enabled()) << "the server's re-tagging drops the other clerk's items";
    ExpectButtonsFollowTheState(w);

    GetParam().act(w, desk);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Checked again after the route, because choosing an option or returning from tagging
    // recalculates the window and could switch these buttons back on.
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    ExpectButtonsFollowTheState(w);
    // F2 and the menu item run Save only while it is on.
    w.PressKey(ui::vbKeyF2);
    w.mnuSave.Click();
    // No message was queued for the key or the menu item. They must stop at the disabled button in
    // silence, unlike the Save route, which calls the handler directly and gets the refusal.
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    EXPECT_EQ(Actual(), "1250") << "the other clerk's computation was overwritten";
    // The amount alone would miss a save that stored the same figures under the new user's code,
    // so the owner is checked too.
    EXPECT_EQ(Scalar("select UserID from Medicare..tbMedActual where IDNum = '24000098'"), "CLERK");
    EXPECT_EQ(Logged(), logged);
    EXPECT_TRUE(w.IsLoaded());
    // Set by hand although nothing was saved, and only after the last check, so that it cannot
    // influence any of them.
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, AnotherClerksInPatient,
    ::testing::Values(
        OwnerRoute<frmMedComputationACR>{"Save",
                                         [](frmMedComputationACR& w, testsupport::WindowDesktop& desk) {
                                             desk.ExpectMsgBox(NotOwn(), ui::vbOK, "MESSAGE");
                                             // Calls the handler itself, past the disabled button,
                                             // so the handler's own ownership check is what
                                             // refuses. Both guards are needed: the button's state
                                             // alone would not stop code that calls the handler.
                                             w.cmdSave_Click();
                                         }},
        OwnerRoute<frmMedComputationACR>{"Distribute",
                                         [](frmMedComputationACR& w, testsupport::WindowDesktop& desk) {
                                             desk.ExpectMsgBox(NotOwn(), ui::vbOK, "MESSAGE");
                                             w.cmdDistribute_Click();
                                             // The refusal must come before any window is opened,
                                             // not after the clerk has worked through one.
                                             EXPECT_TRUE(desk.ModalShown().empty());
                                         }},
        // The in-patient cataract option is chosen with a cataract case rate (its frame is hidden).
        OwnerRoute<frmMedComputationACR>{"CataractYes",
                                         [](frmMedComputationACR& w, testsupport::WindowDesktop&) {
                                             w.optCataract(0).Value(true);
                                         }},
        OwnerRoute<frmMedComputationACR>{"LateChargesNotViewedThenActivated",
                                         [](frmMedComputationACR& w, testsupport::WindowDesktop& desk) {
                                             DeclineViewActivateAndExit(desk);
                                             w.cmdSlashing.Click();
                                         }},
        // The tagging key, as the clerk presses it: tagging only shows the other clerk's items.
        OwnerRoute<frmMedComputationACR>{"F4LateChargesNotViewedThenActivated",
                                         [](frmMedComputationACR& w, testsupport::WindowDesktop& desk) {
                                             // The key would do nothing if tagging were disabled,
                                             // and the queued script would then fail with a less
                                             // clear message. The assertion ends only this lambda;
                                             // the test body goes on.
                                             ASSERT_TRUE(w.cmdSlashing.Enabled());
                                             DeclineViewActivateAndExit(desk);
                                             w.PressKey(ui::vbKeyF4);
                                             // Returning from the tagging window must not open the
                                             // frames for typing, since the computation still
                                             // belongs to the other clerk.
                                             EXPECT_FALSE(w.Frame2.Enabled());
                                             EXPECT_FALSE(w.fraCompute(5).Enabled());
                                         }}),
    [](const auto& info) { return std::string(info.param.name); });

// The out-patient window: CLERK computed 24000570B (A09, drugs 2,100.00 to the insurer); SUPER opens it.
// Parts 3 and 4 save before they print here, so they are held back too.
class AnotherClerksOutPatient : public OutPatientTest,
                                public ::testing::WithParamInterface<OwnerRoute<frmMedComputationOPACR>> {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "3";
        s.isAllowDistributeSlashing = true;
        s.isAllowPatientAutomaticCompute = true;
        frmMedComputationOPACR& w = OpenOn("24000570B");
        ChooseListed(0, "A09");
        w.optPTB(1).Value(true);
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Amount and owner are checked in one string. Here 2100 and CLERK give "2100|CLERK", the
        // exact text the tests compare with afterwards.
        ASSERT_EQ(Stored(), "2100|CLERK");
        s.CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
    }
    std::string Stored() {
        auto rs = conn->Open("select MedDrug, UserID from Medicare..tbMedActual where IDNum = '24000570B'");
        // A claim without a stored row gives an empty string, so a lost row fails the comparison
        // instead of the fields being read past the end.
        return rs.IsEOF() ? "" : rs.Fields(0).Text() + "|" + rs.Fields(1).Text();
    }
};

TEST_P(AnotherClerksOutPatient, NoRouteSavesOverIt) {
    const std::string logged = Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000570B'");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_FALSE(w.IsOwnComputation());
    // The clerk cannot change the computation on the screen: it is the other clerk's.
    EXPECT_FALSE(w.geCompute.UserEditCell(1, 2, "2500.00"));
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    ExpectButtonsFollowTheState(w);

    GetParam().act(w, desk);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    ExpectButtonsFollowTheState(w);
    w.PressKey(ui::vbKeyF1);
    w.PressKey(ui::vbKeyF2);
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    EXPECT_EQ(Stored(), "2100|CLERK") << "the other clerk's computation was overwritten";
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000570B'"), logged);
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, AnotherClerksOutPatient,
    ::testing::Values(
        OwnerRoute<frmMedComputationOPACR>{"Save",
                                           [](frmMedComputationOPACR& w, testsupport::WindowDesktop& desk) {
                                               desk.ExpectMsgBox(NotOwn(), ui::vbOK, "MESSAGE");
                                               w.cmdSave_Click();
                                           }},
        OwnerRoute<frmMedComputationOPACR>{"PartThreeAndFour",
                                           [](frmMedComputationOPACR& w, testsupport::WindowDesktop& desk) {
                                               desk.ExpectMsgBox(NotOwn(), ui::vbOK, "MESSAGE");
                                               w.cmdPrint34_Click();
                                               // This handler saves first and prints after, so a
                                               // refused save has to end it before any window
                                               // appears.
                                               EXPECT_TRUE(desk.ModalShown().empty()) << "printed unsaved";
                                           }},
        OwnerRoute<frmMedComputationOPACR>{"Distribute",
                                           [](frmMedComputationOPACR& w, testsupport::WindowDesktop& desk) {
                                               desk.ExpectMsgBox(NotOwn(), ui::vbOK, "MESSAGE");
                                               w.cmdDistribute_Click();
                                               EXPECT_TRUE(desk.ModalShown().empty());
                                           }},
        OwnerRoute<frmMedComputationOPACR>{"CataractYes",
                                           [](frmMedComputationOPACR& w, testsupport::WindowDesktop&) {
                                               // A real click, asserted to have been accepted, so
                                               // the route cannot pass merely because the option
                                               // was out of reach.
                                               ASSERT_TRUE(w.optCataract(0).UserClick());
                                           }},
        OwnerRoute<frmMedComputationOPACR>{"LateChargesNotViewedThenActivated",
                                           [](frmMedComputationOPACR& w, testsupport::WindowDesktop& desk) {
                                               DeclineViewActivateAndExit(desk);
                                               w.cmdSlashing.Click();
                                           }}),
    [](const auto& info) { return std::string(info.param.name); });

// The road as the second clerk takes it: "Automatic Computation" on the out-patient list opens the
// registration CLERK computed; its keys F1 (Part 3 and 4, which saves first here) and F2 (Save) do nothing,
// closing asks, and the list keeps the row, nothing stored changed.
TEST_F(AnotherClerksOutPatient, FromTheMainWindowNothingIsSavedAndTheRowStays) {
    // A plain TEST_F on the parameterized fixture: SetUp still stores the first clerk's
    // computation, but there is no parameter, so GetParam must not be called in this test.
    shell::RegisterWindows();
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    f.Load();
    f.ssTabMed.Tab(1);
    ui::ListGrid& g = f.flexMSHList(1);
    g.Clear();
    // Two rows are the heading, row 0, and the claim in row 1, which is then made the current row
    // for the menu item to act on.
    g.Rows(2);
    g.TextMatrix(1, 1, "24000570B");
    g.Row(1);
    desk.OnModal("frmMedComputationOPACR", [&](ui::Form& form) {
        // The cast is to a reference, so it throws if some other window was opened under this
        // name, instead of letting the checks run on the wrong one.
        auto& w = dynamic_cast<frmMedComputationOPACR&>(form);
        EXPECT_FALSE(w.IsOwnComputation());
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        w.PressKey(ui::vbKeyF1);
        w.PressKey(ui::vbKeyF2);
        // Queued only now, right before the closing key. F1 and F2 above therefore run with no
        // message expected.
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        w.PressKey(ui::vbKeyF3);
    });
    f.mnuAutomaticComputation_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // The whole list is compared, so a print or tagging window opened on the way would fail here
    // as well.
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmMedComputationOPACR"});
    // Asserted, because the next line reads row 1 and that makes sense only while the row exists.
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 1), "24000570B");
    EXPECT_EQ(Stored(), "2100|CLERK");
}

// Another clerk saves the claim, nobody had computed, while the supervisor is verifying this clerk's save:
// the save finds the other clerk's row under its own lock and keeps nothing.
TEST_F(ComputeTwoClerks, ASaveOverAComputationAnotherClerkSavedMeanwhileIsRefused) {
    // Verification opens a window in the middle of the save, and that pause is where the other
    // clerk's row can be slipped in.
    app::Shared().isAllowUserVerification = true;
    frmMedComputationACR& w = OpenAndType("1300.00");
    // False here because no computation is stored yet. The save still gets as far as verification,
    // so false alone does not mean that another clerk owns the claim.
    EXPECT_FALSE(w.IsOwnComputation());
    desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                     [&](app::frmTransaction_UserValidation& v) {
        // Inserted while the save waits, so a check made only when the window opened or when Save
        // was pressed would miss it. The 999 cannot be mistaken for the typed 1300.00.
        Seed("INSERT INTO tbMedActual (IDNum, UserID, ActualRoomBoard) VALUES ('24000098', 'SUPER', 999)");
        v.txtUserID.Text("SUPER");
        v.txtAccessCode.Text("super");
        v.cmdOK.Click();
        // OK may already have closed the window, so it is unloaded only if it is still there.
        if (v.IsLoaded()) v.Unload();
    });
    desk.ExpectMsgBox("This computation was saved by " + app::GetUserName("SUPER") +
                          ". Only the clerk who saved it can change it: nothing was saved.",
                      ui::vbOK, "MESSAGE");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual(), "999");
    // Nobody had saved this claim through the window before, so the log must still be empty, not
    // merely unchanged.
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedComputedLog where IDNum = '24000098'"), "0");
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true;
}

// "&Recompute" is off for another clerk's computation, and its handler refuses it too: the server's
// re-tagging would drop that clerk's compensable items.
TEST_F(ComputeTwoClerks, RecomputeOfAnotherClerksComputationIsRefused) {
    app::Shared().isAllowSlashing = true;
    OpenAndType("1250.00").cmdSave_Click();
    ASSERT_EQ(Actual(), "1250");
    app::Shared().CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
    frmMedComputationACR& w = OpenAndType("1300.00");
    EXPECT_FALSE(w.cmdRecompute.Enabled());
    // Created after the first clerk's save and after the window opened, so only a call made by the
    // recompute below would be recorded.
    testsupport::ProcSpy reslash("Medic_ReSlashing");
    desk.ExpectMsgBox("This computation was saved by " + app::GetUserName("CLERK") +
                          ". Only the clerk who saved it can recompute its tagging.",
                      ui::vbOK, "MESSAGE");
    // Click runs the handler even though the button is disabled, which is how the handler's own
    // refusal is reached.
    w.cmdRecompute.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(reslash.calls.empty());
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true;
}

// ---- Tagging another clerk's computation ------------------------------------------------------------------

// CLERK computed 24000098 with its charges tagged; SUPER opens it and clicks the tagging button of the
// hospital's tagging form. Whether SUPER views the items or declines, the tagging window only shows them:
// Activate, a tag and Update Charges change none of CLERK's tagging rows or compensable items, and the
// computation's frames and Save stay closed afterwards.
struct TaggingOfAnother {
    const char* name;
    // "2" opens frmSlashingNew and "3" frmNewSlashing; "1" takes the remaining branch of the test
    // and opens frmSlashing.
    const char* form; // SlashingForm
    int answer;       // to "... Do you want to view?"
};

class AnotherClerksTagging : public ComputeTwoClerks, public ::testing::WithParamInterface<TaggingOfAnother> {
protected:
    std::string TaggingRows() { return TaggingRowsOf(*conn, "24000098"); }
};

TEST_P(AnotherClerksTagging, TheTaggingWindowOnlyShowsTheItems) {
    const TaggingOfAnother& c = GetParam();
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = c.form;
    OpenAndType("1250.00").cmdSave_Click();
    ASSERT_EQ(Actual(), "1250");
    // One charge is tagged compensable and the other is not, so a change in either direction
    // shows. The rows go in after the first clerk's save, which therefore cannot alter them.
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "isCompensable) VALUES ('24000098', 'CLERK', 'MED0102', 'PH', 'PH-1187', '20', 2140, 1),"
         "('24000098', 'CLERK', 'LB001', 'LB', 'LB-0431', '30', 350, 0);"
         "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
         "PHICAmount) "
         "VALUES ('24000098', 'MED0102', 'PH', '20', '2', 1, 0), ('24000098', 'LB001', 'LB', '30', '3', 0, "
         "350)");
    s.CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
    // Read before the window opens, so a change made merely by opening the claim would be caught
    // along with those made in the tagging window.
    const std::string before = TaggingRows();

    frmMedComputationACR& w = OpenAndType("1300.00");
    ASSERT_FALSE(w.Frame2.Enabled());
    desk.ExpectMsgBox("Items already been post by " + app::GetUserName("CLERK") + ". Do you want to view?",
                      c.answer, "Notice");
    // Only the clerk who declines gets this second notice. For Yes nothing more is queued, and the
    // tagging window follows directly.
    if (c.answer == ui::vbNo)
        desk.ExpectMsgBox(
            "The computation of this claim was saved by " + app::GetUserName("CLERK") +
                ". Only the clerk who saved it can tag its items: they are shown for viewing only.",
            ui::vbOK, "Notice");
    // Held as a string so that the comparisons below look at the text; comparing the char pointers
    // would compare addresses.
    const std::string form = c.form;
    // OnModal needs the window's type at compile time, hence one branch per form. The attempts
    // made inside are the same for all three.
    if (form == "2")
        desk.OnModal<compute::tagging::frmSlashingNew>(
            "frmSlashingNew", [&](compute::tagging::frmSlashingNew& t) { TryToChangeTheTagging(t, desk); });
    else if (form == "3")
        desk.OnModal<frmNewSlashing>("frmNewSlashing",
                                     [&](frmNewSlashing& t) { TryToChangeTheTagging(t, desk); });
    else
        desk.OnModal<compute::tagging::frmSlashing>(
            "frmSlashing", [&](compute::tagging::frmSlashing& t) { TryToChangeTheTagging(t, desk); });
    w.cmdSlashing.Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    EXPECT_EQ(TaggingRows(), before) << "another clerk's tagging changed";
    EXPECT_EQ(Actual(), "1250");
    EXPECT_FALSE(w.fraCompute(5).Enabled());
    EXPECT_FALSE(w.Frame2.Enabled());
    EXPECT_FALSE(w.Frame3.Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    ExpectButtonsFollowTheState(w);
    w.SaveCompleted = true;
}

// Three forms with two answers each give six cases, so every tagging window is tried both viewed
// and declined.
INSTANTIATE_TEST_SUITE_P(Forms, AnotherClerksTagging,
                         ::testing::Values(TaggingOfAnother{"DefaultViewed", "1", ui::vbYes},
                                           TaggingOfAnother{"DefaultDeclined", "1", ui::vbNo},
                                           TaggingOfAnother{"SecondFormViewed", "2", ui::vbYes},
                                           TaggingOfAnother{"SecondFormDeclined", "2", ui::vbNo},
                                           TaggingOfAnother{"LateChargesViewed", "3", ui::vbYes},
                                           TaggingOfAnother{"LateChargesDeclined", "3", ui::vbNo}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest
