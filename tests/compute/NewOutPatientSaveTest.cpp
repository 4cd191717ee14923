// Saving the New-rules out-patient computation: the registration's computation row through the claim
// object (patient kind 2, room and board 0), its flags ("Hosp Claim", cataract, "Maximize") and the claim's
// package, the case and member type, the late-submission code, the credit memo (saved again with its
// amounts, or removed), the computation log, the doctors' rows, the adjustment permission used up, one audit
// row; the statement of account (plain or distributed) and the compensable items where the hospital tags;
// the doctors' 'MD' lines off the bill at QTRV and the doctors deleted first at DUQ; the refusals (another
// clerk's computation, an endorsed account, the supervisor refused or closed with Esc, a doctor code that
// names nobody, one doctor twice in one role) and a failure part-way, each leaving the stored computation as
// it was. The demo visits are those of demo/README.md (12000651B to 12000662B); after every gesture the grid
// and the computation agree.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/ComputeShared.h"
#include "compute/NewOutPatientFixture.h"
#include "compute/OutPatientRows.h"
#include "compute/common/DoctorGrid.h"
#include "compute/common/Save.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

// 12000653B CASTILLO as CLERK saved it under "I": bills 6,000 / 3,000 / 5,000, the insurer 6,000 / 3,000 /
// 1,200, the patient the O.R.'s 3,800.
const std::vector<std::string> kCastilloSaved{"0", "6000", "3000", "5000", "0", "6000",
                                              "3000", "1200", "0", "0", "0", "3800"};

