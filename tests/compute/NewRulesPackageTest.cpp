// The clerk's choice of benefit package in the New-rules window, over the demo claims and packages
// (NewRulesDemoTest.cpp lists them): the split of the package's hospital part over the bill, the kind
// captions, cataract by the package itself, going back to no package, the case type's frame, a change of
// days or member type under a package, a claim admitted before the benefits date, the credit memo over a
// package, and the road from the main window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/NewRulesFixture.h"
#include "compute/PackageHands.h"
#include "compute/WindowHands.h"
#include "compute/common/ComputeGrid.h"
#include "platform/runtime/Text.h"

namespace computetest {

namespace newrulespackagetest {

using compute::common::kActual;
using compute::common::kMedicare;
using compute::common::kPatient;

constexpr ui::Color kPackageKindApplies = 192; // dark red: the kind of package chosen

class NewRulesPackageTest : public NewRulesFixture {
protected:
    // The list position of package `code`; fails the test when the list does not hold it.
    int PositionOf(const std::string& code) { return PackagePositionOf(Window(), code); }

    // A column as amounts in one writing: a share within what is tagged shows with thousands separators
    // ("4,000.00"), every other as "4000.00".
    std::vector<std::string> Amounts(int col) {
        std::vector<std::string> v = Column(col);
        for (std::string& cell : v)
            cell = rt::Replace(cell, ",", "");
        return v;
    }

