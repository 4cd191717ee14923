// Saving the New-rules computation: what a save stores (the computation row with the claim's package and
// nothing of the all-case-rate columns, the classification, the credit memo, the log and the audit row),
// the statement of a claim the hospital no longer claims, a failure part-way, and another clerk's
// computation. The demo claims are those of NewRulesDemoTest.cpp.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/NewRulesSavedFixture.h"
#include "compute/common/ComputeGrid.h"
#include "compute/common/Save.h"
#include "compute/tagging/frmSlashing.h"
#include "support/ProcSpy.h"

namespace computetest {

namespace {

class NewRulesSaveTest : public NewRulesSavedFixture {};

// 13000512 QUISUMBING, not computed, its charges tagged by CLERK, opens under "O": room and board 3,200
// of 4,000, drugs 4,000 (as tagged) of 5,000, others 2,000 (as tagged) of 3,000. Saved, the row holds
// exactly what the grid showed, no package ("1"), the case type, Hosp Claim "Y"; the log says
// "Computed!", one audit row, and the window closes.
TEST_F(NewRulesSaveTest, AFirstSaveUnderACaseTypeStoresWhatTheGridShows) {
    app::Shared().isAllowSlashing = true;
    // A hospital whose row names no tagging form: the opening keeps the claim's earlier tagging (form "1", the
    // demo's, clears it for a claim not computed yet).
    app::Shared().SlashingForm = "";
    frmMedComputationNew& w = OpenOn("13000512");
    ExpectSound("the opening");
    ASSERT_EQ(w.GetCase(), "O");
    const std::vector<std::string> shown = ShownShares();
    EXPECT_EQ(shown, (std::vector<std::string>{"3200", "4000", "2000", "0", "800", "1000", "1000", "0"}));
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000512"), shown);
    EXPECT_EQ(Actual("13000512", {"UserID", "CaseType", "isPTB", "PackageID", "FirstICDRVS", "PackageIDSecondary"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"},
                                                  {"CaseType", "O"},
                                                  {"isPTB", "Y"},
                                                  {"PackageID", "1"},
                                                  {"FirstICDRVS", ""},
                                                  {"PackageIDSecondary", ""}}));
    EXPECT_EQ(ComputedLog("13000512"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_EQ(SaveAndVerificationAudits(),
              std::vector<std::string>{"CLERK: Adm#: 13000512 - Click Save Computation"});
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_FALSE(w.IsLoaded());
}

// 13000506 FAJARDO, saved with the pneumonia package 505 (PackageID only; FirstICDRVS holds an older code
// the save must not touch). Saved again: PackageID stays "505", FirstICDRVS as it was, the shares of the
// package's 10,500 spread by the bill; reopened, it shows what was saved.
TEST_F(NewRulesSaveTest, ASavedPackageIsKeptAndTheCaseRateColumnsAreLeftAlone) {
    Seed("UPDATE tbMedActual SET FirstICDRVS = 'J18.9', FirstICDRVSAmount = 1234 WHERE IDNum = '13000506'");
    frmMedComputationNew& w = OpenOn("13000506");
    ExpectSound("the opening");
    ASSERT_EQ(w.cmbPackage(0).Text(), "PNEUMONIA PACKAGE");
    ASSERT_TRUE(w.Model.CaseRateChosen(0));
    const std::vector<std::string> shown = ShownShares();
    EXPECT_EQ(shown, (std::vector<std::string>{"2625", "5250", "2625", "0", "875", "1750", "875", "0"}));
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000506"), shown);
    EXPECT_EQ(Actual("13000506", {"PackageID", "FirstICDRVS", "FirstICDRVSAmount"}),
              (std::map<std::string, std::string>{{"PackageID", "505"}, {"FirstICDRVS", "J18.9"},
                                                  {"FirstICDRVSAmount", "1234"}}));
    EXPECT_EQ(ComputedLog("13000506").back(), "CLERK: Recompute without refreshing the Slashed Items!");

    frmMedComputationNew& again = OpenOn("13000506");
    ExpectSound("the reopening");
    EXPECT_EQ(again.cmbPackage(0).Text(), "PNEUMONIA PACKAGE");
    EXPECT_EQ(ShownShares(), StoredShares("13000506"));
    again.SaveCompleted = true; // closing asks nothing of the test
}

// 13000506 FAJARDO, saved with the pneumonia package 505, which the hospital has withdrawn since: the claim
// opens with its saved shares, computed as having no package (nothing is priced under a withdrawn
// package), the box beside the list says so, and a save writes the code back unchanged, neither "1" nor
// empty.
TEST_F(NewRulesSaveTest, AWithdrawnSavedPackageIsWrittenBackUnchangedAndPricesNothing) {
    Seed("UPDATE tbMedPackage SET Status = 0 WHERE PackageID = '505'");
    frmMedComputationNew& w = OpenOn("13000506");
    ExpectSound("the opening");
    EXPECT_EQ(w.cmbPackage(0).ListIndex(), -1) << "a withdrawn package is not offered";
    EXPECT_EQ(w.lblCaseRate.Caption(), "PNEUMONIA PACKAGE (withdrawn)");
    EXPECT_FALSE(w.Model.CaseRateChosen(0));
    EXPECT_TRUE(w.fraCompute(0).Enabled()) << "the case type computes the claim";
    const std::vector<std::string> shown = ShownShares();
    EXPECT_EQ(shown, StoredShares("13000506")) << "the saved computation opens as saved";
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000506"), shown);
    EXPECT_EQ(Actual("13000506", {"PackageID"}), (std::map<std::string, std::string>{{"PackageID", "505"}}));
}

// An admission before the hospital's benefits date: the package changes nothing in the computation, and
// it is still the claim's package. Saved again, the claim keeps it (it was stored as no package before).
TEST_F(NewRulesSaveTest, APackageBeforeTheBenefitsDateIsStillTheClaimsPackage) {
    // 13000506 was admitted on 1 July 2013: a benefits date after it.
    app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
    frmMedComputationNew& w = OpenOn("13000506");
    ExpectSound("the opening");
    ASSERT_EQ(w.cmbPackage(0).Text(), "PNEUMONIA PACKAGE");
    ASSERT_FALSE(w.Model.CaseRateChosen(0));
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual("13000506", {"PackageID"}), (std::map<std::string, std::string>{{"PackageID", "505"}}));
}

// The statement of account of a claim the hospital claims stays and is built again; under Hosp Claim "No"
// it is deleted: the claim no longer holds the insurer's amounts. (13000505 ESGUERRA, saved under "I".)
struct NewRulesStatementCase {
    const char* label;
    bool hospitalClaims;
    int statementsBuilt; // calls of Medic_SavePHICSOA
    bool deleted;        // the claim has no tbMedSOA row afterwards
};

class NewRulesStatementTest : public NewRulesSaveTest,
                              public ::testing::WithParamInterface<NewRulesStatementCase> {};

TEST_P(NewRulesStatementTest, FollowsHospClaim) {
    const NewRulesStatementCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '13000505', 'PH1', 900), "
         "('RA', '13000505', 'RA1', 400)");
    frmMedComputationNew& w = OpenOn("13000505");
    ExpectSound("the opening");
    if (!c.hospitalClaims) {
        w.chkPackage.Value(1); // a package pays the bill: no unpaid-bill refusal
        w.optPTB(0).Value(true);
        ExpectSound("Hosp Claim No");
    }
    testsupport::ProcSpy statement("Medic_SavePHICSOA");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual("13000505", {"isPTB"})["isPTB"], c.hospitalClaims ? "Y" : "N");
    EXPECT_EQ(static_cast<int>(statement.calls.size()), c.statementsBuilt);
    EXPECT_EQ(Scalar("SELECT count(*) FROM main.tbMedSOA WHERE IDNum = '13000505'") == "0", c.deleted);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewRulesStatementTest,
                         ::testing::Values(NewRulesStatementCase{"Yes", true, 1, false},
                                           NewRulesStatementCase{"No", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// 13000508 HIZON, saved with credit memo CM-2013-0508 holding 3,200 / 4,200 / 3,000 / 0: saved again, the
// memo keeps its number and the amounts it holds (not zeros), and the insurer is stored as paying nothing.
TEST_F(NewRulesSaveTest, ASavedCreditMemoIsSavedAgainWithItsAmounts) {
    frmMedComputationNew& w = OpenOn("13000508");
    ExpectSound("the opening");
    ASSERT_EQ(w.txtCM.Text(), "CM-2013-0508");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Rows("SELECT CMNumber || ' ' || RoomBoard || '/' || Drugs || '/' || Others || '/' || ORFee FROM "
                   "main.tbMedCM WHERE IDNum = '13000508'"),
              std::vector<std::string>{"CM-2013-0508 3200/4200/3000/0"});
    EXPECT_EQ(StoredShares("13000508"), (std::vector<std::string>{"0", "0", "0", "0", "4000", "5000", "3000", "0"}));
}

// A credit memo ticked without its number is refused before anything is asked or written.
TEST_F(NewRulesSaveTest, ACreditMemoWithoutItsNumberIsRefused) {
    frmMedComputationNew& w = OpenOn("13000505");
    const auto before = StoredShares("13000505");
    const auto logBefore = ComputedLog("13000505");
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes);
    w.chkCM.Value(1);
    ExpectSound("the memo");
    w.txtCM.Text("");
    desk.ExpectMsgBox("Please enter the CREDIT MEMO number.", ui::vbOK, "MESSAGE");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000505"), before);
    EXPECT_EQ(ComputedLog("13000505"), logBefore);
    EXPECT_TRUE(SaveAndVerificationAudits().empty());
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true;
}

// The server refuses a statement half-way (the doctors' fees): the computation saved before stays whole,
// nothing of the log or the audit is kept, the clerk reads the reason and the window stays open.
TEST_F(NewRulesSaveTest, AFailurePartWayLeavesThePreviousComputationWhole) {
    frmMedComputationNew& w = OpenOn("13000505");
    ExpectSound("the opening");
    const auto before = StoredShares("13000505");
    const auto logBefore = ComputedLog("13000505");
    const std::string doctorsBefore = Scalar("SELECT count(*) FROM main.tbMedDoctors WHERE IDNum = '13000505'");
    w.optMajor.Value(true);
    {
        testsupport::ProcSpy refuse("Medic_SaveDoctorPF", "Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        desk.ExpectMsgBox("ERROR : Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(StoredShares("13000505"), before);
    EXPECT_EQ(Actual("13000505", {"OperationType", "UserID"}),
              (std::map<std::string, std::string>{{"OperationType", ""}, {"UserID", "CLERK"}}));
    EXPECT_EQ(Scalar("SELECT count(*) FROM main.tbMedDoctors WHERE IDNum = '13000505'"), doctorsBefore);
    EXPECT_EQ(ComputedLog("13000505"), logBefore);
    EXPECT_TRUE(SaveAndVerificationAudits().empty());
    EXPECT_FALSE(w.SaveCompleted);
    EXPECT_TRUE(w.IsLoaded());

    // Nothing refused now: the same save goes through.
    w.cmdSave_Click();
    EXPECT_EQ(Actual("13000505", {"OperationType"})["OperationType"], "3");
}

// 13000511 LACSAMANA is SUPER's computation: CLERK sees it with nothing that writes it on, and a save
// asked all the same (the F2 item, a handler) is refused and writes nothing.
TEST_F(NewRulesSaveTest, AnotherClerksComputationIsRefused) {
    frmMedComputationNew& w = OpenOn("13000511");
    ExpectSound("the opening");
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    const auto before = StoredShares("13000511");
    const auto logBefore = ComputedLog("13000511");
    desk.ExpectMsgBox(compute::common::NotOwnComputationMessage("13000511"), ui::vbOK, "MESSAGE",
                      ui::vbOKOnly | ui::vbInformation);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(StoredShares("13000511"), before);
    EXPECT_EQ(Actual("13000511", {"UserID"})["UserID"], "SUPER");
    EXPECT_EQ(ComputedLog("13000511"), logBefore);
    w.SaveCompleted = true;
}

} // namespace

// ---- From the main window, on the demo as it stands ------------------------------------------------------

namespace {

class NewRulesResaveRoadTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        // The demo hospital's: its benefits date, and it tags the charges in its first tagging window.
        auto& s = app::Shared();
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
        s.isAllowSlashing = true;
        s.SlashingForm = "1";
    }
    // "Slashing": every line compensable, and the tagging window closed. A saved claim opens with Save
    // closed; the tagged charges give it something to save.
    void TagEverything(frmMedComputationNew& w) {
        desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
            TagEveryLineBut(t, {});
        });
        ASSERT_TRUE(w.cmdSlashing.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(compute::common::GridViolations(w).empty());
    }
    std::string Stored(const std::string& idNum, const std::string& column) {
        return Scalar("SELECT " + column + " FROM main.tbMedActual WHERE IDNum = '" + idNum + "'");
    }
    std::string Logged(const std::string& idNum) {
        return Scalar("SELECT count(*) FROM main.tbMedComputedLog WHERE IDNum = '" + idNum + "'");
    }
};

