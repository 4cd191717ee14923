// A claim's second receipt and a receipt's second payment, walked as a hospital's week walks them: what both
// payment windows propose on a claim already paid in part, one receipt typed in every spelling its look-up
// takes, and the payment window kept open for the next payment (DUQ).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PaymentRoad.h"
#include "accounts/MoneyEntry.h"
#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmORList.h"
#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "claims/PaymentAllocation.h"
#include "claims/ReceiptNumber.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "print/frmView3.h"
#include "reports/frmReportList.h"
#include "support/ReportText.h"
#include "support/ServerProgram.h"

namespace {

using accounts::BoxAmount;
using accounts::frmPayment;
using accounts::frmPaymentBatchEntry;
using accounts::frmPaymentList;
using accounts::Shown;

rt::Money Amount(const char* text) {
    return rt::CCur(std::string(text));
}

// VALDEZ's claim (24000802): the computation's shares of room and board, drugs, others and the O.R.
const std::array<rt::Money, 4> kValdezShares{Amount("4800"), Amount("9500"), Amount("4100"), Amount("7190")};

class SecondReceipt : public accountstest::PaymentRoad {
protected:
    // The cashier's receipts of the insurer's payments (the demo's book: revenue CP, payer PHIC).
    void Receipt(const std::string& number, const std::string& amount, const std::string& revenue = "CP",
                 const std::string& payer = "PHIC") {
        Seed("INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount, Amount, TransDate) "
             "VALUES ('" +
             number + "', '" + revenue + "', '" + payer + "', " + amount + ", " + amount +
             ", '2024-03-20 00:00:00')");
    }
    // The batch window's receipt typed and confirmed, then the claim found on it.
    void ClaimOnReceipt(frmPaymentBatchEntry& w, const std::string& receipt, const std::string& idNum) {
        desk.ExpectMsgBox("Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                          ui::vbYes, "Message");
        TypeInto(w, w.txtPayment, receipt, true);
        TypeInto(w, w.txtSearch, idNum, true);
    }
    // The four parts of the payment window's boxes, as amounts.
    static std::array<rt::Money, 4> Parts(ui::TextBox& room, ui::TextBox& drugs, ui::TextBox& others,
                                          ui::TextBox& orAmt) {
        return {BoxAmount(room.Text()), BoxAmount(drugs.Text()), BoxAmount(others.Text()),
                BoxAmount(orAmt.Text())};
    }
    // What the claim's payments allocated to each category, and their amounts and taxes together.
    std::array<rt::Money, 4> StoredParts(const std::string& idNum) {
        const char* columns[] = {"RoomBoardAmt", "DrugAmt", "OthersAmt", "ORAmt"};
        std::array<rt::Money, 4> parts;
        for (int i = 0; i < 4; ++i)
            parts[i] = rt::CCur(Scalar(std::string("SELECT isnull(sum(") + columns[i] +
                                       "), 0) FROM tbMedPayment WHERE IdNum = '" + idNum + "'"));
        return parts;
    }
    rt::Money StoredGross(const std::string& idNum) {
        return rt::CCur(Scalar(
            "SELECT isnull(sum(isnull(Amount,0) + isnull(Tax,0)), 0) FROM tbMedPayment WHERE IdNum = '" +
            idNum + "'"));
    }
    // The first payment of the claim: the receipt's AutoAllocate in the single-claim window, saved.
    void FirstPaymentByAutoAllocate(const std::string& idNum, const std::string& receipt) {
        PaymentList(idNum, [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, receipt, true);
                ASSERT_TRUE(p.cmdAutoAllocate.Enabled());
                ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_FALSE(p.IsLoaded());
            });
        });
    }
};

class SecondReceiptRoad : public testsupport::OnBothBackends<SecondReceipt> {};

