// One claim's payments, from the main window's "&Payment Entry": the list, a new payment and a changed one
// in "Medicare Payment Entry", deletion, the denial tag and the refund record.
#include <gtest/gtest.h>

#include <string>

#include "PaymentRoad.h"
#include "accounts/MoneyEntry.h"
#include "accounts/frmDenied.h"
#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "reports/frmReport.h"
#include "reports/frmReportList.h"
#include "support/ReportText.h"
#include "support/ServerProgram.h"

namespace {

using accounts::frmPayment;
using accounts::frmPaymentList;

const char* const kRelabel = "Do you want to update all payments with date 03/15/2024 to OR # ";

class PaymentEntry : public accountstest::PaymentRoad {
protected:
    void EditPayment(frmPaymentList& list, int item, const std::function<void(frmPayment&)>& work) {
        ASSERT_TRUE(list.lvPayment.UserClickItem(item));
        bool opened = false;
        desk.OnModal<frmPayment>("frmPayment", [&](frmPayment& p) {
            opened = true;
            work(p);
            if (p.IsLoaded()) p.cmdCancel.UserClick();
        });
        ASSERT_TRUE(list.cmdEdit.UserClick());
        EXPECT_TRUE(opened);
    }
    // The receipt on the given row of the picker's 12 March 2024 list, chosen by double-click.
    void PickReceipt(frmPayment& p, int row) {
        desk.OnModal<accounts::frmSearchOR>("frmSearchOR", [row](accounts::frmSearchOR& s) {
            ASSERT_TRUE(s.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 12)));
            ASSERT_TRUE(s.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 12)));
            ASSERT_TRUE(s.grdOR.UserDblClickCell(row, 1));
        });
        ASSERT_TRUE(p.cmdsearch.UserClick());
    }
    // "Enter Details for Denial" of the payment list; `work` runs in "Denied Claims".
    void Denial(frmPaymentList& list, const std::function<void(accounts::frmDenied&)>& work) {
        bool opened = false;
        desk.OnModal<accounts::frmDenied>("frmDenied", [&](accounts::frmDenied& d) {
            opened = true;
            work(d);
            if (d.IsLoaded()) d.cmdCancel.UserClick();
        });
        ASSERT_TRUE(list.Command1.UserClick());
        EXPECT_TRUE(opened);
    }
    // OR-900404 (6,076.00 in lines of 20 and 21 March 2024) picked from the list of `day` March 2024: listed
    // once with its whole amount, and weighed at it by the payment entry (nothing typed yet).
    void PickWholeReceipt(frmPayment& p, int day) {
        desk.OnModal<accounts::frmSearchOR>("frmSearchOR", [day](accounts::frmSearchOR& s) {
            ASSERT_TRUE(s.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, day)));
            ASSERT_TRUE(s.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, day)));
            ASSERT_EQ(s.grdOR.TextMatrix(1, 1), "OR-900404");
            EXPECT_EQ(accounts::BoxAmount(s.grdOR.TextMatrix(1, 3)), rt::Money::FromDouble(6076));
            EXPECT_EQ(s.grdOR.Rows(), 2) << "one row per receipt";
            ASSERT_TRUE(s.grdOR.UserDblClickCell(1, 1));
        });
        ASSERT_TRUE(p.cmdsearch.UserClick());
        ASSERT_EQ(p.txtPayment.Text(), "OR-900404");
        EXPECT_EQ(p.txtORAmount.Text(), "6076.00");
    }
    // Two payments of 3000.00 under OR-900303 on 24000704, told apart by their APV numbers.
    void TwoEqualPayments() {
        Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
             "OthersAmt, ORAmt, APVNum) VALUES "
             "('24000704', 1, 'OR-900303', '2024-03-14 00:00:00', 3000, 0, 3000, 0, 0, 0, 'APV-FIRST'), "
             "('24000704', 2, 'OR-900303', '2024-03-14 00:00:00', 3000, 0, 3000, 0, 0, 0, 'APV-SECOND')");
    }
};

// A payment's roads on the embedded demo and on a database server holding it.
class PaymentEntryRoad : public testsupport::OnBothBackends<PaymentEntry> {};

TEST_P(PaymentEntryRoad, ANewPaymentIsPostedWithItsSplitAndTheReceiptIsUsedUp) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        EXPECT_EQ(list.lvPayment.Count(), 0);
        EXPECT_EQ(list.lblDetails(0).Caption(), " 6200.00");
        EXPECT_EQ(list.lblDetailsCaption(2).Caption(), "Balance");
        EXPECT_EQ(list.lblDetails(2).Caption(), " 6200.00") << "nothing paid yet";
        EXPECT_TRUE(list.optUnder.Value());
        EXPECT_FALSE(list.cmdEdit.Enabled());
        NewPayment(list, [&](frmPayment& p) {
            EXPECT_EQ(p.lblPatInfo(0).Caption(), " DIMAANO, ARTURO REYES");
            EXPECT_FALSE(p.cmdSave.Enabled());
            TypeInto(p, p.txtPayment, "or-900303", true);
            EXPECT_EQ(p.txtPayment.Text(), "OR-900303");
            EXPECT_TRUE(p.cmdAutoAllocate.Enabled());
            ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
            EXPECT_EQ(p.txtTax.Text(), "124.00");
            EXPECT_EQ(p.txtEntry.Text(), "6076.00");
            EXPECT_EQ(p.txtORAmount.Text(), "0.00");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_FALSE(p.IsLoaded());
        });
        // Saved = shown.
        ASSERT_EQ(list.lvPayment.Count(), 1);
        EXPECT_EQ(list.lvPayment.ListItems(1).Text(), "OR-900303");
        EXPECT_EQ(list.lvPayment.ListItems(1).SubItems(2), "6076.00");
        EXPECT_EQ(list.lblDetails(1).Caption(), " 6200.00");
        EXPECT_EQ(list.lblDetails(2).Caption(), " 0.00 ") << "the claim is paid in full";
        EXPECT_TRUE(list.optFull.Value());
        EXPECT_FALSE(list.cmdNew.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "6076");
    EXPECT_EQ(Payment("24000704", 1, "Tax"), "124");
    EXPECT_EQ(Payment("24000704", 1, "RoomBoardAmt"), "3200");
    EXPECT_EQ(Payment("24000704", 1, "OthersAmt"), "900");
    EXPECT_EQ(ReceiptLeft("OR-900303"), 0);
    auto logs = Logs();
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back()[1], "Save Payment - Individual OR # OR-900303");
    EXPECT_EQ(logs.back()[2], "24000704");
}

