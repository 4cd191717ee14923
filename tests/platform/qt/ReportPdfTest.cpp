/*
 * Checks the PDF output of rendered reports by reading the written file back: the tests compare
 * its extracted text and page count with what the report should show. The ReportPdf tests take a
 * report from Bills(), render it, and hand the result to the PDF writer or one of the two print
 * calls, with their output under the fixture's folder. The sample test at the end stands apart
 * from that fixture, so it sets up its own Qt application, data folder and connection, and clears
 * the folder itself.
 */
#include <gtest/gtest.h>

#include <QPrinter>

#include <cstdio>
#include <regex>

#include "platform/qt/QtFixture.h"
#include "support/Command.h"
#include "platform/qt/ReportPainter.h"
#include "platform/report/ReportFixture.h"

namespace {

using testsupport::PdfPages;
using testsupport::PdfText;

class ReportPdf : public reporttest::ReportFixture {
protected:
    // Qt needs an application object before it can lay out text or use a QPrinter, so App() is
    // called before a test body runs.
    void SetUp() override {
        ReportFixture::SetUp();
        qttest::App();
    }
    // Returns the report with its parameters and title filled in but not yet rendered; each caller
    // renders it. The id selects the patient's rows, while the name is the same for every id.
    std::unique_ptr<report::Report> Bills(const std::string& id) {
        auto r = Open(reporttest::kBills, "Bills.rpt");
        r->ParameterFields().Item(1).AddCurrentValue(rt::Value(id));
        r->ParameterFields().Item(2).AddCurrentValue(rt::Value("PEÑARANDA, MA. LOURDES"));
        r->SetReportTitle("SAN LORENZO RUIZ GENERAL HOSPITAL");
        return r;
    }
};

TEST_F(ReportPdf, ThePdfHoldsTheRenderedTextsInTheirColumns) {
    auto r = Bills("24000123");
    auto pdf = folder / "Bills.pdf";
    qtui::WriteReportPdf(r->Render(), QString::fromStdString(pdf.string()));
    std::string text = PdfText(pdf);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_NE(text.find("SAN LORENZO RUIZ GENERAL HOSPITAL"), std::string::npos) << text;
    EXPECT_NE(text.find("Patient: PEÑARANDA, MA. LOURDES"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 1 of 1"), std::string::npos) << text;
    // one line each, the amount to the right of the item
    std::regex row("PARACETAMOL 500MG +03/05/2024 +1,350.50");
    // The " +" parts match spaces only, so item, date and amount must stand in this order on one
    // extracted line.
    EXPECT_TRUE(std::regex_search(text, row)) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("TOTAL +5,400.75"))) << text;
}

TEST_F(ReportPdf, EveryRenderedPageIsAPdfPage) {
    // 150 rows of 10 each give the 1,500.00 looked for at the end, and enough lines to run past
    // two pages.
    for (int i = 0; i < 150; ++i)
        conn->Execute(
            "insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) values ('24000777', "
            "'LB', 'TEST " +
            std::to_string(i) + "', 10)");
    auto r = Bills("24000777");
    const auto& doc = r->Render();
    ASSERT_GT(doc.pages.size(), 2u);
    auto pdf = folder / "Long.pdf";
    qtui::WriteReportPdf(doc, QString::fromStdString(pdf.string()));
    EXPECT_EQ(PdfPages(pdf), static_cast<int>(doc.pages.size()));
    std::string text = PdfText(pdf);
    // "Page N of N" stands on the last page, so finding it shows that the final page was written
    // with the full count.
    EXPECT_NE(
        text.find("Page " + std::to_string(doc.pages.size()) + " of " + std::to_string(doc.pages.size())),
        std::string::npos);
    EXPECT_NE(text.find("1,500.00"), std::string::npos);
}

TEST_F(ReportPdf, PrintingGoesToThePrinterItIsGiven) {
    auto r = Bills("24000123");
    QPrinter printer(QPrinter::HighResolution);
    // With the PDF format and a file name set, QPrinter writes to that file and needs no physical
    // device.
    printer.setOutputFormat(QPrinter::PdfFormat);
    auto pdf = folder / "Printed.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(qtui::PrintReport(r->Render(), printer));
    EXPECT_NE(PdfText(pdf).find("CEFUROXIME 750MG"), std::string::npos);
}

TEST_F(ReportPdf, WithoutAPrinterPrintingWritesThePdf) {
    auto r = Bills("24000123");
    auto pdf = folder / "Fallback.pdf";
    QString where = qtui::PrintReportToSystem(r->Render(), QString::fromStdString(pdf.string()));
    // Getting the given path back means the PDF was written; any other result leaves no file to
    // read, so the test is skipped.
    if (where != QString::fromStdString(pdf.string())) GTEST_SKIP() << "a printer is installed here";
    EXPECT_NE(PdfText(pdf).find("CBC"), std::string::npos);
}

TEST_F(ReportPdf, AnUnwritablePdfIsAnError) {
    auto r = Bills("24000123");
    // The test never creates the folder "no", so the file cannot be opened for writing.
    EXPECT_THROW(
        qtui::WriteReportPdf(r->Render(), QString::fromStdString((folder / "no" / "x.pdf").string())),
        report::Error);
}

} // namespace

#include "platform/db/DataFolder.h"
#include "support/DemoDatabase.h"

namespace {

// The shipped sample over the demo hospital, as a PDF. Set MEDICARE_REPORT_PDF_DIR to keep the file.
TEST(SampleReportPdf, PrintsTheDemoStatement) {
    qttest::App();
    auto data = reporttest::FreshFolder("demo-pdf");
    testsupport::DemoDataFolder(data);
    auto conn = db::OpenDataFolder(data);
    report::Application app(conn.get());
    auto r = app.OpenReport(std::filesystem::path(MEDICARE_SOURCE_DIR) / "Reports" / "Sample.rpt");
    r->SetReportTitle("SAN LORENZO RUIZ GENERAL HOSPITAL");
    r->SetReportComments("Binondo, Manila");
    r->ParameterFields().Item(1).SetCurrentValue(rt::Value("24000098"));
    auto pdf = data / "Sample.pdf";
    qtui::WriteReportPdf(r->Render(), QString::fromStdString(pdf.string()));
    std::string text = PdfText(pdf);
    EXPECT_TRUE(std::regex_search(text, std::regex("TOTAL HOSPITAL CHARGES +18,190.00"))) << text;
    EXPECT_NE(text.find("PEÑARANDA, MA. LOURDES"), std::string::npos) << text;
    // Must come before the folder is removed. With the variable unset, getenv gives null and
    // nothing is copied; overwrite_existing lets a repeated run replace the earlier copy.
    if (const char* keep = std::getenv("MEDICARE_REPORT_PDF_DIR"))
        std::filesystem::copy_file(pdf, std::filesystem::path(keep) / "Sample.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    // The connection is released first, so that it holds nothing open in the folder when that is
    // deleted.
    conn.reset();
    std::filesystem::remove_all(data);
}

} // namespace
