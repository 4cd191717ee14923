// The follow-up saves of the accounts area on two workstations over one data folder: the return of a claim
// to the hospital, the batch denial of old claims, the cancellation of a Claim Form 1, the batch window's
// delete of a claim's payments and the shared letter formats. Each case opens the real window from the main
// window on both workstations; the other one saves first, this one saves last and is refused with the
// message naming the record, keeps what was typed, and the folder holds the other one's save.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "SavesFixture.h"
#include "accounts/frmBatchUpdateDeniedClaims.h"
#include "accounts/frmCancellation.h"
#include "accounts/frmDeferredClaims.h"
#include "accounts/frmReason.h"
#include "claims/AdmissionNumber.h"
#include "platform/runtime/Text.h"
#include "support/MainWindowRoads.h"

namespace savestest {
namespace accountsaves {

// "Returned to Hospital Claims" on the Posted list's claim: the remarks typed, saved.
void ReturnedToHospital(AllSaves& t, const std::string& name, const std::string& idNum, const std::string& remarks,
                        const std::function<void()>& beforeSave, const std::string& refusal) {
    testsupport::SelectOnPostedList(t.Main(), name, idNum, claims::KindOfAdmission(idNum) == claims::AdmissionKind::OutPatient);
    if (::testing::Test::HasFatalFailure()) return;
    bool opened = false;
    t.desk.OnModal<accounts::frmDeferredClaims>("frmDeferredClaims", [&](accounts::frmDeferredClaims& w) {
        opened = true;
        ASSERT_EQ(w.lblIDNum.Caption(), idNum);
        ASSERT_TRUE(w.txtRTHRemarks.UserSetText(remarks));
        beforeSave();
        if (!refusal.empty()) t.desk.ExpectMsgBox(refusal, ui::vbOK);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_EQ(w.IsLoaded(), !refusal.empty());
        if (!w.IsLoaded()) return;
        EXPECT_EQ(w.txtRTHRemarks.Text(), remarks) << "the remarks typed";
        ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(t.Main().mnuRTHClaims.UserClick());
    EXPECT_TRUE(opened) << "the return window was not opened";
}

std::string ReturnChanged(const std::string& idNum) {
    return "ERROR : The return to the hospital of claim " + idNum +
           " was saved on another workstation after you opened it, and nothing of your save was kept. Close the "
           "window, open the claim again to see that save, and enter your changes again.";
}

// DE GUZMAN's return (23004598): its remarks typed on both workstations.
TwoWorkstationCase ReturnCase() {
    return {"ReturnedToHospital", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool first = role == Role::First;
                ReturnedToHospital(t, "DE GUZMAN", "23004598", first ? "NO OPERATIVE RECORD" : "NO CF4", beforeSave,
                                   first ? "" : ReturnChanged("23004598"));
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT RTHRemarks FROM tbMedPatient WHERE IDNum = '23004598'"),
                          "NO OPERATIVE RECORD");
            }};
}

// NAVARRO's old underpaid claim (24000010B): returned to the hospital on the other workstation, while this one
// has it listed and marked in "Batch Update Claims for Denial".
TwoWorkstationCase BatchDenialCase() {
    return {"BatchDenial", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                if (role == Role::First) {
                    ReturnedToHospital(t, "NAVARRO", "24000010B", "INCOMPLETE ATTACHMENTS", beforeSave, "");
                    return;
                }
                bool opened = false;
                t.desk.OnModal<accounts::frmBatchUpdateDeniedClaims>(
                    "frmBatchUpdateDeniedClaims", [&](accounts::frmBatchUpdateDeniedClaims& w) {
                        opened = true;
                        ASSERT_TRUE(w.cmbType.UserSelect(1)); // "W/O Break Down"
                        ASSERT_TRUE(w.cmdSearch.UserClick());
                        ASSERT_EQ(w.grdClaims.TextMatrix(1, 4), "24000010B");
                        ASSERT_TRUE(w.chkSelectAll.UserClick());
                        beforeSave();
                        t.desk.ExpectMsgBox("Convert 1 claims, total P 4,750.00, to denied?", ui::vbYes);
                        t.desk.ExpectMsgBox(
                            "ERROR : The denial record of claim 24000010B was saved on another workstation after you "
                            "opened it, and nothing of your save was kept. Close the window, open the list again to "
                            "see that save, and enter your changes again.",
                            ui::vbOK, "Message");
                        ASSERT_TRUE(w.cmdBatchUpdate.UserClick());
                        EXPECT_EQ(w.grdClaims.TextMatrix(1, 13), "1") << "the claim marked stays marked";
                        ASSERT_TRUE(w.Command1.UserClick());
                    });
                ASSERT_TRUE(t.Main().mnuBatchUpdate.UserClick());
                EXPECT_TRUE(opened) << "the batch denial window was not opened";
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT RTHRemarks FROM tbMedPatient WHERE IDNum = '24000010B'"),
                          "INCOMPLETE ATTACHMENTS");
                EXPECT_EQ(t.Scalar("SELECT PaymentDenied FROM tbMedPatient WHERE IDNum = '24000010B'"), "False")
                    << "a claim returned to the hospital was denied unseen";
            }};
}

