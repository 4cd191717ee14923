// The server side of the case-rate picker and terms: the search procedures and their column contract,
// the terms as the terms window lists them, the hours a case rate requires by age, and the shared queries
// the picker's rules ask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Queries.h"
#include "platform/db/Error.h"
#include "rates/CaseRateRows.h"

namespace {

using Codes = std::vector<std::string>;

class CaseRateProceduresTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Seed(ratestest::kCaseRateRows);
        // J18.9: 24 hours for all ages, 12 below 5, 48 at exactly 60, 72 above 60; an inactive 100 above 80.
        // A09: only a term for children below 5. The "All" row keeps the empty age the window writes.
        Seed("DELETE FROM tbMed_CaseRateTerms; INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, "
             "Status, TermNum) VALUES ('J18.9', '', 4, 24, 1, 1), ('J18.9', 5, 2, 12, 1, 2), "
             "('J18.9', 60, 3, 48, 1, 3), ('J18.9', 60, 1, 72, 1, 4), ('J18.9', 80, 1, 100, 0, 5), "
             "('A09', 5, 2, 12, 1, 1)");
    }

    db::Recordset Open(const std::string& sql) { return conn->Open(sql); }

    Codes CodesOf(const std::string& sql) {
        auto rs = Open(sql);
        Codes codes;
        for (; !rs.IsEOF(); rs.MoveNext())
            codes.push_back(rs.Fields(1).Text());
        return codes;
    }
};

struct ProcedureSearchCase {
    const char* statement;
    Codes codes;
};

