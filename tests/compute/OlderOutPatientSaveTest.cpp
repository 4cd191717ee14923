// Saving the older-schedule out-patient computation: the registration's computation row through the claim
// object (patient kind 2, room and board 0), its flags ("Hosp Claim", cataract, "Maximize"), the case and
// member type, the late-submission code, the computation log, the doctors' rows, the adjustment permission
// used up, one audit row; the statement of account and the compensable items where the hospital tags; the
// doctors' 'MF' lines at QTRV; the refusals (another clerk's computation, an endorsed account, a cell that is
// no amount) and a failure part-way, each leaving the stored computation as it was. The demo visits are
// those of demo/README.md (08000351B to 08000358B); after every gesture the grid and the computation agree.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Shared.h"
#include "compute/ComputeShared.h"
#include "compute/OlderOutPatientFixture.h"
#include "compute/OutPatientRows.h"
#include "compute/common/Save.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

using compute::common::kActualHB;
using compute::common::kMedicare;
using compute::common::kPatient;

// The twelve amounts of the computation row, room and board first in each group.
const std::vector<std::string> kAmountColumns{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR",
                                              "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",
                                              "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR"};

class OlderOutPatientSaveTest : public OlderOutPatientFixture {
protected:
    // The amounts as stored ("" without a row), and as the window shows them, as the save writes amounts
    // (room and board 0: an out-patient has none).
    std::vector<std::string> Stored(const std::string& idNum) {
        const auto row = ComputationRow(*conn, idNum, kAmountColumns);
        std::vector<std::string> v;
        for (const std::string& c : kAmountColumns) {
            const auto it = row.find(c);
            v.push_back(it == row.end() ? "" : it->second);
        }
        return v;
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> v;
        for (int col : {kActualHB, kMedicare, kPatient}) {
            v.push_back("0");
            for (int r = 1; r <= 3; ++r)
                v.push_back(rt::PlainNumber(rt::AmountOrZero(Window().geCompute.TextMatrix(r, col))));
        }
        return v;
    }
    std::map<std::string, std::string> Actual(const std::string& idNum,
                                              const std::vector<std::string>& columns) {
        return ComputationRow(*conn, idNum, columns);
    }
    std::vector<std::string> Rows(const std::string& sql) { return FirstColumnOf(*conn, sql); }
    std::vector<std::string> ComputedLog(const std::string& idNum) { return ComputedLogOf(*conn, idNum); }
    std::vector<std::string> SaveAudits() {
        return Rows(
            "SELECT userid || ': ' || remarks FROM main.tbMedLogs WHERE remarks LIKE '%Save Computation' "
            "ORDER BY rowid");
    }
    // The claim's doctors ("code/role actual share") and the actual fees the save keeps beside them.
    std::vector<std::string> ClaimDoctors(const std::string& idNum) {
        return Rows("SELECT DocCode || '/' || ifnull(DocType, '') || ' ' || (ActualPF + 0) || ' ' || "
                    "(MedicarePF + 0) "
                    "FROM main.tbMedDoctors WHERE IDNum = '" +
                    idNum + "' ORDER BY DocCode");
    }
    std::vector<std::string> ActualDoctors(const std::string& idNum) {
        return Rows("SELECT DoctorID || ' ' || (ActualPF + 0) FROM main.tbMedActualDoctor WHERE IDNum = '" +
                    idNum + "' ORDER BY DoctorID");
    }
    std::string IsAdjust(const std::string& idNum) {
        return Scalar("SELECT isAdjust + 0 FROM patient_data.tbOutPatient WHERE IDNum = '" + idNum + "'");
    }
    // The clerk is not asked on closing a window the test leaves open.
    void LeaveOpen(frmMedComputationOP& w) { w.SaveCompleted = true; }
};

// ---- What a save stores -----------------------------------------------------------------------------------

struct StoredRowCase {
    const char* label;
    bool hospitalClaims; // "Hosp Claim" Yes
    bool lateFiled; // the hospital files late submissions (isAllowLateSubmission), "Late Submission" ticked
    bool cataract;  // "Cataract" Yes
    bool maximizeStored; // the hospital stores "Maximize" (isAllowMaximize), the box ticked
    const char *isPTB, *filing, *isCataract, *isMaximize;
};

class OlderOutPatientStoredRow : public OlderOutPatientSaveTest,
                                 public ::testing::WithParamInterface<StoredRowCase> {};