// "Form 1 Cancellation": 24000131's form cancelled on both workstations, each with a reason of its own.
TwoWorkstationCase CancellationCase() {
    return {"Form1Cancelled", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool second = role == Role::Second;
                bool opened = false;
                t.desk.OnModal<accounts::frmCancellation>("frmCancellation", [&](accounts::frmCancellation& w) {
                    opened = true;
                    int row = -1;
                    for (int r = 1; r < w.grdCancel.Rows(); ++r)
                        if (rt::Trim(w.grdCancel.TextMatrix(r, 2)) == "24000131") row = r;
                    ASSERT_GT(row, 0);
                    ASSERT_TRUE(w.grdCancel.UserDblClickCell(row, 2));
                    ASSERT_TRUE(w.pc1.Visible());
                    w.txtRemarks.SetFocus();
                    w.Type(second ? "WRONG MEMBER" : "DOUBLE ENTRY");
                    beforeSave();
                    if (second)
                        t.desk.ExpectMsgBox(
                            "ERROR : The Claim Form 1 of claim 24000131 was saved or deleted on another workstation "
                            "after you opened it, and nothing of your save was kept. Close the window, open the list "
                            "again to see that save, and enter your changes again.",
                            ui::vbOK, "Message");
                    ASSERT_TRUE(w.cmdOk.UserClick());
                    // Refused, the row stays marked with the reason typed.
                    EXPECT_EQ(w.pc1.Visible(), second);
                    if (second) EXPECT_EQ(w.txtRemarks.Text(), "WRONG MEMBER");
                    ASSERT_TRUE(w.cmdClose.UserClick());
                });
                ASSERT_TRUE(t.Main().mnuF1Cancellation.UserClick());
                EXPECT_TRUE(opened) << "the cancellation window was not opened";
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT Cancelled FROM tbMedForm1 WHERE Idnum = '24000131'"), "1");
                EXPECT_EQ(t.Scalar("SELECT CancelledRemarks FROM tbMedForm1 WHERE Idnum = '24000131'"), "DOUBLE ENTRY");
            }};
}