// The clerk's saved claims are the hospital's own: CLERK opens each from the Discharge list, tags its charges
// and saves it again; the save goes through (one more log row, the window closes), Hosp Claim stays "Y".
TEST_F(NewRulesResaveRoadTest, TheClerksSavedClaimsAreSavedAgainAsTheyStand) {
    const std::pair<const char*, const char*> claims[] = {
        {"13000505", "ESGUERRA"}, {"13000506", "FAJARDO"}, {"13000509", "IBARRA"}};
    for (const auto& [idNum, lastName] : claims) {
        SCOPED_TRACE(idNum);
        const std::string logged = Logged(idNum);
        Find(kDischarge, lastName);
        ASSERT_TRUE(Listed(kDischarge, 3, idNum));
        Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
            EXPECT_TRUE(w.optPTB(1).Value()) << "Hosp Claim \"Yes\"";
            EXPECT_TRUE(compute::common::GridViolations(w).empty());
            TagEverything(w);
            ASSERT_TRUE(w.cmdSave.Enabled());
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_FALSE(w.IsLoaded()) << "saved, the window closes";
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(std::stoi(Logged(idNum)), std::stoi(logged) + 1);
        EXPECT_EQ(Stored(idNum, "isPTB"), "Y");
    }
}

// LACSAMANA's claim is filed by the patient (Hosp Claim "No") and the bill is unpaid: SUPER, whose
// computation it is, tags it and saves it again and is stopped by the unpaid-bill guard; nothing is
// written.
class NewRulesUnpaidBillRoadTest : public NewRulesResaveRoadTest {
protected:
    NewRulesUnpaidBillRoadTest() {
        user_ = "SUPER";
        password_ = "super";
    }
};

TEST_F(NewRulesUnpaidBillRoadTest, ThePatientsOwnClaimWithAnUnpaidBillIsNotSaved) {
    const std::string logged = Logged("13000511");
    Find(kDischarge, "LACSAMANA");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000511"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_TRUE(w.optPTB(0).Value()) << "Hosp Claim \"No\"";
        TagEverything(w);
        ASSERT_TRUE(w.cmdSave.Enabled());
        desk.ExpectMsgBox("This patient has an unpaid bill! ", ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_FALSE(w.SavedEntry());
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Logged("13000511"), logged);
    EXPECT_EQ(Stored("13000511", "isPTB"), "N");
}

} // namespace

} // namespace computetest
