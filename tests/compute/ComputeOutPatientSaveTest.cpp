// The out-patient computation stored, handed on and printed: the save's rows and audit row, a reopening,
// a save the server refuses half-way, the hemodialysis mark, tagging, the server's recompute, the
// distribution and the manual allocation, the prints, and the main window that opens the window for an
// out-patient row and drops it after a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/ModelFromControls.h"
#include "compute/OutPatientFixture.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Print.h"
#include "compute/common/TaggingHandOff.h"
#include "compute/tagging/frmSlashing.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "rates/frmManualComputation.h"
#include "rates/frmPHICAmountNew.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::frmMedComputationOPACR;

// 24000570B TOLENTINO (hospital number 000170): drugs 4,000.00, X-ray/laboratory/others 2,500.00, O.R.
// 1,500.00, a bill of 8,000.00. A09 (package 102) is 6,000 less the doctors' 1,800: 4,200.00 for the
// hospital, spread by the bills' ratios rounded to two places (0.50, 0.3125 -> 0.31, 0.1875 -> 0.19):
// 2,100.00 + 1,302.00 + 798.00 = 4,200.00. The patient pays each bill less the insurer's share:
// 1,900.00, 1,198.00 and 702.00.
constexpr const char* kOutPatientClaim = "24000570B";

class OutPatientSaveTest : public OutPatientTest {
protected:
    void SetUp() override {
        OutPatientTest::SetUp();
        app::Shared().isAllowPatientAutomaticCompute = true;
        // The report files of the source tree.
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        OutPatientTest::TearDown();
    }

    // The claim opened, A09 chosen, "Hosp Claim" Yes: the computation worked out above.
    frmMedComputationOPACR& Computed() {
        frmMedComputationOPACR& w = OpenOn(kOutPatientClaim);
        ChooseListed(0, "A09");
        w.optPTB(1).Value(true);
        return w;
    }

    std::vector<std::string> Query(const std::string& sql) {
        auto rs = conn->engine().Query(sql);
        std::vector<std::string> v;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row += (i ? "|" : "") + rs.Fields(i).Text();
            v.push_back(row);
        }
        return v;
    }
    std::string One(const std::string& sql) {
        const auto v = Query(sql);
        return v.empty() ? std::string("<none>") : v[0];
    }
    std::vector<std::string> Audits(const std::string& action) {
        return Query("SELECT userid || ': ' || remarks || ' [' || idnum || ']' FROM main.tbMedLogs WHERE remarks "
                     "LIKE '%" + action + "' ORDER BY rowid");
    }
};

// ---- The save ----------------------------------------------------------------------------------------