TEST_P(PaymentEntryRoad, EditingOneOfTwoEqualPaymentsChangesThatOneAndDeleteRemovesOnlyTheChosenOne) {
    TwoEqualPayments();
    PaymentList("24000704", [&](frmPaymentList& list) {
        ASSERT_EQ(list.lvPayment.Count(), 2);
        EXPECT_FALSE(list.cmdDelete.Enabled());
        EditPayment(list, 2, [&](frmPayment& p) {
            EXPECT_EQ(p.txtAPVNum.Text(), "APV-SECOND");
            EXPECT_FALSE(p.cmdsearch.Enabled());
            TypeInto(p, p.txtAPVNum, "apv-changed");
            TypeInto(p, p.txtRoomBoard, "2,500.00");
            EXPECT_EQ(p.txtEntry.Text(), "2500.00");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
        EXPECT_EQ(list.lvPayment.ListItems(2).SubItems(2), "2500.00");
        // Deleting the first payment leaves the second under the same receipt.
        ASSERT_TRUE(list.lvPayment.UserClickItem(1));
        EXPECT_TRUE(list.cmdDelete.Enabled());
        DeletePassword(true);
        ASSERT_TRUE(list.cmdDelete.UserClick());
        ASSERT_EQ(list.lvPayment.Count(), 1);
        EXPECT_FALSE(list.cmdDelete.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(Payment("24000704", 2, "APVNum"), "APV-CHANGED");
    EXPECT_EQ(Payment("24000704", 2, "Amount"), "2500");
    EXPECT_EQ(Payment("24000704", 2, "RoomBoardAmt"), "2500");
    EXPECT_EQ(Logs().back()[1], "Delete Payment OR # OR-900303");
}

// A payment whose amount is not its parts less the tax (typed apart from them, or posted by the batch window
// with an over-payment beyond them) reopens showing its stored amount, and a Save that changes nothing stores
// that amount again: the claim's balance does not move.
TEST_P(PaymentEntryRoad, AnUnchangedPaymentIsSavedAsStoredWhateverItsParts) {
    struct Case {
        const char* what;
        const char* amount; // stored, beside parts of 2,000 + 1,000
        const char* tax;
        const char* shown;
        const char* left; // of OR-900303 (6,076.00) after this payment
    };
    const Case cases[] = {{"typed apart from its parts", "2500", "0", "2500.00", "3576.00"},
                          {"an over-payment posted by the batch window", "3500", "0", "3500.00", "2576.00"},
                          {"its parts less the tax", "2940", "60", "2940.00", "3136.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seed("DELETE FROM tbMedPayment WHERE IdNum = '24000704'");
        Seed(std::string("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, "
                         "RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, APVNum) VALUES ('24000704', 1, 'OR-900303', "
                         "'2024-03-14 00:00:00', ") +
             c.amount + ", " + c.tax + ", 2000, 1000, 0, 0, 'APV-1')");
        PaymentList("24000704", [&](frmPaymentList& list) {
            ASSERT_EQ(list.lvPayment.Count(), 1);
            const std::string balance = list.lblDetails(2).Caption();
            EditPayment(list, 1, [&](frmPayment& p) {
                EXPECT_EQ(p.txtEntry.Text(), c.shown);
                EXPECT_EQ(p.txtRoomBoard.Text(), "2000.00");
                EXPECT_EQ(p.txtDrugs.Text(), "1000.00");
                EXPECT_EQ(p.txtORAmount.Text(), c.left);
                // The claim's one payment: no other payment of the day to put on this receipt, nothing asked.
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_FALSE(p.IsLoaded());
            });
            // Saved = shown: the list and the claim's balance are as before.
            EXPECT_EQ(list.lvPayment.ListItems(1).SubItems(2), c.shown);
            EXPECT_EQ(list.lblDetails(2).Caption(), balance) << "the claim's balance moved";
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Payment("24000704", 1, "Amount"), c.amount);
        EXPECT_EQ(Payment("24000704", 1, "Tax"), c.tax);
        EXPECT_EQ(Payment("24000704", 1, "RoomBoardAmt"), "2000");
    }
}

// The clerk's own change to a part computes the payment from the parts again, over a stored amount that was
// not its parts.
TEST_P(PaymentEntryRoad, AChangedPartComputesThePaymentFromThePartsAgain) {
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt) VALUES ('24000704', 1, 'OR-900303', '2024-03-14 00:00:00', 3500, 0, 2000, 1000, 0, 0)");
    PaymentList("24000704", [&](frmPaymentList& list) {
        EditPayment(list, 1, [&](frmPayment& p) {
            EXPECT_EQ(p.txtEntry.Text(), "3500.00");
            TypeInto(p, p.txtDrugs, "1200");
            EXPECT_EQ(p.txtEntry.Text(), "3200.00");
            EXPECT_EQ(p.txtORAmount.Text(), "2876.00");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "3200");
    EXPECT_EQ(Payment("24000704", 1, "DrugAmt"), "1200");
}

// Deleting 24000701's one hospital payment (OR-900101, 6,076.00 and its tax) takes that row and nothing else:
// its doctor D001's payment of 1,500.00, entered apart under the same receipt, stays whole, and the balance
// by the claims rule is what the hospital payment had paid (6,200.00), shown so. With and without the
// supervisor's validation.
TEST_P(PaymentEntryRoad, DeletingAHospitalPaymentLeavesTheDoctorsPaymentsUnderItsReceipt) {
    const db::Recordset kept = KeptPayments("24000701");
    for (bool verification : {true, false}) {
        SCOPED_TRACE(verification ? "with the supervisor's validation" : "without it");
        PutBack("24000701", kept);
        app::Shared().isAllowUserVerification = verification;
        const std::vector<std::string> before = PaymentRows();
        ASSERT_EQ(claims::Balance(app::ReadClaimMoney("24000701")), rt::Money());
        PaymentList("24000701", [&](frmPaymentList& list) {
            ASSERT_EQ(list.lvPayment.Count(), 1);
            EXPECT_EQ(list.lblDetails(2).Caption(), " 0.00 ");
            ASSERT_TRUE(list.lvPayment.UserClickItem(1));
            std::string remarks;
            if (verification) Supervisor(true, &remarks);
            DeletePassword(true);
            ASSERT_TRUE(list.cmdDelete.UserClick());
            if (verification) {
                EXPECT_EQ(remarks, "Delete Payment");
            }
            EXPECT_EQ(list.lvPayment.Count(), 0);
            EXPECT_EQ(list.lblDetails(1).Caption(), " 1500.00") << "what the doctor was paid stays paid";
            EXPECT_EQ(list.lblDetails(2).Caption(), " 6200.00") << "the hospital's part is owed again, no more";
            EXPECT_TRUE(list.optUnder.Value());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        // Row for row: the deleted payment is the one row gone.
        ExpectOnlyThePaymentsGone(before, "24000701", 6200);
        EXPECT_EQ(Scalar("SELECT Payment FROM tbMedDoctors WHERE IDNum = '24000701' AND DocCode = 'D001'"), "1500");
        EXPECT_EQ(Logs().back()[1], "Delete Payment OR # OR-900101");
    }
}

TEST_P(PaymentEntryRoad, ARefusedDeletePasswordRemovesNothing) {
    TwoEqualPayments();
    PaymentList("24000704", [&](frmPaymentList& list) {
        ASSERT_TRUE(list.lvPayment.UserClickItem(1));
        DeletePassword(false);
        desk.ExpectMsgBox("Sorry.. you are not allowed to remove payments.", ui::vbOK, "Message");
        ASSERT_TRUE(list.cmdDelete.UserClick());
    });
    EXPECT_EQ(PaymentCount("24000704"), 2);
}

TEST_P(PaymentEntryRoad, AFailedSaveKeepsTheEntryAndPostsNothingAndTheNextSavePostsOnce) {
    const db::Procedure original = *db::FindProcedure("Medic_UpdatePaymentRoomDrugOthers");
    db::RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers", [](db::Engine&, const db::ProcArgs&) -> db::Recordset {
        throw db::Error("the split could not be written", "Medic_UpdatePaymentRoomDrugOthers");
    });
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
            TypeInto(p, p.txtAPVNum, "APV-1");
            desk.ExpectMsgBox("the split could not be written", ui::vbOK, "Error");
            ASSERT_TRUE(p.cmdSave.UserClick());
            ASSERT_TRUE(p.IsLoaded());
            EXPECT_EQ(PaymentCount("24000704"), 0);
            EXPECT_EQ(p.txtRoomBoard.Text(), "3200.00");
            EXPECT_EQ(p.txtAPVNum.Text(), "APV-1");
            db::RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers", original);
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_FALSE(p.IsLoaded());
        });
    });
    db::RegisterProcedure("Medic_UpdatePaymentRoomDrugOthers", original);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(Payment("24000704", 1, "APVNum"), "APV-1");
}

TEST_P(PaymentEntryRoad, AReceiptAlreadyOnTheClaimIsUsedAsTheClaimStoredIt) {
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000704', 1, '900404', '2024-03-10 00:00:00', 1000, 0)");
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            desk.ExpectMsgBox("OR # already exists. Do you want to insert the new payment with the same OR #", ui::vbYes,
                              "MESSAGE");
            TypeInto(p, p.txtPayment, "900404", true);
            EXPECT_EQ(p.txtPayment.Text(), "900404");
            TypeInto(p, p.txtDrugs, "500");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 2, "ORNumber"), "900404");
    EXPECT_EQ(Payment("24000704", 2, "Amount"), "500");
}

// A receipt number the cashier has not issued is refused with where receipts come from, not only that it was
// not found; Save stays off until a receipt is accepted.
TEST_P(PaymentEntryRoad, AnUnknownReceiptIsRefusedSayingWhereReceiptsComeFrom) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            desk.ExpectMsgBox(app::UnknownReceiptMessage("OR-999999"), ui::vbOK);
            TypeInto(p, p.txtPayment, "OR-999999", true);
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_FALSE(p.cmdSave.Enabled());
            EXPECT_NE(app::UnknownReceiptMessage("OR-999999").find("cashier"), std::string::npos);
        });
    });
    EXPECT_EQ(PaymentCount("24000704"), 0);
}