class NewOutPatientSaveTest : public NewOutPatientFixture {
protected:
    std::vector<std::string> Stored(const std::string& idNum) { return StoredOutPatientAmounts(*conn, idNum); }
    std::vector<std::string> Shown() { return ShownOutPatientAmounts(Window().geCompute); }
    std::map<std::string, std::string> Actual(const std::string& idNum, const std::vector<std::string>& columns) {
        return ComputationRow(*conn, idNum, columns);
    }
    std::vector<std::string> Rows(const std::string& sql) { return FirstColumnOf(*conn, sql); }
    std::vector<std::string> SaveAudits() {
        return Rows("SELECT userid || ': ' || remarks FROM main.tbMedLogs WHERE remarks LIKE '%Save Computation' "
                    "ORDER BY rowid");
    }
    std::vector<std::string> ClaimDoctors(const std::string& idNum) {
        return Rows("SELECT DocCode || '/' || ifnull(DocType, '') || ' ' || (ActualPF + 0) || ' ' || "
                    "(MedicarePF + 0) FROM main.tbMedDoctors WHERE IDNum = '" +
                    idNum + "' ORDER BY DocCode, DocType");
    }
    std::string CreditMemo(const std::string& idNum) {
        const std::vector<std::string> memo =
            Rows("SELECT CMNumber || ' ' || (Drugs + 0) || '/' || (Others + 0) || '/' || (ORFee + 0) FROM "
                 "main.tbMedCM WHERE IDNum = '" + idNum + "'");
        return memo.empty() ? "" : memo.front();
    }
    std::string IsAdjust(const std::string& idNum) {
        return Scalar("SELECT isAdjust + 0 FROM patient_data.tbOutPatient WHERE IDNum = '" + idNum + "'");
    }
    void Save(frmMedComputationOPNew& w) {
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    // The clerk is not asked on closing a window the test leaves open.
    void LeaveOpen(frmMedComputationOPNew& w) { w.SaveCompleted = true; }
};

// ---- What a save stores -----------------------------------------------------------------------------------

struct NewOpStoredRowCase {
    const char* label;
    bool lateFiled;      // the hospital files late submissions, "Late Submission" ticked
    bool maximizeStored; // the hospital stores "Maximize", the box ticked
    const char *filing, *isMaximize;
};

class NewOutPatientStoredRow : public NewOutPatientSaveTest,
                               public ::testing::WithParamInterface<NewOpStoredRowCase> {};

// 12000653B CASTILLO, CLERK's computation under "I" (GSIS, member type 2), doctors D001 P 500 of 1,500 and
// D003 S 0 of 4,000; VORA allowed one adjustment. Opened again and saved: the row holds the amounts shown
// (room and board 0, patient kind 2), "Hosp Claim" Yes, no cataract, "Maximize" and the filing code by the
// settings, no package ("1"); the case type "I", member type 2; the credit memo box unticked removes none
// there was; the log says the same clerk computed it again; the doctors as shown; the permission used up;
// one audit row; the window closes with SavedEntry.
TEST_P(NewOutPatientStoredRow, TheRowHoldsWhatTheWindowShows) {
    const NewOpStoredRowCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowLateSubmission = c.lateFiled;
    s.isAllowMaximize = c.maximizeStored;
    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-653', isAdjust = 1 WHERE IDNum = '12000653B'");
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    ASSERT_EQ(Shown(), kCastilloSaved);
    ASSERT_EQ(w.GetCase(), "I");
    ASSERT_EQ(w.cmbType.ListIndex(), 1);
    if (c.lateFiled && !w.chkLate.Value()) ASSERT_TRUE(w.chkLate.UserClick());
    if (c.maximizeStored) ASSERT_TRUE(w.chkMaximize.UserClick());
    ExpectSound("the marks");
    testsupport::ProcSpy memo("Medic_SaveCM");
    Save(w);

    EXPECT_EQ(Stored("12000653B"), kCastilloSaved);
    EXPECT_EQ(Actual("12000653B", {"UserID", "PatientKind", "CaseType", "isPTB", "LateSubmission",
                                   "isCataract + 0", "isMaximize + 0", "PackageID"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"},
                                                  {"PatientKind", "2"},
                                                  {"CaseType", "I"},
                                                  {"isPTB", "Y"},
                                                  {"LateSubmission", c.filing},
                                                  {"isCataract + 0", "0"},
                                                  {"isMaximize + 0", c.isMaximize},
                                                  {"PackageID", "1"}}));
    EXPECT_EQ(Scalar("SELECT MemberType FROM tbMedPatient WHERE IDNum = '12000653B'"), "2");
    EXPECT_EQ(ComputedLogOf(*conn, "12000653B"),
              (std::vector<std::string>{"CLERK: Computed!", "CLERK: Recompute without refreshing the Slashed Items!"}));
    EXPECT_EQ(ClaimDoctors("12000653B"), (std::vector<std::string>{"D001/P 1500 500", "D003/S 4000 0"}));
    EXPECT_EQ(IsAdjust("12000653B"), "0");
    EXPECT_EQ(SaveAudits(), std::vector<std::string>{"CLERK: Adm#: 12000653B - Click Save Computation"});
    EXPECT_TRUE(memo.calls.empty());
    EXPECT_EQ(CreditMemo("12000653B"), "");
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_FALSE(w.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Cases, NewOutPatientStoredRow,
                         ::testing::Values(NewOpStoredRowCase{"HospClaim", false, false, "1", "0"},
                                           NewOpStoredRowCase{"LateMaximized", true, true, "2", "1"}),
                         [](const auto& info) { return std::string(info.param.label); });

// The claim's package is written back as the claim has it: 12000654B saved with the maternity care
// package by its code keeps 'MCP'; the same claim saved under the typhoid package (507) withdrawn since keeps
// '507', never "1" and never empty.
TEST_F(NewOutPatientSaveTest, TheClaimsPackageIsWrittenBackUnchanged) {
    for (const char* package : {"MCP", "507"}) {
        SCOPED_TRACE(package);
        Seed(std::string("UPDATE tbMedActual SET PackageID = '") + package + "' WHERE IDNum = '12000654B'");
        frmMedComputationOPNew& w = OpenOn("12000654B");
        ExpectSound("the opening");
        Save(w);
        EXPECT_TRUE(w.SavedEntry());
        EXPECT_EQ(Actual("12000654B", {"PackageID", "FirstICDRVS"}),
                  (std::map<std::string, std::string>{{"PackageID", package}, {"FirstICDRVS", ""}}));
    }
}

// 12000656B FLORES, saved under "O" with credit memo CM-0656 (drugs 3,000, others 2,000, O.R. 1,000): opened
// again the memo stands ticked with its number, and the save writes it again with its own amounts, not
// with what the grid shows under it.
TEST_F(NewOutPatientSaveTest, ASavedCreditMemoIsSavedAgainWithItsAmounts) {
    frmMedComputationOPNew& w = OpenOn("12000656B");
    ExpectSound("the opening");
    ASSERT_EQ(w.chkCM.Value(), ui::vbChecked);
    ASSERT_EQ(rt::Trim(w.txtCM.Text()), "CM-0656");
    testsupport::ProcSpy memo("Medic_SaveCM");
    Save(w);
    EXPECT_TRUE(w.SavedEntry());
    ASSERT_EQ(memo.calls.size(), 1u);
    std::vector<std::string> args;
    for (const auto& a : memo.calls[0])
        args.push_back(a.Text());
    EXPECT_EQ(args, (std::vector<std::string>{"12000656B", "0", "3000", "2000", "1000", "CM-0656", "CLERK"}));
    EXPECT_EQ(CreditMemo("12000656B"), "CM-0656 3000/2000/1000");
}

// ---- The statement of account, the compensable items and the bill -----------------------------------------

class NewOutPatientStatement : public NewOutPatientSaveTest,
                               public ::testing::WithParamInterface<OutPatientStatementCase> {};

// 12000653B saved again: where the hospital tags, the statement of account is written again (the
// distributed one once the amount was distributed; the plain one for the third tagging form) and the
// compensable items made again from the saver's tagging (everyone's at QTRV; none for the third form);
// where it does not tag, neither. At QTRV the doctors' 'MD' lines leave the out-patient bill (nothing else
// of it); at DUQ, as everywhere, the claim's doctors are not deleted before they are written again.
TEST_P(NewOutPatientStatement, TheStatementAndItemsFollowTheTagging) {
    const OutPatientStatementCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowSlashing = c.tags;
    s.SlashingForm = c.form;
    s.ClientName = c.client;
    Seed("INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, isDistribute, "
         "PHICAmount) VALUES ('12000653B', 'MED653', 'PH', '20', '2', 0, " +
         std::string(c.distributed ? "1" : "0") + ", 6000), ('12000653B', 'OLD', 'PH', '20', '2', 1, 0, 0)");
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount) VALUES "
         "('12000653B', 'MD', 'D003', 800), ('12000653B', 'MF', 'D003', 700)");
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    StatementCalls calls;
    testsupport::ProcSpy doctorsDeleted("Medic_DeleteDoctor");
    Save(w);
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(calls.Called(), StatementCalls::Expected("12000653B", c.statement, c.items));
    EXPECT_EQ(Scalar("SELECT count(*) FROM Medic_Compensable WHERE IDNum = '12000653B' AND Code = 'OLD'"),
              *c.items ? "0" : "1");
    const bool qtrv = std::string(c.client) == "QTRV";
    EXPECT_EQ(Rows("SELECT RevenueID FROM billing.tbBillOPDailyOut WHERE IDNum = '12000653B' ORDER BY RevenueID"),
              qtrv ? (std::vector<std::string>{"LB", "MF", "OR", "PH", "XR"})
                   : (std::vector<std::string>{"LB", "MD", "MF", "OR", "PH", "XR"}));
    EXPECT_TRUE(doctorsDeleted.calls.empty());
    EXPECT_EQ(ClaimDoctors("12000653B"), (std::vector<std::string>{"D001/P 1500 500", "D003/S 4000 0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewOutPatientStatement,
    ::testing::Values(OutPatientStatementCase{"NoTagging", false, "1", "DEMO", false, "", ""},
                      OutPatientStatementCase{"Plain", true, "1", "DEMO", false, "Medic_SavePHICSOA",
                                         "Medic_AutoComputeNonCompensable"},
                      OutPatientStatementCase{"Distributed", true, "1", "DEMO", true, "Medic_SavePHICSOANew",
                                         "Medic_AutoComputeNonCompensable"},
                      OutPatientStatementCase{"ThirdForm", true, "3", "DEMO", true, "Medic_SavePHICSOA", ""},
                      OutPatientStatementCase{"Qtrv", true, "2", "QTRV", false, "Medic_SavePHICSOA",
                                         "Medic_AutoComputeNonCompensableNew"},
                      OutPatientStatementCase{"Duq", false, "1", "DUQ", false, "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Refusals and failures --------------------------------------------------------------------------------

const char* const kNewOpEndorsed = "You cannot make any adjustments in this account because its already been "
                                   "endorsed. Kindly asked permission from VORA to Adjust the Account.";

// An endorsed account (an invoice, no adjustment allowed) is refused with its message before anything is
// written: no log row, no audit row, the computation as it was; the window stays open.
TEST_F(NewOutPatientSaveTest, AnEndorsedAccountIsRefused) {
    Seed("UPDATE patient_data.tbOutPatient SET InvoiceNumber = 'INV-653', isAdjust = 0 WHERE IDNum = '12000653B'");
    desk.ExpectMsgBox(kNewOpEndorsed, ui::vbOK, "MESSAGE");
    frmMedComputationOPNew& w = OpenOn("12000653B");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectSound("the opening");
    desk.ExpectMsgBox(kNewOpEndorsed, ui::vbOK, "MESSAGE", ui::vbOKOnly | ui::vbInformation);
    w.cmdSave_Click(); // Save is off for an endorsed account; the save refuses it by itself too
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("12000653B"), kCastilloSaved);
    EXPECT_EQ(ComputedLogOf(*conn, "12000653B"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the refusal");
    LeaveOpen(w);
}

// 12000658B is SUPER's computation: nothing that writes it is on for CLERK, and CLERK's save of it (by any
// route) is refused; what SUPER stored stays.
TEST_F(NewOutPatientSaveTest, AnotherClerksComputationIsNeverSavedOver) {
    frmMedComputationOPNew& w = OpenOn("12000658B");
    ExpectSound("the opening");
    EXPECT_FALSE(w.cmdSave.Enabled());
    EXPECT_FALSE(w.cmdPrint34.Enabled());
    EXPECT_FALSE(w.cmdDistribute.Enabled());
    const std::vector<std::string> stored = Stored("12000658B");
    desk.ExpectMsgBox(compute::common::NotOwnComputationMessage("12000658B"), ui::vbOK, "MESSAGE",
                      ui::vbOKOnly | ui::vbInformation);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("12000658B"), stored);
    EXPECT_EQ(ComputedLogOf(*conn, "12000658B"), std::vector<std::string>{"SUPER: Computed!"});
    EXPECT_EQ(Actual("12000658B", {"UserID"})["UserID"], "SUPER");
    EXPECT_FALSE(w.SavedEntry());
    ExpectSound("the refusal");
    LeaveOpen(w);
}

// Where the hospital verifies, the supervisor is asked "OP Computation - Save" first: refused ("Unauthorized
// User on this department") or closed with Esc, nothing is written, whatever an earlier verification left;
// accepted, the save runs.
TEST_F(NewOutPatientSaveTest, TheSupervisorIsAskedFirst) {
    app::Shared().isAllowUserVerification = true;
    struct Case {
        const char* what;
        const char* user; // "" Esc
        const char* code;
        bool saved;
    };
    const Case cases[] = {{"Esc", "", "", false}, {"refused", "CLERK", "wrong", false}, {"accepted", "SUPER", "super", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app::Shared().UserValidated = true; // as an earlier verification left it
        frmMedComputationOPNew& w = OpenOn("12000653B");
        ExpectSound("the opening");
        if (std::string(c.what) == "refused")
            desk.ExpectMsgBox("Unauthorized User on this department", ui::vbOK, "Message");
        std::string remarks;
        desk.OnModal<app::frmTransaction_UserValidation>(
            "frmTransaction_UserValidation", [&](app::frmTransaction_UserValidation& v) {
                remarks = v.Remarks;
                if (*c.user) {
                    v.txtUserID.Text(c.user);
                    v.txtAccessCode.Text(c.code);
                    v.cmdOK.Click();
                } else {
                    v.PressKey(ui::vbKeyEscape);
                }
                if (v.IsLoaded()) v.Unload();
            });
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(remarks, "OP Computation - Save");
        EXPECT_EQ(w.SavedEntry(), c.saved);
        EXPECT_EQ(ComputedLogOf(*conn, "12000653B").size(), c.saved ? 2u : 1u);
        if (w.IsLoaded()) LeaveOpen(w), w.Unload();
    }
}

// The doctors' grid as the save finds it: a code that names no doctor on file, and one doctor twice in one
// role, are refused by row before anything is written (the save would file fees under nobody, or keep one
// of the two rows).
TEST_F(NewOutPatientSaveTest, DoctorRowsThatCannotBeStoredAreRefused) {
    struct Case {
        const char* what;
        const char* secondCode;
        const char* secondRole;
    };
    const Case cases[] = {{"a code that names nobody", "D999", "S"}, {"the same doctor twice as physician", "D001", "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmMedComputationOPNew& w = OpenOn("12000653B");
        ExpectSound("the opening");
        ASSERT_EQ(w.geDoctor.TextMatrix(2, 0), "D003");
        // The second row as a step left it (the grid's own gestures are the doctors' part).
        w.geDoctor.TextMatrix(2, 0, c.secondCode);
        w.geDoctor.TextMatrix(2, compute::common::RoleColumn<std::remove_cvref_t<decltype(w)>>(), c.secondRole);
        compute::common::DoctorsFromGrid(w);
        desk.ExpectMsgBox(std::string(c.secondCode) == "D999"
                              ? rt::Trim(w.geDoctor.TextMatrix(0, 0)) +
                                    " of row 2: \"D999\" names no doctor. Look the doctor up, or empty the row."
                              : std::string("D001 stands on rows 1 and 2 as P. Give one of them another role, or "
                                            "empty one of the rows."));
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(ClaimDoctors("12000653B"), (std::vector<std::string>{"D001/P 1500 500", "D003/S 4000 0"}));
        EXPECT_EQ(ComputedLogOf(*conn, "12000653B"), std::vector<std::string>{"CLERK: Computed!"});
        EXPECT_FALSE(w.SavedEntry());
        LeaveOpen(w);
        w.Unload();
    }
}

// The server refuses a statement half-way (the doctors' fees): the computation saved before stays whole,
// nothing of the log or the audit is kept, the clerk reads the reason and the window stays open; the same
// save goes through once nothing refuses it.
TEST_F(NewOutPatientSaveTest, AFailurePartWayLeavesThePreviousComputationWhole) {
    app::Shared().isAllowMaximize = true;
    frmMedComputationOPNew& w = OpenOn("12000653B");
    ExpectSound("the opening");
    ASSERT_TRUE(w.chkMaximize.UserClick()); // stored only by a save that ran to its end
    {
        testsupport::ProcSpy refuse("Medic_SaveDoctorPF", "Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        desk.ExpectMsgBox("ERROR : Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(Stored("12000653B"), kCastilloSaved);
    EXPECT_EQ(Actual("12000653B", {"isMaximize + 0", "UserID"}),
              (std::map<std::string, std::string>{{"isMaximize + 0", "0"}, {"UserID", "CLERK"}}));
    EXPECT_EQ(ClaimDoctors("12000653B"), (std::vector<std::string>{"D001/P 1500 500", "D003/S 4000 0"}));
    EXPECT_EQ(ComputedLogOf(*conn, "12000653B"), std::vector<std::string>{"CLERK: Computed!"});
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());
    ExpectSound("the failed save");

    Save(w);
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_EQ(Actual("12000653B", {"isMaximize + 0"})["isMaximize + 0"], "1");
}

} // namespace
} // namespace computetest
