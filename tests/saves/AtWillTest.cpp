// Two workstations saving one record at will, window by window: both processes open the real window from the
// main window over and over, each save marking the record with its workstation and number ("<x><w>-<i>").
// Every save is kept or refused with the window's message (or met by the other's save at that moment); the
// saves kept make one chain from what the record held to what it holds, the record's stamp counts exactly
// the saves kept, and nothing kept is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "PaymentRoad.h"
#include "SavesFixture.h"
#include "accounts/frmDenied.h"
#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmPettyCash.h"
#include "admin/frmBuildFilePHICDoc.h"
#include "admin/frmSignatory.h"
#include "compute/acr/frmMedComputationACR.h"
#include "entry/acr/frmEntryACR.h"
#include "entry/direct/frmMaternity.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "print/frmView2.h"
#include "rates/frmLookUp.h"
#include "support/MainWindowRoads.h"

namespace savestest {
namespace atwill {

// The mark is unique within a test: workstation 2 on pass 3 with letter "D" writes "D2-3". A value
// read back from the record therefore names the one save that wrote it.
std::string Mark(const char* letter, int workstation, int i) {
    return letter + std::to_string(workstation) + "-" + std::to_string(i);
}

// An amount as a box or grid shows it ("3,200.00") or the folder stores it ("3200"), in whole pesos.
std::string Pesos(const std::string& shown) {
    // Both forms must come out as the same text, since links of the chain are compared as strings:
    // "3,200.00" and "3200" both give "3200".
    std::string digits;
    for (const char c : rt::Trim(shown)) {
        // Stops at the decimal point, so centavos are cut off and not rounded: "99.95" gives "99".
        if (c == '.') break;
        if (c != ',') digits += c;
    }
    // The trip through a number drops leading zeros. Blank text, or text that starts with the
    // point such as ".50", leaves no digits and counts as "0", because std::stol would throw on an
    // empty string.
    return digits.empty() ? "0" : std::to_string(std::stol(digits));
}

// Builds the refusal that a test hands to SaveAtWill. `name` opens the sentence, `how` carries the
// verb so that it agrees in number ("was saved", "were saved or deleted"), and `noun` is what the
// user is told to open again. Some windows show it behind "ERROR : ", which their tests put in
// front themselves.
std::string Changed(const std::string& name, const std::string& how, const std::string& noun) {
    return name + " " + how +
           " on another workstation after you opened it, and nothing of your save was kept. "
           "Close the window, open the " +
           noun + " again to see that save, and enter your changes again.";
}

// On a data folder and on one server database.
class AtWill : public SavingOneRecordAtWill, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    // Reads one record's stamp as text, which is why the tests compare it with std::to_string of
    // the saves kept. The key follows the kind: a claim number, a signatory code, a doctor's code,
    // or claim and payment number as in "24000702/1". The claim itself is not looked up here; its
    // tests read LastSavedStamp on tbMedPatient.
    std::string Stamp(const std::string& kind, const std::string& key) {
        return Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = " + db::Quote(kind) +
                      " AND RecordKey = " + db::Quote(key));
    }
    // `work` with the messages that begin with `prefix` answered `answer`, the others as counted before.
    void AnsweringAlso(const std::string& prefix, int answer, const std::function<void()>& work) {
        // A copy, because the new handler still calls the earlier one after desk.answer has been
        // overwritten.
        const auto counted = desk.answer;
        // The handler holds references to this call's arguments and to `counted`, so it must not
        // stay in place after the call returns. The return type is spelled out because one branch
        // returns a plain int.
        desk.answer = [&](const std::string& text) -> std::optional<int> {
            if (text.starts_with(prefix)) return answer;
            return counted(text);
        };
        // A failed ASSERT inside `work` leaves that lambda and not this method, so the earlier
        // handler is still put back.
        work();
        desk.answer = counted;
    }
    void Computation(const std::function<void(compute::frmMedComputationACR&)>& work);
};

// Passes made by each workstation. The tests that write amounts tell the workstations apart by 10
// w + i, so ten consecutive values of i are the most that fit: with an eleventh, the last amount
// of workstation 1 would equal the first of workstation 2.
constexpr int kTimes = 10;

