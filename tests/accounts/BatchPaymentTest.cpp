// One receipt over many claims, from the main window's "&Batch Payment Entry": the receipt and its claims,
// a new payment with its allocation, the change of a listed claim's payment, deletion, the tax and the
// receipt's balance.
#include <gtest/gtest.h>

#include <string>

#include "PaymentRoad.h"
#include "accounts/frmDoctorListPatient.h"
#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "claims/PaymentAllocation.h"
#include "lookup/ListPatients.h"
#include "platform/runtime/Text.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Convert.h"
#include "print/frmViewExport.h"
#include "support/ReportText.h"
#include "support/ServerProgram.h"

namespace {

using accounts::frmPaymentBatchEntry;

const char* const kConfirm = "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?";

class BatchEntry : public accountstest::PaymentRoad {
protected:
    // The receipt typed and confirmed.
    void Confirm(frmPaymentBatchEntry& w, const std::string& receipt) {
        desk.ExpectMsgBox(kConfirm, ui::vbYes, "Message");
        TypeInto(w, w.txtPayment, receipt, true);
        ASSERT_TRUE(w.Frame1.Enabled());
    }
    void FindClaim(frmPaymentBatchEntry& w, const std::string& idNum) { TypeInto(w, w.txtSearch, idNum, true); }
    // Every listed payment, summed, is the "Total Amount" shown; the balance shown is the receipt's as stored.
    void CheckReceipt(frmPaymentBatchEntry& w, const std::string& receipt) {
        rt::Money listed;
        for (int r = 1; r < w.flexMSHList.Rows(); ++r)
            if (!w.flexMSHList.TextMatrix(r, 1).empty())
                listed += rt::Money::FromDouble(rt::AmountOrZero(w.flexMSHList.TextMatrix(r, 5)));
        EXPECT_EQ(rt::Money::FromDouble(rt::AmountOrZero(w.txtTotalAmount.Text())), listed);
        EXPECT_EQ(rt::AmountOrZero(w.txtORAmount.Text()), ReceiptLeft(receipt));
    }
    // The allocation typed box by box, each closed with Enter as the cashier does; "" empties a box.
    void Allocate(frmPaymentBatchEntry& w, const char* room, const char* drugs, const char* others,
                  const char* orAmt) {
        ui::TextBox* boxes[] = {&w.txtRoomBoard, &w.txtDrugs, &w.txtOthers, &w.txtORAmt};
        const char* texts[] = {room, drugs, others, orAmt};
        for (int i = 0; i < 4; ++i)
            TypeInto(w, *boxes[i], texts[i], true);
    }
    int ListRow(frmPaymentBatchEntry& w, const std::string& idNum) {
        for (int r = 1; r < w.flexMSHList.Rows(); ++r)
            if (w.flexMSHList.TextMatrix(r, 1) == idNum) return r;
        return -1;
    }
    // The listed claim's row clicked, then double-clicked and taken for update.
    ::testing::AssertionResult TakeForUpdate(frmPaymentBatchEntry& w, const std::string& idNum) {
        const int r = ListRow(w, idNum);
        if (r < 1) return ::testing::AssertionFailure() << idNum << " is not on the receipt's list";
        if (!w.flexMSHList.UserClickCell(r, 1))
            return ::testing::AssertionFailure() << "the row took no click";
        desk.ExpectMsgBox("Do you want to update this patient?", ui::vbYes, "Message");
        if (!w.flexMSHList.UserDblClickCell(r, 1))
            return ::testing::AssertionFailure() << "the row took no double-click";
        return ::testing::AssertionSuccess();
    }
};

// The batch window's roads on the embedded demo and on a database server holding it.
class BatchEntryRoad : public testsupport::OnBothBackends<BatchEntry> {};

// A name typed in "Adm. #" opens the claim picker, whose first column (the admission number it answers)
// is headed as an admission number; closed without a choice, it leaves the entry empty and waiting.
TEST_P(BatchEntryRoad, TheClaimPickerHeadsItsAdmissionNumbersAndClosedWithoutAChoiceLeavesTheEntryEmpty) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        desk.OnModal<lookup::frmListPatients>("frmListPatients", [](lookup::frmListPatients& l) {
            l.DTstart.Value(rt::DateTime::FromParts(2024, 2, 1));
            l.DTend.Value(rt::DateTime::FromParts(2024, 2, 29));
            EXPECT_EQ(rt::Trim(l.flexMSHList.TextMatrix(0, 0)), "Adm #");
            ASSERT_GE(l.flexMSHList.Rows(), 2);
            EXPECT_EQ(l.flexMSHList.TextMatrix(1, 0), "24000704");
            l.cmdCancel.UserClick();
        });
        FindClaim(w, "DIMAANO");
        EXPECT_EQ(w.txtSearch.Text(), "");
        EXPECT_EQ(w.lblPatInfo(0).Caption(), "");
        EXPECT_FALSE(w.cmdSave.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 0);
}