// "Do you want to update all payments with date D ..." is asked only where a Yes re-labels something: a new
// payment of a claim that has another payment dated D under another receipt. A claim's first payment, and a
// change of a payment, save without it (the cases above); another receipt's payment of the same day asks.
TEST_P(PaymentEntryRoad, TheRelabelQuestionIsAskedOnlyWhereAnotherPaymentOfTheDayWouldTakeTheReceipt) {
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt) VALUES ('24000704', 1, 'OR-900202', '2024-03-15 00:00:00', 1000, 0, 1000, 0, 0, 0)");
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            TypeInto(p, p.txtDrugs, "2000");
            desk.ExpectMsgBox(std::string(kRelabel) + "OR-900303", ui::vbNo, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_FALSE(p.IsLoaded());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "ORNumber"), "OR-900202") << "No keeps the day's other payment as it was";
    EXPECT_EQ(Payment("24000704", 2, "ORNumber"), "OR-900303");
}

// Yes to "update all payments with date D" relabels this claim's payments of that day, never another
// claim's: 24000701 was paid on 03/08/2024 under OR-900101 and stays so. And a receipt typed with blanks
// around it is stored as every look-up reads it, trimmed.
TEST_P(PaymentEntryRoad, RelabellingTheDaysPaymentsTakesOnlyThisClaimsAndTheReceiptIsStoredTrimmed) {
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt) VALUES ('24000704', 1, 'OR-900202', '2024-03-08 00:00:00', 1000, 0, 1000, 0, 0, 0), "
         "('24000704', 2, 'OR-900202', '2024-03-09 00:00:00', 500, 0, 500, 0, 0, 0)");
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, " or-900303 ", true);
            ASSERT_TRUE(p.dtPayment.UserSetValue(rt::DateTime::FromParts(2024, 3, 8)));
            TypeInto(p, p.txtDrugs, "2000");
            desk.ExpectMsgBox("Do you want to update all payments with date 03/08/2024 to OR # OR-900303", ui::vbYes,
                              "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_FALSE(p.IsLoaded());
        });
        // The list shows the claim's three payments under the receipts as stored.
        ASSERT_EQ(list.lvPayment.Count(), 3);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 3, "ORNumber"), "OR-900303");
    EXPECT_EQ(Payment("24000704", 1, "ORNumber"), "OR-900303") << "this claim's payment of the day";
    EXPECT_EQ(Payment("24000704", 2, "ORNumber"), "OR-900202") << "another day's stays";
    EXPECT_EQ(Payment("24000701", 1, "ORNumber"), "OR-900101") << "another claim's stays";
    EXPECT_EQ(ReceiptLeft("OR-900101"), 0);
    EXPECT_EQ(ReceiptLeft("OR-900303"), 3076);
}

// The day's other payment that a Yes moves onto the receipt counts against it: OR-900303 holds 6,076.00; the
// new 2,000.00 fits, but with the 5,000.00 paid under OR-900202 that day it does not, and the clerk is asked.
// No keeps every payment where it was; Yes posts both under OR-900303, 924.00 below zero.
TEST_P(PaymentEntryRoad, RelabellingWeighsTheDaysOtherPaymentsAgainstTheReceipt) {
    const std::string warning = "The balance of OR # OR-900303 is 6,076.00. A payment of 2,000.00 and the claim's "
                                "payments of 5,000.00 moved under it take it below zero. Do you want to post it?";
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt) VALUES ('24000704', 1, 'OR-900202', '2024-03-08 00:00:00', 5000, 0, 3200, 1800, 0, 0)");
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer == ui::vbYes ? "Yes" : "No");
        PaymentList("24000704", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, "OR-900303", true);
                ASSERT_TRUE(p.dtPayment.UserSetValue(rt::DateTime::FromParts(2024, 3, 8)));
                TypeInto(p, p.txtDrugs, "2000");
                desk.ExpectMsgBox("Do you want to update all payments with date 03/08/2024 to OR # OR-900303",
                                  ui::vbYes, "MESSAGE");
                desk.ExpectMsgBox(warning, answer, "MESSAGE");
                // The claim's 5,000.00 paid leave 1,200.00 of its 6,200.00: the 2,000.00 over-pays it.
                if (answer == ui::vbYes)
                    desk.ExpectMsgBox("The hospital's share of claim 24000704 has 1,200.00 left to pay. A payment "
                                      "of 2,000.00 (with its tax) over-pays it by 800.00. Do you want to post it?",
                                      ui::vbYes, "MESSAGE");
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_EQ(p.IsLoaded(), answer == ui::vbNo) << "No keeps the window and what was typed";
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        if (answer == ui::vbNo) {
            EXPECT_EQ(PaymentCount("24000704"), 1) << "nothing posted";
            EXPECT_EQ(Payment("24000704", 1, "ORNumber"), "OR-900202") << "nothing relabelled";
        }
    }
    EXPECT_EQ(PaymentCount("24000704"), 2);
    EXPECT_EQ(Payment("24000704", 1, "ORNumber"), "OR-900303");
    EXPECT_EQ(Payment("24000704", 2, "ORNumber"), "OR-900303");
    EXPECT_EQ(ReceiptLeft("OR-900303"), -924);
    EXPECT_EQ(ReceiptLeft("OR-900202"), 18000 - 6076 - 9000) << "the moved payment no longer counts on it";
}

