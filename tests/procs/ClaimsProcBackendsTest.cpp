// The claim procedures a window sends, run on the embedded engine and on the tests' database server alike,
// over the program's schema.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/DbFixture.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"
#include "platform/runtime/Format.h"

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

// The "Actual" a clerk's computation reads back counts each charge line once, by the clerk's own tagging row
// or, where the item tagging window left the line with whoever first wrote it (a drug line of the pharmacy or
// of the first clerk), by that row: a second clerk is paid for the drugs nobody tagged and not for one tagged;
// a clerk's own row (the default window tags per clerk) wins over another's; a clerk who never activated the
// claim has no tagging.
TEST_P(ClaimProcsOnBoth, ASecondClerksActualTakesEachLineOnceWhoeverOwnsItsRow) {
    engine->Exec("INSERT INTO main.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, Position, "
                 "Amount, Quantity, isCompensable, QtyAllowed, AmountAllowed) VALUES "
                 // The pharmacy's drug lines, then the first clerk's others and the second clerk's others.
                 "('24000300', 'PHARMA', 'MED1', 'PH', 'PH-1', '20', '2', 1500, 10, 0, 10, 1500), "
                 "('24000300', 'PHARMA', 'MED1', 'PH', 'PH-2', '20', '2', 300, 2, 1, 0, 0), "
                 "('24000300', 'CLERK', 'LB001', 'LB', 'LB-1', '30', '3', 350, 1, 0, 1, 350), "
                 "('24000300', 'SUPER', 'LB001', 'LB', 'LB-1', '30', '3', 350, 1, 1, 0, 0), "
                 "('24000301', 'CLERK', 'MED2', 'PH', 'PH-9', '20', '2', 800, 4, 0, 4, 800)");
    auto total = [&](const std::string& proc, const char* category, const char* user) {
        auto r = engine->RunStatement("EXEC Medicare.." + proc + " '" + category + "', '24000300', '" + user + "'");
        return r.IsEOF() || r.Fields(0).IsNull() ? std::string("<no row>") : rt::Format(r.Fields(0), "0.00");
    };
    const char* where = OnServer() ? "server" : "embedded";
    // The pharmacy's drug lines count for both clerks: 1,500.00 untagged, the 300.00 slip tagged.
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "2", "CLERK"), "1500.00") << where;
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "2", "SUPER"), "1500.00") << where;
    // Each clerk's own laboratory line: CLERK's compensable, SUPER's tagged.
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "3", "CLERK"), "350.00") << where;
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "3", "SUPER"), "<no row>") << where;
    EXPECT_EQ(total("Medic_GetTempActualAmounts", "5", "CLERK"), "1850.00") << where;
    EXPECT_EQ(total("Medic_GetTempActualAmounts", "5", "SUPER"), "1500.00") << where;
    // A clerk who never activated the claim.
    EXPECT_EQ(total("Medic_GetTempActualMedAmounts", "2", "NURSE"), "<no row>") << where;
    EXPECT_EQ(total("Medic_GetTempActualAmounts", "5", "NURSE"), "<no row>") << where;
}

INSTANTIATE_TEST_SUITE_P(Backends, ClaimProcsOnBoth, dbtest::Backends(), dbtest::BackendName);

} // namespace
