/*
 * Renders the shipped sample definition over a demo data folder and checks the statement as a
 * reader would see it. SetUp builds the data folder and connects to it, Open loads the report with
 * fixed header texts and date and picks the admission, and the tests search the text of the first
 * page. One test also moves the tables of the report and its sub-report to other database names
 * before rendering.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/db/DataFolder.h"
#include "support/DemoDatabase.h"

namespace {

// The sample definition shipped in Reports/, over the demo hospital's data.
class SampleReport : public ::testing::Test {
protected:
    void SetUp() override {
        data = reporttest::FreshFolder("demo");
        testsupport::DemoDataFolder(data);
        conn = db::OpenDataFolder(data);
    }
    void TearDown() override {
        // The connection is closed before its folder is deleted, since it was opened on the files
        // in there.
        conn.reset();
        std::filesystem::remove_all(data);
    }
    std::unique_ptr<report::Report> Open(const std::string& idnum) {
        report::Application app(conn.get());
        auto r = app.OpenReport(std::filesystem::path(MEDICARE_SOURCE_DIR) / "Reports" / "Sample.rpt");
        r->SetReportTitle("SAN LORENZO RUIZ GENERAL HOSPITAL");
        r->SetReportComments("Binondo, Manila");
        // A fixed date, so that the line "Printed 03/09/2024" does not depend on the day the tests
        // run.
        r->SetReportDate(rt::DateTime::FromParts(2024, 3, 9));
        // The admission parameter is found by name, so its place in the definition may change. If
        // no parameter had that name, nothing would be set and no error raised here.
        for (auto& p : r->ParameterFields())
            if (p.ParameterFieldName() == "@STRIDNUM") p.SetCurrentValue(rt::Value(idnum));
        return r;
    }
    std::filesystem::path data;
    std::unique_ptr<db::Connection> conn;
};

TEST_F(SampleReport, StatesTheChargesOfADischargedPatient) {
    auto r = Open("24000098");
    const auto& doc = r->Render();
    ASSERT_EQ(doc.pages.size(), 1u);
    std::string text = reporttest::PageText(doc.pages[0]);
    // The separators are those of PageText: a bar joins texts on one line and a line break parts
    // two lines. The expected strings therefore check layout as well as content, for example that
    // the group total stands directly below its only item.
    for (const char* expected :
         {"SAN LORENZO RUIZ GENERAL HOSPITAL\nBinondo, Manila\nSTATEMENT OF ACCOUNT",
          "Patient: | PEÑARANDA, MA. LOURDES", "Hospital No.: | 000102", "Admission No.: | 24000098",
          "OPERATING ROOM\n02/11/2024 | OR-0077 | OR1 | 1 | 12,500.00\nTotal OPERATING ROOM | 12,500.00",
          "TOTAL HOSPITAL CHARGES | 18,190.00", "CLERK", "Printed 03/09/2024 | Page 1 of 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
    // The counterpart of the next test: a discharged patient must not carry the note that a
    // confined one gets.
    EXPECT_EQ(text.find("still confined"), std::string::npos);
}

TEST_F(SampleReport, AConfinedPatientHasNoDischargeDate) {
    auto r = Open("24000123");
    std::string text = reporttest::PageText(r->Render().pages[0]);
    EXPECT_NE(text.find("(still confined)"), std::string::npos) << text;
    EXPECT_NE(text.find("O'BRIEN, JOHN PAUL"), std::string::npos) << text;
}

TEST_F(SampleReport, ItsTablesFollowTheViewersLocationRule) {
    auto r = Open("24000098");
    auto& t = r->Database().Tables().Item(1);
    EXPECT_EQ(t.Location(), "Billing.dbo.tbBillDailyBill");
    // the viewer re-points every table to its database name ("BILLING" for a billing report)
    std::string loc = t.Location();
    // Keeps everything from the first dot on and changes only what precedes it:
    // Billing.dbo.tbBillDailyBill becomes BILLING.dbo.tbBillDailyBill. The database name must be
    // accepted in either case for the total below to come out the same.
    t.SetLocation("BILLING" + loc.substr(loc.find('.')));
    // The sub-report has a table list of its own, so moving the main report's table does not move
    // this one.
    auto& sub = r->OpenSubreport("PatientInfo.rpt");
    auto& st = sub.Database().Tables().Item(1);
    std::string sloc = st.Location();
    st.SetLocation("Patient_Data" + sloc.substr(sloc.find('.')));
    EXPECT_NE(reporttest::PageText(r->Render().pages[0]).find("18,190.00"), std::string::npos);
}

} // namespace