// 1. The denial record of 24000702 (tagged denied beforehand), "Denied" of its payment list: the reason.
TEST_P(AtWill, TwoWorkstationsOnOneDenialRecordLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    // A reference into what `store` holds, so `store` has to live until the end of the test.
    const testsupport::SharedFolder& folder = *store;
    // The tag has to be there before the first pass, since each pass asserts that the payment list
    // shows it.
    testsupport::Seed(*folder.Open(), "UPDATE tbMedPatient SET PaymentDenied = 1 WHERE IDNum = '24000702'");
    const std::string refusal =
        "ERROR : " + Changed("The denial record of claim 24000702", "was saved", "claim");
    // One workstation's whole run. SaveAtWill supplies the pass number and the pause, and the
    // inner lambda reports a kept save as the pair of what it read and what it wrote.
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, refusal, {}, workstation, [&](int i, int pause) -> KeptSave {
            // Stays unset unless the window shows that the save was kept. A failed ASSERT in the
            // nested lambdas returns from that lambda alone, so the pass then reports no kept save
            // besides the failure.
            KeptSave kept;
            PaymentList("24000702", [&](accounts::frmPaymentList& list) {
                ASSERT_TRUE(list.chkDenied.Value()) << "the claim is not tagged denied";
                // The handler is set before the click on "Denied", because the modal window opens
                // and runs its course inside that click.
                desk.OnModal<accounts::frmDenied>("frmDenied", [&](accounts::frmDenied& d) {
                    // Read before anything is typed: this is the value the save replaces, and so
                    // the link back to the save before it.
                    const std::string read = d.txtReasonForDenial.Text();
                    const std::string mark = Mark("D", workstation, i);
                    ASSERT_TRUE(d.optLetter1.UserClick());
                    ASSERT_TRUE(d.dtDenied.UserSetText("03/20/2024"));
                    ASSERT_TRUE(d.txtReasonForDenial.UserSetText(mark));
                    // Waiting between the read and the save gives the other workstation room to
                    // save the same record in between, which is the case under test.
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                    d.cmdSave.UserClick();
                    // A kept save closes the window by itself. If it is still loaded, the save was
                    // not kept, and the handler must close it so that the modal call can end and
                    // the next pass can open the record afresh.
                    if (!d.IsLoaded())
                        kept = std::make_pair(read, mark);
                    else
                        d.Unload();
                });
                ASSERT_TRUE(list.Command1.UserClick());
            });
            return kept;
        });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    // Each pair is a link: if one save read "D2-3" and wrote "D1-4", the next save kept must have
    // read "D1-4". Two kept saves that read the same value would mean that one overwrote the other
    // unseen. The last link must end at the value now stored.
    ExpectOneChain(mine, theirs, Scalar("SELECT ReasonDenied FROM tbMedPatient WHERE IDNum = '24000702'"));
    // The chain covers the contents and the stamp covers the count: a refused save that still
    // raised the stamp would show here and not in the chain.
    EXPECT_EQ(Stamp("denial", "24000702"), std::to_string(mine.saved + theirs.saved));
    Report("one claim's denial record", kTimes, mine, theirs);
}