    // The clerk chooses package `code` in the list with the mouse.
    void Choose(const std::string& code) {
        frmMedComputationNew& w = Window();
        ASSERT_TRUE(w.cmbPackage(0).Enabled()) << "the package list is shut";
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(PositionOf(code))) << "package " << code;
        ExpectSound(("package " + code).c_str());
    }
};

// ---- The package's split ------------------------------------------------------------------------------

// One claim, one package chosen: the insurer's shares (with the total), "Actual" following them, the
// patient paying the rest of each bill, the kind captions and the cataract option.
struct PackageChoiceCase {
    const char* label;
    const char* claim;
    const char* package;
    std::vector<std::string> insurer; // rows 1 to 5
    std::vector<std::string> patient;
    bool zBenefit, cataract, caseTypeOpen;
};

// 13000501: bill 4000/5000/3000/0, 12,000 in all, under "O", not tagged yet. 13000502: bill 6000/16000/8000/0,
// 30,000 in all. 13000512: the same bill as 13000501, tagged 4000/4000/2000/0, under "O" (ceilings
// 3200/4200/3200). A package's hospital part T (Amount - PF) is spread over the bills A: each share is
// min(T, A) x the row's ratio of A rounded to two decimals (4/12 = .33, 5/12 = .42, 3/12 = .25), a pass at
// more decimals only when the shares do not add up or one passes its bill.
const PackageChoiceCase kPackageChoiceCases[] = {
    // 4 delivery: 8,000 - 3,000 = 5,000 x .33, .42, .25 = 1650, 2100, 1250 (5,000: complete).
    {"Ordinary", "13000501", "4", {"1650.00", "2100.00", "1250.00", "0.00", "5000.00"},
     {"2350.00", "2900.00", "1750.00", "0.00", "7000.00"}, false, false, false},
    // 501 dengue, PF null: the whole 9,000 x .33, .42, .25 = 2970, 3780, 2250.
    {"NullPF", "13000501", "501", {"2970.00", "3780.00", "2250.00", "0.00", "9000.00"},
     {"1030.00", "1220.00", "750.00", "0.00", "3000.00"}, false, false, false},
    // 504 HIV/AIDS, PF 3,000 above the amount 2,000: a hospital part of nothing, not -1,000.
    {"PFAboveTheAmount", "13000501", "504", {"0.00", "0.00", "0.00", "0.00", "0.00"},
     {"4000.00", "5000.00", "3000.00", "0.00", "12000.00"}, false, false, false},
    // 502 Z-benefit, 50,000 over a bill of 12,000: min(T, A) = A, each share its whole bill.
    {"ZBenefit", "13000501", "502", {"4000.00", "5000.00", "3000.00", "0.00", "12000.00"},
     {"0.00", "0.00", "0.00", "0.00", "0.00"}, true, false, false},
    // 503 malaria, no tagging: 7,000 - 2,000 = 5,000, split as the delivery package.
    {"NoTagging", "13000501", "503", {"1650.00", "2100.00", "1250.00", "0.00", "5000.00"},
     {"2350.00", "2900.00", "1750.00", "0.00", "7000.00"}, false, false, false},
    // 506 cataract: 16,000 - 6,000 = 10,000 x .33, .42, .25 = 3300, 4200, 2500.
    {"Cataract", "13000501", "506", {"3300.00", "4200.00", "2500.00", "0.00", "10000.00"},
     {"700.00", "800.00", "500.00", "0.00", "2000.00"}, false, true, false},
    // 505 pneumonia at position 6 (the seventh): an ordinary package. 15,000 - 4,500 = 10,500 x .2,
    // .53 (16/30), .27 (8/30) = 2100, 5565, 2835.
    {"SeventhIsNoCataract", "13000502", "505", {"2100.00", "5565.00", "2835.00", "0.00", "10500.00"},
     {"3900.00", "10435.00", "5165.00", "0.00", "19500.00"}, false, false, false},
    // "1" none on the tagged claim: the ceilings of "O" within the tagged amounts: 3200, 4000, 2000.
    {"NoneIsTheCaseType", "13000512", "1", {"3200.00", "4000.00", "2000.00", "0.00", "9200.00"},
     {"800.00", "1000.00", "1000.00", "0.00", "2800.00"}, false, false, true},
};

class NewRulesPackageSplitTest : public NewRulesPackageTest,
                                 public ::testing::WithParamInterface<PackageChoiceCase> {};

TEST_P(NewRulesPackageSplitTest, ThePackagesHospitalPartIsSpreadOverTheBill) {
    const PackageChoiceCase& c = GetParam();
    frmMedComputationNew& w = OpenOn(c.claim);
    ExpectSound("the opening");
    // From another package first, so that every choice is a change.
    Choose(std::string(c.package) == "4" ? "501" : "4");
    Choose(c.package);
    EXPECT_EQ(Amounts(kMedicare), c.insurer);
    EXPECT_EQ(Amounts(kPatient), c.patient);
    if (std::string(c.package) != "1")
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(rt::AmountOrZero(w.geCompute.TextMatrix(r, kActual)),
                      rt::AmountOrZero(w.geCompute.TextMatrix(r, kMedicare)))
                << "\"Actual\" follows the insurer, row " << r;
    EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), c.package);
    EXPECT_EQ(w.Model.CaseRateChosen(0), std::string(c.package) != "1");
    EXPECT_EQ(w.lblZBenefits.ForeColor() == kPackageKindApplies, c.zBenefit);
    EXPECT_EQ(w.lblCaseRates(0).ForeColor() == kPackageKindApplies, !c.zBenefit);
    EXPECT_EQ(w.optCataract(0).Value(), c.cataract);
    EXPECT_EQ(w.optCataract(1).Value(), !c.cataract);
    EXPECT_EQ(w.fraCompute(0).Enabled(), c.caseTypeOpen) << "the case type's frame";
    if (c.cataract) EXPECT_FALSE(w.cmdSlashing.Enabled()) << "a cataract case needs no tagging";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Cases, NewRulesPackageSplitTest, ::testing::ValuesIn(kPackageChoiceCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The cataract package needs no tagging; the package chosen after it (505, the seventh of the list) is no
// cataract case, and the claim is computed on tagged charges again.
TEST_F(NewRulesPackageTest, AfterTheCataractPackageAnotherIsComputedOnTaggedChargesAgain) {
    frmMedComputationNew& w = OpenOn("13000501");
    Choose("506");
    EXPECT_TRUE(w.optCataract(0).Value());
    EXPECT_FALSE(w.cmdSlashing.Enabled());
    EXPECT_TRUE(w.Claim.WithoutTagging());
    Choose("505");
    EXPECT_TRUE(w.optCataract(1).Value());
    EXPECT_FALSE(w.Claim.WithoutTagging());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Going back to no package -----------------------------------------------------------------------------

// A package, then none, then the clerk leaves the grid: the case type's ceilings hold again, "Actual"
// shows the compensable amounts, not the package's spread, and leaving the grid lowers nothing.
TEST_F(NewRulesPackageTest, NoneAfterAPackageComputesUnderTheCaseTypeAndLeavingTheGridKeepsIt) {
    // 13000512: bill 4000/5000/3000/0, tagged 4000/4000/2000/0, "O": 3200/4000/2000/0 without a package.
    frmMedComputationNew& w = OpenOn("13000512");
    const std::vector<std::string> insurer{"3200.00", "4000.00", "2000.00", "0.00", "9200.00"};
    ASSERT_EQ(Amounts(kMedicare), insurer);
    Choose("501"); // 2970/3780/2250, and "Actual" with them
    EXPECT_FALSE(w.fraCompute(0).Enabled());
    EXPECT_EQ(rt::AmountOrZero(w.geCompute.TextMatrix(2, kActual)), 3780.0);
    Choose("1");
    EXPECT_TRUE(w.fraCompute(0).Enabled());
    EXPECT_EQ(Amounts(kMedicare), insurer);
    for (const auto& [row, tagged] : {std::pair{1, 4000.0}, std::pair{2, 4000.0}, std::pair{3, 2000.0}})
        EXPECT_EQ(rt::AmountOrZero(w.geCompute.TextMatrix(row, kActual)), tagged) << "the tagged amount, row " << row;
    // Into the grid and out of it again: leaving it checks the shares against what is compensable.
    ASSERT_TRUE(w.geCompute.UserClickCell(2, kMedicare));
    w.txtDays.SetFocus();
    ExpectSound("leaving the grid");
    EXPECT_EQ(Amounts(kMedicare), insurer) << "nothing lowered to the package's old shares";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The hospital's way with packages ------------------------------------------------------------------

// At a hospital whose case amount carries the doctors' part (KV) the package's hospital part is still
// what is spread: its PF is not added back to an amount it was already taken off. 501 dengue (PF null)
// and 4 delivery (8,000 - 3,000): 9,000 and 5,000 as elsewhere, not 8,000 + 3,000 = 11,000 capped at the bill.
TEST_F(NewRulesPackageTest, WhereFeesGoWithTheHospitalPartThePackagesFeeIsNotAddedTwice) {
    app::Shared().ClientName = "KV";
    frmMedComputationNew& w = OpenOn("13000501");
    Choose("4");
    EXPECT_EQ(Amounts(kMedicare), (std::vector<std::string>{"1650.00", "2100.00", "1250.00", "0.00", "5000.00"}));
    EXPECT_EQ(w.Model.CaseAmount(), rt::CCur("5000"));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// At the hospital that allocates by hand (YQB) a package is shared by its allocation: the insurer pays
// nothing of drugs, others and the O.R. until then (room and board keeps its share), and neither Save nor
// "Part 3 and 4" stores or prints a package without shares. A package without tagging offers the allocation.
TEST_F(NewRulesPackageTest, WhereTheHospitalAllocatesByHandAPackageWaitsForItsAllocation) {
    app::Shared().ClientName = "YQB";
    frmMedComputationNew& w = OpenOn("13000501");
    const std::string room = Amounts(kMedicare)[0];
    EXPECT_NE(room, "0.00") << "room and board has an insurer share before the package";
    Choose("503");
    EXPECT_EQ(Amounts(kMedicare), (std::vector<std::string>{room, "0.00", "0.00", "0.00", room}));
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_TRUE(w.Claim.AwaitingAllocation());
    // A package with tagging is spread (9,000) and waits for no allocation; nor does no package.
    Choose("501");
    EXPECT_EQ(Amounts(kMedicare)[4], "9000.00");
    EXPECT_FALSE(w.Claim.AwaitingAllocation());
    Choose("503");
    Choose("1");
    EXPECT_FALSE(w.Claim.AwaitingAllocation());
    EXPECT_FALSE(w.Model.CaseRateChosen(0));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- Days and member type under a package ---------------------------------------------------------------

// The package's split stays whatever the days or the member type: the ceilings do not count under it.
TEST_F(NewRulesPackageTest, ADaysOrMemberTypeChangeUnderAPackageKeepsItsSplit) {
    frmMedComputationNew& w = OpenOn("13000501");
    Choose("501"); // 9,000 x .33, .42, .25
    const std::vector<std::string> split{"2970.00", "3780.00", "2250.00", "0.00", "9000.00"};
    ASSERT_EQ(Column(kMedicare), split);
    ASSERT_TRUE(w.UpDown.UserUp());
    ExpectSound("a day more");
    EXPECT_EQ(Column(kMedicare), split);
    ASSERT_GT(w.cmbType.ListCount(), 1);
    const int other = w.cmbType.ListIndex() == 1 ? 0 : 1;
    ASSERT_TRUE(w.cmbType.UserSelect(other));
    ExpectSound("another member type");
    EXPECT_EQ(Column(kMedicare), split);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The member type changes with the mouse only: typing or arrow keys change nothing.
TEST_F(NewRulesPackageTest, TheMemberTypeTakesNoKeys) {
    ExpectMemberTypeTakesNoKeys(OpenOn("13000501"));
}

// ---- Before the benefits date ---------------------------------------------------------------------------

// A claim admitted before the hospital's benefits date: the package moves the lists, the captions and the
// cataract option, and nothing in the grid.
TEST_F(NewRulesPackageTest, APackageBeforeTheBenefitsDateChangesNothingInTheGrid) {
    // 13000501 was admitted on 10 May 2013: a benefits date after it.
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
    frmMedComputationNew& w = OpenOn("13000501");
    const std::vector<std::string> insurer = Column(kMedicare), patient = Column(kPatient);
    Choose("506");
    EXPECT_EQ(Column(kMedicare), insurer);
    EXPECT_EQ(Column(kPatient), patient);
    EXPECT_FALSE(w.Model.CaseRateChosen(0));
    EXPECT_EQ(rt::Trim(w.cmbPackageID(0).Text()), "506");
    EXPECT_TRUE(w.optCataract(0).Value());
    EXPECT_TRUE(w.fraCompute(0).Enabled());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// ---- The credit memo over a package ------------------------------------------------------------------

// Ticked over a package, the memo holds the package's shares and the insurer pays nothing; the package
// list is shut while it stands. Unticked, the package's split comes back and the list opens again.
TEST_F(NewRulesPackageTest, TheCreditMemoOverAPackageHoldsItsSplitAndShutsTheList) {
    frmMedComputationNew& w = OpenOn("13000501");
    Choose("501");
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes, "MESSAGE");
    ASSERT_TRUE(w.chkCM.UserClick());
    ExpectSound("the memo ticked");
    EXPECT_EQ(Column(kMedicare), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(w.CreditMemoRoomBoard, 2970);
    EXPECT_EQ(w.CreditMemoDrugs, 3780);
    EXPECT_EQ(w.CreditMemoOthers, 2250);
    EXPECT_FALSE(w.cmbPackage(0).Enabled()) << "a package changed under the memo would change what it holds";
    EXPECT_FALSE(w.cmbPackage(0).UserSelect(PositionOf("4")));

    ASSERT_TRUE(w.chkCM.UserClick());
    ExpectSound("the memo unticked");
    EXPECT_EQ(Column(kMedicare), (std::vector<std::string>{"2970.00", "3780.00", "2250.00", "0.00", "9000.00"}));
    EXPECT_EQ(w.CreditMemoRoomBoard + w.CreditMemoDrugs + w.CreditMemoOthers + w.CreditMemoOR, 0);
    EXPECT_TRUE(w.cmbPackage(0).Enabled());
    Choose("4");
    EXPECT_EQ(Column(kMedicare)[4], "5000.00");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newrulespackagetest

// ---- From the main window ---------------------------------------------------------------------------

namespace newrulespackagetest {

class NewRulesPackageRoadTest : public MainWindowRoad {};

// 13000501 ALCANTARA from the Discharge list: "Automatic Computation" opens the New-rules window, the clerk
// opens the package list and clicks the dengue package (9,000 over 4000/5000/3000), then the cataract one
// (10,000) and closes without saving.
TEST_F(NewRulesPackageRoadTest, TheClerkChoosesAPackageFromTheList) {
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1); // the demo hospital's
    Find(kDischarge, "ALCANTARA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000501"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        auto positionOf = [&w](const std::string& code) {
            for (std::size_t i = 0; i < w.Packages.size(); ++i)
                if (w.Packages[i].id == code) return static_cast<int>(i);
            return -1;
        };
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(positionOf("501")));
        EXPECT_EQ(w.cmbPackage(0).Text(), "DENGUE FEVER PACKAGE");
        EXPECT_EQ(w.geCompute.TextMatrix(5, kMedicare), "9000.00");
        EXPECT_EQ(w.geCompute.TextMatrix(2, kMedicare), "3780.00");
        EXPECT_FALSE(w.fraCompute(0).Enabled());
        std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << broken.front();
        ASSERT_TRUE(w.cmbPackage(0).UserSelect(positionOf("506")));
        EXPECT_EQ(w.geCompute.TextMatrix(5, kMedicare), "10000.00");
        EXPECT_TRUE(w.optCataract(0).Value());
        broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << broken.front();
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace newrulespackagetest

} // namespace computetest
