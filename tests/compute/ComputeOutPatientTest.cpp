// The out-patient computation window as the clerk meets it: a registration opened, its bill per category
// (no room and board), case rates chosen from the lists or through the picker and spread over the
// categories, the ceilings of the case type, the saved computation shown again, and the questions it asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Format.h"
#include "compute/ComputeShared.h"
#include "compute/OutPatientFixture.h"
#include "support/WindowFixture.h"

namespace computetest {
namespace {

using compute::frmMedComputationOPACR;

// The demo registrations (demo/Billing.sql): 24000570B drugs 4,000, laboratory 1,700 and X-ray 800
// (others 2,500), O.R. 1,500 (bill 8,000); P24000571 drugs 9,000, laboratory 4,800 and X-ray 1,200
// (others 6,000), O.R. 10,000 (bill 25,000).
TEST_F(OutPatientTest, OpeningShowsTheRegistrationAndItsBillWithoutRoomAndBoard) {
    desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbNo);
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_EQ(w.lblPatInfo(0).Caption(), " TOLENTINO, ANDRES LUNA");
    EXPECT_EQ(w.lblPatInfo(2).Caption(), "24000570B");
    EXPECT_EQ(w.lblPatInfo(3).Caption(), "04/15/2024");
    EXPECT_EQ(w.geCompute.Rows(), 5);
    EXPECT_EQ(w.geCompute.Cols(), 5);
    EXPECT_EQ((std::vector<std::string>{w.geCompute.TextMatrix(1, 0), w.geCompute.TextMatrix(2, 0),
                                        w.geCompute.TextMatrix(3, 0), w.geCompute.TextMatrix(4, 0)}),
              (std::vector<std::string>{"Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"4000.00", "2500.00", "1500.00", "8000.00"}));
    // No case rate saved: the all-case-rate rules pay a visit by its case rates, and without one only what
    // was tagged within the ordinary ceilings (2024: drugs 5,000, others 4,000); at this hospital nobody
    // tags, so the insurer pays nothing and the patient the whole bill, and nothing prints.
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "NONE");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "1"); // no case rate says so: the second list stays closed
    EXPECT_FALSE(w.cmbPackage(1).Enabled());
    EXPECT_EQ(Column(2), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"4000.00", "2500.00", "1500.00", "8000.00"}));
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    // Closing asks first; "No" keeps the window.
    EXPECT_FALSE(w.Unload());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The case amount spread over the categories in proportion to their bills, the ratio rounded to j
// decimals (j = 2 first) and each share to the centavo; with the bill below the case amount the bill is
// spread (the insurer pays it all).
//   24000570B, A09 first (6,000 less PF 1,800 = 4,200): ratios 0.50, 0.3125 -> 0.31, 0.1875 -> 0.19:
//     2,100.00 + 1,302.00 + 798.00 = 4,200.00 in one pass.
//   24000570B, A09 twice through the picker: 8,400 > the bill 8,000, so the bill itself: 4,000/2,500/1,500.
//   P24000571, J18.9 first (15,000 less 4,500 = 10,500): ratios 0.36, 0.24, 0.40: 3,780/2,520/4,200.
//   P24000571, J18.9 and A09 second (6,000 x its 70 per cent = 4,200), 14,700 together:
//     5,292/3,528/5,880.
struct OutPatientSpreadCase {
    const char* name;
    const char* idNum;
    bool picker;
    const char *first, *firstId;
    int firstMultiplier;
    const char *second, *secondId;
    std::vector<std::string> insurer; // rows 1 to 3 and the total
    const char* packageAmount;        // lblPackageAmount after the picker ("" for the lists)
};

class OutPatientSpreadTest : public OutPatientTest,
                             public ::testing::WithParamInterface<OutPatientSpreadCase> {};

TEST_P(OutPatientSpreadTest, TheCaseRatesAreSpreadOverTheCategories) {
    const OutPatientSpreadCase& c = GetParam();
    app::Shared().isAllowPatientAutomaticCompute = true;
    frmMedComputationOPACR& w = OpenOn(c.idNum);
    if (c.picker) {
        ChoosePicked(0, c.first, c.firstId, c.firstMultiplier);
        if (*c.second) ChoosePicked(1, c.second, c.secondId, 1);
    } else {
        ChooseListed(0, c.first);
        EXPECT_TRUE(w.cmbPackage(1).Enabled());
        if (*c.second) ChooseListed(1, c.second);
    }
    EXPECT_EQ(Column(2), c.insurer);
    // The "Actual" column takes the shares; the patient pays the rest of each bill.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(w.geCompute.TextMatrix(r, 4), c.insurer[r - 1]) << "row " << r;
        const double bill = std::stod(w.geCompute.TextMatrix(r, 1));
        EXPECT_DOUBLE_EQ(std::stod(w.geCompute.TextMatrix(r, 3)), bill - std::stod(c.insurer[r - 1]))
            << "row " << r;
    }
    EXPECT_FALSE(w.fraCompute(0).Enabled()); // a case rate: the case type no longer counts
    if (*c.packageAmount) {
        EXPECT_EQ(w.lblPackageAmount.Caption(), c.packageAmount);
    }
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, OutPatientSpreadTest,
                         ::testing::Values(OutPatientSpreadCase{"FirstListed",
                                                                "24000570B",
                                                                false,
                                                                "A09",
                                                                "102",
                                                                1,
                                                                "",
                                                                "",
                                                                {"2100.00", "1302.00", "798.00", "4200.00"},
                                                                ""},
                                           OutPatientSpreadCase{"FirstPickedTwiceAboveTheBill",
                                                                "24000570B",
                                                                true,
                                                                "A09",
                                                                "102",
                                                                2,
                                                                "",
                                                                "",
                                                                {"4000.00", "2500.00", "1500.00", "8000.00"},
                                                                "8,400.00"},
                                           OutPatientSpreadCase{"FirstListedOfTwoCategories",
                                                                "P24000571",
                                                                false,
                                                                "J18.9",
                                                                "101",
                                                                1,
                                                                "",
                                                                "",
                                                                {"3780.00", "2520.00", "4200.00", "10500.00"},
                                                                ""},
                                           OutPatientSpreadCase{"FirstAndSecondListed",
                                                                "P24000571",
                                                                false,
                                                                "J18.9",
                                                                "101",
                                                                1,
                                                                "A09",
                                                                "102",
                                                                {"5292.00", "3528.00", "5880.00", "14700.00"},
                                                                ""},
                                           OutPatientSpreadCase{"FirstAndSecondPicked",
                                                                "P24000571",
                                                                true,
                                                                "J18.9",
                                                                "101",
                                                                1,
                                                                "A09",
                                                                "102",
                                                                {"5292.00", "3528.00", "5880.00", "14700.00"},
                                                                "14,700.00"}),
                         [](const ::testing::TestParamInfo<OutPatientSpreadCase>& i) {
                             return i.param.name;
                         });