TEST_P(BatchEntryRoad, AClaimIsPaidOnAConfirmedReceiptWithItsAllocationAndTax) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        EXPECT_FALSE(w.Frame1.Enabled());
        Confirm(w, "OR-900202");
        EXPECT_EQ(w.dtPayment.Value(), rt::DateTime::FromParts(2024, 3, 12));
        ASSERT_EQ(w.flexMSHList.Rows(), 3);
        EXPECT_EQ(w.txtTotalAmount.Text(), "15,076.00");
        EXPECT_EQ(w.txtORAmount.Text(), "2,924.00");
        CheckReceipt(w, "OR-900202");

        FindClaim(w, "24000704");
        EXPECT_EQ(w.lblPatInfo(0).Caption(), " DIMAANO, ARTURO REYES");
        // The proposal is held to what is left on the receipt (2,983.67 less its 2 % is 2,924.00); the
        // cashier types the claim's whole shares.
        EXPECT_EQ(w.txtEntry.Text(), "2983.67");
        Allocate(w, "3200", "2100", "900", "");
        EXPECT_EQ(w.txtRoomBoard.Text(), "3200");
        EXPECT_EQ(w.lblPayment(3).Caption(), "6200.00");
        ASSERT_TRUE(w.cmdTaxCompute.UserClick());
        EXPECT_EQ(w.txtTax.Text(), "124.00");
        w.txtTax.SetFocus();
        w.Type("\r");
        EXPECT_EQ(w.txtEntry.Text(), "6076.00");
        TypeInto(w, w.txtPaymentPeriod, "MARCH 2024");
        desk.ExpectMsgBox("The balance of OR # OR-900202 is 2,924.00. A payment of 6,076.00 takes it below zero. Do "
                          "you want to post it?",
                          ui::vbYes, "MESSAGE");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_EQ(w.txtSearch.Text(), "");
        ASSERT_EQ(w.flexMSHList.Rows(), 4);
        EXPECT_EQ(w.txtTotalAmount.Text(), "21,152.00");
        EXPECT_EQ(w.txtORAmount.Text(), "-3,152.00");
        CheckReceipt(w, "OR-900202");
        // A second press finds nothing to save.
        EXPECT_FALSE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "6076");
    EXPECT_EQ(Payment("24000704", 1, "Tax"), "124");
    EXPECT_EQ(Payment("24000704", 1, "DrugAmt"), "2100");
    EXPECT_EQ(Payment("24000704", 1, "Period"), "MARCH 2024");
    EXPECT_EQ(Logs().back()[1], "Save Payment - Batch OR # OR-900202");
}

TEST_P(BatchEntryRoad, AnAllocationThatDoesNotAddUpToThePaymentIsRefused) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900303");
        FindClaim(w, "24000704");
        TypeInto(w, w.txtEntry, "6000.00");
        desk.ExpectMsgBox("The allocation adds up to 6,200.00 (room and board, drugs, x-ray/lab/others, OR and over "
                          "payment less the tax), not to the HB Payment of 6,000.00. Please correct the allocation.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(w.cmdSave.Enabled());
        // Amounts with thousands separators are read whole.
        TypeInto(w, w.txtRoomBoard, "3,000.00");
        w.txtRoomBoard.SetFocus();
        w.Type("\r");
        EXPECT_EQ(w.txtEntry.Text(), "6000.00");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "RoomBoardAmt"), "3000");
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "6000");
    EXPECT_EQ(ReceiptLeft("OR-900303"), 76);
}

TEST_P(BatchEntryRoad, AListedClaimsPaymentIsChangedInPlaceWithItsOwnPeriod) {
    // 24000702 also has an earlier payment under another receipt, of another period.
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, Period) VALUES ('24000702', 2, 'OR-900101', '2024-03-08 00:00:00', 100, 0, 100, 0, 0, 0, "
         "'JANUARY 2024')");
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        ASSERT_TRUE(TakeForUpdate(w, "24000702"));
        EXPECT_EQ(w.cmdSave.Caption(), "Update");
        EXPECT_FALSE(w.cmdDelete.Enabled());
        // This receipt's row, not the claim's first.
        EXPECT_EQ(w.txtRoomBoard.Text(), "3200.00");
        EXPECT_EQ(w.txtPaymentPeriod.Text(), "MARCH 2024");
        TypeInto(w, w.txtRoomBoard, "3,100.00");
        w.txtRoomBoard.SetFocus();
        w.Type("\r");
        EXPECT_EQ(w.txtEntry.Text(), "5976.00");
        TypeInto(w, w.txtPaymentPeriod, "APRIL 2024");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_EQ(w.cmdSave.Caption(), "&Save");
        CheckReceipt(w, "OR-900202");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000702"), 2);
    EXPECT_EQ(Payment("24000702", 1, "Amount"), "5976");
    EXPECT_EQ(Payment("24000702", 1, "RoomBoardAmt"), "3100");
    EXPECT_EQ(Payment("24000702", 1, "Period"), "APRIL 2024");
    EXPECT_EQ(Payment("24000702", 2, "Period"), "JANUARY 2024");
    EXPECT_EQ(Payment("24000702", 2, "Amount"), "100");
    EXPECT_EQ(Logs().back()[1], "Update Payment - Batch OR # OR-900202");
}

