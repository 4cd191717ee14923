// The older-schedule window computes on the older schedule: its ceilings are those of the member type chosen
// in its list (the member-type component's schedule, super catastrophic's row, the O.R. by the RUV's bracket
// or the flat rate), whatever the New rules' tables hold for the date; what the schedule lacks is told once
// and the amounts stand; a saved claim comes back with its units as stored. The computation is sound after
// every gesture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OlderCeilingCases.h"
#include "OlderFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/TaggingHandOff.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace computetest {
namespace oldercompute {

using compute::common::kMedicare;

class OlderComputeTest : public OlderFixture {
protected:
    // The model's insurer share of each category.
    std::vector<rt::Money> Insurer() {
        std::vector<rt::Money> v;
        for (int category = 1; category <= 4; ++category)
            v.push_back(Window().Model.Insurer(category));
        return v;
    }
    // The computation is sound and every message was the one expected.
    void ExpectSoundAndTold(const std::string& after) {
        ExpectSound(after);
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }
};

// The hand-worked table (OlderCeilingCases.h) on a claim of 2008 through the window: the case type, the
// member type in the list and the days, over the clerk's tagging. The New rules' ceilings the fixture puts
// in force for 2008 (drugs 2100 and others 1100 for type 1, case A) are not the older schedule's.
TEST_F(OlderComputeTest, TheOlderScheduleGivesTheSharesOfTheCaseMemberTypeAndDays) {
    Admit({"08000951", "000907", "2008-06-02", "2008-06-05", 3000, 4000, 2500, 5000});
    for (const OlderCeilingCase& c : OlderCeilingCases()) {
        SCOPED_TRACE(Describe(c));
        Seed("DELETE FROM Medic_DumpCompensable; " + TaggingRows("08000951", "CLERK", c.tagged));
        frmMedComputation& w = OpenOn("08000951");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        PlayOlderCeilingCase(w, desk, c, [this](const std::string& after) { ExpectSoundAndTold(after); });
        EXPECT_EQ(Insurer(), Ms(c.insurer));
        CloseAsked();
    }
}

// 08000307 ILAGAN is SELF-EMPLOYED (type 7), which has no schedule: the opening tells so once and computes
// nothing; SSS chosen in the list computes the claim on its schedule (4 days at 300 = 1200 of room and board,
// drugs 2700 of 3000, others 1800 of 2000, no O.R.); type 7 chosen again leaves those shares and tells
// nothing again.
TEST_F(OlderComputeTest, AMemberTypeWithoutScheduleIsToldOnceAndLeavesTheShares) {
    Seed(TaggingRows("08000307", "CLERK", {2000, 3000, 2000, 0}));
    desk.ExpectMsgBox("No benefit ceilings of the older schedule were found for member type 7. The Medicare "
                      "amounts were not changed.",
                      ui::vbOK, "Message");
    frmMedComputation& w = OpenOn("08000307");
    ExpectSoundAndTold("the opening");
    ASSERT_EQ(w.cmbType.ListIndex(), 6);
    const std::vector<rt::Money> opening = Insurer();

    ASSERT_TRUE(w.cmbType.UserSelect(0));
    ExpectSoundAndTold("SSS chosen");
    EXPECT_EQ(Insurer(), Ms({1200, 2700, 1800, 0}));
    EXPECT_NE(Insurer(), opening);

    ASSERT_TRUE(w.cmbType.UserSelect(6));
    ExpectSoundAndTold("SELF-EMPLOYED chosen again");
    EXPECT_EQ(Insurer(), Ms({1200, 2700, 1800, 0}));
    CloseAsked();
}

// 08000308 JIMENEZ is INDIGENT (type 4), whose schedule has no flat O.R. rates, with an O.R. bill of 4000
// and no RVS: the opening tells so once and the O.R. share stands at nothing while the rest follows type 4's
// schedule (4 days at 250, drugs 2000, others 1500); SSS chosen in the list gives the O.R. its flat rate
// (case B: 2000).
TEST_F(OlderComputeTest, AScheduleWithoutFlatORRatesLeavesTheORShareStanding) {
    Seed(TaggingRows("08000308", "CLERK", {2000, 3000, 2000, 4000}));
    desk.ExpectMsgBox(kType4FlatNotice, ui::vbOK, "Message");
    frmMedComputation& w = OpenOn("08000308");
    ExpectSoundAndTold("the opening");
    EXPECT_EQ(Insurer(), Ms({1000, 2000, 1500, 0}));

    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("case type B, type 4");
    EXPECT_EQ(Insurer(), Ms({1400, 3000, 2000, 0}));

    ASSERT_TRUE(w.cmbType.UserSelect(0));
    ExpectSoundAndTold("SSS chosen");
    EXPECT_EQ(Insurer(), Ms({1600, 3000, 2000, 2000}));
    CloseAsked();

    // An INDIGENT claim without an O.R. bill has no O.R. share to leave standing: nothing is told.
    Admit({"08000952", "000908", "2008-09-01", "2008-09-05"}, "", 4);
    Seed(TaggingRows("08000952", "CLERK", {2000, 3000, 2000, 0}));
    OpenOn("08000952");
    ExpectSoundAndTold("an INDIGENT claim without an O.R. bill");
    EXPECT_EQ(Insurer(), Ms({1000, 2000, 1500, 0}));
    CloseAsked();
}

// 09000402 CASTILLO, saved under "O" with the breast biopsy at 12.6 units: the units come back as stored
// (not 13), priced at 12.6 x 40 = 504.00; computed again under case B the O.R. is the bracket of 12.6 units
// (case 2's 0-30: 1500) over the clerk's tagging, 4 days at 400 = 1600 of room and board, drugs 3000 of
// the ceiling 4000, others 2000 of 3000.
TEST_F(OlderComputeTest, ASavedClaimComesBackWithItsFractionalUnits) {
    Seed(TaggingRows("09000402", "CLERK", {2000, 3000, 2000, 5000}));
    frmMedComputation& w = OpenOn("09000402");
    ExpectSoundAndTold("the opening");
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "12.6");
    EXPECT_EQ(rt::Trim(w.lblRVS.Caption()), "19101");
    EXPECT_EQ(rt::Trim(w.lblAmt.Caption()), "504.00");
    EXPECT_EQ(Insurer(), Ms({1200, 2100, 1100, 1200}));
    EXPECT_EQ(Column(kMedicare)[4], "5600.00");