TEST_F(OutPatientSaveTest, SaveWritesTheComputationItsFlagsAndTheAuditRowThenCloses) {
    frmMedComputationOPACR& w = Computed();
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // Room and board 0 for an out-patient; the filing code 1 (hospital claim, no late submission); the
    // patient kind 2.
    EXPECT_EQ(One("SELECT ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, "
                  "MedOR, PatDrug, PatOthers, PatOR FROM main.tbMedActual WHERE IDNum = '24000570B'"),
              "0|4000|2500|1500|0|2100|1302|798|1900|1198|702");
    EXPECT_EQ(One("SELECT HospNum, UserID, LateSubmission, PatientKind, isPTB, PackageID, PackageIDSecondary, "
                  "FirstMultiplier, FirstICDRVS, FirstICDRVSAmount FROM main.tbMedActual WHERE IDNum = '24000570B'"),
              "000170|CLERK|1|2|Y|102|1|1|A09|4200");
    EXPECT_EQ(One("SELECT isAdjust, IsHemodialysis FROM patient_data.tbOutPatient WHERE IDNum = '24000570B'"), "False|False");
    EXPECT_EQ(Query("SELECT UserID || ': ' || Remarks FROM main.tbMedComputedLog WHERE IDNum = '24000570B'"),
              std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_EQ(Audits("Save Computation"),
              std::vector<std::string>{"CLERK: Adm#: 24000570B - Click Save Computation [24000570B]"});
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_FALSE(w.IsLoaded()); // the button's save closes the window, without the question
}

// The filing code the computation row stores: 2 for a late submission where the hospital files them, and
// 2 for a registration the hospital does not claim ("Hosp Claim" "No"); 1 otherwise. The late mark itself
// is stored whatever the setting.
struct FilingCase {
    const char* name;
    bool lateSubmissionsFiled; // isAllowLateSubmission
    bool lateTicked;
    bool hospitalClaims;
    const char* stored; // LateSubmission (the filing code) | isPTB | the late mark
};

class OutPatientFiling : public OutPatientSaveTest, public ::testing::WithParamInterface<FilingCase> {};

TEST_P(OutPatientFiling, StoresTheFilingCodeOfTheHospClaimAndLateChoice) {
    const FilingCase& c = GetParam();
    app::Shared().isAllowLateSubmission = c.lateSubmissionsFiled;
    frmMedComputationOPACR& w = Computed();
    w.optPTB(c.hospitalClaims ? 1 : 0).Value(true);
    w.chkLate.Value(c.lateTicked ? 1 : 0);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(One("SELECT A.LateSubmission, A.isPTB, L.isLateSubmission FROM main.tbMedActual A JOIN "
                  "main.tbMedLateSubmission L ON L.IDNum = A.IDNum WHERE A.IDNum = '24000570B'"),
              c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OutPatientFiling,
    ::testing::Values(FilingCase{"HospitalClaims", true, false, true, "1|Y|False"},
                      FilingCase{"HospitalDoesNotClaim", true, false, false, "2|N|False"},
                      FilingCase{"LateAndFiled", true, true, true, "2|Y|True"},
                      FilingCase{"LateNotFiledByTheHospital", false, true, true, "1|Y|True"},
                      FilingCase{"NotClaimedLateNotFiled", false, true, false, "2|N|True"}),
    [](const auto& info) { return std::string(info.param.name); });

// A ticked credit memo without its number is refused as in the in-patient window: stored without one it
// would not come back at the next opening and the save after that would delete it.
TEST_F(OutPatientSaveTest, ACreditMemoWithoutANumberIsNotSaved) {
    frmMedComputationOPACR& w = Computed();
    w.Loading = false;
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes);
    w.chkCM.Value(1);
    testsupport::ProcSpy memo("Medic_SaveCM");
    desk.ExpectMsgBox("Please enter the CREDIT MEMO number.", ui::vbOK, "MESSAGE");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(memo.calls.empty());
    EXPECT_EQ(One("SELECT count(*) FROM main.tbMedActual WHERE IDNum = '24000570B'"), "0");
    EXPECT_TRUE(w.IsLoaded());

    w.txtCM.Text("CM-0570");
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(memo.calls.size(), 1u);
    EXPECT_EQ(memo.calls[0][5].Text(), "CM-0570");
}

TEST_F(OutPatientSaveTest, AReopeningShowsTheSavedComputation) {
    Computed().cmdSave.UserClick();
    frmMedComputationOPACR& w = OpenOn(kOutPatientClaim);
    EXPECT_EQ(w.txtIcdCode1.Text(), "A09");
    EXPECT_EQ(w.cmbPackageID(0).Text(), "102");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"2100.00", "1302.00", "798.00", "4200.00"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"1900.00", "1198.00", "702.00", "3800.00"}));
    EXPECT_TRUE(w.optPTB(1).Value());
}

// A statement the server refuses after the computation row was rewritten: the earlier computation stands
// whole, the clerk is told, the window stays open and the main window keeps the row.
TEST_F(OutPatientSaveTest, AFailedSaveLeavesThePreviousComputation) {
    Computed().cmdSave.UserClick();
    const std::string before = One("SELECT MedDrug, MedOthers, MedOR, UserID FROM main.tbMedActual WHERE IDNum = '24000570B'");
    frmMedComputationOPACR& w = OpenOn(kOutPatientClaim);
    ASSERT_TRUE(w.geCompute.UserEditCell(1, 2, "3000.00"));
    testsupport::ProcSpy failing("Medic_UpdateCaseType", "the case type could not be stored");
    desk.ExpectMsgBox("ERROR : the case type could not be stored", ui::vbOK);
    w.cmdSave.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(One("SELECT MedDrug, MedOthers, MedOR, UserID FROM main.tbMedActual WHERE IDNum = '24000570B'"), before);
    EXPECT_EQ(Query("SELECT Remarks FROM main.tbMedComputedLog WHERE IDNum = '24000570B'").size(), 1u);
    EXPECT_EQ(Audits("Save Computation").size(), 1u);
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true; // closes without the question
}

// The registration's hemodialysis mark follows both codes together: either hemodialysis code sets it,
// none clears it (a hemodialysis first code is not undone by the second).
struct HemodialysisCase {
    const char* name;
    const char *first, *second;
    const char* mark;
};

class OutPatientHemodialysisMark : public OutPatientSaveTest,
                                   public ::testing::WithParamInterface<HemodialysisCase> {};

