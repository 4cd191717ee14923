// The New-rules out-patient window's prints: "Part 3 and 4" saves first and prints what it stored, only after
// a save that ran to its end (report 2; where the hospital distributes, at QTRV a distributed claim on 61, or
// report 2 in its variant 1 for the package "4" the claim is stored with), the supervisor asked once for the
// print and its save; the tentative sections 3 and 4 of the screen's amounts (the dump's exact call, report
// 44, nothing saved); the statement of charges from the out-patient bill (report 1); the Medicare items
// (report 66: OutPatientChargesTest). Demo visits: demo/README.md; after every gesture the grid and the
// computation agree.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/ComputeShared.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/OutPatientRows.h"
#include "compute/common/Save.h"
#include "print/frmView.h"
#include "rates/frmPHICAmountNew.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

class NewOutPatientPrintTest : public WithViewedReports<NewOutPatientFixture> {};

// 12000653B CASTILLO, CLERK's computation under "I": "Part 3 and 4" saves first (the window stays open), then
// report 2 shows the stored claim: the insurer's total 6,000 + 3,000 + 1,200 = 10,200.00 and the doctors'
// 500.00, the patient's hospital number and the out-patient department. Save afterwards closes the window.
TEST_F(NewOutPatientPrintTest, SectionsThreeAndFourPrintWhatTheSaveStored) {
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    CatchViewer();
    ASSERT_TRUE(w.cmdPrint34.Enabled());
    ASSERT_TRUE(w.cmdPrint34.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].report, 2);
    EXPECT_EQ(viewed[0].reportType, 0);
    EXPECT_EQ(viewed[0].properties, (std::map<std::string, std::string>{{"IdNum", "12000653B"},
                                                                        {"UserID", "CLERK"},
                                                                        {"PatientName", w.lblPatInfo(0).Caption()},
                                                                        {"TotalDeduction", "10,200.00"},
                                                                        {"TotalPF", "500.00"},
                                                                        {"HospNum", "000943"},
                                                                        {"RoomID", "OPD"}}));
    EXPECT_EQ(ComputedLogOf(*conn, "12000653B").back(), "CLERK: Recompute without refreshing the Slashed Items!");
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the print");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
}

// ---- The report of sections 3 and 4 -----------------------------------------------------------------------

struct NewOpReportCase {
    const char* label;
    bool distributeSetting; // isAllowDistributeSlashing
    const char* client;
    bool distributed; // every item of the claim taking part carries the distribution
    const char* package; // the package the claim is stored with
    int report, reportType;
};

class NewOutPatientReportChoice : public NewOutPatientPrintTest,
                                  public ::testing::WithParamInterface<NewOpReportCase> {};

