// Receipt numbers stored with blanks around them (payments, doctors' payments and vouchers written before
// receipts were stored trimmed) are trimmed when a data folder or a server is upgraded, so that one receipt
// is one receipt in the lists and a look-up by its number finds all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbFixture.h"
#include "platform/db/Engine.h"
#include "platform/db/Schema.h"

namespace {

class ReceiptTrimStep : public dbtest::BothBackends {};

TEST_P(ReceiptTrimStep, ReceiptsStoredWithBlanksAreTrimmedByTheUpgrade) {
    auto before = db::EmbeddedSchema();
    for (auto& s : before)
        if (s.database == "Medicare") {
            const auto at = s.text.find("-- step 120\n");
            ASSERT_NE(at, std::string::npos);
            s.text = s.text.substr(0, at);
        }
    {
        auto older = OpenEngine(before);
        older->Exec("INSERT INTO main.tbMedPayment (IdNum, PaymentOrder, ORNumber, Amount) VALUES "
                    "('24000001', 1, '  OR-700 ', 1000), ('24000002', 1, 'OR-700', 2500), "
                    "('24000003', 1, 'OR-701', 300), ('24000004', 1, NULL, 50)");
        older->Exec("INSERT INTO main.tbMedDoctors (IDNum, DocCode, OrNumber, Payment) VALUES "
                    "('24000001', 'D001', ' OR-700', 400)");
        older->Exec("INSERT INTO main.tbMedPettyCash (idnum, ORNumber, RefundAmount) VALUES "
                    "('24000001', 'OR-700  ', 100)");
    }
    auto e = OpenEngine(db::EmbeddedSchema());
    auto column = [&](const std::string& sql) {
        std::vector<std::string> v;
        for (auto rs = e->Query(sql); !rs.IsEOF(); rs.MoveNext())
            v.push_back(rs.Fields(0).IsNull() ? "(null)" : rs.Fields(0).Text());
        return v;
    };
    EXPECT_EQ(column("SELECT ORNumber FROM main.tbMedPayment ORDER BY IdNum"),
              (std::vector<std::string>{"OR-700", "OR-700", "OR-701", "(null)"}));
    // One receipt in a list grouped by its number; found whole by its number.
    EXPECT_EQ(column("SELECT ORNumber FROM main.tbMedPayment WHERE ORNumber IS NOT NULL GROUP BY ORNumber "
                     "ORDER BY ORNumber"),
              (std::vector<std::string>{"OR-700", "OR-701"}));
    EXPECT_EQ(column("SELECT count(*) FROM main.tbMedPayment WHERE ORNumber = 'OR-700'"),
              std::vector<std::string>{"2"});
    EXPECT_EQ(column("SELECT OrNumber FROM main.tbMedDoctors WHERE OrNumber = 'OR-700'"),
              std::vector<std::string>{"OR-700"});
    EXPECT_EQ(column("SELECT ORNumber FROM main.tbMedPettyCash WHERE ORNumber = 'OR-700'"),
              std::vector<std::string>{"OR-700"});
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceiptTrimStep, dbtest::Backends(), dbtest::BackendName);

} // namespace
