// The prints and the distribution of the older-schedule window: "Part 3 and 4" saves first and prints only
// a save that ran to its end (on report 2, 61 or 72 by the hospital's distribution and the package box),
// keeping the window open; the tentative print of the screen's amounts (report 44, nothing saved); the
// statement of charges (report 1) and the insurer's items (report 66); the distribution, after a completed
// save only. The demo claims are those of demo/README.md.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/OlderSavedFixture.h"
#include "compute/common/Print.h"
#include "compute/tagging/frmSlashing.h"
#include "print/frmView.h"
#include "rates/frmPHICAmountNew.h"
#include "shell/WindowCatalogue.h"

namespace computetest {
namespace {

class OlderPrintTest : public OlderSavedFixture {
protected:
    ReportsOfTheSourceTree reports_;

    // The next viewer shown: what it was given, with the claim's row as stored at that moment.
    std::map<std::string, std::string> viewer;
    void ExpectViewer(const std::string& idNum) {
        desk.OnModal<print::frmView>("frmView", [this, idNum](print::frmView& v) {
            viewer = {{"WhatReport", std::to_string(v.WhatReport)},
                      {"IdNum", v.IdNum},
                      {"PatientName", v.PatientName},
                      {"TotalDeduction", v.TotalDeduction},
                      {"HospNum", v.HospNum},
                      {"StoredBy", Actual(idNum, {"UserID"})["UserID"]}};
            v.Unload();
        });
    }
};

// ---- The report of sections 3 and 4 -----------------------------------------------------------------

struct OlderReportCase {
    const char* label;
    bool distributeSetting; // isAllowDistributeSlashing
    bool distributed;       // the insurer's amount was distributed over the items
    bool packageBox;        // "&Package" ticked
    int report;
};

class OlderReportChoice : public OlderPrintTest, public ::testing::WithParamInterface<OlderReportCase> {};

TEST_P(OlderReportChoice, SectionsThreeAndFourTakeTheirReport) {
    const OlderReportCase& c = GetParam();
    app::Shared().isAllowDistributeSlashing = c.distributeSetting;
    if (c.distributed)
        Seed("INSERT INTO Medic_Compensable (IDNum, Position, isCompensable, isDistribute) VALUES "
             "('08000305', '2', 0, 1)");
    frmMedComputation& w = OpenOn("08000305");
    if (c.packageBox) w.chkPackage.Value(ui::vbChecked);
    const compute::common::Part34 claim = w.Part34OfClaim();
    EXPECT_EQ(claim.WhatReport, c.report);
    EXPECT_EQ(claim.ReportType, 0);
    EXPECT_EQ(claim.Admission, "08000305");
    EXPECT_EQ(claim.IdNum, "08000305");
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderReportChoice,
                         ::testing::Values(OlderReportCase{"NoDistributionSetting", false, true, true, 2},
                                           OlderReportCase{"Distributed", true, true, false, 61},
                                           OlderReportCase{"DistributedLooksNotAtTheBox", true, true, true, 61},
                                           OlderReportCase{"PackageBox", true, false, true, 72},
                                           OlderReportCase{"Neither", true, false, false, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Printing after the save ---------------------------------------------------------------------------

// 08000305 GUEVARRA, computed again by the clerk: "Part 3 and 4" saves what the grid shows, then prints
// report 2 of the stored claim (the viewer finds it saved, with the insurer's total as stored), and the
// window stays open; the next Save saves again and closes it.
TEST_F(OlderPrintTest, PartThreeAndFourSavesThenPrintsWhatItStored) {
    frmMedComputation& w = OpenOn("08000305");
    ComputeAgain(w);
    ASSERT_TRUE(w.cmdPrint34.Enabled());
    const std::vector<std::string> shown = Shown();
    ExpectViewer("08000305");
    ASSERT_TRUE(w.cmdPrint34.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("08000305"), shown);
    // The insurer's total of the hospital bill as the save stored it, formatted as the report prints it.
    double insurer = 0;
    for (std::size_t i = 4; i < 8; ++i)
        insurer += std::stod(shown[i]);
    EXPECT_EQ(viewer, (std::map<std::string, std::string>{{"WhatReport", "2"},
                                                          {"IdNum", "08000305"},
                                                          {"PatientName", w.lblPatInfo(0).Caption()},
                                                          {"TotalDeduction", rt::Format(insurer, "###,###,##0.00")},
                                                          {"HospNum", "000905"},
                                                          {"StoredBy", "CLERK"}}));
    EXPECT_EQ(ComputedLog("08000305").back(), "CLERK: Recompute without refreshing the Slashed Items!");
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(w.CloseAfterSave);
    ExpectSound("the print");

    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(SaveAudits().size(), 2u);
}

// A save refused inside "Part 3 and 4": nothing is written, and the next save leaves the window open. An
// endorsed account (08000311, which the opening tells of too) takes no adjustment: the clerk is told so and
// sections 3 and 4 of what is stored are printed all the same, on report 2. The unpaid bill of a claim the
// hospital does not claim (08000310) prints nothing: the clerk can settle it and print what the window shows.
struct RefusedPrintCase {
    const char* label;
    const char* idNum;
    const char* refusal;
    bool toldAtOpening;
    bool prints;
};

class OlderRefusedPrint : public OlderPrintTest, public ::testing::WithParamInterface<RefusedPrintCase> {};

TEST_P(OlderRefusedPrint, NothingIsPrinted) {
    const RefusedPrintCase& c = GetParam();
    if (c.toldAtOpening) desk.ExpectMsgBox(c.refusal);
    frmMedComputation& w = OpenOn(c.idNum);
    const std::vector<std::string> stored = Stored(c.idNum), log = ComputedLog(c.idNum);
    desk.ExpectMsgBox(c.refusal);
    if (c.prints) ExpectViewer(c.idNum);
    w.cmdPrint34_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(desk.ModalShown(), c.prints ? std::vector<std::string>{"frmView"} : std::vector<std::string>{});
    if (c.prints) {
        EXPECT_EQ(viewer["WhatReport"], "2");
        EXPECT_EQ(viewer["IdNum"], c.idNum);
    }
    EXPECT_EQ(Stored(c.idNum), stored);
    EXPECT_EQ(ComputedLog(c.idNum), log);
    EXPECT_EQ(SaveAudits(), std::vector<std::string>{});
    EXPECT_FALSE(w.CloseAfterSave);
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderRefusedPrint,
    ::testing::Values(RefusedPrintCase{"Endorsed", "08000311",
                                       "You cannot make any adjustments in this account because its already been "
                                       "endorsed. Kindly asked permission from VORA to Adjust the Account.",
                                       true, true},
                      RefusedPrintCase{"UnpaidBill", "08000310", "This patient has an unpaid bill! ", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// "Tentative Part 3 and 4": the screen's amounts into the clerk's work row, report 44, nothing saved; the
// next save leaves the window open.
TEST_F(OlderPrintTest, TheTentativePrintShowsTheScreenAndSavesNothing) {
    frmMedComputation& w = OpenOn("08000302");
    ComputeAgain(w);
    ASSERT_TRUE(w.cmdTentative.Visible());
    ExpectViewer("08000302");
    ASSERT_TRUE(w.cmdTentative.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(viewer["WhatReport"], "44");
    EXPECT_EQ(viewer["StoredBy"], "");
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(Rows("SELECT (ActualRoomBoard + 0) || '/' || (ActualDrug + 0) || '/' || (MedRoomBoard + 0) || '/' || "
                   "CaseType FROM main.Medic_DumpActual WHERE IDNum = '08000302' AND UserID = 'CLERK'"),
              std::vector<std::string>{shown[0] + "/" + shown[1] + "/" + shown[4] + "/I"});
    EXPECT_FALSE(w.CloseAfterSave);

    w.cmdSave_Click();
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded()) << "the save after a tentative print leaves the window open";
    w.SaveCompleted = true;
}

// "Print &Charges" (report 1, the charges work table filled first) and "&Medicare Items" (report 66).
TEST_F(OlderPrintTest, TheChargesAndTheInsurersItems) {
    frmMedComputation& w = OpenOn("08000302");
    ExpectViewer("08000302");
    ASSERT_TRUE(w.cmdCharges.UserClick());
    EXPECT_EQ(viewer["WhatReport"], "1");
    EXPECT_NE(Scalar("SELECT count(*) FROM tbMedRepCharges WHERE IDNum = '08000302'"), "0");
    ExpectViewer("08000302");
    ASSERT_TRUE(w.cmdMedItems.UserClick());
    EXPECT_EQ(viewer["WhatReport"], "66");
    EXPECT_EQ(viewer["PatientName"], w.lblPatInfo(0).Caption());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    w.SaveCompleted = true;
}

// "&Distribute" (where the hospital distributes): the distribution opens only after a save that ran to its
// end, on the stored computation, and the window stays open; an endorsed account opens nothing.
TEST_F(OlderPrintTest, TheDistributionOpensOnlyAfterACompletedSave) {
    app::Shared().isAllowDistributeSlashing = true;
    frmMedComputation& w = OpenOn("08000305");
    ComputeAgain(w);
    EXPECT_TRUE(w.cmdDistribute.Visible());
    EXPECT_FALSE(w.cmdTentative.Visible());
    // "&Distribute": the computation log's last row as the distribution window finds it, none when it
    // is not expected to open (the desk fails a window nobody expects).
    auto distribute = [&](bool opens) {
        std::optional<std::string> logged;
        if (opens)
            desk.OnModal<rates::frmPHICAmountNew>("frmPHICAmountNew", [&](rates::frmPHICAmountNew& d) {
                EXPECT_EQ(d.IdNum(), "08000305");
                logged = ComputedLog("08000305").back();
                d.Unload();
            });
        w.cmdDistribute_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return logged;
    };
    EXPECT_EQ(distribute(true), std::optional<std::string>("CLERK: Recompute without refreshing the Slashed Items!"));
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the distribution");

    Seed("UPDATE tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '08000305'");
    desk.ExpectMsgBox("You cannot make any adjustments in this account because its already been endorsed. Kindly "
                      "asked permission from VORA to Adjust the Account.");
    EXPECT_EQ(distribute(false), std::nullopt);
    EXPECT_EQ(desk.ModalShown(), std::vector<std::string>{"frmPHICAmountNew"}) << "opened once, after the save";
    w.SaveCompleted = true;
}

} // namespace

// ---- From the main window ----------------------------------------------------------------------------------

namespace {

class OlderPrintRoadTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        SeedCeilingsOf2008([this](const std::string& sql) { Seed(sql); });
    }
    ReportsOfTheSourceTree reports_;
};

// 08000311 NAVARRO, the account endorsed, from the Discharge list, at a hospital that does not tag and at
// one that tags (where the clerk tags the charges first): the opening tells the clerk the account takes no
// adjustment; Save stays off, "&Part 3 and 4" is on, tells the clerk again and prints report 2 of the claim
// as stored; nothing is saved.
class OlderEndorsedPrintRoad : public OlderPrintRoadTest, public ::testing::WithParamInterface<bool> {};
TEST_P(OlderEndorsedPrintRoad, PartThreeAndFourPrintsTheStoredClaimWithoutSaving) {
    const char* endorsed = "You cannot make any adjustments in this account because its already been endorsed. "
                           "Kindly asked permission from VORA to Adjust the Account.";
    if (GetParam()) TaggingHospital("1");
    Find(kDischarge, "000911"); // NAVARRO's hospital number
    ASSERT_TRUE(Listed(kDischarge, 3, "08000311"));
    auto stored = [this] {
        return Scalar("SELECT count(*) FROM tbMedActual WHERE IDNum = '08000311'") + "/" +
               Scalar("SELECT count(*) FROM tbMedDoctors WHERE IDNum = '08000311'") + "/" +
               Scalar("SELECT sum(MedicarePF) FROM tbMedDoctors WHERE IDNum = '08000311'") + "/" +
               Scalar("SELECT count(*) FROM tbMedLogs WHERE remarks LIKE '%Save Computation'");
    };
    const std::string storedBefore = stored();
    std::string report;
    desk.ExpectMsgBox(endorsed);
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_FALSE(w.cmdSave.Enabled());
        if (GetParam()) {
            // Nothing tagged, nothing to print yet: the clerk tags the charges first.
            EXPECT_FALSE(w.cmdPrint34.Enabled());
            desk.OnModal<compute::tagging::frmSlashing>("frmSlashing", [](compute::tagging::frmSlashing& t) {
                TagEveryLineBut(t, {});
            });
            ASSERT_TRUE(w.cmdSlashing.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_FALSE(w.cmdSave.Enabled());
        }
        ASSERT_TRUE(w.cmdPrint34.Enabled());
        desk.ExpectMsgBox(endorsed);
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            report = std::to_string(v.WhatReport);
            EXPECT_EQ(v.IdNum, "08000311");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded()) << "the print keeps the window open";
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        w.UnloadWithoutAsking();
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(report, "2");
    EXPECT_EQ(stored(), storedBefore) << "nothing is saved";
}
INSTANTIATE_TEST_SUITE_P(Hospitals, OlderEndorsedPrintRoad, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Tags" : "DoesNotTag"); });

// 08000302 DELOS SANTOS from the Discharge list: "Automatic Computation", the case type chosen again,
// "&Part 3 and 4" saves and prints report 2 of the claim it stored and leaves the window open; "&Close"
// asks nothing (saved as shown). Saved, the claim is on the Computed list; opened from there, the window
// shows the shares as saved.
TEST_F(OlderPrintRoadTest, PartThreeAndFourFromTheMainWindowSavesPrintsAndReopensAsSaved) {
    Find(kDischarge, "000902"); // DELOS SANTOS's hospital number
    ASSERT_TRUE(Listed(kDischarge, 3, "08000302"));
    std::vector<std::string> shown;
    std::string report, storedBy;
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        ASSERT_TRUE(w.optIntensive.Value());
        ASSERT_TRUE(w.optIntensive.UserClick());
        ASSERT_TRUE(w.cmdPrint34.Enabled());
        for (int r = 1; r <= 4; ++r)
            shown.push_back(w.geCompute.TextMatrix(r, compute::common::kMedicare));
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            report = std::to_string(v.WhatReport);
            storedBy = Scalar("SELECT UserID FROM tbMedActual WHERE IDNum = '08000302'");
            v.Unload();
        });
        ASSERT_TRUE(w.cmdPrint34.UserClick());
        EXPECT_TRUE(w.IsLoaded()) << "the print keeps the window open";
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        // Saved as shown: closing asks nothing.
        ASSERT_TRUE(w.cmdCancel.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(report, "2");
    EXPECT_EQ(storedBy, "CLERK");
    EXPECT_TRUE(shell::WindowCatalogue::Get("frmMedComputation", "SavedEntry").ToBool());

    Find(kComputed, "DELOS SANTOS");
    ASSERT_TRUE(Listed(kComputed, 1, "08000302"));
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        std::vector<std::string> again;
        for (int r = 1; r <= 4; ++r)
            again.push_back(w.geCompute.TextMatrix(r, compute::common::kMedicare));
        EXPECT_EQ(again, shown);
        EXPECT_EQ(w.GetCase(), "I");
        desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
        ASSERT_TRUE(w.cmdCancel.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace computetest
