// The older out-patient window's case type, grid and claim flags on its demo visits: a saved computation
// shown and the question before another case type replaces it, another clerk's computation keeping its case
// type, the totals after each edit and the ceilings held as the clerk leaves the grid, the member-type list
// that takes no keys, and the saved flags ("Hosp Claim", "Maximize", cataract) with what the cataract choice
// switches.
//
// The demo (OlderOutPatientDemoTest.cpp): 08000351B AQUINO (SSS), not computed, bill 1,500 / 1,200 / 3,000;
// 08000352B BAUTISTA (GSIS, type 2), saved under "I" by CLERK with 19101 at 12.6 units: 4,500 / 3,000 /
// 1,200 of the bill 5,000 / 3,000 / 4,000; 08000353B CRUZ, saved under "O" by SUPER: 2,700 / 1,800 / 0;
// 08000354B DIZON, saved under "O" by CLERK: 1,200 / 900 / 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComputeShared.h"
#include "OlderOutPatientAmounts.h"
#include "WindowHands.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace olderopcompute {

namespace common = compute::common;
using Texts = std::vector<std::string>;

using OlderOutPatientComputeTest = OlderOutPatientAmountsTest;

// 08000352B opens on its saved computation under "I" (the units as stored, 12.6). Another case type asks
// first: "No" puts "I" back with the saved shares, "Yes" computes type 2's ceilings over the clerk's tagging
// (5,000 / 3,000 / 4,000): Ordinary 3,000 / 2,000 / flat 1,200; another change asks again (Catastrophic:
// 9,000 > 5,000, 7,000 > 3,000, flat 4,800 > 4,000); the saved case type brings the saved shares back
// without a question.
TEST_F(OlderOutPatientComputeTest, ASavedComputationIsReplacedOnlyWhenTheClerkSaysSo) {
    Tag("08000352B", {5000, 3000, 4000});
    frmMedComputationOP& w = OpenOn("08000352B");
    const std::vector<rt::Money> saved = Ms({4500, 3000, 1200});
    EXPECT_EQ(w.GetCase(), "I");
    EXPECT_EQ(w.cmbType.ListIndex(), 1);
    EXPECT_EQ(Insurer(), saved);
    EXPECT_EQ(Column(common::kPatient), (Texts{"500.00", "0.00", "2800.00", "3300.00"}));
    EXPECT_EQ(rt::Trim(w.lblRVS.Caption()), "19101");
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "12.6");
    ExpectSoundAndTold("opening");

    desk.ExpectMsgBox("Do you want to compute under Ordinary Case", ui::vbNo, "REMARKS");
    ASSERT_TRUE(w.optOrdinary.UserClick());
    ExpectSoundAndTold("No");
    EXPECT_EQ(w.GetCase(), "I");
    EXPECT_EQ(Insurer(), saved);

    desk.ExpectMsgBox("Do you want to compute under Ordinary Case", ui::vbYes, "REMARKS");
    ASSERT_TRUE(w.optOrdinary.UserClick());
    ExpectSoundAndTold("Yes, Ordinary");
    EXPECT_EQ(w.GetCase(), "O");
    EXPECT_EQ(Insurer(), Ms({3000, 2000, 1200}));
    EXPECT_EQ(Column(common::kPatient), (Texts{"2000.00", "1000.00", "2800.00", "5800.00"}));

    desk.ExpectMsgBox("Do you want to compute under Catastrophic Case", ui::vbYes, "REMARKS");
    ASSERT_TRUE(w.optCatastrophic.UserClick());
    ExpectSoundAndTold("Yes, Catastrophic");
    EXPECT_EQ(Insurer(), Ms({5000, 3000, 4000}));

    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("the saved case type");
    EXPECT_EQ(Insurer(), saved);
    CloseAsked();
}