TEST_P(OutPatientHemodialysisMark, EitherCodeMarksTheRegistration) {
    Seed("UPDATE patient_data.tbOutPatient SET IsHemodialysis = 1 WHERE IDNum = '24000570B'");
    // 440 as a second case rate with an amount of its own, so that the save takes it.
    Seed("INSERT INTO tbMedPackage_New (PackageID, Code, Package, PF, Amount, Status, Type, isAllowSlashing, "
         "MedRoomBoard, isallowSecondCR, isACR, canMultiple, PFPercentage, CaseRatePercentage, HCIPercentage, "
         "isAllowFistCR, isAllowBothCR, isValidate90Days, isZBenefit, IsHemodialysis) VALUES ('190', '440', "
         "'PERITONEAL DIALYSIS', 350, 2600, 1, 'S', 0, 2250, 1, 1, 1, 13, 100, 87, 1, 1, 0, 0, 1)");
    Seed("INSERT INTO tbMed_Procedures (PackageID, RVSCode) VALUES ('190', '440')");
    frmMedComputationOPACR& w = Computed();
    w.txtIcdCode1.Text(GetParam().first);
    w.txtIcdCode2.Text(GetParam().second);
    TakeShownIntoModel(w);
    w.cmdSave.UserClick();
    EXPECT_EQ(One("SELECT IsHemodialysis FROM patient_data.tbOutPatient WHERE IDNum = '24000570B'"), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutPatientHemodialysisMark,
                         ::testing::Values(HemodialysisCase{"FirstHemodialysis", " 90935 ", "", "True"},
                                           HemodialysisCase{"SecondCaseRate440", "A09", "440", "True"},
                                           HemodialysisCase{"NoHemodialysisCode", "A09", "", "False"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An endorsed account is not adjusted: the message, and nothing written.
TEST_F(OutPatientSaveTest, AnEndorsedAccountIsNotSaved) {
    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '24000570B'");
    // Told at opening, and Save stays off; the save itself still refuses it.
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    frmMedComputationOPACR& w = Computed();
    EXPECT_FALSE(w.cmdSave.Enabled());
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(One("SELECT count(*) FROM main.tbMedActual WHERE IDNum = '24000570B'"), "0");
    EXPECT_TRUE(Query("SELECT Remarks FROM main.tbMedComputedLog WHERE IDNum = '24000570B'").empty());
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true;
}

// ---- Tagging, recompute, distribution, manual allocation -------------------------------------------

// Tagging opens on the registration as an out-patient; the clerk's own unsaved tagging starts afresh, its
// lines at the pharmacy's location included (kept, the drugs would stay tagged as before); another clerk's
// stay.
TEST_F(OutPatientSaveTest, TaggingClearsOnlyTheClerksOwnWorkAndOpensAsOutPatient) {
    app::Shared().isAllowSlashing = true;
    app::Shared().SlashingForm = "1";
    frmMedComputationOPACR& w = OpenOn(kOutPatientClaim);
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000570B', 'CLERK', 'LB001', 'LB', '30', 100, 0), ('24000570B', 'CLERK', 'MED1', 'PH', '20', "
         "200, 0), ('24000570B', 'OTHER', 'LB001', 'LB', '30', 300, 0)");
    std::map<std::string, std::string> seen;
    std::vector<std::string> left;
    desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [&](compute::tagging::frmSlashing& t) {
        seen = {{"IdNum", t.IdNum}, {"PatientType", t.PatientType}, {"MedType", t.MedType}};
        left = Query("SELECT UserID || '/' || LocationID FROM main.Medic_DumpCompensable WHERE IDNum = '" +
                     std::string(kOutPatientClaim) + "' ORDER BY rowid");
        t.Unload();
    });
    w.cmdSlashing.UserClick();
    EXPECT_EQ(seen, (std::map<std::string, std::string>{
                        {"IdNum", kOutPatientClaim}, {"PatientType", "OUTPATIENT"}, {"MedType", "1"}}));
    EXPECT_EQ(left, (std::vector<std::string>{"OTHER/30"}));
    EXPECT_TRUE(w.Frame2.Enabled());
}

TEST_F(OutPatientSaveTest, RecomputeAsksThenHasTheServerRetagAndCloses) {
    frmMedComputationOPACR& w = Computed();
    testsupport::ProcSpy reslash("Medic_ReSlashing");
    desk.ExpectMsgBox(compute::common::RecomputeQuestion(), ui::vbYes, "Message");
    desk.ExpectMsgBox("Patient Recompute Slashing Successfully Done..!", ui::vbOK, "Message");
    w.cmdRecompute.Enabled(true);
    w.cmdRecompute.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(reslash.calls.size(), 1u);
    EXPECT_EQ(reslash.calls[0][0].Text(), kOutPatientClaim);
    EXPECT_EQ(reslash.calls[0][1].Text(), "CLERK");
    EXPECT_EQ(Audits("Click Recompute"), std::vector<std::string>{"CLERK: Adm#: 24000570B - Click Recompute [24000570B]"});
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(w.FirstICDRVS(), "");
}

// Distribution spreads what is stored: after a save that ran to its end, on the saved claim, with the
// window kept open; a refused save opens nothing.
TEST_F(OutPatientSaveTest, DistributionOpensOnlyAfterTheSave) {
    frmMedComputationOPACR& w = Computed();
    std::string distributed;
    std::string storedAtOpening;
    desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [&](rates::frmPHICAmountNew& d) {
        distributed = d.IdNum();
        storedAtOpening = One("SELECT MedDrug FROM main.tbMedActual WHERE IDNum = '24000570B'");
        d.Unload();
    });
    w.cmdDistribute.Visible(true);
    w.cmdDistribute.Enabled(true);
    w.cmdDistribute.UserClick();
    EXPECT_EQ(distributed, kOutPatientClaim);
    EXPECT_EQ(storedAtOpening, "2100");
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.CloseAfterSave);

    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '24000570B'");
    distributed.clear();
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    w.cmdDistribute.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(distributed, "");
    w.SaveCompleted = true;
}