// 2. MAGBANUA's maternity record (24000888), "Maternity Data Entry" from the Computed list: the manner of
// delivery.
TEST_P(AtWill, TwoWorkstationsOnOneMaternityRecordLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const std::string refusal = Changed("The maternity record of claim 24000888", "was saved", "claim");
    const auto run = [&](int workstation) {
        // The printout a kept save shows is scripted once and taken by the next kept save.
        bool viewerScripted = false;
        return SaveAtWill(kTimes, refusal, {{"Saved successfully!", ui::vbOK}}, workstation,
                          [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              testsupport::SelectOnComputedList(Main(), "MAGBANUA", "24000888");
                              desk.OnModal<entry::frmMaternity>("frmMaternity", [&](entry::frmMaternity& w) {
                                  ASSERT_TRUE(w.SSTab1.UserSelectTab(2));
                                  const std::string read = w.txtDeliveryManner.Text();
                                  const std::string mark = Mark("M", workstation, i);
                                  ASSERT_TRUE(w.txtDeliveryManner.UserSetText(mark));
                                  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                  // Scripts a viewer handler only if none is waiting; otherwise
                                  // every refused save would leave one more behind.
                                  if (!viewerScripted)
                                      desk.OnModal<print::frmView2>("frmView2",
                                                                    [](print::frmView2& v) { v.Unload(); });
                                  viewerScripted = true;
                                  // Counted just before the save, so that any growth comes from
                                  // the save itself.
                                  const std::size_t shown = desk.ModalShown().size();
                                  w.cmdSave.UserClick();
                                  // Here the printout is the sign of a kept save, not the closing
                                  // of the window: one more modal shown means that the viewer came
                                  // up and took its handler.
                                  if (desk.ModalShown().size() > shown) {
                                      viewerScripted = false;
                                      kept = std::make_pair(read, mark);
                                  }
                                  // Covers both outcomes, since the test does not count on the
                                  // window closing itself.
                                  if (w.IsLoaded()) w.Unload();
                              });
                              // EXPECT and not ASSERT, because this lambda returns a value and a
                              // fatal assertion can only be used where the function returns void.
                              // The same holds for the other menu clicks made directly in a pass.
                              EXPECT_TRUE(Main().mnuMaternityEntry.UserClick());
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs,
                   Scalar("SELECT DeliveryManner FROM tbMedMaternity WHERE IDNum = '24000888'"));
    EXPECT_EQ(Stamp("maternity", "24000888"), std::to_string(mine.saved + theirs.saved));
    Report("one maternity record", kTimes, mine, theirs);
}

// 3. "Signatories" of the Options menu, "Edit Signatory" on the demo's signatory (code 1): the capacity.
TEST_P(AtWill, TwoWorkstationsOnOneSignatoryLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const std::string refusal = Changed("Signatory 1", "was saved", "signatory");
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, refusal, {}, workstation, [&](int i, int pause) -> KeptSave {
            KeptSave kept;
            desk.OnModal<admin::frmSignatory>("frmSignatory", [&](admin::frmSignatory& w) {
                // Makes sure that row 1 exists and carries code 1 before it is clicked, so that
                // the edit goes to the same record that the queries at the end read.
                ASSERT_GE(w.flexMSHList.Rows(), 2);
                ASSERT_EQ(w.flexMSHList.TextMatrix(1, 3), "1");
                ASSERT_TRUE(w.flexMSHList.UserClickCell(1, 1));
                // Nested scripting: the entry window opens from inside the list window's handler,
                // so its own handler is set there, before the click on "Edit Signatory".
                desk.OnModal<admin::frmEntrySignatory>("frmEntrySignatory", [&](admin::frmEntrySignatory& e) {
                    const std::string read = e.txtSignatory(1).Text();
                    const std::string mark = Mark("CAP", workstation, i);
                    // Focus and full selection come first so that the typed mark replaces the old
                    // capacity. Added to it, the mark would no longer equal the value stored.
                    e.txtSignatory(1).SetFocus();
                    e.txtSignatory(1).SelectAll();
                    e.Type(mark);
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                    e.cmdSave.UserClick();
                    if (!e.IsLoaded())
                        kept = std::make_pair(read, mark);
                    else
                        e.cmdClose.UserClick();
                });
                ASSERT_TRUE(w.cdmEdit.UserClick());
                // The list is closed after either outcome, so the next pass opens it again and
                // reads the signatory anew.
                w.Unload();
            });
            EXPECT_TRUE(Main().mnuSignatories.UserClick());
            return kept;
        });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs, Scalar("SELECT OfficialCapacity FROM tbMedSignatory WHERE Code = 1"));
    // The marks follow the capacity alone; this checks that the repeated saves left the
    // signatory's status as it should be.
    EXPECT_EQ(Scalar("SELECT Status FROM tbMedSignatory WHERE Code = 1"), "True");
    EXPECT_EQ(Stamp("signatory", "1"), std::to_string(mine.saved + theirs.saved));
    Report("one signatory", kTimes, mine, theirs);
}