TEST_F(CaseRateProceduresTest, SearchesFindActiveAllCaseRateRowsBeginningWithTheText) {
    const ProcedureSearchCase cases[] = {
        {"Medicare..Medic_SearchICD_FirstCate_ICD 'j18%'", {"J18.9"}}, // inactive J18.0 left out
        {"Medicare..Medic_SearchICD_FirstCate_RVS '449%'", {"44950"}},
        {"Medicare..Medic_SearchICD_FirstCate_ICD '449%'", {}},      // an RVS code is no ICD code
        {"Medicare..Medic_SearchICD_SecondCate_ICD 'A%'", {"A09"}},  // A91 is not all-case-rate
        {"Medicare..Medic_SearchICD_SecondCate_RVS '%'", {"90935"}}, // 44950 not allowed second
        {"Medicare..Medic_SearchNewCase_Description_FirstCase 'PNEU%'", {"J18.9"}},
        {"Medicare..Medic_SearchNewCase_Description_SecondCase 'APP%'", {}},
        {"Medicare..Medic_SearchNewCase_Description 'INF%'", {"A09"}},
        {"Medicare..Medic_SearchNewCase_Description 'MONIA%'", {}},   // begins with, not contains
        {"Medicare..Medic_SearchICD_FirstCate_ICD 'J18'", {"J18.9"}}, // the "%" left off
        {"Medicare..Medic_SearchNewCase_Description_FirstCase 'O''B%'", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodesOf(c.statement), c.codes) << c.statement;
}

TEST_F(CaseRateProceduresTest, SearchesGiveThePickerSevenColumnsWithTheCaseShares) {
    auto first = Open("Medicare..Medic_SearchNewCase_Description_FirstCase 'PNEU%'");
    ASSERT_EQ(first.FieldCount(), 7);
    EXPECT_EQ(first.FieldName(0), "PackageID");
    EXPECT_EQ(first.FieldName(1), "Code");
    EXPECT_EQ(first.FieldName(6), "canMultiple");
    // First case: the hospital share is the amount less the PF, and the whole PF.
    EXPECT_EQ(first.Fields(0).Text(), "1");
    EXPECT_EQ(first.Fields(2).Text(), "PNEUMONIA MODERATE RISK");
    EXPECT_EQ(first.Fields(3).Text(), "PNEUMONIA MODERATE RISK");
    EXPECT_DOUBLE_EQ(first.Fields("Hospital").ToDouble(), 10500);
    EXPECT_DOUBLE_EQ(first.Fields("PF").ToDouble(), 4500);

    // Second case at 50%: half of the whole amount for each (15000 x 0.5); at 100%: the hospital amount
    // and the PF as they are.
    auto second = Open("Medicare..Medic_SearchNewCase_Description_SecondCase '%'");
    std::vector<std::vector<double>> shares;
    for (; !second.IsEOF(); second.MoveNext())
        if (second.Fields(1).Text() == "J18.9" || second.Fields(1).Text() == "A09")
            shares.push_back({second.Fields("Hospital").ToDouble(), second.Fields("PF").ToDouble()});
    EXPECT_EQ(shares, (std::vector<std::vector<double>>{{4200, 1800}, {7500, 7500}}));
}

// The picker sends the schedule it lists: every search reads that schedule's table, so that a row found by
// typing is the row the list shows.
TEST_F(CaseRateProceduresTest, SearchesReadTheScheduleThePickerLists) {
    struct Case {
        const char* statement;
        const char* package;
        double hospital, pf;
    } cases[] = {
        {"Medicare..Medic_SearchICD_FirstCate_ICD 'J18%', '_2_14_2024'", "PNEUMONIA (OLD SCHEDULE)", 9000,
         3000},
        {"Medicare..Medic_SearchNewCase_Description_FirstCase 'PNEU%', '_2_14_2024'",
         "PNEUMONIA (OLD SCHEDULE)", 9000, 3000},
        {"Medicare..Medic_SearchNewCase_Description 'PNEU%', '_2_14_2024'", "PNEUMONIA (OLD SCHEDULE)", 9000,
         3000},
        // As a second case rate at 50%: 12000 x 0.5 each.
        {"Medicare..Medic_SearchICD_SecondCate_ICD 'J18%', '_2_14_2024'", "PNEUMONIA (OLD SCHEDULE)", 6000,
         6000},
        {"Medicare..Medic_SearchNewCase_Description_SecondCase 'PNEU%', '_2_14_2024'",
         "PNEUMONIA (OLD SCHEDULE)", 6000, 6000},
        // The current schedule, named or not.
        {"Medicare..Medic_SearchICD_FirstCate_ICD 'J18%', ''", "PNEUMONIA MODERATE RISK", 10500, 4500},
        {"Medicare..Medic_SearchICD_FirstCate_ICD 'J18%'", "PNEUMONIA MODERATE RISK", 10500, 4500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        auto rs = Open(c.statement);
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Fields(1).Text(), "J18.9");
        EXPECT_EQ(rs.Fields(2).Text(), c.package);
        EXPECT_DOUBLE_EQ(rs.Fields("Hospital").ToDouble(), c.hospital);
        EXPECT_DOUBLE_EQ(rs.Fields("PF").ToDouble(), c.pf);
    }
    EXPECT_TRUE(Open("Medicare..Medic_SearchICD_FirstCate_ICD 'A09%', '_2_14_2024'").IsEOF())
        << "not in the archived schedule";
    EXPECT_THROW(Open("Medicare..Medic_SearchICD_FirstCate_ICD 'J18%', '_x; DROP TABLE tbMedPatient'"),
                 db::Error)
        << "no other table is read";
}

struct AgeCase {
    const char* code;
    int age;
    int hours;
};

TEST_F(CaseRateProceduresTest, TheMostSpecificActiveTermGivesTheHoursForTheAge) {
    const AgeCase cases[] = {
        {"J18.9", 3, 12},                   // below 5 wins over "All"
        {"J18.9", 5, 24},                   // below 5 is strictly below
        {"J18.9", 30, 24},                  // only "All" applies
        {"J18.9", 60, 48},                  // "Only 60" is the most specific
        {"J18.9", 61, 72},                  // above 60
        {"J18.9", 85, 72},                  // the inactive 100 hours above 80 does not count
        {"A09", 2, 12},    {"A09", 30, 24}, // no term applies: the default
        {"44950", 30, 24},                  // no terms at all: the default
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::GetCaseRateConditionHours(c.code, static_cast<std::int16_t>(c.age)), c.hours)
            << c.code << " at " << c.age;
    auto none = Open("Medicare..Medic_CaseRateCondition 'A09', '30'");
    EXPECT_TRUE(none.IsEOF()) << "no row when no term applies";
}

TEST_F(CaseRateProceduresTest, TermsAreListedByNumberWithTheirWords) {
    auto rs = Open("Medicare..Medic_LoadCaseRateTerms 'J18.9', 'ICD'");
    std::vector<std::vector<std::string>> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<std::string> row;
        for (int c = 0; c < rs.FieldCount(); ++c)
            row.push_back(rs.Fields(c).Text());
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"1", "", "All", "24", "Active"},
                                                           {"2", "5", "Below", "12", "Active"},
                                                           {"3", "60", "Only", "48", "Active"},
                                                           {"4", "60", "Above", "72", "Active"},
                                                           {"5", "80", "Above", "100", "Inactive"}}));
    EXPECT_TRUE(Open("Medicare..Medic_LoadCaseRateTerms '44950', 'RVS'").IsEOF());

    // An age of 0 (newborns) is listed as the 0 it applies as; only "All" lists no age.
    Seed("INSERT INTO tbMed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES "
         "('90935', 0, 3, 6, 1, 1), ('90935', '', 4, 24, 1, 2), ('90935', 0, 4, 24, 0, 3)");
    auto newborn = Open("Medicare..Medic_LoadCaseRateTerms '90935', 'RVS'");
    std::vector<std::vector<std::string>> ages;
    for (; !newborn.IsEOF(); newborn.MoveNext())
        ages.push_back({newborn.Fields(1).Text(), newborn.Fields(2).Text()});
    EXPECT_EQ(ages, (std::vector<std::vector<std::string>>{{"0", "Only"}, {"", "All"}, {"", "All"}}));
    EXPECT_EQ(app::GetCaseRateConditionHours("90935", 0), 6) << "the term applies at age 0";
    EXPECT_EQ(app::GetCaseRateConditionHours("90935", 1), 24);

    auto info = Open("Medicare..Medic_LoadCaseRateTermInfo 'J18.9', 'ICD', '5'");
    ASSERT_FALSE(info.IsEOF());
    EXPECT_EQ(info.Fields("Age").ToLong(), 80);
    EXPECT_EQ(info.Fields("hours").ToLong(), 100);
    EXPECT_EQ(info.Fields("Terms").ToLong(), 1);
    EXPECT_FALSE(info.Fields("StatusTerms").ToBool());
    EXPECT_EQ(info.Fields("No").ToLong(), 5);
    auto all = Open("Medicare..Medic_LoadCaseRateTermInfo 'J18.9', 'ICD', '1'");
    EXPECT_EQ(all.Fields("Age").ToLong(), 0) << "an empty age reads back as 0";
    EXPECT_TRUE(Open("Medicare..Medic_LoadCaseRateTermInfo 'J18.9', 'ICD', '9'").IsEOF());
}