// 24000702's payment under OR-900202: its APV number changed in "Medicare Payment Entry" on the other
// workstation; deleted from the batch window's list of the receipt on this one, which listed it before.
TwoWorkstationCase BatchDeleteCase() {
    return {"BatchPaymentsDeleted", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                if (role == Role::First) {
                    t.EditPayment("24000702", [&](accounts::frmPayment& p) {
                        AllSaves::TypeInto(p, p.txtAPVNum, "apv-e");
                        ASSERT_TRUE(p.cmdSave.UserClick());
                        EXPECT_FALSE(p.IsLoaded());
                    });
                    return;
                }
                t.BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
                    t.desk.ExpectMsgBox(
                        "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                        ui::vbYes, "Message");
                    AllSaves::TypeInto(w, w.txtPayment, "OR-900202", true);
                    int row = -1;
                    for (int r = 1; r < w.flexMSHList.Rows(); ++r)
                        if (w.flexMSHList.TextMatrix(r, 1) == "24000702") row = r;
                    ASSERT_GT(row, 0);
                    ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 1));
                    ASSERT_TRUE(w.cmdDelete.Enabled());
                    const std::string question = "Delete the payments of 24000702 " +
                                                 rt::Trim(w.flexMSHList.TextMatrix(row, 2)) + " (" +
                                                 rt::Trim(w.flexMSHList.TextMatrix(row, 5)) + ") on O.R. OR-900202?";
                    beforeSave();
                    t.desk.ExpectMsgBox(question, ui::vbYes, "Message");
                    t.DeletePassword(true);
                    t.desk.ExpectMsgBox(
                        "This payment under OR # OR-900202 of claim 24000702 was saved on another workstation after "
                        "you opened it, and nothing of your save was kept. Close the window, open the payment again "
                        "to see that save, and enter your changes again.",
                        ui::vbOK, "Error");
                    ASSERT_TRUE(w.cmdDelete.UserClick());
                    bool listed = false;
                    for (int r = 1; r < w.flexMSHList.Rows(); ++r)
                        listed = listed || w.flexMSHList.TextMatrix(r, 1) == "24000702";
                    EXPECT_TRUE(listed) << "the list shows the payment that stays";
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.PaymentCount("24000702"), 1) << "a payment changed elsewhere was deleted unseen";
                EXPECT_EQ(t.Payment("24000702", 1, "APVNum"), "APV-E");
            }};
}

const char* const kReplaceFormatU = "Replace the format 'U - UNDERPAYMENT OF CLAIM' with this letter?";
const char* const kFormatUChanged =
    "error : The letter format U was saved on another workstation after you opened it, and nothing of your save "
    "was kept. Close the window, open the letter format again to see that save, and enter your changes again.";

// "Reason for Underpayment" of ESPIRITU's claim (23004502): the format U picked, a letter of its own written
// and saved as the new format U on each workstation. `work` runs in the window with the format picked.
void WithFormatU(AllSaves& t, const std::function<void(accounts::frmReason&)>& work) {
    testsupport::SelectOnPostedList(t.Main(), "ESPIRITU", "23004502");
    if (::testing::Test::HasFatalFailure()) return;
    bool opened = false;
    t.desk.OnModal<accounts::frmReason>("frmReason", [&](accounts::frmReason& w) {
        opened = true;
        ASSERT_TRUE(w.cboFormat.UserSelect(0));
        ASSERT_EQ(w.cboFormat.Text(), "U - UNDERPAYMENT OF CLAIM");
        work(w);
        if (w.IsLoaded()) ASSERT_TRUE(w.cmdClose.UserClick());
    });
    ASSERT_TRUE(t.Main().mnuReason.UserClick());
    EXPECT_TRUE(opened) << "the letter window was not opened";
}

TwoWorkstationCase LetterFormatCase() {
    return {"LetterFormat", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                const bool second = role == Role::Second;
                WithFormatU(t, [&](accounts::frmReason& w) {
                    ASSERT_TRUE(w.txtLetter.UserSetText(second ? "LETTER OF B" : "LETTER OF A"));
                    beforeSave();
                    t.desk.ExpectMsgBox(kReplaceFormatU, ui::vbYes, "Message");
                    t.desk.ExpectMsgBox(second ? kFormatUChanged : "Data successfuly saved.", ui::vbOK, "Message");
                    ASSERT_TRUE(w.cmdNewFormat.UserClick());
                    EXPECT_EQ(w.txtLetter.Text(), second ? "LETTER OF B" : "LETTER OF A") << "the letter typed";
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT Document FROM tbMedDefaultDocument WHERE code = 'U'"), "LETTER OF A");
            }};
}

} // namespace accountsaves

