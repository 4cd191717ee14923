// Saving the older-schedule computation: the computation row by "Hosp Claim" (quoted for a hospital claim,
// the amounts bare otherwise), its flags and classification and nothing of the case-rate, package, credit
// memo or operation-type columns; the statement of account of a claim the hospital does not claim; the
// doctors' 'MF' lines at QTRV; the guards (an endorsed account, an unpaid bill); a failure part-way; another
// clerk's computation; and what a reopening shows. The demo claims are those of demo/README.md (08000301 to
// 08000314); after every gesture the grid and the computation agree, and what is stored is what was shown.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "compute/MainWindowRoad.h"
#include "compute/OlderSavedFixture.h"
#include "compute/common/Save.h"
#include "shell/WindowCatalogue.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

class OlderSaveTest : public OlderSavedFixture {};

// The arguments of each call, as text, with whether each was sent quoted.
std::vector<std::string> ArgumentsOf(const testsupport::ProcSpy& spy, std::size_t call = 0) {
    std::vector<std::string> v;
    if (spy.calls.size() <= call) return v;
    for (const auto& a : spy.calls[call])
        v.push_back((a.AsText() ? "'" : "") + a.Text());
    return v;
}

// ---- The computation row by "Hosp Claim" --------------------------------------------------------------

struct HospClaimCase {
    const char* label;
    bool hospitalClaims;
    const char* procedure; // the computation row's procedure
    const char* isPTB;
};

class OlderSaveByHospClaim : public OlderSaveTest, public ::testing::WithParamInterface<HospClaimCase> {};

