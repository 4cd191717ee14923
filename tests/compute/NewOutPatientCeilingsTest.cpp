// The New rules' ceilings of an out-patient visit (visits from 5 April 2009 to the all-case-rate date): drugs
// and others of the schedule in force on the visit's date for the case type and the member type chosen, no
// room and board; the O.R. by the bracket of the RUV shown (member type 1's brackets, whatever the member
// type) where the member type has O.R. rows, else the rate of the case's own bracket whatever the RUV; each
// share no more than what is tagged and the bill. What the schedule lacks is told once per key and leaves the
// amounts as they stand.
//
// The demo's schedule applied 01/01/2013 (demo/Medicare.sql), drugs / others:
//   type 1 SSS:       O 4,200/3,200, I 14,000/10,000, C 28,000/21,000, D 40,000/28,000
//   O.R. (type 1):    0-30 units 1,200, 31-80 2,500, 81-200 5,000, 201-500 10,000; above 500 none
//   type 5 SSS-RET.:  rates for O only, applied 01/01/2024 (none in 2013); no O.R. rows
//   type 3 OWWA:      no rates at all: type 1's
// and the test's own type 2 GSIS (below): O 5,000/3,500, I 15,000/11,000, C 30,000/22,000, D 42,000/30,000,
// no O.R. rows: the O.R. at its case's bracket of type 1 (O 1,200, I 2,500, C 5,000, D 10,000).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NewOutPatientFixture.h"
#include "WindowHands.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/TaggingHandOff.h"
#include "lookup/frmRVS.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace computetest {
namespace newopceilings {

namespace common = compute::common;
using compute::frmMedComputationOPNew;
using Texts = std::vector<std::string>;

// 12000651B (not computed, nothing tagged at the demo's opening) with a bill large enough for every ceiling to
// count: drugs 50,000, others 30,000 (laboratory 20,000 and X-ray 10,000), O.R. 12,000. The clerk's tagging
// says what is compensable of the drugs, the laboratory and the O.R.; the claim's RVS (tbMedPatient.RVS) is
// the RUV the opening shows. A hospital that does not preset the case type (DEMO presets "Ordinary").
class NewOutPatientCeilingsTest : public NewOutPatientFixture {
protected:
    static constexpr const char* kVisit = "12000651B";

