// The values of a handful of the catalogue's reports against the demo rows (totals, counts, grouping), the
// viewers' spreadsheet copies and what they say, and the openings that must not run on an earlier one's
// values.
#include <regex>

#include "app/Shared.h"
#include "platform/db/Error.h"
#include "print/RenderFixture.h"
#include "print/frmView2.h"
#include "print/frmView3.h"
#include "print/frmViewExport.h"

namespace printtest {
namespace {

// What the spreadsheet writer says when the file cannot be created.
const std::string kCannotCreate = "Error creating output xlsx file. Usually a permissions error..";

class CatalogueValues : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        app::Shared().ClientName = "DEMO";
    }
    // Opens a viewer modally and hands its report's PDF text to `look`.
    template <class V> std::string Pdf(V& v, const std::string& name) {
        std::string text;
        desk.OnModal<V>(v.Name(), [&](V& f) {
            EXPECT_TRUE(f.Report) << f.LastFailure;
            if (f.Report) text = PdfText(*f.Report, name);
            f.Unload();
        });
        v.Show(ui::vbModal);
        return text;
    }
};

// The insurer's payments of 2023-2024, summed by member type: NAVARRO's 1,450.00 (SELF-EMPLOYED), MENDOZA's
// 4,500.00 (SSS-RETIREE), and under SSS PASCUAL's 12,500.00 with the payments of the demo receipts OR-900101
// and OR-900202 (tax withheld on those). A payment is stored net of its tax: the amount before tax is the
// payment and its tax, and the net is the payment itself.
TEST_F(CatalogueValues, PaymentSummaryTotalsThePaymentsByMemberType) {
    auto& v = Window();
    v.WhatReport = 33;
    v.StartDate = "01/01/2023";
    v.EndDate = "12/31/2024";
    const std::string text = Pdf(v, "PHICPaymentSummary");
    EXPECT_TRUE(Has(text, "PHIC PAYMENT SUMMARY")) << text;
    EXPECT_TRUE(Has(text, "SAN LORENZO RUIZ GENERAL HOSPITAL")) << text;
    EXPECT_TRUE(Has(text, "SELF-EMPLOYED +1 +1,450.00")) << text;
    EXPECT_TRUE(Has(text, "SSS-RETIREE +1 +4,500.00")) << text;
    EXPECT_TRUE(Has(text, "TOTAL \\(3 member type\\(s\\)\\) +6 +39,850.00 +248.00 +39,602.00")) << text;
    EXPECT_TRUE(Has(text, "Page 1 of 1")) << text;
}

// The summary logbook counts each member type's discharges of the period; its total is every claim
// discharged then.
TEST_F(CatalogueValues, SummaryLogBookCountsTheDischargesOfThePeriod) {
    const std::string claims = Scalar("SELECT count(*) FROM tbMedPatient WHERE DcrDate >= '2024-01-01' AND "
                                      "DcrDate < '2024-02-01'");
    ASSERT_NE(claims, "0");
    auto& v = Window();
    v.PrepareSummaryLogBook("01/01/2024", "01/31/2024", "1", 0);
    const std::string text = Pdf(v, "SummaryLogBook");
    EXPECT_TRUE(Has(text, "SUMMARY LOGBOOK")) << text;
    EXPECT_TRUE(Has(text, "TOTAL \\([0-9]+ member type\\(s\\)\\) +" + claims + " ")) << text;
}

// The logbook numbers its cases on from the starting number, in order of discharge.
TEST_F(CatalogueValues, LogBookNumbersTheCasesFromTheStartingCount) {
    auto& v = Window();
    v.WhatReport = 25;
    v.ReportType = 1;
    v.StartDate = "01/01/2024";
    v.EndDate = "01/31/2024";
    v.StartCount = "41";
    const std::string text = Pdf(v, "LogBook");
    // NAVARRO left on 01/05, ABAD on 01/06, FERNANDEZ on 01/15, GONZALES on 01/16, ROXAS on 01/18,
    // TOLENTINO on 01/26.
    EXPECT_TRUE(Has(text, "41 +24000010B +NAVARRO")) << text;
    EXPECT_TRUE(Has(text, "43 +24000061 +FERNANDEZ, MIGUEL")) << text;
    EXPECT_TRUE(Has(text, "44 +24000066 +GONZALES")) << text;
    EXPECT_TRUE(Has(text, "46 +24000167 +TOLENTINO")) << text;
    EXPECT_TRUE(Has(text, "TOTAL \\(6 case\\(s\\)\\) +20")) << text;
    // The period line names the period asked for, never the other pair of dates left at its default.
    EXPECT_TRUE(Has(text, "Discharged 01/01/2024 to 01/31/2024")) << text;
    EXPECT_FALSE(Has(text, "12/31/2099")) << text;
}

