// Every report definition that prints a claim's amount, what was paid or the balance, run over the demo
// hospital: each figure it prints for a claim is the claims rule's (claim = hospital share + doctors'
// shares, paid = amounts + tax + doctors' payments, balance = claim - paid). A definition that counts
// the payments' net amounts only, or leaves the doctors out, fails here by file, claim and column. A line
// that prints a claim, what was paid and a balance adds up (claim - paid = balance); a refund is the
// vouchers', and a definition that sums it counts each claim's refund once; the over-payment list holds the
// over-paid claims once each; the two general ledgers debit and credit a claim alike, and a claim's debits
// less its credits are the rule's balance. The demo itself keeps the rule.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/cashier/RandomCashier.h"
#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "platform/report/Report.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "reports/DefinitionParameters.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRuleCheck.h"
#include "reports/frmReportOthers.h"

namespace reportstest {
namespace {

namespace fs = std::filesystem;

// The demo's claims a per-claim definition is printed for: paid in full with a doctor, paid in full,
// over-paid and refunded in part, unpaid, a direct filer, a claim on a transmittal, a claim entered but never
// computed and one computed but never entered.
const char* const kClaims[] = {"24000701", "24000702", "24000703", "24000704", "24000777D",
                               "23004410", "24000098", "26000871"};

class ReportFiguresRule : public ReportFixture<reports::frmReportOthers> {
protected:
    // DIMAANO's claim 24000704 (6,200.00) over-paid across two payments (4,000.00 and 80.00 tax, then
    // 3,000.00: 880.00 over), of which one voucher refunded 500.00; both rows carry the refund stamp.
    void OverPayAcrossTwoPayments() {
        Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RefundAmount, RefundDate) "
             "VALUES ('24000704', 1, 'OR-900303', '2024-03-14 00:00:00', 4000, 80, 500, '2024-04-20 00:00:00'), "
             "('24000704', 2, 'OR-900303', '2024-04-10 00:00:00', 3000, 0, 500, '2024-04-20 00:00:00')");
        Seed("INSERT INTO tbMedPettyCash (idnum, ORNumber, DatePaid, paymentfor, Entry, RefundAmount, Payment, "
             "PatientName, UserID) VALUES ('24000704', 'OR-900303', '2024-04-20 00:00:00', 'REFUND OF PHIC OVER "
             "PAYMENT', '', 500, 7080, 'DIMAANO, ARTURO REYES', 'CLERK')");
    }
    // The definition's query run with the parameters of the whole demo history.
    db::Recordset Rows(const std::string& file, const std::string& idNum = "") {
        report::Application application(conn.get());
        auto r = application.OpenReport(fs::path(MEDICARE_SOURCE_DIR) / "Reports" / file);
        for (const auto& d : r->Def().params)
            if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(ParameterValue(d, idNum));
        return conn->Open(r->QueryText());
    }

    static rt::Value ParameterValue(const report::ParamDef& d, const std::string& idNum) {
        return WholeHistoryValue(d, idNum);
    }
};

TEST_F(ReportFiguresRule, EveryDefinitionPrintsTheRulesClaimPaidAndBalance) {
    OverPayAcrossTwoPayments();
    std::vector<std::string> problems;
    std::set<std::string> definitionsChecked;
    const int figures =
        CheckEveryDefinition(*conn, fs::path(MEDICARE_SOURCE_DIR) / "Reports",
                             std::vector<std::string>(std::begin(kClaims), std::end(kClaims)), problems, definitionsChecked);
    for (const auto& p : problems) ADD_FAILURE() << p;
    // The aging, register, balance and payment-status lists and the letters: about fifty definitions print
    // one of the figures for a claim.
    EXPECT_GE(definitionsChecked.size(), 40u) << definitionsChecked.size() << " definitions checked";
    EXPECT_GT(figures, 200);
    for (const char* must : {"AgingReport.rpt", "AgingReportAllByYear.rpt", "Dailymedicarereceivable.rpt", "AgingReportByRange.rpt",
                             "UnderPaidReport.rpt", "PHICOutStandingBalance.rpt", "ReportReasonUnderpayment.rpt",
                             "ListofOverpayment.rpt", "PaymentRefund.rpt"})
        EXPECT_TRUE(definitionsChecked.count(must)) << must << " was not checked";
}

