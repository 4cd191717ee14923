// A generation with a schedule of its own (the older schedule's way: the window gives its ceilings) is
// computed by the shared steps on that schedule alone: the opening, a case type, a member type chosen in the
// list, the days and the RUV read the window's ceilings for the member type chosen, never the New rules'
// tables; a member type the schedule does not have leaves the amounts as they stand, and a schedule
// without O.R. rates leaves the O.R. share standing.
//
// The test patient (as the model-road tests seed it): admission 24990101, 3 days, no member type stored
// (type 1). Bill: room and board 3000, drugs 4000, laboratory 2500, O.R. 5000, every line tagged. The New
// rules' ceilings on file for type 1, case O (room 500 a day, drugs 2000, others 1500) are never read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OwnScheduleGeneration.h"
#include "app/Queries.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/newrules/frmMedComputationNew.h"

namespace computetest {
namespace ownschedule {

static_assert(common::HasOwnSchedule<frmOwnScheduleComputation>);
static_assert(!common::HasOwnSchedule<frmNoCaseRateComputation>);
static_assert(!common::HasOwnSchedule<compute::frmMedComputationACR>);
static_assert(!common::HasOwnSchedule<compute::frmMedComputationNew>);

class OwnScheduleTest : public ScheduleGenerationTest<frmOwnScheduleComputation> {
protected:
    void SetUp() override {
        ScheduleGenerationTest::SetUp();
        if (HasFatalFailure()) return;
        Seed(kAdmissionSeed);
        Seed(TaggingRows(kAdmission, app::EmployeeCode(), {3000, 4000, 2500, 5000}));
        // The window's schedule: room per day, drugs, others, whether it prices the O.R., the O.R. rate
        // of the case type. Type 3 has no O.R. rates; the other types have no schedule.
        frmOwnScheduleComputation& w = Window();
        w.Schedule[1] = {M(400), M(1500), M(900), true, M(700)};
        w.Schedule[2] = {M(600), M(2500), M(1000), true, M(900)};
        w.Schedule[3] = {M(500), M(3500), M(2000), false, M(0)};
        w.RuvBrackets["45|1"] = M(1100);
        w.RuvBrackets["45|2"] = M(2600);
    }
    frmOwnScheduleComputation& Open() { return ScheduleGenerationTest::Open(kAdmission); }
};

// The opening reads the stored member type's ceilings (type 1: 3 days at 400, drugs 1500, others 900, the
// O.R. at case O's 700); each member type chosen in the list computes the claim on its own ceilings; one
// the schedule does not have leaves the shares as they stand, and one without O.R. rates leaves the O.R.
// share standing.
TEST_F(OwnScheduleTest, TheCeilingsAreTheWindowsScheduleOfTheMemberTypeChosen) {
    frmOwnScheduleComputation& w = Open();
    ASSERT_EQ(w.GetCase(), "O");
    EXPECT_EQ(Insurer(), (std::vector<rt::Money>{M(1200), M(1500), M(900), M(700)}));
    ASSERT_FALSE(w.CeilingsAsked.empty());
    EXPECT_EQ(w.CeilingsAsked.back().memberType, 1);
    EXPECT_EQ(w.CeilingsAsked.back().caseLetter, "O");
    ExpectSound("the opening");

    struct Case {
        int listIndex;
        std::vector<double> insurer;
        const char* why;
    } cases[] = {
        {1, {1800, 2500, 1000, 900}, "type 2: 3 days at 600, drugs 2500, others 1000, O.R. 900"},
        {2, {1500, 3500, 2000, 900}, "type 3: 3 days at 500, drugs 3500, others 2000; no O.R. rates, 900 stands"},
        {6, {1500, 3500, 2000, 900}, "type 7: no schedule, the shares stand"},
        {0, {1200, 1500, 900, 700}, "type 1 again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        w.CeilingsAsked.clear();
        ASSERT_TRUE(w.cmbType.UserSelect(c.listIndex));
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_FALSE(w.CeilingsAsked.empty());
        EXPECT_EQ(w.CeilingsAsked.front().memberType, c.listIndex + 1);
        EXPECT_TRUE(w.CeilingsAsked.front().tell);
        std::vector<rt::Money> insurer;
        for (double amount : c.insurer)
            insurer.push_back(M(amount));
        EXPECT_EQ(Insurer(), insurer);
        ExpectSound(c.why);
    }
}

// A case type, the days and the RUV read the same schedule: the O.R. by the RUV's bracket of the case
// number (45 units: 1100 for case 1, 2600 for case 2), nothing where no bracket holds the RUV; the days
// compute room and board alone (5 days at 400, within the bill of 3000).
TEST_F(OwnScheduleTest, CaseTypeDaysAndRuvReadTheWindowsSchedule) {
    frmOwnScheduleComputation& w = Open();
    w.lblRUV.Caption("45");
    ASSERT_TRUE(w.optIntensive.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.CeilingsAsked.back().caseLetter, "I");
    ASSERT_FALSE(w.RuvAsked.empty());
    EXPECT_EQ(w.RuvAsked.back(), "45|2");
    EXPECT_EQ(Insurer(), (std::vector<rt::Money>{M(1200), M(1500), M(900), M(2600)}));
    ExpectSound("case type B with 45 units");

    w.lblRUV.Caption("600");
    ASSERT_TRUE(w.optOrdinary.UserClick());
    EXPECT_EQ(w.RuvAsked.back(), "600|1");
    EXPECT_EQ(w.Model.Insurer(4), M(0));
    ExpectSound("case type A with 600 units");

    w.lblRUV.Caption("45");
    ASSERT_TRUE(w.optIntensive.UserClick());
    ASSERT_TRUE(w.optOrdinary.UserClick());
    EXPECT_EQ(w.Model.Insurer(4), M(1100));
    ASSERT_TRUE(w.txtDays.UserSetText("5"));
    EXPECT_EQ(Insurer(), (std::vector<rt::Money>{M(2000), M(1500), M(900), M(1100)}));
    ExpectSound("5 days");
}

// Tagging comes back under a member type the schedule does not have: with no ceilings to re-check them by,
// drugs and others stand as shown (1500 and 900, though less is tagged now), and the computation holds them
// as shown.
TEST_F(OwnScheduleTest, TaggingUnderAMemberTypeWithoutScheduleLeavesTheSharesShown) {
    frmOwnScheduleComputation& w = Open();
    ASSERT_TRUE(w.cmbType.UserSelect(6));
    ExpectSound("type 7");
    EXPECT_EQ(Insurer(), (std::vector<rt::Money>{M(1200), M(1500), M(900), M(700)}));
    Seed("UPDATE Medic_DumpCompensable SET Amount = 1000 WHERE RevenueID = 'PH';"
         "UPDATE Medic_DumpCompensable SET Amount = 500 WHERE RevenueID = 'LB'");
    common::TaggedAmountsBack(w);
    ExpectSound("tagging back under type 7");
    EXPECT_EQ(Insurer(), (std::vector<rt::Money>{M(1200), M(1500), M(900), M(700)}));
}

// The saved RUV is shown as stored when the claim is opened again, fractional units too (the fee, the O.R.
// bracket and the next save go by them); a computation saved without units shows none.
TEST_F(OwnScheduleTest, TheSavedRuvIsShownAsStored) {
    for (const char* ruv : {"12.6", "25.4", "0"}) {
        SCOPED_TRACE(ruv);
        Seed("DELETE FROM tbMedActual; INSERT INTO tbMedActual (IDNum, UserID, CaseType, RUV, RVS, MedRoomBoard, "
             "MedDrug, MedOthers, MedOR, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, PatRoomBoard, "
             "PatDrug, PatOthers, PatOR, isPTB) VALUES ('" + std::string(kAdmission) + "', 'CLERK', 'O', " +
             std::string(ruv) + ", '13100', 1200, 1500, 900, 700, 3000, 4000, 2500, 5000, 1800, 2500, 1600, 4300, 'Y')");
        frmOwnScheduleComputation& w = Open();
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), std::string(ruv) == "0" ? "" : ruv);
        ExpectSound("the opening");
        w.Unload();
    }
}

} // namespace ownschedule
} // namespace computetest