TEST_P(BatchEntryRoad, CancelReturnsToNewPaymentsAndEnterSavesOnlyWhenSaveIs) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        ASSERT_TRUE(TakeForUpdate(w, "24000703"));
        ASSERT_TRUE(w.cmdClear.UserClick());
        EXPECT_EQ(w.cmdSave.Caption(), "&Save");
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_EQ(w.flexMSHList.Rows(), 3);
        // Enter in the payment box while Save is off saves nothing.
        w.txtEntry.Text("500.00");
        w.txtEntry.SetFocus();
        w.Type("\r");
        // A "No Deductions" search that finds the patient opens Save.
        ASSERT_TRUE(w.chkRefunded.UserClick());
        TypeInto(w, w.txtSearch, "24000704", true);
        EXPECT_EQ(w.lblPatInfo(0).Caption(), " DIMAANO, ARTURO REYES");
        EXPECT_TRUE(w.cmdSave.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 0);
    EXPECT_EQ(PaymentCount("24000703"), 1);
}

// "Compute" brings "HB Payment" in line with the tax it fills: Save posts the proposal less the tax without
// the tax box being entered again (the cashier may leave it by Tab or a click, or not at all).
TEST_P(BatchEntryRoad, ComputedTaxIsTakenOffTheHBPaymentAtOnce) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900303");
        FindClaim(w, "24000704");
        EXPECT_EQ(w.txtEntry.Text(), "6200.00") << "the proposal before the tax";
        ASSERT_TRUE(w.cmdTaxCompute.UserClick());
        EXPECT_EQ(w.txtTax.Text(), "124.00");
        EXPECT_EQ(w.txtEntry.Text(), "6076.00") << "the parts less the tax";
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(std::stod(Payment("24000704", 1, "Amount")), 6076);
    EXPECT_EQ(std::stod(Payment("24000704", 1, "Tax")), 124);
}

TEST_P(BatchEntryRoad, AFailureInTheMiddleOfASaveLeavesNothingPostedAndTheNextSavePostsOnce) {
    const db::Procedure original = *db::FindProcedure("Medic_UpdatePaymentRoomDrugOthers_Batch");
    db::RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers_Batch", [](db::Engine&, const db::ProcArgs&) -> db::Recordset {
        throw db::Error("the allocation could not be written", "Medic_UpdatePaymentRoomDrugOthers_Batch");
    });
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900303");
        FindClaim(w, "24000704");
        ASSERT_TRUE(w.cmdTaxCompute.UserClick());
        w.txtTax.SetFocus();
        w.Type("\r");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        desk.ExpectMsgBox("the allocation could not be written", ui::vbOK, "Error");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_EQ(PaymentCount("24000704"), 0);
        EXPECT_EQ(w.txtEntry.Text(), "6076.00");
        db::RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers_Batch", original);
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    db::RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers_Batch", original);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(ReceiptLeft("OR-900303"), 0);
}