// The yearly aging of 2024 counts the fully paid claims of the demo (24000701 with its doctor paid,
// 24000702 with its tax) as paid: they age no balance, and the year's total is the rule's.
TEST_F(ReportFiguresRule, TheYearlyAgingAgesNoBalanceOfAFullyPaidClaim) {
    report::Application application(conn.get());
    auto r = application.OpenReport(fs::path(MEDICARE_SOURCE_DIR) / "Reports" / "AgingReportAllByYear.rpt");
    for (const auto& d : r->Def().params)
        if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(ParameterValue(d, ""));
    auto rs = conn->Open(r->QueryText());
    std::map<std::string, rt::Money> balance;
    rt::Money total, ruleTotal;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string id = rt::Trim(rs.Fields("IDNum").Text());
        balance[id] = rs.Fields("Balance").ToMoney();
        total += balance[id];
        ruleTotal += claims::Balance(app::ReadClaimMoney(id));
    }
    ASSERT_TRUE(balance.count("24000701") && balance.count("24000702") && balance.count("24000704"));
    EXPECT_EQ(balance["24000701"], rt::Money());
    EXPECT_EQ(balance["24000702"], rt::Money());
    EXPECT_EQ(balance["24000704"], rt::CCur(std::string("6200")));
    EXPECT_EQ(total, ruleTotal);
}

// The over-payment list holds each claim once, exactly the claims the rule finds over-paid, with the rule's
// figures: a claim over-paid across two payments is listed, once.
TEST_F(ReportFiguresRule, TheOverPaymentListHoldsEachOverPaidClaimOnceWithTheRulesFigures) {
    OverPayAcrossTwoPayments();
    std::map<std::string, int> listed;
    for (auto rs = Rows("ListofOverpayment.rpt"); !rs.IsEOF(); rs.MoveNext()) {
        const std::string id = rt::Trim(rs.Fields("IDNum").Text());
        ++listed[id];
        const claims::ClaimMoney m = app::ReadClaimMoney(id);
        EXPECT_EQ(rs.Fields("TotalClaim").ToMoney(), claims::Claimed(m)) << id;
        EXPECT_EQ(rs.Fields("Paid").ToMoney(), claims::Paid(m)) << id;
        EXPECT_EQ(rs.Fields("OverPaid").ToMoney(), claims::OverPayment(m)) << id;
        EXPECT_EQ(rs.Fields("Refunded").ToMoney(), m.Refunded) << id;
        EXPECT_EQ(rs.Fields("Refundable").ToMoney(), claims::Refundable(m)) << id;
    }
    std::map<std::string, int> overPaid;
    for (auto rs = conn->Open("SELECT DISTINCT IdNum FROM Medicare..tbMedPayment"); !rs.IsEOF(); rs.MoveNext()) {
        const std::string id = rt::Trim(rs.Fields(0).Text());
        if (claims::StatusOf(app::ReadClaimMoney(id)) == claims::PaymentStatus::OverPaid) overPaid[id] = 1;
    }
    EXPECT_EQ(listed, overPaid);
    EXPECT_EQ(listed.count("24000704"), 1u);
    EXPECT_EQ(listed.count("24000703"), 1u);
    // 24000704 by hand: 6,200.00 claimed, 7,080.00 paid, 880.00 over, 500.00 refunded, 380.00 to refund.
    for (auto rs = Rows("ListofOverpayment.rpt"); !rs.IsEOF(); rs.MoveNext()) {
        if (rt::Trim(rs.Fields("IDNum").Text()) != "24000704") continue;
        EXPECT_EQ(rt::Format(rs.Fields("TotalClaim").ToMoney(), "0.00"), "6200.00");
        EXPECT_EQ(rt::Format(rs.Fields("Paid").ToMoney(), "0.00"), "7080.00");
        EXPECT_EQ(rt::Format(rs.Fields("OverPaid").ToMoney(), "0.00"), "880.00");
        EXPECT_EQ(rt::Format(rs.Fields("Refunded").ToMoney(), "0.00"), "500.00");
        EXPECT_EQ(rt::Format(rs.Fields("Refundable").ToMoney(), "0.00"), "380.00");
    }
}

// The refunded-claims report counts each claim's refund once, from its vouchers, however many payment rows
// carry the claim's refund stamp.
TEST_F(ReportFiguresRule, TheRefundedClaimsReportCountsEachClaimsRefundOnceFromItsVouchers) {
    OverPayAcrossTwoPayments();
    std::map<std::string, rt::Money> refunds;
    rt::Money total;
    for (auto rs = Rows("PaymentRefund.rpt"); !rs.IsEOF(); rs.MoveNext()) {
        const std::string id = rt::Trim(rs.Fields("IDNum").Text());
        EXPECT_FALSE(refunds.count(id)) << id << " is listed twice";
        refunds[id] = rs.Fields("RefundAmount").ToMoney();
        total += refunds[id];
        EXPECT_EQ(rs.Fields("Paid").ToMoney(), claims::Paid(app::ReadClaimMoney(id))) << id;
    }
    const auto M = [](const char* t) { return rt::CCur(std::string(t)); };
    EXPECT_EQ(refunds, (std::map<std::string, rt::Money>{{"12000789", M("1500")}, {"24000703", M("800")}, {"24000704", M("500")}}));
    EXPECT_EQ(total, M("2800"));
}

// The Medicare Receivable report: each line's claim, payments and receivable are the rule's and add up, and
// so do the totals; 2024's lines hold no direct filer's bill as the hospital's receivable.
TEST_F(ReportFiguresRule, TheReceivableLinesAndTotalsAddUp) {
    rt::Money claim, paid, balance;
    int lines = 0;
    for (auto rs = Rows("Dailymedicarereceivable.rpt"); !rs.IsEOF(); rs.MoveNext(), ++lines) {
        const std::string id = rt::Trim(rs.Fields("IDNum").Text());
        const claims::ClaimMoney m = app::ReadClaimMoney(id);
        EXPECT_EQ(rs.Fields("Claim").ToMoney(), claims::Claimed(m)) << id;
        EXPECT_EQ(rs.Fields("Payments").ToMoney(), claims::Paid(m)) << id;
        EXPECT_EQ(rs.Fields("Balance").ToMoney(), claims::Balance(m)) << id;
        claim += rs.Fields("Claim").ToMoney();
        paid += rs.Fields("Payments").ToMoney();
        balance += rs.Fields("Balance").ToMoney();
    }
    EXPECT_GT(lines, 3);
    EXPECT_EQ(claim - paid, balance);
}

// The two general ledgers debit and credit each claim alike, and a claim's debits less its credits over the
// whole history are the rule's balance: a fully paid claim (24000701: tax and a doctor's fee paid) owes
// nothing.
TEST_F(ReportFiguresRule, TheTwoLedgersDebitAndCreditAClaimAlikeAndLeaveTheRulesBalance) {
    struct Entries {
        rt::Money debit, credit;
        bool operator==(const Entries&) const = default;
    };
    auto read = [&](const char* file) {
        std::map<std::string, Entries> byClaim;
        for (auto rs = Rows(file); !rs.IsEOF(); rs.MoveNext()) {
            auto& e = byClaim[rt::Trim(rs.Fields("IDNum").Text())];
            e.debit += rs.Fields("Debit").ToMoney();
            e.credit += rs.Fields("Credit").ToMoney();
        }
        return byClaim;
    };
    const auto ledger = read("General_Ledger.rpt"), all = read("General_Ledger_All.rpt");
    ASSERT_TRUE(ledger.count("24000701"));
    for (const auto& [id, e] : ledger) {
        ASSERT_TRUE(all.count(id)) << id << " is in one ledger only";
        EXPECT_EQ(all.at(id).debit, e.debit) << id;
        EXPECT_EQ(all.at(id).credit, e.credit) << id;
        const claims::ClaimMoney m = app::ReadClaimMoney(id);
        EXPECT_EQ(e.credit, claims::Paid(m)) << id;
        // A claim transmitted (debited) owes the rule's balance.
        if (e.debit != rt::Money()) EXPECT_EQ(e.debit - e.credit, claims::Balance(m)) << id;
    }
    EXPECT_EQ(ledger.size(), all.size());
    EXPECT_EQ(ledger.at("24000701").debit, rt::CCur(std::string("7700")));
    EXPECT_EQ(ledger.at("24000701").credit, rt::CCur(std::string("7700")));
}

// The demo keeps the rule: every claim's stored money passes the rule's checks (refund stamps are the
// vouchers', no payment of 0.00 or less), no receipt carries more than its amount, and the denied claim has
// the date of its denial, so that "Denied Claims" lists it.
// Claim Form 2's Parts III and IV of every generation print, line by line, the rule's hospital share of each
// category for a claim in each state (entered never computed, computed never entered, both, a direct filer,
// paid or not); the Parts that read a work table of the window's charges (Part3And4New) too.
TEST_F(ReportFiguresRule, PartsThreeAndFourPrintTheRulesShareOfEachCategory) {
    for (const char* id : kClaims)
        for (int category = 1; category <= 4; ++category)
            // The work rows as the window writes them, under the user the definition is run for.
            Seed("INSERT INTO tbMedRepPart34Charges (IDNum, UserID, Category, Description, Amount) VALUES ('" +
                 std::string(id) + "', '', '" + std::to_string(category) + "', 'line', 100000)");
    for (const char* file : {"Part3And4.rpt", "Part2And3.rpt", "Part2And3_OLD.rpt", "Part3And4_Old.rpt", "Part3And4New.rpt"})
        for (const char* id : kClaims) {
            SCOPED_TRACE(std::string(file) + " " + id);
            const std::array<rt::Money, 4> shares = app::ReadClaimHospitalShares(id);
            // The window prints the Parts for its claim: @STRIDNUM names it.
            report::Application application(conn.get());
            auto r = application.OpenReport(fs::path(MEDICARE_SOURCE_DIR) / "Reports" / file);
            for (const auto& d : r->Def().params)
                if (auto* p = r->FindParameter(d.name))
                    p->SetCurrentValue(rt::UCase(d.name) == "@STRIDNUM" ? rt::Value(std::string(id))
                                                                         : ParameterValue(d, id));
            int lines = 0;
            for (auto rs = conn->Open(r->QueryText()); !rs.IsEOF(); rs.MoveNext(), ++lines) {
                const int line = static_cast<int>(rt::Val(rs.Fields("Line").Text()));
                ASSERT_TRUE(line >= 1 && line <= 4) << "line " << line;
                EXPECT_EQ(rt::Money::FromDouble(rs.Fields("Benefit").ToDouble()), shares[line - 1]) << "line " << line;
                EXPECT_EQ(rt::Money::FromDouble(rs.Fields("Actual").ToDouble() - rs.Fields("Benefit").ToDouble()),
                          rt::Money::FromDouble(rs.Fields("Share").ToDouble()))
                    << "line " << line << ": the patient's share is what the benefit leaves";
            }
            EXPECT_EQ(lines, 4) << "one line per category";
        }
}

// The monthly classification counts a claim entered but never computed at the rule's hospital share: taking the
// claim's entry away lowers the benefit by that share and the claims by one.
TEST_F(ReportFiguresRule, TheClassificationCountsAClaimNeverComputedAtTheRulesShare) {
    const auto totals = [this] {
        std::pair<rt::Money, int> t{};
        for (auto rs = Rows("MedicareClaimsClassification.rpt"); !rs.IsEOF(); rs.MoveNext()) {
            t.first += rt::Money::FromDouble(rs.Fields("HospitalBenefit").ToDouble());
            t.second += static_cast<int>(rs.Fields("Claims").ToDouble());
        }
        return t;
    };
    const rt::Money share = app::ReadClaimMoney("24000098").HospitalShare;
    ASSERT_GT(share, rt::Money()) << "the demo's claim entered and never computed";
    const auto with = totals();
    Seed("DELETE FROM tbMedClaim WHERE IDNum = '24000098'");
    const auto without = totals();
    EXPECT_EQ(with.first - without.first, share);
    EXPECT_EQ(with.second - without.second, 1);
}