// "None" chosen again in the first list: the case type counts again, the boxes over the insurer cells go
// and the second list closes.
TEST_F(OutPatientTest, NoneChosenAgainFreesTheCaseTypeAndClosesTheSecondList) {
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, isAllowSlashing, isACR) "
         "VALUES ('1', '1', 'NONE', 0, 0, 1, 0, 1)");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    ChooseListed(0, "A09");
    EXPECT_TRUE(w.txtHidePackage(0).Visible());
    ChooseListed(0, "1");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "1");
    EXPECT_TRUE(w.fraCompute(0).Enabled());
    EXPECT_FALSE(w.txtHidePackage(0).Visible());
    EXPECT_FALSE(w.cmbPackage(1).Enabled());
}

// The ceilings of the case type for member type 1 on the 2024 schedule (drugs / others): ordinary
// 5,000 / 4,000, intensive 16,000 / 12,000. The insurer pays the ceiling or the tagged amount, whichever is
// less, and never more than the bill (drugs 4,000, others 2,500); tagged here as billed: drugs 4,000, others
// 2,500 (laboratory 1,700, X-ray 800), O.R. 1,500 (no RUV: no O.R. ceiling, 0.00).
struct OutPatientCeilingCase {
    const char* name;
    int option; // 0 ordinary ... 3 "D"
    std::vector<std::string> insurer;
};

class OutPatientCeilingTest : public OutPatientTest,
                              public ::testing::WithParamInterface<OutPatientCeilingCase> {};

