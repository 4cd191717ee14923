// A claim's money from one rule on both engines: the claims rule's formulas as SQL (over db::SqlMoney) give
// the program's figures (over rt::Money) to the ten-thousandth, and the scalar functions fn_ClaimAmount ...
// fn_ClaimListStatus (and a doctor's fee's fn_DoctorFeeNet and fn_DoctorFeeTax) and the program's reader give,
// over the same stored rows, what the claims rule gives on the embedded engine and on the tests' database
// server alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "claims/ClaimMoney.h"
#include "claims/MoneyText.h"
#include "platform/db/DbFixture.h"
#include "platform/db/Engine.h"
#include "platform/db/Quote.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlMoney.h"
#include "procs/ClaimMoneyRead.h"

namespace {

using claims::PaymentStatus;
using claimstest::M;
using rt::Value;

class ClaimMoneyOnBoth : public dbtest::BothBackends {
protected:
    void SetUp() override {
        dbtest::BothBackends::SetUp();
        if (IsSkipped()) return;
        engine = OpenEngine(db::EmbeddedSchema());
    }
    const char* Where() const { return OnServer() ? "server" : "embedded"; }
    std::unique_ptr<db::Engine> engine;
};

// ---- the formulas: SQL and C++ over the same totals ----

// Totals in ten-thousandths, in the order of claims::ClaimTotals.
struct Totals {
    std::int64_t hospital, doctors, amount, tax, doctorsPaid, refunded;
};

claims::ClaimMoney ProgramTotals(const Totals& t) {
    const auto u = rt::Money::FromUnits;
    return {u(t.hospital), u(t.doctors), u(t.amount), u(t.tax), u(t.doctorsPaid), u(t.refunded)};
}

claims::ClaimTotals<db::SqlMoney> SqlTotals() {
    const auto c = db::SqlMoney::Units;
    return {c("M.H"), c("M.D"), c("M.A"), c("M.T"), c("M.P"), c("M.R")};
}

std::string StatusText(PaymentStatus s) {
    return db::Quote(claims::StatusCaption(s));
}

TEST_P(ClaimMoneyOnBoth, TheRulesFormulasInSqlGiveTheProgramsFigures) {
    // Halves of a centavo (50 ten-thousandths) on both sides of zero, a hair either side of them, binary
    // fractions (0.1 + 0.2), nothing at all and amounts of millions.
    const Totals cases[] = {
        {62000000, 15000000, 60760000, 1240000, 15000000, 0},     // paid in full
        {62000000, 0, 90000000, 0, 0, 8000000},                   // over-paid, partly refunded
        {1000000, 0, 1100000, 0, 0, 500000},                      // refunded more than the over-payment
        {1000050, 0, 1000000, 0, 0, 0},                           // claim 100.005 against 100.00
        {1000049, 0, 1000000, 0, 0, 0},                           // 100.0049: paid as shown
        {1000000, 0, 1000050, 0, 0, 0},                           // over-paid by half a centavo
        {1000000, 0, 1000049, 0, 0, 0},                           // paid a hair over: as shown, in full
        {-50, 0, 0, 0, 0, 0},                                     // a negative half centavo
        {-49, 0, -150, 0, 0, 0},                                  //
        {3000, 0, 1000, 2000, 0, 0},                              // 0.3 against 0.1 + 0.2
        {0, 0, 0, 0, 0, 0},                                       // nothing stored
        {123456789012, 98765432109, 200000000000, 1, 22222222222, 7},
    };
    const auto m = SqlTotals();
    struct Formula {
        const char* name;
        std::string sql;
        rt::Money (*program)(const claims::ClaimMoney&);
    };
    const std::vector<Formula> formulas = {
        {"claim", claims::ClaimedOf(m).UnitsSql(), claims::Claimed},
        {"paid", claims::PaidOf(m).UnitsSql(), claims::Paid},
        {"balance", claims::BalanceOf(m).UnitsSql(), claims::Balance},
        {"over-payment", claims::OverPaymentOf(m).UnitsSql(), claims::OverPayment},
        {"refundable", claims::RefundableOf(m).UnitsSql(), claims::Refundable},
    };
    const std::string status = claims::StatusBy(m, StatusText);
    std::string select = "SELECT " + status;
    for (const auto& f : formulas) select += ", " + f.sql;
    select += " FROM (SELECT ?1 AS H, ?2 AS D, ?3 AS A, ?4 AS T, ?5 AS P, ?6 AS R) M";
    for (const auto& t : cases) {
        const claims::ClaimMoney program = ProgramTotals(t);
        SCOPED_TRACE(std::string(Where()) + ": claim " + rt::PlainNumber(claims::Claimed(program)) + ", paid " +
                     rt::PlainNumber(claims::Paid(program)));
        std::vector<Value> params;
        for (std::int64_t u : {t.hospital, t.doctors, t.amount, t.tax, t.doctorsPaid, t.refunded})
            params.emplace_back(u);
        const std::vector<db::SqlType> types = {db::SqlType::Text, db::SqlType::Integer, db::SqlType::Integer,
                                                db::SqlType::Integer, db::SqlType::Integer, db::SqlType::Integer};
        auto rs = engine->Query(select, params, &types);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Fields(0).Text(), claims::StatusCaption(claims::StatusOf(program)));
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            const Value got = rs.Fields(static_cast<int>(i + 1));
            ASSERT_NE(got.AsInteger(), nullptr) << formulas[i].name << " gave " << got.Text();
            EXPECT_EQ(rt::Money::FromUnits(*got.AsInteger()), formulas[i].program(program)) << formulas[i].name;
        }
    }
}

