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

#include "OwnScheduleGeneration.h"
#include "app/Queries.h"
#include "compute/acr/frmMedComputationACR.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "compute/newrules/frmMedComputationNew.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace ownschedule {

static_assert(common::HasOwnSchedule<frmOwnScheduleComputation>);
static_assert(!common::HasOwnSchedule<frmNoCaseRateComputation>);
static_assert(!common::HasOwnSchedule<compute::frmMedComputationACR>);
static_assert(!common::HasOwnSchedule<compute::frmMedComputationNew>);

rt::Money Pesos(double amount) {
    return rt::Money::FromDouble(amount);
}

class OwnScheduleTest : public testsupport::WindowFixture<frmOwnScheduleComputation> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099101', 'SANTOS', 'JUAN', 'DELA', '1970-02-01 00:00:00.000', 'M');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, isAdjust) VALUES "
             "('24990101', '099101', '2024-03-01 08:00:00.000', '2024-03-04 10:00:00.000', '099101', '301-A', 1);"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
             "('24990101', 'RA', 'RM301', 3000, 3), ('24990101', 'PH', 'PH001', 4000, 1), "
             "('24990101', 'LB', 'LB001', 2500, 1), ('24990101', 'OR', 'OR1', 5000, 1);");
        Seed("DELETE FROM tbMedNewRates; DELETE FROM tbMedNewORRates;"
             "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('1', 'O', '2024-01-01 00:00:00.000', 500, 2000, 1500);");
        const char* revenues[] = {"RA", "PH", "LB", "OR"};
        const int amounts[] = {3000, 4000, 2500, 5000};
        for (int i = 0; i < 4; ++i)
            Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
                 "isCompensable) VALUES ('24990101', '" + app::EmployeeCode() + "', 'X" + std::to_string(i) +
                 "', '" + revenues[i] + "', '10', " + std::to_string(amounts[i]) + ", 0)");
        // The window's schedule: room per day, drugs, others, whether it prices the O.R., the O.R. rate
        // of the case type. Type 3 has no O.R. rates; the other types have no schedule.
        frmOwnScheduleComputation& w = Window();
        w.Schedule[1] = {Pesos(400), Pesos(1500), Pesos(900), true, Pesos(700)};
        w.Schedule[2] = {Pesos(600), Pesos(2500), Pesos(1000), true, Pesos(900)};
        w.Schedule[3] = {Pesos(500), Pesos(3500), Pesos(2000), false, Pesos(0)};
        w.RuvBrackets["45|1"] = Pesos(1100);
        w.RuvBrackets["45|2"] = Pesos(2600);
    }

    frmOwnScheduleComputation& Open() {
        frmOwnScheduleComputation& w = OpenOn("24990101");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return w;
    }

    std::vector<rt::Money> ModelInsurer() {
        std::vector<rt::Money> v;
        for (int category = 1; category <= 4; ++category)
            v.push_back(Window().Model.Insurer(category));
        return v;
    }

    void ExpectSound(const std::string& after) {
        frmOwnScheduleComputation& w = Window();
        EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{}) << after;
        EXPECT_EQ(common::GridViolations(w), std::vector<std::string>{}) << after;
    }
};

// The opening reads the stored member type's ceilings (type 1: 3 days at 400, drugs 1500, others 900, the
// O.R. at case O's 700); each member type chosen in the list computes the claim on its own ceilings; one
// the schedule does not have leaves the shares as they stand, and one without O.R. rates leaves the O.R.
// share standing.
TEST_F(OwnScheduleTest, TheCeilingsAreTheWindowsScheduleOfTheMemberTypeChosen) {
    frmOwnScheduleComputation& w = Open();
    ASSERT_EQ(w.GetCase(), "O");
    EXPECT_EQ(ModelInsurer(), (std::vector<rt::Money>{Pesos(1200), Pesos(1500), Pesos(900), Pesos(700)}));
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
            insurer.push_back(Pesos(amount));
        EXPECT_EQ(ModelInsurer(), insurer);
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
    EXPECT_EQ(ModelInsurer(), (std::vector<rt::Money>{Pesos(1200), Pesos(1500), Pesos(900), Pesos(2600)}));
    ExpectSound("case type B with 45 units");

    w.lblRUV.Caption("600");
    ASSERT_TRUE(w.optOrdinary.UserClick());
    EXPECT_EQ(w.RuvAsked.back(), "600|1");
    EXPECT_EQ(w.Model.Insurer(4), Pesos(0));
    ExpectSound("case type A with 600 units");

    w.lblRUV.Caption("45");
    ASSERT_TRUE(w.optIntensive.UserClick());
    ASSERT_TRUE(w.optOrdinary.UserClick());
    EXPECT_EQ(w.Model.Insurer(4), Pesos(1100));
    ASSERT_TRUE(w.txtDays.UserSetText("5"));
    EXPECT_EQ(ModelInsurer(), (std::vector<rt::Money>{Pesos(2000), Pesos(1500), Pesos(900), Pesos(1100)}));
    ExpectSound("5 days");
}

// The saved RUV is shown as stored when the claim is opened again, fractional units too (the fee, the O.R.
// bracket and the next save go by them); a computation saved without units shows none.
TEST_F(OwnScheduleTest, TheSavedRuvIsShownAsStored) {
    for (const char* ruv : {"12.6", "25.4", "0"}) {
        SCOPED_TRACE(ruv);
        Seed("DELETE FROM tbMedActual; INSERT INTO tbMedActual (IDNum, UserID, CaseType, RUV, RVS, MedRoomBoard, "
             "MedDrug, MedOthers, MedOR, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, PatRoomBoard, "
             "PatDrug, PatOthers, PatOR, isPTB) VALUES ('24990101', 'CLERK', 'O', " +
             std::string(ruv) + ", '13100', 1200, 1500, 900, 700, 3000, 4000, 2500, 5000, 1800, 2500, 1600, 4300, 'Y')");
        frmOwnScheduleComputation& w = Open();
        EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), std::string(ruv) == "0" ? "" : ruv);
        ExpectSound("the opening");
        w.Unload();
    }
}

} // namespace ownschedule
} // namespace computetest