TEST_P(OutPatientCeilingTest, TheInsurerPaysUpToTheCeilingOfTheCaseType) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000570B', 'CLERK', 'MED0570', 'PH', '20', 4000, 0), "
         "('24000570B', 'CLERK', 'LB001', 'LB', '30', 1700, 0), ('24000570B', 'CLERK', 'XR001', 'XR', '40', 800, 0), "
         "('24000570B', 'CLERK', 'OR1', 'OR', '50', 1500, 0)");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    ui::OptionButton* const options[] = {&w.optOrdinary, &w.optIntensive, &w.optCatastrophic, &w.optD};
    options[GetParam().option]->Value(true);
    EXPECT_EQ(Column(2), GetParam().insurer);
    // The patient pays the bill less the insurer's share (drugs 4,000, others 2,500, O.R. 1,500).
    EXPECT_EQ(w.geCompute.TextMatrix(1, 3),
              rt::Format(4000 - std::stod(GetParam().insurer[0]), "#########0.00"));
}

// The ceilings are those of the member type chosen in the list, the one the save stores: type 2 (drugs
// 3,000, others 2,000) instead of the claim's type 1.
TEST_F(OutPatientCeilingTest, TheChosenMemberTypesCeilingsApply) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000570B', 'CLERK', 'MED0570', 'PH', '20', 4000, 0), "
         "('24000570B', 'CLERK', 'LB001', 'LB', '30', 1700, 0), ('24000570B', 'CLERK', 'XR001', 'XR', '40', 800, 0)");
    Seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
         "('2', 'O', '2024-01-01 00:00:00.000', 0, 3000, 2000)");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_EQ(Column(2)[0], "4000.00");
    w.cmbType.ListIndex(1);
    EXPECT_EQ(Column(2)[0], "3000.00");
    EXPECT_EQ(Column(2)[1], "2000.00");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutPatientCeilingTest,
    ::testing::Values(OutPatientCeilingCase{"Ordinary", 0, {"4000.00", "2500.00", "0.00", "6500.00"}},
                      OutPatientCeilingCase{"Intensive", 1, {"4000.00", "2500.00", "0.00", "6500.00"}}),
    [](const ::testing::TestParamInfo<OutPatientCeilingCase>& i) { return i.param.name; });

// A saved computation opens as it was saved: its case rate, its amounts and the clerk may work on it. The
// opening's own change to the ordinary case (made before the saved case type is read) shows the saved
// amounts; every change the clerk makes to another case type asks before it computes afresh.
TEST_F(OutPatientTest, ASavedComputationOpensAsSavedAndAChangeOfCaseTypeAsksFirst) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, isPTB, FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, "
         "SecondICDRVSAmount, CaseType) VALUES ('24000570B', 'CLERK', 0, 2100, 1302, 798, 0, 1900, 1198, 702, 'Y', "
         "'A09', '1', 1, 1, 4200, 0, 'O')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_EQ(w.txtIcdCode1.Text(), "A09");
    EXPECT_EQ(w.lblCaseRates(0).Caption(), "DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN");
    EXPECT_EQ(w.lblPackageAmount.Caption(), "4,200.00");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"2100.00", "1302.00", "798.00", "4200.00"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"1900.00", "1198.00", "702.00", "3800.00"}));
    EXPECT_TRUE(w.Frame2.Enabled());
    EXPECT_TRUE(w.cmbPackage(1).Enabled());

    desk.ExpectMsgBox("Do you want to compute under Intensive Case", ui::vbNo, "REMARKS");
    w.optIntensive.Value(true);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"2100.00", "1302.00", "798.00", "4200.00"}));
    EXPECT_TRUE(w.CaseTypeComputed);
    // The saved amounts kept, the case type goes back with them: the two are saved together.
    EXPECT_EQ(w.GetCase(), "O");
    // "Yes": computed again; with A09 chosen the ceilings do not count, so A09's 4,200 is spread over the
    // bill again.
    desk.ExpectMsgBox("Do you want to compute under Catastrophic Case", ui::vbYes, "REMARKS");
    w.optCatastrophic.Value(true);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"2100.00", "1302.00", "798.00", "4200.00"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"1900.00", "1198.00", "702.00", "3800.00"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A saved ordinary computation without a case rate (2,100 / 1,302 of drugs 4,000 and others 2,500, tagged
// as billed) opens as saved; the clerk chooses member type 2 (its ceilings drugs 3,000, others 2,000):
// the claim is computed again on them, so the save would not store type 2 beside type 1's amounts.
TEST_F(OutPatientTest, AnotherMemberTypeOnASavedComputationComputesItAgain) {
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000570B', 'CLERK', 'MED0570', 'PH', '20', 4000, 0), "
         "('24000570B', 'CLERK', 'LB001', 'LB', '30', 1700, 0), ('24000570B', 'CLERK', 'XR001', 'XR', '40', 800, 0)");
    Seed("INSERT INTO tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES "
         "('2', 'O', '2024-01-01 00:00:00.000', 0, 3000, 2000)");
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, isPTB, FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, "
         "SecondICDRVSAmount, CaseType) VALUES ('24000570B', 'CLERK', 0, 2100, 1302, 0, 0, 1900, 1198, 1500, 'Y', "
         "'', '1', 1, 1, 0, 0, 'O')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    ASSERT_EQ(Column(2)[0], "2100.00");
    ASSERT_EQ(Column(2)[1], "1302.00");
    ASSERT_TRUE(w.cmbType.UserSelect(1));
    EXPECT_EQ(w.Model.Insurer(2), M(3000));
    EXPECT_EQ(w.Model.Insurer(3), M(2000));
    EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Another clerk's computation is not this clerk's to change.
TEST_F(OutPatientTest, AnotherClerksComputationStaysClosed) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedDrug, MedOthers, MedOR, FirstICDRVS, CaseType) "
         "VALUES ('24000570B', 'SUPER', 2100, 1302, 798, 'A09', 'O')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    EXPECT_FALSE(w.Frame2.Enabled());
    EXPECT_FALSE(w.Frame3.Enabled());
    EXPECT_FALSE(w.fraCompute(5).Enabled());
    EXPECT_FALSE(w.cmdSave.Enabled());
}