// 4. "Build File PHIC Accreditation of Doctor": Dr. Mabini's (D009) validity, its end on the 28th of month
// <workstation> of 2030 + <i>.
TEST_P(AtWill, TwoWorkstationsOnOneDoctorsAccreditationLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const std::string refusal = Changed("The accreditation of Dr. D009", "was saved", "doctor");
    const auto run = [&](int workstation) {
        return SaveAtWill(
            kTimes, refusal,
            {{"Do you want to update this Term/Condition?", ui::vbYes}, {"Successfully Updated!", ui::vbOK}},
            workstation, [&](int i, int pause) -> KeptSave {
                KeptSave kept;
                desk.OnModal<admin::frmBuildFilePHICDoc>(
                    "frmBuildFilePHICDoc", [&](admin::frmBuildFilePHICDoc& w) {
                        // Switches the search to the doctor's code, so that typing "D009" brings
                        // that doctor to row 1, which is checked before the double-click loads
                        // him.
                        ASSERT_TRUE(w.chkByCode.UserClick());
                        w.txtSearch.SetFocus();
                        w.txtSearch.SelectAll();
                        w.Type("D009");
                        ASSERT_EQ(w.flxDocList.TextMatrix(1, 1), "D009");
                        ASSERT_TRUE(w.flxDocList.UserDblClickCell(1, 2));
                        // Both ends of the link go through rt::UsDate, so that a date read by one
                        // save compares equal to the same date written by another.
                        const std::string read = rt::UsDate(w.dpPHICValidEnd.Value());
                        // The month tells the workstation and the year the pass: workstation 2 on
                        // pass 3 writes February 28, 2033. Day 28 exists in every month, so the
                        // date is valid for either workstation.
                        const rt::DateTime end = rt::DateTime::FromParts(2030 + i, workstation, 28);
                        // The start is the same for both workstations and lies before every end
                        // date written, so the end is what differs from save to save.
                        ASSERT_TRUE(w.dpPHICValidStart.UserSetValue(rt::DateTime::FromParts(2025, 1, 1)));
                        ASSERT_TRUE(w.dpPHICValidEnd.UserSetValue(end));
                        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                        w.cmdSave.UserClick();
                        // Refused, the doctor stays on screen to be saved again.
                        if (!w.cmdSave.Enabled()) kept = std::make_pair(read, rt::UsDate(end));
                        w.Unload();
                    });
                EXPECT_TRUE(Main().mnuBF_PHICAccreOfDr.UserClick());
                return kept;
            });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs,
                   Scalar("SELECT PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = 'D009'"));
    EXPECT_EQ(Stamp("doctor accreditation", "D009"), std::to_string(mine.saved + theirs.saved));
    Report("one doctor's accreditation", kTimes, mine, theirs);
}

