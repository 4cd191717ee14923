// The older-schedule out-patient window's visit handed to tagging ("Slashing", the hospital's first tagging
// window, from the main window's Out-Patient list): viewing another clerk's computation computes nothing;
// "&Recompute" (the refresh box) starts the clerk's own tagging afresh and leaves another clerk's; the
// distribution of the insurer's amount, after a completed save only, as owner and as another clerk. What the
// window hands over, the tagged amounts back in "Actual", Save open after it and the save storing what the
// window shows are walked in the clerk's journey (OlderOutPatientJourneyTest.cpp). Demo visits:
// demo/README.md; after every gesture the grid and the computation agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/OlderOutPatientFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Save.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/frmPHICAmountNew.h"

namespace computetest {
namespace {

using compute::common::kMedicare;
using compute::tagging::frmSlashing;

class OlderOutPatientTaggingRoad : public OlderOutPatientRoad {
protected:
    void SetUp() override {
        OlderOutPatientRoad::SetUp();
        app::Shared().isAllowSlashing = true;
        app::Shared().SlashingForm = "1";
    }
};

// 08000353B CRUZ, SUPER's computation: CLERK may look at its tagged items (the tagging window asks, and shows
// them for viewing only), but nothing is computed: the grid keeps SUPER's shares, and Save, "Part 3 and 4"
// and Distribute stay off.
TEST_F(OlderOutPatientTaggingRoad, ViewingAnotherClerksItemsComputesNothing) {
    app::Shared().isAllowDistributeSlashing = true;
    ComputeOlderOutPatient("08000353B", [&](frmMedComputationOP& w) {
        ExpectOlderOutPatientSound(w, "the opening");
        const std::vector<std::string> before = ShownAmounts(w);
        ASSERT_TRUE(w.cmdSlashing.Enabled());
        desk.ExpectMsgBox("Items already been post by " + app::GetUserName("SUPER") +
                              ". Do you want to view?",
                          ui::vbYes, "Notice");
        desk.OnModal<frmSlashing>("frmSlashing", [](frmSlashing& t) {
            EXPECT_TRUE(t.ViewingOnly);
            EXPECT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(ShownAmounts(w), before);
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_FALSE(w.cmdPrint34.Enabled());
        EXPECT_FALSE(w.cmdDistribute.Enabled());
        ExpectOlderOutPatientSound(w, "the viewing");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT UserID FROM tbMedActual WHERE IDNum = '08000353B'"), "SUPER");
}

// 08000354B DIZON, CLERK's computation, with CLERK's earlier tagging (the laboratory cut to 500 of 900) and
// another clerk's line beside it. Without "&Recompute" ticked the tagging window opens on CLERK's lines as
// they are; ticked, CLERK's lines are gone before it opens (taken afresh from the bill: the laboratory whole
// again) and the other clerk's line stays.
// Either way the log of the next save says how the tagging was taken.
struct RefreshCase {
    const char* label;
    bool refresh;
    double laboratory; // "Actual" of the others after the clerk takes every line
    const char* log;
};

class OlderOutPatientRefresh : public OlderOutPatientTaggingRoad,
                               public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(OlderOutPatientRefresh, TheClerksOwnTaggingStartsAfreshOnlyWhenAsked) {
    const RefreshCase& c = GetParam();
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Amount, "
         "isCompensable, "
         "QtyAllowed, AmountAllowed, Quantity, Position) VALUES "
         "('08000354B', 'CLERK', 'LB001', 'LB', 'LB-000354', '30', 900, 0, 1, 500, 2, '3'), "
         "('08000354B', 'NURSE', 'LB001', 'LB', 'LB-000354', '30', 900, 0, 2, 900, 2, '3')");
    ComputeOlderOutPatient("08000354B", [&](frmMedComputationOP& w) {
        ExpectOlderOutPatientSound(w, "the opening");
        if (c.refresh) ASSERT_TRUE(w.chkRecompute.UserClick());
        std::vector<std::string> linesAtOpening;
        desk.OnModal<frmSlashing>("frmSlashing", [&](frmSlashing& t) {
            linesAtOpening =
                FirstColumnOf(*conn, "SELECT UserID || ' ' || (ifnull(AmountAllowed, Amount) + 0) FROM "
                                     "main.Medic_DumpCompensable WHERE IDNum = '08000354B' AND "
                                     "RevenueID = 'LB' ORDER BY UserID");
            EXPECT_TRUE(t.cmdActivate.UserClick());
            EXPECT_TRUE(t.cmdExit.UserClick());
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(linesAtOpening, c.refresh ? (std::vector<std::string>{"NURSE 900"})
                                            : (std::vector<std::string>{"CLERK 500", "NURSE 900"}));
        EXPECT_EQ(ActualColumn(w)[1], c.laboratory);
        EXPECT_FALSE(w.chkRecompute.Value()) << "the tagging window unticks the box";
        ExpectOlderOutPatientSound(w, "tagged");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ComputedLogOf(*conn, "08000354B").back(), c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderOutPatientRefresh,
    ::testing::Values(
        RefreshCase{"AsTagged", false, 500, "CLERK: Recompute without refreshing the Slashed Items!"},
        RefreshCase{"Refreshed", true, 900, "CLERK: Recompute with refreshing the Slashed Items!"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Distribute -------------------------------------------------------------------------------------------

class OlderOutPatientDistribute : public OlderOutPatientFixture {
protected:
    void SetUp() override {
        OlderOutPatientFixture::SetUp();
        app::Shared().isAllowSlashing = true;
        app::Shared().isAllowDistributeSlashing = true;
    }
    // The distribution window's claim, each time it opened.
    std::vector<std::string> distributed;
    void CatchDistribution() {
        desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [this](rates::frmPHICAmountNew& d) {
            distributed.push_back(
                d.IdNum() + " " +
                Scalar("SELECT MedDrug FROM tbMedActual WHERE IDNum = '" + d.IdNum() + "'"));
            d.Unload();
        });
    }
};

// As the owner (08000352B): Distribute stands where the tentative print would; the clerk lowers the drugs and
// distributes: the save runs first, the distribution opens on what it stored, and the window stays open.
TEST_F(OlderOutPatientDistribute, TheOwnerDistributesWhatTheSaveStored) {
    frmMedComputationOP& w = OpenOn("08000352B");
    ExpectSound("the opening");
    EXPECT_TRUE(w.cmdDistribute.Visible());
    EXPECT_FALSE(w.cmdTentative.Visible());
    ASSERT_TRUE(w.geCompute.UserEditCell(1, kMedicare, "4000.00"));
    ExpectSound("the drugs typed");
    CatchDistribution();
    ASSERT_TRUE(w.cmdDistribute.Enabled());
    ASSERT_TRUE(w.cmdDistribute.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(distributed, std::vector<std::string>{"08000352B 4000"});
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the distribution");
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