// ---- the functions over stored rows ----

struct Doctor {
    const char* share;
    const char* paid; // nullptr: none recorded
};
struct Payment {
    const char* amount, *tax;
};

struct ClaimCase {
    const char* name;
    const char* idNum;
    const char* computed;  // the computation's four categories summed into the first; nullptr: none
    const char* asClaimed; // the hospital's claim of the claim row; nullptr: no row (its actual charges and
                           // outside purchases are 9,999.99 more: never the hospital's claim)
    std::vector<Doctor> doctors;
    std::vector<Payment> payments;
    std::vector<const char*> vouchers;
    // what the rule must give (the program's figures are also compared, every one)
    const char* balance;
    PaymentStatus status;
    // the clerk who saved the computation row, with a bill of 5,000.00 on it; nullptr: a row the entry
    // started (no clerk, no bill)
    const char* clerk = nullptr;
};

const std::vector<ClaimCase>& Claims() {
    static const std::vector<ClaimCase> cases = {
        {"paid in full, tax and a doctor", "24000701", "6200", nullptr, {{"1500", "1500"}}, {{"6076", "124"}}, {},
         "0", PaymentStatus::FullyPaid},
        {"over-paid, a voucher refunded part", "24000703", "6200", nullptr, {}, {{"9000", "0"}}, {"800"}, "-2800",
         PaymentStatus::OverPaid},
        {"refunded more than over-paid", "24000705", "100", nullptr, {}, {{"110", "0"}}, {"50"}, "-10",
         PaymentStatus::OverPaid},
        {"under-paid, two doctors, one unpaid", "24000704", "3255", "99", {{"1500", nullptr}, {"5745", "2000"}},
         {{"2500", "50"}, {"1000", "0"}}, {}, "4950", PaymentStatus::UnderPaid},
        {"direct filer without a computation", "24000777D", nullptr, "18500", {}, {{"18000", "0"}}, {}, "500",
         PaymentStatus::UnderPaid},
        {"direct filer whose hospital claims nothing", "24000776D", nullptr, "0", {{"0", nullptr}}, {}, {}, "0",
         PaymentStatus::FullyPaid},
        {"direct filer, lower-case d", "24000778d", nullptr, "2000", {}, {}, {}, "2000", PaymentStatus::UnderPaid},
        {"direct filer with a computation", "24000779D", "1200", "18500", {}, {{"1200", "0"}}, {}, "0",
         PaymentStatus::FullyPaid},
        {"not a direct filer, entered but never computed", "24000780", nullptr, "5000", {}, {}, {}, "5000",
         PaymentStatus::UnderPaid},
        {"entered, the row the entry started computes nothing", "24000785", "0", "16560", {}, {{"16229", "331"}}, {},
         "0", PaymentStatus::FullyPaid},
        {"entered, a clerk computed a share of nothing", "24000786", "0", "3000", {}, {}, {}, "0",
         PaymentStatus::FullyPaid, "CLERK"},
        {"entered and computed", "24000787", "4000", "3000", {}, {{"3000", "0"}}, {}, "1000", PaymentStatus::UnderPaid,
         "CLERK"},
        {"half a centavo over the payment", "24000781", "100.005", nullptr, {}, {{"100", "0"}}, {}, "0.005",
         PaymentStatus::UnderPaid},
        {"less than half a centavo over", "24000782", "100.0049", nullptr, {}, {{"100", "0"}}, {}, "0.0049",
         PaymentStatus::FullyPaid},
        {"paid half a centavo over", "24000783", "100", nullptr, {}, {{"100.005", "0"}}, {}, "-0.005",
         PaymentStatus::OverPaid},
        {"binary fractions paid in full", "24000784", "0.3", nullptr, {}, {{"0.1", "0"}, {"0.2", "0"}}, {}, "0",
         PaymentStatus::FullyPaid},
        {"no rows at all", "99999999", nullptr, nullptr, {}, {}, {}, "0", PaymentStatus::FullyPaid},
    };
    return cases;
}