// Each save on the embedded engine and on a database server the two workstations share.
class TwoWorkstationsAccounts : public TwoWorkstationsOnBoth {};

TEST_P(TwoWorkstationsAccounts, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(EverySave, TwoWorkstationsAccounts,
                         ::testing::Combine(dbtest::Backends(),
                                            ::testing::Values(accountsaves::ReturnCase(),
                                                              accountsaves::BatchDenialCase(),
                                                              accountsaves::CancellationCase(),
                                                              accountsaves::BatchDeleteCase(),
                                                              accountsaves::LetterFormatCase())),
                         testsupport::RowOnBackendName<TwoWorkstationCase>(
                             [](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- Two workstations saving one record at will ------------------------------------------------------------

class AccountsAtWill : public SavingOneRecordAtWill {};
// On a data folder and on one server database.
class AccountsAtWillOnBoth : public SavingOneRecordAtWill, public ::testing::WithParamInterface<dbtest::Backend> {};

// Both workstations write DE GUZMAN's return remarks over and over, each save from a fresh opening.
TEST_P(AccountsAtWillOnBoth, TwoWorkstationsOnOneReturnToTheHospitalLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, accountsaves::ReturnChanged("23004598"), {}, workstation,
                          [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              testsupport::SelectOnPostedList(Main(), "DE GUZMAN", "23004598");
                              desk.OnModal<accounts::frmDeferredClaims>(
                                  "frmDeferredClaims", [&](accounts::frmDeferredClaims& w) {
                                      const std::string read = w.txtRTHRemarks.Text();
                                      const std::string mark =
                                          "R" + std::to_string(workstation) + "-" + std::to_string(i);
                                      w.txtRTHRemarks.UserSetText(mark);
                                      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                      w.cmdSave.UserClick();
                                      if (!w.IsLoaded())
                                          kept = std::make_pair(read, mark);
                                      else
                                          w.cmdClose.UserClick();
                                  });
                              Main().mnuRTHClaims.UserClick();
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs, Scalar("SELECT RTHRemarks FROM tbMedPatient WHERE IDNum = '23004598'"));
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'denial' AND RecordKey = '23004598'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one claim's return to the hospital", kTimes, mine, theirs);
}

// Both workstations replace the letter format U over and over, each from a fresh pick of the format.
// On the data folder only: the server lists the formats in the order they were last written (the window's
// list has no order of its own), so after a save format U is no longer the first one this road picks.
TEST_F(AccountsAtWill, TwoWorkstationsOnOneLetterFormatLoseNothing) {
    constexpr int kTimes = 10;
    testsupport::SharedFolder folder;
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, accountsaves::kFormatUChanged,
                          {{accountsaves::kReplaceFormatU, ui::vbYes}, {"Data successfuly saved.", ui::vbOK}},
                          workstation, [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              accountsaves::WithFormatU(*this, [&](accounts::frmReason& w) {
                                  const std::string read = w.txtLetter.Text();
                                  const std::string mark =
                                      "L" + std::to_string(workstation) + "-" + std::to_string(i);
                                  w.txtLetter.UserSetText(mark);
                                  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                  // Kept when the save says so (the window looks the same either way).
                                  bool saved = false;
                                  const auto counted = desk.answer;
                                  desk.answer = [&](const std::string& text) {
                                      saved = saved || text == "Data successfuly saved.";
                                      return counted(text);
                                  };
                                  w.cmdNewFormat.UserClick();
                                  desk.answer = counted;
                                  if (saved) kept = std::make_pair(read, mark);
                              });
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs, Scalar("SELECT Document FROM tbMedDefaultDocument WHERE code = 'U'"));
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'letter format' AND RecordKey = 'U'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one letter format", kTimes, mine, theirs);
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountsAtWillOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace savestest