// The receipt's details: the one claim it paid and the total.
TEST_F(CatalogueValues, PaymentSummaryOfOneReceiptListsItsClaims) {
    auto& v = ui::Forms::Get<print::frmView2>();
    v.WhatReport = 15;
    v.ORNumber = "OR-884512";
    const std::string text = Pdf(v, "PaymentORSummary");
    EXPECT_TRUE(Has(text, "23004410 .* OR-884512 .* 12,500.00")) << text;
    EXPECT_TRUE(Has(text, "TOTAL \\(1 payment\\(s\\)\\) +12,500.00")) << text;
}

// A receipt whose payment had tax withheld: 6,076.00 paid on a 6,200.00 bill, 124.00 withheld. The
// before-tax amount, the tax and the net add up; the tax is not taken off twice.
TEST_F(CatalogueValues, AReceiptsPaymentShowsItsTaxTakenOffOnce) {
    auto& v = ui::Forms::Get<print::frmView2>();
    v.WhatReport = 15;
    v.ORNumber = "OR-900101";
    const std::string text = Pdf(v, "PaymentORSummary");
    EXPECT_TRUE(Has(text, "24000701 .* 6,200.00 +124.00 +6,076.00")) << text;
    EXPECT_FALSE(Has(text, "5,952.00")) << text;
}

// The refundable over-payments: PASCUAL's 6,300.00 still due; CRUZ's 1,500.00 refunded in 2023.
TEST_F(CatalogueValues, RefundableReportsSeparateRefundsDueFromRefundsMade) {
    auto& v = Window();
    v.WhatReport = 18;
    v.StartDate = "01/01/2023";
    v.EndDate = "12/31/2024";
    v.CompanyID = "";
    v.ReportType = 1;
    std::string text = Pdf(v, "RefundablePersonal");
    EXPECT_TRUE(Has(text, "23004410 .* 12,500.00 +6,300.00")) << text;
    EXPECT_FALSE(Has(text, "12000789")) << text;
    v.ReportType = 2;
    text = Pdf(v, "RefundedPersonal");
    EXPECT_TRUE(Has(text, "12000789 .* 1,500.00 +11/15/2023")) << text;
    EXPECT_FALSE(Has(text, "23004410")) << text;
}

// The doctors' patients are grouped by doctor, each with the sub-total of its fees.
TEST_F(CatalogueValues, DoctorsPatientsAreGroupedByDoctor) {
    auto& v = Window();
    v.WhatReport = 31;
    v.StartDate = "01/01/2023";
    v.EndDate = "12/31/2024";
    v.CompanyID = "D003";
    const std::string text = Pdf(v, "DoctorsPatients");
    EXPECT_TRUE(Has(text, "O'NEIL-PEÑA")) << text;
    EXPECT_FALSE(Has(text, "DELA CRUZ")) << text;
    EXPECT_TRUE(Has(text, "Sub-total")) << text;
}

// ---- openings that must not run on what an earlier one left ----

// The summary logbook runs only for an opener that gave its starting count and previous month: the purging
// window's deleted-records report gives "1" and 0.
TEST_F(CatalogueValues, SummaryLogBookRefusesAnOpeningWithoutItsCounts) {
    auto& v = Window();
    v.StartCount = "57"; // an earlier logbook's
    v.PreviousMonth = 12;
    v.WhatReport = 26;
    OpenFails("starting case number");

    v.PrepareSummaryLogBook("01/01/2024", "01/31/2024", "1", 0);
    Open([](print::frmView& f) {
        EXPECT_EQ(Param(*f.Report, "STARTCOUNT"), "1");
        EXPECT_EQ(Param(*f.Report, "PREVIOUSMONTH"), "0");
        EXPECT_EQ(Param(*f.Report, "@STARTDATE"), "01/01/2024");
    });
    // One preparation serves one opening.
    OpenFails("starting case number");
}

// The claim parts of a patient not yet discharged: the discharge date-time is empty, the admission's given.
TEST_F(CatalogueValues, ClaimPartsOfAConfinedPatientHaveNoDischargeDate) {
    app::Shared().ClientName = "YQB";
    auto& v = Window();
    v.IdNum = "24000123";
    v.UserID = "CLERK";
    v.PatientName = "O'BRIEN, JOHN PAUL";
    for (int report : {8, 2}) {
        v.WhatReport = static_cast<int16_t>(report);
        Open([&](print::frmView& f) {
            EXPECT_EQ(Param(*f.Report, "DCRDATE"), "") << report;
            EXPECT_EQ(Param(*f.Report, "ADMDATE"), "03/05/2024 08:30 am") << report;
        });
    }
}