// The rule over a case's rows as the program adds them up: the hospital share the reader must choose.
claims::ClaimMoney RuleTotals(const ClaimCase& k) {
    claims::ClaimRecord r;
    r.IdNum = k.idNum;
    // The computation's where it holds the claim (claims something, or a clerk saved it over a bill), else
    // the entry's claim, else the computation's as it stands.
    if (k.computed && (M(k.computed) != rt::Money() || k.clerk))
        r.HospitalShare = M(k.computed);
    else if (k.asClaimed)
        r.HospitalShare = M(k.asClaimed);
    else if (k.computed)
        r.HospitalShare = M(k.computed);
    for (const auto& d : k.doctors) r.Doctors.push_back({M(d.share), d.paid ? M(d.paid) : rt::Money()});
    for (const auto& p : k.payments) r.Payments.push_back({M(p.amount), M(p.tax), std::nullopt});
    for (const char* v : k.vouchers) r.Vouchers.push_back(M(v));
    return claims::Totals(r);
}

void Store(db::Engine& e, const ClaimCase& k) {
    const Value id(k.idNum);
    const Value zero(rt::Money{});
    if (k.computed)
        e.Exec("INSERT INTO main.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES (?1, ?2, ?3, "
               "?3, NULL)",
               {id, Value(M(k.computed)), zero});
    if (k.computed && k.clerk)
        e.Exec("UPDATE main.tbMedActual SET UserID = ?2, ActualRoomBoard = 5000 WHERE IDNum = ?1", {id, Value(k.clerk)});
    if (k.asClaimed)
        e.Exec("INSERT INTO main.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, "
               "ActualOutside, HospitalClaimRoomBoard, HospitalClaimDrug, HospitalClaimOthers, HospitalClaimOR, "
               "HospitalClaimOutside) VALUES (?1, ?4, ?3, ?3, NULL, ?4, ?2, ?3, ?3, NULL, ?4)",
               {id, Value(M(k.asClaimed)), zero, Value(M(k.asClaimed) + M("9999.99"))});
    int n = 0;
    for (const auto& d : k.doctors)
        e.Exec("INSERT INTO main.tbMedDoctors (IDNum, DocCode, MedicarePF, Payment) VALUES (?1, ?2, ?3, ?4)",
               {id, Value("D00" + std::to_string(++n)), Value(M(d.share)), d.paid ? Value(M(d.paid)) : Value()});
    n = 0;
    for (const auto& p : k.payments) {
        ++n;
        e.Exec("INSERT INTO main.tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount, Tax) VALUES (?1, ?2, ?3, ?4, "
               "?5)",
               {id, Value(n), Value("OR-" + std::to_string(n)), Value(M(p.amount)), Value(M(p.tax))});
    }
    for (const char* v : k.vouchers)
        e.Exec("INSERT INTO main.tbMedPettyCash (idnum, ORNumber, RefundAmount) VALUES (?1, 'OR-1', ?2)",
               {id, Value(M(v))});
}

