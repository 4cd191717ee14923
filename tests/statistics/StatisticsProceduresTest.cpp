// The mandatory report's procedures, the quality objective and the monthly summary over the demo hospital's
// October 2021 (demo/Patient_Data.sql, demo/Medicare.sql): each figure as worked out by hand from the demo
// rows; periods across a year's end and over a February.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "support/DemoDatabase.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The procedures are run here by their statement text on the demo database, with no window
// between. Each case makes its own connection, and results are compared as text, so a number's
// written form ("7.5", "33.33") is checked as well.
class StatisticsProceduresTest : public ::testing::Test {
protected:
    std::shared_ptr<db::Connection> conn = testsupport::DemoConnection();

    // Columns are fetched by name and rows stay in the order they arrive, so a comparison checks
    // the procedure's sorting too. NULL becomes "<null>", which keeps it apart from an empty text.
    Rows Read(const std::string& statement, const std::vector<std::string>& columns) {
        auto rs = conn->Open(statement);
        Rows rows;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<std::string> row;
            for (const auto& c : columns)
                row.push_back(rs.Fields(c).IsNull() ? "<null>" : rs.Fields(c).Text());
            rows.push_back(row);
        }
        return rows;
    }
    // Unlike Read, this gives "" for no row, for NULL and for an empty text alike, so it cannot
    // tell them apart. A count(*) has no such doubt, as it returns a row even when nothing
    // matches.
    std::string Scalar(const std::string& sql) {
        auto rs = conn->Open(sql);
        return rs.IsEOF() || rs.Fields(0).IsNull() ? "" : rs.Fields(0).Text();
    }
};

// The name of the first column differs between procedures, so it is part of the case. Each
// expected row holds that text, then the PHIC count, then the NONPHIC count.
struct SectionCase {
    const char* procedure;
    const char* column;
    Rows expected;
};

TEST_F(StatisticsProceduresTest, EachSectionOfOctober2021AsCountedFromTheDemoRows) {
    // The causes add up to 8 PHIC and 5 NONPHIC, the month's 13 discharges. Rows run from the
    // highest sum of both counts down, equal sums by name: pneumonia with 3, three causes with 2,
    // four with 1. The obstetrical output differs: its normal deliveries (1) stand before its
    // caesareans (2).
    const std::vector<SectionCase> cases{
        {"Medic_GetCausesOfConfinement", "ICDDiagnosis",
         {{"PNEUMONIA", "2", "1"},
          {"ACUTE APPENDICITIS", "1", "1"},
          {"CEPHALOPELVIC DISPROPORTION", "1", "1"},
          {"HEALTHY LIVEBORN INFANT", "1", "1"},
          {"ACUTE GASTROENTERITIS", "1", "0"},
          {"ACUTE MYOCARDIAL INFARCTION", "0", "1"},
          {"DENGUE FEVER", "1", "0"},
          {"PREGNANCY UTERINE, FULL TERM", "1", "0"}}},
        {"Medic_GetSurgicalOutput", "Description",
         {{"APPENDECTOMY", "1", "1"},
          {"LOW SEGMENT CESAREAN SECTION", "1", "1"},
          {"BILATERAL TUBAL LIGATION", "0", "1"},
          {"NORMAL SPONTANEOUS DELIVERY", "1", "0"}}},
        {"Medic_GetMortalityCensus", "ICDDiagnosis", {{"ACUTE MYOCARDIAL INFARCTION", "0", "1"}, {"PNEUMONIA", "1", "0"}}},
        {"Medic_GetObstetricalOutput", "Description",
         {{"NORMAL SPONTANEOUS DELIVERY", "1", "0"}, {"CAESAREAN SECTION", "1", "1"}}},
        {"Medic_GetCeasarian", "Description", {{"CEPHALOPELVIC DISPROPORTION", "1", "1"}}},
    };
    for (const auto& c : cases) {
        // Both dates are passed as month/day/year text in one statement, the first and the last
        // day of the period.
        EXPECT_EQ(Read(std::string(c.procedure) + " '10/01/2021','10/31/2021'", {c.column, "PHIC", "NONPHIC"}), c.expected)
            << c.procedure;
        // The day after the period counts nothing of it: November's first days hold no discharge.
        EXPECT_EQ(Read(std::string(c.procedure) + " '11/01/2021','11/02/2021'", {c.column, "PHIC", "NONPHIC"}), Rows{})
            << c.procedure;
    }
    // The two babies admitted on the day they were born: one with a claim.
    EXPECT_EQ(Read("Medic_GetMandatoryNewBorn '10/01/2021','10/31/2021'", {"NHIP", "NONNHIP"}), (Rows{{"1", "1"}}));
    // The newborn count returns one row of zeros for a period without births, where the sections
    // above return no rows at all.
    EXPECT_EQ(Read("Medic_GetMandatoryNewBorn '11/01/2021','11/30/2021'", {"NHIP", "NONNHIP"}), (Rows{{"0", "0"}}));
}