// Manual allocation: the amount allocatable is the lesser of the bill (8,000.00, the three categories) and
// the case rates (4,200.00). Afterwards the allocation the window stored, 1,600.00 on a drugs line (not the
// clerk's tagged total, 800.00), is the drugs' share (within its bill of 4,000.00); nothing was allocated to
// the others' and the O.R.'s lines.
TEST_F(OutPatientSaveTest, ManualAllocationOffersTheLesserAmountThenSpreadsTheStoredAllocation) {
    frmMedComputationOPACR& w = Computed();
    Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, isCompensable) "
         "VALUES ('24000570B', 'CLERK', 'LB001', 'LB', '30', 500, 0), ('24000570B', 'CLERK', 'MED1', 'PH', '20', "
         "300, 0), ('24000570B', 'OTHER', 'LB001', 'LB', '30', 1000, 0)");
    rates::frmManualComputation* shown = nullptr;
    desk.OnModal<rates::frmManualComputation>("frmManualComputation", [&](rates::frmManualComputation& m) {
        shown = &m;
        Seed("INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '24000570B', 'MED1', 1600)");
        m.Unload();
    });
    w.Frame7.Visible(true);
    w.cmdManual.Visible(true);
    w.cmdManual.Enabled(true);
    w.cmdManual.UserClick();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->IdNum, kOutPatientClaim);
    EXPECT_EQ(shown->PatientType, "OUTPATIENT");
    EXPECT_EQ(shown->PackageID, "102");
    EXPECT_EQ(shown->PackageIDSecondary, "");
    EXPECT_DOUBLE_EQ(shown->PackageAmount, 4200);
    EXPECT_EQ(shown->Package, w.lblCaseRates(0).Caption());
    EXPECT_EQ(Column(2), (std::vector<std::string>{"1600.00", "0.00", "0.00", "1600.00"}));
    EXPECT_EQ(Column(4)[0], "1600.00");
    EXPECT_TRUE(w.cmdSave.Enabled());
}

// ---- Prints ------------------------------------------------------------------------------------------

struct ReportCase {
    const char* name;
    bool distributeSetting;
    const char* client;
    bool distributed;
    const char* firstPackage;
    int report, reportType;
};

class OutPatientReportChoice : public OutPatientSaveTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(OutPatientReportChoice, SectionsThreeAndFourTakeTheirLayout) {
    const ReportCase& c = GetParam();
    app::Shared().isAllowDistributeSlashing = c.distributeSetting;
    app::Shared().ClientName = c.client;
    const auto claim = compute::common::OutPatientPart34({kOutPatientClaim, kOutPatientClaim, "P"},
                                                         c.distributed, c.firstPackage);
    EXPECT_EQ(claim.WhatReport, c.report);
    EXPECT_EQ(claim.ReportType, c.reportType);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutPatientReportChoice,
    ::testing::Values(ReportCase{"NoDistributionSetting", false, "QTRV", true, "4", 73, 0},
                      ReportCase{"DistributedElsewhere", true, "KV", true, "4", 2, 0},
                      ReportCase{"QtrvNotDistributed", true, "QTRV", false, "4", 2, 0},
                      ReportCase{"QtrvDistributedPackage4", true, "QTRV", true, "4", 2, 1},
                      ReportCase{"QtrvDistributedOtherPackage", true, "QTRV", true, "102", 61, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Sections 3 and 4 save first and print the stored computation, the window kept open; the deduction is
// the insurer's total of the stored claim (4,200.00), the room the out-patient department.
TEST_F(OutPatientSaveTest, SectionsThreeAndFourPrintTheSavedComputation) {
    frmMedComputationOPACR& w = Computed();
    std::map<std::string, std::string> viewer;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        viewer = {{"WhatReport", std::to_string(v.WhatReport)}, {"IdNum", v.IdNum},
                  {"HospNum", v.HospNum},  {"RoomID", v.RoomID},
                  {"PatientName", v.PatientName}, {"UserID", v.UserID}};
        v.Unload();
    });
    w.cmdPrint34.Enabled(true);
    w.cmdPrint34.UserClick();
    EXPECT_EQ(viewer, (std::map<std::string, std::string>{{"WhatReport", "73"},
                                                          {"IdNum", kOutPatientClaim},
                                                          {"HospNum", "000170"},
                                                          {"RoomID", "OPD"},
                                                          {"PatientName", " TOLENTINO, ANDRES LUNA"},
                                                          {"UserID", "CLERK"}}));
    EXPECT_EQ(One("SELECT MedDrug FROM main.tbMedActual WHERE IDNum = '24000570B'"), "2100");
    EXPECT_TRUE(w.IsLoaded());
    w.SaveCompleted = true;
}

// An endorsed account takes no adjustment: sections 3 and 4 save nothing, tell the clerk so, and print the
// visit as stored.
TEST_F(OutPatientSaveTest, SectionsThreeAndFourOfAnEndorsedAccountPrintWhatIsStored) {
    frmMedComputationOPACR& w = Computed();
    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '24000570B'");
    const std::string before = One("SELECT count(*) FROM main.tbMedActual WHERE IDNum = '24000570B'");
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.",
                      ui::vbOK, "MESSAGE");
    bool printed = false;
    desk.OnModal<print::frmView>("frmView", [&printed](print::frmView& v) {
        printed = true;
        v.Unload();
    });
    w.cmdPrint34.Enabled(true);
    w.cmdPrint34.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(printed);
    EXPECT_EQ(One("SELECT count(*) FROM main.tbMedActual WHERE IDNum = '24000570B'"), before);
    w.SaveCompleted = true;
}

