// The older-schedule out-patient window's prints: "Part 3 and 4" saves first and prints what it stored
// (report 2, or 61 for a distributed claim where the hospital distributes), only after a save that ran to its
// end; the tentative sections 3 and 4 of the screen's amounts (the dump's exact call, report 44, nothing
// saved); the statement of charges from the out-patient bill (report 1); the Medicare items (report 66). The
// report the out-patient windows choose, by the visit's rules, is one table. Demo visits: demo/README.md.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/OlderOutPatientFixture.h"
#include "compute/OutPatientRows.h"
#include "compute/common/Print.h"
#include "compute/common/Save.h"
#include "print/frmView.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::common::OutPatientReports;

// ---- The report of sections 3 and 4, by the visit's rules -------------------------------------------------

struct ReportByRulesCase {
    const char* name;
    OutPatientReports reports;
    bool distributeSetting;
    const char* client;
    bool distributed;
    const char* firstPackage;
    int report, reportType;
};

class OutPatientReportByRules : public OlderOutPatientFixture,
                                public ::testing::WithParamInterface<ReportByRulesCase> {};

// Where the hospital does not distribute, the visits before the all-case-rate date print report 2 (the
// all-case-rate layout 73 is the all-case-rate window's alone); where it does, the older schedule prints a
// distributed claim on 61 at every hospital, the New rules only at QTRV (package "4": report 2's variant 1).
// A variant chosen for an earlier print is never passed on.
TEST_P(OutPatientReportByRules, SectionsThreeAndFourTakeTheirLayout) {
    const ReportByRulesCase& c = GetParam();
    app::Shared().isAllowDistributeSlashing = c.distributeSetting;
    app::Shared().ClientName = c.client;
    compute::common::Part34 earlier{"08000352B", "08000352B", "P"};
    earlier.ReportType = 1;
    const auto claim = compute::common::OutPatientPart34(earlier, c.distributed, c.firstPackage, c.reports);
    EXPECT_EQ(claim.WhatReport, c.report);
    EXPECT_EQ(claim.ReportType, c.reportType);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutPatientReportByRules,
    ::testing::Values(
        ReportByRulesCase{"OlderNoDistribution", OutPatientReports::OlderSchedule, false, "QTRV", true, "", 2,
                          0},
        ReportByRulesCase{"OlderDistributed", OutPatientReports::OlderSchedule, true, "DEMO", true, "", 61,
                          0},
        ReportByRulesCase{"OlderDistributedAtQtrv", OutPatientReports::OlderSchedule, true, "QTRV", true, "4",
                          61, 0},
        ReportByRulesCase{"OlderNotDistributed", OutPatientReports::OlderSchedule, true, "DEMO", false, "", 2,
                          0},
        ReportByRulesCase{"NewNoDistribution", OutPatientReports::NewRules, false, "QTRV", true, "4", 2, 0},
        ReportByRulesCase{"NewDistributedElsewhere", OutPatientReports::NewRules, true, "DEMO", true, "102",
                          2, 0},
        ReportByRulesCase{"NewQtrvPackage4", OutPatientReports::NewRules, true, "QTRV", true, "4", 2, 1},
        ReportByRulesCase{"NewQtrvOtherPackage", OutPatientReports::NewRules, true, "QTRV", true, "102", 61,
                          0},
        ReportByRulesCase{"NewQtrvNotDistributed", OutPatientReports::NewRules, true, "QTRV", false, "4", 2,
                          0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The window's prints ----------------------------------------------------------------------------------

class OlderOutPatientPrintTest : public WithViewedReports<OlderOutPatientFixture> {};

// 08000352B BAUTISTA, CLERK's computation: the clerk lowers the insurer's drugs to 4,000.00 and prints.
// The save runs first (the window stays open), then report 2 shows the stored claim: the insurer's total
// 4,000 + 3,000 + 1,200 = 8,200.00 and the doctors' 504.00 + 151.20 = 655.20, the patient's hospital
// number and the out-patient department. Save afterwards closes the window.
TEST_F(OlderOutPatientPrintTest, SectionsThreeAndFourPrintWhatTheSaveStored) {
    frmMedComputationOP& w = OpenOn("08000352B");
    ExpectSound("the opening");
    ASSERT_TRUE(w.geCompute.UserEditCell(1, compute::common::kMedicare, "4000.00"));
    ExpectSound("the insurer's drugs typed");
    CatchViewer();
    ASSERT_TRUE(w.cmdPrint34.Enabled());
    ASSERT_TRUE(w.cmdPrint34.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].report, 2);
    EXPECT_EQ(viewed[0].reportType, 0);
    EXPECT_EQ(viewed[0].properties,
              (std::map<std::string, std::string>{{"IdNum", "08000352B"},
                                                  {"UserID", "CLERK"},
                                                  {"PatientName", w.lblPatInfo(0).Caption()},
                                                  {"TotalDeduction", "8,200.00"},
                                                  {"TotalPF", "655.20"},
                                                  {"HospNum", "000922"},
                                                  {"RoomID", "OPD"}}));
    EXPECT_EQ(MedDrug("08000352B"), "4000");
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the print");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
}

// Where the hospital distributes the insurer's amount over the items, a claim whose items all carry the
// distribution prints on 61 (its charges prepared for it); one without, or distributed over some items
// only, on 2.
TEST_F(OlderOutPatientPrintTest, ADistributedClaimPrintsOnItsOwnReport) {
    app::Shared().isAllowDistributeSlashing = true;
    struct Case {
        const char* name;
        const char* drugsFlag; // the drugs' row, stored first; none: no rows
        bool distributed;
    } cases[] = {{"not distributed", nullptr, false}, {"the others only", "0", false}, {"every item", "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("DELETE FROM Medic_Compensable WHERE IDNum = '08000352B'");
        if (c.drugsFlag)
            Seed(std::string("INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, "
                             "isCompensable, isDistribute, PHICAmount) VALUES ('08000352B', 'MED352', 'PH', '20', "
                             "'2', 0, ") +
                 c.drugsFlag + ", 0), ('08000352B', 'LB001', 'LB', '30', '3', 0, 1, 3000)");
        viewed.clear();
        frmMedComputationOP& w = OpenOn("08000352B");
        CatchViewer();
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(viewed.size(), 1u);
        EXPECT_EQ(viewed[0].report, c.distributed ? 61 : 2);
        // The distributed layout reads the visit's charges by category from the print's work rows, which
        // the print prepares for this clerk (laboratory and X-ray together under the others).
        if (c.distributed) {
            EXPECT_EQ(FirstColumnOf(*conn, "SELECT Category || ' ' || CAST(Amount AS INTEGER) FROM "
                                           "main.tbMedRepPart34Charges WHERE IDNum = '08000352B' AND "
                                           "UserID = 'CLERK' ORDER BY Category"),
                      (std::vector<std::string>{"2 5000", "3 3000", "4 4000"}));
        }
        w.SaveCompleted = true;
        w.Unload();
    }
}

// A save refused prints and distributes nothing: an endorsed account (told at the opening and again by the
// save) and another clerk's computation (SUPER's 08000353B). Neither command is on for them; reached all the
// same, each is refused by its save: no viewer or distribution opens, and what is stored stays as it was.
class OlderOutPatientRefusedSave : public OlderOutPatientPrintTest,
                                   public ::testing::WithParamInterface<OutPatientRefusedSaveCase> {};

TEST_P(OlderOutPatientRefusedSave, NothingIsPrintedOrDistributed) {
    ExpectOpenedVisitRefusesItsSave<frmMedComputationOP>(
        desk, *conn, GetParam(), [this](const std::string& id) -> frmMedComputationOP& { return OpenOn(id); },
        [this](const std::string& after) { ExpectSound(after); });
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderOutPatientRefusedSave,
                         ::testing::ValuesIn(OutPatientRefusedSaveCases("08000352B", "08000353B")),
                         OutPatientRefusedSaveName);

// "Tentative Part 3 and 4" writes the screen's amounts into the clerk's work row with the exact call the
// report's procedure takes (room and board 0 in each group, plain decimals, the case letter, the RVS and its
// units), opens report 44 (the totals of what is stored: nothing changes there) and saves nothing; the next
// save leaves the window open.
TEST_F(OlderOutPatientPrintTest, TheTentativePrintDumpsTheScreenAndSavesNothing) {
    frmMedComputationOP& w = OpenOn("08000352B");
    ExpectSound("the opening");
    ASSERT_TRUE(w.geCompute.UserEditCell(1, compute::common::kMedicare, "4,250.50"));
    ExpectSound("the insurer's drugs typed");
    ASSERT_TRUE(w.cmdTentative.Visible());
    std::vector<std::string> sent;
    conn->SetStatementObserver([&sent](std::string_view sql) {
        if (sql.find("Medic_InsertDumpActual") != std::string_view::npos) sent.emplace_back(sql);
    });
    CatchViewer();
    ASSERT_TRUE(w.cmdTentative.UserClick());
    conn->SetStatementObserver(nullptr);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(sent, std::vector<std::string>{"Medicare..Medic_InsertDumpActual '08000352B','000922', "
                                             "0,5000,3000,4000,0,4250.5,3000,1200,0,749.5,0,2800,'CLERK','I',"
                                             "'19101',12.6"});
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].report, 44);
    EXPECT_EQ(viewed[0].properties["TotalDeduction"], "8,700.00");
    EXPECT_EQ(viewed[0].properties["RoomID"], "OPD");
    EXPECT_EQ(MedDrug("08000352B"), "4500");
    EXPECT_EQ(ComputedLogOf(*conn, "08000352B"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_FALSE(w.SavedEntry());

    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded()) << "the first save after a tentative print leaves the window open";
    EXPECT_EQ(MedDrug("08000352B"), "4250.5");
    w.SaveCompleted = true;
}

// At YQB the clerk's work row carries the member type (GSIS, 2) and the maximize box too.
TEST_F(OlderOutPatientPrintTest, AtYqbTheTentativeRowCarriesTheMemberType) {
    app::Shared().ClientName = "YQB";
    frmMedComputationOP& w = OpenOn("08000352B");
    CatchViewer();
    ASSERT_TRUE(w.cmdTentative.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(FirstColumnOf(*conn, "SELECT MemberType || '|' || (isMaximize + 0) FROM main.Medic_DumpActual "
                                   "WHERE IDNum = '08000352B' AND UserID = 'CLERK'"),
              std::vector<std::string>{"2|0"});
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