// The claim's four figures are the claims rule's: a claim computed after its entry shows its computation's
// share, not the entry's stored charges (15,540.00 here), and a direct filer its hospital claim (0.00), not the
// bill the patient paid at the cashier.
TEST_P(BatchEntryRoad, TheClaimsFiguresAreTheRulesNotTheEntrysStoredCharges) {
    Seed("UPDATE tbMedClaim SET HospitalClaimRoomBoard = 9000, HospitalClaimDrug = 4540, HospitalClaimOthers = 2000, "
         "HospitalClaimOR = 0 WHERE IDNum = '24000704'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF) VALUES ('24000704', 'D001', 'P', "
         "3000, 1500)");
    struct Case {
        const char* idNum;
        const char* hospital, *paid, *doctors, *claim;
    };
    const Case cases[] = {
        {"24000704", " 6200.00", " 0.00", "1500.00", "7700.00"},
        {"24000703", " 6200.00", " 9000.00", "0.00", "6200.00"},
        {"24000777D", " 0.00", " 0.00", "0.00", "0.00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.idNum);
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, "OR-900303");
            FindClaim(w, k.idNum);
            ASSERT_FALSE(w.lblPatInfo(0).Caption().empty()) << "the claim was not found";
            EXPECT_EQ(w.lblPayment(0).Caption(), k.hospital);
            EXPECT_EQ(w.lblPayment(1).Caption(), k.paid);
            EXPECT_EQ(w.lblPayment(2).Caption(), k.doctors);
            EXPECT_EQ(w.lblPayment(3).Caption(), k.claim);
            const claims::ClaimMoney m = app::ReadClaimMoney(k.idNum);
            EXPECT_EQ(rt::AmountOrZero(w.lblPayment(3).Caption()), rt::AmountOrZero(rt::PlainNumber(claims::Claimed(m))));
        });
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// "Compute" works out the tax of this payment from its parts, by the one payment-tax rule the payment window
// uses: a part payment is taxed on what it pays, never on the whole claim (DIMAANO's 6,200.00); half a
// centavo goes to the even one; nothing where the hospital withholds no tax.
TEST_P(BatchEntryRoad, TheTaxIsTwoPerCentOfThePaymentsPartsAndNoneWhereTheHospitalWithholdsNone) {
    struct Case {
        const char* name;
        const char *room, *drugs, *others, *orAmt; // the parts typed
        const char* tax;                           // where the hospital withholds the tax
    };
    const Case cases[] = {
        {"a part payment", "500", "214.29", "", "", "14.29"},
        {"the whole claim", "3200", "2100", "900", "", "124.00"},
        {"half a centavo, to the even centavo", "3200", "2100", "900.25", "", "124.00"},
        {"a part payment of the OR share alone", "", "", "", "50", "1.00"},
        {"nothing typed", "", "", "", "", "0.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (const char* client : {"DEMO", "GRUX"}) {
            SCOPED_TRACE(client);
            const bool withholds = std::string(client) != "GRUX";
            app::Shared().ClientName = client;
            BatchPayment([&](frmPaymentBatchEntry& w) {
                Confirm(w, "OR-900303");
                FindClaim(w, "24000704");
                ASSERT_EQ(w.lblPayment(3).Caption(), "6200.00");
                Allocate(w, k.room, k.drugs, k.others, k.orAmt);
                ASSERT_TRUE(w.cmdTaxCompute.UserClick());
                EXPECT_EQ(w.txtTax.Text(), withholds ? k.tax : "0.00");
                rt::Money parts;
                for (const char* part : {k.room, k.drugs, k.others, k.orAmt})
                    parts += rt::Money::FromDouble(rt::AmountOrZero(part));
                EXPECT_EQ(rt::Money::FromDouble(rt::AmountOrZero(w.txtTax.Text())), claims::PaymentTax(parts, withholds))
                    << "the payment window's rule, on this payment's parts";
                EXPECT_EQ(w.txtTax.Visible(), withholds);
            });
        }
    }
}

TEST_P(BatchEntryRoad, DeleteRemovesTheClickedClaimsPaymentsAfterNamingThem) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        EXPECT_FALSE(w.cmdDelete.Enabled());
        const int r = ListRow(w, "24000702");
        ASSERT_TRUE(w.flexMSHList.UserClickCell(r, 1));
        EXPECT_FALSE(w.cmdOverPayment.Enabled());
        desk.ExpectMsgBox("Delete the payments of 24000702 BERNARDO, TOMAS AQUINO (6076.00) on O.R. OR-900202?",
                          ui::vbYes, "Message");
        DeletePassword(true);
        ASSERT_TRUE(w.cmdDelete.UserClick());
        EXPECT_EQ(w.flexMSHList.Rows(), 2);
        EXPECT_FALSE(w.cmdDelete.Enabled());
        CheckReceipt(w, "OR-900202");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000702"), 0);
    EXPECT_EQ(PaymentCount("24000703"), 1);
    EXPECT_EQ(Logs().back()[1], "Delete Payment By Batch OR-900202");
    EXPECT_EQ(Logs().back()[2], "24000702");
}

// The batch window's Delete takes what its question names, the claim's payments on the receipt, and nothing
// else: 24000701's doctor D001, paid 1,500.00 under the same receipt in the doctors' window, keeps his
// payment, and the claim owes the hospital's part again (6,200.00 by the claims rule). With and without the
// supervisor's validation.
TEST_P(BatchEntryRoad, DeleteLeavesTheDoctorsPaymentsUnderTheReceipt) {
    const db::Recordset kept = KeptPayments("24000701");
    for (bool verification : {true, false}) {
        SCOPED_TRACE(verification ? "with the supervisor's validation" : "without it");
        PutBack("24000701", kept);
        app::Shared().isAllowUserVerification = verification;
        const std::vector<std::string> before = PaymentRows();
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, "OR-900101");
            const int r = ListRow(w, "24000701");
            ASSERT_GT(r, 0);
            ASSERT_TRUE(w.flexMSHList.UserClickCell(r, 1));
            std::string remarks;
            if (verification) Supervisor(true, &remarks);
            desk.ExpectMsgBox("Delete the payments of 24000701 VILLAREAL, ERLINDA CASTILLO (6076.00) on O.R. OR-900101?",
                              ui::vbYes, "Message");
            DeletePassword(true);
            ASSERT_TRUE(w.cmdDelete.UserClick());
            if (verification) {
                EXPECT_EQ(remarks, "Delete Payment - Batch");
            }
            EXPECT_EQ(ListRow(w, "24000701"), -1);
            CheckReceipt(w, "OR-900101");
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Row for row: the deleted payment is the one row gone.
        ExpectOnlyThePaymentsGone(before, "24000701", 6200);
        EXPECT_EQ(Scalar("SELECT Payment FROM tbMedDoctors WHERE IDNum = '24000701' AND DocCode = 'D001'"), "1500");
        // The receipt still carries the doctor's payment: 7,576.00 less 1,500.00.
        EXPECT_EQ(ReceiptLeft("OR-900101"), 6076);
    }
}