// With the supervisor's verification on, sections 3 and 4 ask once: the print's verification covers the
// save it runs. The log holds that one verification beside the save's own row, and no second one.
TEST_F(OutPatientSaveTest, SectionsThreeAndFourAskTheSupervisorOnce) {
    app::Shared().isAllowUserVerification = true;
    frmMedComputationOPACR& w = Computed();
    const std::size_t logsBefore = Logs().size();
    desk.OnModal<app::frmTransaction_UserValidation>("frmTransaction_UserValidation",
                                                     [&](app::frmTransaction_UserValidation& v) {
                                                         v.txtUserID.Text("SUPER");
                                                         v.txtAccessCode.Text("super");
                                                         v.cmdOK.Click();
                                                         if (v.IsLoaded()) v.Unload();
                                                     });
    desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
    w.cmdPrint34.Enabled(true);
    w.cmdPrint34.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.ModalShown(), (std::vector<std::string>{"frmTransaction_UserValidation", "frmView"}));
    EXPECT_EQ(One("SELECT MedDrug FROM main.tbMedActual WHERE IDNum = '24000570B'"), "2100");
    std::vector<std::string> written;
    const auto logs = Logs();
    for (std::size_t i = logsBefore; i < logs.size(); ++i)
        written.push_back(logs[i][0] + ": " + logs[i][1]);
    EXPECT_EQ(written, (std::vector<std::string>{"SUPER: OP Computation - Print Part 2 and 3",
                                                 "CLERK: Adm#: 24000570B - Click Save Computation"}));
    w.SaveCompleted = true;
}

TEST_F(OutPatientSaveTest, TheStatementOfChargesIsFilledFromTheOutPatientBill) {
    frmMedComputationOPACR& w = OpenOn(kOutPatientClaim);
    testsupport::ProcSpy clear("Medic_ChargesClearTable"), fill("Medic_ChargesPatientOP");
    int report = 0;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        report = v.WhatReport;
        v.Unload();
    });
    w.cmdCharges.UserClick();
    EXPECT_EQ(report, 1);
    ASSERT_EQ(clear.calls.size(), 1u);
    ASSERT_EQ(fill.calls.size(), 1u);
    EXPECT_EQ(fill.calls[0][0].Text(), kOutPatientClaim);
    EXPECT_EQ(fill.calls[0][1].Text(), "CLERK");
    w.SaveCompleted = true;
}

// ---- The tentative sections 3 and 4 -----------------------------------------------------------------

class OutPatientTentativeTest : public OutPatientSaveTest {
protected:
    std::string DumpRow(const std::string& user = "CLERK") {
        return One(
            "SELECT HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
            "MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR, CaseType, RVS, RUV, MemberType, "
            "isMaximize FROM main.Medic_DumpActual WHERE IDNum = '24000570B' AND UserID = '" +
            user + "'");
    }
    int WhatReport = 0;
    std::map<std::string, std::string> Viewer;
    void CatchViewer() {
        desk.OnModal<print::frmView>("frmView", [this](print::frmView& v) {
            WhatReport = v.WhatReport;
            Viewer = {{"IdNum", v.IdNum},
                      {"HospNum", v.HospNum},
                      {"RoomID", v.RoomID},
                      {"TotalDeduction", v.TotalDeduction},
                      {"UserID", v.UserID}};
            v.Unload();
        });
    }
};