// 5. "Over Payment Entry" on 24000703 (2,000.00 refundable): each save a voucher of 10 w + i + 1 pesos for
// "V<w>-<i>". The refundable amount each save read is what the save kept before it left.
TEST_P(AtWill, TwoWorkstationsOnOneClaimsPettyCashLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const std::string refusal =
        Changed("The petty cash vouchers of claim 24000703", "were saved or deleted", "claim");
    // Looks the claim up and returns the refundable amount that the window then shows. The passes
    // and the final check share it, so both ends of the chain are read the same way.
    const auto refundable = [&](accounts::frmPettyCash& p) {
        AllSaves::TypeInto(p, p.txtSearch, "24000703", true);
        return Pesos(p.txtRefund.Text());
    };
    const auto run = [&](int workstation) {
        return SaveAtWill(
            kTimes, refusal,
            {{"Are you sure allocations amount is correct?", ui::vbYes}, {"Successfully save!", ui::vbOK}},
            workstation, [&](int i, int pause) -> KeptSave {
                KeptSave kept;
                OverPayment([&](accounts::frmPettyCash& p) {
                    // Has to come before the amount is typed: the same box shows the refundable
                    // amount and takes the voucher's amount.
                    const std::string read = refundable(p);
                    // Each voucher has an amount of its own: workstation 2 on pass 3 writes 24
                    // pesos. Even if all twenty saves were kept, they would come to a little over
                    // 400 pesos, well within the 2,000.00 refundable.
                    const int amount = 10 * workstation + i + 1;
                    AllSaves::TypeInto(p, p.txtRefund, std::to_string(amount));
                    AllSaves::TypeInto(p, p.txtPaymentFor, Mark("V", workstation, i));
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                    p.cmdSave.UserClick();
                    // The value written is worked out and not read: a voucher of 11 pesos against
                    // 2000 leaves 1989, which the next save kept must find as its refundable
                    // amount.
                    if (!p.cmdSave.Enabled())
                        kept = std::make_pair(read, std::to_string(std::stol(read) - amount));
                });
                return kept;
            });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    std::string now;
    // Opens the window once more after both runs, so that the end of the chain is the amount a
    // user would now see.
    OverPayment([&](accounts::frmPettyCash& p) { now = refundable(p); });
    ExpectOneChain(mine, theirs, now);
    // Every voucher kept is stored whole, and no other.
    int sum = 0;
    // Pairs each tally with its workstation number, which is needed to rebuild the marks; pointers
    // avoid copying the tallies.
    for (const auto& [w, tally] : {std::make_pair(1, &mine), std::make_pair(2, &theirs)})
        for (const auto& [read, wrote] : tally->kept) {
            // Recovers the voucher from its link: 2000 read and 1989 written give 11 pesos.
            const int amount = std::stoi(read) - std::stoi(wrote);
            sum += amount;
            // Turns the amount back into its pass number: 11 - 10 * 1 - 1 = 0, so the voucher is
            // looked for under "V1-0". This must stay the inverse of the formula used when saving.
            const int i = amount - 10 * w - 1;
            EXPECT_EQ(
                Scalar("SELECT RefundAmount FROM tbMedPettyCash WHERE idnum = '24000703' AND paymentfor = '" +
                       Mark("V", w, i) + "'"),
                std::to_string(amount));
        }
    // Counting the rows catches a voucher stored by a refused save, which the lookups by mark
    // above would not notice. The 'V%' pattern limits the count to vouchers with this test's
    // marks.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedPettyCash WHERE idnum = '24000703' AND paymentfor LIKE 'V%'"),
              std::to_string(mine.saved + theirs.saved));
    EXPECT_EQ(
        Scalar("SELECT sum(RefundAmount) FROM tbMedPettyCash WHERE idnum = '24000703' AND paymentfor LIKE "
               "'V%'"),
        std::to_string(sum));
    EXPECT_EQ(Stamp("petty cash", "24000703"), std::to_string(mine.saved + theirs.saved));
    Report("one claim's petty cash vouchers", kTimes, mine, theirs);
}

// Shared by the two tests that work under an OR number in the batch window, which both answer it
// with Yes.
const char* const kReceiptCheck =
    "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?";

