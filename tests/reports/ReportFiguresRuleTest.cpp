// Every report definition that prints a claim's amount, what was paid or the balance, run over the demo
// hospital: each figure it prints for a claim is the claims rule's (claim = hospital share + doctors'
// shares, paid = amounts + tax + doctors' payments, balance = claim - paid). A definition that counts
// the payments' net amounts only, or leaves the doctors out, fails here by file, claim and column.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "platform/report/Report.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "reports/ReportFixture.h"
#include "reports/frmReportOthers.h"

namespace reportstest {
namespace {

namespace fs = std::filesystem;

// The demo's claims a per-claim definition is printed for: paid in full with a doctor, paid in full,
// over-paid and refunded in part, unpaid, a direct filer, a claim on a transmittal.
const char* const kClaims[] = {"24000701", "24000702", "24000703", "24000704", "24000777D", "23004410"};

// The columns that print one of the rule's figures, and the figure.
using Figure = std::function<rt::Money(const claims::ClaimMoney&)>;
const std::map<std::string, Figure>& FigureColumns() {
    static const std::map<std::string, Figure> columns = {
        {"CLAIM", claims::Claimed},
        {"CLAIMED", claims::Claimed},
        {"TOTALCLAIM", claims::Claimed},
        {"HOSPITALCLAIM", [](const claims::ClaimMoney& m) { return m.HospitalShare; }},
        {"PROFESSIONALFEE", [](const claims::ClaimMoney& m) { return m.DoctorsShares; }},
        {"PAID", claims::Paid},
        {"PAYMENTS", claims::Paid},
        {"BALANCE", claims::Balance},
        {"OVERPAID", [](const claims::ClaimMoney& m) { return -claims::Balance(m); }},
        {"ADJUSTMENT", [](const claims::ClaimMoney& m) { return -claims::Balance(m); }},
    };
    return columns;
}

bool PerClaim(const std::string& name) {
    for (const char* p : {"@IDNUM", "ADMNUMBER", "@STRIDNO"})
        if (name == p) return true;
    return false;
}

class ReportFiguresRule : public ReportFixture<reports::frmReportOthers> {
protected:
    // The value a parameter gets: the whole demo history for a period, every member type, the claim
    // for a per-claim definition.
    static rt::Value ParameterValue(const report::ParamDef& d, const std::string& idNum) {
        const std::string n = rt::UCase(d.name);
        auto has = [&](const char* part) { return n.find(part) != std::string::npos; };
        if (PerClaim(n)) return rt::Value(idNum);
        if (d.type == report::ParamType::Number) {
            if (has("YEAR")) return rt::Value(2024.0);
            return d.defaultValue.IsNull() ? rt::Value(1.0) : d.defaultValue;
        }
        if (has("START")) {
            if (d.type == report::ParamType::Date) return rt::Value(rt::DateTime::FromParts(2000, 1, 1));
            return rt::Value(std::string("01/01/2000"));
        }
        if (has("END")) {
            if (d.type == report::ParamType::Date) return rt::Value(rt::DateTime::FromParts(2030, 12, 31));
            return rt::Value(std::string("12/31/2030"));
        }
        if (has("YEAR")) return rt::Value(std::string("2024"));
        if (has("AGENCY")) return rt::Value(std::string("ALL"));
        if (has("MEMBERTYPE") || has("MEDTYPE")) return rt::Value(std::string("0"));
        if (has("ORNUMBER")) return rt::Value(std::string("OR-900202"));
        if (!d.defaultValue.IsNull()) return d.defaultValue;
        return rt::Value(std::string(""));
    }

    // Runs the definition's query with its parameters and checks every rule figure of every claim row.
    // Answers the number of figures checked.
    int CheckDefinition(const fs::path& file, const std::string& idNum, std::vector<std::string>& problems) {
        report::Application application(conn.get());
        std::unique_ptr<report::Report> r = application.OpenReport(file);
        for (const auto& d : r->Def().params)
            if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(ParameterValue(d, idNum));
        db::Recordset rs;
        try {
            rs = conn->Open(r->QueryText());
        } catch (const std::exception& e) {
            problems.push_back(file.filename().string() + ": its query fails: " + e.what());
            return 0;
        }
        int idColumn = -1;
        std::vector<std::pair<int, const Figure*>> figures;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const std::string name = rt::UCase(rs.FieldName(i));
            if (name == "IDNUM") idColumn = i;
            auto f = FigureColumns().find(name);
            if (f != FigureColumns().end()) figures.push_back({i, &f->second});
        }
        if (idColumn < 0 || figures.empty()) return 0;
        int checked = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const std::string id = rt::Trim(rs.Fields(idColumn).Text());
            const claims::ClaimMoney m = app::ReadClaimMoney(id);
            for (const auto& [column, figure] : figures) {
                const rt::Value& v = rs.Fields(column);
                const rt::Money printed = v.IsNull() ? rt::Money() : v.ToMoney().Rounded(2, rt::Money::Halves::AwayFromZero);
                const rt::Money rule = (*figure)(m).Rounded(2, rt::Money::Halves::AwayFromZero);
                ++checked;
                if (printed != rule)
                    problems.push_back(file.filename().string() + ", claim " + id + ": " + rs.FieldName(column) +
                                       " prints " + rt::Format(printed, "0.00") + ", the rule gives " +
                                       rt::Format(rule, "0.00"));
            }
        }
        return checked;
    }
};

TEST_F(ReportFiguresRule, EveryDefinitionPrintsTheRulesClaimPaidAndBalance) {
    std::vector<std::string> problems;
    std::set<std::string> definitionsChecked;
    int figures = 0;
    for (const auto& e : fs::directory_iterator(fs::path(MEDICARE_SOURCE_DIR) / "Reports")) {
        if (e.path().extension() != ".rpt") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        // Only the definitions that read a claim's payments or its figures.
        const std::string body = text.str();
        if (body.find("fn_Claim") == std::string::npos && body.find("tbMedPayment") == std::string::npos) continue;
        bool perClaim = false;
        {
            report::Application application(conn.get());
            const auto opened = application.OpenReport(e.path());
            for (const auto& d : opened->Def().params)
                perClaim = perClaim || PerClaim(rt::UCase(d.name));
        }
        std::vector<std::string> ids = perClaim ? std::vector<std::string>(std::begin(kClaims), std::end(kClaims))
                                                : std::vector<std::string>{""};
        for (const auto& id : ids) {
            const int n = CheckDefinition(e.path(), id, problems);
            if (n > 0) definitionsChecked.insert(e.path().filename().string());
            figures += n;
        }
    }
    for (const auto& p : problems) ADD_FAILURE() << p;
    // The aging, register, balance and payment-status lists and the letters: about fifty definitions print
    // one of the figures for a claim.
    EXPECT_GE(definitionsChecked.size(), 40u) << definitionsChecked.size() << " definitions checked";
    EXPECT_GT(figures, 200);
    for (const char* must : {"AgingReport.rpt", "AgingReportAllByYear.rpt", "Dailymedicarereceivable.rpt", "AgingReportByRange.rpt",
                             "UnderPaidReport.rpt", "PHICOutStandingBalance.rpt", "ReportReasonUnderpayment.rpt"})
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

} // namespace
} // namespace reportstest