// The amounts on the screen go into the clerk's work row, room and board 0 for an out-patient: the bill
// 4,000.00 / 2,500.00 / 1,500.00, the insurer 2,100.00 / 1,302.00 / 798.00, the patient 1,900.00 /
// 1,198.00 / 702.00 (see kOutPatientClaim). Nothing is saved, so the viewer's deduction is empty; the room is
// the out-patient department. A claim without an RVS code has a blank RUV: it is written as 0.
TEST_F(OutPatientTentativeTest, WritesTheScreensAmountsAndOpensTheReport) {
    frmMedComputationOPACR& w = Computed();
    w.optOrdinary.Value(true);
    CatchViewer();
    w.cmdTentative.Enabled(true);
    w.cmdTentative.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(WhatReport, 44);
    EXPECT_EQ(Viewer, (std::map<std::string, std::string>{{"IdNum", kOutPatientClaim},
                                                          {"HospNum", "000170"},
                                                          {"RoomID", "OPD"},
                                                          {"TotalDeduction", ""},
                                                          {"UserID", "CLERK"}}));
    EXPECT_EQ(DumpRow(), "000170|0|4000|2500|1500|0|2100|1302|798|0|1900|1198|702|O||0||");
    EXPECT_EQ(One("SELECT count(*) FROM main.tbMedActual WHERE IDNum = '24000570B'"), "0");
    EXPECT_TRUE(Audits("Save Computation").empty());
    EXPECT_FALSE(w.CloseAfterSave); // the next save leaves the window open
    w.SaveCompleted = true;
}

// A cell the clerk emptied counts 0.00, a typed amount is read whole (grouping included), and the RUV and
// RVS go as the labels show them; a second print replaces the clerk's row rather than adding one.
struct TentativeCellCase {
    const char* name;
    int row, col;
    const char* cell;
    const char* rvs;
    const char* ruv;
    const char* expected; // MedDrug, PatOthers, MedOR, RVS, RUV
};

class OutPatientTentativeCells : public OutPatientTentativeTest,
                                 public ::testing::WithParamInterface<TentativeCellCase> {};