// A Yes to the re-label moves the day's other payments under the receipt: the receipt's balance question
// weighs them with the new payment, so that no receipt holds more than it was issued for without the clerk
// being told. OR-900303 (6,076.00) takes 5,500.00 and the 1,000.00 of OR-900202 moved under it.
TEST_P(PaymentEntryRoad, RelabelledPaymentsCountAgainstTheReceiptsBalance) {
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, "
         "OthersAmt, ORAmt) VALUES ('24000704', 1, 'OR-900202', '2024-03-15 00:00:00', 1000, 0, 1000, 0, 0, 0)");
    const std::string warning = "The balance of OR # OR-900303 is 6,076.00. A payment of 5,500.00 and the claim's "
                                "payments of 1,000.00 moved under it take it below zero. Do you want to post it?";
    const double left202 = ReceiptLeft("OR-900202");
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            TypeInto(p, p.txtDrugs, "5500");
            desk.ExpectMsgBox(std::string(kRelabel) + "OR-900303", ui::vbYes, "MESSAGE");
            desk.ExpectMsgBox(warning, ui::vbNo, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_EQ(PaymentCount("24000704"), 1) << "No posts nothing and moves nothing";
            EXPECT_EQ(Payment("24000704", 1, "ORNumber"), "OR-900202");
            desk.ExpectMsgBox(std::string(kRelabel) + "OR-900303", ui::vbYes, "MESSAGE");
            desk.ExpectMsgBox(warning, ui::vbYes, "MESSAGE");
            desk.ExpectMsgBox("The hospital's share of claim 24000704 has 5,200.00 left to pay. A payment of "
                              "5,500.00 (with its tax) over-pays it by 300.00. Do you want to post it?",
                              ui::vbYes, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_FALSE(p.IsLoaded());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "ORNumber"), "OR-900303");
    EXPECT_EQ(ReceiptLeft("OR-900303"), -424) << "6,076.00 less 5,500.00 and the 1,000.00 moved";
    EXPECT_EQ(ReceiptLeft("OR-900202"), left202 + 1000) << "the moved payment no longer uses its old receipt";
}

TEST_P(PaymentEntryRoad, APaymentBeyondTheReceiptsBalanceIsPostedOnlyWhenConfirmed) {
    const std::string warning =
        "The balance of OR # OR-900202 is 2,924.00. A payment of 6,076.00 takes it below zero. Do you want to post it?";
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            // The receipt picked in the picker shows what is left of it, not its whole amount.
            desk.OnModal<accounts::frmSearchOR>("frmSearchOR", [](accounts::frmSearchOR& s) {
                ASSERT_TRUE(s.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 12)));
                ASSERT_TRUE(s.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 12)));
                ASSERT_TRUE(s.grdOR.UserDblClickCell(1, 1));
            });
            ASSERT_TRUE(p.cmdsearch.UserClick());
            EXPECT_EQ(p.txtPayment.Text(), "OR-900202");
            EXPECT_EQ(p.ORBalance(), rt::Money::FromDouble(2924));
            TypeInto(p, p.txtRoomBoard, "3200");
            TypeInto(p, p.txtDrugs, "2100");
            TypeInto(p, p.txtOthers, "776");
            EXPECT_EQ(p.txtORAmount.Text(), "-3152.00");
            desk.ExpectMsgBox(warning, ui::vbNo, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_EQ(PaymentCount("24000704"), 0);
            desk.ExpectMsgBox(warning, ui::vbYes, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(ReceiptLeft("OR-900202"), -3152);
}

// A receipt picked from the receipt list is weighed by the receipt rule: "OR Amount" shows what is left
// of it below what the clerk typed, the typed payment stays, and AutoAllocate takes no more than is left.
// The receipt's and the claim's money hold after every gesture, and what is saved is what was shown.
TEST_P(PaymentEntryRoad, APickedReceiptShowsWhatIsLeftOfItAndKeepsWhatWasTyped) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            const auto holds = [&](const char* after) {
                SCOPED_TRACE(after);
                std::string number = rt::Trim(p.txtPayment.Text());
                if (!number.empty()) {
                    std::string looked = number;
                    ASSERT_TRUE(app::ValidateORNumber(looked));
                    EXPECT_EQ(p.ORBalance(), app::ReceiptBalance(app::ReceiptAmount(), number));
                    EXPECT_EQ(app::ReceiptMoneyFaults(number), std::vector<std::string>{});
                    EXPECT_EQ(accounts::BoxAmount(p.txtORAmount.Text()),
                              p.ORBalance() - accounts::BoxAmount(p.txtEntry.Text()))
                        << "\"OR Amount\" is not what is left after this payment";
                }
                EXPECT_EQ(app::ClaimMoneyFaults("24000704"), std::vector<std::string>{});
            };
            TypeInto(p, p.txtEntry, "1000");
            holds("a payment typed");
            PickReceipt(p, 1);
            ASSERT_EQ(p.txtPayment.Text(), "OR-900202");
            EXPECT_EQ(p.txtEntry.Text(), "1000") << "what the clerk typed stays";
            EXPECT_EQ(p.ORBalance(), rt::Money::FromDouble(2924));
            EXPECT_EQ(p.txtORAmount.Text(), "1924.00");
            holds("the receipt picked");
            TypeInto(p, p.txtEntry, "1500");
            EXPECT_EQ(p.txtORAmount.Text(), "1424.00") << "\"OR Amount\" follows the payment typed";
            holds("the payment typed again");
            ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
            EXPECT_EQ(p.txtEntry.Text(), "2924.00");
            EXPECT_EQ(p.txtORAmount.Text(), "0.00");
            holds("AutoAllocate");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "2924");
    EXPECT_EQ(ReceiptLeft("OR-900202"), 0);
    EXPECT_EQ(app::ReceiptMoneyFaults("OR-900202"), std::vector<std::string>{});
    EXPECT_EQ(app::ClaimMoneyFaults("24000704"), std::vector<std::string>{});
}

// A receipt whose lines the cashier posted over two days (1,000.00 on 20 March, 5,076.00 on 21 March) and
// whose master row is missing: the list of 20 March shows its whole amount, not the day's part of it, and the
// payment entry weighs the payment against that whole amount.
TEST_P(PaymentEntryRoad, APickedReceiptIsWorthTheWholeOfItsLines) {
    Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, "
         "LocationID, UserID) VALUES ('PHIC', 'CP', 'PHIC', 1000, 1, 'OR-900404', '2024-03-20 16:00:00', '', "
         "'CASHIER'), ('PHIC', 'CP', 'PHIC', 5076, 1, 'OR-900404', '2024-03-21 09:00:00', '', 'CASHIER')");
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            for (int day : {20, 21}) {
                SCOPED_TRACE(day);
                PickWholeReceipt(p, day);
            }
            ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
            EXPECT_EQ(p.txtEntry.Text(), "6076.00");
            EXPECT_EQ(p.txtORAmount.Text(), "0.00") << "the whole receipt pays the claim";
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "6076");
}