    void SetUp() override {
        NewOutPatientFixture::SetUp();
        if (HasFatalFailure()) return;
        Seed("DELETE FROM billing.tbBillOPDailyOut WHERE IDNum = '12000651B';"
             "INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, "
             "LocationID, UserID) VALUES "
             "('12000651B', 'PH', 'MED651', 50000, 1, 'PH-T651', '2013-02-01 09:00:00.000', '20', 'CLERK'),"
             "('12000651B', 'LB', 'LB001', 20000, 1, 'LB-T651', '2013-02-01 09:10:00.000', '30', 'CLERK'),"
             "('12000651B', 'XR', 'XR001', 10000, 1, 'XR-T651', '2013-02-01 09:20:00.000', '40', 'CLERK'),"
             "('12000651B', 'OR', 'OR1', 12000, 1, 'OR-T651', '2013-02-01 10:00:00.000', '50', 'CLERK');"
             // The test's member type 2, without O.R. rows of its own.
             "DELETE FROM tbMedNewRates WHERE Type = '2'; DELETE FROM tbMedNewORRates WHERE Type = '2';"
             "INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
             "('2', 'O', '2013-01-01 00:00:00.000', 900, 5000, 3500),"
             "('2', 'I', '2013-01-01 00:00:00.000', 1200, 15000, 11000),"
             "('2', 'C', '2013-01-01 00:00:00.000', 1200, 30000, 22000),"
             "('2', 'D', '2013-01-01 00:00:00.000', 1200, 42000, 30000);"
             // Procedures of 250, 30.5 (between two brackets) and 600 units (above the last bracket); the
             // visit's diagnoses name none.
             "INSERT INTO tbMedRVS (Node_Key, Description, Unit, NewUnit, Parent_Key) VALUES "
             "('T0250', 'TEST PROCEDURE OF 250 UNITS', 250, NULL, ''),"
             "('T0305', 'TEST PROCEDURE OF 30.5 UNITS', 30.5, NULL, ''),"
             "('T0600', 'TEST PROCEDURE OF 600 UNITS', 600, NULL, '');"
             "UPDATE tbMedDiagnosis SET RVSCode = '' WHERE IDNum = '12000651B';"
             "UPDATE tbMedPatient SET RVS = '' WHERE IDNum = '12000651B';");
        // Every demo doctor's accreditation runs well beyond today: no reminder.
        Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    }
    // What is compensable of the drugs, the others and the O.R.
    void Tag(const std::vector<double>& tagged) {
        Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '12000651B';" +
             TaggingRows(kVisit, "CLERK", {0, tagged[0], tagged[1], tagged[2]}));
    }
    // The claim's stored member type and RVS, as the opening reads them.
    void StoredAs(int memberType, const std::string& rvs) {
        Seed("UPDATE tbMedPatient SET MemberType = '" + std::to_string(memberType) + "', RVS = '" + rvs +
             "' WHERE IDNum = '12000651B'");
    }
    // The model's insurer share of the drugs, the others and the O.R.
    std::vector<rt::Money> Insurer() {
        std::vector<rt::Money> v;
        for (int category = common::kDrugs; category <= common::kOR; ++category)
            v.push_back(Window().Model.Insurer(category));
        return v;
    }
    // The grid's "Medicare" or "Patient" column, rows 1 to 3.
    Texts Shown(int col) {
        Texts v = Column(col);
        v.pop_back();
        return v;
    }
    ui::OptionButton& CaseOption(const std::string& letter) {
        frmMedComputationOPNew& w = Window();
        return letter == "O" ? w.optOrdinary : letter == "I" ? w.optIntensive : letter == "C" ? w.optCatastrophic : w.optD;
    }
    void ExpectSoundAndTold(const std::string& after) {
        ExpectSound(after);
        EXPECT_TRUE(desk.Done()) << after << ": " << desk.Pending();
    }
    // Shares, and the patient paying the rest of each bill (50,000, 30,000, 12,000).
    void ExpectShares(const std::vector<double>& insurer) {
        EXPECT_EQ(Insurer(), Ms(insurer));
        const double bills[] = {50000, 30000, 12000};
        Texts medicare, patient;
        for (std::size_t i = 0; i < 3; ++i) {
            medicare.push_back(rt::Format(insurer[i], "0.00"));
            patient.push_back(rt::Format(bills[i] - insurer[i], "0.00"));
        }
        EXPECT_EQ(Shown(common::kMedicare), medicare);
        EXPECT_EQ(Shown(common::kPatient), patient);
    }
};

