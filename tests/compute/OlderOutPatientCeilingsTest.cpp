// The older schedule's ceilings of an out-patient visit (visits before 5 April 2009): drugs and others of
// the member type's schedule in the member-type component (super catastrophic from tbMedRates' 'D' row),
// no room and board, and the O.R. at the flat rate of the case alone, whatever the RUV; a schedule whose
// flat rates stop short of the case gives the O.R. 0.00. What is missing is told once per key.
//
// The demo's older schedule (demo/README.md): drugs / others, flat O.R. of cases 1-4
//   type 1 SSS:      O 2700/1800, I 4000/3000, C 8000/6000; O.R. 1000/2000/4000/8000
//   type 2 GSIS:     O 3000/2000, I 4500/3500, C 9000/7000; O.R. 1200/2400/4800/9600
//   type 4 INDIGENT: O 2000/1500, I 3500/2500, C 7000/5000; no flat O.R. rates
//   type 7:          no schedule
//   D (every type):  drugs 40000, others 28000
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OlderOutPatientAmounts.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/older/OlderSchedule.h"
#include "compute/older/frmMedComputation.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Pickers.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace olderopceilings {

// The reader alone, over the demo database and its suite components.
class OlderOutPatientScheduleTest : public testsupport::WindowFixture<compute::frmMedComputation> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        HospitalThatDoesNotTag();
    }
};

TEST_F(OlderOutPatientScheduleTest, AVisitsCeilingsAreTheCasesWithTheFlatORRateOfTheCase) {
    struct Case {
        const char* caseLetter;
        int memberType;
        std::vector<double> ceilings; // room, drugs, others, O.R.
    } cases[] = {
        {"O", 1, {0, 2700, 1800, 1000}},  {"I", 1, {0, 4000, 3000, 2000}},  {"C", 1, {0, 8000, 6000, 4000}},
        {"D", 1, {0, 40000, 28000, 8000}}, {"O", 2, {0, 3000, 2000, 1200}},  {"I", 2, {0, 4500, 3500, 2400}},
        {"C", 2, {0, 9000, 7000, 4800}},  {"D", 2, {0, 40000, 28000, 9600}}, {"I", 4, {0, 3500, 2500, 0}},
        {"D", 4, {0, 40000, 28000, 0}},   {"O", 0, {0, 2700, 1800, 1000}},
    };
    std::string told;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseLetter) + ", type " + std::to_string(c.memberType));
        const auto ceilings = compute::older::OlderOutPatientCeilings(c.caseLetter, c.memberType, told, false, true);
        ASSERT_TRUE(ceilings);
        EXPECT_EQ((std::vector<rt::Money>{ceilings->roomRate, ceilings->drugs, ceilings->others, ceilings->orRate}),
                  Ms(c.ceilings));
        // The RUV plays no part: the flat rate is the O.R.'s ceiling.
        EXPECT_FALSE(ceilings->hasORRates);
    }
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("O", 7, told, false, true));
    EXPECT_EQ(told, "") << "a step that only looks tells nothing";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Flat rates that stop short of the case count as 0.00, told once per member type and case where the visit