// The hospitals whose cashier posts the insurer's receipts to other accounts and revenue codes list them as
// wholes too.
TEST_P(PaymentEntryRoad, APickedReceiptIsWorthTheWholeOfItsLinesInEachReceiptBook) {
    struct Book {
        const char* client;
        const char* account;
        const char* revenue;
    };
    for (const Book& b : {Book{"DUQ", "CASH", "MU"}, Book{"KELVOR", "P12", "CP"}}) {
        SCOPED_TRACE(b.client);
        app::Shared().ClientName = b.client;
        const std::string line = std::string("('") + b.account + "', '" + b.revenue + "', 'PHIC', ";
        Seed("DELETE FROM billing.tbBillOPDailyOut WHERE RefNum = 'OR-900404'");
        Seed("INSERT INTO billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate, "
             "LocationID, UserID) VALUES " +
             line + "1000, 1, 'OR-900404', '2024-03-20 16:00:00', '', 'CASHIER'), " + line +
             "5076, 1, 'OR-900404', '2024-03-21 09:00:00', '', 'CASHIER')");
        PaymentList("24000704", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                PickWholeReceipt(p, 20);
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// A picked receipt with nothing left on it (OR-900101 paid 24000701 and its physician in full) shows
// 0.00 and closes the amounts as a typed one does: AutoAllocate cannot post beyond it.
TEST_P(PaymentEntryRoad, APickedReceiptWithNothingLeftClosesTheAmounts) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            desk.OnModal<accounts::frmSearchOR>("frmSearchOR", [](accounts::frmSearchOR& s) {
                ASSERT_TRUE(s.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 8)));
                ASSERT_TRUE(s.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 8)));
                ASSERT_EQ(s.grdOR.TextMatrix(1, 1), "OR-900101");
                ASSERT_TRUE(s.grdOR.UserDblClickCell(1, 1));
            });
            ASSERT_TRUE(p.cmdsearch.UserClick());
            EXPECT_EQ(p.txtPayment.Text(), "OR-900101");
            EXPECT_EQ(p.txtORAmount.Text(), "0.00");
            EXPECT_FALSE(p.cmdAutoAllocate.Enabled());
            EXPECT_TRUE(p.txtRoomBoard.Locked());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 0);
}

// A receipt with nothing left closes the amounts; the clerk who then types (or picks) a receipt with money
// left types the payment into them again, and what was typed is posted.
TEST_P(PaymentEntryRoad, AReceiptWithMoneyLeftAfterOneWithNothingLeftOpensTheAmountsAgain) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            // OR-884512 went to PASCUAL's claim and CASTRO's surgeon.
            TypeInto(p, p.txtPayment, "OR-884512", true);
            EXPECT_EQ(p.txtORAmount.Text(), "0.00");
            EXPECT_TRUE(p.txtRoomBoard.Locked());
            EXPECT_FALSE(p.cmdAutoAllocate.Enabled());
            TypeInto(p, p.txtPayment, "OR-900303", true);
            EXPECT_EQ(p.txtORAmount.Text(), "6076.00");
            for (ui::TextBox* b : {&p.txtRoomBoard, &p.txtDrugs, &p.txtOthers, &p.txtORAmt, &p.txtEntry})
                EXPECT_FALSE(b->Locked());
            EXPECT_TRUE(p.cmdAutoAllocate.Enabled());
            TypeInto(p, p.txtRoomBoard, "3000", true);
            EXPECT_EQ(p.txtRoomBoard.Text(), "3000");
            EXPECT_EQ(p.txtEntry.Text(), "3000.00");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_FALSE(p.IsLoaded());
        });
        ASSERT_EQ(list.lvPayment.Count(), 1);
        EXPECT_EQ(list.lvPayment.ListItems(1).Text(), "OR-900303");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 1);
    EXPECT_EQ(Payment("24000704", 1, "RoomBoardAmt"), "3000");
}

// The receipt list describes itself: its period and its rows, no search box; "no search result" only
// while the period has no receipt.
TEST_P(PaymentEntryRoad, TheReceiptListsHintsDescribeTheWindow) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            desk.OnModal<accounts::frmSearchOR>("frmSearchOR", [](accounts::frmSearchOR& s) {
                EXPECT_EQ(s.lblHint1.Caption().find("Search box"), std::string::npos) << s.lblHint1.Caption();
                EXPECT_NE(s.lblHint1.Caption().find("OR Period"), std::string::npos) << s.lblHint1.Caption();
                EXPECT_TRUE(s.lblHint2.Visible()) << "today has no receipt";
                ASSERT_TRUE(s.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 1)));
                EXPECT_GE(s.grdOR.Rows(), 4);
                EXPECT_FALSE(s.lblHint2.Visible()) << "says there is no result while receipts show";
                s.cmdExit.UserClick();
            });
            ASSERT_TRUE(p.cmdsearch.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A start after the end is refused once, and the start goes back to the date it had (not today, which is
// after the end too); the list stays that of the period shown. The same for an end before the start.
TEST_P(PaymentEntryRoad, TheReceiptListRefusesAPeriodThatEndsBeforeItStartsOnce) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            desk.OnModal<accounts::frmSearchOR>("frmSearchOR", [&](accounts::frmSearchOR& s) {
                const auto day = [](int d) { return rt::DateTime::FromParts(2024, 3, d); };
                ASSERT_TRUE(s.dpStart.UserSetValue(day(8)));
                ASSERT_TRUE(s.dpEnd.UserSetValue(day(12)));
                const auto listed = [&] {
                    std::vector<std::string> rows;
                    for (int r = 1; r < s.grdOR.Rows(); ++r)
                        rows.push_back(s.grdOR.TextMatrix(r, 1));
                    return rows;
                };
                const std::vector<std::string> period{"OR-900101", "OR-900202"};
                ASSERT_EQ(listed(), period);

                desk.ExpectMsgBox("Invalid Date! Start date must be lower than the end date.", ui::vbOK, "OR LIST");
                ASSERT_TRUE(s.dpStart.UserSetValue(day(14)));
                EXPECT_TRUE(desk.Done()) << desk.Pending();
                EXPECT_EQ(s.dpStart.Value().DatePart(), day(8));
                EXPECT_EQ(s.dpEnd.Value().DatePart(), day(12));
                EXPECT_EQ(listed(), period);

                desk.ExpectMsgBox("Invalid Date! End date must be higher than the start date.", ui::vbOK, "OR LIST");
                ASSERT_TRUE(s.dpEnd.UserSetValue(day(1)));
                EXPECT_TRUE(desk.Done()) << desk.Pending();
                EXPECT_EQ(s.dpStart.Value().DatePart(), day(8));
                EXPECT_EQ(s.dpEnd.Value().DatePart(), day(12));
                EXPECT_EQ(listed(), period);

                // Equal ends are a period of one day.
                ASSERT_TRUE(s.dpStart.UserSetValue(day(12)));
                EXPECT_EQ(listed(), std::vector<std::string>{"OR-900202"});
                s.cmdExit.UserClick();
            });
            ASSERT_TRUE(p.cmdsearch.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// One amount form and one date form in each payment window: the list's dates and amounts, the entry's
// category boxes as AutoAllocate fills them and as a changed payment reads them back.
TEST_P(PaymentEntryRoad, ThePaymentWindowsShowOneAmountFormAndOneDateForm) {
    PaymentList("24000701", [&](frmPaymentList& list) {
        ASSERT_EQ(list.lvPayment.Count(), 1);
        EXPECT_EQ(list.lvPayment.ListItems(1).SubItems(1), "03/08/2024");
        EXPECT_EQ(list.lvPayment.ListItems(1).SubItems(2), "6076.00");
        EXPECT_EQ(list.lblPatInfo(5).Caption().find('/'), 3u) << list.lblPatInfo(5).Caption();
        EditPayment(list, 1, [&](frmPayment& p) {
            EXPECT_EQ(p.lblPatInfo(5).Caption().find('/'), 3u) << p.lblPatInfo(5).Caption();
            EXPECT_EQ(p.txtRoomBoard.Text(), "3200.00");
            EXPECT_EQ(p.txtORAmt.Text(), "0.00");
            EXPECT_EQ(p.txtTax.Text(), "124.00");
        });
    });
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
            for (ui::TextBox* b : {&p.txtRoomBoard, &p.txtDrugs, &p.txtOthers, &p.txtORAmt, &p.txtTax, &p.txtEntry,
                                   &p.txtORAmount}) {
                const std::string t = b->Text();
                EXPECT_TRUE(t.size() > 3 && t[t.size() - 3] == '.' && t.find(',') == std::string::npos)
                    << b->Name() << " shows \"" << t << "\"";
            }
            EXPECT_EQ(p.txtORAmt.Text(), "0.00");
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(PaymentEntryRoad, AnAmountThatIsNotAnAmountIsRefusedByName) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            p.txtOthers.Text("1.2.3"); // pasted: no key filter saw it
            desk.ExpectMsgBox("\"1.2.3\" in Xray/Lab/Others is not an amount. Please type the amount again.", ui::vbOK,
                              "MESSAGE");
            p.txtRoomBoard.Text("100");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_TRUE(p.IsLoaded());
        });
    });
    EXPECT_EQ(PaymentCount("24000704"), 0);
}