TEST_F(CaseRateProceduresTest, SharedQueriesOfThePickerRules) {
    EXPECT_TRUE(app::IsAllowSecondCaseRate("J18.9"));
    EXPECT_FALSE(app::IsAllowSecondCaseRate("44950"));
    EXPECT_FALSE(app::IsAllowSecondCaseRate("X99")) << "no row";
    Seed("UPDATE tbMedPackage_New SET isallowSecondCR = NULL WHERE Code = 'A09'");
    EXPECT_FALSE(app::IsAllowSecondCaseRate("A09")) << "a missing flag";

    EXPECT_TRUE(app::HasCaseRateWithoutRestriction("P0000"));
    EXPECT_TRUE(app::HasCaseRateWithoutRestriction("p00000"));
    EXPECT_FALSE(app::HasCaseRateWithoutRestriction("J18.9"));

    EXPECT_TRUE(app::IsHemoChemoCaseRate("24000144")) << "hemodialysis";
    EXPECT_TRUE(app::IsHemoChemoCaseRate("24000147")) << "chemotherapy";
    EXPECT_FALSE(app::IsHemoChemoCaseRate("24000135"));
    EXPECT_FALSE(app::IsHemoChemoCaseRate("99999999")) << "unknown admission";

    EXPECT_TRUE(app::IsACRIncCirc20240001("24000135")) << "admitted 9 March 2024";
    EXPECT_FALSE(app::IsACRIncCirc20240001("24000098")) << "admitted 10 February 2024";
}

} // namespace