// Each share is the lowest of its ceiling, what is tagged and the bill, for the case type chosen and the
// claim's member type: the opening computes "Ordinary" once the claim's RUV is shown, the clerk then chooses
// the case type. Worked by hand from the schedule above.
TEST_F(NewOutPatientCeilingsTest, CaseTypeMemberTypeAndRuvGiveTheVisitsShares) {
    const std::vector<double> all{50000, 30000, 12000};
    struct Case {
        const char* caseLetter;
        int memberType;
        const char* rvs; // the claim's procedure: 19101 12.6, 42820 45, 44950 90, T0250, T0305, T0600 units
        std::vector<double> tagged;
        std::vector<double> insurer;
        const char* why;
        const char* toldAtOpening = nullptr;
    } cases[] = {
        {"O", 1, "19101", all, {4200, 3200, 1200}, "O: 4200, 3200; 12.6 units in 0-30: 1200"},
        {"I", 1, "42820", all, {14000, 10000, 2500}, "I: 14000, 10000; 45 units in 31-80: 2500"},
        {"C", 1, "44950", all, {28000, 21000, 5000}, "C: 28000, 21000; 90 units in 81-200: 5000"},
        {"D", 1, "T0250", all, {40000, 28000, 10000}, "D: 40000, 28000; 250 units in 201-500: 10000"},
        {"I", 1, "19101", all, {14000, 10000, 1200}, "the bracket is the RUV's, not the case's: 1200"},
        {"O", 1, "T0305", all, {4200, 3200, 2500}, "30.5 units: past 0-30, so in 31-80: 2500"},
        {"O", 1, "44950", {3000, 2500, 900}, {3000, 2500, 900}, "tagged 3000 < 4200, 2500 < 3200, 900 < 5000"},
        {"D", 1, "T0250", {50000, 30000, 12000}, {40000, 28000, 10000}, "D's drugs 40000 below the tagged 50000"},
        {"C", 1, "", all, {28000, 21000, 0}, "no RUV: no bracket holds it, the O.R. 0.00"},
        {"I", 1, "T0600", all, {14000, 10000, 0}, "600 units: above every bracket, 0.00, told at the opening",
         "No O.R. ceiling covers RUV 600. The O.R. Medicare amount is 0.00."},
        {"O", 2, "T0250", all, {5000, 3500, 1200}, "type 2 has no O.R. rows: O's bracket 1200 whatever the RUV"},
        {"I", 2, "", all, {15000, 11000, 2500}, "type 2, I: 15000, 11000, I's bracket 2500 without an RUV"},
        {"C", 2, "19101", {20000, 30000, 3000}, {20000, 22000, 3000}, "tagged 20000 < 30000; C's 5000 > tagged 3000"},
        {"D", 2, "44950", all, {42000, 30000, 10000}, "type 2, D: 42000, 30000, D's bracket 10000"},
        {"I", 3, "44950", all, {14000, 10000, 5000}, "OWWA has no rates: type 1's I and 90 units' 5000"},
        {"I", 5, "42820", all, {14000, 10000, 2500}, "type 5 has no I rows: type 1's I and its brackets",
         "No benefit ceilings were found for case type A, member type 5 on 02/04/2013. The Medicare amounts were "
         "not changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caseLetter) + ", type " + std::to_string(c.memberType) + ", RVS '" + c.rvs +
                     "': " + c.why);
        StoredAs(c.memberType, c.rvs);
        Tag(c.tagged);
        if (c.toldAtOpening) desk.ExpectMsgBox(c.toldAtOpening, ui::vbOK, "Message");
        frmMedComputationOPNew& w = OpenOn(kVisit);
        ASSERT_EQ(w.cmbType.ListIndex(), c.memberType - 1);
        ASSERT_EQ(w.GetCase(), "O") << "the demo hospital starts on Ordinary";
        EXPECT_EQ(rt::Trim(w.lblRVS.Caption()), c.rvs);
        ExpectSoundAndTold("the opening");
        if (std::string(c.caseLetter) != "O") {
            ASSERT_TRUE(CaseOption(c.caseLetter).UserClick());
            ExpectSoundAndTold("the case type");
        }
        ExpectShares(c.insurer);
        CloseAsked();
    }
}

// The ceilings are those of the member type chosen in the list; the claim's stored one only decides the
// list's choice at the opening. Stored as SSS (type 1), Intensive, 90 units: GSIS (2) chosen computes type
// 2's ceilings and the O.R. at I's bracket (type 2 has no O.R. rows), OWWA (3) falls back on type 1's, SSS
// chosen again type 1's.
TEST_F(NewOutPatientCeilingsTest, TheMemberTypeChosenDecidesNotTheOneStored) {
    StoredAs(1, "44950");
    Tag({50000, 30000, 12000});
    frmMedComputationOPNew& w = OpenOn(kVisit);
    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("Intensive, type 1");
    ExpectShares({14000, 10000, 5000});
    struct Step {
        int memberType;
        std::vector<double> insurer;
    } steps[] = {{2, {15000, 11000, 2500}}, {3, {14000, 10000, 5000}}, {1, {14000, 10000, 5000}},
                 {2, {15000, 11000, 2500}}};
    for (const Step& s : steps) {
        SCOPED_TRACE("type " + std::to_string(s.memberType) + " chosen");
        ASSERT_TRUE(w.cmbType.UserSelect(s.memberType - 1));
        ExpectSoundAndTold("member type chosen");
        ExpectShares(s.insurer);
    }
    ExpectMemberTypeTakesNoKeys(w);
    CloseAsked();
}