// The over-payment its vouchers refunded stays paid: deleting 24000703's payment, whose 800.00 went back
// on a voucher, is refused until the voucher is deleted (the random cashier found the claim left with a
// refund and no payment to carry it). Without the voucher the payment goes.
TEST_P(BatchEntryRoad, APaymentWhoseOverPaymentWasRefundedIsNotDeletedWhileItsVouchersStand) {
    const char* refused = "The vouchers of claim 24000703 refunded 800.00 of its over-payment; without this "
                          "payment less than that is over-paid. Delete the vouchers first.";
    for (bool voucher : {true, false}) {
        SCOPED_TRACE(voucher ? "voucher standing" : "voucher deleted");
        if (!voucher)
            Seed("DELETE FROM tbMedPettyCash WHERE idnum = '24000703'; UPDATE tbMedPayment SET RefundAmount = NULL, "
                 "RefundDate = NULL WHERE IdNum = '24000703'");
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, "OR-900202");
            ASSERT_TRUE(w.flexMSHList.UserClickCell(ListRow(w, "24000703"), 1));
            desk.ExpectMsgBox("Delete the payments of 24000703 CATACUTAN, REMEDIOS LIM (9000.00) on O.R. OR-900202?",
                              ui::vbYes, "Message");
            if (voucher)
                desk.ExpectMsgBox(refused, ui::vbOK, "Message");
            else
                DeletePassword(true);
            ASSERT_TRUE(w.cmdDelete.UserClick());
            CheckReceipt(w, "OR-900202");
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000703"), voucher ? 1 : 0);
    }
}

TEST_P(BatchEntryRoad, AReceiptNumberChangedAfterItsConfirmationTakesNoPayment) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900303");
        desk.ExpectMsgBox(kConfirm, ui::vbNo, "Message");
        ASSERT_TRUE(w.cmdOK.UserClick());
        EXPECT_FALSE(w.Frame1.Enabled());
        EXPECT_EQ(w.ConfirmedReceipt(), "");
        TypeInto(w, w.txtPayment, "OR-777");
        EXPECT_FALSE(w.Frame1.Enabled());
        EXPECT_FALSE(w.cmdSave.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(BatchEntryRoad, TheReceiptPrintsHandTheViewerTheConfirmedReceipt) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        auto& v = ui::Forms::Get<print::frmViewExport>();
        // The export viewer opens these numbers once its catalogue has them (until then it says it cannot): what
        // it is handed is what matters here.
        const char* cannot = "Unable to open the report! Please contact EDP personell for assistance.";
        desk.ExpectMsgBox(cannot, ui::vbOK);
        desk.OnModal("frmViewExport", [](ui::Form& f) { f.Unload(); });
        w.cmdPrint.Click();
        EXPECT_EQ(v.WhatReport, "27");
        EXPECT_EQ(v.ORNumber, "OR-900202");
        EXPECT_EQ(v.ReportDate, "03/12/2024");
        desk.ExpectMsgBox(cannot, ui::vbOK);
        desk.OnModal("frmViewExport", [](ui::Form& f) { f.Unload(); });
        w.cmdPrintDoctor.Click();
        EXPECT_EQ(v.WhatReport, "35");
        EXPECT_EQ(v.mvarPackageRefnum, "OR-900202");
    });
}

