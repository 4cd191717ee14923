// Sections 3 and 4 of the New-rules claim (the save first, the print only after it ran to its end, one
// supervisor's verification, the report this hospital prints the claim on), the distribution after a
// save, and the manual allocation of a package. The demo claims are those of NewRulesDemoTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/MainWindowRoad.h"
#include "compute/NewRulesSavedFixture.h"
#include "compute/common/ComputeGrid.h"
#include "print/frmView.h"
#include "rates/frmManualComputation.h"
#include "rates/frmPHICAmountNew.h"
#include "shell/WindowCatalogue.h"

namespace computetest {

namespace {

using compute::common::kMedicare;

class NewRulesPrintTest : public NewRulesSavedFixture {};

// ---- The report ------------------------------------------------------------------------------------------

struct NewRulesReportCase {
    const char* label;
    bool distributeSetting;
    const char* client;
    bool distributed;     // the insurer's amount was distributed over the items
    const char* package;  // the claim's package
    bool packageBox;      // "&Package" ticked
    int report, reportType;
};

class NewRulesReportChoice : public NewRulesPrintTest, public ::testing::WithParamInterface<NewRulesReportCase> {};

TEST_P(NewRulesReportChoice, SectionsThreeAndFourTakeTheirLayout) {
    const NewRulesReportCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowDistributeSlashing = c.distributeSetting;
    s.ClientName = c.client;
    Seed(std::string("UPDATE tbMedActual SET PackageID = '") + c.package + "' WHERE IDNum = '13000505'");
    if (c.distributed)
        Seed("INSERT INTO Medic_Compensable (IDNum, Position, isCompensable, isDistribute) VALUES "
             "('13000505', '2', 0, 1)");
    frmMedComputationNew& w = OpenOn("13000505");
    ExpectSound("the opening");
    if (c.packageBox) w.chkPackage.Value(1);
    const compute::common::Part34 claim = w.Part34OfClaim();
    EXPECT_EQ(claim.WhatReport, c.report);
    EXPECT_EQ(claim.ReportType, c.reportType);
    EXPECT_EQ(claim.Admission, "13000505");
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewRulesReportChoice,
    ::testing::Values(
        NewRulesReportCase{"NoDistributionSetting", false, "QTRV", true, "4", true, 2, 0},
        NewRulesReportCase{"QtrvDistributedDeliveryPackage", true, "QTRV", true, "4", false, 2, 1},
        NewRulesReportCase{"QtrvDistributedOtherPackage", true, "QTRV", true, "505", false, 61, 0},
        NewRulesReportCase{"QtrvDistributedLooksNotAtTheBox", true, "QTRV", true, "505", true, 61, 0},
        NewRulesReportCase{"QtrvNotDistributedBox", true, "QTRV", false, "4", true, 72, 0},
        NewRulesReportCase{"QtrvNotDistributedDeliveryPackage", true, "QTRV", false, "4", false, 2, 1},
        NewRulesReportCase{"ElsewhereBox", true, "KV", true, "4", true, 72, 0},
        NewRulesReportCase{"ElsewhereDeliveryPackage", true, "KV", true, "4", false, 2, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Printing after the save ---------------------------------------------------------------------------

// A save refused (a credit memo without its number) prints nothing and asks the supervisor nothing.
TEST_F(NewRulesPrintTest, ARefusedSavePrintsNothing) {
    app::Shared().isAllowUserVerification = true;
    frmMedComputationNew& w = OpenOn("13000505");
    const auto before = StoredShares("13000505");
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes);
    w.chkCM.Value(1);
    w.txtCM.Text("");
    desk.ExpectMsgBox("Please enter the CREDIT MEMO number.", ui::vbOK, "MESSAGE");
    w.cmdPrint34_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_EQ(StoredShares("13000505"), before);
    EXPECT_TRUE(SaveAndVerificationAudits().empty());
    w.SaveCompleted = true;
}

// An endorsed account takes no adjustment: the print saves nothing, tells the clerk so, and prints the
// claim as stored.
TEST_F(NewRulesPrintTest, AnEndorsedAccountPrintsTheStoredClaimWithoutSaving) {
    const ReportsOfTheSourceTree reports;
    frmMedComputationNew& w = OpenOn("13000505");
    const auto logBefore = ComputedLog("13000505");
    const auto sharesBefore = StoredShares("13000505");
    Seed("UPDATE tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '13000505'");
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    int report = 0;
    desk.OnModal<print::frmView>("frmView", [&report](print::frmView& v) {
        report = v.WhatReport;
        EXPECT_EQ(v.IdNum, "13000505");
        v.Unload();
    });
    w.cmdPrint34_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(report, 2);
    EXPECT_EQ(ComputedLog("13000505"), logBefore);
    EXPECT_EQ(StoredShares("13000505"), sharesBefore);
    w.SaveCompleted = true;
}

// ---- Distribution and manual allocation --------------------------------------------------------------

// The distribution opens only after a save that ran to its end, on the stored computation, the window
// kept open; an endorsed account opens nothing.
TEST_F(NewRulesPrintTest, DistributionOpensOnlyAfterACompletedSave) {
    app::Shared().isAllowDistributeSlashing = true;
    frmMedComputationNew& w = OpenOn("13000505");
    ASSERT_TRUE(w.cmdDistribute.Visible());
    ASSERT_TRUE(w.cmdDistribute.Enabled());
    std::string distributed, logged;
    desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [&](rates::frmPHICAmountNew& d) {
        distributed = d.IdNum();
        const auto log = ComputedLog("13000505");
        logged = log.empty() ? "" : log.back();
        d.Unload();
    });
    ASSERT_TRUE(w.cmdDistribute.UserClick());
    EXPECT_EQ(distributed, "13000505");
    EXPECT_EQ(logged, "CLERK: Recompute without refreshing the Slashed Items!");
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the distribution");

    Seed("UPDATE tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '13000505'");
    distributed.clear();
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    w.cmdDistribute_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(distributed, "");
    w.SaveCompleted = true;
}

// At YQB a package without tagging (503 MALARIA, hospital part 5,000) is allocated by hand. 13000505 shows
// its saved shares: room and board 4,400 of 6,000, the bill 30,000. The allocation window gets the
// package's name and code and 5,000 - 4,400 = 600 (within the rest of the bill, 25,600); the list's amount
// stays 5,000. The allocation stored (drugs 300, others 200, and a room line 400 an earlier save left) is
// spread without the room line: 500 over drugs, others and the O.R. (900 with it); room and board is the
// package's own share by the bill, 5,000 x 6,000 / 30,000 = 1,000.
TEST_F(NewRulesPrintTest, TheManualAllocationNamesThePackageAndSpreadsWithoutTheRoomLine) {
    app::Shared().ClientName = "YQB";
    Seed("UPDATE tbMedActual SET PackageID = '503' WHERE IDNum = '13000505'");
    frmMedComputationNew& w = OpenOn("13000505");
    ExpectSound("the opening");
    ASSERT_TRUE(w.cmdManual.Visible());
    ASSERT_TRUE(w.cmdManual.Enabled());
    const std::string room = w.geCompute.TextMatrix(1, kMedicare);
    EXPECT_EQ(room, "4400.00");
    std::map<std::string, std::string> handed;
    desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&](rates::frmManualComputation& m) {
        handed = {{"PackageID", m.PackageID},
                  {"Package", m.Package},
                  {"PackageAmount", rt::PlainNumber(m.PackageAmount)},
                  {"PatientType", m.PatientType},
                  {"IdNum", m.IdNum}};
        Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '13000505', 'PH1', 300), "
             "('LB', '13000505', 'LB1', 200), ('RA', '13000505', 'RA1', 400)");
        m.Unload();
    });
    ASSERT_TRUE(w.cmdManual.UserClick());
    EXPECT_EQ(handed, (std::map<std::string, std::string>{{"PackageID", "503"},
                                                          {"Package", "MALARIA PACKAGE"},
                                                          {"PackageAmount", "600"},
                                                          {"PatientType", "INPATIENT"},
                                                          {"IdNum", "13000505"}}));
    EXPECT_EQ(w.txtTotalPackageAmount(0).Text(), "5000");
    ExpectSound("the allocation");
    double spread = 0;
    for (int r = 2; r <= 4; ++r)
        spread += rt::CDbl(w.geCompute.TextMatrix(r, kMedicare));
    EXPECT_DOUBLE_EQ(spread, 500);
    EXPECT_EQ(w.geCompute.TextMatrix(1, kMedicare), "1000.00");
    EXPECT_TRUE(w.cmdSave.Enabled());
    EXPECT_TRUE(w.cmdPrint34.Enabled());
    w.SaveCompleted = true;
}

} // namespace

