// Two different clerks tagging one claim at once, at a hospital whose clerks tag in lines of their own (tagging
// form "1"): both activate MACAPAGAL's 24000162 from the computation window, each tags a charge, and one
// saves the computation. The claim's compensable items are then the saving clerk's tagging, one row per
// charge; the other clerk's next tag is refused with the message, and his computation window, back from the
// tagging, says who saved the claim meanwhile before it closes its frames. Then the race over one line in
// each of the three tagging windows (AGUSTIN's 24000164), of two clerks and of one clerk on two
// workstations. On a data folder and on one server database.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "SavesFixture.h"
#include "app/Queries.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/ComputeShared.h"
#include "compute/common/ComputeGrid.h"
#include "compute/tagging/TaggingGrid.h"
#include "compute/tagging/frmNewSlashing.h"
#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmLookUp.h"

namespace savestest::twoclerks {
namespace {

using compute::frmMedComputationACR;
using compute::tagging::frmNewSlashing;
using compute::tagging::frmSlashing;
using compute::tagging::frmSlashingNew;

const char* const kTaggingChanged =
    "ERROR : The tagging of the charges of claim 24000162 was saved on another workstation after you opened it, "
    "and nothing of your save was kept. Close the window, open the claim again to see that save, and enter your "
    "changes again.";

// The claim both clerks work on: its number and the patient's last name the clerk searches.
struct ClaimOfBoth {
    const char* idNum;
    const char* patient;
};
constexpr ClaimOfBoth kMacapagal{"24000162", "MACAPAGAL"};

class TwoClerksOnOneClaim : public AllSaves {
protected:
    // This workstation's clerk (AllSaves signs in SUPER); the other workstation signs in CLERK.
    void SignInTheOtherClerk() {
        user_ = "CLERK";
        password_ = "clerk";
    }

    // The hospital tags in tagging window `form`.
    static void TagsInForm(const char* form) {
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = form;
        s.isAllowUpdateSlashingCharges = false;
    }
    // Each clerk in lines of his own.
    static void TagsInFormOne() { TagsInForm("1"); }

    // The clerk finds the patient on the Discharge list and chooses "Automatic Computation" on the claim;
    // `work` runs in the computation window, which is left without saving when it is still open afterwards.
    void Computation(const std::function<void(frmMedComputationACR&)>& work) {
        auto& f = Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(2));
        ASSERT_TRUE(f.txtSearch(2).UserSetText(claim_.patient));
        if (f.cmdSearch(2).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(2).UserClick());
        }
        ui::ListGrid& g = f.flexMSHSubList;
        int row = -1;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, 3)) == claim_.idNum) row = r;
        ASSERT_GE(row, 0) << claim_.patient << " is not on the Discharge list";
        ASSERT_TRUE(g.UserClickCell(row, 3));
        AutomaticComputation<frmMedComputationACR>("frmMedComputationACR", work);
    }

    // "Slashing" of the computation window: `work` runs in tagging window `T` (`name`), after its Activate.
    template <class T>
    void Tagging(frmMedComputationACR& w, const char* name, const std::function<void(T&)>& work) {
        bool opened = false;
        desk.OnModal<T>(name, [&](T& s) {
            opened = true;
            ASSERT_TRUE(s.cmdActivate.UserClick());
            ASSERT_FALSE(s.cmdActivate.Visible()) << "the activation was refused";
            work(s);
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(opened) << "the tagging window was not opened";
    }
    void Tagging(frmMedComputationACR& w, const std::function<void(frmSlashing&)>& work) {
        Tagging<frmSlashing>(w, "frmSlashing", work);
    }

    // The row of the line of `code` in a tagging window's list (0 when not listed).
    static int RowOf(const ui::ListGrid& g, const std::string& code) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, 1)) == code) return r;
        return 0;
    }
    // The tag of the line of `code` as the window shows it ("1" not compensable).
    template <class T> static std::string Shown(T& s, const std::string& code) {
        const int r = RowOf(s.grdCompensable, code);
        return r > 0 ? s.grdCompensable.TextMatrix(r, 7) : "not listed";
    }
    // A double-click on the line of `code`; its tag as the window then shows it.
    template <class T> static std::string Tag(T& s, const std::string& code) {
        const int r = RowOf(s.grdCompensable, code);
        if (r == 0) {
            ADD_FAILURE() << code << " is not listed";
            return "";
        }
        EXPECT_TRUE(s.grdCompensable.UserDblClickCell(r, 2));
        return s.grdCompensable.TextMatrix(r, 7);
    }

    // The claim's compensable items: "code:isCompensable" of each row, in code order; one row per charge.
    std::string Items() {
        std::string all;
        for (auto rs = conn->Open(std::string("SELECT Code, isCompensable FROM Medic_Compensable WHERE IDNum = '") +
                                  claim_.idNum + "' ORDER BY Code, isCompensable");
             !rs.IsEOF(); rs.MoveNext())
            all += (all.empty() ? "" : " ") + rt::Trim(rs.Fields(0).Text()) + ":" + (rs.Fields(1).ToBool() ? "1" : "0");
        return all;
    }

    // The store both workstations share, seeded before either opens it (the claim's account may be adjusted);
    // none when the server cannot start.
    std::unique_ptr<testsupport::SharedFolder> Store(dbtest::Backend backend) {
        auto store = SharedStore(backend);
        if (store)
            testsupport::Seed(*store->Open(), std::string("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '") +
                                                  claim_.idNum + "'");
        return store;
    }

    ClaimOfBoth claim_ = kMacapagal;
};