// "AutoAllocate" allocates no more than is left on the receipt: 2,924.00 of OR-900202 pays a gross of
// 2,983.67 (tax 59.67) spread over the claim's shares by the proportional spread, so the receipt ends at 0.00 and the
// save asks nothing about the balance. A receipt with more left than the claim gets the whole claim.
TEST_P(PaymentEntryRoad, AutoAllocateAllocatesAtMostWhatIsLeftOnTheReceipt) {
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            PickReceipt(p, 1);
            ASSERT_EQ(p.txtPayment.Text(), "OR-900202");
            ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
            EXPECT_EQ(p.txtEntry.Text(), "2924.00");
            EXPECT_EQ(p.txtTax.Text(), "59.67");
            EXPECT_EQ(p.txtRoomBoard.Text(), "1539.87");
            EXPECT_EQ(p.txtDrugs.Text(), "1010.57");
            EXPECT_EQ(p.txtOthers.Text(), "433.23");
            EXPECT_EQ(p.txtORAmt.Text(), "0.00");
            EXPECT_EQ(p.txtORAmount.Text(), "0.00");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000704", 1, "Amount"), "2924");
    EXPECT_EQ(Payment("24000704", 1, "Tax"), "59.67");
    EXPECT_EQ(ReceiptLeft("OR-900202"), 0);
}

// A payment of 0.00 or less is refused by the name of its box: every amount left empty on an accepted
// receipt, or a payment box typed over with 0.
TEST_P(PaymentEntryRoad, APaymentOfNothingOrLessIsRefusedNamingTheBox) {
    for (const char* typed : {"", "0"}) {
        SCOPED_TRACE(std::string("payment \"") + typed + "\"");
        PaymentList("24000704", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, "OR-900303", true);
                ASSERT_TRUE(p.cmdSave.Enabled());
                if (*typed) TypeInto(p, p.txtEntry, typed);
                desk.ExpectMsgBox("The payment in \"Payment\" must be more than 0.00.", ui::vbOK,
                                  "MESSAGE");
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_TRUE(p.IsLoaded());
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000704"), 0);
    }
}

// A receipt picked with "..." that the claim already has a payment under asks the question the typed
// receipt asks; Yes posts the further payment under it, No takes the receipt back out of the box.
TEST_P(PaymentEntryRoad, APickedReceiptAlreadyOnTheClaimAsksTheSameQuestionAndSaveFollowsTheAnswer) {
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000704', 1, 'OR-900202', '2024-03-12 00:00:00', 1000, 0)");
    const char* question = "OR # already exists. Do you want to insert the new payment with the same OR #";
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            desk.ExpectMsgBox(question, ui::vbNo, "MESSAGE");
            PickReceipt(p, 1);
            EXPECT_EQ(p.txtPayment.Text(), "");
            EXPECT_FALSE(p.cmdSave.Enabled());

            desk.ExpectMsgBox(question, ui::vbYes, "MESSAGE");
            PickReceipt(p, 1);
            EXPECT_EQ(p.txtPayment.Text(), "OR-900202");
            TypeInto(p, p.txtDrugs, "500");
            ASSERT_TRUE(p.cmdSave.Enabled());
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_FALSE(p.IsLoaded());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000704"), 2);
    EXPECT_EQ(Payment("24000704", 2, "ORNumber"), "OR-900202");
    EXPECT_EQ(Payment("24000704", 2, "Amount"), "500");
}

// A receipt already on the claim typed without Enter is asked about as soon as the box is left (here by a
// click on AutoAllocate), never passed over in silence: No keeps the clerk on the receipt with nothing to
// save; Yes takes the receipt, the question having taken the click (nothing is allocated under it), the
// next click allocates and Save posts under it without asking again.
TEST_P(PaymentEntryRoad, AReceiptAlreadyOnTheClaimTypedWithoutEnterIsAskedAboutWhenTheBoxIsLeft) {
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000704', 1, 'OR-900303', '2024-03-12 00:00:00', 1000, 0)");
    const char* question = "OR # already exists. Do you want to insert the new payment with the same OR #";
    for (int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer == ui::vbYes ? "Yes" : "No");
        PaymentList("24000704", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                desk.OnModal<accounts::frmSearchOR>("frmSearchOR", [](accounts::frmSearchOR& s) { s.Unload(); });
                ASSERT_TRUE(p.cmdsearch.UserClick());
                TypeInto(p, p.txtPayment, "OR-900303");
                desk.ExpectMsgBox(question, answer, "MESSAGE");
                EXPECT_FALSE(p.cmdAutoAllocate.UserClick()) << "the question took the click";
                if (answer == ui::vbNo) {
                    EXPECT_EQ(p.ActiveControl(), &p.txtPayment);
                    EXPECT_FALSE(p.cmdSave.Enabled());
                    return;
                }
                EXPECT_TRUE(desk.Done()) << desk.Pending();
                ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
                ASSERT_TRUE(p.cmdSave.Enabled());
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_FALSE(p.IsLoaded());
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000704"), answer == ui::vbYes ? 2 : 1);
    }
}

