// The older schedule's ceilings (admissions before 5 April 2009) as the shared computation reads them
// through a generation that gives them (common::HasOwnSchedule): ordinary, intensive and catastrophic cases
// from the member type's schedule in the member-type component, super catastrophic from tbMedRates' 'D'
// row, the O.R. by the RUV's bracket of the case number or the schedule's flat rate; the member type is the
// one chosen in the list. What is missing is told once and leaves the amounts as they stand.
//
// The demo's older schedule (demo/README.md): room per day / drugs / others, flat O.R. of cases 1-4
//   type 1 SSS:      O 300/2700/1800, I 400/4000/3000, C 500/8000/6000; O.R. 1000/2000/4000/8000
//   type 2 GSIS:     O 350/3000/2000, I 450/4500/3500, C 550/9000/7000; O.R. 1200/2400/4800/9600
//   type 4 INDIGENT: O 250/2000/1500, I 350/3500/2500, C 450/7000/5000; no flat O.R. rates
//   type 7:          no schedule
//   D (every type):  1100 a day, drugs 40000, others 28000
//   O.R. brackets by case number: 0-30, 31-80, 81-200, 201-500 units; case 1 1200/2500/5000/10000, case 2
//   1500/3000/6000/12000, case 3 2000/4000/8000/16000, case 4 2500/5000/10000/20000.
// The test patient 08990101 (admitted 06/02/2008, no member type stored: type 1). Bill: room and board
// 3000, drugs 4000, laboratory 2500, O.R. 5000.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OneFrameGeneration.h"
#include "app/Queries.h"
#include "compute/common/ComputeGrid.h"
#include "compute/older/OlderSchedule.h"
#include "support/WindowFixture.h"

namespace computetest {

// A generation computed on the older schedule, as the older-schedule window gives it to the shared steps.
class frmOlderScheduleProbe : public TestGeneration<frmOlderScheduleProbe> {
public:
    static constexpr common::Generation kGeneration = TestGenerationOf(0, 0);

    frmOlderScheduleProbe() : TestGeneration("frmOlderScheduleProbe") {
        Wire();
        cmbType.Click = [this] { common::ComputeUnderCaseType(*this, false); };
    }
    std::optional<common::CaseTypeCeilings> ScheduleCeilings(const std::string& caseLetter, int memberType,
                                                             bool tell) {
        return compute::older::OlderCeilings(caseLetter, memberType, CeilingsMissingTold, tell);
    }
    rt::Money ORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& told) {
        return compute::older::OlderORCeilingOfRuv(ruv, caseNumber, told);
    }
};

namespace olderceilings {

rt::Money Pesos(double amount) {
    return rt::Money::FromDouble(amount);
}

class OlderCeilingsTest : public testsupport::WindowFixture<frmOlderScheduleProbe> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        app::Shared().UserValidated = true;
        app::Shared().isAllowPatientAutomaticCompute = true;
        Seed("INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex) VALUES "
             "('099102', 'REYES', 'ANA', 'CRUZ', '1961-05-01 00:00:00.000', 'F');"
             "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, isAdjust) VALUES "
             "('08990101', '099102', '2008-06-02 08:00:00.000', '2008-06-05 10:00:00.000', '099102', '301-A', 1);"
             "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
             "('08990101', 'RA', 'RM301', 3000, 3), ('08990101', 'PH', 'PH001', 4000, 1), "
             "('08990101', 'LB', 'LB001', 2500, 1), ('08990101', 'OR', 'OR1', 5000, 1);");
    }

    // The clerk's tagging: what is compensable of room and board, drugs, laboratory and the O.R.
    void Tag(const std::vector<double>& amounts) {
        const char* revenues[] = {"RA", "PH", "LB", "OR"};
        for (std::size_t i = 0; i < 4; ++i)
            Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
                 "isCompensable) VALUES ('08990101', '" + app::EmployeeCode() + "', 'X" + std::to_string(i) +
                 "', '" + revenues[i] + "', '10', " + rt::PlainNumber(amounts[i]) + ", 0)");
    }

    frmOlderScheduleProbe& Open() {
        frmOlderScheduleProbe& w = OpenOn("08990101");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return w;
    }

    std::vector<rt::Money> Insurer() {
        std::vector<rt::Money> v;
        for (int category = 1; category <= 4; ++category)
            v.push_back(Window().Model.Insurer(category));
        return v;
    }

    void ExpectSound(const std::string& after) {
        frmOlderScheduleProbe& w = Window();
        EXPECT_EQ(w.Model.Violations(), std::vector<std::string>{}) << after;
        EXPECT_EQ(common::GridViolations(w), std::vector<std::string>{}) << after;
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }
};

std::vector<rt::Money> PesosOf(const std::vector<double>& amounts) {
    std::vector<rt::Money> v;
    for (double a : amounts)
        v.push_back(Pesos(a));
    return v;
}

const char* const kType4FlatNotice =
    "The older schedule of member type 4 has no flat O.R. rates. The O.R. Medicare amount was not changed.";