// 08000352B's computation saved without a case type (GSIS, 4,500 / 3,000 / 1,200 of 5,000 / 3,000 / 4,000,
// the clerk's tagging 5,000 / 3,000 / 4,000): it opens with no case type and its saved shares. Each case type
// the clerk chooses computes the visit under it (there is no saved case type to go back to, and a save must
// not store a case type beside shares not computed for it): the ceilings are those of the case type shown
// each time (the O.R.'s flat rate of type 2 is 4,800 for the catastrophic case, 1,200 for the ordinary one),
// and the shares are held to them.
TEST_F(OlderOutPatientComputeTest, AComputationSavedWithoutACaseTypeKeepsTheCeilingsOfTheCaseTypeShown) {
    Seed("UPDATE tbMedActual SET CaseType = '' WHERE IDNum = '08000352B'");
    Tag("08000352B", {5000, 3000, 4000});
    frmMedComputationOP& w = OpenOn("08000352B");
    const std::vector<rt::Money> saved = Ms({4500, 3000, 1200});
    EXPECT_EQ(w.GetCase(), "");
    EXPECT_EQ(Insurer(), saved);
    ExpectSoundAndTold("opening");

    const struct {
        ui::OptionButton* option;
        const char* letter;
        double orCeiling, drugsCeiling;
    } choices[] = {{&w.optCatastrophic, "C", 4800, 9000}, {&w.optOrdinary, "O", 1200, 3000},
                   {&w.optIntensive, "I", 2400, 4500}};
    for (const auto& c : choices) {
        ASSERT_TRUE(c.option->UserClick());
        ExpectSoundAndTold(c.letter);
        EXPECT_EQ(w.GetCase(), c.letter);
        EXPECT_EQ(w.Model.CaseType(), c.letter) << "the model's case type is the one chosen";
        EXPECT_EQ(Insurer()[0], rt::Money::FromDouble(std::min(c.drugsCeiling, 5000.0))) << c.letter;
        EXPECT_EQ(Insurer()[2], rt::Money::FromDouble(std::min(c.orCeiling, 4000.0))) << c.letter;
        EXPECT_EQ(w.Model.Ceiling(common::kOR), rt::Money::FromDouble(c.orCeiling)) << c.letter;
        EXPECT_EQ(w.Model.Ceiling(common::kDrugs), rt::Money::FromDouble(c.drugsCeiling)) << c.letter;
    }
    CloseAsked();
}

// 08000353B is SUPER's computation: its case type and member type are closed to CLERK, and an option set by
// code goes back to the saved "O" without computing anything.
TEST_F(OlderOutPatientComputeTest, AnotherClerksComputationKeepsItsCaseType) {
    frmMedComputationOP& w = OpenOn("08000353B");
    EXPECT_FALSE(w.fraCompute(0).Enabled());
    EXPECT_FALSE(w.fraCompute(2).Enabled());
    EXPECT_EQ(Insurer(), Ms({2700, 1800, 0}));
    w.optIntensive.Value(true);
    ExpectSoundAndTold("Intensive by code");
    EXPECT_EQ(w.GetCase(), "O");
    EXPECT_EQ(Insurer(), Ms({2700, 1800, 0}));
    CloseAsked();
}

// 08000351B with a drugs bill of 4,000 of which 3,000 is tagged compensable, Ordinary (2,700 / 1,800 / flat
// 1,000 within the tagged 3,000 / 1,200 / 3,000: 2,700 / 1,200 / 1,000). The clerk types the drugs' share:
// each edit gives the patient the rest of the bill and the TOTAL row the sums. As the clerk leaves the grid a
// share within what is compensable stands, above the ceiling too (2,900); one above what is compensable
// (3,500) comes down to the lower of the ceiling and that amount, and the clerk is told before anything else.
TEST_F(OlderOutPatientComputeTest, TheTotalsFollowEachEditAndLeavingTheGridHoldsTheCompensable) {
    Seed("UPDATE billing.tbBillOPDailyOut SET Amount = 4000 WHERE IDNum = '08000351B' AND RevenueID = 'PH'");
    Tag("08000351B", {3000, 1200, 3000});
    frmMedComputationOP& w = OpenOn("08000351B");
    ASSERT_TRUE(w.optOrdinary.UserClick());
    ExpectSoundAndTold("Ordinary");
    EXPECT_EQ(Column(common::kMedicare), (Texts{"2700.00", "1200.00", "1000.00", "4900.00"}));
    EXPECT_EQ(Column(common::kPatient), (Texts{"1300.00", "0.00", "2000.00", "3300.00"}));

    w.geCompute.SetFocus();
    ASSERT_TRUE(w.geCompute.UserEditCell(1, common::kMedicare, "2000"));
    ExpectSoundAndTold("2000 typed");
    EXPECT_EQ(Column(common::kMedicare), (Texts{"2000.00", "1200.00", "1000.00", "4200.00"}));
    EXPECT_EQ(Column(common::kPatient), (Texts{"2000.00", "0.00", "2000.00", "4000.00"}));

    struct Leave {
        const char* typed;
        const char* told; // nullptr: nothing lowered
        Texts medicare, patient;
    } leaves[] = {
        {"2900", nullptr, {"2900.00", "1200.00", "1000.00", "5100.00"}, {"1100.00", "0.00", "2000.00", "3100.00"}},
        {"3500", "The Medicare share of Drugs was lowered to its ceiling. Please check the amounts.",
         {"2700.00", "1200.00", "1000.00", "4900.00"}, {"1300.00", "0.00", "2000.00", "3300.00"}},
    };
    for (const Leave& l : leaves) {
        SCOPED_TRACE(l.typed);
        ASSERT_TRUE(w.geCompute.UserEditCell(1, common::kMedicare, l.typed));
        ExpectSoundAndTold("typed");
        EXPECT_EQ(Column(common::kMedicare)[0], std::string(l.typed) + ".00");
        if (l.told) desk.ExpectMsgBox(l.told, ui::vbOK);
        bool cancel = false;
        w.geCompute.Validate(cancel);
        EXPECT_EQ(cancel, l.told != nullptr) << "the clerk sees a lowered share before anything else";
        ExpectSoundAndTold("the grid left");
        EXPECT_EQ(Column(common::kMedicare), l.medicare);
        EXPECT_EQ(Column(common::kPatient), l.patient);
    }
    CloseAsked();
}

