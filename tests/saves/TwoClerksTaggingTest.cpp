// Two different clerks tagging one claim at once, at a hospital whose clerks tag in lines of their own (tagging
// form "1"): both activate MACAPAGAL's 24000162 from the computation window, each tags a charge, and one
// saves the computation. The claim's compensable items are then the saving clerk's tagging, one row per
// charge; the other clerk's next tag is refused with the message, and his computation window, back from the
// tagging, says who saved the claim meanwhile before it closes its frames. On a data folder and on one server
// database, each workstation signed in as its own clerk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "SavesFixture.h"
#include "app/Queries.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Text.h"

namespace savestest::twoclerks {
namespace {

using compute::frmMedComputationACR;
using compute::tagging::frmSlashing;

const char* const kClaim = "24000162";
const char* const kTaggingChanged =
    "ERROR : The tagging of the charges of claim 24000162 was saved on another workstation after you opened it, "
    "and nothing of your save was kept. Close the window, open the claim again to see that save, and enter your "
    "changes again.";

// A step one workstation tells the other it has reached (a file of the shared folder's root), and the wait for
// it.
void Reached(const testsupport::SharedFolder& folder, const std::string& step) {
    std::ofstream(folder.Root() / step).put('1');
}
bool WaitFor(const testsupport::SharedFolder& folder, const std::string& step) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!std::filesystem::exists(folder.Root() / step))
        if (std::chrono::steady_clock::now() > until) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

class TwoClerksTagging : public AllSaves, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    // This workstation's clerk (AllSaves signs in SUPER); the other workstation signs in CLERK.
    void SignInTheOtherClerk() {
        user_ = "CLERK";
        password_ = "clerk";
    }

    // The hospital tags in tagging window "1", each clerk in lines of his own.
    static void TagsInFormOne() {
        auto& s = app::Shared();
        s.isAllowSlashing = true;
        s.SlashingForm = "1";
        s.isAllowUpdateSlashingCharges = false;
    }

    // The clerk finds MACAPAGAL on the Discharge list and chooses "Automatic Computation" on 24000162; `work`
    // runs in the computation window, which is left without saving when it is still open afterwards.
    void Computation(const std::function<void(frmMedComputationACR&)>& work) {
        auto& f = Main();
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(2));
        ASSERT_TRUE(f.txtSearch(2).UserSetText("MACAPAGAL"));
        if (f.cmdSearch(2).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(2).UserClick());
        }
        ui::ListGrid& g = f.flexMSHSubList;
        int row = -1;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, 3)) == kClaim) row = r;
        ASSERT_GE(row, 0) << "MACAPAGAL is not on the Discharge list";
        ASSERT_TRUE(g.UserClickCell(row, 3));
        bool opened = false;
        desk.OnModal<frmMedComputationACR>("frmMedComputationACR", [&](frmMedComputationACR& w) {
            opened = true;
            work(w);
            if (w.IsLoaded()) {
                desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
                ASSERT_TRUE(w.cmdCancel.UserClick());
            }
        });
        ASSERT_TRUE(f.mnuAutomaticComputation.UserClick());
        EXPECT_TRUE(opened) << "the computation window was not opened";
    }

    // "Slashing" of the computation window: `work` runs in the tagging window, after its Activate.
    void Tagging(frmMedComputationACR& w, const std::function<void(frmSlashing&)>& work) {
        bool opened = false;
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& s) {
            opened = true;
            ASSERT_TRUE(s.cmdActivate.UserClick());
            ASSERT_FALSE(s.cmdActivate.Visible()) << "the activation was refused";
            work(s);
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(opened) << "the tagging window was not opened";
    }

    // A double-click on the line of `code`; its tag ("1" not compensable) as the window then shows it.
    static std::string Tag(frmSlashing& s, const std::string& code) {
        auto& g = s.grdCompensable;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, 1)) == code) {
                EXPECT_TRUE(g.UserDblClickCell(r, 2));
                return g.TextMatrix(r, 7);
            }
        ADD_FAILURE() << code << " is not listed";
        return "";
    }

    // The claim's compensable items: "code:isCompensable" of each row, in code order; one row per charge.
    std::string Items() {
        std::string all;
        for (auto rs = conn->Open("SELECT Code, isCompensable FROM Medic_Compensable WHERE IDNum = '24000162' "
                                  "ORDER BY Code, isCompensable");
             !rs.IsEOF(); rs.MoveNext())
            all += (all.empty() ? "" : " ") + rt::Trim(rs.Fields(0).Text()) + ":" + (rs.Fields(1).ToBool() ? "1" : "0");
        return all;
    }

    // The store both workstations share, seeded before either opens it (the claim's account may be adjusted);
    // none when the server cannot start.
    std::unique_ptr<testsupport::SharedFolder> Store() {
        auto store = SharedStore(GetParam());
        if (store) testsupport::Seed(*store->Open(), "UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000162'");
        return store;
    }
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
                Reached(folder, "other-activated");
                ASSERT_TRUE(WaitFor(folder, "drug-tagged"));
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
            ASSERT_TRUE(WaitFor(folder, "other-activated"));
            EXPECT_EQ(Tag(s, "MED0162"), "1");
            Reached(folder, "drug-tagged");
            EXPECT_TRUE(other.Wait()) << "the other workstation failed (its output is above)";
            ASSERT_TRUE(s.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSave.Enabled());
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
                Reached(folder, "other-activated");
                ASSERT_TRUE(WaitFor(folder, "laboratory-tagged"));
                EXPECT_EQ(Tag(s, "MED0162"), "1");
                ASSERT_TRUE(s.cmdExit.UserClick());
            });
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
            ASSERT_TRUE(WaitFor(folder, "other-activated"));
            EXPECT_EQ(Tag(s, "LB001"), "1");
            Reached(folder, "laboratory-tagged");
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

} // namespace
} // namespace savestest::twoclerks
