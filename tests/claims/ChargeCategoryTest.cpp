// The charge category of a bill line: the C++ answer by its table of cases, and the SQL expression the
// procedures use agreeing with it on every revenue centre of the demo charge master and on centres the
// build files lack.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "claims/ChargeCategory.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "support/DemoDatabase.h"

namespace {

using claims::ChargeCategory;
constexpr std::optional<ChargeCategory> kFee = std::nullopt;

TEST(ChargeCategoryTest, RevenueCentreGoesToItsCategory) {
    struct Case {
        const char* revenue;
        const char* group;
        std::optional<ChargeCategory> expected;
    };
    const Case cases[] = {
        // Grouped by the build files.
        {"RA", "R", ChargeCategory::RoomAndBoard},
        {"IC", "r", ChargeCategory::RoomAndBoard},
        {"PH", "D", ChargeCategory::Drugs},
        {"CS", "S", ChargeCategory::Drugs},
        {"OR", "O", ChargeCategory::OperatingRoom},
        {"DR", " O ", ChargeCategory::OperatingRoom},
        {"LB", "L", ChargeCategory::Others},
        {"XR", "X", ChargeCategory::Others},
        {"EC", "H", ChargeCategory::Others},
        {"PF", "F", kFee},
        // Doctors' fee lines whatever group the build files give them (the demo master calls MD supplies).
        {"MD", "S", kFee},
        {"fd", "", kFee},
        // Not in the build files: by the suite's usual codes, else "others".
        {"RA", "", ChargeCategory::RoomAndBoard},
        {"RB", "", ChargeCategory::RoomAndBoard},
        {"PH", "", ChargeCategory::Drugs},
        {"MS", "", ChargeCategory::Drugs},
        {" or ", "", ChargeCategory::OperatingRoom},
        {"CT", "", ChargeCategory::Others},
        {"", "", ChargeCategory::Others},
        // The build files' group wins over the usual meaning of the code.
        {"OR", "L", ChargeCategory::Others},
    };
    for (const auto& c : cases)
        EXPECT_EQ(claims::CategoryOfRevenue(c.revenue, c.group), c.expected)
            << "revenue '" << c.revenue << "' group '" << c.group << "'";
}

// A statement-of-account line: the line of what no item of a category took goes by its label, the others by
// their revenue centre.
TEST(ChargeCategoryTest, StatementLineGoesToItsCategory) {
    struct Case {
        const char* revenue;
        const char* group;
        std::optional<ChargeCategory> expected;
    };
    const Case cases[] = {
        {"RB", "", ChargeCategory::RoomAndBoard},
        {"DRUGS", "", ChargeCategory::Drugs},
        {" drugs ", "", ChargeCategory::Drugs},
        {"XLO", "", ChargeCategory::Others},
        {"OR", "", ChargeCategory::OperatingRoom},
        {"PH", "D", ChargeCategory::Drugs},
        {"LB", "L", ChargeCategory::Others},
        {"RA", "R", ChargeCategory::RoomAndBoard},
        {"MD", "S", kFee},
    };
    for (const auto& c : cases)
        EXPECT_EQ(claims::CategoryOfStatementLine(c.revenue, c.group), c.expected)
            << "line '" << c.revenue << "' group '" << c.group << "'";
}

TEST(ChargeCategoryTest, CodesAndCaptionsOfTheFour) {
    struct Case {
        ChargeCategory category;
        const char* code;
        const char* caption;
        const char* label;
    };
    const Case cases[] = {{ChargeCategory::RoomAndBoard, "1", "Room and Board", "RB"},
                          {ChargeCategory::Drugs, "2", "Drugs", "DRUGS"},
                          {ChargeCategory::Others, "3", "Xray/Lab/Others", "XLO"},
                          {ChargeCategory::OperatingRoom, "4", "O.R.", "OR"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(claims::Code(c.category), c.code);
        EXPECT_STREQ(claims::Caption(c.category), c.caption);
        EXPECT_STREQ(claims::StatementLabel(c.category), c.label);
        EXPECT_EQ(claims::CategoryOfCode(std::string(" ") + c.code + " "), c.category);
    }
    for (const char* notACode : {"", "0", "5", "12", "R"})
        EXPECT_EQ(claims::CategoryOfCode(notACode), std::nullopt) << notACode;
}

// Each centre as one bill line B: the SQL's code and fee test beside the C++ answer for the group the
// build files give the centre.
TEST(ChargeCategoryTest, TheSqlExpressionAgreesWithTheCppAnswer) {
    auto conn = testsupport::DemoConnection();
    db::Engine& engine = conn->engine();

    // A fee centre the build files group as doctors' fees.
    engine.Exec("INSERT INTO build_file.tbcoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('PF', 'FEES', 'F')");
    std::set<std::string> centres;
    for (auto rs = engine.Query("SELECT RevenueID FROM build_file.tbcoRevenueCode"); !rs.IsEOF(); rs.MoveNext())
        centres.insert(rs.Fields(0).Text());
    ASSERT_GE(centres.size(), 5u) << "the demo charge master";
    // Centres the build files lack, each fixed code among them, in other spellings too.
    for (const char* absent : {"RB", "MS", "FD", "CT", "ER", "", " ph ", "rb", "or"})
        centres.insert(absent);

    const std::string sql = "SELECT " + claims::CategoryCodeSql("B") + ", " + claims::FeeLineSql("B") +
                            " FROM (SELECT ?1 AS RevenueID) B";
    for (const std::string& centre : centres) {
        auto master = engine.Query("SELECT ifnull(LGRP, '') FROM build_file.tbcoRevenueCode WHERE RevenueID = ?1",
                                   {rt::Value(centre)});
        const std::string group = master.IsEOF() ? "" : master.Fields(0).Text();
        const auto expected = claims::CategoryOfRevenue(centre, group);

        auto rs = engine.Query(sql, {rt::Value(centre)});
        ASSERT_FALSE(rs.IsEOF());
        const bool fee = rs.Fields(1).ToBool();
        EXPECT_EQ(fee, !expected.has_value()) << "centre '" << centre << "' group '" << group << "'";
        if (expected) {
            EXPECT_EQ(rs.Fields(0).Text(), claims::Code(*expected)) << "centre '" << centre << "'";
        } else {
            EXPECT_TRUE(rs.Fields(0).IsNull()) << "a fee line has no category: centre '" << centre << "'";
        }
    }
}

} // namespace
