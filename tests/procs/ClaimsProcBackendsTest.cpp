// The claim procedures a window sends, run on the embedded engine and on the tests' database server alike,
// over the program's schema.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/DbFixture.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"

namespace {

class ClaimProcsOnBoth : public dbtest::BothBackends {
protected:
    void SetUp() override {
        dbtest::BothBackends::SetUp();
        if (IsSkipped()) return;
        engine = OpenEngine(db::EmbeddedSchema());
    }
    // Every row of a query, its columns joined by '|' ("NULL" for null).
    std::vector<std::string> Rows(const std::string& sql) {
        auto rs = engine->Query(sql);
        std::vector<std::string> out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row += (i ? "|" : "") + (rs.Fields(i).IsNull() ? std::string("NULL") : rs.Fields(i).Text());
            out.push_back(row);
        }
        return out;
    }
    std::unique_ptr<db::Engine> engine;
};

// Medic_ReSlashing makes one working row of each charge line of the bill: rows of one item and centre whose
// reference number is missing or empty are one line, whose reference number is '' as the tagging window
// writes it; another reference number is a line of its own; a doctor's fee line is none; the earlier
// working rows of the admission go, another admission's stay.
TEST_P(ClaimProcsOnBoth, ReSlashingMakesOneWorkingRowOfEachChargeLine) {
    engine->Exec("INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, LocationID) "
                 "VALUES ('24000123', 'LB', 'CBC', 300, 1, NULL, 'L1'), ('24000123', 'LB', 'CBC', 300, 1, '', 'L1'), "
                 "('24000123', 'LB', 'CBC', 250, 1, 'R-7', 'L1'), ('24000123', 'MD', 'D001', 5000, 1, NULL, NULL), "
                 "('24000999', 'LB', 'CBC', 100, 1, NULL, 'L1')");
    engine->Exec("INSERT INTO main.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, isCompensable) "
                 "VALUES ('24000123', 'OLD', 'XRAY', 'XR', '', 1), ('24000999', 'OLD', 'CBC', 'LB', '', 1)");
    engine->RunStatement("EXEC Medicare..Medic_ReSlashing '24000123', 'CLERK'");
    EXPECT_EQ(Rows("SELECT UserID, Code, RevenueID, RefNum, Amount, Quantity FROM main.Medic_DumpCompensable "
                   "WHERE IDNum = '24000123' ORDER BY RefNum"),
              (std::vector<std::string>{"CLERK|CBC|LB||600|2", "CLERK|CBC|LB|R-7|250|1"}))
        << (OnServer() ? "server" : "embedded");
    EXPECT_EQ(Rows("SELECT UserID FROM main.Medic_DumpCompensable WHERE IDNum = '24000999'"),
              std::vector<std::string>{"OLD"});
}

INSTANTIATE_TEST_SUITE_P(Backends, ClaimProcsOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace
