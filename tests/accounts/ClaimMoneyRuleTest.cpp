// The payment list shows a claim's amount, what was paid and the status by the one rule of the claims
// library: the same figures the engine's routines and the reports read, whether or not the bill has its
// deduction line, with the tax and the doctors' payments counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaymentRoad.h"
#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "support/ServerProgram.h"

namespace {

using accounts::frmPaymentList;

class PaymentListRule : public accountstest::PaymentRoad {
protected:
    static std::string Shown(rt::Money m) { return " " + rt::Format(m, "#########0.00"); }
    static const char* Selected(frmPaymentList& w) {
        if (w.optUnder.Value()) return "Under Paid";
        if (w.optFull.Value()) return "Fully Paid";
        if (w.optOver.Value()) return "Over Paid";
        return "";
    }
    // The list's figures and status against the rule, and every invariant of the claim.
    void ExpectTheRule(frmPaymentList& w, const std::string& idNum) {
        SCOPED_TRACE(idNum);
        const claims::ClaimMoney m = app::ReadClaimMoney(idNum);
        EXPECT_EQ(w.lblDetails(0).Caption(), Shown(claims::Claimed(m)));
        if (claims::Paid(m) != rt::Money()) {
            EXPECT_EQ(w.lblDetails(1).Caption(), Shown(claims::Paid(m)));
        }
        EXPECT_STREQ(Selected(w), claims::StatusCaption(claims::StatusOf(m)));
        for (const auto& fault : app::ClaimMoneyFaults(
                 idNum, {w.BillingMedicareAmount(), w.MedicarePaymentAmount(),
                         w.BillingMedicareAmount() - w.MedicarePaymentAmount()}))
            ADD_FAILURE() << fault;
    }
};

// The payment list's figures on the embedded demo and on a database server holding it.
class PaymentListRuleRoad : public testsupport::OnBothBackends<PaymentListRule> {};

// Every paid and unpaid claim of the demo: the doctor's payment of 24000701 and the tax of both counted.
TEST_P(PaymentListRuleRoad, EveryDemoClaimShowsTheRulesFiguresAndStatus) {
    struct Case {
        const char* idNum;
        const char* claim;
        const char* paid;
        const char* status;
    };
    const Case cases[] = {{"24000701", " 7700.00", " 7700.00", "Fully Paid"},
                          {"24000702", " 6200.00", " 6200.00", "Fully Paid"},
                          {"24000703", " 6200.00", " 9000.00", "Over Paid"},
                          {"24000704", " 6200.00", "", "Under Paid"}};
    for (const auto& c : cases)
        PaymentList(c.idNum, [&](frmPaymentList& w) {
            EXPECT_EQ(w.lblDetails(0).Caption(), c.claim) << c.idNum;
            EXPECT_EQ(w.lblDetails(1).Caption(), c.paid) << c.idNum;
            EXPECT_STREQ(Selected(w), c.status) << c.idNum;
            ExpectTheRule(w, c.idNum);
        });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A bill without the insurer's deduction line: the claim is still worth its computation, not 0.00 and
// "Fully Paid"; a payment of the whole claim with its tax is "Fully Paid", not "Over Paid".
TEST_P(PaymentListRuleRoad, ABillWithoutItsDeductionLineStillShowsTheClaim) {
    Seed("DELETE FROM billing.tbBillDailyBill WHERE IDNum = '24000704' AND RevenueID = 'SS'");
    PaymentList("24000704", [&](frmPaymentList& w) {
        EXPECT_EQ(w.lblDetails(0).Caption(), " 6200.00");
        EXPECT_TRUE(w.optUnder.Value());
        EXPECT_EQ(w.lblDetails(2).Caption(), " 6200.00");
        EXPECT_TRUE(w.cmdNew.Enabled());
        ExpectTheRule(w, "24000704");
    });
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000704', 1, 'OR-900303', '2024-03-15 00:00:00', 6076, 124)");
    PaymentList("24000704", [&](frmPaymentList& w) {
        EXPECT_EQ(w.lblDetails(1).Caption(), " 6200.00");
        EXPECT_TRUE(w.optFull.Value());
        EXPECT_EQ(w.lblDetailsCaption(2).Caption(), "Balance");
        EXPECT_EQ(w.lblDetails(2).Caption(), " 0.00 ");
        EXPECT_FALSE(w.chkRefund.Enabled());
        EXPECT_FALSE(w.cmdNew.Enabled());
        ExpectTheRule(w, "24000704");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The claim counts its doctors' shares, and what the doctors were paid counts as paid.
TEST_P(PaymentListRuleRoad, DoctorsSharesAndPaymentsCount) {
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, MedicarePF, OrNumber, Payment) VALUES "
         "('24000704', 'D001', 'P', 1000, 'OR-900303', 400)");
    PaymentList("24000704", [&](frmPaymentList& w) {
        EXPECT_EQ(w.lblDetails(0).Caption(), " 7200.00");
        EXPECT_EQ(w.lblDetails(1).Caption(), " 400.00");
        EXPECT_EQ(w.lblDetails(2).Caption(), " 6800.00");
        EXPECT_TRUE(w.optUnder.Value());
        ExpectTheRule(w, "24000704");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A window that shows a claim's figures otherwise than the rule is told on (the tests' reporter fails the
// case): the claim as the bill's deduction line, without the doctor's share, is named.
TEST_P(PaymentListRuleRoad, AWindowShowingAnotherFigureIsReported) {
    std::vector<std::string> seen;
    auto before = app::SetMoneyFaultReporter([&seen](const std::vector<std::string>& f) { seen = f; });
    const rt::Money deduction = rt::CCur(std::string("6200")), paid = rt::CCur(std::string("7700"));
    app::CheckShownClaimMoney("24000701", {deduction, paid, deduction - paid});
    app::CheckShownClaimMoney("24000702", {deduction, deduction, rt::Money()});
    app::SetMoneyFaultReporter(std::move(before));
    ASSERT_EQ(seen.size(), 2u) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen[0], "claim 24000701: amount claimed shown 6200.00, the rule gives 7700.00");
    EXPECT_EQ(seen[1], "claim 24000701: balance shown -1500.00, the rule gives 0.00");
}

// The invariants catch a figure computed another way and stored rows that break them.
TEST_P(PaymentListRuleRoad, TheInvariantsNameABrokenRow) {
    EXPECT_TRUE(app::ClaimMoneyFaults("24000703").empty());
    Seed("UPDATE tbMedPayment SET RefundAmount = 0 WHERE IdNum = '24000703'");
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000703', 2, 'OR-900303', '2024-03-15 00:00:00', -100, 200)");
    const auto faults = app::ClaimMoneyFaults("24000703", {std::nullopt, rt::CCur(std::string("9000")), std::nullopt});
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_NE(faults[0].find("amount paid shown 9000.00, the rule gives 9100.00"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("payment 1 is stamped refunded 0.00"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("payment 2 is -100.00"), std::string::npos) << faults[2];
    EXPECT_TRUE(app::ReceiptMoneyFaults("OR-900202").empty());
    Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
         "('24000704', 1, 'OR-900202', '2024-03-15 00:00:00', 3000, 0)");
    const auto receipt = app::ReceiptMoneyFaults("OR-900202");
    ASSERT_EQ(receipt.size(), 1u);
    EXPECT_EQ(receipt[0], "receipt OR-900202: 18076.00 is posted under a receipt of 18000.00");
}

INSTANTIATE_TEST_SUITE_P(Backends, PaymentListRuleRoad, dbtest::Backends(), dbtest::BackendName);

} // namespace