TEST_P(ClaimMoneyOnBoth, TheFunctionsGiveTheRulesFiguresOverTheStoredRows) {
    for (const auto& k : Claims()) Store(*engine, k);
    struct Function {
        const char* name;
        rt::Money (*program)(const claims::ClaimMoney&);
    };
    const Function amounts[] = {
        {"fn_ClaimAmount", claims::Claimed},
        {"fn_ClaimHospitalShare", [](const claims::ClaimMoney& m) { return m.HospitalShare; }},
        {"fn_ClaimDoctorsShares", [](const claims::ClaimMoney& m) { return m.DoctorsShares; }},
        {"fn_ClaimPaid", claims::Paid},
        {"fn_ClaimBalance", claims::Balance},
        {"fn_ClaimOverPayment", claims::OverPayment},
        {"fn_ClaimRefunded", [](const claims::ClaimMoney& m) { return m.Refunded; }},
        {"fn_ClaimRefundable", claims::Refundable},
    };
    const std::vector<db::SqlType> money = {db::SqlType::Money}, text = {db::SqlType::Text};
    for (const auto& k : Claims()) {
        SCOPED_TRACE(std::string(Where()) + ": " + k.name);
        const claims::ClaimMoney rule = RuleTotals(k);
        EXPECT_EQ(claims::Balance(rule), M(k.balance)) << "the case's own figure";
        EXPECT_EQ(claims::StatusOf(rule), k.status) << "the case's own figure";
        // The number as the windows send it, blanks around it.
        for (const std::string& sent : {std::string(k.idNum), " " + std::string(k.idNum) + "  "}) {
            for (const auto& f : amounts) {
                auto rs = engine->Query(std::string("SELECT ") + f.name + "(?1)", {Value(sent)}, &money);
                ASSERT_FALSE(rs.IsEOF()) << f.name;
                EXPECT_EQ(rs.Fields(0).ToMoney(), f.program(rule)) << f.name << "('" << sent << "')";
            }
            auto rs = engine->Query("SELECT fn_ClaimStatus(?1), fn_ClaimListStatus(?1)", {Value(sent)}, &text);
            EXPECT_EQ(rs.Fields(0).Text(), claims::StatusCaption(claims::StatusOf(rule)));
            EXPECT_EQ(rs.Fields(1).Text(), claims::ListStatusCaption(claims::StatusOf(rule)));
        }
        // The program's reader and the one-row procedure read the same totals.
        const claims::ClaimMoney read = db::ReadClaimMoney(*engine, k.idNum);
        EXPECT_EQ(read.HospitalShare, rule.HospitalShare);
        EXPECT_EQ(read.DoctorsShares, rule.DoctorsShares);
        EXPECT_EQ(read.PaymentsAmount, rule.PaymentsAmount);
        EXPECT_EQ(read.PaymentsTax, rule.PaymentsTax);
        EXPECT_EQ(read.DoctorsPaid, rule.DoctorsPaid);
        EXPECT_EQ(read.Refunded, rule.Refunded);
        // As a report definition calls them, through the translator.
        auto shown = engine->RunStatement("Select Medicare.dbo.fn_ClaimBalance('" + std::string(k.idNum) +
                                          "') as Balance, Medicare.dbo.fn_ClaimListStatus('" + std::string(k.idNum) +
                                          "') as Status");
        ASSERT_FALSE(shown.IsEOF());
        EXPECT_EQ(shown.Fields("Balance").ToMoney(), claims::Balance(rule));
        EXPECT_EQ(shown.Fields("Status").Text(), claims::ListStatusCaption(claims::StatusOf(rule)));
        auto one = engine->RunStatement("EXEC Medic_GetClaimMoney '" + std::string(k.idNum) + "'");
        ASSERT_FALSE(one.IsEOF());
        EXPECT_EQ(one.Fields("Balance").ToMoney(), claims::Balance(rule));
        EXPECT_EQ(one.Fields("Refundable").ToMoney(), claims::Refundable(rule));
        EXPECT_EQ(one.Fields("Status").Text(), claims::StatusCaption(claims::StatusOf(rule)));
        // The shares a payment allocates, by category, add up to the same hospital share (the stored
        // computation puts it all on room and board; the entry's on room and board too).
        auto shares = engine->RunStatement("EXEC Medic_GetClaimHospitalShares '" + std::string(k.idNum) + "'");
        ASSERT_FALSE(shares.IsEOF());
        rt::Money byCategory;
        for (const char* c : {"RoomBoard", "Drug", "Others", "OR"}) byCategory += shares.Fields(c).ToMoney();
        EXPECT_EQ(byCategory, rule.HospitalShare);
        EXPECT_EQ(shares.Fields("RoomBoard").ToMoney(), rule.HospitalShare);
        // As the Parts of the daily reports read one category within a statement.
        auto room = engine->Query("SELECT " + db::ClaimHospitalShareSql("?1", "RoomBoard") + " AS R",
                                  {Value(k.idNum)}, &money);
        EXPECT_EQ(room.Fields("R").IsNull() ? rt::Money() : room.Fields("R").ToMoney(), rule.HospitalShare);
    }
}