// The member type changes with the mouse only: typing or arrow keys change nothing.
TEST_F(OlderOutPatientComputeTest, TheMemberTypeTakesNoKeys) {
    ExpectMemberTypeTakesNoKeys(OpenOn("08000351B"));
    CloseAsked();
}

// ---- Claim flags -------------------------------------------------------------------------------------------

// The saved flags of 08000354B's computation row as the opening shows them: "Hosp Claim" "No" only for a
// stored "N" (a null, another text or no row at all give "Yes"), "Maximize" and cataract as stored.
TEST_F(OlderOutPatientComputeTest, TheSavedFlagsComeBackAsStored) {
    struct Case {
        const char* set; // the row's columns, "" for no row
        const char* ptb; // GetPTB
        bool hospitalClaim, maximize, cataract;
    } cases[] = {
        {"isPTB = NULL, isMaximize = NULL, IsCataract = NULL", "Y", true, false, false},
        {"isPTB = 'N', isMaximize = 1, IsCataract = 0", "N", false, true, false},
        {"isPTB = 'y', isMaximize = 0, IsCataract = 1", "y", true, false, true},
        {"isPTB = ' ', isMaximize = 0, IsCataract = 0", " ", true, false, false},
        {"", "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set[0] ? c.set : "no computation row");
        Seed(c.set[0] ? std::string("UPDATE tbMedActual SET ") + c.set + " WHERE IDNum = '08000354B'"
                      : std::string("DELETE FROM tbMedActual WHERE IDNum = '08000354B'"));
        frmMedComputationOP& w = OpenOn("08000354B");
        EXPECT_EQ(w.GetPTB(), c.ptb);
        EXPECT_EQ(w.optPTB(1).Value(), c.hospitalClaim);
        EXPECT_EQ(w.optPTB(0).Value(), !c.hospitalClaim);
        EXPECT_EQ(w.chkMaximize.Value() == 1, c.maximize);
        EXPECT_EQ(w.optCataract(0).Value(), c.cataract);
        EXPECT_EQ(w.optCataract(1).Value(), !c.cataract);
        EXPECT_EQ(w.Claim.HospitalClaim(), c.hospitalClaim);
        ExpectSoundAndTold("opening");
        CloseAsked();
    }
}

// The cataract choice: "Yes" needs no tagging (tagging off; saving and printing Parts 3 and 4 allowed), "No"
// waits for tagging at a hospital that tags and gives saving back at one that does not. 08000354B is the
// clerk's own computation.
TEST_F(OlderOutPatientComputeTest, TheCataractChoiceDecidesWhetherTaggingIsAwaited) {
    for (const bool tags : {true, false}) {
        SCOPED_TRACE(tags ? "a hospital that tags" : "a hospital that does not tag");
        app::Shared().isAllowSlashing = tags;
        Seed("UPDATE tbMedActual SET IsCataract = 1 WHERE IDNum = '08000354B'");
        frmMedComputationOP& w = OpenOn("08000354B");
        ASSERT_TRUE(w.optCataract(0).Value());
        common::EnabledButtons b = common::Buttons(w.ButtonState());
        EXPECT_TRUE(b.Save);
        EXPECT_TRUE(b.Print34);
        EXPECT_FALSE(b.Slashing);

        ASSERT_TRUE(w.optCataract(1).UserClick());
        ExpectSoundAndTold("cataract No");
        b = common::Buttons(w.ButtonState());
        EXPECT_EQ(b.Slashing, tags);
        EXPECT_EQ(b.Save, !tags) << "tagging awaited where the hospital tags";
        EXPECT_EQ(b.Print34, !tags);

        ASSERT_TRUE(w.optCataract(0).UserClick());
        ExpectSoundAndTold("cataract Yes");
        b = common::Buttons(w.ButtonState());
        EXPECT_TRUE(b.Save);
        EXPECT_TRUE(b.Print34);
        EXPECT_FALSE(b.Slashing);
        EXPECT_EQ(Insurer(), Ms({1200, 900, 0})) << "the choice changes no amount";
        CloseAsked();
    }
}

} // namespace olderopcompute
} // namespace computetest