// Each share is the lowest of its ceiling, what is tagged and the bill; room and board is the days times
// the daily rate. The clerk opens the claim (case A, type 1 stored: the O.R. at case 1's flat 1000 within
// what is tagged), chooses the case type, then the member type in the list, then the days; a member type
// without flat O.R. rates (4) leaves the O.R. share of the case type chosen before (type 1's).
TEST_F(OlderCeilingsTest, CaseTypeMemberTypeDaysAndTaggingGiveTheSchedulesShares) {
    struct Case {
        const char* caseLetter;
        int memberType;
        const char* days;
        std::vector<double> tagged; // room, drugs, others, O.R.
        const char* ruv;
        std::vector<double> insurer; // worked by hand
        const char* why;
    } cases[] = {
        {"O", 1, "3", {3000, 4000, 2500, 5000}, "", {900, 2700, 1800, 1000},
         "3 x 300; 2700 < 4000; 1800 < 2500; flat 1000"},
        {"I", 1, "5", {1500, 3500, 2500, 5000}, "", {1500, 3500, 2500, 2000},
         "5 x 400 = 2000 > tagged 1500; 4000 > 3500; 3000 > 2500; flat 2000"},
        {"C", 2, "10", {3000, 4000, 2500, 5000}, "", {3000, 4000, 2500, 4800},
         "10 x 550 = 5500 > bill 3000; 9000 > 4000; 7000 > 2500; flat 4800 < 5000"},
        {"D", 2, "4", {3000, 4000, 2500, 5000}, "", {3000, 4000, 2500, 5000},
         "4 x 1100 = 4400 > 3000; 40000 > 4000; 28000 > 2500; flat 9600 > 5000"},
        {"O", 2, "2", {800, 1200, 600, 300}, "", {700, 1200, 600, 300},
         "2 x 350 = 700 < tagged 800; 3000 > 1200; 2000 > 600; flat 1200 > tagged 300"},
        {"I", 4, "3", {3000, 4000, 2500, 5000}, "", {1050, 3500, 2500, 2000},
         "3 x 350; 3500 < 4000; 2500 = 2500; no flat O.R.: type 1's case 2 flat 2000 stands"},
        {"O", 4, "0", {3000, 4000, 2500, 5000}, "", {0, 2000, 1500, 1000},
         "0 days; 2000; 1500; no flat O.R.: the opening's 1000 stands"},
        {"C", 1, "3", {3000, 4000, 2500, 5000}, "45", {1500, 4000, 2500, 4000},
         "3 x 500; 8000 > 4000; 6000 > 2500; 45 units in case 3's 31-80: 4000"},
        {"I", 2, "6", {3000, 4000, 2500, 5000}, "12.6", {2700, 4000, 2500, 1500},
         "6 x 450; 4500 > 4000; 3500 > 2500; 12.6 units in case 2's 0-30: 1500"},
        {"D", 1, "2", {3000, 3000, 2000, 1000}, "250", {2200, 3000, 2000, 1000},
         "2 x 1100; 40000 > 3000; 28000 > 2000; 250 units in case 4's 201-500: 20000 > tagged 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseLetter) + ", type " + std::to_string(c.memberType) + ", " + c.days +
                     " days, RUV '" + c.ruv + "': " + c.why);
        Seed("DELETE FROM Medic_DumpCompensable");
        Tag(c.tagged);
        frmOlderScheduleProbe& w = Open();
        ASSERT_EQ(w.GetCase(), "O");
        ASSERT_EQ(w.cmbType.ListIndex(), 0);
        ExpectSound("the opening");
        w.lblRUV.Caption(c.ruv);
        if (std::string(c.caseLetter) != "O") {
            ui::OptionButton& option = std::string(c.caseLetter) == "I"   ? w.optIntensive
                                       : std::string(c.caseLetter) == "C" ? w.optCatastrophic
                                                                          : w.optD;
            ASSERT_TRUE(option.UserClick());
            ExpectSound("the case type");
        }
        if (c.memberType != 1) {
            if (c.memberType == 4) desk.ExpectMsgBox(kType4FlatNotice, ui::vbOK, "Message");
            ASSERT_TRUE(w.cmbType.UserSelect(c.memberType - 1));
            ExpectSound("the member type");
        }
        if (std::string(c.days) != "3") {
            ASSERT_TRUE(w.txtDays.UserSetText(c.days));
            ExpectSound("the days");
        }
        EXPECT_EQ(Insurer(), PesosOf(c.insurer));
        w.Unload();
    }
}