// No claim number (null or blank) is no claim: zeros and paid in full, as for a claim with nothing stored.
TEST_P(ClaimMoneyOnBoth, NoClaimNumberIsAClaimWithNothingStored) {
    Store(*engine, {"a claim numbered blank", "", "500", nullptr, {}, {}, {}, "500", PaymentStatus::UnderPaid});
    const std::vector<db::SqlType> types = {db::SqlType::Money, db::SqlType::Text};
    for (const Value& sent : {Value(), Value(""), Value("   ")}) {
        auto rs = engine->Query("SELECT fn_ClaimBalance(?1), fn_ClaimStatus(?1)", {sent}, &types);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Fields(0).IsNull() ? rt::Money() : rs.Fields(0).ToMoney(), rt::Money()) << Where();
        EXPECT_EQ(rs.Fields(1).Text(), "Fully Paid") << Where();
    }
    EXPECT_EQ(claims::Balance(db::ReadClaimMoney(*engine, "")), rt::Money()) << Where();
}

// A doctor's fee paid: fn_DoctorFeeNet and fn_DoctorFeeTax over the doctor's stored row, as a report definition
// calls them, give the rule's net and tax (the row's Net, the payment where none was kept, nothing without a
// payment; the tax Payment - Net), and the two add up to the payment.
TEST_P(ClaimMoneyOnBoth, TheDoctorsFeeFunctionsGiveTheRulesNetAndTaxOverTheStoredRow) {
    struct Fee {
        const char* doctor;
        const char* payment; // nullptr: null
        const char* net;
        const char* ruleNet; // the case's own figures
        const char* ruleTax;
    };
    const Fee fees[] = {
        {"D001", "1120", "1020", "1020", "100"},       {"D002", "1120", "995", "995", "125"},
        {"D003", "1500", "1366.07", "1366.07", "133.93"}, {"D004", "1500", nullptr, "1500", "0"},
        {"D005", "1120", "0", "1120", "0"},           {"D006", "0", "0", "0", "0"},
        {"D007", nullptr, nullptr, "0", "0"},         {"D008", nullptr, "1366.07", "0", "0"},
        {"D009", "0.1", "0.07", "0.07", "0.03"},
    };
    const auto optional = [](const char* v) { return v ? std::optional<rt::Money>(M(v)) : std::nullopt; };
    for (const Fee& f : fees)
        engine->Exec("INSERT INTO main.tbMedDoctors (IDNum, DocCode, Payment, Net) VALUES ('FEE', ?1, ?2, ?3)",
                     {Value(f.doctor), f.payment ? Value(M(f.payment)) : Value(), f.net ? Value(M(f.net)) : Value()});
    for (const Fee& f : fees) {
        SCOPED_TRACE(std::string(Where()) + ": " + f.doctor);
        const rt::Money net = claims::DoctorFeeNet(optional(f.payment), optional(f.net));
        const rt::Money tax = claims::DoctorFeeTax(optional(f.payment), optional(f.net));
        EXPECT_EQ(net, M(f.ruleNet)) << "the case's own figure";
        EXPECT_EQ(tax, M(f.ruleTax)) << "the case's own figure";
        EXPECT_EQ(net + tax, optional(f.payment).value_or(rt::Money()));
        auto rs = engine->RunStatement("Select Medicare.dbo.fn_DoctorFeeNet(D.Payment, D.Net) as Net, "
                                       "Medicare.dbo.fn_DoctorFeeTax(D.Payment, D.Net) as Tax from "
                                       "Medicare..tbMedDoctors D where D.IDNum = 'FEE' and D.DocCode = '" +
                                       std::string(f.doctor) + "'");
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Fields("Net").ToMoney(), net);
        EXPECT_EQ(rs.Fields("Tax").ToMoney(), tax);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ClaimMoneyOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace
