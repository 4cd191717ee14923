#pragma once
// The check that every report definition printing a claim's amount, what was paid, the balance, a refund or
// an over-payment prints the claims rule's figure (claim = hospital share + doctors' shares, paid = amounts +
// tax + doctors' payments, balance = claim - paid, refunds the vouchers'), on whatever database the
// connection holds: the demo as laid down, or the demo after a cashier's gestures.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/QueriesPayment.h"
#include "claims/ClaimMoney.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "reports/DefinitionParameters.h"

namespace reportstest {

// The columns that print one of the rule's figures, and the figure.
using Figure = std::function<rt::Money(const claims::ClaimMoney&)>;
inline const std::map<std::string, Figure>& FigureColumns() {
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
        {"OVERPAYMENT", claims::OverPayment},
        {"REFUNDED", [](const claims::ClaimMoney& m) { return m.Refunded; }},
        {"REFUNDAMOUNT", [](const claims::ClaimMoney& m) { return m.Refunded; }},
        {"REFUNDABLE", claims::Refundable},
        {"ADJUSTMENT", [](const claims::ClaimMoney& m) { return -claims::Balance(m); }},
    };
    return columns;
}

// The refund columns: a definition that sums one (sum(RefundAmount) in a section) must count each claim once.
inline bool IsRefundColumn(const std::string& upperName) {
    return upperName == "REFUNDED" || upperName == "REFUNDAMOUNT";
}

// Which figure column is the claim, which what was paid and which the balance of a line, for the line's
// own arithmetic.
inline bool IsClaimColumn(const std::string& n) {
    return n == "CLAIM" || n == "CLAIMED" || n == "TOTALCLAIM";
}
inline bool IsPaidColumn(const std::string& n) {
    return n == "PAID" || n == "PAYMENTS";
}

// Runs the definition's query with the parameters of the whole history (and the claim, for a per-claim
// definition) and checks every rule figure of every claim row. Answers the number of figures checked.
inline int CheckDefinition(db::Connection& conn, const std::filesystem::path& file, const std::string& idNum,
                           std::vector<std::string>& problems, bool sumsRefunds = false) {
    report::Application application(&conn);
    std::unique_ptr<report::Report> r = application.OpenReport(file);
    for (const auto& d : r->Def().params)
        if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(WholeHistoryValue(d, idNum));
    db::Recordset rs;
    try {
        rs = conn.Open(r->QueryText());
    } catch (const std::exception& e) {
        problems.push_back(file.filename().string() + ": its query fails: " + e.what());
        return 0;
    }
    int idColumn = -1, claimColumn = -1, paidColumn = -1, balanceColumn = -1, refundColumn = -1;
    std::vector<std::pair<int, const Figure*>> figures;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const std::string name = rt::UCase(rs.FieldName(i));
        if (name == "IDNUM") idColumn = i;
        auto f = FigureColumns().find(name);
        if (f == FigureColumns().end()) continue;
        figures.push_back({i, &f->second});
        if (IsClaimColumn(name)) claimColumn = i;
        if (IsPaidColumn(name)) paidColumn = i;
        if (name == "BALANCE") balanceColumn = i;
        if (IsRefundColumn(name)) refundColumn = i;
    }
    if (idColumn < 0 || figures.empty()) return 0;
    const std::string where = file.filename().string();
    const auto printedAt = [&rs](int column) {
        const rt::Value& v = rs.Fields(column);
        return v.IsNull() ? rt::Money() : v.ToMoney().Rounded(2, rt::Money::Halves::AwayFromZero);
    };
    int checked = 0;
    std::map<std::string, rt::Money> refundsSummed;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string id = rt::Trim(rs.Fields(idColumn).Text());
        const claims::ClaimMoney m = app::ReadClaimMoney(id);
        for (const auto& [column, figure] : figures) {
            const rt::Money printed = printedAt(column);
            const rt::Money rule = (*figure)(m).Rounded(2, rt::Money::Halves::AwayFromZero);
            ++checked;
            if (printed != rule)
                problems.push_back(where + ", claim " + id + ": " + rs.FieldName(column) + " prints " +
                                   rt::Format(printed, "0.00") + ", the rule gives " + rt::Format(rule, "0.00"));
        }
        // The line adds up as printed.
        if (claimColumn >= 0 && paidColumn >= 0 && balanceColumn >= 0 &&
            printedAt(claimColumn) - printedAt(paidColumn) != printedAt(balanceColumn))
            problems.push_back(where + ", claim " + id + ": " + rt::Format(printedAt(claimColumn), "0.00") + " - " +
                               rt::Format(printedAt(paidColumn), "0.00") + " is printed as " +
                               rt::Format(printedAt(balanceColumn), "0.00"));
        if (refundColumn >= 0) refundsSummed[id] += printedAt(refundColumn);
    }
    // A total of the refunds counts each claim's refund once.
    if (sumsRefunds && refundColumn >= 0)
        for (const auto& [id, summed] : refundsSummed) {
            const rt::Money vouchers = app::ReadClaimMoney(id).Refunded;
            if (summed != vouchers)
                problems.push_back(where + ", claim " + id + ": its refunds add up to " + rt::Format(summed, "0.00") +
                                   ", its vouchers refunded " + rt::Format(vouchers, "0.00"));
        }
    return checked;
}

// Every definition of the program's Reports/ folder that reads a claim's figures or its payments, checked
// for each of `claims` where it prints one claim. Answers the number of figures checked; `checked` names the
// definitions that printed at least one.
inline int CheckEveryDefinition(db::Connection& conn, const std::filesystem::path& reportsFolder,
                                const std::vector<std::string>& claims, std::vector<std::string>& problems,
                                std::set<std::string>& checked) {
    namespace fs = std::filesystem;
    int figures = 0;
    for (const auto& e : fs::directory_iterator(reportsFolder)) {
        if (e.path().extension() != ".rpt") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        if (body.find("fn_Claim") == std::string::npos && body.find("tbMedPayment") == std::string::npos &&
            body.find("tbMedPettyCash") == std::string::npos)
            continue;
        const std::string upper = rt::UCase(body);
        const bool sumsRefunds = upper.find("SUM(REFUNDAMOUNT)") != std::string::npos ||
                                 upper.find("SUM(REFUNDED)") != std::string::npos;
        bool perClaim = false;
        {
            report::Application application(&conn);
            const auto opened = application.OpenReport(e.path());
            for (const auto& d : opened->Def().params)
                perClaim = perClaim || PerClaimParameter(rt::UCase(d.name));
        }
        const std::vector<std::string> ids = perClaim ? claims : std::vector<std::string>{""};
        for (const auto& id : ids) {
            const int n = CheckDefinition(conn, e.path(), id, problems, sumsRefunds);
            if (n > 0) checked.insert(e.path().filename().string());
            figures += n;
        }
    }
    return figures;
}

} // namespace reportstest