// The end date carries no time, so taken as it stands it means midnight. A plain comparison with
// it would lose a discharge at 10:00 that day, and a period of a single day would find almost
// nothing.
TEST_F(StatisticsProceduresTest, ThePeriodRunsToTheEndOfItsLastDay) {
    // 21100014 went home on 10/02 at 10:00; a period ending that day counts it, one ending the day before not.
    EXPECT_EQ(Read("Medic_GetCausesOfConfinement '10/02/2021','10/02/2021'", {"ICDDiagnosis", "PHIC", "NONPHIC"}),
              (Rows{{"DENGUE FEVER", "1", "0"}}));
    EXPECT_EQ(Read("Medic_GetCausesOfConfinement '09/01/2021','10/01/2021'", {"ICDDiagnosis"}), Rows{});
}

TEST_F(StatisticsProceduresTest, APeriodAcrossTheYearsEndAndALeapFebruary) {
    // The first pair is discharged on either side of New Year, the second pair on either side of
    // the end of February. No claims are added for the four, so they count under NONPHIC. The
    // pneumonia patients differ in Condition, '4' and '1', and just one of them appears in the
    // mortality census.
    testsupport::Seed(*conn,
                      "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, Condition) VALUES "
                      "('91000001', '211001', '2021-12-28 08:00:00.000', '2021-12-31 23:00:00.000', '4'), "
                      "('91000002', '211002', '2021-12-30 08:00:00.000', '2022-01-02 09:00:00.000', '1'), "
                      "('91000003', '211003', '2024-02-27 08:00:00.000', '2024-02-29 18:00:00.000', '1'), "
                      "('91000004', '211004', '2024-02-28 08:00:00.000', '2024-03-01 09:00:00.000', '1');"
                      "INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES "
                      "('91000001', 1, 'J18.9', 'PNEUMONIA'), ('91000002', 1, 'J18.9', 'PNEUMONIA'), "
                      "('91000003', 1, 'A90', 'DENGUE FEVER'), ('91000004', 1, 'A90', 'DENGUE FEVER');");
    EXPECT_EQ(Read("Medic_GetCausesOfConfinement '12/15/2021','01/14/2022'", {"ICDDiagnosis", "PHIC", "NONPHIC"}),
              (Rows{{"PNEUMONIA", "0", "2"}}));
    EXPECT_EQ(Read("Medic_GetMortalityCensus '12/15/2021','01/14/2022'", {"ICDDiagnosis", "PHIC", "NONPHIC"}),
              (Rows{{"PNEUMONIA", "0", "1"}}));
    // February 2024 has a 29th: the discharge on it is February's, the one on March 1 is not.
    auto dengue = [&](const std::string& start, const std::string& end) {
        // Only the dengue row is looked at, so other diagnoses discharged in the same weeks do not
        // disturb the check. "none" means that the row is absent, which is not the same as a row
        // with "0/0".
        for (const auto& row : Read("Medic_GetCausesOfConfinement '" + start + "','" + end + "'",
                                    {"ICDDiagnosis", "PHIC", "NONPHIC"}))
            if (row[0] == "DENGUE FEVER") return row[1] + "/" + row[2];
        return std::string("none");
    };
    EXPECT_EQ(dengue("02/01/2024", "02/29/2024"), "0/1");
    EXPECT_EQ(dengue("02/29/2024", "02/29/2024"), "0/1");
    // 91000004 was admitted on February 28 but counts in March: the day of discharge decides, not
    // the day of admission.
    EXPECT_EQ(dengue("03/01/2024", "03/01/2024"), "0/1");
    // 91000003 was in hospital on the 28th and went home on the 29th, so a period that stops at
    // the 28th leaves that stay out.
    EXPECT_EQ(dengue("02/01/2024", "02/28/2024"), "none");
}

TEST_F(StatisticsProceduresTest, SavedLinesComeBackForExactlyTheirPeriodInLineOrder) {
    conn->Execute("Medic_SaveMandatoryData '01/01/2024','01/31/2024','B','MOTHER`S CONDITION',12,3,2");
    conn->Execute("Medic_SaveMandatoryData '01/01/2024','01/31/2024','B','PNEUMONIA',7.5,0,1");
    // This line has the same start and ends one day earlier. It must stay out of the results
    // below, which shows that both dates have to match, not just the start.
    conn->Execute("Medic_SaveMandatoryData '01/01/2024','01/30/2024','B','OTHER PERIOD',1,1,1");
    EXPECT_EQ(Read("Medic_GetMandatoryReportData '01/01/2024','01/31/2024'", {"TransType", "Description", "NHIP", "NONNHIP"}),
              (Rows{{"B", "PNEUMONIA", "7.5", "0"}, {"B", "MOTHER`S CONDITION", "12", "3"}}));
    // The window's existence test finds the period by its two dates as the statement writes them.
    EXPECT_EQ(Scalar("Select count(*) from tbmedstatisticsreport where StartDate = '01/01/2024' and EndDate = "
                     "'01/31/2024' and TransType = 'B' "),
              "2");
    // These seven lines are already in the demo data for October 2021.
    EXPECT_EQ(Read("Medic_GetMandatoryReportData '10/01/2021','10/31/2021'", {"TransType", "Description"}).size(), 7u);
}