// A member type whose rates do not reach the visit's date (type 5: Ordinary rates of 2024 only) is told once
// and the shares computed before stand; Intensive, which type 5 has no rates for, is type 1's; Ordinary again
// with type 5 stands once more without a word; type 1 chosen computes again.
TEST_F(NewOutPatientCeilingsTest, AMemberTypeWithoutRatesOnTheVisitsDateIsToldOnceAndTheSharesStand) {
    StoredAs(1, "44950");
    Tag({50000, 30000, 12000});
    frmMedComputationOPNew& w = OpenOn(kVisit);
    const std::string date = rt::Format(rt::Trim(w.lblPatInfo(3).Caption()), "MM/DD/YYYY");
    ExpectShares({4200, 3200, 5000});
    desk.ExpectMsgBox("No benefit ceilings were found for case type A, member type 5 on " + date +
                          ". The Medicare amounts were not changed.",
                      ui::vbOK, "Message");
    ASSERT_TRUE(w.cmbType.UserSelect(4));
    ExpectSoundAndTold("type 5 under Ordinary");
    ExpectShares({4200, 3200, 5000});
    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("type 5 under Intensive: type 1's");
    ExpectShares({14000, 10000, 5000});
    ASSERT_TRUE(w.optOrdinary.UserClick());
    ExpectSoundAndTold("type 5 under Ordinary again");
    ExpectShares({14000, 10000, 5000});
    // Tagged again: drugs and others checked against ceilings there are none of; the shares stand as shown.
    Tag({3000, 2000, 12000});
    common::TaggedAmountsBack(w);
    ExpectSoundAndTold("tagged under type 5");
    EXPECT_EQ(Insurer()[0], M(14000));
    EXPECT_EQ(Insurer()[1], M(10000));
    ASSERT_TRUE(w.cmbType.UserSelect(0));
    ExpectSoundAndTold("type 1 under Ordinary");
    ExpectShares({3000, 2000, 5000});
    CloseAsked();
}

