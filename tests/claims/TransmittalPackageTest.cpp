// Which transmittal series a claim's package puts it in: one rule, asked in C++ and as the condition the
// windows' statements and the stored routines use; a blank package is a case rate in both.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "claims/TransmittalCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "support/DemoDatabase.h"

namespace {

struct TransmittalPackageCase {
    std::optional<std::string> stored; // none: null
    bool feeForService;
};

const TransmittalPackageCase kTransmittalPackages[] = {
    {std::nullopt, true}, {std::string("1"), true},  {std::string(" 1 "), true},
    {std::string(""), false}, {std::string("  "), false}, {std::string("102"), false},
    {std::string("TBDOTS"), false}, {std::string("10"), false},
};

std::string ShownPackage(const TransmittalPackageCase& c) {
    return c.stored ? "'" + *c.stored + "'" : "null";
}

TEST(TransmittalPackage, TheRuleAndItsConditionAgree) {
    auto conn = testsupport::DemoConnection();
    for (const TransmittalPackageCase& c : kTransmittalPackages) {
        SCOPED_TRACE(ShownPackage(c));
        // A missing package reaches the C++ rule as "1", as the look-ups read it.
        EXPECT_EQ(claims::IsFeeForServicePackage(c.stored.value_or("1")), c.feeForService);
        const std::string value = c.stored ? "'" + *c.stored + "'" : "NULL";
        conn->Execute("UPDATE Medicare..tbMedActual SET PackageID = " + value + " WHERE IDNum = '13000617B'");
        for (bool ffs : {true, false}) {
            // The windows' statements (through the dialect) and the engine's routines (its own SQL).
            const std::string condition = claims::FeeForServicePackageCondition("X.PackageID", ffs);
            EXPECT_EQ(!conn->Open("Select X.IDNum from Medicare..tbMedActual X where X.IDNum = '13000617B' and " +
                                  condition)
                           .IsEOF(),
                      ffs == c.feeForService)
                << condition;
            EXPECT_EQ(conn->engine()
                          .Query("SELECT X.IDNum FROM main.tbMedActual X WHERE X.IDNum = '13000617B' AND " + condition)
                          .RecordCount(),
                      ffs == c.feeForService ? 1 : 0)
                << condition;
        }
    }
}

} // namespace