// A further payment on a claim its vouchers refunded carries their total as its refund stamp, as the
// claim's other payment rows do (the random cashier found the new row stamped with nothing).
TEST_P(PaymentEntryRoad, AFurtherPaymentOnARefundedClaimCarriesTheVouchersTotal) {
    PaymentList("24000703", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "OR-900303", true);
            TypeInto(p, p.txtDrugs, "500");
            desk.ExpectMsgBox("The hospital's share of claim 24000703 has 0.00 left to pay. A payment of 500.00 "
                              "(with its tax) over-pays it by 500.00. Do you want to post it?",
                              ui::vbYes, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000703", 2, "Amount"), "500");
    EXPECT_EQ(Payment("24000703", 2, "RefundAmount"), "800");
    EXPECT_EQ(Payment("24000703", 2, "RefundDate"), Payment("24000703", 1, "RefundDate"));
    EXPECT_EQ(Payment("24000703", 1, "RefundAmount"), "800");
}

// The payment list refuses alike to delete the payment whose over-payment a voucher refunded.
TEST_P(PaymentEntryRoad, APaymentWhoseOverPaymentWasRefundedIsNotDeletedWhileItsVouchersStand) {
    PaymentList("24000703", [&](frmPaymentList& list) {
        ASSERT_TRUE(list.lvPayment.UserClickItem(1));
        desk.ExpectMsgBox("The vouchers of claim 24000703 refunded 800.00 of its over-payment; without this payment "
                          "less than that is over-paid. Delete the vouchers first.",
                          ui::vbOK, "Message");
        ASSERT_TRUE(list.cmdDelete.UserClick());
        EXPECT_EQ(list.lvPayment.Count(), 1);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PaymentCount("24000703"), 1);
}

// Nor is it changed to less than the vouchers refunded of it: the change is refused and the payment stays.
TEST_P(PaymentEntryRoad, APaymentWhoseOverPaymentWasRefundedIsNotChangedToLessThanWasRefunded) {
    PaymentList("24000703", [&](frmPaymentList& list) {
        EditPayment(list, 1, [&](frmPayment& p) {
            TypeInto(p, p.txtRoomBoard, "2500");
            desk.ExpectMsgBox("The vouchers of claim 24000703 refunded 800.00 of its over-payment; with this change "
                              "less than that is over-paid. Delete the vouchers first.",
                              ui::vbOK, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_TRUE(p.IsLoaded());
            // 7,000.00 still leaves 800.00 over-paid, and the clerk is told so.
            TypeInto(p, p.txtRoomBoard, "7000");
            desk.ExpectMsgBox("The hospital's share of claim 24000703 has 6,200.00 left to pay. A payment of "
                              "7,000.00 (with its tax) over-pays it by 800.00. Do you want to post it?",
                              ui::vbYes, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Payment("24000703", 1, "Amount"), "7000");
}

// ---- Denied and refunded -------------------------------------------------------------------------------

TEST_P(PaymentEntryRoad, ARefusedValidationPutsTheDeniedBoxBackAsStored) {
    app::Shared().isAllowUserVerification = true;
    PaymentList("24000704", [&](frmPaymentList& list) {
        Supervisor(false);
        ASSERT_TRUE(list.chkDenied.UserClick());
        EXPECT_EQ(list.chkDenied.Value(), 0);
        std::string remarks;
        Supervisor(true, &remarks);
        ASSERT_TRUE(list.chkDenied.UserClick());
        EXPECT_EQ(remarks, "Tagged as Denied");
        EXPECT_EQ(list.chkDenied.Value(), 1);
        EXPECT_FALSE(list.cmdNew.Enabled());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT PaymentDenied FROM tbMedPatient WHERE IDNum = '24000704'"), "True");
    EXPECT_EQ(Logs().back()[1], "Tagged as Denied");
}

// The regional office's reason typed in the denial window, the main office's left empty (stored as '' and its
// date as the empty date): "Denied Claims" with "View All Member Type" prints the regional reason; once the
// clerk takes the Denied tag off, the claim is neither listed nor counted nor totalled, whatever details were
// saved. Printed from the denial window and from the reports window, at the demo and at GRUX.
TEST_P(PaymentEntryRoad, TheDeniedListOfAllMemberTypesPrintsTheReasonAndListsOnlyDeniedClaims) {
    const char* reason = "MEMBER CONTRIBUTIONS NOT QUALIFIED";
    print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    // "View All Member Type" ticked, the period from 2000 to today: the report shown, as text.
    auto generate = [&](std::string& file, std::string& text) {
        desk.OnModal<reports::frmReport>("frmReport", [&](reports::frmReport& w) {
            EXPECT_EQ(w.Caption(), "DENIED CLAIMS");
            ASSERT_TRUE(w.type.chkViewAll.UserClick());
            ASSERT_TRUE(w.period.dpStart.UserSetValue(rt::DateTime::FromParts(2000, 1, 1)));
            desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
                ASSERT_TRUE(v.Report) << v.LastFailure;
                file = v.Report->Name();
                text = testsupport::PageText(v.Report->Render());
                v.Unload();
            });
            ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
            w.Unload();
        });
    };
    const auto denied = [&] {
        return std::stoi(Scalar("SELECT count(*) FROM Medicare..tbMedPatient WHERE isnull(PaymentDenied, 0) = 1 AND "
                                "DateDenied >= '2000-01-01'"));
    };
    for (const char* client : {"DEMO", "GRUX"}) {
        SCOPED_TRACE(client);
        app::Shared().ClientName = client;
        conn->Execute("UPDATE Medicare..tbMedPatient SET PaymentDenied = '0', DateDenied = NULL, ReasonDenied = NULL, "
                      "DateDeniedMain = NULL, ReasonDeniedMain = NULL WHERE IDNum = '24000704'");
        std::string file, text;
        PaymentList("24000704", [&](frmPaymentList& list) {
            ASSERT_TRUE(list.chkDenied.UserClick());
            Denial(list, [&](accounts::frmDenied& d) {
                ASSERT_TRUE(d.dtDenied.UserSetText("03/05/2024"));
                ASSERT_TRUE(d.txtReasonForDenial.SetFocus());
                d.txtReasonForDenial.SelectAll();
                d.Type(reason);
                EXPECT_EQ(d.txtReasonDenied.Text(), "");
                ASSERT_TRUE(d.cmdSave.UserClick());
                EXPECT_FALSE(d.IsLoaded());
            });
            EXPECT_EQ(Scalar("SELECT ReasonDeniedMain FROM Medicare..tbMedPatient WHERE IDNum = '24000704'"), "");
            Denial(list, [&](accounts::frmDenied& d) {
                generate(file, text);
                ASSERT_TRUE(d.cmdPrintDenied.UserClick());
            });
            EXPECT_EQ(file, "PaymentDeniedAll.rpt");
            EXPECT_NE(text.find(reason), std::string::npos) << text;
            EXPECT_NE(text.find("TOTAL (" + std::to_string(denied()) + " claim(s))"), std::string::npos) << text;
            EXPECT_NE(text.find("24000704"), std::string::npos) << text;
            // The tag taken off.
            ASSERT_TRUE(list.chkDenied.UserClick());
            EXPECT_EQ(list.chkDenied.Value(), 0);
        });
        text.clear();
        desk.OnModal<reports::frmReportList>("frmReportList", [&](reports::frmReportList& l) {
            generate(file, text);
            ASSERT_TRUE(l.Item("mnuDenied").UserClick());
            l.UserClose();
        });
        ASSERT_TRUE(Main().mnuReportAndLogBooks.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(file, "PaymentDeniedAll.rpt");
        EXPECT_EQ(text.find("24000704"), std::string::npos) << "listed without its Denied tag:\n" << text;
        EXPECT_EQ(text.find(reason), std::string::npos) << text;
        EXPECT_NE(text.find("TOTAL (" + std::to_string(denied()) + " claim(s))"), std::string::npos) << text;
    }
    print::frmView::SetProgramFolder("");
}

// The return's date and reason are written only under "RTH": under "Denied" (or no status) they show what is
// stored and take nothing typed, so no save drops them; choosing "RTH" opens them, and choosing "Denied"
// again closes them.
TEST_P(PaymentEntryRoad, TheReturnsDateAndReasonAreTypedOnlyUnderRTH) {
    Seed("UPDATE tbMedPatient SET PaymentDenied = 1, istagrth = 0, RTHDate = '2024-03-04 00:00:00', "
         "RTHRemarks = 'OLD' WHERE IDNum = '24000704'");
    auto stored = [&] {
        const std::string where = " FROM tbMedPatient WHERE IDNum = '24000704'";
        return Scalar("SELECT PaymentDenied" + where) + "," + Scalar("SELECT istagrth" + where) + "," +
               Scalar("SELECT convert(varchar(10), RTHDate, 101)" + where) + "," + Scalar("SELECT RTHRemarks" + where);
    };
    const std::string before = stored();
    PaymentList("24000704", [&](frmPaymentList& list) {
        ASSERT_EQ(list.chkDenied.Value(), 1);
        Denial(list, [&](accounts::frmDenied& d) {
            ASSERT_TRUE(d.optLetter1.Value());
            EXPECT_EQ(d.dtRTHDate.Text(), "03/04/2024");
            EXPECT_EQ(d.txtRTHRemarks.Text(), "OLD");
            EXPECT_FALSE(d.dtRTHDate.UserSetText("03/20/2024"));
            EXPECT_FALSE(d.txtRTHRemarks.UserSetText("NO MDR"));
            // Enter in the main office's reason goes on past the locked boxes.
            ASSERT_TRUE(d.txtReasonDenied.SetFocus());
            d.Type("\r");
            EXPECT_FALSE(d.dtRTHDate.HasFocus());
            ASSERT_TRUE(d.cmdSave.UserClick());
            EXPECT_FALSE(d.IsLoaded());
        });
        EXPECT_EQ(stored(), before) << "a save under \"Denied\" wrote the return";
        Denial(list, [&](accounts::frmDenied& d) {
            ASSERT_TRUE(d.optLetter0.UserClick());
            ASSERT_TRUE(d.dtRTHDate.UserSetText("03/20/2024"));
            ASSERT_TRUE(d.optLetter1.UserClick());
            EXPECT_FALSE(d.txtRTHRemarks.UserSetText("NO MDR")) << "open under \"Denied\"";
            ASSERT_TRUE(d.optLetter0.UserClick());
            ASSERT_TRUE(d.txtRTHRemarks.SetFocus());
            d.txtRTHRemarks.SelectAll();
            d.Type("NO MDR");
            ASSERT_TRUE(d.cmdSave.UserClick());
            EXPECT_FALSE(d.IsLoaded());
        });
        // Saved = shown.
        Denial(list, [&](accounts::frmDenied& d) {
            EXPECT_TRUE(d.optLetter0.Value());
            EXPECT_TRUE(d.dtRTHDate.Enabled());
            EXPECT_EQ(d.dtRTHDate.Text(), "03/20/2024");
            EXPECT_EQ(d.txtRTHRemarks.Text(), "NO MDR");
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(stored(), "False,True,03/20/2024,NO MDR");
}

TEST_P(PaymentEntryRoad, TheRefundOfAnOverPaymentIsReadWithItsSeparatorsAndTakesADenialOffOnlyWhenSaved) {
    Seed("UPDATE tbMedPatient SET PaymentDenied = 1 WHERE IDNum = '24000703'");
    PaymentList("24000703", [&](frmPaymentList& list) {
        EXPECT_TRUE(list.optOver.Value());
        EXPECT_EQ(list.lblDetailsCaption(2).Caption(), "Refund");
        // 800.00 of the 2,800.00 over-paid went back on a voucher.
        EXPECT_EQ(list.lblDetails(2).Caption(), " -2000.00");
        EXPECT_EQ(list.chkDenied.Value(), 1);
        ASSERT_TRUE(list.cmdActivate.UserClick());
        ASSERT_TRUE(list.chkRefund.UserClick());
        // Shown cleared, still stored.
        EXPECT_EQ(list.chkDenied.Value(), 0);
        EXPECT_EQ(Scalar("SELECT PaymentDenied FROM tbMedPatient WHERE IDNum = '24000703'"), "True");
        list.txtVoucherNum.Text("PCV-77");
        list.txtRefund.Text("1,000");
        list.txtDoctorRefunded.Text("0");
        ASSERT_TRUE(list.cmdOk.UserClick());
        ASSERT_TRUE(list.cmdSaveRefunded.UserClick());
        EXPECT_EQ(list.lblDetails(2).Caption(), " -1800.00");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT TotalRefunded FROM tbMedPatient WHERE IDNum = '24000703'"), "1000");
    EXPECT_EQ(Scalar("SELECT VoucherNum FROM tbMedPatient WHERE IDNum = '24000703'"), "PCV-77");
    EXPECT_EQ(Scalar("SELECT PaymentDenied FROM tbMedPatient WHERE IDNum = '24000703'"), "False");
}

// What is still to refund of 24000703's over-payment (2,800.00, of which its voucher refunded 800.00) counts
// the voucher whether or not the claim's refund record names it: the record of a refund the voucher already
// made leaves 2,000.00 to refund, a record of more leaves less; with no record the petty-cash window offers
// the same 2,000.00.
TEST_P(PaymentEntryRoad, TheRefundStillOwedCountsWhatTheVouchersRefunded) {
    struct Case {
        const char* name;
        const char* recorded; // the claim's refund record; nullptr: none
        const char* shown;
    };
    const Case cases[] = {{"a record of less than the vouchers", "500", " -2000.00"},
                          {"a record of more", "2300", " -500.00"},
                          {"a record of the whole", "2800", " 0.00"},
                          {"no record", nullptr, " -2000.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(c.recorded
                 ? std::string("UPDATE tbMedPatient SET isRefunded = 1, RefundDate = '2024-03-15 00:00:00', "
                               "TotalRefunded = ") +
                       c.recorded + " WHERE IDNum = '24000703'"
                 : std::string("UPDATE tbMedPatient SET isRefunded = 0, TotalRefunded = NULL WHERE IDNum = "
                               "'24000703'"));
        PaymentList("24000703", [&](frmPaymentList& list) {
            EXPECT_TRUE(list.optOver.Value());
            EXPECT_EQ(list.lblDetailsCaption(2).Caption(), "Refund");
            EXPECT_EQ(list.lblDetails(2).Caption(), c.shown);
        });
    }
    OverPayment([&](accounts::frmPettyCash& p) {
        TypeInto(p, p.txtSearch, "24000703", true);
        EXPECT_EQ(p.txtRefund.Text(), "2000.00");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(PaymentEntryRoad, ADirectFilersClaimHasNoPaymentEntryExceptWhereTheHospitalPostsIt) {
    SelectPosted("24000001D", 2);
    desk.ExpectMsgBox("You can't post payments for direct filers.", ui::vbOK, desk.AppTitle(), ui::vbOKOnly);
    Main().mnuPaymentEntry.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(desk.ModalShown().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PaymentEntryRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