// GRUX (no tax withheld) and the demo (2 % withheld): VALDEZ paid 10,000.50 under OR-F9001. On OR-F9002 the
// single-claim window's AutoAllocate and the batch window both propose what the first payment left of each
// share, the same split; the batch window posts it, and the two payments pay each share once, the hospital's
// part neither under- nor over-paid. A third receipt then finds nothing left to propose.
TEST_P(SecondReceiptRoad, BothPaymentWindowsProposeOnlyWhatTheClaimsEarlierPaymentsLeftUnpaid) {
    Receipt("OR-F9001", "10000.50");
    Receipt("OR-F9002", "30000");
    Receipt("OR-F9003", "5000");
    const auto kept = KeptPayments("24000802");
    for (const char* client : {"GRUX", "DEMO"}) {
        SCOPED_TRACE(client);
        const bool withholds = std::string(client) != "GRUX";
        app::Shared().ClientName = client;
        PutBack("24000802", kept);
        FirstPaymentByAutoAllocate("24000802", "OR-F9001");
        ASSERT_EQ(PaymentCount("24000802"), 1);
        if (!withholds) EXPECT_EQ(rt::CCur(Payment("24000802", 1, "Amount")), Amount("10000.50"));
        const std::array<rt::Money, 4> first = StoredParts("24000802");
        std::array<rt::Money, 4> unpaid;
        for (int i = 0; i < 4; ++i)
            unpaid[i] = kValdezShares[i] - first[i];

        // The single-claim window's proposal on the second receipt.
        std::array<rt::Money, 4> single{};
        rt::Money singleTax, singlePayment;
        PaymentList("24000802", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, "OR-F9002", true);
                ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
                single = Parts(p.txtRoomBoard, p.txtDrugs, p.txtOthers, p.txtORAmt);
                singleTax = BoxAmount(p.txtTax.Text());
                singlePayment = BoxAmount(p.txtEntry.Text());
                ASSERT_TRUE(p.cmdCancel.UserClick());
            });
        });
        rt::Money gross;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(single[i], unpaid[i])
                << "category " << i << ": the share less what the first payment paid";
            gross += single[i];
        }
        EXPECT_EQ(singleTax, claims::PaymentTax(gross, withholds));
        EXPECT_EQ(singlePayment, gross - singleTax);

        // The batch window's proposal on the same receipt is the same split; posted with its tax.
        BatchPayment([&](frmPaymentBatchEntry& w) {
            ClaimOnReceipt(w, "OR-F9002", "24000802");
            EXPECT_EQ(Parts(w.txtRoomBoard, w.txtDrugs, w.txtOthers, w.txtORAmt), single)
                << "the batch window proposes what the single-claim window proposes";
            ASSERT_TRUE(w.cmdTaxCompute.UserClick());
            EXPECT_EQ(BoxAmount(w.txtTax.Text()), singleTax);
            w.txtTax.SetFocus();
            w.Type("\r");
            EXPECT_EQ(BoxAmount(w.txtEntry.Text()), singlePayment);
            desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
            ASSERT_TRUE(w.cmdSave.UserClick());
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(PaymentCount("24000802"), 2);
        EXPECT_EQ(StoredParts("24000802"), kValdezShares) << "each share paid once";
        EXPECT_EQ(StoredGross("24000802"), Amount("25590"));
        const claims::ClaimMoney m = app::ReadClaimMoney("24000802");
        EXPECT_EQ(m.PaymentsAmount + m.PaymentsTax, m.HospitalShare)
            << "the hospital's part paid, not over-paid";
        EXPECT_TRUE(app::ClaimMoneyFaults("24000802").empty());

        // A third receipt: nothing is left to propose, and nothing is posted.
        PaymentList("24000802", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, "OR-F9003", true);
                ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
                EXPECT_EQ(Parts(p.txtRoomBoard, p.txtDrugs, p.txtOthers, p.txtORAmt),
                          (std::array<rt::Money, 4>{}));
                EXPECT_EQ(BoxAmount(p.txtEntry.Text()), rt::Money());
                desk.ExpectMsgBox("The payment in \"Payment\" must be more than 0.00.", ui::vbOK, "MESSAGE");
                p.cmdSave.UserClick();
            });
        });
        EXPECT_EQ(PaymentCount("24000802"), 2);
        // The one rule, whichever window asks.
        const auto rule = app::ProposedPayment("24000802", withholds, std::nullopt);
        ASSERT_TRUE(rule.has_value());
        EXPECT_EQ(rule->payment, rt::Money());
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A second receipt on VALDEZ's claim, partly paid under OR-F9001, in either payment window: the proposal
// raised by hand (room and board typed 10,000.00, above what is left of it) pays the hospital's share beyond
// what the claim still owes. Save says so with the figures before anything is posted: No posts nothing and
// keeps the typing; Yes posts it as shown. At GRUX (no tax) and the demo (2 % withheld). The second hospital
// takes the same windows again, as the week's next cashier does: the batch window posts under the key its
// earlier save had, that payment deleted meanwhile, and is not taken for another workstation's save.
TEST_P(SecondReceiptRoad, APaymentBeyondWhatTheClaimStillOwesIsPostedOnlyWhenConfirmed) {
    Receipt("OR-F9001", "10000.50");
    Receipt("OR-F9002", "30000");
    const auto kept = KeptPayments("24000802");
    const auto question = [](rt::Money left, rt::Money gross) {
        return "The hospital's share of claim 24000802 has " + rt::Format(left, "###,###,##0.00") +
               " left to pay. A payment of " + rt::Format(gross, "###,###,##0.00") +
               " (with its tax) over-pays it by " + rt::Format(gross - left, "###,###,##0.00") +
               ". Do you want to post it?";
    };
    for (const char* client : {"GRUX", "DEMO"})
        for (const bool batch : {false, true}) {
            SCOPED_TRACE(std::string(client) + (batch ? ", batch window" : ", single-claim window"));
            app::Shared().ClientName = client;
            PutBack("24000802", kept);
            FirstPaymentByAutoAllocate("24000802", "OR-F9001");
            ASSERT_EQ(PaymentCount("24000802"), 1);
            const rt::Money left = Amount("25590") - StoredGross("24000802");
            rt::Money gross;
            if (batch) {
                BatchPayment([&](frmPaymentBatchEntry& w) {
                    ClaimOnReceipt(w, "OR-F9002", "24000802");
                    TypeInto(w, w.txtRoomBoard, "10000", true);
                    gross = BoxAmount(w.txtEntry.Text()) + BoxAmount(w.txtTax.Text()) -
                            BoxAmount(w.txtOverPayment.Text());
                    ASSERT_GT(gross, left);
                    desk.ExpectMsgBox(question(left, gross), ui::vbNo, "MESSAGE");
                    ASSERT_TRUE(w.cmdSave.UserClick());
                    EXPECT_TRUE(desk.Done()) << desk.Pending();
                    EXPECT_EQ(PaymentCount("24000802"), 1) << "No posts nothing";
                    EXPECT_EQ(w.txtRoomBoard.Text(), "10000") << "and keeps what was typed";
                    desk.ExpectMsgBox(question(left, gross), ui::vbYes, "MESSAGE");
                    desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
                    ASSERT_TRUE(w.cmdSave.UserClick());
                });
            } else {
                PaymentList("24000802", [&](frmPaymentList& list) {
                    NewPayment(list, [&](frmPayment& p) {
                        TypeInto(p, p.txtPayment, "OR-F9002", true);
                        ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
                        TypeInto(p, p.txtRoomBoard, "10000", true);
                        gross = BoxAmount(p.txtEntry.Text()) + BoxAmount(p.txtTax.Text());
                        ASSERT_GT(gross, left);
                        // The first payment is of the same day: it stays under its own receipt.
                        const std::string relabel = "Do you want to update all payments with date " +
                                                    rt::Format(p.dtPayment.Value(), "mm/dd/yyyy") +
                                                    " to OR # OR-F9002";
                        desk.ExpectMsgBox(relabel, ui::vbNo, "MESSAGE");
                        desk.ExpectMsgBox(question(left, gross), ui::vbNo, "MESSAGE");
                        ASSERT_TRUE(p.cmdSave.UserClick());
                        EXPECT_TRUE(desk.Done()) << desk.Pending();
                        EXPECT_TRUE(p.IsLoaded());
                        EXPECT_EQ(PaymentCount("24000802"), 1) << "No posts nothing";
                        EXPECT_EQ(p.txtRoomBoard.Text(), "10000") << "and keeps what was typed";
                        desk.ExpectMsgBox(relabel, ui::vbNo, "MESSAGE");
                        desk.ExpectMsgBox(question(left, gross), ui::vbYes, "MESSAGE");
                        ASSERT_TRUE(p.cmdSave.UserClick());
                    });
                });
            }
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            ASSERT_EQ(PaymentCount("24000802"), 2) << "Yes posts it";
            EXPECT_EQ(StoredGross("24000802"), Amount("25590") - left + gross) << "as shown";
            const claims::ClaimMoney m = app::ReadClaimMoney("24000802");
            EXPECT_EQ(m.PaymentsAmount + m.PaymentsTax - m.HospitalShare, gross - left)
                << "the hospital's share over-paid by what the question said";
        }
}