// 08000302 DELOS SANTOS, "I", not computed: the clerk computes it, chooses "Hosp Claim" and saves. The row
// holds exactly what the grid showed, the case type "I", the member type, the log says "Computed!", one
// audit row; nothing of a package, the case-rate columns, a credit memo or an operation type is written,
// and the window closes.
TEST_P(OlderSaveByHospClaim, TheRowHoldsWhatTheGridShowed) {
    const HospClaimCase& c = GetParam();
    Settle("08000302"); // so that "No" is not refused for the unpaid bill
    frmMedComputation& w = OpenOn("08000302");
    ExpectSound("the opening");
    ASSERT_EQ(w.GetCase(), "I");
    ComputeAgain(w);
    ASSERT_TRUE(w.optPTB(c.hospitalClaims ? 1 : 0).UserClick());
    ExpectSound("Hosp Claim");
    const std::vector<std::string> shown = Shown();
    testsupport::ProcSpy row(c.procedure), cm("Medic_SaveCM");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    ASSERT_EQ(row.calls.size(), 1u);
    const std::vector<std::string> args = ArgumentsOf(row);
    if (c.hospitalClaims) {
        // 19 arguments, all quoted: the late code 1, the patient kind 1, no RUV, no RVS.
        ASSERT_EQ(args.size(), 19u);
        for (std::size_t i = 2; i < 14; ++i)
            EXPECT_EQ(args[i], "'" + shown[i - 2]) << "amount " << i - 1;
        EXPECT_EQ(std::vector<std::string>(args.begin() + 14, args.end()),
                  (std::vector<std::string>{"'CLERK", "'1", "'1", "'0", "'"}));
    } else {
        // 17 arguments, the twelve amounts and the RUV bare.
        ASSERT_EQ(args.size(), 17u);
        for (std::size_t i = 2; i < 14; ++i)
            EXPECT_EQ(args[i], shown[i - 2]) << "amount " << i - 1;
        EXPECT_EQ(args[15], "0");
    }
    EXPECT_EQ(Stored("08000302"), shown);
    EXPECT_EQ(Actual("08000302", {"UserID", "CaseType", "isPTB", "PackageID", "PackageIDSecondary", "FirstICDRVS",
                                  "SecondICDRVS", "OperationType", "isCataract", "FirstMultiplier"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"},
                                                  {"CaseType", "I"},
                                                  {"isPTB", c.isPTB},
                                                  {"PackageID", ""},
                                                  {"PackageIDSecondary", ""},
                                                  {"FirstICDRVS", ""},
                                                  {"SecondICDRVS", ""},
                                                  {"OperationType", ""},
                                                  {"isCataract", ""},
                                                  {"FirstMultiplier", ""}}));
    EXPECT_TRUE(cm.calls.empty());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedCM WHERE IDNum = '08000302'"), "0");
    EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedPatient WHERE IDNum = '08000302'"), "1");
    EXPECT_EQ(ComputedLog("08000302"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_EQ(SaveAudits(), std::vector<std::string>{"CLERK: Adm#: 08000302 - Click Save Computation"});
    EXPECT_EQ(ClaimDoctors("08000302"), std::vector<std::string>{"D001/P 4000 0"});
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_FALSE(w.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderSaveByHospClaim,
                         ::testing::Values(HospClaimCase{"Yes", true, "Medic_SaveActualComputation_New", "Y"},
                                           HospClaimCase{"No", false, "Medic_SaveActualComputationNew", "N"}),
                         [](const auto& info) { return std::string(info.param.label); });

// 08000305 GUEVARRA, saved by CLERK, with columns only other schedules' saves write (a package, case-rate
// codes, an operation type, the cataract mark, a credit memo): saved again, the older save leaves every one
// of them as it was and writes the computation over its own columns. Reopened, the window shows what was
// saved.
TEST_F(OlderSaveTest, ASaveAgainLeavesTheOtherSchedulesColumnsAndReopensAsSaved) {
    Seed("UPDATE tbMedActual SET PackageID = '505', FirstICDRVS = 'J18.9', OperationType = '3', isCataract = 1 "
         "WHERE IDNum = '08000305'");
    Seed("INSERT INTO tbMedCM (IDNum, CMNumber) VALUES ('08000305', 'CM-1')");
    frmMedComputation& w = OpenOn("08000305");
    ExpectSound("the opening");
    ComputeAgain(w);
    const std::vector<std::string> shown = Shown();
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(Stored("08000305"), shown);
    EXPECT_EQ(Actual("08000305", {"PackageID", "FirstICDRVS", "OperationType", "isCataract + 0"}),
              (std::map<std::string, std::string>{
                  {"PackageID", "505"}, {"FirstICDRVS", "J18.9"}, {"OperationType", "3"}, {"isCataract + 0", "1"}}));
    EXPECT_EQ(Scalar("SELECT CMNumber FROM tbMedCM WHERE IDNum = '08000305'"), "CM-1");
    EXPECT_EQ(ComputedLog("08000305").back(), "CLERK: Recompute without refreshing the Slashed Items!");

    frmMedComputation& again = OpenOn("08000305");
    ExpectSound("the reopening");
    EXPECT_EQ(Shown(), Stored("08000305"));
    EXPECT_EQ(again.GetCase(), "I");
    EXPECT_EQ(again.cmbType.ListIndex(), 1); // GSIS
    again.SaveCompleted = true; // closing asks nothing of the test
}

// ---- The statement of account and the bill -----------------------------------------------------------

// At a hospital that tags charges, a claim saved as the hospital's own gets its statement of account
// written again; one the hospital does not claim loses the statement an earlier save left.
TEST_F(OlderSaveTest, TheStatementGoesWithAClaimTheHospitalDoesNotClaim) {
    app::Shared().isAllowSlashing = true;
    for (bool hospitalClaims : {true, false}) {
        SCOPED_TRACE(hospitalClaims ? "Hosp Claim Yes" : "Hosp Claim No");
        Seed("DELETE FROM tbMedSOA WHERE IDNum = '08000305'; "
             "INSERT INTO tbMedSOA (RevenueID, IDNum, ItemID, PHICAmount) VALUES ('PH', '08000305', 'OLD', 999)");
        Settle("08000305");
        frmMedComputation& w = OpenOn("08000305");
        ComputeAgain(w);
        ASSERT_TRUE(w.optPTB(hospitalClaims ? 1 : 0).UserClick());
        testsupport::ProcSpy statement("Medic_SavePHICSOA");
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_TRUE(w.SavedEntry());
        EXPECT_EQ(statement.calls.size(), hospitalClaims ? 1u : 0u);
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedSOA WHERE IDNum = '08000305' AND ItemID = 'OLD'"), "0");
        if (!hospitalClaims) EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedSOA WHERE IDNum = '08000305'"), "0");
        Seed("DELETE FROM billing.tbCashORMaster WHERE IDNum = '08000305'");
    }
}

// At QTRV the save takes the doctors' 'MF' lines off the bill; the other lines stay.
TEST_F(OlderSaveTest, AtQtrvTheDoctorsMfLinesGo) {
    app::Shared().ClientName = "QTRV";
    frmMedComputation& w = OpenOn("08000305");
    ComputeAgain(w);
    Seed("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('08000305', 'MF', 'D001', 800), ('08000305', 'MD', 'MS1', 300)");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(Rows("SELECT RevenueID FROM billing.tbBillDailyBill WHERE IDNum = '08000305' AND RevenueID IN "
                   "('MF', 'MD')"),
              std::vector<std::string>{"MD"});
}

// ---- Refusals and failures ---------------------------------------------------------------------------

struct RefusalCase {
    const char* label;
    const char* idNum;
    const char* message;
    bool endorsed; // the opening tells of the endorsed account too, with the same message
};

const char* const kEndorsedMessage =
    "You cannot make any adjustments in this account because its already been endorsed. Kindly asked permission "
    "from VORA to Adjust the Account.";

class OlderSaveRefusal : public OlderSaveTest, public ::testing::WithParamInterface<RefusalCase> {};

// An endorsed account (08000311, invoice INV-080311) and a claim the hospital does not claim on an unpaid
// bill (08000310): the clerk is told, nothing is written (no log row, no audit row, the computation as it
// was) and the window stays open.
TEST_P(OlderSaveRefusal, NothingIsWritten) {
    const RefusalCase& c = GetParam();
    if (c.endorsed) desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE");
    frmMedComputation& w = OpenOn(c.idNum);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    const std::vector<std::string> before = Stored(c.idNum);
    const std::vector<std::string> logBefore = ComputedLog(c.idNum);
    if (c.endorsed)
        desk.ExpectMsgBox(c.message, ui::vbOK, "MESSAGE", ui::vbOKOnly | ui::vbInformation);
    else
        desk.ExpectMsgBox(c.message, ui::vbOK, std::nullopt, ui::vbOKOnly);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored(c.idNum), before);
    EXPECT_EQ(ComputedLog(c.idNum), logBefore);
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the refusal");
    w.SaveCompleted = true;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderSaveRefusal,
    ::testing::Values(RefusalCase{"Endorsed", "08000311", kEndorsedMessage, true},
                      RefusalCase{"UnpaidBill", "08000310", "This patient has an unpaid bill! ", false}),
    [](const auto& info) { return std::string(info.param.label); });

// The server refuses a statement half-way (the doctors' fees): the computation saved before stays whole,
// nothing of the log or the audit is kept, the clerk reads the reason and the window stays open; the same
// save goes through once nothing refuses it.
TEST_F(OlderSaveTest, AFailurePartWayLeavesThePreviousComputationWhole) {
    frmMedComputation& w = OpenOn("08000305");
    ComputeAgain(w);
    const std::vector<std::string> before = Stored("08000305");
    const std::vector<std::string> logBefore = ComputedLog("08000305");
    const std::vector<std::string> doctorsBefore = ClaimDoctors("08000305");
    ASSERT_TRUE(w.optPTB(0).UserClick()); // "No": the row would be written bare, with 'N'
    Settle("08000305");
    {
        testsupport::ProcSpy refuse("Medic_SaveDoctorPF", "Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        desk.ExpectMsgBox("ERROR : Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(Stored("08000305"), before);
    EXPECT_EQ(Actual("08000305", {"isPTB"})["isPTB"], "Y");
    EXPECT_EQ(ClaimDoctors("08000305"), doctorsBefore);
    EXPECT_EQ(ComputedLog("08000305"), logBefore);
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the failed save");

    const std::vector<std::string> shown = Shown();
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_EQ(Stored("08000305"), shown);
    EXPECT_EQ(Actual("08000305", {"isPTB"})["isPTB"], "N");
}

// Two clerks: 08000306 is SUPER's computation, and CLERK's save of it is refused; 08000305 is CLERK's, and
// SUPER saves it on another workstation while CLERK's window is open: CLERK's save is refused there too.
// Neither changes what was stored.
TEST_F(OlderSaveTest, AnotherClerksComputationIsNeverSavedOver) {
    struct {
        const char* idNum;
        const char* savedMeanwhile; // SUPER's save on another workstation after the opening ("" none)
    } const cases[] = {{"08000306", ""},
                       {"08000305", "UPDATE tbMedActual SET UserID = 'SUPER', MedDrug = 6000 WHERE IDNum = '08000305'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        frmMedComputation& w = OpenOn(c.idNum);
        ExpectSound("the opening");
        if (*c.savedMeanwhile) {
            ComputeAgain(w);
            Seed(c.savedMeanwhile);
        } else {
            EXPECT_FALSE(w.cmdSave.Enabled()) << "nothing that writes another clerk's computation is on";
        }
        const std::vector<std::string> stored = Stored(c.idNum);
        desk.ExpectMsgBox(compute::common::NotOwnComputationMessage(c.idNum), ui::vbOK, "MESSAGE",
                          ui::vbOKOnly | ui::vbInformation);
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored(c.idNum), stored);
        EXPECT_EQ(Actual(c.idNum, {"UserID"})["UserID"], "SUPER");
        EXPECT_FALSE(w.SavedEntry());
        w.SaveCompleted = true; // closing asks nothing of the test
        w.Unload();
    }
}

} // namespace

// ---- From the main window ----------------------------------------------------------------------------------

namespace {

class OlderSaveRoadTest : public MainWindowRoad {
protected:
    void SetUp() override {
        MainWindowRoad::SetUp();
        SeedCeilingsOf2008([this](const std::string& sql) { Seed(sql); });
    }
};

// Where Save is open at the opening: at a hospital that does not tag, for a claim nobody computed
// (08000302) and for the clerk's own computation (08000305), not for another clerk's (08000306); at a
// hospital that tags, by the clerk's tagging alone: not for the claim nobody computed (it waits for its
// tagging), nor for the clerk's own computation without the clerk's charges tagged, but for that
// computation once the clerk has tagged its charges.
TEST_F(OlderSaveRoadTest, SaveIsOpenAtTheOpeningWhereTheClaimIsTheClerksToSave) {
    const std::string tagged = "INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, LocationID, Amount, "
                               "isCompensable, QtyAllowed, AmountAllowed) VALUES "
                               "('08000305', 'CLERK', 'D001', 'PH', '20', 4000, 0, 1, 4000)";
    struct {
        const char* hospNum;
        const char* idNum;
        bool tags;
        bool clerkTagged; // the clerk's charges of the claim tagged (kept for the cases after)
        bool saveOpen;
    } const cases[] = {{"000902", "08000302", false, false, true}, {"000905", "08000305", false, false, true},
                       {"000906", "08000306", false, false, false}, {"000902", "08000302", true, false, false},
                       {"000905", "08000305", true, false, false}, {"000905", "08000305", true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.idNum) + (c.tags ? " at a hospital that tags" : "") +
                     (c.clerkTagged ? ", the clerk's charges tagged" : ""));
        app::Shared().isAllowSlashing = c.tags;
        if (c.clerkTagged) Seed(tagged);
        Find(kDischarge, c.hospNum);
        ASSERT_TRUE(Listed(kDischarge, 3, c.idNum));
        Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
            EXPECT_EQ(w.cmdSave.Enabled(), c.saveOpen);
            desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
            ASSERT_TRUE(w.cmdCancel.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// 08000302 DELOS SANTOS from the Discharge list, at a hospital that does not tag: "&Save" saves what the
// window shows and closes it; the main window reads SavedEntry, and the claim is on the Computed list.
TEST_F(OlderSaveRoadTest, SaveFromTheMainWindowStoresWhatTheWindowShows) {
    Find(kDischarge, "000902");
    ASSERT_TRUE(Listed(kDischarge, 3, "08000302"));
    std::vector<std::string> shown;
    Compute<frmMedComputation>("frmMedComputation", [&](frmMedComputation& w) {
        EXPECT_EQ(compute::common::GridViolations(w), std::vector<std::string>{});
        for (int col : {compute::common::kActualHB, compute::common::kMedicare, compute::common::kPatient})
            for (int r = 1; r <= 4; ++r)
                shown.push_back(rt::PlainNumber(rt::CDbl(w.geCompute.TextMatrix(r, col))));
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(shell::WindowCatalogue::Get("frmMedComputation", "SavedEntry").ToBool());
    const std::vector<std::string> columns{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                           "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",
                                           "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR"};
    auto row = ComputationRow(*conn, "08000302", columns);
    std::vector<std::string> stored;
    for (const std::string& c : columns)
        stored.push_back(row[c]);
    EXPECT_EQ(stored, shown);
    Find(kComputed, "DELOS SANTOS");
    EXPECT_TRUE(Listed(kComputed, 1, "08000302"));
}

} // namespace
} // namespace computetest