TEST_F(StatisticsProceduresTest, TheQualityObjectiveOfAMonthAddsItsTwoLines) {
    // Three December discharges: one sent on the 20th and paid in January, one sent only on
    // January 30, one never sent. The last left at 23:00 on the 31st and still belongs to
    // December.
    testsupport::Seed(*conn,
                      "INSERT INTO tbMedPatient (IDNum, DcrDate, TransDate) VALUES "
                      "('92000001', '2013-12-02 10:00:00.000', '2013-12-20 00:00:00.000'), "
                      "('92000002', '2013-12-05 10:00:00.000', '2014-01-30 00:00:00.000'), "
                      "('92000003', '2013-12-31 23:00:00.000', NULL);"
                      "INSERT INTO tbMedPayment (IdNum, PaymentOrder, DatePaid, Amount) VALUES "
                      "('92000001', 1, '2014-01-15 00:00:00.000', 100);");
    // The demo's own months are removed first, because the query below reads the whole table
    // without naming a month.
    conn->Execute("Delete Medicare..tbmedQO");
    conn->Execute("Medicare..MedicRep_GenerateQualityObjective '12/01/2013'");
    EXPECT_EQ(Read("SELECT LineNumber, Total, WithinTarget, Percentage FROM tbMedQO ORDER BY LineNumber",
                   {"LineNumber", "Total", "WithinTarget", "Percentage"}),
              (Rows{{"1", "3", "1", "33.33"}, {"2", "1", "1", "100"}}));
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedQO WHERE ReportMonth = '12/01/2013'"), "2");
    // A month filled again (a second clerk's run) replaces its lines: never twice in the table.
    conn->Execute("Medicare..MedicRep_GenerateQualityObjective '12/15/2013'");
    // The second run was given the 15th, another day of the same month. Four lines here would mean
    // that it had added its pair to the first one.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedQO WHERE ReportMonth = '12/01/2013'"), "2");
}

TEST_F(StatisticsProceduresTest, TheMonthlySummaryCountsAddUp) {
    // The mode picks which count the procedure returns, and each mode names its column
    // differently, so the two are passed together and must match. A missing row makes at() throw,
    // and a NULL makes stoi throw, so neither can pass as 0.
    auto count = [&](const std::string& date, const char* mode, const char* column) {
        return std::stoi(Read("Medicare.dbo.MedicRep_MonthlySummaryActivity '" + date + "', '" + mode + "'", {column}).at(0).at(0));
    };
    // October 2021 from the demo rows: 13 discharges (8 with claims), 13 admissions, 21100014 carried in.
    EXPECT_EQ(count("10/15/2021", "1", "PHICBenefit"), 8);
    EXPECT_EQ(count("10/15/2021", "2", "No. Admitted"), 13);
    EXPECT_EQ(count("10/15/2021", "3", "No. Discharge"), 5);
    // Discharges are the sum of modes 1 and 3, 8 + 5 = 13 for October 2021. The other dates try
    // the last and first day of a year, a leap day and the day after it, where a wrong month
    // boundary would count a patient in one figure but not in another.
    for (const char* date : {"10/15/2021", "12/31/2021", "01/01/2022", "02/29/2024", "03/01/2024"}) {
        const int prev = count(date, "5", "No. PrevMonth"), admitted = count(date, "2", "No. Admitted"),
                  out = count(date, "1", "PHICBenefit") + count(date, "3", "No. Discharge"),
                  remaining = count(date, "4", "No. Remaining");
        EXPECT_EQ(prev + admitted - out, remaining) << date;
    }
    // December's remaining are January's carried over.
    EXPECT_EQ(count("12/10/2021", "4", "No. Remaining"), count("01/20/2022", "5", "No. PrevMonth"));
    // A mode outside the five raises an error instead of returning an empty result, so a mistyped
    // mode cannot be taken for a month without patients.
    EXPECT_THROW(conn->Open("Medicare.dbo.MedicRep_MonthlySummaryActivity '10/15/2021', '6'"), db::Error);
}

} // namespace