// 08000352B BAUTISTA, CLERK's computation under "I" (GSIS, RVS 19101 at 12.6 units): bills 5,000 / 3,000 /
// 4,000, the insurer 4,500 / 3,000 / 1,200, the patient 500 / 0 / 2,800; the surgeon D003 504.00 of 6,000 and
// the anesthesiologist D002 151.20 of 2,000. Opened again, the clerk sets the flags and saves: the row holds
// the shown amounts (room and board 0, patient kind 2, the RUV and RVS), the flags by the options and the
// settings, the case type "I", member type 2; the log says it was computed again by the same clerk, the
// doctors are stored as shown, the account's adjustment permission is used up, one audit row; no package
// and no credit memo are written; the window closes with SavedEntry.
TEST_P(OlderOutPatientStoredRow, TheRowHoldsWhatTheWindowShows) {
    const StoredRowCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowLateSubmission = c.lateFiled;
    s.isAllowMaximize = c.maximizeStored;
    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = '', isAdjust = 1 WHERE IDNum = '08000352B'");
    frmMedComputationOP& w = OpenOn("08000352B");
    ExpectSound("the opening");
    ASSERT_EQ(Shown(), (std::vector<std::string>{"0", "5000", "3000", "4000", "0", "4500", "3000", "1200",
                                                 "0", "500", "0", "2800"}));
    ASSERT_EQ(w.GetCase(), "I");
    ASSERT_EQ(w.cmbType.ListIndex(), 1);
    ASSERT_TRUE(w.optPTB(c.hospitalClaims ? 1 : 0).UserClick());
    ExpectSound("Hosp Claim");
    ASSERT_TRUE(w.optCataract(c.cataract ? 0 : 1).UserClick());
    ExpectSound("Cataract");
    if (c.lateFiled && !w.chkLate.Value()) ASSERT_TRUE(w.chkLate.UserClick());
    if (c.maximizeStored) ASSERT_TRUE(w.chkMaximize.UserClick());
    ExpectSound("the marks");
    const std::vector<std::string> shown = Shown();
    testsupport::ProcSpy memo("Medic_SaveCM");
    ASSERT_TRUE(w.cmdSave.Enabled());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    EXPECT_EQ(Stored("08000352B"), shown);
    EXPECT_EQ(Actual("08000352B", {"UserID", "PatientKind", "RUV", "RVS", "CaseType", "isPTB",
                                   "LateSubmission", "isCataract + 0", "isMaximize + 0", "PackageID"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"},
                                                  {"PatientKind", "2"},
                                                  {"RUV", "12.6"},
                                                  {"RVS", "19101"},
                                                  {"CaseType", "I"},
                                                  {"isPTB", c.isPTB},
                                                  {"LateSubmission", c.filing},
                                                  {"isCataract + 0", c.isCataract},
                                                  {"isMaximize + 0", c.isMaximize},
                                                  {"PackageID", ""}}));
    EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedPatient WHERE IDNum = '08000352B'"), "2");
    EXPECT_EQ(ComputedLog("08000352B"),
              (std::vector<std::string>{"CLERK: Computed!",
                                        "CLERK: Recompute without refreshing the Slashed Items!"}));
    EXPECT_EQ(ClaimDoctors("08000352B"), (std::vector<std::string>{"D002/A 2000 151.2", "D003/S 6000 504"}));
    EXPECT_EQ(ActualDoctors("08000352B"), (std::vector<std::string>{"D002 2000", "D003 6000"}));
    EXPECT_EQ(IsAdjust("08000352B"), "0");
    EXPECT_EQ(SaveAudits(), std::vector<std::string>{"CLERK: Adm#: 08000352B - Click Save Computation"});
    EXPECT_TRUE(memo.calls.empty());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedCM WHERE IDNum = '08000352B'"), "0");
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_FALSE(w.IsLoaded());
}

// The filing code: 2 for a late submission the hospital files, else 1 for "Hosp Claim" Yes and 2 for No.
// "Maximize" is stored only where the hospital keeps it (0 where it does not store the box).
INSTANTIATE_TEST_SUITE_P(
    Cases, OlderOutPatientStoredRow,
    ::testing::Values(StoredRowCase{"HospClaim", true, false, false, false, "Y", "1", "0", "0"},
                      StoredRowCase{"NotHospClaim", false, false, false, false, "N", "2", "0", "0"},
                      StoredRowCase{"LateCataractMaximized", true, true, true, true, "Y", "2", "1", "1"}),
    [](const auto& info) { return std::string(info.param.label); });