// The credit memo holds the insurer shares and gives the patient the whole bill, the totals at once;
// answering "No" changes nothing.
TEST_F(OutPatientTest, TheCreditMemoHoldsTheInsurerSharesOrChangesNothing) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.Show(); // activation: the opening is over
    ChooseListed(0, "A09");
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbNo, "MESSAGE");
    w.chkCM.Value(1);
    EXPECT_EQ(w.chkCM.Value(), 0);
    EXPECT_EQ(Column(2)[0], "2100.00");

    w.geCompute.TextMatrix(2, 2, "1,302.00"); // typed with its separator: held whole
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
    w.chkCM.Value(1);
    EXPECT_DOUBLE_EQ(w.CreditMemoDrugs, 2100);
    EXPECT_DOUBLE_EQ(w.CreditMemoOthers, 1302);
    EXPECT_DOUBLE_EQ(w.CreditMemoOR, 798);
    EXPECT_EQ(Column(4), (std::vector<std::string>{"2100", "1302", "798", "4200.00"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"4000.00", "2500.00", "1500.00", "8000.00"}));
    EXPECT_FALSE(w.geCompute.AllowEdit());
    EXPECT_TRUE(w.fraCM.Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Unticking a memo issued before any case rate was chosen gives the grid back whole: "Actual" (the
// tagged amounts, which the memo showed as the held shares) included, so that a case rate chosen after it
// is spread over the claim's tagged amounts as if the memo had never been ticked.
TEST_F(OutPatientTest, AMemoTickedAndUntickedLeavesTheGridAsBefore) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.Show();
    std::vector<std::vector<std::string>> before;
    for (int c = 1; c <= 4; ++c)
        before.push_back(Column(c));
    ASSERT_NE(Column(4)[2], Column(2)[2]) << "the O.R. share differs from its tagged amount";
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    ASSERT_EQ(w.chkCM.Value(), 1);
    ASSERT_TRUE(w.chkCM.UserClick());
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(Column(c), before[static_cast<std::size_t>(c - 1)]) << "column " << c;
    EXPECT_FALSE(w.fraCM.Enabled());
    EXPECT_EQ(w.txtCM.Text(), "");
    ChooseListed(0, "A09");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"2100.00", "1302.00", "798.00", "4200.00"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The opening is over once the window is loaded: the clerk's tick of the credit memo asks, even in a
// window not activated yet (beside another clerk's on a second workstation). Taken as the opening's tick it
// locked the grids without a question and without holding any share.
TEST_F(OutPatientTest, TheClerksCreditMemoTickAsksInAWindowNotYetActivated) {
    frmMedComputationOPACR& w = OpenOn("24000570B");
    ChooseListed(0, "A09");
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbNo, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.chkCM.Value(), 0);
    EXPECT_TRUE(w.geCompute.AllowEdit());
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    EXPECT_TRUE(w.Model.CreditMemoIssued());
    EXPECT_EQ(Column(2), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A saved ordinary computation, the clerk computes under the catastrophic case, issues a credit memo,
// goes back to the ordinary case (the saved amounts shown again) and withdraws the memo: the computation
// the memo gives back is held to the ordinary case's ceilings, not to the catastrophic drugs ceiling of
// 30,000 the clerk chose before.
TEST_F(OutPatientTest, TheCaseTypeShowingTheSavedAmountsBringsItsCeilingsBack) {
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, isPTB, FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, "
         "SecondICDRVSAmount, CaseType) VALUES ('24000570B', 'CLERK', 0, 2100, 1302, 0, 0, 1900, 1198, 1500, 'Y', "
         "'', '1', 1, 1, 0, 0, 'O')");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    w.Show();
    const auto ordinary = std::vector<std::optional<rt::Money>>{w.Model.Ceiling(2), w.Model.Ceiling(3)};
    ASSERT_EQ(ordinary[0], M(5000)) << "the ordinary case's drugs ceiling";

    desk.ExpectMsgBox("Do you want to compute under Catastrophic Case", ui::vbYes, "REMARKS");
    ASSERT_TRUE(w.optCatastrophic.UserClick());
    ASSERT_EQ(w.Model.Ceiling(2), M(30000));
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    ASSERT_TRUE(w.optOrdinary.UserClick());
    EXPECT_EQ((std::vector<std::optional<rt::Money>>{w.Model.Ceiling(2), w.Model.Ceiling(3)}), ordinary);
    ASSERT_TRUE(w.chkCM.UserClick());
    EXPECT_EQ(w.chkCM.Value(), 0);
    EXPECT_EQ((std::vector<std::optional<rt::Money>>{w.Model.Ceiling(2), w.Model.Ceiling(3)}), ordinary);
    EXPECT_EQ(w.Model.CaseType(), "O");
    EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest

namespace computetest {

namespace outpatientprocessingtest {

// "&FP" at the out-patient window: the insurer's shares become the "Actual" (compensable) amounts unless
// billing has computed the claim; a saved computation found at the opening does not hold it back (that is
// the in-patient window's rule). 24000570B with the saved ordinary computation 2,100 / 1,302 / 798.
struct OutPatientProcessingCase {
    const char* label;
    bool computedInBilling;
    std::vector<std::string> actual; // rows 1 to 4 after "&FP"; empty: as before
};

const OutPatientProcessingCase kOutPatientProcessingCases[] = {
    {"SavedComputationShownStillTakesTheShares", false, {"2,100.00", "1,302.00", "798.00", "4200.00"}},
    {"ComputedInBillingChangesNothing", true, {}}};

class OutPatientProcessingTest : public OutPatientTest,
                                 public ::testing::WithParamInterface<OutPatientProcessingCase> {};

TEST_P(OutPatientProcessingTest, TakesTheInsurersSharesAsCompensableUntilBillingComputes) {
    const OutPatientProcessingCase& c = GetParam();
    Seed("INSERT INTO tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, "
         "PatOthers, PatOR, isPTB, FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, FirstICDRVSAmount, "
         "SecondICDRVSAmount, CaseType) VALUES ('24000570B', 'CLERK', 0, 2100, 1302, 798, 0, 1900, 1198, 702, 'Y', "
         "'A09', '1', 1, 1, 4200, 0, 'O')");
    if (c.computedInBilling)
        Seed("INSERT INTO billing.tbBillPHICComputation (IDNum, LateSubmission) VALUES ('24000570B', 0)");
    frmMedComputationOPACR& w = OpenOn("24000570B");
    ASSERT_TRUE(w.SavedComputationFound);
    ASSERT_EQ(w.Claim.ComputedInBilling(), c.computedInBilling);
    const std::vector<std::string> before = Column(4);
    ASSERT_TRUE(w.optFP.UserClick());
    EXPECT_EQ(Column(4), c.actual.empty() ? before : c.actual);
    const std::vector<std::string> broken = compute::common::GridViolations(w);
    EXPECT_TRUE(broken.empty()) << broken.front();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, OutPatientProcessingTest, ::testing::ValuesIn(kOutPatientProcessingCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace outpatientprocessingtest

} // namespace computetest