// 6. Dr. Santos's payment on 24000704, "Doctors List" of the batch window under OR-900303: 1000 + 10 w + i.
TEST_P(AtWill, TwoWorkstationsOnOneClaimsDoctorsPaymentsLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    // Gives the claim the doctor's row that the test pays, so that the list has him in row 1 and
    // the final query finds him by code D002.
    testsupport::Seed(
        *folder.Open(),
        "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
        "('24000704', 'D002', 'A', 3000, 2000, 'SANTOS, ANA L.')");
    const std::string refusal =
        Changed("The doctors' payments of claim 24000704", "were saved", "doctors' payments");
    const auto run = [&](int workstation) {
        return SaveAtWill(
            kTimes, refusal, {{kReceiptCheck, ui::vbYes}, {"Payment successfully save..!", ui::vbOK}},
            workstation, [&](int i, int pause) -> KeptSave {
                KeptSave kept;
                // The message goes on with a balance, so it is matched by its beginning. The other
                // messages still pass to the handler that SaveAtWill counts with.
                AnsweringAlso("The balance of OR # OR-900303 is ", ui::vbYes, [&] {
                    BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
                        AllSaves::TypeInto(w, w.txtPayment, "OR-900303", true);
                        AllSaves::TypeInto(w, w.txtSearch, "24000704", true);
                        desk.OnModal<accounts::frmDoctorListPatient>(
                            "frmDoctorListPatient", [&](accounts::frmDoctorListPatient& d) {
                                // The grid's amount is brought to whole pesos so that it compares
                                // with the mark: "1,023.00" becomes "1023".
                                const std::string read = Pesos(d.gridDoctors.TextMatrix(1, 3));
                                // Workstation 2 on pass 3 writes 1000 + 20 + 3 = 1023.
                                const std::string mark = std::to_string(1000 + 10 * workstation + i);
                                ASSERT_TRUE(d.cmdAddPayment.UserClick());
                                // Selects the whole amount so that the typed one replaces it.
                                d.txtDocAmount.SelStart(0);
                                d.txtDocAmount.SelLength(static_cast<int>(d.txtDocAmount.Text().size()));
                                d.Type(mark);
                                d.Type("\r");
                                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                d.cmdSave.UserClick();
                                if (!d.IsLoaded())
                                    kept = std::make_pair(read, mark);
                                else
                                    d.cmdCancel.UserClick();
                            });
                        ASSERT_TRUE(w.cmdDoc.UserClick());
                    });
                });
                return kept;
            });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    // The stored payment passes through Pesos as well, so that its format cannot break the
    // comparison with the last mark.
    ExpectOneChain(
        mine, theirs,
        Pesos(Scalar("SELECT Payment FROM tbMedDoctors WHERE IDNum = '24000704' AND DocCode = 'D002'")));
    EXPECT_EQ(Stamp("doctors' payments", "24000704"), std::to_string(mine.saved + theirs.saved));
    Report("one claim's doctors' payments", kTimes, mine, theirs);
}

// 7. "Batch Payment Entry" under OR-900202, 24000702's payment taken for update: room and board lowered to
// 3000 + 10 w + i (the receipt never runs short). The payment's amount follows its room and board.
TEST_P(AtWill, TwoWorkstationsOnOneBatchPaymentLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const std::string refusal =
        Changed("This payment under OR # OR-900202 of claim 24000702", "was saved", "payment");
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, refusal,
                          {{kReceiptCheck, ui::vbYes},
                           {"Do you want to update this patient?", ui::vbYes},
                           {"Are you sure?", ui::vbYes}},
                          workstation, [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
                                  AllSaves::TypeInto(w, w.txtPayment, "OR-900202", true);
                                  // Starts at -1 so that a claim missing from the receipt's list
                                  // fails the assertion below instead of clicking some other row.
                                  int row = -1;
                                  for (int r = 1; r < w.flexMSHList.Rows(); ++r)
                                      if (w.flexMSHList.TextMatrix(r, 1) == "24000702") row = r;
                                  ASSERT_GT(row, 0);
                                  ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 1));
                                  ASSERT_TRUE(w.flexMSHList.UserDblClickCell(row, 1));
                                  const std::string read = Pesos(w.txtRoomBoard.Text());
                                  // Workstation 2 on pass 3 writes 3023. The mark is kept without
                                  // decimals, the form in which Pesos gives the next read,
                                  // although ".00" is added for typing.
                                  const std::string mark = std::to_string(3000 + 10 * workstation + i);
                                  AllSaves::TypeInto(w, w.txtRoomBoard, mark + ".00");
                                  w.txtRoomBoard.SetFocus();
                                  w.Type("\r");
                                  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                  w.cmdSave.UserClick();
                                  // Refused, the entry stays as typed, to be saved again after a fresh look.
                                  if (w.cmdSave.Caption() == "&Save") kept = std::make_pair(read, mark);
                              });
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    const std::string roomAndBoard = Payment("24000702", 1, "RoomBoardAmt");
    ExpectOneChain(mine, theirs, roomAndBoard);
    // Amount must stay 2876 above the room and board: 3023 requires 5899. If the two columns came
    // from different saves, the difference would be off even though the chain of room and board
    // held.
    EXPECT_EQ(Payment("24000702", 1, "Amount"), std::to_string(std::stol(roomAndBoard) + 2876))
        << "a torn payment";
    EXPECT_EQ(Stamp("payment", "24000702/1"), std::to_string(mine.saved + theirs.saved));
    Report("one payment in the batch window", kTimes, mine, theirs);
}