    desk.ExpectMsgBox("Do you want to compute under Intensive Case", ui::vbYes, "REMARKS");
    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("computed under case type B");
    EXPECT_EQ(Insurer(), Ms({1600, 3000, 2000, 1500}));
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "12.6");
    CloseAsked();
}

// Tagging changed: drugs and others come back held to the schedule's ceilings over what is now compensable
// (room and board and the O.R. keep their shares); under case D to its rates, the same for every member type;
// under a member type without a schedule they stand as shown, and the computation holds them so. 08000301
// CASTILLO, SSS, case A, 4 days.
TEST_F(OlderComputeTest, TaggingBackHoldsDrugsAndOthersToTheSchedule) {
    Seed(TaggingRows("08000301", "CLERK", {2000, 3000, 2000, 0}));
    frmMedComputation& w = OpenOn("08000301");
    ExpectSoundAndTold("the opening");
    ASSERT_EQ(Insurer(), Ms({1200, 2700, 1800, 0}));
    // What the tagging window leaves: the clerk's lines of drugs and of the laboratory.
    auto tagged = [this](double drugs, double others) {
        Seed("UPDATE Medic_DumpCompensable SET Amount = " + rt::PlainNumber(drugs) +
             " WHERE IDNum = '08000301' AND RevenueID = 'PH';"
             "UPDATE Medic_DumpCompensable SET Amount = " + rt::PlainNumber(others) +
             " WHERE IDNum = '08000301' AND RevenueID = 'LB'");
        compute::common::TaggedAmountsBack(Window());
    };
    struct Case {
        double drugs, others;
        std::vector<double> insurer;
        const char* why;
    } cases[] = {
        {1500, 1000, {1200, 1500, 1000, 0}, "below the ceilings 2700 and 1800: what is tagged"},
        {2700, 1800, {1200, 2700, 1800, 0}, "at the ceilings: the ceilings"},
        {3000, 2000, {1200, 2700, 1800, 0}, "above the ceilings: the ceilings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        tagged(c.drugs, c.others);
        ExpectSoundAndTold(c.why);
        EXPECT_EQ(Insurer(), Ms(c.insurer));
    }

    ASSERT_TRUE(w.optD.UserClick()); // 4 days at 1100 = 4400 > 2000; drugs 40000, others 28000
    ExpectSoundAndTold("case type D");
    tagged(2900, 1900);
    ExpectSoundAndTold("tagged under case type D");
    EXPECT_EQ(Insurer(), Ms({2000, 2900, 1900, 0}));

    desk.ExpectMsgBox("No benefit ceilings of the older schedule were found for member type 7. The Medicare "
                      "amounts were not changed.",
                      ui::vbOK, "Message");
    ASSERT_TRUE(w.cmbType.UserSelect(6));
    ExpectSoundAndTold("SELF-EMPLOYED chosen");
    tagged(1000, 500);
    ExpectSoundAndTold("tagged under SELF-EMPLOYED");
    EXPECT_EQ(Insurer(), Ms({2000, 2900, 1900, 0}));
    CloseAsked();
}

// 08000301 (bills 2,000 / 3,000 / 2,000 / 0): a room-and-board share the clerk types above its bill is held
// at the bill, one below 0 at 0, as the clerk types it and as the grid is left (a click on the doctors'
// grid; a typed room-and-board share is never held to a ceiling); the patient pays the rest of the bill.
TEST_F(OlderComputeTest, ATypedInsurerShareIsHeldWithinItsBill) {
    struct {
        const char* typed;
        double insurer, patient;
    } const cases[] = {{"5000", 2000, 0}, {"-20", 0, 2000}, {"1500", 1500, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        frmMedComputation& w = OpenOn("08000301");
        ASSERT_TRUE(w.geCompute.UserClickCell(1, kMedicare));
        w.Type(std::string(c.typed) + "\r");
        ExpectSoundAndTold("typed");
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 1, kMedicare), c.insurer);
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 1, compute::common::kPatient), c.patient);
        ASSERT_TRUE(w.geDoctor.UserClickCell(1, compute::common::colName));
        ExpectSoundAndTold("the grid left");
        EXPECT_EQ(compute::common::GridAmount(w.geCompute, 1, kMedicare), c.insurer);
        EXPECT_EQ(w.Model.Insurer(1), M(c.insurer));
        CloseAsked();
    }
}