// The daily admission logbook's first case and page: 0 or no number is the first.
TEST_F(CatalogueValues, AdmissionLogBookCountsFromTheFirstCaseAndPage) {
    auto& v = Window();
    v.WhatReport = 34;
    v.ReportType = 3;
    v.StartDate = "01/01/2024";
    v.EndDate = "01/31/2024";
    struct Case {
        std::string page, count, pageStart, caseStart;
    };
    for (const auto& c : {Case{"0", "x", "0", "0"}, Case{"3", "25", "2", "24"}}) {
        v.PageCount = c.page;
        v.StartCount = c.count;
        Open([&](print::frmView& f) {
            EXPECT_EQ(Param(*f.Report, "PAGESTART"), c.pageStart);
            EXPECT_EQ(Param(*f.Report, "CASESTART"), c.caseStart);
        });
    }
}

// The logbook's filler replaces the user's cases with the period's, and leaves another user's alone.
TEST_F(CatalogueValues, LogBookFillerKeepsOneUsersPeriod) {
    Seed("INSERT INTO tbMedRepLogBook (UserID, LogType, IDNum) VALUES ('SUPER', 'LOGBOOK', 'X1'), "
         "('CLERK', 'LOGBOOK', 'OLD')");
    const std::string january = Scalar("SELECT count(*) FROM tbMedPatient WHERE DcrDate >= '2024-01-01' AND "
                                       "DcrDate < '2024-02-01'");
    for (int i = 0; i < 2; ++i) conn->Execute("MedicRep_LogBook '01/01/2024','01/31/2024','CLERK'");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepLogBook WHERE UserID = 'CLERK'"), january);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepLogBook WHERE UserID = 'CLERK' AND IDNum = '24000070'"), "1");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepLogBook WHERE UserID = 'SUPER'"), "1");
    EXPECT_THROW(conn->Execute("MedicRep_LogBook '','01/31/2024','CLERK'"), db::Error);
}

// At the hospitals that fill it, the first part of the logbook fills the work table for its period first.
TEST_F(CatalogueValues, TheFirstPartOfTheLogBookFillsItsTableWhereTheHospitalAsks) {
    for (const char* client : {"BOXIN", "GEBA"}) {
        Seed("DELETE FROM tbMedRepLogBook");
        app::Shared().ClientName = client;
        auto& v = Window();
        v.WhatReport = 25;
        v.ReportType = 1;
        v.StartDate = "01/01/2024";
        v.EndDate = "01/31/2024";
        v.StartCount = "1";
        Open([&](print::frmView& f) {
            // BOXIN matches the definition's own names exactly; GEBA the names in capitals.
            const bool exact = std::string(client) == "BOXIN";
            EXPECT_EQ(Param(*f.Report, "@StartDate"), exact ? "01/01/2024" : "<none>");
            EXPECT_EQ(Param(*f.Report, "STARTDATE"), exact ? "<none>" : "01/01/2024");
        });
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepLogBook") != "0", std::string(client) == "BOXIN") << client;
    }
}

// ---- spreadsheet copies ----

class ViewerExports : public CatalogueValues {};