// Changing the claim's only payment to another receipt, AutoAllocate does not count that payment as paid:
// the payment may take the whole shares again.
TEST_P(SecondReceiptRoad, ChangingAPaymentProposesWhatTheOtherPaymentsLeftUnpaid) {
    app::Shared().ClientName = "GRUX";
    Receipt("OR-F9001", "10000.50");
    Receipt("OR-F9002", "30000");
    FirstPaymentByAutoAllocate("24000802", "OR-F9001");
    ASSERT_EQ(PaymentCount("24000802"), 1);
    PaymentList("24000802", [&](frmPaymentList& list) {
        ASSERT_TRUE(list.lvPayment.UserClickItem(1));
        desk.OnModal<frmPayment>("frmPayment", [&](frmPayment& p) {
            EXPECT_EQ(Parts(p.txtRoomBoard, p.txtDrugs, p.txtOthers, p.txtORAmt), StoredParts("24000802"));
            TypeInto(p, p.txtPayment, "OR-F9002", true);
            ASSERT_TRUE(p.cmdAutoAllocate.Enabled());
            ASSERT_TRUE(p.cmdAutoAllocate.UserClick());
            EXPECT_EQ(Parts(p.txtRoomBoard, p.txtDrugs, p.txtOthers, p.txtORAmt), kValdezShares);
            EXPECT_EQ(p.txtEntry.Text(), "25590.00");
            p.cmdCancel.UserClick();
        });
        ASSERT_TRUE(list.cmdEdit.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A doctor's payment weighs the receipt as the hospital's payments do: VALDEZ's 3,000.00 stored under
// "900707" (typed so before payments were posted under the cashier's number) is under OR900707 (3,500.00);
// DIMAANO's doctor paid 1,000.00 from "View Doctor" on the receipt typed "900707" is asked about the 500.00
// left, and is paid under the cashier's number.
TEST_P(SecondReceiptRoad, ADoctorsPaymentWeighsEverySpellingOfTheReceiptAndIsPostedUnderTheCashiersNumber) {
    Receipt("OR900707", "3500");
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, "
         "DrugAmt, "
         "OthersAmt, ORAmt) VALUES ('24000802', 1, '900707', '2024-03-20 00:00:00', 3000, 0, 3000, 0, 0, 0)");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, DoctorName) VALUES "
         "('24000704', 'D001', 'A', 3000, 2000, 'DELA CRUZ, JUAN M.')");
    PaymentList("24000704", [&](frmPaymentList& list) {
        NewPayment(list, [&](frmPayment& p) {
            TypeInto(p, p.txtPayment, "900707", true);
            EXPECT_EQ(p.ORBalance(), Amount("500"));
            desk.OnModal<accounts::frmDoctorListPatient>(
                "frmDoctorListPatient", [&](accounts::frmDoctorListPatient& d) {
                    ASSERT_TRUE(d.cmdAddPayment.UserClick());
                    d.txtDocAmount.SelStart(0);
                    d.txtDocAmount.SelLength(static_cast<int>(d.txtDocAmount.Text().size()));
                    d.Type("1000");
                    d.Type("\r");
                    const std::string question =
                        "The balance of OR # OR900707 is 500.00. A payment of 1,000.00 "
                        "takes it below zero. Do you want to post it?";
                    desk.ExpectMsgBox(question, ui::vbNo, "Message");
                    ASSERT_TRUE(d.cmdSave.UserClick());
                    EXPECT_EQ(Scalar("SELECT isnull(Payment, 0) FROM tbMedDoctors WHERE IDNum = '24000704'"),
                              "0");
                    desk.ExpectMsgBox(question, ui::vbYes, "Message");
                    desk.ExpectMsgBox("Payment successfully save..!", ui::vbOK, "Message");
                    ASSERT_TRUE(d.cmdSave.UserClick());
                    if (d.IsLoaded()) d.cmdCancel.UserClick();
                });
            ASSERT_TRUE(p.cmdDoctorsPayment.UserClick());
        });
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Scalar("SELECT OrNumber FROM tbMedDoctors WHERE IDNum = '24000704'"), "OR900707");
    EXPECT_EQ(app::ReceiptBalance(Amount("3500"), "900707"), Amount("-500"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SecondReceiptRoad, dbtest::Backends(), dbtest::BackendName);

// ---- One receipt, every spelling
// ----------------------------------------------------------------------------

struct SpellingRow {
    const char* name;
    const char* client;
    const char* recorded; // the receipt's number in the cashier's records (3,500.00)
    const char* revenue;  // the cashier's book the hospital reads
    const char* payer;
    std::vector<std::string>
        spellings;             // every spelling the look-up takes for it, the recorded number among them
    const char* left;          // what 3,000.00 posted under the receipt leaves of it
    const char* leftAfterBoth; // and two payments of 3,000.00
    const char* refused;       // a spelling the look-up does not take for it ("": none tried)
};

void PrintTo(const SpellingRow& r, std::ostream* os) {
    *os << r.name;
}

class ReceiptSpellings : public testsupport::CasesOnBothBackends<SecondReceipt, SpellingRow> {};

// One cashier's receipt of 3,500.00: DIMAANO (24000704) paid 3,000.00 under one spelling; VALDEZ (24000802)
// under each other spelling finds 500.00 left, is asked before 3,000.00 takes it below zero, and posts only
// on Yes; each payment is stored under the number the cashier recorded. A spelling already on DIMAANO's
// claim is asked about as the same receipt.
TEST_P(ReceiptSpellings, EverySpellingTheLookUpTakesIsOneReceipt) {
    const SpellingRow& r = Case();
    app::Shared().ClientName = r.client;
    Receipt(r.recorded, "3500", r.revenue, r.payer);
    for (const std::string& second : r.spellings) {
        const std::string& first = r.spellings.front();
        SCOPED_TRACE(first + " then " + second);
        Seed("DELETE FROM tbMedPayment WHERE IdNum IN ('24000704', '24000802')");
        PaymentList("24000704", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, first, true);
                EXPECT_EQ(p.ORBalance(), Amount("3500"));
                TypeInto(p, p.txtEntry, "3000");
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_FALSE(p.IsLoaded());
            });
            if (second != first) {
                // The same receipt under another spelling is already on the claim.
                NewPayment(list, [&](frmPayment& p) {
                    desk.ExpectMsgBox(
                        "OR # already exists. Do you want to insert the new payment with the same OR #",
                        ui::vbNo, "MESSAGE");
                    TypeInto(p, p.txtPayment, second, true);
                });
            }
        });
        EXPECT_EQ(Payment("24000704", 1, "ORNumber"), r.recorded);
        PaymentList("24000802", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                TypeInto(p, p.txtPayment, second, true);
                EXPECT_EQ(p.txtPayment.Text(), second) << "the box keeps what was typed";
                EXPECT_EQ(p.ORBalance(), Amount(r.left));
                TypeInto(p, p.txtEntry, "3000");
                EXPECT_EQ(BoxAmount(p.txtORAmount.Text()), Amount(r.left) - Amount("3000"));
                const std::string question =
                    "The balance of OR # " + std::string(r.recorded) + " is " +
                    rt::Format(Amount(r.left), "###,###,##0.00") +
                    ". A payment of 3,000.00 takes it below zero. Do you want to post it?";
                desk.ExpectMsgBox(question, ui::vbNo, "MESSAGE");
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_EQ(PaymentCount("24000802"), 0);
                desk.ExpectMsgBox(question, ui::vbYes, "MESSAGE");
                ASSERT_TRUE(p.cmdSave.UserClick());
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_EQ(PaymentCount("24000802"), 1);
        EXPECT_EQ(Payment("24000802", 1, "ORNumber"), r.recorded) << "under the cashier's number";
        // Every spelling weighs the same receipt.
        for (const std::string& s : r.spellings)
            EXPECT_EQ(app::ReceiptBalance(Amount("3500"), s), Amount(r.leftAfterBoth)) << s;
    }
    if (*r.refused) {
        PaymentList("24000802", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                desk.ExpectMsgBox(app::UnknownReceiptMessage(r.refused), ui::vbOK);
                TypeInto(p, p.txtPayment, r.refused, true);
                EXPECT_FALSE(p.cmdSave.Enabled());
            });
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReceiptSpellings,
    ::testing::Combine(
        dbtest::Backends(),
        ::testing::Values(
            SpellingRow{"Demo", "DEMO", "OR900707", "CP", "PHIC", {"900707", "OR900707"}, "500", "-2500", ""},
            // WEZ nets 0.02 % off the hospital's payments under a receipt.
            SpellingRow{
                "WEZ", "WEZ", "OR900707", "CP", "PHIC", {"OR900707", "900707"}, "500.60", "-2498.80", ""},
            SpellingRow{"GEBA",
                        "GEBA",
                        "OR-900606N",
                        "CP",
                        "PHIC",
                        {"OR-900606", "OR-900606N", "-900606N", "-900606"},
                        "500",
                        "-2500",
                        "900606N"},
            // QTRV takes the number as typed: one spelling, and the number with "OR" is another receipt.
            SpellingRow{"QTRV", "QTRV", "900808", "CP", "PHIC", {"900808"}, "500", "-2500", "OR900808"})),
    testsupport::RowOnBackendName<SpellingRow>([](const SpellingRow& r) { return std::string(r.name); }));

// ---- The batch window's list of a receipt's payments, every spelling
// -----------------------------------------------------------------

struct BatchSpellingRow {
    const char* name;
    const char* client;
    const char* recorded; // the cashier's number (3,500.00), which later payments are posted under
    const char* older;    // another spelling the look-up takes for it, an older payment posted under it
};

void PrintTo(const BatchSpellingRow& r, std::ostream* os) {
    *os << r.name;
}

class BatchReceiptSpellings : public testsupport::CasesOnBothBackends<SecondReceipt, BatchSpellingRow> {
protected:
    std::vector<std::string> Listed(frmPaymentBatchEntry& w) {
        std::vector<std::string> listed;
        for (int r = 1; r < w.flexMSHList.Rows(); ++r)
            if (!rt::Trim(w.flexMSHList.TextMatrix(r, 1)).empty())
                listed.push_back(rt::Trim(w.flexMSHList.TextMatrix(r, 1)) + " " +
                                 rt::Trim(w.flexMSHList.TextMatrix(r, 5)));
        return listed;
    }
};

// DIMAANO (24000704) paid 1,000.00 on 03/05/2024 under the older spelling, VALDEZ (24000802) 1,500.00 the
// next day under the cashier's number. Typed either way in the batch window, the receipt is the one receipt
// the balance counts: its date is the first payment's, both payments are listed (and found by the list's
// search), the total and what is left agree with the balance, and the older payment can be deleted from the
// list, or changed from it (posted then under the cashier's number).
TEST_P(BatchReceiptSpellings, ListEveryPaymentOfTheReceiptWhicheverSpellingItWasPostedUnder) {
    const BatchSpellingRow& r = Case();
    app::Shared().ClientName = r.client;
    Receipt(r.recorded, "3500");
    for (const std::string typed : {std::string(r.older), std::string(r.recorded)}) {
        SCOPED_TRACE("typed " + typed);
        Seed("DELETE FROM tbMedPayment WHERE IdNum IN ('24000704', '24000802')");
        Seed(std::string("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, "
                         "RoomBoardAmt, DrugAmt, OthersAmt, ORAmt) VALUES ('24000704', 1, '") +
             r.older + "', '2024-03-05 00:00:00', 1000, 0, 1000, 0, 0, 0), ('24000802', 1, '" + r.recorded +
             "', '2024-03-06 00:00:00', 1500, 0, 1500, 0, 0, 0)");
        ASSERT_EQ(app::ReceiptBalance(Amount("3500"), typed), Amount("1000"));
        BatchPayment([&](frmPaymentBatchEntry& w) {
            desk.ExpectMsgBox(
                "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                ui::vbYes, "Message");
            TypeInto(w, w.txtPayment, typed, true);
            ASSERT_TRUE(w.Frame1.Enabled());
            EXPECT_EQ(rt::Trim(w.txtPayment.Text()), r.recorded) << "the cashier's number, new payments' receipt";
            EXPECT_EQ(rt::Format(w.dtPayment.Value(), "MM/dd/yyyy"), "03/05/2024") << "the receipt's first payment";
            EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000704 1000.00", "24000802 1500.00"}));
            EXPECT_EQ(BoxAmount(w.txtTotalAmount.Text()), Amount("2500"));
            EXPECT_EQ(BoxAmount(w.txtORAmount.Text()), Amount("1000")) << "what the balance leaves";
            // The list's search finds the older payment too.
            TypeInto(w, w.txtSearchList, "24000704", true);
            EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000704 1000.00"}));
            TypeInto(w, w.txtSearchList, "", true);
            ASSERT_EQ(Listed(w).size(), 2u);
            auto rowOf = [&w](const std::string& claim) {
                for (int i = 1; i < w.flexMSHList.Rows(); ++i)
                    if (rt::Trim(w.flexMSHList.TextMatrix(i, 1)) == claim) return i;
                return -1;
            };
            if (typed != r.older) {
                // The older payment taken from the list for update shows its split and is changed in place,
                // now under the cashier's number.
                const int row = rowOf("24000704");
                ASSERT_GT(row, 0);
                ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 1));
                desk.ExpectMsgBox("Do you want to update this patient?", ui::vbYes, "Message");
                ASSERT_TRUE(w.flexMSHList.UserDblClickCell(row, 1));
                EXPECT_EQ(w.cmdSave.Caption(), "Update");
                EXPECT_EQ(w.txtRoomBoard.Text(), "1000.00") << "the payment's own split";
                TypeInto(w, w.txtRoomBoard, "900", true);
                desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
                ASSERT_TRUE(w.cmdSave.UserClick());
                EXPECT_EQ(w.cmdSave.Caption(), "&Save");
                ASSERT_EQ(Listed(w).size(), 2u) << "both still the receipt's";
                return;
            }
            // The older payment deleted from the list goes.
            const int row = rowOf("24000704");
            ASSERT_GT(row, 0);
            ASSERT_TRUE(w.flexMSHList.UserClickCell(row, 1));
            ASSERT_TRUE(w.cmdDelete.Enabled());
            desk.ExpectMsgBox("Delete the payments of 24000704 " + rt::Trim(w.flexMSHList.TextMatrix(row, 2)) +
                                  " (1000.00) on O.R. " + r.recorded + "?",
                              ui::vbYes, "Message");
            DeletePassword(true);
            ASSERT_TRUE(w.cmdDelete.UserClick());
            EXPECT_EQ(Listed(w), (std::vector<std::string>{"24000802 1500.00"}));
            EXPECT_EQ(BoxAmount(w.txtORAmount.Text()), Amount("2000"));
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000802"), 1);
        if (typed == r.older) {
            EXPECT_EQ(PaymentCount("24000704"), 0);
        } else {
            ASSERT_EQ(PaymentCount("24000704"), 1);
            EXPECT_EQ(Payment("24000704", 1, "RoomBoardAmt"), "900");
            EXPECT_EQ(Payment("24000704", 1, "ORNumber"), r.recorded);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BatchReceiptSpellings,
    ::testing::Combine(dbtest::Backends(),
                       ::testing::Values(BatchSpellingRow{"Demo", "DEMO", "OR900707", "900707"},
                                         BatchSpellingRow{"GEBA", "GEBA", "OR-900606N", "OR-900606"})),
    testsupport::RowOnBackendName<BatchSpellingRow>([](const BatchSpellingRow& r) { return std::string(r.name); }));

// ---- The O.R. List: one receipt, every spelling
// -------------------------------------------------------------------------------

struct ORListSpellingRow {
    const char* name;
    const char* client;
    const char* recorded; // the cashier's number, VALDEZ's 1,500.00 of 03/06/2024 posted under it
    const char* older;    // DIMAANO's 1,000.00 of 03/05/2024 posted under this number
    bool oneReceipt;      // whether the look-up takes `older` for the same receipt
};

void PrintTo(const ORListSpellingRow& r, std::ostream* os) {
    *os << r.name;
}

class ORListSpellings : public testsupport::CasesOnBothBackends<SecondReceipt, ORListSpellingRow> {
protected:
    // The list's rows: number | date | amount.
    static std::vector<std::string> Receipts(accounts::frmORList& w) {
        std::vector<std::string> out;
        for (int r = 1; r < w.flexMSHORList.Rows(); ++r)
            if (!rt::Trim(w.flexMSHORList.TextMatrix(r, 0)).empty())
                out.push_back(rt::Trim(w.flexMSHORList.TextMatrix(r, 0)) + " | " + w.flexMSHORList.TextMatrix(r, 1) +
                              " | " + rt::Format(Shown(w.flexMSHORList.TextMatrix(r, 2)), "########0.00"));
        return out;
    }
    static std::vector<std::string> Claims(accounts::frmORList& w) {
        std::vector<std::string> out;
        for (int r = 1; r < w.flexMSHORDetails.Rows(); ++r)
            if (!rt::Trim(w.flexMSHORDetails.TextMatrix(r, 0)).empty())
                out.push_back(rt::Trim(w.flexMSHORDetails.TextMatrix(r, 0)) + " " +
                              rt::Format(Shown(w.flexMSHORDetails.TextMatrix(r, 2)), "########0.00"));
        std::sort(out.begin(), out.end());
        return out;
    }
    static int RowOf(accounts::frmORList& w, const std::string& number) {
        for (int r = 1; r < w.flexMSHORList.Rows(); ++r)
            if (rt::Trim(w.flexMSHORList.TextMatrix(r, 0)) == number) return r;
        return -1;
    }
};

// DIMAANO (24000704) paid 1,000.00 under an older spelling of the receipt, VALDEZ (24000802) 1,500.00 under
// the cashier's number. "Payment Register" from the reports window lists the receipt once, under the
// cashier's number, dated by its first payment, with what both payments posted (what the receipt's balance
// counts); its break-down lists both claims; a search by the older spelling finds it. At QTRV, whose look-up
// takes a number as typed, "OR900808" is another receipt and is listed apart.
TEST_P(ORListSpellings, OneRowPerReceiptCountingEverySpelling) {
    const ORListSpellingRow& r = Case();
    app::Shared().ClientName = r.client;
    Seed(std::string("UPDATE patient_data.tbHospitalInfo SET ClientName = '") + r.client + "'");
    Receipt(r.recorded, "3500");
    Seed("DELETE FROM tbMedPayment");
    Seed(std::string("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, "
                     "DrugAmt, OthersAmt, ORAmt) VALUES ('24000704', 1, '") +
         r.older + "', '2024-03-05 00:00:00.000', 1000, 0, 1000, 0, 0, 0), ('24000802', 1, '" + r.recorded +
         "', '2024-03-06 00:00:00.000', 1500, 0, 1500, 0, 0, 0)");
    for (int pass = 1; pass <= 2; ++pass) { // the window opened a second time finds the same
        SCOPED_TRACE("opening " + std::to_string(pass));
        desk.OnModal<reports::frmReportList>("frmReportList", [&](reports::frmReportList& l) {
            desk.OnModal<accounts::frmORList>("frmORList", [&](accounts::frmORList& w) {
                ASSERT_TRUE(w.chkAll.UserClick());
                if (r.oneReceipt) {
                    EXPECT_EQ(Receipts(w), (std::vector<std::string>{std::string(r.recorded) + " | 03/05/2024 | 2500.00"}));
                    EXPECT_EQ(app::ReceiptBalance(Amount("3500"), r.recorded), Amount("1000"))
                        << "the balance counts what the list shows";
                } else {
                    EXPECT_EQ(Receipts(w), (std::vector<std::string>{std::string(r.recorded) + " | 03/06/2024 | 1500.00",
                                                                     std::string(r.older) + " | 03/05/2024 | 1000.00"}));
                }
                const int row = RowOf(w, r.recorded);
                ASSERT_GT(row, 0);
                ASSERT_TRUE(w.flexMSHORList.UserClickCell(row, 0));
                EXPECT_EQ(Claims(w), r.oneReceipt ? (std::vector<std::string>{"24000704 1000.00", "24000802 1500.00"})
                                                  : (std::vector<std::string>{"24000802 1500.00"}));
                // The register (GEBA: the summary of the receipt's day) printed for the receipt lists what
                // the list counted.
                std::string printed;
                const auto read = [&printed](print::frmView& v) {
                    EXPECT_TRUE(v.Report) << v.LastFailure;
                    if (v.Report) printed = testsupport::PageText(v.Report->Render());
                    v.Unload();
                };
                print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
                const bool summary = std::string(r.client) == "GEBA";
                if (summary)
                    desk.OnModal<print::frmView3>("frmView3", [&](print::frmView3& v) { read(v); });
                else
                    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) { read(v); });
                ASSERT_TRUE(w.cmdGenerate.UserClick());
                print::frmView::SetProgramFolder("");
                EXPECT_EQ(printed.find("24000704") != std::string::npos, r.oneReceipt) << printed;
                EXPECT_EQ(printed.find("24000802") != std::string::npos, !summary) << printed;
                // Searched by the older spelling, the receipt it is a spelling of.
                TypeInto(w, w.txtSearch, r.older, true);
                const std::vector<std::string> found = Receipts(w);
                ASSERT_EQ(found.size(), 1u);
                EXPECT_EQ(found[0].substr(0, found[0].find(' ')), r.oneReceipt ? r.recorded : r.older);
                EXPECT_EQ(Claims(w), r.oneReceipt ? (std::vector<std::string>{"24000704 1000.00", "24000802 1500.00"})
                                                  : (std::vector<std::string>{"24000704 1000.00"}));
                w.UserClose();
            });
            ASSERT_TRUE(l.Item("mnuPaymentRegister").UserClick());
            l.UserClose();
        });
        ASSERT_TRUE(Main().mnuReportAndLogBooks.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

// The database's fn_ReceiptNumber (the lists' and the receipt reports' receipt) is the look-up's
// claims::RecordedReceiptNumber at every numbering, whatever the spelling: the cashier's "OR" only in
// capitals, GEBA's "N" in either case, QTRV's numbers as typed, blanks around left out.
TEST_P(SecondReceiptRoad, TheDatabasesReceiptOfASpellingIsTheLookUps) {
    const char* typed[] = {"900707", "OR900707", " OR900707 ", "or900707", "OR-900606", "OR-900606n", "-900606N",
                           "N", "ORN", "O", ""};
    for (const char* client : {"DEMO", "GEBA", "QTRV", "WEZ"}) {
        Seed(std::string("UPDATE patient_data.tbHospitalInfo SET ClientName = '") + client + "'");
        for (const char* t : typed)
            EXPECT_EQ(Scalar(std::string("SELECT Medicare.dbo.fn_ReceiptNumber('") + t + "')"),
                      claims::RecordedReceiptNumber(t, claims::ReceiptNumberingOfClient(client)))
                << client << " '" << t << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ORListSpellings,
    ::testing::Combine(dbtest::Backends(),
                       ::testing::Values(ORListSpellingRow{"Demo", "DEMO", "OR900707", "900707", true},
                                         ORListSpellingRow{"GEBA", "GEBA", "OR-900606N", "OR-900606", true},
                                         ORListSpellingRow{"GEBAWithoutPrefix", "GEBA", "OR-900606N", "-900606", true},
                                         ORListSpellingRow{"QTRV", "QTRV", "900808", "OR900808", false})),
    testsupport::RowOnBackendName<ORListSpellingRow>([](const ORListSpellingRow& r) { return std::string(r.name); }));

// ---- DUQ: the payment window kept open
// -------------------------------------------------------------------------

class KeptOpenRoad : public testsupport::OnBothBackends<SecondReceipt> {};

// At DUQ the window stays open after Save for the next payment: "Total Payments" shows what the claim has
// been paid after each save, the payment just saved included, as the payment list and the claims rule give
// it. Elsewhere the window closes.
TEST_P(KeptOpenRoad, TotalPaymentsShowsWhatTheClaimWasPaidAfterEachSave) {
    for (const char* client : {"DUQ", "DEMO"}) {
        SCOPED_TRACE(client);
        const bool keptOpen = std::string(client) == "DUQ";
        app::Shared().ClientName = client;
        Seed("DELETE FROM tbMedPayment WHERE IdNum = '24000704'");
        Seed("DELETE FROM billing.tbCashORMaster WHERE RefNum IN ('OR-D1001', 'OR-D1002')");
        // DUQ's receipts are the cashier's cash receipts (MU, PM).
        Receipt("OR-D1001", "5000", keptOpen ? "MU" : "CP", keptOpen ? "CASH" : "PHIC");
        Receipt("OR-D1002", "5000", keptOpen ? "PM" : "CP", keptOpen ? "CASH" : "PHIC");
        PaymentList("24000704", [&](frmPaymentList& list) {
            NewPayment(list, [&](frmPayment& p) {
                EXPECT_EQ(p.lblPayment(1).Caption(), " 0.00");
                TypeInto(p, p.txtPayment, "OR-D1001", true);
                TypeInto(p, p.txtEntry, "1000");
                ASSERT_TRUE(p.cmdSave.UserClick());
                ASSERT_EQ(p.IsLoaded(), keptOpen);
                if (!keptOpen) return;
                EXPECT_EQ(p.lblPayment(1).Caption(), " 1000.00");
                // The receipt still in the box shows what is left of it after the payment just posted.
                EXPECT_EQ(Shown(p.txtORAmount.Text()), Shown("4000.00"));
                EXPECT_EQ(p.txtEntry.Text(), "");
                // The second payment in the window kept open.
                TypeInto(p, p.txtPayment, "OR-D1002", true);
                TypeInto(p, p.txtEntry, "1000");
                desk.ExpectMsgBox("Do you want to update all payments with date " +
                                      rt::Format(p.dtPayment.Value(), "mm/dd/yyyy") + " to OR # OR-D1002",
                                  ui::vbNo, "MESSAGE");
                ASSERT_TRUE(p.cmdSave.UserClick());
                EXPECT_TRUE(p.IsLoaded());
                EXPECT_EQ(p.lblPayment(1).Caption(), " 2000.00");
                EXPECT_EQ(Shown(p.txtORAmount.Text()), Shown("4000.00"));
                const claims::ClaimMoney m = app::ReadClaimMoney("24000704");
                EXPECT_EQ(Shown(p.lblPayment(1).Caption()), m.PaymentsAmount + m.PaymentsTax);
            });
            EXPECT_EQ(list.lblDetails(1).Caption(), keptOpen ? " 2000.00" : " 1000.00");
        });
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000704"), keptOpen ? 2 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, KeptOpenRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