TEST_P(OutPatientTentativeCells, TakesTheCellsAsTheyStand) {
    const TentativeCellCase& c = GetParam();
    frmMedComputationOPACR& w = Computed();
    CatchViewer();
    w.cmdTentative.Enabled(true);
    w.cmdTentative.UserClick();
    // The insurer's cells as the clerk types them; the patient's cell as it stands (the window works the
    // patient's shares out itself here, and an emptied cell is what the print must still read as 0).
    if (c.col == 3)
        w.geCompute.TextMatrix(c.row, c.col, c.cell);
    else
        ASSERT_TRUE(w.geCompute.UserEditCell(c.row, c.col, c.cell));
    w.lblRVS.Caption(c.rvs);
    w.lblRUV.Caption(c.ruv);
    CatchViewer();
    w.cmdTentative.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(One("SELECT MedDrug, PatOthers, MedOR, RVS, RUV FROM main.Medic_DumpActual WHERE IDNum = "
                  "'24000570B'"),
              c.expected);
    EXPECT_EQ(One("SELECT count(*) FROM main.Medic_DumpActual WHERE IDNum = '24000570B'"), "1");
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutPatientTentativeCells,
    ::testing::Values(
        TentativeCellCase{"BlankInsurerDrugs", 1, 2, "", "", "", "0|1198|798||0"},
        TentativeCellCase{"BlankPatientOthers", 2, 3, "  ", "", "", "2100|0|798||0"},
        TentativeCellCase{"GroupedInsurerOR", 3, 2, "1,250.50", "10060", "3.5", "2100|1198|1250.5|10060|3.5"},
        TentativeCellCase{"QuoteInRvs", 3, 2, "798.00", "O'NEIL", "12", "2100|1198|798|O'NEIL|12"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the report shows the member type and the maximize flag, they are written into the clerk's row
// only: another clerk's tentative row of the same claim keeps its own.
TEST_F(OutPatientTentativeTest, TheMemberTypeGoesIntoTheClerksRowOnly) {
    app::Shared().ClientName = "YQB";
    Seed("INSERT INTO main.Medic_DumpActual (IDNum, HospNum, UserID, MemberType, isMaximize, MedDrug) VALUES "
         "('24000570B', '000170', 'NURSE', '4', 0, 50)");
    frmMedComputationOPACR& w = Computed();
    w.chkMaximize.Value(ui::vbChecked);
    CatchViewer();
    w.cmdTentative.Enabled(true);
    w.cmdTentative.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(One("SELECT MemberType, isMaximize, MedDrug FROM main.Medic_DumpActual WHERE UserID = 'CLERK'"),
              std::to_string(w.cmbType.ListIndex() + 1) + "|True|2100");
    EXPECT_EQ(DumpRow("NURSE"), "000170||||||50||||||||||4|False");
    w.SaveCompleted = true;
}

// The member-type statement refused after the work row was replaced: the clerk is told, the report does
// not open, and the row of the earlier print stands whole.
TEST_F(OutPatientTentativeTest, AFailureLeavesTheEarlierRowAndOpensNothing) {
    frmMedComputationOPACR& w = Computed();
    CatchViewer();
    w.cmdTentative.Enabled(true);
    w.cmdTentative.UserClick();
    app::Shared().ClientName = "YQB";
    Seed("ALTER TABLE main.Medic_DumpActual RENAME COLUMN isMaximize TO isMaximized");
    ASSERT_TRUE(w.geCompute.UserEditCell(1, 2, "3000.00"));
    desk.ExpectMsgBox("ERROR : Invalid column name 'isMaximize'.", ui::vbOK);
    w.cmdTentative.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.ModalShown().size(), 1u); // the first print's viewer only
    EXPECT_EQ(One("SELECT MedDrug FROM main.Medic_DumpActual WHERE IDNum = '24000570B'"), "2100");
    EXPECT_EQ(One("SELECT count(*) FROM main.Medic_DumpActual WHERE IDNum = '24000570B'"), "1");
    w.SaveCompleted = true;
}

// ---- The main window ---------------------------------------------------------------------------------

// "Automatic Computation" on the Out-Patient list opens this window for a registration of the
// all-case-rate period; a save drops the row.
TEST_F(OutPatientSaveTest, TheMainWindowOpensItAndDropsTheRowAfterASave) {
    shell::RegisterWindows();
    auto& f = ui::Forms::Get<shell::frmMedicare>();
    f.Load();
    f.ssTabMed.Tab(1);
    ui::ListGrid& g = f.flexMSHList(1);
    g.Clear();
    g.Rows(4);
    const std::string ids[] = {"P24000571", kOutPatientClaim, "OTHER"};
    for (int r = 1; r <= 3; ++r)
        g.TextMatrix(r, 1, ids[r - 1]);
    g.Row(2);
    desk.OnModal("frmMedComputationOPACR", [&](ui::Form& form) {
        auto& w = dynamic_cast<frmMedComputationOPACR&>(form);
        EXPECT_EQ(w.IdNum(), kOutPatientClaim);
        ChooseListed(0, "A09");
        w.cmdSave.UserClick();
    });
    f.mnuAutomaticComputation_Click();
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmMedComputationOPACR"});
    std::vector<std::string> listed;
    for (int r = 1; r < g.Rows(); ++r)
        listed.push_back(g.TextMatrix(r, 1));
    EXPECT_EQ(listed, (std::vector<std::string>{"P24000571", "OTHER"}));
    EXPECT_EQ(One("SELECT MedDrug FROM main.tbMedActual WHERE IDNum = '24000570B'"), "2100");
}

// ---- What Save asks and what it stores ---------------------------------------------------------------

// A typed insurer share is held at its bill, not at the case rate: A09 claims 6,000.00 (4,200.00 for the
// hospital and 1,800.00 for the doctors), and drugs typed at their bill of 4,000.00 (with the O.R. at its
// 1,500.00) make a hospital share of 6,802.00, more than the case rate claims. The eClaims file refuses such
// a claim: Save and "Part 3 and 4" say so in their question, with the figures they store, and store it only
// on Yes; within the case rate nothing is asked.
struct AboveTheCaseRate {
    const char* name;
    const char* drugs; // typed into the drugs' insurer cell
    const char* orShare; // typed into the O.R.'s
    bool print;        // "Part 3 and 4" rather than Save
    int answer;        // 0: nothing asked
};

class OutPatientAboveTheCaseRate : public OutPatientSaveTest, public ::testing::WithParamInterface<AboveTheCaseRate> {
};

TEST_P(OutPatientAboveTheCaseRate, IsStoredOnlyOnceTheClerkIsToldTheFileWillRefuseIt) {
    const AboveTheCaseRate& c = GetParam();
    frmMedComputationOPACR& w = Computed();
    w.Loading = false;
    w.geCompute.SetFocus();
    ASSERT_TRUE(w.geCompute.UserEditCell(1, 2, c.drugs));
    ASSERT_TRUE(w.geCompute.UserEditCell(3, 2, c.orShare));
    EXPECT_TRUE(compute::common::GridViolations(w).empty());
    const rt::Money hospital = w.Model.TotalInsurer();
    std::vector<std::string> asked;
    desk.answer = [&](const std::string& text) -> std::optional<int> {
        asked.push_back(text);
        if (text.find("eClaims") != std::string::npos) return c.answer;
        return ui::vbYes; // the print's own questions
    };
    bool printed = false;
    if (c.print) {
        if (c.answer != ui::vbNo)
            desk.OnModal<print::frmView>("frmView", [&printed](print::frmView& v) {
                printed = true;
                v.Unload();
            });
        ASSERT_TRUE(w.cmdPrint34.Enabled());
        ASSERT_TRUE(w.cmdPrint34.UserClick());
    } else {
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
    }
    desk.answer = nullptr;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(printed, c.print && c.answer != ui::vbNo);
    std::vector<std::string> told;
    for (const std::string& text : asked)
        if (text.find("eClaims") != std::string::npos) told.push_back(text);
    if (c.answer == 0) {
        EXPECT_TRUE(told.empty()) << told.front();
    } else {
        ASSERT_EQ(told.size(), 1u) << "the clerk is asked once";
        EXPECT_EQ(told[0], "The hospital's share of " + rt::Format(hospital, "###,###,##0.00") +
                               " and the doctors' shares of 0.00 come to " + rt::Format(hospital, "###,###,##0.00") +
                               ", more than the case rates claimed come to (6,000.00): the eClaims file will refuse "
                               "this claim until the shares are lowered in this window.\n\nSave the computation as "
                               "it is?");
    }
    const bool stored = c.answer != ui::vbNo;
    if (stored) {
        const auto shares = Query("SELECT MedDrug, MedOthers, MedOR FROM main.tbMedActual WHERE IDNum = '24000570B'");
        ASSERT_EQ(shares.size(), 1u);
        double sum = 0;
        for (std::size_t at = 0, bar = 0; at <= shares[0].size(); at = bar + 1) {
            bar = shares[0].find('|', at);
            if (bar == std::string::npos) bar = shares[0].size();
            sum += rt::Val(shares[0].substr(at, bar - at));
        }
        EXPECT_NEAR(sum, hospital.ToDouble(), 0.005) << "what is saved is what was shown and told";
    } else {
        EXPECT_EQ(One("SELECT count(*) FROM main.tbMedActual WHERE IDNum = '24000570B' AND coalesce(UserID, '') <> ''"),
                  "0");
    }
    if (w.IsLoaded()) w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Shares, OutPatientAboveTheCaseRate,
    ::testing::Values(AboveTheCaseRate{"WithinTheCaseRate", "1000", "798", false, 0},
                      AboveTheCaseRate{"AboveSavedOnYes", "4000", "1500", false, ui::vbYes},
                      AboveTheCaseRate{"AboveNotSavedOnNo", "4000", "1500", false, ui::vbNo},
                      AboveTheCaseRate{"AbovePrintedOnYes", "4000", "1500", true, ui::vbYes},
                      AboveTheCaseRate{"AboveNotPrintedOnNo", "4000", "1500", true, ui::vbNo}),
    [](const auto& info) { return std::string(info.param.name); });

// A credit memo leaves every doctor without a share: Save asks nothing of the doctors' case shares (the
// figures it would name are not the ones it stores) and stores the doctors without a share. 24000530B
// LOPEZ, saved with D001's share of 350.00.
TEST_F(OutPatientSaveTest, UnderACreditMemoSaveAsksNothingOfTheDoctorsItStoresWithoutAShare) {
    // D001's accreditation runs well beyond today: no reminder on the way.
    Seed("UPDATE tbcoDoctor SET PHICExpireDate = '" + rt::UsDate(rt::Today().AddDays(400)) + "'");
    frmMedComputationOPACR& w = OpenOn("24000530B");
    w.Loading = false;
    ASSERT_EQ(rt::Trim(w.geDoctor.TextMatrix(1, 0)), "D001");
    // 90935 chosen again, and D001 given part of its doctors' fee: without the memo Save would ask of it.
    ChoosePicked(0, "90935", "106", 1);
    ASSERT_TRUE(w.geDoctor.UserEditCell(1, compute::common::colFirstCase, "300"));
    ASSERT_NE(compute::common::UngivenFeesMessage(compute::common::DoctorsFromGrid(w)), "");
    desk.ExpectMsgBox("Are you sure to issue CREDIT MEMO for this patient?", ui::vbYes);
    w.chkCM.Value(1);
    w.txtCM.Text("CM-0530");
    ASSERT_TRUE(w.cmdSave.Enabled());
    w.cmdSave.UserClick(); // an unexpected question fails the case
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded()) << "saved, the window closes";
    EXPECT_EQ(One("SELECT MedicarePF + 0 FROM main.tbMedDoctors WHERE IDNum = '24000530B' AND DocCode = 'D001'"), "0");
}

} // namespace
} // namespace computetest
