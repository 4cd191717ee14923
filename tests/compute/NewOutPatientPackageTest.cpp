// The clerk's choice of benefit package in the New-rules out-patient window, over the demo visits and
// packages (demo/README.md): the split of the package's hospital part over the three bills, the kind
// captions, cataract by the package itself wherever it stands in the list, the buttons by the package's
// tagging flag, going back to no package, a visit before the benefits date, the claim's saved package
// at the opening (active, or withdrawn since), and the processing choice "&FP".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/PackageHands.h"
#include "compute/common/Buttons.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Save.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace computetest {
// Named, not unnamed: the unity build puts this file beside others in one translation unit.
namespace newoutpatientpackage {

using compute::common::kActual;
using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

constexpr ui::Color kKindApplies = 192; // dark red: the kind of package chosen

using NewOutPatientPackageTest = WithPackageHands<NewOutPatientFixture>;

// ---- The package's split ------------------------------------------------------------------------------

// One visit, one package chosen: the insurer's shares (with the total), "Actual" following them, the
// patient paying the rest of each bill, the kind captions, the cataract option and the case type's frame.
struct OutPatientPackageCase {
    const char* label;
    const char* visit;
    const char* package;
    std::vector<double> insurer; // rows 1 to 4
    bool zBenefit, cataract;
};

// 12000651B: bills 1500 / 1200 / 3000, 5,700 in all; 12000652B: 3000 / 1600 / 4000, 8,600. A package's
// hospital part H (Amount - PF) is spread over the bills A: T = min(H, A); each share is T x the row's
// ratio of A rounded to d decimals (d = 2 first: 1500/5700 = .26, 1200/5700 = .21, 3000/5700 = .53), a
// pass at more decimals when the shares do not add up to T or one passes its bill.
const OutPatientPackageCase kOutPatientPackageCases[] = {
    // MCP 6,500 - 2,000 = 4,500 x .26, .21, .53 = 1170, 945, 2385 (4,500: complete).
    {"Maternity", "12000651B", "MCP", {1170, 945, 2385, 4500}, false, false},
    // "4" 8,000 - 3,000 = 5,000: 1300, 1050, 2650.
    {"Delivery", "12000651B", "4", {1300, 1050, 2650, 5000}, false, false},
    // ABP 3,000, no PF: 780, 630, 1590.
    {"AnimalBite", "12000651B", "ABP", {780, 630, 1590, 3000}, false, false},
    // 501, PF null: the whole 9,000, above the bill: each row its own bill.
    {"NullPFAboveTheBill", "12000651B", "501", {1500, 1200, 3000, 5700}, false, false},
    // 504: PF 3,000 above the amount 2,000: a hospital part of nothing, not -1,000.
    {"PFAboveTheAmount", "12000651B", "504", {0, 0, 0, 0}, false, false},
    // 502 Z-benefit, 50,000: the bill.
    {"ZBenefit", "12000651B", "502", {1500, 1200, 3000, 5700}, true, false},
    // 506 cataract, 16,000 - 6,000 = 10,000: the bill.
    {"Cataract", "12000651B", "506", {1500, 1200, 3000, 5700}, false, true},
    // 505 pneumonia, the seventh of the list (position 6): an ordinary package.
    {"SeventhIsNoCataract", "12000651B", "505", {1500, 1200, 3000, 5700}, false, false},
    // MCP 4,500 over 8,600: .35, .19, .47 give 4,545; at three decimals .349, .186, .465 give
    // 1570.50, 837.00, 2092.50 = 4,500.
    {"MaternityAtThreeDecimals", "12000652B", "MCP", {1570.50, 837, 2092.50, 4500}, false, false},
    // 503 malaria without tagging, 7,000 - 2,000 = 5,000: 5,050 at two decimals, at three 1745, 930, 2325.
    {"MalariaAtThreeDecimals", "12000652B", "503", {1745, 930, 2325, 5000}, false, false},
};

class NewOutPatientPackageSplitTest : public NewOutPatientPackageTest,
                                      public ::testing::WithParamInterface<OutPatientPackageCase> {};

TEST_P(NewOutPatientPackageSplitTest, ThePackagesHospitalPartIsSpreadOverTheBill) {
    const OutPatientPackageCase& c = GetParam();
    frmMedComputationOPNew& w = OpenOn(c.visit);
    ExpectSound("the opening");
    const std::vector<double> bills = Amounts(kActualHB);
    // From another package first, so that every choice is a change.
    Choose(std::string(c.package) == "ABP" ? "4" : "ABP");
    Choose(c.package);
    EXPECT_EQ(Amounts(kMedicare), c.insurer);
    for (int r = 0; r < 4; ++r) {
        EXPECT_DOUBLE_EQ(Amounts(kPatient)[static_cast<std::size_t>(r)],
                         bills[static_cast<std::size_t>(r)] - c.insurer[static_cast<std::size_t>(r)])
            << "the patient pays the rest, row " << r + 1;
        EXPECT_DOUBLE_EQ(Amounts(kActual)[static_cast<std::size_t>(r)], c.insurer[static_cast<std::size_t>(r)])
            << "\"Actual\" follows the insurer, row " << r + 1;
    }
    EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), c.package);
    EXPECT_EQ(w.ClaimPackageID, c.package);
    EXPECT_TRUE(w.Model.CaseRateChosen(0));
    EXPECT_EQ(w.lblZBenefits.ForeColor() == kKindApplies, c.zBenefit);
    EXPECT_EQ(w.lblCaseRates(0).ForeColor() == kKindApplies, !c.zBenefit);
    EXPECT_EQ(w.optCataract(0).Value(), c.cataract);
    EXPECT_EQ(w.optCataract(1).Value(), !c.cataract);
    EXPECT_FALSE(w.fraCompute(0).Enabled()) << "the package replaces the case type";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientPackageSplitTest, ::testing::ValuesIn(kOutPatientPackageCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Cataract by the package ------------------------------------------------------------------------------

// Cataract is the package's own word, wherever it stands in the list: a cataract package filed under a code
// that sorts first is still the cataract case, and whatever stands seventh is not one for its place.
TEST_F(NewOutPatientPackageTest, CataractFollowsThePackageNotItsPlaceInTheList) {
    Seed("INSERT INTO tbMedPackage (PackageID, Package, Amount, PF, MedRoomBoard, MedDrugs, MedOthers, MedOR, "
         "Status, IsAllowSlashing, isZBenefit) VALUES ('0CAT', 'CATARACT EXTRACTION', 12000, 4000, 0, 0, 0, 0, 1, "
         "1, 0)");
    frmMedComputationOPNew& w = OpenOn("12000651B");
    ASSERT_EQ(PositionOf("0CAT"), 0);
    Choose("0CAT");
    EXPECT_TRUE(w.optCataract(0).Value());
    EXPECT_TRUE(w.Claim.WithoutTagging()) << "a cataract case needs no tagging";
    EXPECT_FALSE(compute::common::Buttons(w.ButtonState()).Slashing);
    const std::string seventh = w.Packages[6].id;
    Choose(seventh);
    EXPECT_TRUE(w.optCataract(1).Value()) << seventh << " stands seventh";
    Choose("506");
    EXPECT_TRUE(w.optCataract(0).Value());
    Choose("505");
    EXPECT_TRUE(w.optCataract(1).Value());
    EXPECT_FALSE(w.Claim.WithoutTagging());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The buttons by the package ---------------------------------------------------------------------------

// The package's tagging flag decides whether its charges wait for tagging: one with tagging waits (only
// where the hospital tags), one without is saved and printed at once; where the hospital allocates by hand
// (YQB) nothing is saved before the tagging or the allocation, and exactly one of them is offered.
struct OutPatientPackageButtonsCase {
    const char* label;
    const char* client;
    bool hospitalTags;
    const char* package;
    bool save, slashing, manual;
};

const OutPatientPackageButtonsCase kOutPatientPackageButtonsCases[] = {
    {"WithTaggingWaitsForIt", "", true, "MCP", false, true, false},
    {"WithoutTaggingSavesAtOnce", "", true, "503", true, false, false},
    // Where nobody tags, nothing would ever lift the wait: saved at once.
    {"WithTaggingWhereNobodyTags", "", false, "MCP", true, false, false},
    {"AllocatingHospitalWithTagging", "YQB", true, "MCP", false, true, false},
    {"AllocatingHospitalWithout", "YQB", true, "503", false, false, true},
};

class NewOutPatientPackageButtonsTest : public NewOutPatientPackageTest,
                                        public ::testing::WithParamInterface<OutPatientPackageButtonsCase> {};

TEST_P(NewOutPatientPackageButtonsTest, FollowThePackagesTaggingFlag) {
    const OutPatientPackageButtonsCase& c = GetParam();
    auto& s = app::Shared();
    s.ClientName = c.client;
    s.isAllowSlashing = c.hospitalTags;
    // 12000653B, CLERK's own computation: its frames are open to the clerk whether the hospital tags or not.
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    Choose(c.package);
    const compute::common::EnabledButtons b = compute::common::Buttons(w.ButtonState());
    EXPECT_EQ(b.Save, c.save);
    EXPECT_EQ(b.Print34, c.save);
    EXPECT_EQ(b.Slashing, c.slashing);
    const compute::common::EnabledControls shown = compute::common::ControlsOf(w.ControlState());
    EXPECT_EQ(shown.ManualVisible && shown.Manual, c.manual) << "Manual Allocation offered";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientPackageButtonsTest, ::testing::ValuesIn(kOutPatientPackageButtonsCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A visit whose bill has no lines (12000651B's taken away) has nothing to spread a package over: the
// maternity package gives no category anything, and the grid and the computation agree.
TEST_F(NewOutPatientPackageTest, APackageOverNoChargesGivesNothing) {
    app::Shared().isAllowSlashing = false;
    Seed("DELETE FROM billing.tbBillOPDailyOut WHERE IDNum = '12000651B'");
    OpenOn("12000651B");
    ExpectSound("the opening");
    Choose("MCP");
    EXPECT_EQ(Amounts(kMedicare), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(Amounts(kPatient), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// At GEBA the package choice leaves the buttons as they were.
TEST_F(NewOutPatientPackageTest, AtGebaThePackageLeavesTheButtons) {
    auto& s = app::Shared();
    s.ClientName = "GEBA";
    s.isAllowSlashing = true;
    // 12000653B, CLERK's own computation: its frames are open to the clerk.
    frmMedComputationOPNew& w = OpenOn("12000653B");
    // The commands (the case type's frame closes under a package, as everywhere).
    auto commands = [&w] {
        const compute::common::EnabledButtons b = compute::common::Buttons(w.ButtonState());
        return std::vector<bool>{b.Save, b.Print34, b.Distribute, b.Slashing};
    };
    const std::vector<bool> before = commands();
    Choose("503");
    EXPECT_EQ(commands(), before);
    Choose("MCP");
    EXPECT_EQ(commands(), before);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Going back to no package -----------------------------------------------------------------------------

// A package, then none: the case type's computation holds again (the shares as the opening computed them
// on what is tagged), "Actual" shows what is tagged, and the case type's frame opens; at the hospital that
// allocates by hand too (a visit without a filed amount keeps its shares). At PWB no case type is preset:
// none again computes nothing, as the opening did, until the clerk chooses a case type.
struct OutPatientNoneCase {
    const char* label;
    const char* client;
};

const OutPatientNoneCase kOutPatientNoneCases[] = {
    {"UnderTheCaseType", ""}, {"AllocatingHospital", "YQB"}, {"WithoutACaseType", "PWB"}};

class NewOutPatientNoneTest : public NewOutPatientPackageTest,
                              public ::testing::WithParamInterface<OutPatientNoneCase> {};

TEST_P(NewOutPatientNoneTest, NoneAfterAPackageComputesTheClaimAsBefore) {
    const OutPatientNoneCase& c = GetParam();
    app::Shared().ClientName = c.client;
    // 12000652B, tagged by CLERK: drugs 2,400 of 3,000, others 1,000 of 1,600, the O.R. 2,000 of 4,000.
    frmMedComputationOPNew& w = OpenOn("12000652B");
    ExpectSound("the opening");
    const std::string caseType = w.GetCase();
    const std::vector<double> insurer = Amounts(kMedicare), actual = Amounts(kActual);
    Choose("MCP");
    ASSERT_EQ(Amounts(kMedicare)[3], 4500);
    Choose("1");
    EXPECT_FALSE(w.Model.CaseRateChosen(0));
    EXPECT_TRUE(w.fraCompute(0).Enabled());
    EXPECT_EQ(w.GetCase(), caseType);
    EXPECT_EQ(Amounts(kMedicare), insurer) << "nothing of the package's split stays";
    EXPECT_EQ(Amounts(kActual), actual) << "\"Actual\" shows what is tagged again";
    EXPECT_EQ(compute::common::PackageIdToStore(w), std::optional<std::string>("1"));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientNoneTest, ::testing::ValuesIn(kOutPatientNoneCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Before the benefits date -----------------------------------------------------------------------------

// 12000660B of 20 June 2011, before the demo hospital's benefits date (1 September 2011): the package moves
// the lists, the captions and the cataract option, and nothing in the grid; it is still the claim's
// package for the save.
TEST_F(NewOutPatientPackageTest, APackageBeforeTheBenefitsDateChangesNothingInTheGrid) {
    desk.ExpectMsgBox("No benefit ceilings were found for case type A, member type 1 on 06/20/2011. The Medicare "
                      "amounts were not changed.",
                      ui::vbOK, "Message");
    frmMedComputationOPNew& w = OpenOn("12000660B");
    const std::vector<std::string> insurer = Column(kMedicare), patient = Column(kPatient), actual = Column(kActual);
    Choose("506");
    EXPECT_EQ(Column(kMedicare), insurer);
    EXPECT_EQ(Column(kPatient), patient);
    EXPECT_EQ(Column(kActual), actual);
    EXPECT_FALSE(w.Model.CaseRateChosen(0));
    EXPECT_TRUE(w.optCataract(0).Value());
    EXPECT_TRUE(w.fraCompute(0).Enabled());
    EXPECT_EQ(compute::common::PackageIdToStore(w), std::optional<std::string>("506"));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The claim's saved package at the opening ---------------------------------------------------------

// The saved package comes back by the column the save writes (tbMedActual.PackageID; 12000654B has no
// first case-rate code): shown in the list, the computation's first case rate, its saved split as stored.
// A saved package withdrawn since is still the claim's, named beside the list as withdrawn and written
// back unchanged, but the claim is computed as having none (no first case rate: a case type computes it
// under the ceilings); its saved shares stand as saved.
struct OutPatientSavedPackageCase {
    const char* label;
    const char* seed;
    const char* listed;  // the list's text; "" when the list shows none
    const char* beside;  // lblCaseRate
    bool priced;
};

const OutPatientSavedPackageCase kOutPatientSavedPackageCases[] = {
    {"ActiveComesBack", "", "MATERNITY CARE PACKAGE", "", true},
    {"WithdrawnPricesNothing", "UPDATE tbMedActual SET PackageID = '507' WHERE IDNum = '12000654B'", "",
     "TYPHOID FEVER PACKAGE (withdrawn)", false},
    {"WithdrawnSinceTheSave", "UPDATE tbMedPackage SET Status = 0 WHERE PackageID = 'MCP'", "",
     "MATERNITY CARE PACKAGE (withdrawn)", false},
};

class NewOutPatientSavedPackageTest : public NewOutPatientPackageTest,
                                      public ::testing::WithParamInterface<OutPatientSavedPackageCase> {};

TEST_P(NewOutPatientSavedPackageTest, TheSavedPackageComesBack) {
    const OutPatientSavedPackageCase& c = GetParam();
    if (*c.seed) Seed(c.seed);
    const std::string code = Scalar("Select PackageID From Medicare..tbMedActual Where IDNum = '12000654B'");
    frmMedComputationOPNew& w = OpenOn("12000654B");
    ExpectSound("the opening");
    EXPECT_EQ(w.ClaimPackageID, code);
    EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), code);
    EXPECT_EQ(w.cmbPackage(0).ListIndex() >= 0 ? w.cmbPackage(0).Text() : std::string(), c.listed);
    EXPECT_EQ(w.lblCaseRate.Caption(), c.beside);
    EXPECT_EQ(w.Model.CaseRateChosen(0), c.priced);
    EXPECT_EQ(w.fraCompute(0).Enabled(), !c.priced) << "the case type computes a claim without a package";
    // The saved computation opens as saved: 1000 / 2000 / 1500.
    EXPECT_EQ(Amounts(kMedicare), (std::vector<double>{1000, 2000, 1500, 4500}));
    EXPECT_EQ(compute::common::PackageIdToStore(w), std::optional<std::string>(code)) << "written back unchanged";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientSavedPackageTest, ::testing::ValuesIn(kOutPatientSavedPackageCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- The processing choice "&FP" --------------------------------------------------------------------------

// "&FP" takes the insurer's shares as what is compensable ("Actual"), unless billing has computed the
// claim; a saved computation shown does not hold it back (12000653B, saved under "I": 6000 / 3000 / 1200).
struct OutPatientProcessingCase {
    const char* label;
    const char* visit;
    bool computedInBilling;
    bool takes;
};

const OutPatientProcessingCase kNewOutPatientProcessingCases[] = {
    {"NotComputedYet", "12000652B", false, true},
    {"SavedComputationShown", "12000653B", false, true},
    {"ComputedInBilling", "12000653B", true, false},
};

class NewOutPatientProcessingTest : public NewOutPatientPackageTest,
                                    public ::testing::WithParamInterface<OutPatientProcessingCase> {};

TEST_P(NewOutPatientProcessingTest, TakesTheInsurersSharesAsCompensableUntilBillingComputes) {
    const OutPatientProcessingCase& c = GetParam();
    if (c.computedInBilling)
        Seed(std::string("INSERT INTO billing.tbBillPHICComputation (IDNum, LateSubmission) VALUES ('") + c.visit +
             "', 0)");
    frmMedComputationOPNew& w = OpenOn(c.visit);
    ExpectSound("the opening");
    ASSERT_EQ(w.Claim.ComputedInBilling(), c.computedInBilling);
    const std::vector<double> insurer = Amounts(kMedicare), actual = Amounts(kActual);
    ASSERT_TRUE(w.optFP.Enabled());
    ASSERT_TRUE(w.optFP.UserClick());
    ExpectSound("&FP");
    EXPECT_EQ(Amounts(kActual), c.takes ? insurer : actual);
    EXPECT_EQ(Amounts(kMedicare), insurer) << "the shares themselves do not change";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientProcessingTest, ::testing::ValuesIn(kNewOutPatientProcessingCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace newoutpatientpackage
} // namespace computetest

namespace computetest {
namespace newoutpatientpackage {

// ---- From the main window ---------------------------------------------------------------------------

using NewOutPatientPackageRoad = NewOutPatientRoad;

// 12000651B ABELLA from the Out-Patient list at a hospital that does not tag: "Automatic Computation" opens
// the New-rules out-patient window; the clerk picks the maternity package (4,500 over 1500 / 1200 / 3000),
// then the cataract one (its 10,000 above the bill: the bill), issues a credit memo over it and takes it
// back, and closes without saving.
TEST_F(NewOutPatientPackageRoad, TheClerkChoosesAPackageAndACreditMemoFromTheList) {
    app::Shared().isAllowSlashing = false;
    ComputeNewOutPatient("12000651B", [&](frmMedComputationOPNew& w) {
        ASSERT_TRUE(ChoosePackageInList(w, "MCP"));
        ExpectNewOutPatientSound(w, "MCP chosen");
        EXPECT_EQ(w.cmbPackage(0).Text(), "MATERNITY CARE PACKAGE");
        EXPECT_EQ(GridAmounts(w.geCompute, kMedicare, 1, 4), (std::vector<double>{1170, 945, 2385, 4500}));
        EXPECT_FALSE(w.fraCompute(0).Enabled());
        ASSERT_TRUE(ChoosePackageInList(w, "506"));
        ExpectNewOutPatientSound(w, "the cataract package chosen");
        EXPECT_TRUE(w.optCataract(0).Value());
        EXPECT_EQ(GridAmounts(w.geCompute, kMedicare, 1, 4), (std::vector<double>{1500, 1200, 3000, 5700}));
        desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.chkCM.UserClick());
        ExpectNewOutPatientSound(w, "the memo issued");
        EXPECT_EQ(GridAmounts(w.geCompute, kMedicare, 1, 4), (std::vector<double>{0, 0, 0, 0}));
        EXPECT_EQ(w.CreditMemoOR, 3000);
        ASSERT_TRUE(w.chkCM.UserClick());
        ExpectNewOutPatientSound(w, "the memo withdrawn");
        EXPECT_EQ(GridAmounts(w.geCompute, kMedicare, 1, 4), (std::vector<double>{1500, 1200, 3000, 5700}));
        CloseWindow(w);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newoutpatientpackage
} // namespace computetest

namespace computetest {
namespace newoutpatientpackage {

// At the hospital that allocates by hand, a visit whose bill carries an amount already filed (12000659B,
// 'CF' 1,500) and that nobody computed opens without insurer shares; a package and then none leave it so:
// its shares wait for the allocation or the tagging.
TEST_F(NewOutPatientPackageTest, AFiledVisitAtTheAllocatingHospitalKeepsNoSharesAfterNone) {
    auto& s = app::Shared();
    s.ClientName = "YQB";
    s.isAllowSlashing = false;
    desk.ExpectMsgBox("Patient's bill was closed last 10/7/2013 4:00:00 PM. Please make sure that LATE SUBMISSION "
                      "option is checked.");
    frmMedComputationOPNew& w = OpenOn("12000659B");
    ExpectSound("the opening");
    ASSERT_EQ(Amounts(kMedicare), (std::vector<double>{0, 0, 0, 0}));
    Choose("MCP");
    Choose("1");
    EXPECT_EQ(Amounts(kMedicare), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(Amounts(kPatient), Amounts(kActualHB));
    EXPECT_TRUE(w.fraCompute(0).Enabled()) << "without a package the case type counts again";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newoutpatientpackage
} // namespace computetest