// has an O.R. bill; a member type without a schedule and super catastrophic without its row give nothing,
// told once per key.
TEST_F(OlderOutPatientScheduleTest, WhatTheScheduleLacksIsToldOncePerKey) {
    Seed("DELETE FROM tbMedTypeORRate WHERE TypeCode = '2' AND CaseNumber > 2");
    std::string told;
    const auto intensive = compute::older::OlderOutPatientCeilings("I", 2, told, true, true);
    ASSERT_TRUE(intensive);
    EXPECT_EQ(intensive->orRate, M(2400)) << "case 2 is within the rates";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    desk.ExpectMsgBox("The older schedule of member type 2 has no O.R. rate of the Catastrophic Case. The O.R. "
                      "Medicare amount is 0.00.",
                      ui::vbOK, "Message");
    const auto catastrophic = compute::older::OlderOutPatientCeilings("C", 2, told, true, true);
    ASSERT_TRUE(catastrophic);
    EXPECT_EQ(catastrophic->orRate, M(0));
    EXPECT_EQ(catastrophic->drugs, M(9000));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(compute::older::OlderOutPatientCeilings("C", 2, told, true, true)) << "told once";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // Without an O.R. bill there is no O.R. share to tell of.
    EXPECT_EQ(compute::older::OlderOutPatientCeilings("D", 2, told, true, false)->orRate, M(0));
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    desk.ExpectMsgBox("No benefit ceilings of the older schedule were found for member type 7. The Medicare "
                      "amounts were not changed.",
                      ui::vbOK, "Message");
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("O", 7, told, true, true));
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("I", 7, told, true, true)) << "told once";
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    Seed("DELETE FROM tbMedRates");
    desk.ExpectMsgBox("No Super Catastrophic (case type D) rates were found. The Medicare amounts were not changed.",
                      ui::vbOK, "Message");
    EXPECT_FALSE(compute::older::OlderOutPatientCeilings("D", 1, told, true, true));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The window ------------------------------------------------------------------------------------------

// 08000351B AQUINO (SSS, type 1; not computed) with a bill large enough for every ceiling to count: drugs
// 10,000, others 8,000 (laboratory 5,000 and X-ray 3,000), O.R. 9,000. The clerk's tagging says what is
// compensable of the drugs, the laboratory and the O.R. A billed visit without a saved case type opens with
// none chosen; the clerk chooses it.
class OlderOutPatientCeilingsTest : public OlderOutPatientAmountsTest {
protected:
    static constexpr const char* kVisit = "08000351B";

