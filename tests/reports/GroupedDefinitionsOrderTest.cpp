// Every report definition that groups its lines sorts them by its groups first: over data whose dates,
// receipts and names run across the groups, each group (within its enclosing group) is one run of lines, so
// its heading and sub-total print once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/runtime/Text.h"
#include "reports/DefinitionParameters.h"
#include "reports/ReportFixture.h"
#include "reports/frmReportOthers.h"

namespace reportstest {
namespace {

namespace fs = std::filesystem;

class GroupedDefinitions : public ReportFixture<reports::frmReportOthers> {
protected:
    // The four paid claims of March 2024 alternate between two member types by discharge date, payment
    // date, receipt and name (VILLAREAL and CATACUTAN GSIS, BERNARDO and DIMAANO SSS), and receipt
    // OR-900202 over-pays claims of both types out of their order (BERNARDO's, CATACUTAN's, DIMAANO's).
    void Interleave() {
        Seed("UPDATE tbMedPatient SET MemberType = '2' WHERE IDNum IN ('24000701', '24000703')");
        Seed("UPDATE tbMedPatient SET MemberType = '1' WHERE IDNum IN ('24000702', '24000704')");
        Seed("INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
             "('24000702', 2, 'OR-900202', '2024-03-12 00:00:00.000', 500, 0), "
             "('24000704', 1, 'OR-900202', '2024-03-12 00:00:00.000', 7000, 0)");
    }

    // The groups of the definition's query over the seeded demo that print more than once: "group X value
    // V" for each value whose lines are not one run within their enclosing group. Empty when none.
    std::vector<std::string> RepeatedGroups(const fs::path& file, const report::Definition& def,
                                            std::string& failure) {
        report::Application application(conn.get());
        std::unique_ptr<report::Report> r = application.OpenReport(file);
        for (const auto& d : r->Def().params)
            if (auto* p = r->FindParameter(d.name)) p->SetCurrentValue(WholeHistoryValue(d, "24000701"));
        db::Recordset rs;
        try {
            rs = conn->Open(r->QueryText());
        } catch (const std::exception& e) {
            failure = e.what();
            return {};
        }
        std::vector<int> columns;
        for (const auto& g : def.groups) {
            int found = -1;
            for (int i = 0; i < rs.FieldCount(); ++i)
                if (rt::UCase(rs.FieldName(i)) == rt::UCase(g)) found = i;
            if (found < 0) {
                failure = "no column " + g;
                return {};
            }
            columns.push_back(found);
        }
        // Per level: the enclosing groups' values and this level's value of each run seen so far.
        std::vector<std::set<std::vector<std::string>>> seen(columns.size());
        std::vector<std::vector<std::string>> current(columns.size());
        std::vector<std::string> repeated;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<std::string> key;
            for (std::size_t level = 0; level < columns.size(); ++level) {
                key.push_back(rs.Fields(columns[level]).Text());
                if (key == current[level]) continue;
                current[level] = key;
                if (!seen[level].insert(key).second)
                    repeated.push_back("group " + def.groups[level] + " value '" + key.back() + "'");
                // A new run at this level starts new runs below it.
                for (std::size_t below = level + 1; below < columns.size(); ++below) current[below].clear();
            }
        }
        return repeated;
    }
};

TEST_F(GroupedDefinitions, EachGroupPrintsOnceOverLinesOutOfOrder) {
    Interleave();
    std::vector<std::string> problems;
    std::set<std::string> checked;
    for (const auto& e : fs::directory_iterator(fs::path(MEDICARE_SOURCE_DIR) / "Reports")) {
        if (e.path().extension() != ".rpt") continue;
        const auto def = report::LoadDefinition(e.path().string());
        if (def->groups.empty() || def->query.empty()) continue;
        std::string failure;
        const auto repeated = RepeatedGroups(e.path(), *def, failure);
        const std::string name = e.path().filename().string();
        if (!failure.empty()) {
            problems.push_back(name + ": " + failure);
            continue;
        }
        checked.insert(name);
        for (const auto& r : repeated) problems.push_back(name + ": " + r + " prints more than once");
    }
    for (const auto& p : problems) ADD_FAILURE() << p;
    for (const char* must : {"PHICAccountReport.rpt", "PaymentRegisterByDate.rpt", "PaymentRegister.rpt",
                             "PaymentRegisterAll.rpt", "RefundablePerOR.rpt"})
        EXPECT_TRUE(checked.count(must)) << must << " was not checked";
    EXPECT_GE(checked.size(), 40u);
}

} // namespace
} // namespace reportstest
