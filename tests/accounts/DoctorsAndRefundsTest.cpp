// The doctors' fee payments of a claim ("Doctors List", from the batch window's "View Doctor") and the refund
// of an over-payment on a petty-cash voucher ("Over Payment Entry" of the main window).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "MoneyOf.h"
#include "PaymentRoad.h"
#include "app/AdditionalClass.h"
#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "lookup/ListPatients.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "platform/db/Busy.h"
#include "support/ServerOutage.h"
#include "support/ServerProgram.h"

namespace {

using accounts::frmDoctorListPatient;
using accountstest::M;
using accounts::frmPaymentBatchEntry;
using accounts::frmPettyCash;


class DoctorsAndRefunds : public accountstest::PaymentRoad {
protected:
    // The batch window on a confirmed receipt with the claim found; `work` runs in "Doctors List".
    void Doctors(const std::string& receipt, const std::string& idNum,
                 const std::function<void(frmDoctorListPatient&)>& work, bool* saveAfter = nullptr) {
        BatchPayment([&](frmPaymentBatchEntry& w) {
            desk.ExpectMsgBox("Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                              ui::vbYes, "Message");
            TypeInto(w, w.txtPayment, receipt, true);
            TypeInto(w, w.txtSearch, idNum, true);
            w.cmdSave.Enabled(false);
            desk.OnModal<frmDoctorListPatient>("frmDoctorListPatient", [&](frmDoctorListPatient& d) {
                work(d);
                if (d.IsLoaded()) d.cmdCancel.UserClick();
            });
            ASSERT_TRUE(w.cmdDoc.UserClick());
            if (saveAfter) *saveAfter = w.cmdSave.Enabled();
        });
    }
    // Enter on the current editor after typing.
    static void EnterAmount(frmDoctorListPatient& d, const std::string& text) {
        d.txtDocAmount.SelStart(0);
        d.txtDocAmount.SelLength(static_cast<int>(d.txtDocAmount.Text().size()));
        d.Type(text);
        d.Type("\r");
    }
    // Two unpaid doctors of 24000704 (which has none in the demo).
    void SeedTwoDoctors() {
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
             "('24000704', 'D001', 'A', 3000, 2000, 'DELA CRUZ, JUAN M.')");
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
             "('24000704', 'D002', 'A', 3000, 2000, 'SANTOS, ANA L.')");
    }
    std::string Doctor(const std::string& idNum, const std::string& code, const std::string& column) {
        return Scalar("SELECT " + column + " FROM tbMedDoctors WHERE IDNum = '" + idNum + "' AND DocCode = '" + code + "'");
    }
};

// The doctors' payments and the refunds on the embedded demo and on a database server holding it.
class DoctorsAndRefundsRoad : public testsupport::OnBothBackends<DoctorsAndRefunds> {};

TEST_P(DoctorsAndRefundsRoad, ADoctorsPaymentIsWrittenWithTheRateAndTheNetOnTheVatExclusiveBase) {
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
         "('24000704', 'D002', 'A', 3000, 2000, 'SANTOS, ANA L.')");
    bool saveAfter = false;
    Doctors("OR-900303", "24000704", [&](frmDoctorListPatient& d) {
        EXPECT_TRUE(d.txtORNumber.Locked());
        EXPECT_EQ(d.cmdAddPayment.Caption(), "Add Payment");
        ASSERT_EQ(d.gridDoctors.Rows(), 2);
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 2), "2,000.00");
        ASSERT_TRUE(d.cmdAddPayment.UserClick());
        EXPECT_TRUE(d.txtDocAmount.Visible());
        // A text that is not an amount is refused; nothing is computed from it.
        desk.ExpectMsgBox("\"abc\" is not an amount. Please type the amount again.", ui::vbOK, "Message");
        EnterAmount(d, "abc");
        EnterAmount(d, "1,120");
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 3), "1120.00");
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 4), "10");
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 5), "1020");
        desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
        ASSERT_TRUE(d.cmdSave.UserClick());
        EXPECT_FALSE(d.IsLoaded());
    }, &saveAfter);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(saveAfter);
    EXPECT_EQ(Doctor("24000704", "D002", "OrNumber"), "OR-900303");
    EXPECT_EQ(Doctor("24000704", "D002", "Payment"), "1120");
    EXPECT_EQ(Doctor("24000704", "D002", "WTax"), "10");
    EXPECT_EQ(Doctor("24000704", "D002", "Net"), "1020");
    EXPECT_EQ(ReceiptLeft("OR-900303"), 6076 - 1120);
    EXPECT_EQ(Logs().back()[1], "Save Doctor's Payment OR # OR-900303");
}