TEST_F(ReportFiguresRule, TheDemoKeepsTheRule) {
    std::vector<std::string> faults;
    int claimsChecked = 0;
    for (auto rs = conn->Open("SELECT IDNum FROM Medicare..tbMedPatient UNION SELECT IdNum FROM Medicare..tbMedPayment "
                              "UNION SELECT IDNum FROM Medicare..tbMedDoctors UNION SELECT idnum FROM "
                              "Medicare..tbMedPettyCash");
         !rs.IsEOF(); rs.MoveNext(), ++claimsChecked)
        for (const auto& f : app::ClaimMoneyFaults(rt::Trim(rs.Fields(0).Text()))) faults.push_back(f);
    for (auto rs = conn->Open("SELECT DISTINCT ORNumber FROM Medicare..tbMedPayment WHERE ORNumber IS NOT NULL");
         !rs.IsEOF(); rs.MoveNext())
        for (const auto& f : app::ReceiptMoneyFaults(rs.Fields(0).Text())) faults.push_back(f);
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
    EXPECT_GT(claimsChecked, 50);
    bool denied = false;
    for (auto rs = Rows("PaymentDenied.rpt"); !rs.IsEOF(); rs.MoveNext())
        denied = denied || rt::Trim(rs.Fields("IDNum").Text()) == "23004502";
    EXPECT_TRUE(denied) << "the denied claim 23004502 is not among the denied claims";
}

// After a random cashier's sequences through the payment windows (posts, updates, deletions, refunds,
// doctors' payments, denials, two cashiers' batch gestures), every definition still prints the rule's
// figures for the claims the cashier worked on, and the stored rows still keep the rule: a definition with
// a sum of its own that only the demo's rows happened to agree with fails here.
TEST(ReportFiguresAfterCashier, EveryDefinitionPrintsTheRulesFiguresAfterARandomCashiersSequence) {
    int figures = 0, sequences = 0, changed = 0;
    std::set<std::string> definitionsChecked;
    // What the demo's payments and vouchers hold before any cashier: a sequence that changed nothing
    // checks nothing new.
    const auto moneyRows = [](db::Connection& c) {
        auto rs = c.Open("SELECT (SELECT count(*) FROM Medicare..tbMedPayment), (SELECT sum(Amount) FROM "
                         "Medicare..tbMedPayment), (SELECT count(*) FROM Medicare..tbMedPettyCash), (SELECT "
                         "sum(Payment) FROM Medicare..tbMedDoctors)");
        std::string t;
        for (int i = 0; i < rs.FieldCount(); ++i) t += rs.Fields(i).Text() + "|";
        return t;
    };
    const std::string demo = moneyRows(*testsupport::DemoConnection());
    for (std::uint64_t seed : {3u, 7u, 11u, 19u}) {
        const auto steps = cashiertest::Generate(seed);
        std::vector<std::string> problems;
        const cashiertest::Outcome o = cashiertest::Run(steps, [&](db::Connection& c) {
            figures += CheckEveryDefinition(c, fs::path(MEDICARE_SOURCE_DIR) / "Reports", cashiertest::Claims(),
                                            problems, definitionsChecked);
            for (const auto& id : cashiertest::Claims())
                for (const auto& f : app::ClaimMoneyFaults(id)) problems.push_back(f);
            if (moneyRows(c) != demo) ++changed;
        }).Play();
        ++sequences;
        EXPECT_FALSE(o.failure) << "seed " << seed << ": " << (o.failure ? o.failure->key + ": " + o.failure->detail : "");
        for (const auto& p : problems) ADD_FAILURE() << "seed " << seed << " (" << steps.size() << " gestures): " << p;
    }
    EXPECT_EQ(sequences, 4);
    EXPECT_GE(changed, 3) << "the cashier's sequences left the payments as the demo has them";
    EXPECT_GE(definitionsChecked.size(), 40u);
    EXPECT_GT(figures, 200);
}

} // namespace
} // namespace reportstest