// 08000351B AQUINO, not computed, at a hospital that does not tag: Save opens with the case type; the first
// save creates the registration's row with what the window shows and logs "Computed!"; saved again from a
// new opening at a hospital that tags, the refresh box ticked and unticked again, it logs the refreshed
// recomputation.
TEST_F(OlderOutPatientSaveTest, AFirstSaveCreatesTheRowAndTheLogFollowsTheRefreshBox) {
    frmMedComputationOP& w = OpenOn("08000351B");
    ExpectSound("the opening");
    EXPECT_FALSE(w.cmdSave.Enabled()) << "a billed visit opens without a case type: nothing computed yet";
    ASSERT_TRUE(w.optOrdinary.UserClick());
    ASSERT_TRUE(w.cmdSave.Enabled());
    const std::vector<std::string> shown = Shown();
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Stored("08000351B"), shown);
    EXPECT_EQ(Actual("08000351B", {"UserID", "PatientKind"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"}, {"PatientKind", "2"}}));
    EXPECT_EQ(ComputedLog("08000351B"), std::vector<std::string>{"CLERK: Computed!"});

    // Reopened at a hospital that tags, where the refresh box is shown: the visit is the clerk's own.
    app::Shared().isAllowSlashing = true;
    frmMedComputationOP& again = OpenOn("08000351B");
    ExpectSound("the reopening");
    EXPECT_EQ(Shown(), Stored("08000351B"));
    ASSERT_TRUE(again.chkRecompute.UserClick());
    ASSERT_TRUE(again.chkRecompute.UserClick()); // unticked again: the refresh was asked all the same
    ASSERT_TRUE(again.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ComputedLog("08000351B").back(), "CLERK: Recompute with refreshing the Slashed Items!");
}

// The row is filed under the patient of the registration the window opened, even when the suite's patient
// component was given another registration meanwhile (a window opened over this one reads its own into it).
TEST_F(OlderOutPatientSaveTest, TheRowKeepsThePatientOfTheOpenedRegistration) {
    frmMedComputationOP& w = OpenOn("08000352B");
    ExpectSound("the opening");
    ASSERT_TRUE(app::PatientObject().clsOutPatient.OpenOutPatient("08000351B"));
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_EQ(Actual("08000352B", {"HospNum"})["HospNum"], "000922");
}

// A registration the suite does not find shows no number in the header: the save files the computation
// under the claim's own number, not under an empty one.
TEST_F(OlderOutPatientSaveTest, AnUnknownRegistrationIsSavedUnderTheClaimsNumber) {
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberType) VALUES ('08000399B', '', '1')");
    desk.ExpectMsgBox(
        "No bill of this claim was found in billing, so its late submission could not be checked. "
        "Please tick LATE SUBMISSION if the claim is filed late.");
    frmMedComputationOP& w = OpenOn("08000399B");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectSound("the opening");
    EXPECT_EQ(rt::Trim(w.lblPatInfo(2).Caption()), "");
    ASSERT_TRUE(w.cmdSave.Enabled());
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_EQ(Actual("08000399B", {"UserID", "PatientKind"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"}, {"PatientKind", "2"}}));
    EXPECT_EQ(ComputedLog("08000399B"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_EQ(SaveAudits(), std::vector<std::string>{"CLERK: Adm#: 08000399B - Click Save Computation"});
}

// ---- The statement of account and the bill ----------------------------------------------------------------

class OlderOutPatientStatement : public OlderOutPatientSaveTest,
                                 public ::testing::WithParamInterface<OutPatientStatementCase> {};

// 08000352B saved again: where the hospital tags, the statement of account is written again (the
// distributed one once the amount was distributed; the plain one for the third tagging form) and the
// compensable items are made again from the saver's tagging (from everyone's at QTRV; not for the third
// form); where it does not tag, neither. At QTRV the doctors' 'MF' lines leave the out-patient bill.
TEST_P(OlderOutPatientStatement, TheStatementAndItemsFollowTheTagging) {
    const OutPatientStatementCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowSlashing = c.tags;
    s.SlashingForm = c.form;
    s.ClientName = c.client;
    Seed("INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
         "isDistribute, "
         "PHICAmount) VALUES ('08000352B', 'MED352', 'PH', '20', '2', 0, " +
         std::string(c.distributed ? "1" : "0") + ", 4500), ('08000352B', 'OLD', 'PH', '20', '2', 1, 0, 0)");
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('08000352B', 'MF', 'D003', 800)");
    frmMedComputationOP& w = OpenOn("08000352B");
    ExpectSound("the opening");
    StatementCalls calls;
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(calls.Called(), StatementCalls::Expected("08000352B", c.statement, c.items));
    // The compensable rows are made again only where the items' procedure ran.
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '08000352B' AND Code = 'OLD'"),
              *c.items ? "0" : "1");
    EXPECT_EQ(
        Scalar(
            "SELECT count(*) FROM billing.tbBillOPDailyOut WHERE IDNum = '08000352B' AND RevenueID = 'MF'"),
        std::string(c.client) == "QTRV" ? "0" : "1");
    EXPECT_EQ(
        Scalar(
            "SELECT count(*) FROM billing.tbBillOPDailyOut WHERE IDNum = '08000352B' AND RevenueID = 'PH'"),
        "1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderOutPatientStatement,
    ::testing::Values(OutPatientStatementCase{"NoTagging", false, "1", "DEMO", false, "", ""},
                      OutPatientStatementCase{"Plain", true, "1", "DEMO", false, "Medic_SavePHICSOA",
                                    "Medic_AutoComputeNonCompensable"},
                      OutPatientStatementCase{"Distributed", true, "1", "DEMO", true, "Medic_SavePHICSOANew",
                                    "Medic_AutoComputeNonCompensable"},
                      OutPatientStatementCase{"ThirdForm", true, "3", "DEMO", true, "Medic_SavePHICSOA", ""},
                      OutPatientStatementCase{"Qtrv", true, "2", "QTRV", false, "Medic_SavePHICSOA",
                                    "Medic_AutoComputeNonCompensableNew"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Refusals and failures --------------------------------------------------------------------------------

const char* const kEndorsed = "You cannot make any adjustments in this account because its already been "
                              "endorsed. Kindly asked permission "
                              "from VORA to Adjust the Account.";

// An endorsed account (an invoice, no adjustment allowed) is refused with its message before anything is
// written: no log row, no audit row, the computation as it was; the window stays open. With the adjustment
// allowed the same account is saved and the permission used up.
TEST_F(OlderOutPatientSaveTest, AnEndorsedAccountIsRefusedUntilVoraAllowsOneAdjustment) {
    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-352', isAdjust = 0 WHERE IDNum = "
         "'08000352B'");
    desk.ExpectMsgBox(kEndorsed, ui::vbOK, "MESSAGE");
    frmMedComputationOP& w = OpenOn("08000352B");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectSound("the opening");
    const std::vector<std::string> before = Stored("08000352B");
    ASSERT_TRUE(w.optPTB(0).UserClick());
    desk.ExpectMsgBox(kEndorsed, ui::vbOK, "MESSAGE", ui::vbOKOnly | ui::vbInformation);
    w.cmdSave_Click(); // Save is off for an endorsed account; the save refuses it by itself too
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("08000352B"), before);
    EXPECT_EQ(Actual("08000352B", {"isPTB"})["isPTB"], "Y");
    EXPECT_EQ(ComputedLog("08000352B"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the refusal");
    LeaveOpen(w);
    w.Unload();

    Seed("UPDATE patient_data.tbOutPatient SET isAdjust = 1 WHERE IDNum = '08000352B'");
    frmMedComputationOP& allowed = OpenOn("08000352B");
    ASSERT_TRUE(allowed.cmdSave.Enabled());
    ASSERT_TRUE(allowed.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(allowed.SavedEntry());
    EXPECT_EQ(IsAdjust("08000352B"), "0");
}

// Two clerks: 08000353B is SUPER's computation, so nothing that writes it is on for CLERK, and CLERK's save
// of it (by any route) is refused; 08000354B is CLERK's, and SUPER saves it on another workstation while
// CLERK's window is open: CLERK's save is refused there too. Neither changes what SUPER stored.
TEST_F(OlderOutPatientSaveTest, AnotherClerksComputationIsNeverSavedOver) {
    struct {
        const char* idNum;
        const char* savedMeanwhile; // SUPER's save on another workstation after the opening ("" none)
    } const cases[] = {
        {"08000353B", ""},
        {"08000354B", "UPDATE tbMedActual SET UserID = 'SUPER', MedDrug = 1000 WHERE IDNum = '08000354B'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        frmMedComputationOP& w = OpenOn(c.idNum);
        ExpectSound("the opening");
        if (*c.savedMeanwhile) {
            EXPECT_TRUE(w.cmdSave.Enabled());
            Seed(c.savedMeanwhile);
        } else {
            EXPECT_FALSE(w.cmdSave.Enabled());
            EXPECT_FALSE(w.cmdPrint34.Enabled());
            EXPECT_FALSE(w.cmdDistribute.Enabled());
        }
        const std::vector<std::string> stored = Stored(c.idNum);
        const std::vector<std::string> log = ComputedLog(c.idNum);
        desk.ExpectMsgBox(compute::common::NotOwnComputationMessage(c.idNum), ui::vbOK, "MESSAGE",
                          ui::vbOKOnly | ui::vbInformation);
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored(c.idNum), stored);
        EXPECT_EQ(ComputedLog(c.idNum), log);
        EXPECT_EQ(Actual(c.idNum, {"UserID"})["UserID"], "SUPER");
        EXPECT_FALSE(w.SavedEntry());
        ExpectSound("the refusal");
        LeaveOpen(w);
        w.Unload();
    }
}

// An insurer's cell typed as no amount is refused as the clerk leaves it, and the cell keeps its amount; a
// cell that holds no amount all the same (as a step left it) is refused by the save by name, before anything
// is written. The amount typed right is saved.
TEST_F(OlderOutPatientSaveTest, ACellThatIsNoAmountIsRefused) {
    frmMedComputationOP& w = OpenOn("08000354B");
    ExpectSound("the opening");
    const std::vector<std::string> before = Stored("08000354B");
    desk.ExpectMsgBox("Medicare of Drugs: \"1,1OO.OO\" is not an amount.", ui::vbOK);
    w.geCompute.UserEditCell(1, kMedicare, "1,1OO.OO");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(w.geCompute.TextMatrix(1, kMedicare), "1200.00");
    ExpectSound("the refused typing");

    w.geCompute.TextMatrix(1, kMedicare, "1,1OO.OO");
    desk.ExpectMsgBox("Medicare of Drugs: \"1,1OO.OO\" is not an amount.", ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("08000354B"), before);
    EXPECT_EQ(ComputedLog("08000354B"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_TRUE(w.IsLoaded());

    ASSERT_TRUE(w.geCompute.UserEditCell(1, kMedicare, "1100.00"));
    ExpectSound("the amount typed again");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual("08000354B", {"MedDrug", "PatDrug"}),
              (std::map<std::string, std::string>{{"MedDrug", "1100"}, {"PatDrug", "100"}}));
}

// A claim whose stored member type is none of the list's shows none chosen; its save stores no member type
// (the claim keeps its own), where "0" would make it no member at all.
TEST_F(OlderOutPatientSaveTest, NoMemberTypeChosenKeepsTheClaimsOwn) {
    Seed("UPDATE tbMedPatient SET MemberType = '9' WHERE IDNum = '08000354B'");
    frmMedComputationOP& w = OpenOn("08000354B");
    ExpectSound("the opening");
    ASSERT_EQ(w.cmbType.ListIndex(), -1);
    testsupport::ProcSpy memberType("Medic_UpdateMemberType");
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(memberType.calls.empty());
    EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedPatient WHERE IDNum = '08000354B'"), "9");
}

// The server refuses a statement half-way (the doctors' fees): the computation saved before stays whole,
// nothing of the log or the audit is kept, the clerk reads the reason and the window stays open; the same
// save goes through once nothing refuses it.
TEST_F(OlderOutPatientSaveTest, AFailurePartWayLeavesThePreviousComputationWhole) {
    frmMedComputationOP& w = OpenOn("08000352B");
    ExpectSound("the opening");
    const std::vector<std::string> before = Stored("08000352B");
    const std::vector<std::string> doctorsBefore = ClaimDoctors("08000352B");
    ASSERT_TRUE(w.optPTB(0).UserClick()); // "No": stored 'N' only by a save that ran to its end
    ASSERT_TRUE(w.geCompute.UserEditCell(1, kMedicare, "4000.00"));
    ExpectSound("the clerk's changes");
    {
        testsupport::ProcSpy refuse("Medic_SaveDoctorPF",
                                    "Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        desk.ExpectMsgBox("ERROR : Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(Stored("08000352B"), before);
    EXPECT_EQ(Actual("08000352B", {"isPTB"})["isPTB"], "Y");
    EXPECT_EQ(ClaimDoctors("08000352B"), doctorsBefore);
    EXPECT_EQ(ComputedLog("08000352B"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the failed save");

    const std::vector<std::string> shown = Shown();
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_EQ(Stored("08000352B"), shown);
    EXPECT_EQ(Actual("08000352B", {"isPTB", "MedDrug"}),
              (std::map<std::string, std::string>{{"isPTB", "N"}, {"MedDrug", "4000"}}));
}

} // namespace
} // namespace computetest
