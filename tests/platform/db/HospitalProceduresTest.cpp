/*
 * Checks what Medic_ValidateHospitalInfo answers from tbMedHospital, on a connection obtained anew
 * before each test. Two tests insert a settings row first and one inserts none. The procedure is
 * reached either directly, through validate(), or by its qualified name through the connection's
 * Open.
 */
#include <gtest/gtest.h>

#include "DbFixture.h"

namespace {

using rt::Value;

class HospitalProcedures : public ::testing::Test {
protected:
    void SetUp() override { c = dbtest::SmallConnection(); }
    db::Recordset validate() {
        auto* proc = db::FindProcedure("Medic_ValidateHospitalInfo");
        EXPECT_NE(proc, nullptr);
        return (*proc)(c->engine(), {});
    }
    std::unique_ptr<db::Connection> c;
};

TEST_F(HospitalProcedures, ValidateHospitalInfoAnswersTheSettingsRow) {
    // Columns left out here matter too: isAllowCaseRateTerms must come back null, just like
    // AccountNum, which is set to NULL outright.
    c->engine().Exec(
        "INSERT INTO tbMedHospital (isAllowCashMeds, isAllowNewSearchingCaseRate, AllowedPrintOutDiagnosis, "
        "SlashingForm, FormsImplementationDate, Administrator, AdminTitle, AccountNum) VALUES "
        "(1, 0, 5, '2', '2012-01-01 00:00:00.000', 'DR. O''BRIEN', 'Chief', NULL)");
    auto rs = validate();
    // Stops the test here when no row came back, since the checks below read the current row.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("isAllowCashMeds"), Value(true));
    // Spelled in capitals on purpose: fields must be found without regard to case.
    EXPECT_EQ(rs.Fields("ISALLOWNEWSEARCHINGCASERATE"), Value(false));
    EXPECT_EQ(rs.Fields("AllowedPrintOutDiagnosis"), Value(std::int64_t{5}));
    EXPECT_EQ(rs.Fields("SlashingForm"), Value("2"));
    EXPECT_EQ(rs.Fields("FormsImplementationDate"), Value(rt::DateTime::FromParts(2012, 1, 1)));
    EXPECT_EQ(rs.Fields("Administrator"), Value("DR. O'BRIEN"));
    EXPECT_TRUE(rs.Fields("AccountNum").IsNull());
    EXPECT_TRUE(rs.Fields("isAllowCaseRateTerms").IsNull());
    for (const char* name :
         {"isAllowFieldsCF2", "isTransmittalCaseType", "isDistributeWholeCaserate",
          "AllowCaseRateTermsImplementationDate", "BenefitsImplementationDate", "AdminTitle"})
        EXPECT_TRUE(rs.HasField(name)) << name;
}

TEST_F(HospitalProcedures, ValidateHospitalInfoWithoutARowAnswersNoRow) {
    auto rs = validate();
    EXPECT_EQ(rs.RecordCount(), 0);
    // Even with no row, the recordset must still describe its columns.
    EXPECT_TRUE(rs.HasField("isAllowCashMeds"));
}

TEST_F(HospitalProcedures, CalledAsTheLoaderSendsIt) {
    c->engine().Exec("INSERT INTO tbMedHospital (isAllowSlashing) VALUES (1)");
    auto rs = c->Open("Medicare..Medic_ValidateHospitalInfo");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("isAllowSlashing").Text(), "True");
}

} // namespace