// "Automatic Computation" on MACAPAGAL's claim (24000162, all-case-rate), found on the Discharge list until
// it is computed, then on the Computed list (each list searched afresh); `work` runs in the computation
// window.
void AtWill::Computation(const std::function<void(compute::frmMedComputationACR&)>& work) {
    auto& f = Main();
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(2));
    // Emptied first so that the name typed next is a real change of the text even when an earlier
    // pass left the same name there.
    ASSERT_TRUE(f.txtSearch(2).UserSetText(""));
    ASSERT_TRUE(f.txtSearch(2).UserSetText("MACAPAGAL"));
    // The button is clicked only when the window has it enabled, as clicking a disabled one would
    // fail the assertion.
    if (f.cmdSearch(2).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(2).UserClick());
    }
    int row = -1;
    for (int r = f.flexMSHSubList.FixedRows(); r < f.flexMSHSubList.Rows(); ++r)
        if (rt::Trim(f.flexMSHSubList.TextMatrix(r, 3)) == "24000162") row = r;
    // No row means that the claim has left the Discharge list because a save of either workstation
    // has computed it, so it is looked for on the Computed list.
    if (row >= 0) {
        ASSERT_TRUE(f.flexMSHSubList.UserClickCell(row, 3));
    } else {
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(3));
        ASSERT_TRUE(f.txtSearch(3).UserSetText(""));
        testsupport::SelectOnComputedList(f, "MACAPAGAL", "24000162");
        // A fatal assertion inside SelectOnComputedList returns from that function alone; without
        // this check the menu would be clicked with no claim selected.
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Guards against a menu click that succeeds without opening the window, in which case `work`
    // would be skipped in silence.
    bool opened = false;
    desk.OnModal<compute::frmMedComputationACR>("frmMedComputationACR",
                                                [&](compute::frmMedComputationACR& w) {
                                                    opened = true;
                                                    work(w);
                                                    // Closes the window when `work` left it open, as
                                                    // after a refused save. Cancelling brings up "Are
                                                    // you sure to exit this window?", so the caller must
                                                    // have an answer ready for it.
                                                    if (w.IsLoaded()) w.cmdCancel.UserClick();
                                                });
    ASSERT_TRUE(f.mnuAutomaticComputation.UserClick());
    EXPECT_TRUE(opened) << "the computation window was not opened";
}