// A doctor who serves in two roles on one claim is listed, and paid, once for each role: each row keeps the
// payment, tax and net typed on it, and reopened the window shows what was stored.
TEST_P(DoctorsAndRefundsRoad, ADoctorInTwoRolesIsPaidOnEachRowWhatWasTypedOnIt) {
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
         "('24000704', 'D002', 'A', 3000, 2000, 'SANTOS, ANA L.')");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
         "('24000704', 'D002', 'S', 1500, 1000, 'SANTOS, ANA L.')");
    auto role = [&](const char* docType, const std::string& column) {
        return Scalar("SELECT " + column + " FROM tbMedDoctors WHERE IDNum = '24000704' AND DocCode = 'D002' AND "
                      "DocType = '" + docType + "'");
    };
    Doctors("OR-900303", "24000704", [&](frmDoctorListPatient& d) {
        ASSERT_EQ(d.gridDoctors.Rows(), 3);
        // The role is carried by each row, out of sight.
        ASSERT_GT(d.gridDoctors.Cols(), 6);
        EXPECT_EQ(d.gridDoctors.ColWidth(6), 0);
        EXPECT_EQ(rt::Trim(d.gridDoctors.TextMatrix(0, 5)), "NET");
        ASSERT_TRUE(d.cmdAddPayment.UserClick());
        EnterAmount(d, "1120");
        EXPECT_EQ(d.gridDoctors.Row(), 2);
        EnterAmount(d, "560");
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 3), "1120.00");
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 5), "1020");
        EXPECT_EQ(d.gridDoctors.TextMatrix(2, 3), "560.00");
        EXPECT_EQ(d.gridDoctors.TextMatrix(2, 5), "510");
        desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
        ASSERT_TRUE(d.cmdSave.UserClick());
        EXPECT_FALSE(d.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(role("A", "Payment"), "1120");
    EXPECT_EQ(role("A", "WTax"), "10");
    EXPECT_EQ(role("A", "Net"), "1020");
    EXPECT_EQ(role("S", "Payment"), "560");
    EXPECT_EQ(role("S", "WTax"), "10");
    EXPECT_EQ(role("S", "Net"), "510");
    EXPECT_EQ(ReceiptLeft("OR-900303"), 6076 - 1120 - 560);

    // Opened again, each row shows its own role's payment; a change of one role's leaves the other's alone.
    Doctors("OR-900303", "24000704", [&](frmDoctorListPatient& d) {
        ASSERT_EQ(d.gridDoctors.Rows(), 3);
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 3), "1120.00");
        EXPECT_EQ(d.gridDoctors.TextMatrix(1, 5), "1020");
        EXPECT_EQ(d.gridDoctors.TextMatrix(2, 3), "560.00");
        EXPECT_EQ(d.gridDoctors.TextMatrix(2, 5), "510");
        ASSERT_TRUE(d.cmdAddPayment.UserClick());
        d.PressKey(ui::vbKeyDown);
        EXPECT_EQ(d.gridDoctors.Row(), 2);
        EnterAmount(d, "448");
        desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
        ASSERT_TRUE(d.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(role("A", "Payment"), "1120");
    EXPECT_EQ(role("A", "Net"), "1020");
    EXPECT_EQ(role("S", "Payment"), "448");
    EXPECT_EQ(role("S", "Net"), "408");
    EXPECT_EQ(ReceiptLeft("OR-900303"), 6076 - 1120 - 448);
}

TEST_P(DoctorsAndRefundsRoad, ADoctorPaidUnderAnotherReceiptIsNeverMovedAndNothingIsCalledSavedThatWasNot) {
    Doctors("OR-900303", "24000701", [&](frmDoctorListPatient& d) {
        EXPECT_EQ(d.cmdAddPayment.Caption(), "Edit Payment");
        // The claim's payments, each with its tax, make the hospital's.
        EXPECT_EQ(d.lblHospPayment.Caption(), "Hospital Payment: 6200");
        desk.ExpectMsgBox("No doctor's payment was changed.", ui::vbOK, "Message");
        ASSERT_TRUE(d.cmdSave.UserClick());
        ASSERT_TRUE(d.IsLoaded());
        ASSERT_TRUE(d.cmdAddPayment.UserClick());
        EnterAmount(d, "1000");
        desk.ExpectMsgBox("0 doctor's payment(s) saved, 1 not saved:\nDr. DELA CRUZ, JUAN M. is already paid under OR "
                          "# OR-900101; that payment was not changed.",
                          ui::vbOK, "Message");
        ASSERT_TRUE(d.cmdSave.UserClick());
        EXPECT_TRUE(d.IsLoaded());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Doctor("24000701", "D001", "OrNumber"), "OR-900101");
    EXPECT_EQ(Doctor("24000701", "D001", "Payment"), "1500");
    EXPECT_EQ(ReceiptLeft("OR-900101"), 0);
}

// OR-900303 has 6,076.00 left. A doctor's payment of 7,000.00 on 24000702 (fully paid, the doctor's share
// not claimed) would take it below zero: the cashier is asked, as the payment windows ask. Said No, nothing
// is paid; said Yes, the batch window shows what the doctor's payment left: the receipt's balance and the
// claim's payments. A doctor's payment on a claim of the receipt's list shows in its status there.
TEST_P(DoctorsAndRefundsRoad, ADoctorsPaymentBeyondTheReceiptIsAskedAboutAndTheBatchWindowShowsWhatItLeft) {
    struct Case {
        const char* name;
        int answer;
        double payment, receiptLeft;
        const char *left, *paid;
    };
    const Case cases[] = {{"posted", ui::vbYes, 7000, -924, "-924.00", " 13200.00"},
                          {"not posted", ui::vbNo, 0, 6076, "6,076.00", " 6200.00"}};
    auto payDoctor = [&](const char* amount, const std::function<void()>& asked) {
        desk.OnModal<frmDoctorListPatient>("frmDoctorListPatient", [&, amount](frmDoctorListPatient& d) {
            ASSERT_TRUE(d.cmdAddPayment.UserClick());
            EnterAmount(d, amount);
            asked();
            ASSERT_TRUE(d.cmdSave.UserClick());
            if (d.IsLoaded()) d.cmdCancel.UserClick();
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000702'");
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
             "('24000702', 'D002', 'A', 3000, 0, 'SANTOS, ANA L.')");
        BatchPayment([&](frmPaymentBatchEntry& w) {
            desk.ExpectMsgBox(
                "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                ui::vbYes, "Message");
            TypeInto(w, w.txtPayment, "OR-900303", true);
            TypeInto(w, w.txtSearch, "24000702", true);
            EXPECT_EQ(w.lblPayment(1).Caption(), " 6200.00");
            payDoctor("7000", [&] {
                desk.ExpectMsgBox("The balance of OR # OR-900303 is 6,076.00. A payment of 7,000.00 takes it "
                                  "below zero. Do you want to post it?",
                                  c.answer, "Message");
                if (c.answer == ui::vbYes)
                    desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
            });
            ASSERT_TRUE(w.cmdDoc.UserClick());
            EXPECT_EQ(w.txtORAmount.Text(), c.left);
            EXPECT_EQ(w.lblPayment(1).Caption(), c.paid);
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(rt::AmountOrZero(Doctor("24000702", "D002", "Payment")), c.payment);
        EXPECT_EQ(ReceiptLeft("OR-900303"), c.receiptLeft);
    }
    // 24000702, listed on OR-900202 as fully paid, is over-paid once its doctor is paid 100.00 under it.
    BatchPayment([&](frmPaymentBatchEntry& w) {
        desk.ExpectMsgBox(
            "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
            ui::vbYes, "Message");
        TypeInto(w, w.txtPayment, "OR-900202", true);
        int row = -1;
        for (int r = 1; r < w.flexMSHList.Rows(); ++r)
            if (w.flexMSHList.TextMatrix(r, 1) == "24000702") row = r;
        ASSERT_GT(row, 0);
        EXPECT_EQ(w.flexMSHList.TextMatrix(row, 7), "Fully paid");
        ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 1));
        Seed("UPDATE tbMedDoctors SET OrNumber = NULL, Payment = NULL WHERE IDNum = '24000702'");
        payDoctor("100", [&] { desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message"); });
        ASSERT_TRUE(w.cmdDoc.UserClick());
        for (int r = 1; r < w.flexMSHList.Rows(); ++r) {
            if (w.flexMSHList.TextMatrix(r, 1) == "24000702") {
                EXPECT_EQ(w.flexMSHList.TextMatrix(r, 7), "Over paid");
            }
        }
        EXPECT_EQ(w.txtORAmount.Text(), "2,824.00");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// 24000703 (a 6,200.00 claim) was paid 9,000.00 and its doctor D002 2,500.00 under OR-900303: over-paid by
// 5,300.00, of which two vouchers refunded 3,300.00. Lowering the doctor's payment may leave no less
// over-paid than that: to 500.00 it may (3,300.00 stays over-paid), to nothing it may not, and nothing is
// written.
TEST_P(DoctorsAndRefundsRoad, ADoctorsPaymentIsNotLoweredToLeaveLessOverPaidThanTheVouchersRefunded) {
    struct Case {
        const char* name;
        const char* payment;
        bool saved;
    };
    for (const Case& c : {Case{"to nothing", "0", false}, Case{"to what stays refunded", "500", true}}) {
        SCOPED_TRACE(c.name);
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000703'");
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName, OrNumber, "
             "Payment, "
             "DatePaid, WTax, Net) VALUES ('24000703', 'D002', 'A', 3000, 0, 'SANTOS, ANA L.', 'OR-900303', "
             "2500, "
             "'2024-03-14 00:00:00', 10, 2250)");
        Seed("DELETE FROM tbMedPettyCash WHERE idnum = '24000703' AND RefundAmount = 2500");
        Seed("INSERT INTO tbMedPettyCash (idnum, ORNumber, DatePaid, paymentfor, Entry, RefundAmount, "
             "Payment, "
             "PatientName, UserID) VALUES ('24000703', 'OR-900303', '2024-03-15 00:00:00', 'REFUND', "
             "'SECOND', 2500, "
             "11500, 'CATACUTAN, REMEDIOS LIM', 'CLERK')");
        Seed("UPDATE tbMedPayment SET RefundAmount = 3300 WHERE IdNum = '24000703'");
        ASSERT_TRUE(app::ClaimMoneyFaults("24000703").empty());
        Doctors("OR-900303", "24000703", [&](frmDoctorListPatient& d) {
            ASSERT_EQ(d.gridDoctors.Rows(), 2);
            ASSERT_TRUE(d.cmdAddPayment.UserClick());
            EnterAmount(d, c.payment);
            if (c.saved) {
                desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
            } else {
                desk.ExpectMsgBox(
                    "The vouchers of claim 24000703 refunded 3,300.00 of its over-payment; with this "
                    "change less than that is over-paid. Delete the vouchers first.",
                    ui::vbOK, "Message");
            }
            ASSERT_TRUE(d.cmdSave.UserClick());
            EXPECT_EQ(d.IsLoaded(), !c.saved);
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Doctor("24000703", "D002", "Payment"), c.saved ? c.payment : "2500");
        const claims::ClaimMoney m = app::ReadClaimMoney("24000703");
        EXPECT_GE(claims::OverPayment(m), m.Refunded);
        EXPECT_TRUE(app::ClaimMoneyFaults("24000703").empty());
    }
}

// ---- Petty-cash vouchers -------------------------------------------------------------------------------

TEST_P(DoctorsAndRefundsRoad, AVoucherRefundsWhatIsStillRefundableStampsTheCumulativeRefundAndPrintsWhatWasSaved) {
    OverPayment([&](frmPettyCash& p) {
        TypeInto(p, p.txtSearch, "24000703", true);
        EXPECT_EQ(p.txtName.Text(), "CATACUTAN, REMEDIOS LIM");
        EXPECT_EQ(p.txtPayment.Text(), "9,000.00");
        EXPECT_EQ(p.txtOriginalRefund.Text(), "2800.00");
        EXPECT_EQ(p.txtLastAmountEnter.Text(), "800.00");
        EXPECT_EQ(p.txtRefund.Text(), "2000.00");
        EXPECT_EQ(p.txtOR.Text(), "OR-900202");
        // More than is left after the earlier voucher: refused, and nothing printed.
        TypeInto(p, p.txtRefund, "2500");
        desk.ExpectMsgBox("Unable to save Greater than amount refund!", ui::vbOK, "Information");
        ASSERT_TRUE(p.cmdSavePrint.UserClick());
        // Declined: nothing printed either.
        TypeInto(p, p.txtRefund, "1500");
        desk.ExpectMsgBox("Are you sure allocations amount is correct?", ui::vbNo);
        ASSERT_TRUE(p.cmdSavePrint.UserClick());
        EXPECT_TRUE(std::find(desk.ModalShown().begin(), desk.ModalShown().end(), "frmView2") == desk.ModalShown().end());
        TypeInto(p, p.txtPaymentFor, "SECOND REFUND");
        desk.ExpectMsgBox("Are you sure allocations amount is correct?", ui::vbYes);
        desk.ExpectMsgBox("Successfully save!", ui::vbOK, "Information");
        // The voucher report is handed what was just saved (and opened from the project's report folder).
        ASSERT_TRUE(print::frmView2::HasEntry(30));
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        desk.OnModal("frmView2", [](ui::Form& f) {
            const auto& v = static_cast<print::frmView2&>(f).Voucher;
            EXPECT_EQ(v.Amount, 1500);
            EXPECT_EQ(v.Patient, "CATACUTAN, REMEDIOS LIM");
            EXPECT_EQ(v.PayFor, "SECOND REFUND");
            EXPECT_EQ(v.ORandDate, "OR-900202");
            f.Unload();
        });
        ASSERT_TRUE(p.cmdSavePrint.UserClick());
        EXPECT_EQ(ui::Forms::Get<print::frmView2>().WhatReport, 30);
        EXPECT_EQ(p.Amount, 1500);
        EXPECT_EQ(p.Patient, "CATACUTAN, REMEDIOS LIM");
        EXPECT_EQ(p.PayFor, "SECOND REFUND");
        EXPECT_EQ(p.ORandDate, "OR-900202");
        EXPECT_EQ(p.DatePrint, "03/15/2024");
        EXPECT_FALSE(p.cmdSave.Enabled());
    });
    print::frmView::SetProgramFolder("");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedPettyCash WHERE idnum = '24000703'"), "2");
    EXPECT_EQ(Payment("24000703", 1, "RefundAmount"), "2300");
    EXPECT_EQ(Logs().back()[1], "Petty Cash Voucher 1500");
}

TEST_P(DoctorsAndRefundsRoad, AFailedSearchLeavesNothingToSaveOrDeleteAndADeletionIsValidatedLoggedAndUnstamped) {
    app::Shared().isAllowUserVerification = true;
    OverPayment([&](frmPettyCash& p) {
        TypeInto(p, p.txtSearch, "24000703", true);
        EXPECT_TRUE(p.cmdDelete.Enabled());
        desk.OnModal<lookup::frmListPatients>("frmListPatients",
                                              [](lookup::frmListPatients& l) { l.cmdCancel.UserClick(); });
        TypeInto(p, p.txtSearch, "NOSUCHNAME", true);
        EXPECT_EQ(p.txtName.Text(), "");
        EXPECT_FALSE(p.cmdSave.Enabled());
        EXPECT_FALSE(p.cmdDelete.Enabled());

        TypeInto(p, p.txtSearch, "24000703", true);
        std::string remarks;
        Supervisor(true, &remarks);
        desk.ExpectMsgBox("Do you want to delete previous allocations?", ui::vbYes);
        desk.ExpectMsgBox("Successfully delete!", ui::vbOK, "Information");
        ASSERT_TRUE(p.cmdDelete.UserClick());
        EXPECT_EQ(remarks, "Delete Petty Cash Voucher");
        EXPECT_FALSE(p.cmdDelete.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedPettyCash WHERE idnum = '24000703'"), "0");
    EXPECT_EQ(Payment("24000703", 1, "RefundAmount"), "");
    EXPECT_EQ(Logs().back()[1], "Delete Petty Cash Voucher");
    EXPECT_EQ(Logs().back()[2], "24000703");
}

// What the vouchers refunded is theirs: the batch window offers none of it as a new over-payment.
TEST_P(DoctorsAndRefundsRoad, TheBatchWindowNeverOffersTheClaimsRefundAsANewOverPayment) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        desk.ExpectMsgBox("Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                          ui::vbYes, "Message");
        TypeInto(w, w.txtPayment, "OR-900303", true);
        TypeInto(w, w.txtSearch, "24000703", true);
        EXPECT_EQ(w.txtOverPayment.Text(), "0.00");
    });
}

// A doctor's row gone from the claim since the window read it (another workstation changed the claim's
// doctors) is refused on its own: the other doctor's payment is saved, the refused one is named, and the
// window stays with what was typed.
TEST_P(DoctorsAndRefundsRoad, ADoctorsRowGoneSinceTheWindowReadItIsRefusedAloneAndTheOthersAreSaved) {
    SeedTwoDoctors();
    Doctors("OR-900303", "24000704", [&](frmDoctorListPatient& d) {
        ASSERT_EQ(d.gridDoctors.Rows(), 3);
        ASSERT_TRUE(d.cmdAddPayment.UserClick());
        EnterAmount(d, "1120");
        EnterAmount(d, "560");
        int gone = 0;
        for (int r = 1; r < d.gridDoctors.Rows(); ++r)
            if (rt::Trim(d.gridDoctors.TextMatrix(r, 0)) == "D002") gone = r;
        ASSERT_GT(gone, 0);
        const std::string paid = d.gridDoctors.TextMatrix(3 - gone, 3);
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '24000704' AND DocCode = 'D002'");
        desk.ExpectMsgBox("1 doctor's payment(s) saved, 1 not saved:\nDr. " +
                              rt::Trim(d.gridDoctors.TextMatrix(gone, 1)) +
                              ": Payment Not Saved.. check your entries!",
                          ui::vbOK, "Message");
        ASSERT_TRUE(d.cmdSave.UserClick());
        EXPECT_TRUE(d.IsLoaded());
        EXPECT_TRUE(d.cmdSave.Enabled());
        EXPECT_EQ(d.gridDoctors.TextMatrix(gone, 3), 3 - gone == 1 ? "560.00" : "1120.00");
        EXPECT_EQ(rt::AmountOrZero(Doctor("24000704", "D001", "Payment")), rt::AmountOrZero(paid));
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Doctor("24000704", "D001", "OrNumber"), "OR-900303");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedDoctors WHERE IDNum = '24000704'"), "1");
}

// The road from a payment typed in "Doctors List" to its print: two doctors of 24000704 paid 1,120.00 each
// under OR-900303, one withheld at 10 per cent and one at 12.5 (the doctor master's rates), then "Print Doc"
// of the same batch window. The list prints each doctor's tax and net as stored (100.00 / 1,020.00 and
// 125.00 / 995.00), never the rate, and its total from the same; at TANIB its summary by doctor too.
TEST_P(DoctorsAndRefundsRoad, APaymentTypedInTheDoctorsListPrintsItsTaxAndNetOnPrintDoc) {
    SeedTwoDoctors();
    Seed("UPDATE tbcoDoctor SET taxwithheld = 12.5 WHERE DoctorID = 'D002'");
    bool typed = false;
    ForPrintDocHospitals([&](bool summary) {
        std::string text;
        BatchPayment([&](frmPaymentBatchEntry& w) {
            desk.ExpectMsgBox("Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                              ui::vbYes, "Message");
            TypeInto(w, w.txtPayment, "OR-900303", true);
            // The payments are typed once, on the first hospital's road; the second prints what is stored.
            if (!typed) {
                typed = true;
                TypeInto(w, w.txtSearch, "24000704", true);
                desk.OnModal<frmDoctorListPatient>("frmDoctorListPatient", [&](frmDoctorListPatient& d) {
                    ASSERT_EQ(d.gridDoctors.Rows(), 3);
                    ASSERT_TRUE(d.cmdAddPayment.UserClick());
                    EnterAmount(d, "1120");
                    EnterAmount(d, "1120");
                    EXPECT_EQ(d.gridDoctors.TextMatrix(1, 4), "10");
                    EXPECT_EQ(d.gridDoctors.TextMatrix(2, 4), "12.5");
                    desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
                    ASSERT_TRUE(d.cmdSave.UserClick());
                });
                ASSERT_TRUE(w.cmdDoc.UserClick());
            }
            text = PrintDoc(w);
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Doctor("24000704", "D002", "WTax"), "12.5");
        EXPECT_EQ(Doctor("24000704", "D002", "Net"), "995");
        // Each fee on its line and as its doctor's sub-total, and (at TANIB) as its doctor's summary line.
        EXPECT_EQ(Times(text, "\n1,120.00\n100.00\n1,020.00\n"), summary ? 3 : 2) << text;
        EXPECT_EQ(Times(text, "\n1,120.00\n125.00\n995.00\n"), summary ? 3 : 2) << text;
        EXPECT_EQ(Times(text, "\n2,240.00\n225.00\n2,015.00\n"), summary ? 2 : 1) << text;
        EXPECT_EQ(text.find("\n12.50\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("SUMMARY BY DOCTOR") != std::string::npos, summary) << text;
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, DoctorsAndRefundsRoad, dbtest::Backends(), dbtest::BackendName);

// Where in the doctors' payments' Save the database server goes away: the start of one of its statements, and
// which of the Save's statements so starting.
struct LostAt {
    const char* name;
    const char* statement;
    int occurrence;
};

// Two unpaid doctors on 24000704, and the database server that may go away from the case (only a server can).
template <class Base> class WithOutage : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
        outage_ = std::make_unique<testsupport::ServerOutage>(this->OwnerAddress().database);
        this->SeedTwoDoctors();
    }
    void TearDown() override {
        if (this->conn) this->conn->SetStatementObserver(nullptr);
        outage_.reset();
        Base::TearDown();
    }

    // The server goes away as the `occurrence`-th statement starting with `start` is run.
    void DownAt(std::string_view start, int occurrence) {
        this->conn->SetStatementObserver([this, start = std::string(start), occurrence, seen = 0](
                                             std::string_view statement) mutable {
            if (outage_->IsDown() || !statement.starts_with(start) || ++seen < occurrence) return;
            outage_->Down();
        });
    }

    std::unique_ptr<testsupport::ServerOutage> outage_;
};

// The doctors' payments' Save losing the server at one of its statements.
class LostConnection : public WithOutage<testsupport::CasesOnBothBackends<DoctorsAndRefunds, LostAt>> {};

// Two doctors paid on one Save that loses the server: the cashier is told once that the connection was lost
// and nothing was kept (never a "check your entries" per doctor, whose entries are sound), nothing of the
// payment is stored, the window keeps what she typed, and the same Save once the server is back stores every
// doctor's payment.
TEST_P(LostConnection, ADoctorsPaymentSaveIsToldOnceKeepsTheEntriesAndStoresEveryRowOnceTheServerIsBack) {
    const LostAt& at = Case();
    std::map<std::string, std::string> typed; // doctor code -> payment as the grid shows it
    bool saveAfter = false;
    Doctors("OR-900303", "24000704", [&](frmDoctorListPatient& d) {
        ASSERT_EQ(d.gridDoctors.Rows(), 3);
        ASSERT_TRUE(d.cmdAddPayment.UserClick());
        EnterAmount(d, "1120");
        EnterAmount(d, "560");
        for (int r = 1; r < d.gridDoctors.Rows(); ++r)
            typed[rt::Trim(d.gridDoctors.TextMatrix(r, 0))] = d.gridDoctors.TextMatrix(r, 3);
        ASSERT_EQ(typed.size(), 2u);

        DownAt(at.statement, at.occurrence);
        const std::size_t before = desk.MessageBoxes().size();
        desk.ExpectMsgBox(db::LostConnectionMessage, ui::vbOK, "Error");
        ASSERT_TRUE(d.cmdSave.UserClick());
        conn->SetStatementObserver(nullptr);
        ASSERT_TRUE(outage_->IsDown()) << "the Save did not reach " << at.statement << " #" << at.occurrence;
        ASSERT_EQ(desk.MessageBoxes().size(), before + 1);
        EXPECT_EQ(desk.MessageBoxes().back().text.find("check your entries"), std::string::npos)
            << desk.MessageBoxes().back().text;
        EXPECT_TRUE(d.IsLoaded()) << "the entries were unloaded";
        EXPECT_TRUE(d.cmdSave.Enabled());
        for (int r = 1; r < d.gridDoctors.Rows(); ++r)
            EXPECT_EQ(d.gridDoctors.TextMatrix(r, 3), typed[rt::Trim(d.gridDoctors.TextMatrix(r, 0))]);

        outage_->Back();
        for (const char* code : {"D001", "D002"}) {
            SCOPED_TRACE(code);
            EXPECT_EQ(Doctor("24000704", code, "Payment"), "");
            EXPECT_EQ(Doctor("24000704", code, "OrNumber"), "");
        }
        EXPECT_EQ(ReceiptLeft("OR-900303"), 6076);

        desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
        ASSERT_TRUE(d.cmdSave.UserClick());
        EXPECT_FALSE(d.IsLoaded());
    }, &saveAfter);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(saveAfter);
    for (const auto& [code, payment] : typed) {
        SCOPED_TRACE(code);
        EXPECT_EQ(rt::AmountOrZero(Doctor("24000704", code, "Payment")), rt::AmountOrZero(payment));
        EXPECT_EQ(Doctor("24000704", code, "OrNumber"), "OR-900303");
    }
    EXPECT_EQ(ReceiptLeft("OR-900303"), 6076 - 1120 - 560);
    const auto logs = Logs();
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const auto& row) { return row[1] == "Save Doctor's Payment OR # OR-900303"; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LostConnection,
    ::testing::Combine(::testing::Values(dbtest::Backend::Server),
                       ::testing::Values(LostAt{"FirstDoctorsCheck", "Select count(*) from Medicare..tbmedDoctors", 1},
                                         LostAt{"FirstDoctorsUpdate", "Update Medicare..tbmedDoctors", 1},
                                         LostAt{"SecondDoctorsUpdate", "Update Medicare..tbmedDoctors", 2},
                                         LostAt{"SecondDoctorsFeeRecord", "Medic_SaveDoctorPFPayment", 2},
                                         LostAt{"SecondDoctorsReceiptCheck", "Select isnull(OrNumber,'')", 2})),
    testsupport::RowOnBackendName<LostAt>([](const LostAt& r) { return std::string(r.name); }));

// The writer of a doctor's payment inside the caller's save: a statement the database refuses (a date it cannot
// read, a doctor's row the claim does not have) is that doctor's refusal, false, with nothing of it written and
// the caller's save going on; on both backends.
class DoctorsPaymentWriter : public WithOutage<testsupport::OnBothBackends<DoctorsAndRefunds>> {};

TEST_P(DoctorsPaymentWriter, ARefusedStatementIsTheDoctorsRefusalAndTheCallersSaveGoesOn) {
    {
        db::Transaction save(*conn);
        EXPECT_FALSE(app::AdditionalObject().SavePaymentDoctor("24000704", "OR-900303", "D001", M(1120),
                                                               "13/45/2024", 10, M(1020), "CLERK", "A"));
        EXPECT_FALSE(app::AdditionalObject().SavePaymentDoctor("24000704", "OR-900303", "D003", M(500),
                                                               "03/20/2024", 10, M(455), "CLERK"));
        EXPECT_TRUE(app::AdditionalObject().SavePaymentDoctor("24000704", "OR-900303", "D002", M(560),
                                                              "03/20/2024", 10, M(510), "CLERK", "A"));
        save.Commit();
    }
    EXPECT_EQ(Doctor("24000704", "D001", "Payment"), "");
    EXPECT_EQ(Doctor("24000704", "D001", "OrNumber"), "");
    EXPECT_EQ(Doctor("24000704", "D002", "Payment"), "560");
    EXPECT_EQ(Doctor("24000704", "D002", "OrNumber"), "OR-900303");
}

INSTANTIATE_TEST_SUITE_P(Backends, DoctorsPaymentWriter, dbtest::Backends(), dbtest::BackendName);

// The writer losing the server at any of its statements raises the lost connection, never calls it the doctor's
// refusal: the caller's save went with the connection, and only the caller can tell it once.
class DoctorsPaymentWriterLostConnection : public DoctorsPaymentWriter {};

TEST_P(DoctorsPaymentWriterLostConnection, RaisesTheLostConnectionAtEachOfItsStatementsAndWritesNothing) {
    for (const char* start : {"Select count(*) from Medicare..tbmedDoctors", "Update Medicare..tbmedDoctors",
                              "Medic_SaveDoctorPFPayment"}) {
        SCOPED_TRACE(start);
        std::optional<bool> returned;
        std::string raised;
        {
            db::Transaction save(*conn); // left without its commit: the caller's save is undone
            DownAt(start, 1);
            try {
                returned = app::AdditionalObject().SavePaymentDoctor("24000704", "OR-900303", "D001", M(1120),
                                                                     "03/20/2024", 10, M(1020), "CLERK", "A");
            } catch (const db::Error& e) {
                raised = e.what();
            }
        }
        conn->SetStatementObserver(nullptr);
        ASSERT_TRUE(outage_->IsDown()) << "the writer did not run it";
        outage_->Back();
        EXPECT_FALSE(returned.has_value()) << "returned " << *returned << " instead of raising";
        EXPECT_EQ(raised, db::LostConnectionMessage);
        EXPECT_EQ(Doctor("24000704", "D001", "Payment"), "");
        EXPECT_EQ(Doctor("24000704", "D001", "OrNumber"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DoctorsPaymentWriterLostConnection, ::testing::Values(dbtest::Backend::Server),
                         dbtest::BackendName);

} // namespace
