// Saving a computation: the computation row, its flags and codes, the doctors' fee rows, the log and the
// audit row with their exact values; a reopening that shows the saved computation; a recomputation by the
// same and by another user; the guards (endorsed account, unpaid bill, validation); the choice of the
// statement of account; and a save the server refuses half-way, which keeps the previous computation.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Queries.h"
#include "app/frmTransaction_UserValidation.h"
#include "compute/ComputeFixture.h"
#include "compute/ComputeShared.h"
#include "compute/ModelFromControls.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "rates/LateSubmission.h"
#include "support/ProcSpy.h"

namespace computetest {
namespace {

// kClaim, 24000098 PEÑARANDA: each save below is one adjustment VORA allowed on her endorsed account
// (isAdjust), unless the case tests the refusal.

class SaveTest : public ComputeFixture {
protected:
    // A finished computation as the clerk leaves it: Hosp Claim "Yes", intensive case, major operation,
    // the third member type, late submission ticked, first case rate J18.9 (package 5) twice, RVS 47562
    // of 12.5 units, and the grid and doctors below. The options and combos go first: their handlers
    // recompute, and the amounts written afterwards are the ones saved.
    frmMedComputationACR& Prepare(const std::string& idNum = kClaim) {
        Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'");
        frmMedComputationACR& w = OpenOn(idNum);
        w.optPTB(1).Value(true);
        w.optIntensive.Value(true);
        w.optMajor.Value(true);
        w.cmbType.ListIndex(2);
        w.chkLate.Value(ui::vbChecked);
        w.chkCM.Value(ui::vbUnchecked);
        w.txtIcdCode1.Text("J18.9");
        w.txtIcdCode2.Text("");
        w.cmbPackageID(0).Text("5");
        w.cmbPackageID(1).Text("1");
        w.FirstProcMultiplier = 2;
        w.SecondProcMultiplier = 1;
        w.txtTotalPackageAmount(0).Text("18000");
        w.txtTotalPackageAmount(1).Text("");
        // The case rate's professional fee, which the doctors' first-case shares below divide whole.
        w.txtPF(0).Text("10500");
        w.txtPF(1).Text("0");
        w.lblRVS.Caption(" 47562 ");
        w.lblRUV.Caption("12.5 units");
        w.lblPatInfo(5).Caption("41");
        const char* grid[4][3] = {{"1,250.00", "1000.00", "250.00"},
                                  {"3200.50", "2500.00", "700.50"},
                                  {"0.00", "0.00", "0.00"},
                                  {"15000.00", "9000.00", "6000.00"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                w.geCompute.TextMatrix(r + 1, c + 1, grid[r][c]);
        w.geCompute.TextMatrix(5, 2, "12500.00");
        const char* doctors[3][7] = {{"D001", "DR. ONE", "5,000.00", "3,500.00", "3500.00", "0.00", "P"},
                                     {"D003", "DR. THREE", "12000.00", "7000.00", "7000.00", "0.00", "S"},
                                     {"", "", "", "", "", "", ""}};
        w.geDoctor.Rows(4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 7; ++c)
                w.geDoctor.TextMatrix(r + 1, c, doctors[r][c]);
        TakeShownIntoModel(w); // the save stores the model's computation
        return w;
    }

    // "column=value" of the claim's computation row, for the columns asked.
    std::map<std::string, std::string> Actual(const std::vector<std::string>& columns) {
        return ComputationRow(*conn, "24000098", columns);
    }

    std::vector<std::string> Rows(const std::string& sql) { return FirstColumnOf(*conn, sql); }

    std::vector<std::string> ComputedLog() {
        return Rows("SELECT UserID || ': ' || Remarks FROM main.tbMedComputedLog WHERE IDNum = '24000098' "
                    "ORDER BY rowid");
    }
    std::vector<std::string> SaveAudits() {
        return Rows(
            "SELECT userid || ': ' || remarks || ' [' || idnum || ']' FROM main.tbMedLogs WHERE remarks LIKE "
            "'%Save Computation' ORDER BY rowid");
    }
};

TEST_F(SaveTest, FirstSaveWritesTheComputationWithItsExactValues) {
    auto& s = app::Shared();
    s.isAllowLateSubmission = true;
    frmMedComputationACR& w = Prepare();
    testsupport::ProcSpy row("Medic_SaveActualComputation_New");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    // The 19 arguments, all quoted: amounts without grouping or trailing zeros, the late-submission code
    // 2, the patient kind 1, the RUV's leading number and the RVS trimmed.
    ASSERT_EQ(row.calls.size(), 1u);
    std::vector<std::string> args;
    for (const auto& a : row.calls[0]) {
        EXPECT_NE(a.AsText(), nullptr) << a.Text() << " was sent unquoted";
        args.push_back(a.Text());
    }
    EXPECT_EQ(args, (std::vector<std::string>{"24000098", "000102", "1250", "3200.5", "0", "15000", "1000",
                                              "2500", "0", "9000", "250", "700.5", "0", "6000", "CLERK", "2",
                                              "1", "12.5", "47562"}));

    EXPECT_EQ(Actual({"UserID",
                      "HospNum",
                      "ActualRoomBoard",
                      "ActualDrug",
                      "ActualOthers",
                      "ActualOR",
                      "MedRoomBoard",
                      "MedDrug",
                      "MedOthers",
                      "MedOR",
                      "PatRoomBoard",
                      "PatDrug",
                      "PatOthers",
                      "PatOR",
                      "LateSubmission",
                      "PatientKind",
                      "RUV",
                      "RVS",
                      "isPTB",
                      "isCataract + 0",
                      "PackageID",
                      "PackageIDSecondary",
                      "FirstMultiplier",
                      "SecondMultiplier",
                      "OperationType",
                      "FirstICDRVSAmount",
                      "ifnull(SecondICDRVSAmount, 'null')",
                      "FPAmount",
                      "CaseType"}),
              (std::map<std::string, std::string>{{"UserID", "CLERK"},
                                                  {"HospNum", "000102"},
                                                  {"ActualRoomBoard", "1250"},
                                                  {"ActualDrug", "3200.5"},
                                                  {"ActualOthers", "0"},
                                                  {"ActualOR", "15000"},
                                                  {"MedRoomBoard", "1000"},
                                                  {"MedDrug", "2500"},
                                                  {"MedOthers", "0"},
                                                  {"MedOR", "9000"},
                                                  {"PatRoomBoard", "250"},
                                                  {"PatDrug", "700.5"},
                                                  {"PatOthers", "0"},
                                                  {"PatOR", "6000"},
                                                  {"LateSubmission", "2"},
                                                  {"PatientKind", "1"},
                                                  {"RUV", "12.5"},
                                                  {"RVS", "47562"},
                                                  {"isPTB", "Y"},
                                                  {"isCataract + 0", "0"},
                                                  {"PackageID", "5"},
                                                  {"PackageIDSecondary", "1"},
                                                  {"FirstMultiplier", "2"},
                                                  // no second case rate
                                                  {"SecondMultiplier", "0"},
                                                  {"OperationType", "3"},
                                                  {"FirstICDRVSAmount", "18000"},
                                                  // an empty amount text reads as 0
                                                  {"ifnull(SecondICDRVSAmount, 'null')", "0"},
                                                  // the case rate's professional fee as a whole number
                                                  {"FPAmount", "10500"},
                                                  {"CaseType", "I"}}));

    // The doctors with a code, in grid order; their fee shares on the claim.
    EXPECT_EQ(
        Rows(
            "SELECT DoctorID || '/' || DocType || ' ' || (ActualPF + 0) || ' ' || (MedicarePF + 0) || ' ' || "
            "UserID FROM main.tbMedActualDoctor WHERE IDNum = '24000098' ORDER BY rowid"),
        (std::vector<std::string>{"D001/P 5000 3500 CLERK", "D003/S 12000 7000 CLERK"}));
    EXPECT_EQ(
        Rows(
            "SELECT DocCode || '/' || DocType || ' ' || (ActualPF + 0) || ' ' || (MedicarePF + 0) || ' ' || "
            "(PatientPF + 0) FROM main.tbMedDoctors WHERE IDNum = '24000098' AND DocCode IN ('D001', 'D003') "
            "ORDER BY DocCode, DocType"),
        (std::vector<std::string>{"D001/P 5000 3500 1500", "D003/S 12000 7000 5000"}));

    EXPECT_EQ(ComputedLog(), (std::vector<std::string>{"CLERK: Computed!"}));
    EXPECT_EQ(SaveAudits(),
              (std::vector<std::string>{"CLERK: Adm#: 24000098 - Click Save Computation [24000098]"}));
    EXPECT_TRUE(rates::LateSubmissionObject().IsLateSubmission(kClaim));
    EXPECT_EQ(Scalar("Select MemberType from Medicare..tbMedPatient where IDNum = '24000098'"), "3");
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedCM where IDNum = '24000098'"), "0");
    // The adjustment VORA allowed is used up.
    EXPECT_EQ(Scalar("Select isAdjust + 0 from Patient_Data..tbPatient where IDNum = '24000098'"), "0");

    // The window closed itself after clearing the case-rate fields; the opener reads SavedEntry.
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_TRUE(w.SaveCompleted);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(w.FirstICDRVS(), "");
    EXPECT_TRUE(w.CloseAfterSave);
}

// Reopened, the window shows the computation as it was saved.
// What a computation costs the other workstations: its opening begins no save, and its save locks only the
// files it writes, not all seven: the Medicare file (which every save locks first), and the patients' file
// only when the account's adjustment mark is to be cleared.
TEST_F(SaveTest, TheOpeningWritesNothingAndTheSaveLocksOnlyWhatItWrites) {
    struct Case {
        const char* account; // the patient row as the save finds it
        std::vector<std::string> locked;
        const char* adjustAfter;
    } cases[] = {
        {"isAdjust = 1", {"Medicare", "Patient_Data"}, "0"},
        {"InvoiceNumber = NULL, isAdjust = 0", {"Medicare"}, "0"},
        {"InvoiceNumber = NULL, isAdjust = NULL", {"Medicare", "Patient_Data"}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        const long before = conn->SavesBegun();
        frmMedComputationACR& w = Prepare();
        EXPECT_EQ(conn->SavesBegun(), before) << "the opening began a save";
        Seed(std::string("UPDATE patient_data.tbPatient SET ") + c.account + " WHERE IDNum = '24000098'");
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(conn->SavesBegun(), before + 1);
        EXPECT_EQ(conn->LastSaveLocked(), c.locked);
        EXPECT_EQ(Scalar("Select case when isAdjust is null then 'null' when isAdjust = 0 then '0' else '1' end "
                         "from Patient_Data..tbPatient where IDNum = '24000098'"),
                  c.adjustAfter);
        w.SaveCompleted = true;
        ASSERT_TRUE(w.Unload());
    }
}

TEST_F(SaveTest, AReopeningShowsTheSavedComputation) {
    app::Shared().isAllowLateSubmission = true;
    Prepare().cmdSave_Click();
    Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'"); // VORA allows again
    frmMedComputationACR& w = OpenOn(kClaim);
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsOwnComputation());
    EXPECT_EQ(w.GetPTB(), "Y");
    EXPECT_TRUE(w.optPTB(1).Value());
    EXPECT_EQ(w.SavedCaseType, "I");
    EXPECT_TRUE(w.optIntensive.Value());
    EXPECT_TRUE(w.optMajor.Value());
    EXPECT_EQ(w.cmbType.ListIndex(), 2);
    EXPECT_EQ(w.chkLate.Value(), ui::vbChecked);
    ASSERT_GE(w.geDoctor.Rows(), 3);
    EXPECT_EQ(w.geDoctor.TextMatrix(1, 0), "D001");
    EXPECT_EQ(w.geDoctor.TextMatrix(1, 6), "P");
    EXPECT_EQ(rt::CDbl(w.geDoctor.TextMatrix(1, 2)), 5000);
    EXPECT_EQ(rt::CDbl(w.geDoctor.TextMatrix(1, 3)), 3500);
    EXPECT_EQ(w.geDoctor.TextMatrix(2, 0), "D003");
    EXPECT_EQ(w.LoadedActualPF[1], 12000);
}

// Reopened, the window goes by the saved computation it showed: another workstation's save made since (the
// same clerk's, there) is not brought back by a change of member type or days; the window's own is.
TEST_F(SaveTest, AChangeBringsBackTheSavedComputationThisWindowShowed) {
    Prepare().cmdSave_Click();
    Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'"); // VORA allows again
    frmMedComputationACR& w = OpenOn(kClaim);
    const std::vector<std::string> shown = ComputeColumn(2), patient = ComputeColumn(3);
    const std::string ruv = w.lblRUV.Caption(), rvs = w.lblRVS.Caption();
    ASSERT_NE(shown[1], "1.00");
    // Meanwhile the claim is saved on another workstation.
    conn->Execute("Update Medicare..tbMedActual set MedRoomBoard = 1, MedDrug = 1, MedOthers = 1, MedOR = 1, "
                  "RUV = 99, RVS = '10060' where IDNum = '24000098'");
    for (const std::function<void()>& change :
         std::vector<std::function<void()>>{[&w] { w.cmbType.ListIndex(1); }, [&w] { w.UpDown.UpClick(); }}) {
        change();
        EXPECT_EQ(ComputeColumn(2), shown);
        EXPECT_EQ(ComputeColumn(3), patient);
        EXPECT_EQ(w.lblRUV.Caption(), ruv);
        EXPECT_EQ(w.lblRVS.Caption(), rvs);
        EXPECT_EQ(w.Model.Insurer(2), rt::CCur(shown[1]));
    }
}

// A hospital that does not tag charges writes no statement of account, but the chosen case rates are
// kept all the same, so the reopened computation shows them.
TEST_F(SaveTest, WithoutTaggingTheCaseRatesAreKept) {
    app::Shared().isAllowSlashing = false;
    Prepare().cmdSave_Click();
    EXPECT_EQ(Actual({"FirstICDRVS", "SecondICDRVS"}),
              (std::map<std::string, std::string>{{"FirstICDRVS", "J18.9"}, {"SecondICDRVS", ""}}));
    Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'"); // VORA allows again
    frmMedComputationACR& w = OpenOn(kClaim);
    EXPECT_EQ(rt::Trim(w.txtIcdCode1.Text()), "J18.9");
    EXPECT_NE(w.lblCaseRates(0).Caption(), "NONE");
}

// The log tells a first computation from a recomputation by the same user (with or without refreshing
// the tagged items). Another user's save over it is refused: the computation is its clerk's.
TEST_F(SaveTest, RecomputationsBySameAndByAnotherUser) {
    Prepare().cmdSave_Click();
    Prepare().cmdSave_Click();
    frmMedComputationACR& w = Prepare();
    w.RefreshSlashedItems = true;
    w.cmdSave_Click();

    // SUPER signs in and recomputes the claim CLERK saved last.
    auto& s = app::Shared();
    s.CurrentUser = testsupport::SignedInUser(conn, "SUPER", "super");
    const std::string clerkName = app::GetUserName("CLERK");
    ASSERT_FALSE(clerkName.empty());
    frmMedComputationACR& other = Prepare();
    EXPECT_FALSE(other.IsOwnComputation());
    desk.ExpectMsgBox("This computation was saved by " + clerkName +
                          ". Only the clerk who saved it can change it: nothing was saved.",
                      ui::vbOK, "MESSAGE", ui::vbOKOnly | ui::vbInformation);
    other.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    EXPECT_EQ(ComputedLog(), (std::vector<std::string>{
                                 "CLERK: Computed!", "CLERK: Recompute without refreshing the Slashed Items!",
                                 "CLERK: Recompute with refreshing the Slashed Items!"}));
    // One computation row, still CLERK's; every save that ran audited.
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActual where IDNum = '24000098'"), "1");
    EXPECT_EQ(Actual({"UserID"})["UserID"], "CLERK");
    EXPECT_EQ(SaveAudits().size(), 3u);
    other.SaveCompleted = true;
    // The doctors are saved again, not added again.
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActualDoctor where IDNum = '24000098'"), "2");
}

// The server refuses a statement half-way through a recomputation: the computation saved before stays
// exactly as it was, the clerk sees the engine's text, and the window stays open to try again.
TEST_F(SaveTest, ARefusedStatementKeepsThePreviousComputation) {
    Prepare().cmdSave_Click();
    frmMedComputationACR& w = Prepare();
    w.geCompute.TextMatrix(2, 2, "2999.00");
    TakeShownIntoModel(w);
    w.optMinor.Value(true);
    {
        testsupport::ProcSpy refuse("Medic_SaveDoctorPF",
                                    "Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        desk.ExpectMsgBox("ERROR : Violation of PRIMARY KEY constraint 'PK_tbMedDoctors'");
        w.cmdSave_Click();
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
    EXPECT_EQ(Actual({"MedDrug", "OperationType"}),
              (std::map<std::string, std::string>{{"MedDrug", "2500"}, {"OperationType", "3"}}));
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActualDoctor where IDNum = '24000098'"), "2");
    EXPECT_EQ(ComputedLog(), (std::vector<std::string>{"CLERK: Computed!"}));
    EXPECT_EQ(SaveAudits().size(), 1u);
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_FALSE(w.SaveCompleted);
    EXPECT_TRUE(w.IsLoaded());

    // The next save, with nothing refused, goes through.
    w.cmdSave_Click();
    EXPECT_EQ(Actual({"MedDrug", "OperationType"}),
              (std::map<std::string, std::string>{{"MedDrug", "2999"}, {"OperationType", "1"}}));
    EXPECT_TRUE(w.SavedEntry());
}

// A recomputation whose grid no longer shows D001 and shows D003 as the second surgeon: the claim keeps
// D003 alone, in his new role, with the service the claim entry recorded for him (written here after the
// first save), and D001's row is gone.
TEST_F(SaveTest, TheClaimKeepsTheDoctorsOfTheGridInTheirRoles) {
    Prepare().cmdSave_Click();
    Seed("UPDATE tbMedDoctors SET ServicePerformed = 'LAPAROTOMY' WHERE IDNum = '24000098' AND DocCode = 'D003'");
    frmMedComputationACR& w = Prepare();
    // D003 takes the whole first-case fee of 10,500, so no part of it goes to no doctor.
    const char* doctors[2][7] = {{"D003", "DR. THREE", "12000.00", "10500.00", "10500.00", "0.00", "S2"},
                                 {"", "", "", "", "", "", ""}};
    w.geDoctor.Rows(3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c)
            w.geDoctor.TextMatrix(r + 1, c, doctors[r][c]);
    TakeShownIntoModel(w);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ASSERT_TRUE(w.SavedEntry());
    EXPECT_EQ(Rows("SELECT DocCode || '/' || DocType || ' ' || (MedicarePF + 0) || ' ' || ifnull(ServicePerformed, '') "
                   "FROM main.tbMedDoctors WHERE IDNum = '24000098' ORDER BY DocCode, DocType"),
              std::vector<std::string>{"D003/S2 10500 LAPAROTOMY"});
}

// An amount cell that is not a number stops the save before anything is written.
TEST_F(SaveTest, AnAmountThatIsNotANumberWritesNothing) {
    frmMedComputationACR& w = Prepare();
    w.geCompute.TextMatrix(3, 3, "n/a");
    // Refused as the entry window refuses a bad amount: by its column and row, before anything is asked.
    desk.ExpectMsgBox("Patient of Xray/Lab/Others: \"n/a\" is not an amount.");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Actual({"UserID"}).empty());
    EXPECT_TRUE(ComputedLog().empty());
    EXPECT_TRUE(w.IsLoaded());
}

// An admission with no bill lines opens with its "Actual HB" cells empty: they are saved as 0.00, not
// refused as a type mismatch.
TEST_F(SaveTest, AnAdmissionWithoutBillLinesSavesItsEmptyCellsAsZero) {
    Seed("DELETE FROM billing.tbBillDailyBill WHERE IDNum = '24000098';"
         "UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'");
    frmMedComputationACR& w = OpenOn(kClaim);
    EXPECT_EQ(w.geCompute.TextMatrix(1, 1), "");
    w.optPTB(1).Value(true);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual({"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR"}),
              (std::map<std::string, std::string>{
                  {"ActualRoomBoard", "0"}, {"ActualDrug", "0"}, {"ActualOthers", "0"}, {"ActualOR", "0"}}));
    EXPECT_TRUE(w.SavedEntry());
}

// An endorsed account, in the table its admission number's kind names: the in-patient admission, or an
// out-patient registration of the "P..." counter.
struct EndorsedCase {
    const char* name;
    const char* seed;
    const char* caption; // the header's admission number; none: the claim's own
};

class EndorsedTest : public SaveTest, public ::testing::WithParamInterface<EndorsedCase> {};

TEST_P(EndorsedTest, IsRefusedUntilVORAAllowsAnAdjustment) {
    const EndorsedCase& c = GetParam();
    frmMedComputationACR& w = Prepare();
    Seed(c.seed);
    if (c.caption) w.lblPatInfo(3).Caption(c.caption);
    desk.ExpectMsgBox(
        "You cannot make any adjustments in this account because its already been endorsed. Kindly "
        "asked permission from VORA to Adjust the Account.",
        ui::vbOK, "MESSAGE", ui::vbOKOnly | ui::vbInformation);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Actual({"UserID"}).empty());
    // A refused save leaves no trace: no "Computed!" for a computation that was never saved, no audit row.
    EXPECT_TRUE(ComputedLog().empty());
    EXPECT_TRUE(SaveAudits().empty());
    EXPECT_FALSE(w.SaveCompleted);
    EXPECT_TRUE(w.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, EndorsedTest,
    ::testing::Values(EndorsedCase{"InPatient", "UPDATE patient_data.tbPatient SET isAdjust = 0 WHERE IDNum = '24000098'",
                                   nullptr},
                      EndorsedCase{"OutPatientP",
                                   "INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, InvoiceNumber, isAdjust) "
                                   "VALUES ('P2400098', '000102', 'INV-24-00452', 0)",
                                   " P2400098"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnpaidCase {
    const char* name;
    bool package; // "&Package" ticked
    double paid;  // paid on the 18,190.00 bill
    bool refused;
};

class UnpaidBill : public SaveTest, public ::testing::WithParamInterface<UnpaidCase> {};

// Hosp Claim "No": the patient must have settled the bill, unless a package pays for it.
TEST_P(UnpaidBill, HospitalNotClaimingNeedsASettledBill) {
    const UnpaidCase& c = GetParam();
    // A hospital that does not work out the patient's part of a claim it does not claim itself at once.
    app::Shared().isAllowDirectAutomaticCompute = false;
    if (c.paid > 0)
        Seed("INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount) VALUES ('OR-1', "
             "'PY', "
             "'24000098', " +
             std::to_string(c.paid) + ")");
    frmMedComputationACR& w = Prepare();
    w.optPTB(0).Value(true);
    w.chkPackage.Value(c.package ? ui::vbChecked : ui::vbUnchecked);
    for (int r = 1; r <= 4; ++r)
        w.geCompute.TextMatrix(r, 2, "0.00");
    TakeShownIntoModel(w);
    testsupport::ProcSpy row("Medic_SaveActualComputationNew");
    if (c.refused) desk.ExpectMsgBox("This patient has an unpaid bill! ", ui::vbOK);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    if (c.refused) {
        EXPECT_TRUE(Actual({"UserID"}).empty());
        EXPECT_TRUE(ComputedLog().empty());
        EXPECT_TRUE(SaveAudits().empty());
        // The refusal comes before the save starts: the status bar never said it was saving.
        EXPECT_EQ(ui::desktop().StatusText(1), "");
        return;
    }
    // The amounts and the RUV go bare; the RVS as the label shows it.
    ASSERT_EQ(row.calls.size(), 1u);
    EXPECT_EQ(row.calls[0].size(), 17u);
    EXPECT_EQ(row.calls[0][2].AsText(), nullptr);
    EXPECT_DOUBLE_EQ(row.calls[0][3].ToDouble(), 3200.5);
    EXPECT_DOUBLE_EQ(row.calls[0][15].ToDouble(), 12.5);
    EXPECT_EQ(row.calls[0][16].Text(), " 47562 ");
    EXPECT_EQ(Actual({"isPTB", "MedOR", "PatOR"}),
              (std::map<std::string, std::string>{{"isPTB", "N"}, {"MedOR", "0"}, {"PatOR", "6000"}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnpaidBill,
                         ::testing::Values(UnpaidCase{"Owing", false, 0, true},
                                           UnpaidCase{"PartlyPaid", false, 18000, true},
                                           UnpaidCase{"Settled", false, 18190, false},
                                           UnpaidCase{"PackagePays", true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, AFailedValidationWritesOnlyTheAuditRow) {
    auto& s = app::Shared();
    s.isAllowUserVerification = true;
    frmMedComputationACR& w = Prepare();
    desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.Unload(); });
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(ui::Forms::Get<app::frmTransaction_UserValidation>().Remarks, "IP Computation - Save");
    EXPECT_TRUE(Actual({"UserID"}).empty());
    EXPECT_TRUE(ComputedLog().empty());
    EXPECT_EQ(SaveAudits(),
              (std::vector<std::string>{"CLERK: Adm#: 24000098 - Click Save Computation [24000098]"}));
    EXPECT_FALSE(w.SavedEntry());
}

// Without supervisor verification the save asks nothing, so a validation refused earlier in the run (in
// another window) has no say in it.
TEST_F(SaveTest, WithoutVerificationAnEarlierRefusalElsewhereDoesNotBlockTheSave) {
    auto& s = app::Shared();
    s.isAllowUserVerification = false;
    s.UserValidated = false; // as a refused validation in another window leaves it
    frmMedComputationACR& w = Prepare();
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Actual({"UserID"})["UserID"], "CLERK");
    EXPECT_EQ(ComputedLog(), (std::vector<std::string>{"CLERK: Computed!"}));
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_FALSE(w.IsLoaded());
}

// The audit row is part of the save it records: when it cannot be written, nothing of the save is kept
// and the clerk is told; a saved computation never lacks its audit row.
TEST_F(SaveTest, TheAuditRowIsWrittenWithTheSave) {
    frmMedComputationACR& w = Prepare();
    Seed("CREATE TRIGGER refuse_save_audit BEFORE INSERT ON tbMedLogs "
         "WHEN NEW.remarks LIKE '%Click Save Computation' BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    desk.ExpectMsgBox("ERROR : disk I/O error");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(Actual({"UserID"}).empty());
    EXPECT_TRUE(ComputedLog().empty());
    EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActualDoctor where IDNum = '24000098'"), "0");
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(w.IsLoaded());

    Seed("DROP TRIGGER refuse_save_audit");
    w.cmdSave_Click();
    EXPECT_EQ(Actual({"UserID"})["UserID"], "CLERK");
    EXPECT_EQ(SaveAudits(),
              (std::vector<std::string>{"CLERK: Adm#: 24000098 - Click Save Computation [24000098]"}));
}

// Distribute and the prints keep the window open after their save; the next plain save closes it.
TEST_F(SaveTest, CloseAfterSaveOffKeepsTheWindowOpenOnce) {
    frmMedComputationACR& w = Prepare();
    w.CloseAfterSave = false;
    w.cmdSave_Click();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtIcdCode1.Text(), "J18.9");
    EXPECT_TRUE(w.CloseAfterSave);
    Seed("UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000098'");
    w.cmdSave_Click();
    EXPECT_FALSE(w.IsLoaded());
}

// ---- The statement of account ----------------------------------------------------------------------

struct SoaCase {
    const char* name;
    std::string slashingForm;
    bool distributed; // the claim's drugs were distributed
    bool seniorSetting;
    bool pwdSetting;
    bool pwdPatient;
    const char* age;
    bool split;
    const char* insurerTotal;
    std::vector<std::string> expected; // the statement procedures called, in the order of this list
};

class StatementChoice : public SaveTest, public ::testing::WithParamInterface<SoaCase> {};

TEST_P(StatementChoice, PicksTheStatementOfAccountProcedure) {
    const SoaCase& c = GetParam();
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = c.slashingForm;
    s.isAlloSeniorDiscountPhic = c.seniorSetting;
    s.isAllowPWDDiscountPhic = c.pwdSetting;
    s.isallowSplitCaserate = c.split;
    if (c.pwdPatient) Seed("UPDATE patient_data.tbMaster SET isPWD = 1 WHERE HospNum = '000102'");
    const char* names[] = {"Medic_SavePHICSOA", "Medic_SavePHICSOA_Package", "Medic_SavePHICSOANew",
                           "Medic_SavePHICSOA_Senior", "Medic_SavePHICSOA_Senior_Package"};
    std::vector<std::unique_ptr<testsupport::ProcSpy>> spies;
    for (const char* n : names)
        spies.push_back(std::make_unique<testsupport::ProcSpy>(n));
    frmMedComputationACR& w = Prepare();
    // Tagged after the window opened (opening a claim not computed yet empties the tagging tables).
    Seed("DELETE FROM Medic_Compensable WHERE IDNum = '24000098';"
         "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
         "PHICAmount, "
         "isDistribute) VALUES ('24000098', 'MED0102', 'PH', '20', '2', 0, 2140, " +
         std::string(c.distributed ? "1" : "0") + ")");
    w.lblPatInfo(5).Caption(c.age);
    w.geCompute.TextMatrix(5, 2, c.insurerTotal);
    // Nothing for the insurer: every share of the computation is nothing.
    if (rt::Val(c.insurerTotal) == 0) {
        for (int r = 1; r <= 4; ++r)
            w.geCompute.TextMatrix(r, 2, "0.00");
        TakeShownIntoModel(w);
    }
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    std::vector<std::string> called;
    for (std::size_t i = 0; i < spies.size(); ++i)
        for (const auto& call : spies[i]->calls) {
            called.push_back(names[i]);
            EXPECT_EQ(call[0].Text(), "24000098");
            EXPECT_EQ(call[1].Text(), "CLERK");
        }
    EXPECT_EQ(called, c.expected);
    // The case-rate codes are stored whether or not a statement was written.
    EXPECT_EQ(Actual({"FirstICDRVS", "SecondICDRVS"}),
              (std::map<std::string, std::string>{{"FirstICDRVS", "J18.9"}, {"SecondICDRVS", ""}}));
}

const std::vector<std::string> kPlain{"Medic_SavePHICSOA"};
const std::vector<std::string> kPlainSplit{"Medic_SavePHICSOA", "Medic_SavePHICSOA_Package"};
const std::vector<std::string> kSenior{"Medic_SavePHICSOA_Senior"};
const std::vector<std::string> kSeniorSplit{"Medic_SavePHICSOA_Senior", "Medic_SavePHICSOA_Senior_Package"};
const std::vector<std::string> kDistributed{"Medic_SavePHICSOANew"};

INSTANTIATE_TEST_SUITE_P(
    Cases, StatementChoice,
    ::testing::Values(
        SoaCase{"FormThreeIsAlwaysPlain", "3", true, true, false, false, "70", false, "12500.00", kPlain},
        SoaCase{"FormThreeSplit", "3", true, false, false, false, "41", true, "12500.00", kPlainSplit},
        SoaCase{"DistributedClaim", "1", true, true, false, false, "70", true, "12500.00", kDistributed},
        SoaCase{"SeniorAtSixty", "1", false, true, false, false, "60", false, "12500.00", kSenior},
        SoaCase{"SeniorSplit", "1", false, true, false, false, "60 yrs", true, "12500.00", kSeniorSplit},
        SoaCase{"FiftyNineIsNoSenior", "1", false, true, false, false, "59", false, "12500.00", kPlain},
        SoaCase{"PWDPatient", "1", false, false, true, true, "30", false, "12500.00", kSenior},
        SoaCase{"NoDiscountSetting", "1", false, false, false, true, "75", false, "12500.00", kPlain},
        SoaCase{"NothingForTheInsurer", "1", false, false, false, false, "41", false, "0.00", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The statement of account the save writes for a claim not distributed: each category's insurer share
// over its compensable items in order, each item at most its charge; what no item takes stays on the
// category's own line, so the statement adds up to the insurer's 12,500.00.
TEST_F(SaveTest, TheStatementOfAccountAddsUpToTheInsurersShare) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    s.SlashingForm = "1";
    frmMedComputationACR& w = Prepare();
    // Her bill: room 205-B 3,200.00, drug MED0102 2,140.00, laboratory LB001 350.00, OR1 12,500.00.
    Seed(
        "INSERT INTO Medic_Compensable (IDNum, Code, RevenueID, LocationID, Position, isCompensable, "
        "PHICAmount, "
        "isDistribute) VALUES ('24000098', '205-B', 'RA', '10', '1', 0, 0, 0), "
        "('24000098', 'MED0102', 'PH', '20', '2', 0, 0, 0), ('24000098', 'LB001', 'LB', '30', '3', 0, 0, 0), "
        "('24000098', 'OR1', 'OR', '50', '4', 0, 0, 0)");
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Room and board 1,000 of 3,200. Drugs 2,500: MED0102 its 2,140, 360 left on the drugs line. Others
    // 0: LB001 gets nothing and is left out. OR 9,000 of OR1's 12,500.
    EXPECT_EQ(Rows("SELECT RevenueID || '/' || ItemID || ':' || (PHICAmount + 0) || ' ' || UserID FROM "
                   "main.tbMedSOA "
                   "WHERE IDNum = '24000098' ORDER BY rowid"),
              (std::vector<std::string>{"RA/205-B:1000 CLERK", "PH/MED0102:2140 CLERK", "DRUGS/:360 CLERK",
                                        "OR/OR1:9000 CLERK"}));
    EXPECT_EQ(Scalar("Select sum(PHICAmount) from Medicare..tbMedSOA where IDNum = '24000098'"), "12500");
}

// With tagging on, the save re-creates the claim's non-compensable items (not with form 3).
TEST_F(SaveTest, TaggingRebuildsTheNonCompensableItems) {
    auto& s = app::Shared();
    s.isAllowSlashing = true;
    for (const char* form : {"1", "3"}) {
        s.SlashingForm = form;
        testsupport::ProcSpy rebuild("Medic_AutoComputeNonCompensable");
        Prepare().cmdSave_Click();
        EXPECT_EQ(rebuild.calls.size(), std::string(form) == "3" ? 0u : 1u) << "form " << form;
    }
}

// ---- The late-submission rule of the activation ---------------------------------------------------------

struct BillCase {
    const char* name;
    const char* billingDate; // SQL value
    bool ok;
    bool warns;
};

class LateRule : public SaveTest, public ::testing::WithParamInterface<BillCase> {};

TEST_P(LateRule, ABillClosedBeforeTodayAsksForLateSubmission) {
    const BillCase& c = GetParam();
    Seed(std::string("UPDATE patient_data.tbPatient SET BillingDate = ") + c.billingDate +
         " WHERE IDNum = '24000098'");
    const rt::DateTime yesterday = rt::DateTime::Now().DatePart().AddDays(-1);
    auto expectWarning = [&] {
        if (c.warns)
            desk.ExpectMsgBox("Patient's bill was closed last " + rt::GeneralDate(yesterday) +
                                  ". Please make sure that LATE SUBMISSION option is checked.",
                              ui::vbOK, std::nullopt, ui::vbOKOnly | ui::vbExclamation);
    };
    expectWarning(); // the opening applies the rule once
    frmMedComputationACR& w = OpenOn(kClaim);
    expectWarning();
    EXPECT_EQ(w.ComputeOK(), c.ok);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateRule,
    ::testing::Values(BillCase{"StillOpen", "NULL", true, false},
                      BillCase{"ClosedToday", "date('now', 'localtime') || ' 09:30:00'", true, false},
                      BillCase{"ClosedYesterday", "date('now', 'localtime', '-1 day') || ' 00:00:00'", false,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, AnUnknownAdmissionIsNotOkWithoutAMessage) {
    frmMedComputationACR& w = OpenOn(kClaim);
    w.IdNum("99999999");
    EXPECT_FALSE(w.ComputeOK());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The doctors' "1st Case" and "2nd Case" shares as the save stores them: a negative share, a share of a
// case rate not chosen (the claim has a first case rate and no second), a share above the doctor's actual
// fee and a text that is no amount are refused, named by column and
// doctor code, with nothing stored and the cell made current; a share up to the actual fee, or any share of
// a doctor without an actual fee, is saved.
struct DoctorShareCase {
    const char* name;
    int col;            // 3 PhilHealth, 4 "1st Case", 5 "2nd Case" of the first doctor (D001)
    const char* actual; // the doctor's actual fee
    const char* share;
    const char* refusal; // "" when saved
};

class DoctorShareSave : public SaveTest, public ::testing::WithParamInterface<DoctorShareCase> {};

TEST_P(DoctorShareSave, RefusesAShareBelowZeroOrAboveTheActualFee) {
    const DoctorShareCase& c = GetParam();
    frmMedComputationACR& w = Prepare();
    w.geDoctor.TextMatrix(1, 2, c.actual);
    w.geDoctor.TextMatrix(1, c.col, c.share);
    // The first case rate's fee is what the doctors' first-case shares make, so that only the refusals
    // speak here.
    if (c.col == 4) {
        w.txtPF(0).Text(rt::PlainNumber(rt::AmountOrZero(c.share) + 7000));
        TakeShownIntoModel(w);
    }
    const bool refused = *c.refusal != '\0';
    if (refused) desk.ExpectMsgBox(c.refusal, ui::vbOK);
    w.cmdSave_Click();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    if (refused) {
        EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActual where IDNum = '24000098'"), "0");
        EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActualDoctor where IDNum = '24000098'"), "0");
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.geDoctor.Row(), 1);
        EXPECT_EQ(w.geDoctor.Col(), c.col);
        w.SaveCompleted = true;
    } else {
        EXPECT_EQ(Scalar("Select count(*) from Medicare..tbMedActualDoctor where IDNum = '24000098'"), "2");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shares, DoctorShareSave,
    ::testing::Values(
        DoctorShareCase{"NegativeFirst", 4, "5,000.00", "-500.00",
                        "1st Case of D001: \"-500.00\" is below 0."},
        DoctorShareCase{"NegativeSecond", 5, "5,000.00", "-0.01", "2nd Case of D001: \"-0.01\" is below 0."},
        DoctorShareCase{"FirstAboveTheActualFee", 4, "5,000.00", "20000.00",
                        "1st Case of D001: \"20000.00\" is more than the doctor's actual fee of 5,000.00."},
        DoctorShareCase{"SecondWithoutASecondCaseRate", 5, "5000.00", "700.00",
                        "2nd Case of D001: \"700.00\" is a share of the second case rate, and none is chosen."},
        // Under the chosen case rate a share written over the case shares gives way to them (3,500.00,
        // within the fee): the whole share above the fee is refused where two case rates make it.
        DoctorShareCase{"AShareWrittenOverTheCaseSharesIsTheirs", 3, "4,500.00", "5200.00", ""},
        DoctorShareCase{"FirstNotAnAmount", 4, "5,000.00", "1O0.00",
                        "1st Case of D001: \"1O0.00\" is not an amount."},
        DoctorShareCase{"FirstEqualToTheActualFee", 4, "5,000.00", "5,000.00", ""},
        DoctorShareCase{"NoActualFee", 4, "0.00", "20000.00", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace computetest