// 8. The computation window: case rate J18.9 chosen in its picker, the insurer's share of the drugs typed as
// 100 + 10 w + i. What each save read is what the window shows at its opening.
TEST_P(AtWill, TwoWorkstationsOnOneComputationLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    testsupport::Seed(*folder.Open(),
                      "UPDATE patient_data.tbPatient SET isAdjust = 1 WHERE IDNum = '24000162'");
    const std::string refusal = "ERROR : " + Changed("This claim", "was saved", "claim");
    const auto run = [&](int workstation) {
        // The exit question comes from Computation, which cancels the window after a refused save.
        return SaveAtWill(kTimes, refusal, {{"Are you sure to exit this window?", ui::vbYes}}, workstation,
                          [&](int i, int pause) -> KeptSave {
                              KeptSave kept;
                              Computation([&](compute::frmMedComputationACR& w) {
                                  // Taken before a case rate is picked or a cell edited, so that
                                  // it is the stored share and not one changed in this pass.
                                  const std::string read = Pesos(w.geCompute.TextMatrix(2, 2));
                                  // The picker's choice is scripted before the click that opens
                                  // the picker.
                                  PickCaseRateNext(desk, "J18.9");
                                  ASSERT_TRUE(w.cmdLookPackage(0).UserClick());
                                  // Workstation 2 on pass 3 types 100 + 20 + 3 = 123.
                                  const std::string mark = std::to_string(100 + 10 * workstation + i);
                                  ASSERT_TRUE(w.geCompute.UserEditCell(2, 2, mark));
                                  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                                  w.cmdSave.UserClick();
                                  if (!w.IsLoaded()) kept = std::make_pair(read, mark);
                              });
                              return kept;
                          });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    std::string shown;
    // This last look runs outside SaveAtWill, so the exit question raised by cancelling needs its
    // own scripted answer.
    desk.ExpectMsgBox("Are you sure to exit this window?", ui::vbYes);
    Computation([&](compute::frmMedComputationACR& w) { shown = Pesos(w.geCompute.TextMatrix(2, 2)); });
    // Confirms that the scripted exit question was really asked, and so that the window was open
    // and was cancelled.
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    ExpectOneChain(mine, theirs, shown);
    // For a claim, the count of saves kept is in the patient row's own LastSavedStamp.
    EXPECT_EQ(Scalar("SELECT LastSavedStamp FROM tbMedPatient WHERE IDNum = '24000162'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one claim's computation", kTimes, mine, theirs);
}

// 9. "Medicare Data Entry" on MAGBANUA's computed claim (24000888, the Computed list): the admission
// diagnosis typed over as "DX<w>-<i>".
TEST_P(AtWill, TwoWorkstationsOnOneClaimsEntryLoseNothing) {
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const std::string refusal = "ERROR : " + Changed("This claim", "was saved", "claim");
    // The save writes the claim's member record too, and checks its stamp first: either refusal is the one.
    const std::string memberRefusal =
        "ERROR : " + Changed("The record of member 19-000200888-4", "was saved", "claim");
    // Opens the entry window on the claim, runs `work` in it and leaves it closed. The passes and
    // the final look share it, so both read the diagnosis through the window.
    const auto inEntry = [&](const std::function<void(entry::frmEntryACR&)>& work) {
        testsupport::SelectOnComputedList(Main(), "MAGBANUA", "24000888");
        if (::testing::Test::HasFatalFailure()) return;
        bool opened = false;
        desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
            opened = true;
            work(w);
            if (w.IsLoaded()) {
                // Set before Unload so that the window closes without a question, for which this
                // test scripts no answer.
                w.CloseWithoutAsking = true;
                w.Unload();
            }
        });
        ASSERT_TRUE(Main().mnuMedicareDataEntry.UserClick());
        EXPECT_TRUE(opened) << "the entry window was not opened";
    };
    const auto run = [&](int workstation) {
        return SaveAtWill(kTimes, refusal, {}, workstation, [&](int i, int pause) -> KeptSave {
            KeptSave kept;
            inEntry([&](entry::frmEntryACR& w) {
                const std::string read = w.txtAdmDx.Text();
                const std::string mark = Mark("DX", workstation, i);
                w.txtAdmDx.SetFocus();
                w.txtAdmDx.SelectAll();
                w.Type(mark);
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                // SaveAtWill knows a single refusal text, so for the length of the click the
                // member record's refusal is handed on as the claim's and counted the same way.
                // All other messages pass unchanged.
                const auto counted = desk.answer;
                desk.answer = [&](const std::string& text) {
                    return counted(text == memberRefusal ? refusal : text);
                };
                w.cmdSave.UserClick();
                // Put back at once, because the wrapper refers to `counted`, which ends with this
                // handler.
                desk.answer = counted;
                // As the window closes itself only on a kept save, one still loaded is left for
                // inEntry to close.
                if (!w.IsLoaded()) kept = std::make_pair(read, mark);
            });
            return kept;
        });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    std::string shown;
    inEntry([&](entry::frmEntryACR& w) { shown = w.txtAdmDx.Text(); });
    ExpectOneChain(mine, theirs, shown);
    EXPECT_EQ(Scalar("SELECT LastSavedStamp FROM tbMedPatient WHERE IDNum = '24000888'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one claim in the entry window", kTimes, mine, theirs);
}

// Runs each test above once for every backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AtWill, dbtest::Backends(), dbtest::BackendName);

} // namespace atwill
} // namespace savestest
