// One cashier's receipt on two workstations: each posts under it through its own payment window, and a
// payment the other workstation posted between this one's reading of the receipt's balance and its save is
// weighed by the save: the balance question is asked again with the balance as it now stands, and No posts
// nothing. On a data folder and on one server database.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "SavesFixture.h"
#include "accounts/frmPayment.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "accounts/frmPaymentList.h"
#include "app/QueriesPayment.h"
#include "platform/runtime/Convert.h"

namespace savestest {
namespace {

// The receipt as the cashier recorded it, and as the other workstation types it.
const char* const kReceipt = "OR900100";
const char* const kReceiptTypedElsewhere = "900100";
const char* const kReceiptRow =
    "INSERT INTO billing.tbCashORMaster (RefNum, RevenueID, IDNum, CheckAmount, Amount, "
    "TransDate) VALUES ('OR900100', 'CP', 'PHIC', 100, 100, '2024-03-20 00:00:00')";

class TwoWorkstationsReceipt : public AllSaves, public ::testing::WithParamInterface<dbtest::Backend> {
protected:
    // A new payment of `amount` on the claim under the receipt, through the payment list and its window;
    // `beforeSave` runs with the amounts typed, just before Save.
    void PostPayment(const std::string& idNum, const std::string& receipt, const std::string& amount,
                     const std::function<void(accounts::frmPayment&)>& beforeSave = {}) {
        PaymentList(idNum, [&](accounts::frmPaymentList& list) {
            NewPayment(list, [&](accounts::frmPayment& p) {
                TypeInto(p, p.txtPayment, receipt, true);
                TypeInto(p, p.txtEntry, amount);
                if (beforeSave) beforeSave(p);
                p.cmdSave.UserClick();
            });
        });
    }
    // The demo on a data folder or a server database with the receipt of 100.00; the other workstation waits
    // to post VALDEZ's payment (OtherPostsMeanwhile) until `mine`, run on this one, lets it.
    void OnTwoWorkstations(const std::function<void(testsupport::OtherWorkstation&)>& mine) {
        const auto store = testsupport::SharedStore(GetParam());
        if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
        const testsupport::SharedFolder& folder = *store;
        testsupport::Seed(*folder.Open(), kReceiptRow);
        testsupport::OtherWorkstation other(folder, [&] {
            Reconnect(folder.Open());
            OtherPostsMeanwhile();
        });
        Reconnect(folder.Open());
        mine(other);
    }
    // The other workstation's gesture: VALDEZ's 100.00 under the receipt, typed without its "OR".
    void OtherPostsMeanwhile() {
        PostPayment("24000802", kReceiptTypedElsewhere, "100");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000802"), 1);
    }
    // What is posted under the receipt, hospital payments and doctors' payments, as stored.
    rt::Money Posted() { return app::GetORPaymentTotal(kReceipt); }
    // Runs `meanwhile` once, the next time this workstation reads the receipt's balance outside a save
    // (between the two statements of the read, so that the read it makes is already out of date).
    void BetweenTheBalanceAndTheSave(const std::function<void()>& meanwhile) {
        auto armed = std::make_shared<bool>(true);
        db::Connection* c = conn.get();
        conn->SetStatementObserver([armed, c, meanwhile](std::string_view sql) {
            if (!*armed || c->InTransaction()) return;
            if (sql.find("from Medicare..tbMedDoctors where ltrim(rtrim(OrNumber)) in") == std::string_view::npos)
                return;
            *armed = false;
            meanwhile();
        });
    }
};

// The receipt holds 100.00. This workstation types 100.00 on DIMAANO's claim and presses Save; as its save
// reads the receipt's balance (100.00: no question), the other workstation posts 100.00 on VALDEZ's claim,
// typing the receipt without its "OR".
// The save, weighing the receipt again inside its transaction, finds 0.00 left and asks; No keeps the entry
// and posts nothing, Yes posts it knowingly.
TEST_P(TwoWorkstationsReceipt, APaymentPostedMeanwhileElsewhereIsWeighedAndTheBalanceQuestionAskedAgain) {
    OnTwoWorkstations([&](testsupport::OtherWorkstation& other) {
        bool otherPosted = false;
        const std::string question = "The balance of OR # OR900100 is 0.00. A payment of 100.00 takes it "
                                     "below zero. Do you want to post it?";
        PostPayment("24000704", kReceipt, "100", [&](accounts::frmPayment& p) {
            EXPECT_EQ(p.ORBalance(), rt::CCur("100"));
            BetweenTheBalanceAndTheSave([&] { otherPosted = other.RunNow(); });
            desk.ExpectMsgBox(question, ui::vbNo, "MESSAGE");
            ASSERT_TRUE(p.cmdSave.UserClick());
            EXPECT_TRUE(p.IsLoaded()) << "the entry stays as typed";
            EXPECT_EQ(p.txtEntry.Text(), "100");
            EXPECT_EQ(PaymentCount("24000704"), 0);
            // Asked again on the next Save, with the balance as it stands; Yes posts it knowingly.
            desk.ExpectMsgBox(question, ui::vbYes, "MESSAGE");
        });
        conn->SetStatementObserver({});
        EXPECT_TRUE(otherPosted) << "the other workstation's payment failed (its output is above)";
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000704"), 1);
        EXPECT_EQ(Payment("24000704", 1, "ORNumber"), kReceipt);
        EXPECT_EQ(Payment("24000802", 1, "ORNumber"), kReceipt) << "posted under the cashier's number";
        EXPECT_EQ(Posted(), rt::CCur("200"));
    });
}

// The same in the batch window: the cashier's save of DIMAANO's 100.00 meets VALDEZ's 100.00 posted meanwhile
// on the other workstation, is asked again and posts nothing on No.
TEST_P(TwoWorkstationsReceipt, TheBatchWindowWeighsThePaymentPostedMeanwhileElsewhereToo) {
    OnTwoWorkstations([&](testsupport::OtherWorkstation& other) {
        bool otherPosted = false;
        BatchPayment([&](accounts::frmPaymentBatchEntry& w) {
            desk.ExpectMsgBox(
                "Pls make sure that the ORNumber and Date of payment are correct. Do you wish to continue?",
                ui::vbYes, "Message");
            TypeInto(w, w.txtPayment, kReceipt, true);
            TypeInto(w, w.txtSearch, "24000704", true);
            // The cashier's own split of 100.00, each box closed with Enter.
            const char* split[] = {"100", "", "", ""};
            ui::TextBox* boxes[] = {&w.txtRoomBoard, &w.txtDrugs, &w.txtOthers, &w.txtORAmt};
            for (int i = 0; i < 4; ++i)
                TypeInto(w, *boxes[i], split[i], true);
            ASSERT_EQ(w.txtEntry.Text(), "100.00");
            // Leaving the last box weighs the receipt as well: done before the hook is set.
            w.cmdSave.SetFocus();
            BetweenTheBalanceAndTheSave([&] { otherPosted = other.RunNow(); });
            desk.ExpectMsgBox("Are you sure?", ui::vbYes, "MESSAGE");
            desk.ExpectMsgBox("The balance of OR # OR900100 is 0.00. A payment of 100.00 takes it below "
                              "zero. Do you want to post it?",
                              ui::vbNo, "MESSAGE");
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_EQ(w.txtSearch.Text(), "24000704") << "the entry stays for the cashier";
            EXPECT_TRUE(w.cmdSave.Enabled());
        });
        conn->SetStatementObserver({});
        EXPECT_TRUE(otherPosted) << "the other workstation's payment failed (its output is above)";
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(PaymentCount("24000704"), 0);
        EXPECT_EQ(Posted(), rt::CCur("100"));
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoWorkstationsReceipt, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace savestest