    void SetUp() override {
        OlderOutPatientAmountsTest::SetUp();
        if (HasFatalFailure()) return;
        Seed("UPDATE billing.tbBillOPDailyOut SET Amount = 10000 WHERE IDNum = '08000351B' AND RevenueID = 'PH';"
             "UPDATE billing.tbBillOPDailyOut SET Amount = 5000 WHERE IDNum = '08000351B' AND RevenueID = 'LB';"
             "UPDATE billing.tbBillOPDailyOut SET Amount = 3000 WHERE IDNum = '08000351B' AND RevenueID = 'XR';"
             "UPDATE billing.tbBillOPDailyOut SET Amount = 9000 WHERE IDNum = '08000351B' AND RevenueID = 'OR';");
        // Every demo doctor's accreditation runs well beyond today: no reminder.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    // What is compensable of the drugs, the others and the O.R.
    void Tag(const std::vector<double>& tagged) { OlderOutPatientAmountsTest::Tag(kVisit, tagged); }
    // The grid's "Medicare" and "Patient" columns, rows 1 to 3.
    std::vector<std::string> Shown(int col) {
        std::vector<std::string> v = Column(col);
        v.pop_back();
        return v;
    }
    ui::OptionButton& CaseOption(const std::string& letter) {
        frmMedComputationOP& w = Window();
        return letter == "O" ? w.optOrdinary : letter == "I" ? w.optIntensive : letter == "C" ? w.optCatastrophic : w.optD;
    }
};

// Each share is the lowest of its ceiling, what is tagged and the bill: drugs and others by the member type's
// case class (super catastrophic: 40,000 and 28,000 for every type), the O.R. at the flat rate of the case
// whatever RUV the visit shows; the patient pays the rest of each bill. The clerk chooses the case type, then
// the member type in the list.
TEST_F(OlderOutPatientCeilingsTest, CaseTypeAndMemberTypeGiveTheVisitsShares) {
    struct Case {
        const char* caseLetter;
        int memberType; // chosen in the list (1 is the visit's own)
        std::vector<double> tagged;
        const char* ruv;
        std::vector<double> insurer; // worked by hand
        const char* why;
        const char* told = nullptr;
    } cases[] = {
        {"O", 1, {10000, 8000, 9000}, "", {2700, 1800, 1000}, "O of type 1: 2700, 1800, flat 1000"},
        {"I", 1, {10000, 8000, 9000}, "", {4000, 3000, 2000}, "I of type 1: 4000, 3000, flat 2000"},
        {"C", 1, {10000, 8000, 9000}, "", {8000, 6000, 4000}, "C of type 1: 8000, 6000, flat 4000"},
        {"D", 1, {10000, 8000, 9000}, "", {10000, 8000, 8000},
         "D: 40000 > bill 10000, 28000 > 8000; type 1's flat 8000 < 9000"},
        {"O", 2, {10000, 8000, 9000}, "", {3000, 2000, 1200}, "O of type 2: 3000, 2000, flat 1200"},
        {"I", 2, {3500, 2000, 1500}, "", {3500, 2000, 1500}, "tagged 3500 < 4500, 2000 < 3500, 1500 < flat 2400"},
        {"C", 2, {9500, 6500, 4000}, "", {9000, 6500, 4000}, "9000 < tagged 9500; 6500 < 7000; 4000 < flat 4800"},
        {"D", 2, {10000, 8000, 9000}, "", {10000, 8000, 9000}, "type 2's flat 9600 > the O.R. bill 9000"},
        {"I", 4, {10000, 8000, 9000}, "", {3500, 2500, 0}, "I of type 4: 3500, 2500; no flat O.R. rates: 0",
         "The older schedule of member type 4 has no O.R. rate of the Intensive Case. The O.R. Medicare amount "
         "is 0.00."},
        {"C", 1, {10000, 8000, 9000}, "45", {8000, 6000, 4000}, "45 units: the O.R. is still C's flat 4000"},
        {"I", 1, {10000, 8000, 9000}, "250", {4000, 3000, 2000}, "250 units: the O.R. is still I's flat 2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseLetter) + ", type " + std::to_string(c.memberType) + ", RUV '" + c.ruv +
                     "': " + c.why);
        Tag(c.tagged);
        frmMedComputationOP& w = OpenOn(kVisit);
        ASSERT_EQ(w.GetCase(), "");
        ASSERT_EQ(w.cmbType.ListIndex(), 0);
        ExpectSoundAndTold("the opening");
        w.lblRUV.Caption(c.ruv);
        ASSERT_TRUE(CaseOption(c.caseLetter).UserClick());
        ExpectSoundAndTold("the case type");
        if (c.memberType != 1) {
            if (c.told) desk.ExpectMsgBox(c.told, ui::vbOK, "Message");
            ASSERT_TRUE(w.cmbType.UserSelect(c.memberType - 1));
            ExpectSoundAndTold("the member type");
        }
        EXPECT_EQ(Insurer(), Ms(c.insurer));
        std::vector<std::string> medicare, patient;
        const double bills[] = {10000, 8000, 9000};
        for (std::size_t i = 0; i < 3; ++i) {
            medicare.push_back(rt::Format(c.insurer[i], "0.00"));
            patient.push_back(rt::Format(bills[i] - c.insurer[i], "0.00"));
        }
        EXPECT_EQ(Shown(compute::common::kMedicare), medicare);
        EXPECT_EQ(Shown(compute::common::kPatient), patient);
        CloseAsked();
    }
}

// The ceilings are those of the member type chosen in the list; the claim's stored one only decides the
// list's choice at the opening. 08000351B stored as GSIS (type 2): Ordinary computes type 2's ceilings; SSS
// chosen computes type 1's, and GSIS chosen again type 2's.
TEST_F(OlderOutPatientCeilingsTest, TheMemberTypeChosenDecidesNotTheOneStored) {
    Seed("UPDATE tbMedPatient SET MemberType = '2' WHERE IDNum = '08000351B'");
    Tag({10000, 8000, 9000});
    frmMedComputationOP& w = OpenOn(kVisit);
    EXPECT_EQ(w.cmbType.ListIndex(), 1) << "the stored type is chosen at the opening";
    ASSERT_TRUE(w.optOrdinary.UserClick());
    ExpectSoundAndTold("Ordinary, type 2");
    EXPECT_EQ(Insurer(), Ms({3000, 2000, 1200}));
    ASSERT_TRUE(w.cmbType.UserSelect(0));
    ExpectSoundAndTold("type 1 chosen");
    EXPECT_EQ(Insurer(), Ms({2700, 1800, 1000}));
    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("Intensive, type 1");
    EXPECT_EQ(Insurer(), Ms({4000, 3000, 2000}));
    ASSERT_TRUE(w.cmbType.UserSelect(1));
    ExpectSoundAndTold("type 2 chosen again");
    EXPECT_EQ(Insurer(), Ms({4500, 3500, 2400}));
    CloseAsked();
}

// A saved computation shown under its own case type is computed again for a member type the clerk chooses:
// the save stores the type chosen, so the amounts are that type's, not those saved for another. 08000354B
// DIZON, saved by CLERK under "O" for SSS at 1,200 / 900 / 0, billed since 5,000 / 3,000 (all tagged): GSIS
// chosen computes type 2's "O" (3,000 / 2,000; no O.R. bill), SSS chosen again type 1's (2,700 / 1,800).
TEST_F(OlderOutPatientCeilingsTest, AMemberTypeChosenOverASavedComputationComputesItAgain) {
    Seed("UPDATE billing.tbBillOPDailyOut SET Amount = 5000 WHERE IDNum = '08000354B' AND RevenueID = 'PH';"
         "UPDATE billing.tbBillOPDailyOut SET Amount = 3000 WHERE IDNum = '08000354B' AND RevenueID = 'LB';");
    OlderOutPatientAmountsTest::Tag("08000354B", {5000, 3000, 0});
    frmMedComputationOP& w = OpenOn("08000354B");
    ASSERT_EQ(w.GetCase(), "O");
    ASSERT_EQ(w.cmbType.ListIndex(), 0);
    ExpectSoundAndTold("the saved computation");
    EXPECT_EQ(Insurer(), Ms({1200, 900, 0}));
    ASSERT_TRUE(w.cmbType.UserSelect(1));
    ExpectSoundAndTold("GSIS chosen");
    EXPECT_EQ(Insurer(), Ms({3000, 2000, 0}));
    EXPECT_EQ(Shown(compute::common::kMedicare), (std::vector<std::string>{"3000.00", "2000.00", "0.00"}));
    EXPECT_EQ(Shown(compute::common::kPatient), (std::vector<std::string>{"2000.00", "1000.00", "0.00"}));
    ASSERT_TRUE(w.cmbType.UserSelect(0));
    ExpectSoundAndTold("SSS chosen again");
    EXPECT_EQ(Insurer(), Ms({2700, 1800, 0}));
    CloseAsked();
}

// A member type without a schedule (7) is told once, and the shares computed before stand under every case
// type chosen with it; the next member type with a schedule computes again.
TEST_F(OlderOutPatientCeilingsTest, AMemberTypeWithoutScheduleIsToldOnceAndTheSharesStand) {
    Tag({10000, 8000, 9000});
    frmMedComputationOP& w = OpenOn(kVisit);
    ASSERT_TRUE(w.optIntensive.UserClick());
    const std::vector<rt::Money> intensive = Ms({4000, 3000, 2000});
    ASSERT_EQ(Insurer(), intensive);
    desk.ExpectMsgBox("No benefit ceilings of the older schedule were found for member type 7. The Medicare "
                      "amounts were not changed.",
                      ui::vbOK, "Message");
    ASSERT_TRUE(w.cmbType.UserSelect(6));
    ExpectSoundAndTold("type 7");
    EXPECT_EQ(Insurer(), intensive);
    for (ui::OptionButton* option : {&w.optCatastrophic, &w.optD, &w.optOrdinary}) {
        ASSERT_TRUE(option->UserClick());
        ExpectSoundAndTold(option->Name() + " with type 7");
        EXPECT_EQ(Insurer(), intensive);
    }
    ASSERT_TRUE(w.cmbType.UserSelect(1));
    ExpectSoundAndTold("type 2 under Ordinary");
    EXPECT_EQ(Insurer(), Ms({3000, 2000, 1200}));
    CloseAsked();
}

// A schedule whose flat O.R. rates stop short of the case (type 1 with rates for cases 1 and 2 only) gives
// the O.R. nothing under C and D, each told once; I computes its flat 2000 again.
TEST_F(OlderOutPatientCeilingsTest, FlatRatesShorterThanTheCaseGiveTheORNothing) {
    Seed("DELETE FROM tbMedTypeORRate WHERE TypeCode = '1' AND CaseNumber > 2");
    Tag({10000, 8000, 9000});
    frmMedComputationOP& w = OpenOn(kVisit);
    desk.ExpectMsgBox("The older schedule of member type 1 has no O.R. rate of the Catastrophic Case. The O.R. "
                      "Medicare amount is 0.00.",
                      ui::vbOK, "Message");
    ASSERT_TRUE(w.optCatastrophic.UserClick());
    ExpectSoundAndTold("C");
    EXPECT_EQ(Insurer(), Ms({8000, 6000, 0}));
    desk.ExpectMsgBox("The older schedule of member type 1 has no O.R. rate of the Super Catastrophic Case. The "
                      "O.R. Medicare amount is 0.00.",
                      ui::vbOK, "Message");
    ASSERT_TRUE(w.optD.UserClick());
    ExpectSoundAndTold("D");
    EXPECT_EQ(Insurer(), Ms({10000, 8000, 0}));
    EXPECT_EQ(Shown(compute::common::kPatient), (std::vector<std::string>{"0.00", "0.00", "9000.00"}));
    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("I");
    EXPECT_EQ(Insurer(), Ms({4000, 3000, 2000}));
    CloseAsked();
}

// The O.R. follows the tagging back from the tagging window (the hand-off's step on its own: the tagging
// window itself is the save and prints' road): the flat rate of the case within what is now compensable, as
// drugs and others are held to their ceilings; an RVS picked in the suite's list and removed again leaves it
// at the flat rate of the case.
TEST_F(OlderOutPatientCeilingsTest, TheORFollowsTheTaggingAndNotTheRvs) {
    Tag({10000, 8000, 9000});
    frmMedComputationOP& w = OpenOn(kVisit);
    ASSERT_TRUE(w.optCatastrophic.UserClick());
    ASSERT_EQ(Insurer(), Ms({8000, 6000, 4000}));

    struct Retag {
        std::vector<double> tagged, insurer;
        const char* why;
    } retags[] = {
        {{10000, 8000, 600}, {8000, 6000, 600}, "the O.R. tagged down to 600, below the flat 4000"},
        {{5000, 8000, 6000}, {5000, 6000, 4000}, "drugs 5000 below 8000; the O.R. 6000 back above the flat 4000"},
        {{10000, 8000, 0}, {8000, 6000, 0}, "nothing of the O.R. compensable"},
    };
    for (const Retag& r : retags) {
        SCOPED_TRACE(r.why);
        Tag(r.tagged);
        compute::common::TaggedAmountsBack(w);
        ExpectSoundAndTold("tagged again");
        EXPECT_EQ(Insurer(), Ms(r.insurer));
    }

    Tag({10000, 8000, 9000});
    compute::common::TaggedAmountsBack(w);
    ASSERT_EQ(Insurer(), Ms({8000, 6000, 4000}));
    desk.OnModal<suite::frmRVSList>("frmRVSList", [](suite::frmRVSList& f) {
        f.Type("19101");
        ASSERT_EQ(f.SelectedCode(), "19101");
        f.Type("\r");
    });
    ASSERT_TRUE(w.cmdRUV.UserClick());
    ExpectSoundAndTold("RVS 19101 picked");
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "12.6");
    EXPECT_EQ(Insurer(), Ms({8000, 6000, 4000}));
    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    ASSERT_TRUE(w.lblRVS.UserClick());
    ExpectSoundAndTold("RVS removed");
    EXPECT_EQ(w.lblRUV.Caption(), "");
    EXPECT_EQ(Insurer(), Ms({8000, 6000, 4000}));
    CloseAsked();
}

} // namespace olderopceilings
} // namespace computetest