// Two clerks tagging in tagging window "1", each in lines of his own.
class TwoClerksTagging : public TwoClerksOnOneClaim, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    std::unique_ptr<testsupport::SharedFolder> Store() { return TwoClerksOnOneClaim::Store(GetParam()); }
};

// The other clerk activates, waits until this one has tagged the drug, then tags the laboratory (his items
// now the rows) and leaves; this clerk saves: the items are this clerk's tagging, one row per charge.
TEST_P(TwoClerksTagging, TheSavedItemsAreTheSavingClerksTaggingOneRowPerCharge) {
    const auto store = Store();
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    testsupport::OtherWorkstation other(folder, [&] {
        SignInTheOtherClerk();
        Reconnect(folder.Open());
        TagsInFormOne();
        Computation([&](frmMedComputationACR& w) {
            Tagging(w, [&](frmSlashing& s) {
                folder.Reached("other-activated");
                ASSERT_TRUE(folder.WaitFor("drug-tagged"));
                EXPECT_EQ(Tag(s, "LB001"), "1") << "the other clerk's tag, before any save, stands";
                ASSERT_TRUE(s.cmdExit.UserClick());
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    });
    Reconnect(folder.Open());
    TagsInFormOne();
    Computation([&](frmMedComputationACR& w) {
        Tagging(w, [&](frmSlashing& s) {
            other.Start();
            ASSERT_TRUE(folder.WaitFor("other-activated"));
            EXPECT_EQ(Tag(s, "MED0162"), "1");
            folder.Reached("drug-tagged");
            EXPECT_TRUE(other.Wait()) << "the other workstation failed (its output is above)";
            ASSERT_TRUE(s.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSave.Enabled());
        // Computed without a case rate: no case rate pays the tagged charges, and the clerk says Yes.
        computetest::ExpectNoCaseRateQuestion(desk, w);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "the save did not go through";
    });
    EXPECT_EQ(Scalar("SELECT UserID FROM tbMedActual WHERE IDNum = '24000162'"), "SUPER");
    // MED0162 not compensable, the other charges paid: this clerk's tagging, each charge once.
    EXPECT_EQ(Items(), "216-A:0 LB001:0 MED0162:1 XR001:0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// This clerk activates and tags the laboratory; the other clerk activates, tags the drug and saves the
// computation meanwhile. This clerk's next tag is refused with the message, and closing the tagging window
// tells him who saved the claim; his window can no longer save. The items are the other clerk's tagging.
TEST_P(TwoClerksTagging, TheClerkWhoseTagTheSaveLeftOutIsTold) {
    const auto store = Store();
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    testsupport::OtherWorkstation other(folder, [&] {
        SignInTheOtherClerk();
        Reconnect(folder.Open());
        TagsInFormOne();
        Computation([&](frmMedComputationACR& w) {
            Tagging(w, [&](frmSlashing& s) {
                folder.Reached("other-activated");
                ASSERT_TRUE(folder.WaitFor("laboratory-tagged"));
                EXPECT_EQ(Tag(s, "MED0162"), "1");
                ASSERT_TRUE(s.cmdExit.UserClick());
            });
            computetest::ExpectNoCaseRateQuestion(desk, w);
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "the other clerk's save did not go through";
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    });
    Reconnect(folder.Open());
    TagsInFormOne();
    const std::string saver = rt::Trim(app::GetUserName("CLERK"));
    ASSERT_FALSE(saver.empty());
    Computation([&](frmMedComputationACR& w) {
        Tagging(w, [&](frmSlashing& s) {
            other.Start();
            ASSERT_TRUE(folder.WaitFor("other-activated"));
            EXPECT_EQ(Tag(s, "LB001"), "1");
            folder.Reached("laboratory-tagged");
            EXPECT_TRUE(other.Wait()) << "the other workstation failed (its output is above)";
            // The claim is computed from the other clerk's tagging now: this one's next tag is refused.
            desk.ExpectMsgBox(kTaggingChanged, ui::vbOK);
            EXPECT_EQ(Tag(s, "XR001"), "0") << "a refused tag is shown";
            desk.ExpectMsgBox(saver + " saved the computation of this claim while you were tagging its charges. "
                                      "The claim is computed from " + saver + "'s tagging, not yours, and only " +
                                  saver + " can change it: this window can no longer save.",
                              ui::vbOK, "MESSAGE");
            ASSERT_TRUE(s.cmdExit.UserClick());
        });
        EXPECT_FALSE(w.cmdSave.Enabled()) << "the window may save over the other clerk's computation";
        EXPECT_FALSE(w.cmdRecompute.Enabled());
    });
    EXPECT_EQ(Scalar("SELECT UserID FROM tbMedActual WHERE IDNum = '24000162'"), "CLERK");
    EXPECT_EQ(Items(), "216-A:0 LB001:0 MED0162:1 XR001:0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoClerksTagging, dbtest::Backends(), dbtest::BackendName);

// ---- The race over one line, in each tagging window --------------------------------------------------------

// AGUSTIN's 24000164: room and board, a drug (MED0164, 2,750.75) and the laboratory (LB001, 800.00), the
// claim's only charge of "X-ray, laboratory and others". This clerk (SUPER) activates and tags LB001 not
// compensable; the other workstation (another clerk, CLERK, or this same clerk signed in there too)
// activates the same claim, finds the line as its window shows it and double-clicks it (and saves, where the
// window saves its tags with a button). This clerk then leaves the tagging window (Close, or its close box)
// and saves the computation.
//
// What holds in every window: the computation pays what the clerk's window last showed, or the clerk is
// told; no tag is undone without a word. Windows "1" and "3" keep each clerk's tags in lines of his own: with
// two clerks this clerk's tag stands and the computation leaves the laboratory unpaid. Window "2" keeps one
// tag per line, the other clerk's click undoing this one's; and one clerk on two workstations works on the
// same lines in every window. Where the line was changed under this clerk's window, he is told when he
// leaves it, naming the line, and the window shows the line as it now stands before the computation takes
// it. In window "3" the clerk may also hold tags he has not saved (here the drug, tagged after the other
// workstation's save): Close asks to save them; a Yes is refused (the lines changed since the window read
// them) and the window stays, a No gives them up, and only the lines the other workstation changed are told.
struct RaceWindow {
    const char* name;
    const char* form;
    const char* window;
    bool oneClerk;    // both workstations signed in as this clerk
    bool toldAtClose; // the other workstation's click reaches this clerk's line
    bool savesItems;  // the computation's save writes the claim's compensable items from the tagging
    bool closeBox = false; // the clerk leaves the tagging window by its close box, not Close
    int unsaved = 0;       // window "3": the drug tagged and not saved; the answer to Close's question
};

const char* const kChangesQuestion = "Changes have been made! Do you want to save it?";
const char* const kTaggingOf164Changed =
    "ERROR : The tagging of the charges of claim 24000164 was saved on another workstation after you opened it, "
    "and nothing of your save was kept. Close the window, open the claim again to see that save, and enter your "
    "changes again.";

class TaggingRace : public TwoClerksOnOneClaim,
                    public ::testing::WithParamInterface<std::tuple<dbtest::Backend, RaceWindow>> {
protected:
    TaggingRace() { claim_ = ClaimOfBoth{"24000164", "AGUSTIN"}; }
    const RaceWindow& window() const { return std::get<1>(GetParam()); }

    // The tag of `code` switched by a double-click (and saved, in window "3").
    template <class T> std::string TagAndSave(T& s, const std::string& code) {
        const std::string shown = Tag(s, code);
        if constexpr (std::is_same_v<T, frmNewSlashing>) {
            desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
            EXPECT_TRUE(s.cmdSave.UserClick());
        }
        return shown;
    }
    // The clerk leaves the tagging window as the row says.
    template <class T> void Leave(T& s) {
        if (window().closeBox)
            s.UserClose();
        else
            ASSERT_TRUE(s.cmdExit.UserClick());
    }
    // The computation's amount of a charge line as the tagging window showed it: nothing where it was tagged
    // not compensable.
    static rt::Money Paid(const std::string& shownTag, double amount) {
        return shownTag == "1" ? rt::Money() : rt::Money::FromDouble(amount);
    }

    template <class T> void Run() {
        const auto store = Store(std::get<0>(GetParam()));
        if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        const testsupport::SharedFolder& folder = *store;
        testsupport::OtherWorkstation other(folder, [&] {
            if (!window().oneClerk) SignInTheOtherClerk();
            Reconnect(folder.Open());
            TagsInForm(window().form);
            Computation([&](frmMedComputationACR& w) {
                Tagging<T>(w, window().window, [&](T& s) {
                    // The line comes to this workstation's window as the first clerk tagged it, and the click
                    // puts it back. Where one clerk tags in windows "1" and "3", the computation window's
                    // opening here cleared the clerk's tagging of the claim not computed yet: the activation
                    // takes the lines afresh, compensable, and no click is needed.
                    const bool cleared = window().oneClerk && std::string(window().form) != "2";
                    EXPECT_EQ(Shown(s, "LB001"), cleared ? "0" : "1");
                    if (!cleared) EXPECT_EQ(TagAndSave(s, "LB001"), "0");
                    ASSERT_TRUE(s.cmdExit.UserClick());
                });
            });
            EXPECT_TRUE(desk.Done()) << desk.Pending();
        });
        Reconnect(folder.Open());
        TagsInForm(window().form);
        constexpr compute::common::GridRows rows = compute::common::RowsOf(frmMedComputationACR::kGeneration);
        const int drugs = rows.first + compute::common::kDrugs - 1;
        const int others = rows.first + compute::common::kOthers - 1;
        Computation([&](frmMedComputationACR& w) {
            std::string laboratoryAtClose, drugAtClose;
            Tagging<T>(w, window().window, [&](T& s) {
                ASSERT_EQ(TagAndSave(s, "LB001"), "1");
                other.Start();
                ASSERT_TRUE(other.Wait()) << "the other workstation failed (its output is above)";
                EXPECT_EQ(Shown(s, "LB001"), "1");
                if (window().unsaved) {
                    EXPECT_EQ(Tag(s, "MED0164"), "1") << "the drug tagged, not saved";
                    if (window().unsaved == ui::vbYes && window().toldAtClose) {
                        // The save Close offers is refused: the lines changed since the window read them.
                        desk.ExpectMsgBox(kChangesQuestion, ui::vbYes);
                        desk.ExpectMsgBox(kTaggingOf164Changed, ui::vbOK);
                        Leave(s);
                        ASSERT_TRUE(s.IsLoaded()) << "the clerk left with tags that were not saved";
                        EXPECT_EQ(Shown(s, "MED0164"), "1") << "the clerk's tag stays on screen";
                    }
                    const int answer = window().toldAtClose ? ui::vbNo : window().unsaved;
                    desk.ExpectMsgBox(kChangesQuestion, answer);
                    if (answer == ui::vbYes) desk.ExpectMsgBox("Data saved successfully!", ui::vbOK, "MESSAGE");
                }
                if (window().toldAtClose) {
                    // Told on leaving: the window stays, showing the line as the other workstation left it.
                    desk.ExpectMsgBox(compute::tagging::LinesChangedMessage(
                                          claim_.idNum, {"LB001 " + rt::Trim(s.grdCompensable.TextMatrix(
                                                                         RowOf(s.grdCompensable, "LB001"), 2)) +
                                                             ": now compensable"}),
                                      ui::vbOK, "Slashing Message");
                    Leave(s);
                    ASSERT_TRUE(s.IsLoaded()) << "the clerk left without seeing the line the other workstation changed";
                    EXPECT_EQ(Shown(s, "LB001"), "0");
                    if (window().unsaved) EXPECT_EQ(Shown(s, "MED0164"), "0") << "the tag given up is shown";
                    if constexpr (!std::is_same_v<T, frmSlashing>) EXPECT_EQ(s.lblTOTAL.Caption(), "0.00");
                }
                laboratoryAtClose = Shown(s, "LB001");
                // A tag the clerk declined to save on leaving is given up.
                drugAtClose = window().unsaved == ui::vbNo && !window().toldAtClose ? "0" : Shown(s, "MED0164");
                Leave(s);
                EXPECT_FALSE(s.IsLoaded());
            });
            // The clerk chooses the claim's case rate, and the computation takes the laboratory and the drug
            // as the tagging window last showed them.
            desk.OnModal<rates::frmLookUp>("frmLookUp", [](rates::frmLookUp& p) { computetest::PickCaseRate(p, "J18.9"); });
            ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
            EXPECT_EQ(compute::common::GridMoney(w.geCompute, others, compute::common::kActual),
                      Paid(laboratoryAtClose, 800))
                << "the computation pays the laboratory otherwise than the tagging window showed it";
            EXPECT_EQ(compute::common::GridMoney(w.geCompute, drugs, compute::common::kActual),
                      Paid(drugAtClose, 2750.75))
                << "the computation pays the drug otherwise than the tagging window showed it";
            const std::string insurer = rt::Format(
                compute::common::GridMoney(w.geCompute, others, compute::common::kMedicare), "0.00");
            ASSERT_TRUE(w.cmdSave.Enabled());
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "the save did not go through";
            EXPECT_EQ(rt::Format(rt::AmountOrZero(Scalar("SELECT MedOthers FROM tbMedActual WHERE IDNum = '24000164'")),
                                 "0.00"),
                      insurer)
                << "the save stored another share than the window showed";
            if (window().savesItems)
                EXPECT_NE(Items().find("LB001:" + laboratoryAtClose), std::string::npos)
                << "the items are not the tagging the clerk saw: " << Items();
        });
        EXPECT_EQ(Scalar("SELECT UserID FROM tbMedActual WHERE IDNum = '24000164'"), "SUPER");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
};

TEST_P(TaggingRace, TheComputationPaysWhatTheClerksWindowShowedOrTheClerkIsTold) {
    if (std::string(window().form) == "1") Run<frmSlashing>();
    else if (std::string(window().form) == "2") Run<frmSlashingNew>();
    else Run<frmNewSlashing>();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TaggingRace,
    ::testing::Combine(
        dbtest::Backends(),
        ::testing::Values(
            // Two clerks.
            RaceWindow{"LinesOfEachClerk", "1", "frmSlashing", false, false, true},
            RaceWindow{"OneTagPerLine", "2", "frmSlashingNew", false, true, true},
            RaceWindow{"OneTagPerLineLeftByTheCloseBox", "2", "frmSlashingNew", false, true, true, true},
            RaceWindow{"SavedWithAButton", "3", "frmNewSlashing", false, false, false},
            RaceWindow{"SavedWithAButtonADrugNotSaved", "3", "frmNewSlashing", false, false, false, false, ui::vbNo},
            RaceWindow{"SavedWithAButtonADrugSavedAtClose", "3", "frmNewSlashing", false, false, false, false,
                       ui::vbYes},
            // One clerk on two workstations.
            RaceWindow{"OneClerkLinesOfEachClerk", "1", "frmSlashing", true, true, true},
            RaceWindow{"OneClerkLinesOfEachClerkLeftByTheCloseBox", "1", "frmSlashing", true, true, true, true},
            RaceWindow{"OneClerkOneTagPerLine", "2", "frmSlashingNew", true, true, true},
            RaceWindow{"OneClerkSavedWithAButton", "3", "frmNewSlashing", true, true, false},
            RaceWindow{"OneClerkSavedWithAButtonLeftByTheCloseBox", "3", "frmNewSlashing", true, true, false, true},
            RaceWindow{"OneClerkSavedWithAButtonADrugGivenUp", "3", "frmNewSlashing", true, true, false, false,
                       ui::vbNo},
            RaceWindow{"OneClerkSavedWithAButtonADrugRefused", "3", "frmNewSlashing", true, true, false, false,
                       ui::vbYes})),
    testsupport::RowOnBackendName<RaceWindow>([](const RaceWindow& r) { return std::string(r.name); }));

} // namespace
} // namespace savestest::twoclerks