// What the schedule lacks is told once, and the amounts stand: a member type without a schedule (7), super
// catastrophic without its row, a member type without flat O.R. rates (4, the O.R. share stands); an RUV
// no bracket holds (600) gives the O.R. nothing. Further gestures on the same miss tell nothing again.
TEST_F(OlderCeilingsTest, WhatTheScheduleLacksIsToldOnceAndTheAmountsStand) {
    Tag({3000, 4000, 2500, 5000});
    const std::vector<rt::Money> opening = PesosOf({900, 2700, 1800, 1000}); // case A, type 1, 3 days

    {
        SCOPED_TRACE("type 7: no schedule");
        frmOlderScheduleProbe& w = Open();
        ASSERT_EQ(Insurer(), opening);
        desk.ExpectMsgBox("No benefit ceilings of the older schedule were found for member type 7. The Medicare "
                          "amounts were not changed.",
                          ui::vbOK, "Message");
        ASSERT_TRUE(w.cmbType.UserSelect(6));
        ExpectSound("type 7");
        EXPECT_EQ(Insurer(), opening);
        ASSERT_TRUE(w.optIntensive.UserClick());
        ASSERT_TRUE(w.optD.UserClick());
        ASSERT_TRUE(w.txtDays.UserSetText("5"));
        ExpectSound("case types B and D, 5 days, type 7");
        EXPECT_EQ(Insurer(), opening);
        w.Unload();
    }
    {
        SCOPED_TRACE("type 4: no flat O.R. rates");
        frmOlderScheduleProbe& w = Open();
        desk.ExpectMsgBox(kType4FlatNotice, ui::vbOK, "Message");
        ASSERT_TRUE(w.cmbType.UserSelect(3));
        ExpectSound("type 4");
        EXPECT_EQ(Insurer(), PesosOf({750, 2000, 1500, 1000}));
        ASSERT_TRUE(w.optIntensive.UserClick());
        ExpectSound("case type B, type 4");
        EXPECT_EQ(Insurer(), PesosOf({1050, 3500, 2500, 1000}));
        w.Unload();
    }
    {
        SCOPED_TRACE("RUV 600: no bracket");
        frmOlderScheduleProbe& w = Open();
        w.lblRUV.Caption("600");
        desk.ExpectMsgBox("No O.R. ceiling covers RUV 600. The O.R. Medicare amount is 0.00.", ui::vbOK, "Message");
        ASSERT_TRUE(w.optCatastrophic.UserClick());
        ExpectSound("case type C, 600 units");
        EXPECT_EQ(Insurer(), PesosOf({1500, 4000, 2500, 0}));
        ASSERT_TRUE(w.txtDays.UserSetText("4"));
        ASSERT_TRUE(w.cmbType.UserSelect(1));
        ExpectSound("4 days, type 2, 600 units");
        EXPECT_EQ(Insurer(), PesosOf({2200, 4000, 2500, 0}));
        w.Unload();
    }
    {
        SCOPED_TRACE("no super catastrophic row");
        Seed("DELETE FROM tbMedRates");
        frmOlderScheduleProbe& w = Open();
        desk.ExpectMsgBox("No Super Catastrophic (case type D) rates were found. The Medicare amounts were not "
                          "changed.",
                          ui::vbOK, "Message");
        ASSERT_TRUE(w.optD.UserClick());
        ExpectSound("case type D without its rates");
        EXPECT_EQ(Insurer(), opening);
        ASSERT_TRUE(w.txtDays.UserSetText("4"));
        ExpectSound("4 days, case type D without its rates");
        EXPECT_EQ(Insurer(), opening);
        w.Unload();
    }
}

// The reader itself: the super catastrophic row, a schedule's ceilings and flat O.R. rate, and a miss that
// tells nothing where the step only looks.
TEST_F(OlderCeilingsTest, TheReaderGivesTheScheduleOfTheCaseAndMemberType) {
    std::string told;
    const auto d = compute::older::ReadCaseTypeD();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->roomRate, Pesos(1100));
    EXPECT_EQ(d->drugs, Pesos(40000));
    EXPECT_EQ(d->others, Pesos(28000));

    struct Case {
        const char* caseLetter;
        int memberType;
        std::vector<double> ceilings; // room, drugs, others, flat O.R.
        bool hasORRates;
    } cases[] = {
        {"O", 1, {300, 2700, 1800, 1000}, true},  {"I", 2, {450, 4500, 3500, 2400}, true},
        {"C", 4, {450, 7000, 5000, 0}, false},    {"D", 4, {1100, 40000, 28000, 0}, false},
        {"D", 2, {1100, 40000, 28000, 9600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseLetter) + " " + std::to_string(c.memberType));
        const auto ceilings = compute::older::OlderCeilings(c.caseLetter, c.memberType, told, false);
        ASSERT_TRUE(ceilings);
        EXPECT_EQ((std::vector<rt::Money>{ceilings->roomRate, ceilings->drugs, ceilings->others, ceilings->orRate}),
                  PesosOf(c.ceilings));
        EXPECT_EQ(ceilings->hasORRates, c.hasORRates);
    }
    EXPECT_FALSE(compute::older::OlderCeilings("O", 7, told, false));
    EXPECT_EQ(told, "") << "a step that only looks tells nothing";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(compute::older::OlderORCeilingOfRuv(" 45", 3, told), Pesos(4000));
}

} // namespace olderceilings
} // namespace computetest