// 08000305, saved under "I" by CLERK on GSIS (type 2): 2,200 / 7,000 / 3,600 / 0 of bills 3,000 / 9,000 /
// 5,000 / 0, the whole bill tagged. Opened, it shows the saved shares. The clerk then changes what they
// were worked out on, and the claim is computed again under "I" (what is saved is what was shown):
//   a day less (3): room and board GSIS "I" 3 x 450 = 1,350; drugs and others keep their saved 7,000 and
//     3,600 (11,950);
//   SSS (type 1) chosen in the list: its "I" schedule, room 4 x 400 = 1,600, drugs 4,000, others 3,000
//     (8,600), and the save stores type 1 beside them.
TEST_F(OlderComputeTest, ASavedClaimsDaysOrMemberTypeChangedComputeItAgain) {
    struct {
        const char* change;
        std::vector<double> insurer;
        const char* memberType;
    } const cases[] = {{"a day less", {1350, 7000, 3600, 0}, "2"}, {"SSS chosen", {1600, 4000, 3000, 0}, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Seed("DELETE FROM Medic_DumpCompensable; " + TaggingRows("08000305", "CLERK", {3000, 9000, 5000, 0}));
        frmMedComputation& w = OpenOn("08000305");
        ExpectSoundAndTold("opened");
        ASSERT_EQ(Insurer(), Ms({2200, 7000, 3600, 0})) << "the saved shares";
        if (std::string(c.change) == "a day less")
            ASSERT_TRUE(w.UpDown.UserDown());
        else
            ASSERT_TRUE(w.cmbType.UserSelect(0));
        ExpectSoundAndTold(c.change);
        EXPECT_EQ(Insurer(), Ms(c.insurer));
        ASSERT_TRUE(w.cmdSave.Enabled());
        std::vector<std::string> shown;
        for (int r = 1; r <= 4; ++r)
            shown.push_back(rt::PlainNumber(compute::common::GridAmount(w.geCompute, r, kMedicare)));
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
        const auto row = ComputationRow(*conn, "08000305", {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"});
        EXPECT_EQ((std::vector<std::string>{rt::PlainNumber(rt::Val(row.at("MedRoomBoard"))),
                                            rt::PlainNumber(rt::Val(row.at("MedDrug"))),
                                            rt::PlainNumber(rt::Val(row.at("MedOthers"))),
                                            rt::PlainNumber(rt::Val(row.at("MedOR")))}),
                  shown);
        EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedPatient WHERE IDNum = '08000305'"), c.memberType);
        Seed("UPDATE tbMedActual SET MedRoomBoard = 2200, MedDrug = 7000, MedOthers = 3600, MedOR = 0, "
             "PatRoomBoard = 800, PatDrug = 2000, PatOthers = 1400 WHERE IDNum = '08000305'; "
             "UPDATE tbMedPatient SET MemberType = '2' WHERE IDNum = '08000305'");
    }
}

// The member type is chosen with the mouse only: arrow keys and typing in the list neither move its choice
// nor compute anything.
TEST_F(OlderComputeTest, TheMemberTypeListTakesNoKeys) {
    Seed(TaggingRows("08000301", "CLERK", {2000, 3000, 2000, 0}));
    frmMedComputation& w = OpenOn("08000301");
    ExpectSoundAndTold("the opening");
    const std::vector<rt::Money> opening = Insurer();
    EXPECT_EQ(opening, Ms({1200, 2700, 1800, 0})); // SSS, case A, 4 days at 300
    ASSERT_TRUE(w.MoveFocus(&w.cmbType));
    for (int key : {ui::vbKeyDown, ui::vbKeyUp, ui::vbKeyEnd, ui::vbKeyHome})
        w.PressKey(key);
    w.Type("7G");
    EXPECT_EQ(w.cmbType.ListIndex(), 0);
    EXPECT_EQ(Insurer(), opening);
    ExpectSoundAndTold("keys in the member type list");
    CloseAsked();
}

} // namespace oldercompute
} // namespace computetest