// ---- From the main window ----------------------------------------------------------------------------------

namespace {

class NewRulesPrintRoadTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        app::Shared().BenefitsImplementationDate = rt::DateTime::FromParts(2011, 9, 1);
        app::Shared().isAllowUserVerification = true;
        // The report files of the source tree.
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        MainWindowRoad::TearDown();
    }
};

// 13000506 FAJARDO from the Discharge list: "&Part 3 and 4" asks the supervisor once, saves (the package
// 505 kept, the shares as shown), prints report 2 of the stored claim and leaves the window open; closing
// asks nothing (saved as shown). Opened again, the window shows what was saved.
TEST_F(NewRulesPrintRoadTest, PartThreeAndFourSavesOnceVerifiedThenPrintsWhatItStored) {
    Find(kDischarge, "FAJARDO");
    ASSERT_TRUE(Listed(kDischarge, 3, "13000506"));
    const std::size_t logsBefore = Logs().size();
    std::vector<std::string> shown;
    std::map<std::string, std::string> viewer;
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_EQ(w.cmbPackage(0).Text(), "PNEUMONIA PACKAGE");
        ASSERT_TRUE(w.cmdPrint34.Enabled());
        for (int r = 1; r <= 4; ++r)
            shown.push_back(w.geCompute.TextMatrix(r, kMedicare));
        desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                         [](app::frmTransaction_UserValidation& v) {
                                                             v.txtUserID.Text("SUPER");
                                                             v.txtAccessCode.Text("super");
                                                             v.cmdOK.Click();
                                                             if (v.IsLoaded()) v.Unload();
                                                         });
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            viewer = {{"WhatReport", std::to_string(v.WhatReport)}, {"ReportType", std::to_string(v.ReportType)},
                      {"IdNum", v.IdNum}, {"StoredPackage", Scalar("SELECT PackageID FROM main.tbMedActual WHERE "
                                                                   "IDNum = '13000506'")}};
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(w.IsLoaded());
        const std::vector<std::string> broken = compute::common::GridViolations(w);
        EXPECT_TRUE(broken.empty()) << broken.front();
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_EQ(viewer, (std::map<std::string, std::string>{
                          {"WhatReport", "2"}, {"ReportType", "0"}, {"IdNum", "13000506"}, {"StoredPackage", "505"}}));
    std::vector<std::string> written;
    const auto logs = Logs();
    for (std::size_t i = logsBefore; i < logs.size(); ++i)
        if (logs[i][1].find("IP Computation") == 0 || logs[i][1].find("Save Computation") != std::string::npos)
            written.push_back(logs[i][0] + ": " + logs[i][1]);
    EXPECT_EQ(written, (std::vector<std::string>{"SUPER: IP Computation - Print Part 3 and 4",
                                                 "CLERK: Adm#: 13000506 - Click Save Computation"}));
    EXPECT_EQ(Scalar("SELECT FirstICDRVS FROM main.tbMedActual WHERE IDNum = '13000506'"), "");

    // Saved, the claim is found on the Computed list; opened from there, the window shows the package and
    // the shares as saved.
    Find(kComputed, "FAJARDO");
    ASSERT_TRUE(Listed(kComputed, 1, "13000506"));
    Compute<frmMedComputationNew>("frmMedComputationNew", [&](frmMedComputationNew& w) {
        EXPECT_EQ(w.cmbPackage(0).Text(), "PNEUMONIA PACKAGE");
        std::vector<std::string> again;
        for (int r = 1; r <= 4; ++r)
            again.push_back(w.geCompute.TextMatrix(r, kMedicare));
        EXPECT_EQ(again, shown);
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace

} // namespace computetest