// "Print Doc" opens the doctors' case-rate payments of the receipt; at TANIB the list carries its summary,
// one line a doctor, for the same receipt; elsewhere no summary prints. The figures are the stored fees'.
TEST_P(BatchEntryRoad, PrintDocOpensTheDoctorsCaseRateListWithItsSummaryWhereTheHospitalAsksForIt) {
    ForPrintDocHospitals([&](bool summary) {
        std::string text;
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, "OR-900101");
            text = PrintDoc(w, [&](print::frmViewExport& v) {
                ASSERT_TRUE(v.ShownReport());
                EXPECT_EQ(v.ShownReport()->Name(), "PFCollectionPackage_CaseRate.rpt");
                if (summary) {
                    ASSERT_NE(v.SubReport, nullptr);
                    EXPECT_EQ(v.SubReport->Name(), "PFCollectionPackage_CaseRateSummary.rpt");
                }
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(text.find("Unable to open"), std::string::npos);
        // D001's fee on 24000701 as its row keeps it (1,500.00 paid at a rate of 10, net 1,366.07): 133.93 tax
        // and 1,366.07 net, on its line, in the total and (at TANIB) in its summary; the rate is no amount.
        EXPECT_NE(text.find("DELA CRUZ, JUAN M."), std::string::npos) << text;
        // The line, the doctor's sub-total, the total, and at TANIB the summary's line and its total.
        EXPECT_EQ(Times(text, "\n1,500.00\n133.93\n1,366.07\n"), summary ? 5 : 3) << text;
        EXPECT_EQ(text.find("1,490.00"), std::string::npos) << text;
        EXPECT_EQ(text.find("\n10.00\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("SUMMARY BY DOCTOR") != std::string::npos, summary) << text;
        EXPECT_EQ(text.find("1 doctor(s)") != std::string::npos, summary) << text;
    });
}

} // namespace

namespace {

// The proposal is each computed share (3200/2100/900) less what every earlier payment of the claim allocated
// to it; a share paid in full, or beyond, proposes nothing rather than a negative amount.
TEST_P(BatchEntryRoad, TheProposalTakesOffEveryEarlierPaymentOfTheClaim) {
    struct Case {
        const char* name;
        const char* claim;
        const char* earlier; // the claim's further payment under OR-900101: room, drugs, others
        const char *room, *drugs, *others, *entry;
    };
    const Case cases[] = {
        {"two earlier payments of a fully paid claim", "24000702", "100, 50, 0", ".00", ".00", ".00", "0.00"},
        {"a part paid before", "24000704", "1000, 50, 0", "2200.00", "2050.00", "900.00", "5150.00"},
        {"a share paid beyond it", "24000704", "3300, 0, 0", ".00", "2100.00", "900.00", "3000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(std::string("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, "
                         "RoomBoardAmt, "
                         "DrugAmt, OthersAmt, ORAmt) VALUES ('") +
             c.claim + "', 9, 'OR-900101', '2024-03-08 00:00:00', 150, 0, " + c.earlier + ", 0)");
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, "OR-900303");
            FindClaim(w, c.claim);
            EXPECT_EQ(w.txtRoomBoard.Text(), c.room);
            EXPECT_EQ(w.txtDrugs.Text(), c.drugs);
            EXPECT_EQ(w.txtOthers.Text(), c.others);
            EXPECT_EQ(w.txtEntry.Text(), c.entry);
        });
        Seed("DELETE FROM tbMedPayment WHERE PaymentOrder = 9");
    }
}

// A receipt pays no more than is left on it: the proposal is the claim's shares (6,200.00) spread over the
// largest amount whose net, less the 2 % withheld, is what is left on OR-900202 (2,924.00): 2,983.67, with
// 59.67 of tax. Posted so, it leaves the receipt at 0.00 without asking to take it below zero; a receipt
// with nothing left proposes nothing, which Save refuses.
TEST_P(BatchEntryRoad, TheProposalIsHeldToWhatIsLeftOnTheReceipt) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        FindClaim(w, "24000704");
        const rt::Money room = rt::Money::FromDouble(rt::AmountOrZero(w.txtRoomBoard.Text()));
        const rt::Money drugs = rt::Money::FromDouble(rt::AmountOrZero(w.txtDrugs.Text()));
        const rt::Money others = rt::Money::FromDouble(rt::AmountOrZero(w.txtOthers.Text()));
        EXPECT_EQ(room + drugs + others, rt::Money::FromDouble(2983.67));
        EXPECT_GT(room, drugs);
        EXPECT_GT(drugs, others);
        EXPECT_LE(room, rt::Money::FromDouble(3200));
        EXPECT_EQ(w.txtORAmt.Text(), ".00");
        EXPECT_EQ(w.txtEntry.Text(), "2983.67");
        TypeInto(w, w.txtTax, "59.67", true);
        EXPECT_EQ(w.txtEntry.Text(), "2924.00");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        CheckReceipt(w, "OR-900202");
        EXPECT_EQ(w.txtORAmount.Text(), "00.00");

        // Nothing is left: nothing is proposed, and nothing posted.
        FindClaim(w, "24000061");
        for (ui::TextBox* b : {&w.txtRoomBoard, &w.txtDrugs, &w.txtOthers, &w.txtORAmt})
            EXPECT_EQ(b->Text(), ".00");
        desk.ExpectMsgBox("The payment in \"HB Payment\" must be more than 0.00.", ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "2924");
    EXPECT_EQ(Payment("24000704", 1, "Tax"), "59.67");
    EXPECT_EQ(ReceiptLeft("OR-900202"), 0);
    EXPECT_EQ(PaymentCount("24000061"), 0);
}

} // namespace