// 12000653B saved again and printed. Where the hospital distributes, a distributed claim prints on 61 at
// QTRV only (report 2 elsewhere), and one stored with the delivery package "4" on report 2 in its variant 1;
// where it does not distribute, report 2. The delivery package here is no longer active (the claim is
// computed without it and keeps it): what decides is the package the save stored.
TEST_P(NewOutPatientReportChoice, SectionsThreeAndFourTakeTheirLayout) {
    const NewOpReportCase& c = GetParam();
    app::Shared().isAllowDistributeSlashing = c.distributeSetting;
    app::Shared().ClientName = c.client;
    Seed("UPDATE tbMedPackage SET Status = 0 WHERE PackageID = '4';"
         "UPDATE tbMedActual SET PackageID = '" + std::string(c.package) + "' WHERE IDNum = '12000653B'");
    if (c.distributed)
        Seed("INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
             "isDistribute, PHICAmount) VALUES ('12000653B', 'MED653', 'PH', '20', '2', 0, 1, 0), "
             "('12000653B', 'LB001', 'LB', '30', '3', 0, 1, 2500)");
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    CatchViewer();
    ASSERT_TRUE(w.cmdPrint34.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].report, c.report);
    EXPECT_EQ(viewed[0].reportType, c.reportType);
    EXPECT_EQ(Scalar("SELECT PackageID FROM tbMedActual WHERE IDNum = '12000653B'"), c.package);
    ExpectSound("the print");
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewOutPatientReportChoice,
    ::testing::Values(NewOpReportCase{"NoDistributionSetting", false, "QTRV", true, "1", 2, 0},
                      NewOpReportCase{"DistributedElsewhere", true, "DEMO", true, "1", 2, 0},
                      NewOpReportCase{"QtrvDistributed", true, "QTRV", true, "1", 61, 0},
                      NewOpReportCase{"QtrvDeliveryPackage", true, "QTRV", true, "4", 2, 1},
                      NewOpReportCase{"QtrvNotDistributed", true, "QTRV", false, "4", 2, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Refusals -----------------------------------------------------------------------------------------------

// A save refused prints and distributes nothing: an endorsed account (told at the opening and again by the
// save) and another clerk's computation (SUPER's 12000658B). Neither command is on for them; reached all the
// same, each is refused by its save: no viewer or distribution opens, and what is stored stays as it was.
class NewOutPatientRefusedSave : public NewOutPatientPrintTest,
                                 public ::testing::WithParamInterface<OutPatientRefusedSaveCase> {};

TEST_P(NewOutPatientRefusedSave, NothingIsPrintedOrDistributed) {
    ExpectOpenedVisitRefusesItsSave<frmMedComputationOPNew>(
        desk, *conn, GetParam(),
        [this](const std::string& id) -> frmMedComputationOPNew& { return OpenOn(id); },
        [this](const std::string& after) { ExpectSound(after); });
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientRefusedSave,
                         ::testing::ValuesIn(OutPatientRefusedSaveCases("12000653B", "12000658B")),
                         OutPatientRefusedSaveName);

// Where the hospital verifies, "Part 3 and 4" asks the supervisor once, "OP Computation - Print Part 2 and
// 3", and that covers the save it runs; refused, nothing is saved and nothing printed.
TEST_F(NewOutPatientPrintTest, TheSupervisorIsAskedOnceForThePrintAndItsSave) {
    app::Shared().isAllowUserVerification = true;
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        app::Shared().UserValidated = true;
        viewed.clear();
        frmMedComputationOPNew& w = OpenOn("12000653B");
        ExpectSound("the opening");
        std::vector<std::string> remarks;
        desk.OnModal<app::frmTransaction_UserValidation>(
            "frmTransaction_UserValidation", [&](app::frmTransaction_UserValidation& v) {
                remarks.push_back(v.Remarks);
                v.txtUserID.Text(accepted ? "SUPER" : "CLERK");
                v.txtAccessCode.Text(accepted ? "super" : "wrong");
                v.cmdOK.Click();
                if (v.IsLoaded()) v.Unload();
            });
        if (accepted)
            CatchViewer();
        else
            desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(remarks, std::vector<std::string>{"OP Computation - Print Part 2 and 3"});
        EXPECT_EQ(viewed.size(), accepted ? 1u : 0u);
        EXPECT_EQ(w.SavedEntry(), accepted);
        EXPECT_EQ(ComputedLogOf(*conn, "12000653B").size(), accepted ? 2u : 1u);
        w.SaveCompleted = true;
        w.Unload();
    }
}

// ---- The tentative sections 3 and 4 -------------------------------------------------------------------------

// "Tentative Part 3 and 4" writes the screen's amounts into the clerk's work row with the exact call the
// report's procedure takes (room and board 0 in each group, plain decimals, the case letter, the RVS code and
// its units; a blank RUV as 0), opens report 44 and saves nothing. 12000653B shows its saved computation
// under "I" without an RVS; the next save leaves the window open. 12000657B GONZAGA, not computed, tagged in
// full, opens under "O" with the appendectomy's 90 units (the RVS caption as shown, with the blank its label
// sets before the server's code): drugs 1,200 and others 800 within their ceilings, the O.R. 5,000 of its
// 6,000 (the bracket of 81 to 200 units).
TEST_F(NewOutPatientPrintTest, TheTentativePrintDumpsTheScreenAndSavesNothing) {
    app::Shared().isAllowSlashing = true;
    // A hospital whose row names no tagging form: the opening keeps a claim's earlier tagging (form "1", the
    // demo's, clears it for a claim not computed yet).
    app::Shared().SlashingForm = "";
    struct Case {
        const char* idNum;
        const char* call;
        bool savedAfter; // the clerk saves after the print (Save on for the clerk's own computation)
    };
    const Case cases[] = {
        {"12000653B",
         "Medicare..Medic_InsertDumpActual '12000653B','000943', "
         "0,6000,3000,5000,0,6000,3000,1200,0,0,0,3800,'CLERK','I','',0",
         true},
        {"12000657B",
         "Medicare..Medic_InsertDumpActual '12000657B','000947', "
         "0,1200,800,6000,0,1200,800,5000,0,0,0,1000,'CLERK','O',' 44950',90",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idNum);
        viewed.clear();
        const std::string storedBefore = MedDrug(c.idNum);
        frmMedComputationOPNew& w = OpenOn(c.idNum);
        ExpectSound("the opening");
        ASSERT_TRUE(w.cmdTentative.Visible());
        ASSERT_TRUE(w.cmdTentative.Enabled());
        std::vector<std::string> sent;
        conn->SetStatementObserver([&sent](std::string_view sql) {
            if (sql.find("Medic_InsertDumpActual") != std::string_view::npos) sent.emplace_back(sql);
        });
        CatchViewer();
        ASSERT_TRUE(w.cmdTentative.UserClick());
        conn->SetStatementObserver(nullptr);
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(sent, std::vector<std::string>{c.call});
        ASSERT_EQ(viewed.size(), 1u);
        EXPECT_EQ(viewed[0].report, 44);
        EXPECT_EQ(viewed[0].properties["RoomID"], "OPD");
        EXPECT_EQ(MedDrug(c.idNum), storedBefore);
        EXPECT_FALSE(w.SavedEntry());
        ExpectSound("the tentative print");
        if (c.savedAfter) {
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_TRUE(w.IsLoaded()) << "the first save after a tentative print leaves the window open";
            EXPECT_TRUE(w.SavedEntry());
        }
        w.SaveCompleted = true;
        w.Unload();
    }
}

// At YQB the clerk's work row carries the member type (GSIS, 2) and the maximize box too.
TEST_F(NewOutPatientPrintTest, AtYqbTheTentativeRowCarriesTheMemberType) {
    app::Shared().ClientName = "YQB";
    frmMedComputationOPNew& w = OpenOn("12000653B");
    w.chkMaximize.Value(ui::vbChecked); // the box is shown where the hospital stores it; the report reads it
    CatchViewer();
    ASSERT_TRUE(w.cmdTentative.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(FirstColumnOf(*conn, "SELECT MemberType || '|' || (isMaximize + 0) FROM main.Medic_DumpActual "
                                   "WHERE IDNum = '12000653B' AND UserID = 'CLERK'"),
              std::vector<std::string>{"2|1"});
    w.SaveCompleted = true;
}

} // namespace
} // namespace computetest
