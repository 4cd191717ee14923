// The older schedule's ceilings (admissions before 5 April 2009) as the shared computation reads them
// through a generation that gives them (common::HasOwnSchedule): ordinary, intensive and catastrophic cases
// from the member type's schedule in the member-type component, super catastrophic from tbMedRates' 'D'
// row, the O.R. by the RUV's bracket of the case number or the schedule's flat rate; the member type is the
// one chosen in the list. What is missing is told once and leaves the amounts as they stand.
//
// The schedule and the test claim: OlderCeilingCases.h. The claim here is 08990101 (admitted 06/02/2008).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OlderCeilingCases.h"
#include "OneFrameGeneration.h"
#include "OwnScheduleGeneration.h"
#include "app/Queries.h"
#include "compute/common/ComputeGrid.h"
#include "compute/older/OlderSchedule.h"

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
        return compute::older::OlderCeilings(caseLetter, memberType, CeilingsMissingTold, tell,
                                             Model.Bill(common::kOR) > rt::Money());
    }
    rt::Money ORCeilingOfRuv(const std::string& ruv, int caseNumber, std::string& told) {
        return compute::older::OlderORCeilingOfRuv(ruv, caseNumber, told);
    }
};

namespace olderceilings {

constexpr const char* kOlderAdmission = "08990101";

class OlderCeilingsTest : public ScheduleGenerationTest<frmOlderScheduleProbe> {
protected:
    void SetUp() override {
        ScheduleGenerationTest::SetUp();
        if (HasFatalFailure()) return;
        Seed(TestAdmissionRows(kOlderAdmission, "099102", "2008-06-02 08:00:00.000", "2008-06-05 10:00:00.000"));
    }
    // The clerk's tagging: what is compensable of room and board, drugs, laboratory and the O.R.
    void Tag(const std::vector<double>& amounts) { Seed(TaggingRows(kOlderAdmission, app::EmployeeCode(), amounts)); }
    frmOlderScheduleProbe& Open() { return ScheduleGenerationTest::Open(kOlderAdmission); }
};

TEST_F(OlderCeilingsTest, CaseTypeMemberTypeDaysAndTaggingGiveTheSchedulesShares) {
    for (const OlderCeilingCase& c : OlderCeilingCases()) {
        SCOPED_TRACE(Describe(c));
        Seed("DELETE FROM Medic_DumpCompensable");
        Tag(c.tagged);
        frmOlderScheduleProbe& w = Open();
        PlayOlderCeilingCase(w, desk, c, [this](const std::string& after) { ExpectSound(after); });
        EXPECT_EQ(Insurer(), Ms(c.insurer));
        w.Unload();
    }
}

// What the schedule lacks is told once, and the amounts stand: a member type without a schedule (7), super
// catastrophic without its row, a member type without flat O.R. rates (4, the O.R. share stands); an RUV
// no bracket holds (600) gives the O.R. nothing. Further gestures on the same miss tell nothing again.
TEST_F(OlderCeilingsTest, WhatTheScheduleLacksIsToldOnceAndTheAmountsStand) {
    Tag({3000, 4000, 2500, 5000});
    const std::vector<rt::Money> opening = Ms({900, 2700, 1800, 1000}); // case A, type 1, 3 days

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
        EXPECT_EQ(Insurer(), Ms({750, 2000, 1500, 1000}));
        ASSERT_TRUE(w.optIntensive.UserClick());
        ExpectSound("case type B, type 4");
        EXPECT_EQ(Insurer(), Ms({1050, 3500, 2500, 1000}));
        w.Unload();
    }
    {
        SCOPED_TRACE("RUV 600: no bracket");
        frmOlderScheduleProbe& w = Open();
        w.lblRUV.Caption("600");
        desk.ExpectMsgBox("No O.R. ceiling covers RUV 600. The O.R. Medicare amount is 0.00.", ui::vbOK, "Message");
        ASSERT_TRUE(w.optCatastrophic.UserClick());
        ExpectSound("case type C, 600 units");
        EXPECT_EQ(Insurer(), Ms({1500, 4000, 2500, 0}));
        ASSERT_TRUE(w.txtDays.UserSetText("4"));
        ASSERT_TRUE(w.cmbType.UserSelect(1));
        ExpectSound("4 days, type 2, 600 units");
        EXPECT_EQ(Insurer(), Ms({2200, 4000, 2500, 0}));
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
    EXPECT_EQ(d->roomRate, M(1100));
    EXPECT_EQ(d->drugs, M(40000));
    EXPECT_EQ(d->others, M(28000));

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
        const auto ceilings = compute::older::OlderCeilings(c.caseLetter, c.memberType, told, false, true);
        ASSERT_TRUE(ceilings);
        EXPECT_EQ((std::vector<rt::Money>{ceilings->roomRate, ceilings->drugs, ceilings->others, ceilings->orRate}),
                  Ms(c.ceilings));
        EXPECT_EQ(ceilings->hasORRates, c.hasORRates);
    }
    EXPECT_FALSE(compute::older::OlderCeilings("O", 7, told, false, true));
    EXPECT_EQ(told, "") << "a step that only looks tells nothing";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(compute::older::OlderORCeilingOfRuv(" 45", 3, told), M(4000));
}

} // namespace olderceilings
} // namespace computetest