namespace {

// 24000703 was over-paid (9000.00 on a 6200.00 claim) and 800.00 of it went back on a voucher. Loading it
// offers nothing of what was refunded: the cashier's 500.00 of room and board is what is posted, whatever
// the cashier does with "&Over Payment", and the refund stamp of every payment row of the claim stays the
// vouchers' total.
TEST_P(BatchEntryRoad, WhatWasRefundedIsNeverOfferedAgainAndTheRefundStampStaysTheVouchersTotal) {
    struct Case {
        const char* name;
        const char* over; // typed in "&Over Payment"; nullptr leaves it as loaded
        const char* posted;
    };
    const Case cases[] = {{"as loaded", nullptr, "500"}, {"emptied", "", "500"}, {"typed", "100", "600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, "OR-900303");
            FindClaim(w, "24000703");
            EXPECT_EQ(rt::AmountOrZero(w.txtOverPayment.Text()), 0.0) << w.txtOverPayment.Text();
            Allocate(w, "500", "", "", "");
            if (c.over) {
                TypeInto(w, w.txtOverPayment, c.over, true);
            }
            EXPECT_EQ(rt::AmountOrZero(w.txtEntry.Text()), std::stod(c.posted));
            // The claim is over-paid already: the 500.00 allocated over-pays its hospital share again (what the
            // over-payment box holds is the refund the cashier knows of).
            desk.ExpectMsgBox("The hospital's share of claim 24000703 has 0.00 left to pay. A payment of 500.00 "
                              "(with its tax) over-pays it by 500.00. Do you want to post it?",
                              ui::vbYes, "MESSAGE");
            desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Payment("24000703", 2, "Amount"), c.posted);
        EXPECT_EQ(Payment("24000703", 2, "RoomBoardAmt"), "500");
        EXPECT_EQ(PaymentCount("24000703"), 2);
        EXPECT_EQ(Payment("24000703", 1, "RefundAmount"), "800");
        EXPECT_EQ(Payment("24000703", 2, "RefundAmount"), "800");
        Seed("DELETE FROM tbMedPayment WHERE IdNum = '24000703' AND PaymentOrder > 1");
    }
}

// Changing the over-paid claim's payment from the list, with an over-payment typed, keeps its refund stamp.
TEST_P(BatchEntryRoad, AnUpdateOfARefundedClaimKeepsItsRefundStamp) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        ASSERT_TRUE(TakeForUpdate(w, "24000703"));
        EXPECT_EQ(rt::AmountOrZero(w.txtOverPayment.Text()), 0.0);
        EXPECT_EQ(w.txtEntry.Text(), "9000.00");
        // The payment split afresh: the claim's shares and 2,800.00 paid beyond them.
        Allocate(w, "3200", "2100", "900", "");
        TypeInto(w, w.txtOverPayment, "2800", true);
        EXPECT_EQ(w.txtEntry.Text(), "9000.00");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000703", 1, "Amount"), "9000");
    EXPECT_EQ(Payment("24000703", 1, "RoomBoardAmt"), "3200");
    EXPECT_EQ(Payment("24000703", 1, "RefundAmount"), "800");
}

// A payment of 0.00 or less is refused by the name of its box, and nothing is posted.
TEST_P(BatchEntryRoad, APaymentOfNothingOrLessIsRefusedNamingTheBox) {
    struct Case {
        const char* name;
        const char* room;
        const char* tax;
    };
    for (const Case& c : {Case{"tax above the allocation", "100", "200"}, Case{"nothing allocated", "", ""}}) {
        SCOPED_TRACE(c.name);
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, "OR-900303");
            FindClaim(w, "24000704");
            Allocate(w, c.room, "", "", "");
            TypeInto(w, w.txtTax, c.tax, true);
            desk.ExpectMsgBox("The payment in \"HB Payment\" must be more than 0.00.", ui::vbOK,
                              "MESSAGE");
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_TRUE(w.cmdSave.Enabled());
            // Enter in the box refuses it alike.
            desk.ExpectMsgBox("The payment in \"HB Payment\" must be more than 0.00.", ui::vbOK,
                              "MESSAGE");
            w.txtEntry.SetFocus();
            w.Type("\r");
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000704"), 0);
    }
}

} // namespace

namespace {

// Each listed claim's status is that claim's own by the claims rule: 24000702 (6,200.00 paid on a 6,200.00
// claim) is fully paid and offers no refund, 24000703 (9,000.00 paid) is over-paid and does; after a
// further 100.00 on 24000702 it is over-paid too, and 24000703 is still what it was.
TEST_P(BatchEntryRoad, EachListedClaimsStatusIsItsOwnByTheRule) {
    auto status = [](frmPaymentBatchEntry& w, int r) { return w.flexMSHList.TextMatrix(r, 7); };
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        const int r702 = ListRow(w, "24000702"), r703 = ListRow(w, "24000703");
        ASSERT_GT(r702, 0);
        ASSERT_GT(r703, 0);
        EXPECT_EQ(status(w, r702), "Fully paid");
        EXPECT_EQ(status(w, r703), "Over paid");
        ASSERT_TRUE(w.flexMSHList.UserClickCell(r702, 1));
        EXPECT_FALSE(w.cmdOverPayment.Enabled());
        ASSERT_TRUE(w.flexMSHList.UserClickCell(r703, 1));
        EXPECT_TRUE(w.cmdOverPayment.Enabled());
    });
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900303");
        FindClaim(w, "24000702");
        Allocate(w, "100", "", "", "");
        desk.ExpectMsgBox("The hospital's share of claim 24000702 has 0.00 left to pay. A payment of 100.00 (with "
                          "its tax) over-pays it by 100.00. Do you want to post it?",
                          ui::vbYes, "MESSAGE");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        ASSERT_EQ(w.flexMSHList.Rows(), 2);
        EXPECT_EQ(status(w, 1), "Over paid");
    });
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        EXPECT_EQ(status(w, ListRow(w, "24000702")), "Over paid");
        EXPECT_EQ(status(w, ListRow(w, "24000703")), "Over paid");
    });
    // 24000704, unpaid until now, under-paid by a part payment.
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900303");
        FindClaim(w, "24000704");
        Allocate(w, "100", "", "", "");
        desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_EQ(status(w, ListRow(w, "24000704")), "Under paid");
        EXPECT_EQ(status(w, ListRow(w, "24000702")), "Over paid");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace

namespace {

// The batch window's update refuses alike to leave less over-paid than the vouchers refunded.
TEST_P(BatchEntryRoad, AnUpdateLeavingLessOverPaidThanWasRefundedIsRefused) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        ASSERT_TRUE(TakeForUpdate(w, "24000703"));
        Allocate(w, "1,000.00", "", "", "");
        desk.ExpectMsgBox("The vouchers of claim 24000703 refunded 800.00 of its over-payment; with this change less "
                          "than that is over-paid. Delete the vouchers first.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_EQ(w.cmdSave.Caption(), "Update");
        EXPECT_TRUE(w.cmdSave.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000703", 1, "Amount"), "9000");
}

// A listed payment taken for update shows what was stored: its net amount in "HB Payment" (not the amount
// and its tax) and what it paid beyond its split in "Over Payment"; an Update that only corrects the APV
// number posts the same amount again.
TEST_P(BatchEntryRoad, AReopenedPaymentShowsWhatWasStoredAndAnUpdateOfTheAPVKeepsItsAmount) {
    // 24000704 under OR-900303: 3200/2100/600 less 124.00 tax, and 100.00 paid beyond the split.
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt, APVNum, Period) VALUES ('24000704', 1, 'OR-900303', '2024-03-14 00:00:00', 5876, 124, "
         "3200, 2100, 600, 0, 'APV-WRONG', 'MARCH 2024')");
    struct Case {
        const char* name;
        const char* receipt;
        const char* claim;
        const char* entry; // "HB Payment" as reopened
        const char* over;  // "Over Payment" as reopened
        const char* stored;
    };
    const Case cases[] = {{"taxed", "OR-900202", "24000702", "6076.00", "0.00", "6076"},
                          {"over-paid", "OR-900303", "24000704", "5876.00", "100.00", "5876"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchPayment([&](frmPaymentBatchEntry& w) {
            Confirm(w, c.receipt);
            ASSERT_TRUE(TakeForUpdate(w, c.claim));
            EXPECT_EQ(w.txtEntry.Text(), c.entry);
            EXPECT_EQ(w.txtOverPayment.Text(), c.over);
            // Saved = shown, before any gesture and after leaving each box as it was.
            for (ui::TextBox* b : {&w.txtRoomBoard, &w.txtTax}) {
                b->SetFocus();
                w.Type("\r");
                EXPECT_EQ(w.txtEntry.Text(), c.entry);
            }
            TypeInto(w, w.txtAPVNum, "APV-FIXED");
            desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_EQ(w.cmdSave.Caption(), "&Save");
            CheckReceipt(w, c.receipt);
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Payment(c.claim, 1, "Amount"), c.stored);
        EXPECT_EQ(Payment(c.claim, 1, "APVNum"), "APV-FIXED");
    }
}

// Cancel drops the claim with the entry: a click on another listed claim and "View Doctor" afterwards
// leave Save off, and nothing is posted to the cancelled claim.
TEST_P(BatchEntryRoad, AfterCancelSaveWaitsForAClaimInTheEntry) {
    BatchPayment([&](frmPaymentBatchEntry& w) {
        Confirm(w, "OR-900202");
        FindClaim(w, "24000704");
        ASSERT_TRUE(w.cmdSave.Enabled());
        ASSERT_TRUE(w.cmdClear.UserClick());
        EXPECT_EQ(w.IdNum, "");
        EXPECT_FALSE(w.cmdSave.Enabled());
        const int r = ListRow(w, "24000702");
        ASSERT_GE(r, 1);
        ASSERT_TRUE(w.flexMSHList.UserClickCell(r, 1));
        desk.OnModal<accounts::frmDoctorListPatient>("frmDoctorListPatient", [](accounts::frmDoctorListPatient& d) {
            EXPECT_EQ(d.IDNumber, "24000702");
            d.cmdCancel.UserClick();
        });
        ASSERT_TRUE(w.cmdDoc.UserClick());
        EXPECT_FALSE(w.cmdSave.Enabled());
        EXPECT_EQ(w.lblPatInfo(0).Caption(), "");
        // Enter in "HB Payment" saves only as the button would.
        TypeInto(w, w.txtEntry, "500", true);
        EXPECT_FALSE(w.cmdSave.UserClick());
        // A claim found again opens Save for that claim.
        FindClaim(w, "24000704");
        EXPECT_TRUE(w.cmdSave.Enabled());
        EXPECT_EQ(w.IdNum, "24000704");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 0);
    EXPECT_EQ(PaymentCount("24000702"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, BatchEntryRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