// The O.R. follows the RUV and the tagging, in whatever order the clerk tags and picks the RVS: Ordinary of
// type 1 without an RUV pays no O.R.; 44950 picked in the RVS window (90 units) gives 5,000, tagging the
// O.R. down to 3,000 gives 3,000 and back up 12,000 gives 5,000 again; the RVS removed pays no O.R., 42820
// picked (45 units) 2,500. Drugs and others keep their ceilings throughout.
TEST_F(NewOutPatientCeilingsTest, TheORFollowsTheRvsAndTheTagging) {
    StoredAs(1, "");
    Tag({50000, 30000, 12000});
    frmMedComputationOPNew& w = OpenOn(kVisit);
    ExpectShares({4200, 3200, 0});
    ClickRvsWithHand<lookup::frmRVS>(desk, w, [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|44950_53"); });
    ExpectSoundAndTold("44950 picked");
    EXPECT_EQ(rt::Trim(w.lblRUV.Caption()), "90");
    ExpectShares({4200, 3200, 5000});

    struct Retag {
        std::vector<double> tagged, insurer;
        const char* why;
    } retags[] = {
        {{50000, 30000, 3000}, {4200, 3200, 3000}, "the O.R. tagged down to 3000, below its 5000"},
        {{2000, 30000, 12000}, {2000, 3200, 5000}, "drugs 2000 below 4200; the O.R. back above 5000"},
        {{50000, 30000, 0}, {4200, 3200, 0}, "nothing of the O.R. compensable"},
        {{50000, 30000, 12000}, {4200, 3200, 5000}, "everything compensable again"},
    };
    for (const Retag& r : retags) {
        SCOPED_TRACE(r.why);
        Tag(r.tagged);
        common::TaggedAmountsBack(w);
        ExpectSoundAndTold("tagged again");
        ExpectShares(r.insurer);
    }

    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    ASSERT_TRUE(w.lblRVS.UserClick());
    ExpectSoundAndTold("RVS removed");
    EXPECT_EQ(w.lblRUV.Caption(), "");
    ExpectShares({4200, 3200, 0});
    ClickRvsWithHand<lookup::frmRVS>(desk, w, [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|42820_51"); });
    ExpectSoundAndTold("42820 picked");
    ExpectShares({4200, 3200, 2500});
    // A picker closed without a choice leaves the RUV, and the O.R. with it.
    ClickRvsWithHand<lookup::frmRVS>(desk, w, [](lookup::frmRVS& f) { f.Type("\x1b"); });
    ExpectSoundAndTold("picker closed");
    ExpectShares({4200, 3200, 2500});
    CloseAsked();
}

// Where the member type has no O.R. rows the O.R. is the rate of the case's own bracket: an RVS picked or
// removed does not move it. Type 2, Catastrophic: 5,000 with no RUV, with 12.6 units, and with none again.
TEST_F(NewOutPatientCeilingsTest, WithoutORRowsTheRvsDoesNotMoveTheOR) {
    StoredAs(2, "");
    Tag({50000, 30000, 12000});
    frmMedComputationOPNew& w = OpenOn(kVisit);
    ASSERT_TRUE(w.optCatastrophic.UserClick());
    ExpectSoundAndTold("Catastrophic, type 2");
    ExpectShares({30000, 22000, 5000});
    ClickRvsWithHand<lookup::frmRVS>(desk, w, [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|44950_53"); });
    ExpectSoundAndTold("44950 picked");
    ExpectShares({30000, 22000, 5000});
    desk.ExpectMsgBox("Are you sure to delete RUV?", ui::vbYes);
    ASSERT_TRUE(w.lblRVS.UserClick());
    ExpectSoundAndTold("RVS removed");
    ExpectShares({30000, 22000, 5000});
    CloseAsked();
}

// Leaving the grid checks the drugs and others shares the clerk typed against the ceilings: a share above
// what is compensable comes down to the lower of the ceiling and that amount (the clerk is told and stays in
// the grid), one not above it stands, also above the ceiling; a typed O.R. share is not checked. Ordinary,
// type 1, 90 units (O.R. 5,000). Worked by hand:
//   tagged 3,000 / 2,000: drugs 5,000 and others 2,500 typed are above what is compensable, below the
//     ceilings 4,200 and 3,200: both lowered to the tagged 3,000 and 2,000;
//   tagged 10,000 / 30,000: drugs 12,000 typed is above 10,000 which is above the ceiling: 4,200; others
//     25,000 is within the tagged 30,000: it stands above the 3,200;
//   tagged 5,000 / 30,000: 4,500 and 3,000 within what is tagged stand; the O.R. 11,000 typed stands.
TEST_F(NewOutPatientCeilingsTest, LeavingTheGridHoldsTypedSharesWithinTheCeilings) {
    StoredAs(1, "44950");
    struct Case {
        std::vector<double> tagged;
        const char* typed[3];
        std::vector<double> insurer;
        const char* told; // the categories lowered
    } cases[] = {
        {{3000, 2000, 12000}, {"5000", "2500", "5000"}, {3000, 2000, 5000}, "Drugs and Xray/Lab/Others"},
        {{10000, 30000, 12000}, {"12000", "25000", "5000"}, {4200, 25000, 5000}, "Drugs"},
        {{5000, 30000, 12000}, {"4500", "3000", "11000"}, {4500, 3000, 11000}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed ") + c.typed[0] + ", " + c.typed[1] + ", " + c.typed[2]);
        Tag(c.tagged);
        frmMedComputationOPNew& w = OpenOn(kVisit);
        for (int r = 1; r <= 3; ++r) {
            ASSERT_TRUE(w.geCompute.UserClickCell(r, common::kMedicare));
            w.Type(std::string(c.typed[r - 1]) + "\r");
        }
        ExpectSoundAndTold("typed");
        if (c.told)
            desk.ExpectMsgBox(std::string("The Medicare share of ") + c.told +
                                  " was lowered to its ceiling. Please check the amounts.",
                              ui::vbOK, "Information");
        EXPECT_EQ(w.geDoctor.UserClickCell(1, common::colCode), c.told == nullptr)
            << "a lowered share keeps the clerk in the grid";
        ExpectSoundAndTold("the grid left");
        ExpectShares(c.insurer);
        CloseAsked();
    }
}

// Where the hospital does not refresh the patient's shares (isAllowPatientAutomaticCompute off), an insurer
// share typed leaves the patient's share as it was; with the setting on the patient pays the rest.
TEST_F(NewOutPatientCeilingsTest, ThePatientsSharesFollowTheBillByTheSetting) {
    StoredAs(1, "44950");
    Tag({50000, 30000, 12000});
    for (const bool follows : {true, false}) {
        SCOPED_TRACE(follows ? "patient follows the bill" : "patient as typed");
        app::Shared().isAllowPatientAutomaticCompute = follows;
        frmMedComputationOPNew& w = OpenOn(kVisit);
        ExpectShares({4200, 3200, 5000});
        ASSERT_TRUE(w.geCompute.UserClickCell(3, common::kMedicare));
        w.Type("4000\r");
        ExpectSoundAndTold("O.R. share typed");
        EXPECT_EQ(w.geCompute.TextMatrix(3, common::kMedicare), "4000.00");
        EXPECT_EQ(w.geCompute.TextMatrix(3, common::kPatient), follows ? "8000.00" : "7000.00");
        CloseAsked();
    }
}

// A saved computation, 12000653B CASTILLO (GSIS, saved under "I" by CLERK: 6,000 / 3,000 / 1,200 of bills
// 6,000 / 3,000 / 5,000, tagged in full): shown as saved; an RVS picked over it leaves the saved shares (its
// O.R. ceiling is data until the claim is computed again). SSS chosen in the list computes the claim again
// under "I": 6,000 / 3,000 within 14,000 / 10,000, the O.R. 5,000 by the bracket of the 90 units picked;
// GSIS chosen again, the test's type 2 without O.R. rows: 15,000 / 11,000 give the bills, the O.R. I's 2,500.
TEST_F(NewOutPatientCeilingsTest, ASavedComputationStandsUntilTheMemberTypeChanges) {
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ASSERT_EQ(w.GetCase(), "I");
    ASSERT_EQ(w.cmbType.ListIndex(), 1);
    ExpectSoundAndTold("the saved computation");
    const std::vector<double> saved{6000, 3000, 1200};
    EXPECT_EQ(Insurer(), Ms(saved));
    ClickRvsWithHand<lookup::frmRVS>(desk, w, [](lookup::frmRVS& f) { ChooseInRvsTree(f, "|44950_53"); });
    ExpectSoundAndTold("44950 picked over the saved computation");
    EXPECT_EQ(Insurer(), Ms(saved));
    ASSERT_TRUE(w.cmbType.UserSelect(0));
    ExpectSoundAndTold("SSS chosen");
    EXPECT_EQ(Insurer(), Ms({6000, 3000, 5000}));
    ASSERT_TRUE(w.cmbType.UserSelect(1));
    ExpectSoundAndTold("GSIS chosen again");
    EXPECT_EQ(Insurer(), Ms({6000, 3000, 2500}));
    CloseAsked();
}

// ---- A visit before any New rates ------------------------------------------------------------------------

// 12000660B JIMENEZ, a visit of 06/20/2011: no schedule of the New rules applies before 01/01/2013. The
// opening under "Ordinary" tells so; each case type chosen tells it once for its own key, and the shares
// stand as they were, through tagging too.
TEST_F(NewOutPatientCeilingsTest, AVisitBeforeAnyRatesIsToldAndKeepsItsAmounts) {
    Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '12000660B';" +
         TaggingRows("12000660B", "CLERK", {0, 900, 400, 0}));
    auto none = [](const char* letter) {
        return std::string("No benefit ceilings were found for case type ") + letter +
               ", member type 1 on 06/20/2011. The Medicare amounts were not changed.";
    };
    desk.ExpectMsgBox(none("A"), ui::vbOK, "Message");
    frmMedComputationOPNew& w = OpenOn("12000660B");
    ExpectSoundAndTold("the opening");
    const Texts medicare = Shown(common::kMedicare);
    const std::vector<rt::Money> insurer = Insurer();
    desk.ExpectMsgBox(none("B"), ui::vbOK, "Message");
    ASSERT_TRUE(w.optIntensive.UserClick());
    ExpectSoundAndTold("Intensive");
    EXPECT_EQ(Shown(common::kMedicare), medicare);
    EXPECT_EQ(Insurer(), insurer);
    ASSERT_TRUE(w.cmbType.UserSelect(0));
    ExpectSoundAndTold("SSS chosen in the list: told before");
    Seed("DELETE FROM Medic_DumpCompensable WHERE IDNum = '12000660B';" +
         TaggingRows("12000660B", "CLERK", {0, 100, 100, 0}));
    common::TaggedAmountsBack(w);
    ExpectSoundAndTold("tagged");
    EXPECT_EQ(Shown(common::kMedicare), medicare);
    EXPECT_EQ(Insurer(), insurer);
    CloseAsked();
}

} // namespace newopceilings
} // namespace computetest