// The claims without payments are offered as a spreadsheet before they are shown; the copy is written
// beside the program, named after the caption and the day, and read back it holds the report's rows.
TEST_F(ViewerExports, ClaimsWithoutPaymentsAreCopiedAndShown) {
    auto& v = ui::Forms::Get<print::frmView2>();
    v.WhatReport = 28;
    const auto file = folder / "Claims Without Payments12102026.xlsx";
    desk.ExpectMsgBox("Do you wish to export the report?", ui::vbYes, "Export Report to Disk");
    desk.ExpectMsgBox("Report was successfully exported to " + file.string(), ui::vbOK, "Information");
    bool shown = false;
    desk.OnModal<print::frmView2>("frmView2", [&](print::frmView2& f) {
        shown = true;
        f.Unload();
    });
    v.Show(ui::vbModal);
    EXPECT_TRUE(shown);
    ASSERT_TRUE(fs::exists(file));
    const std::string cells = RunCommand("unzip -p '" + file.string() + "' xl/sharedStrings.xml 2>&1");
    EXPECT_NE(cells.find("CLAIMS WITHOUT PAYMENTS"), std::string::npos) << cells;
    EXPECT_NE(cells.find("23004502"), std::string::npos) << cells;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A copy that cannot be written is said with its reason, and the report is shown all the same.
TEST_F(ViewerExports, AFailingAutomaticCopyStillShowsTheReport) {
    app::Shared().ClientName = "JOZ";
    // A folder stands where the spreadsheet would go.
    fs::create_directories(folder / "Monthly PHIC Report12102026.xlsx");
    auto& v = ui::Forms::Get<print::frmView2>();
    v.WhatReport = 12;
    v.StartDate = "01/01/2024";
    v.EndDate = "12/31/2024";
    desk.ExpectMsgBox("Do you wish to export the report?", ui::vbYes, "Export Report to Disk");
    const std::string bad = (folder / "Monthly PHIC Report12102026.xls").string();
    desk.ExpectMsgBox("The report could not be exported to " + bad + ": The file " + bad + "x cannot be written: " + kCannotCreate,
                      ui::vbOK, "Export Report to Disk");
    bool shown = false;
    desk.OnModal<print::frmView2>("frmView2", [&](print::frmView2& f) {
        shown = true;
        EXPECT_TRUE(f.Report);
        EXPECT_FALSE(f.LastExportFailure.empty());
        f.Unload();
    });
    v.Show(ui::vbModal);
    EXPECT_TRUE(shown);
    EXPECT_EQ(desk.MousePointer(), ui::vbDefault);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The main viewer's automatic copy fails the same way and still shows its report.
TEST_F(ViewerExports, TheMainViewersFailingCopyStillShowsTheReport) {
    app::Shared().ClientName = "DUQ";
    fs::create_directories(folder / "Daily Medicare Deductions12102026.xlsx");
    auto& v = Window();
    v.WhatReport = 12;
    v.StartDate = "01/01/2024";
    v.EndDate = "12/31/2024";
    v.UserID = "CLERK";
    desk.ExpectMsgBox("Do you wish to export the report?", ui::vbYes, "Export Report to Disk");
    const std::string bad = (folder / "Daily Medicare Deductions12102026.xls").string();
    desk.ExpectMsgBox("The report could not be exported to " + bad + ": The file " + bad + "x cannot be written: " + kCannotCreate,
                      ui::vbOK, "Export Report to Disk");
    Open([](print::frmView& f) { EXPECT_EQ(f.Caption(), "Daily Medicare Deductions"); });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The export viewer says where its spreadsheet went, and a name typed without an extension gets one.
TEST_F(ViewerExports, TheExportViewerSaysWhereTheSpreadsheetWent) {
    auto& v = ui::Forms::Get<print::frmViewExport>();
    v.WhatReport = "38";
    v.StartDate = "01/01/2023";
    v.EndDate = "12/31/2024";
    const auto chosen = folder / "payments";
    desk.OnModal<print::frmViewExport>("frmViewExport", [&](print::frmViewExport& f) {
        EXPECT_EQ(f.Caption(), "List of Payment by Date");
        desk.ExpectFileDialog(chosen.string());
        desk.ExpectMsgBox("Report was successfully exported to " + chosen.string() + ".xlsx", ui::vbOK, "Information");
        f.imgExcel.Click();
        f.Unload();
    });
    v.Show(ui::vbModal);
    EXPECT_TRUE(fs::exists(chosen.string() + ".xlsx"));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The third viewer's operations summary is offered at TOLVA whatever variant an earlier report left.
TEST_F(ViewerExports, TheOperationsSummaryOfferIsTheHospitalsAlone) {
    app::Shared().ClientName = "TOLVA";
    auto& v = ui::Forms::Get<print::frmView3>();
    v.WhatReport = 5;
    v.ReportType = 2; // what an earlier report left
    v.StartDate = "01/01/2024";
    v.EndDate = "12/31/2024";
    desk.ExpectMsgBox("Do you wish to export the report?", ui::vbNo, "Export Report to Disk");
    desk.OnModal<print::frmView3>("frmView3", [](print::frmView3& f) { f.Unload(); });
    v.Show(ui::vbModal);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The second viewer names the failure when it cannot open a report; the third does not.
TEST_F(ViewerExports, TheFurtherViewersSayWhyAReportCouldNotBeOpened) {
    auto& second = ui::Forms::Get<print::frmView2>();
    second.WhatReport = 7;
    desk.ExpectMsgBox(std::string(print::frmView::OpenFailureText) + " There is no report number 7.", ui::vbOK);
    second.Show(ui::vbModal);
    auto& third = ui::Forms::Get<print::frmView3>();
    third.WhatReport = 14;
    third.ReportType = 9;
    desk.ExpectMsgBox(print::frmView::OpenFailureText, ui::vbOK);
    third.Show(ui::vbModal);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace printtest
