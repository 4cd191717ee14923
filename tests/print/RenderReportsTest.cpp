// The definitions of the main viewer's first reports, opened through the viewer over the demo hospital
// and rendered to PDF: the text read back holds the document's values where they belong.
#include <cmath>
#include <iostream>
#include <map>
#include <regex>
#include <vector>

#include "print/RenderFixture.h"

namespace printtest {
namespace {

TEST_F(RenderTest, StatementOfChargesItemizesTheBillByCentreWithTheSummary) {
    conn->Execute("Medicare..Medic_ChargesClearTable '24000123','CLERK'");
    conn->Execute("Medicare..Medic_ChargesPatient '24000123','CLERK'");
    auto& v = Window();
    v.WhatReport = 1;
    v.IdNum = "24000123";
    v.UserID = "CLERK";
    std::string text;
    Open([&](print::frmView& f) { text = PdfText(*f.Report, "Charges"); });
    EXPECT_TRUE(Has(text, "SAN LORENZO RUIZ GENERAL HOSPITAL")) << text;
    EXPECT_TRUE(Has(text, "STATEMENT OF ACCOUNT")) << text;
    EXPECT_TRUE(Has(text, "O'BRIEN, JOHN PAUL")) << text;
    EXPECT_TRUE(Has(text, "24000123")) << text;
    EXPECT_TRUE(Has(text, "COMPLETE BLOOD COUNT +1 +350.00")) << text;
    EXPECT_TRUE(Has(text, "PHARMACY +1,350.50")) << text;
    EXPECT_TRUE(Has(text, "TOTAL HOSPITAL CHARGES +3,780.50")) << text;
    EXPECT_TRUE(Has(text, "TOTAL +3,780.50")) << text;
    EXPECT_TRUE(Has(text, "CLERK")) << text;
}

} // namespace
} // namespace printtest

namespace printtest {
namespace {

class ClaimPartsRender : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, ServicePerformed, "
             "DatePerformed) "
             "VALUES ('24000061', 'D001', '1', 3000, 2400, 'DAILY VISITS', '2024-01-15 00:00:00')");
        Claim();
    }
    // The viewer's properties as the computation window's print sets them.
    void Claim() {
        auto& v = Window();
        v.WhatReport = 2;
        v.IdNum = "24000061";
        v.UserID = "CLERK";
        v.PatientName = "FERNANDEZ, MIGUEL ROSALES";
        v.TotalDeduction = "6,200.00";
        v.TotalPF = "2,400.00";
        v.HospNum = "000119";
        v.RoomID = "301-A";
    }
};

TEST_F(ClaimPartsRender, PartsThreeAndFourShowTheChargesBenefitsAndDoctors) {
    app::Shared().ClientName = "KV"; // the hospital that prints sections 3 and 4 on the newer forms
    std::string text;
    Open([&](print::frmView& f) {
        EXPECT_EQ(f.Report->Name(), "Part3And4.rpt");
        text = PdfText(*f.Report, "Part3And4");
    });
    EXPECT_TRUE(Has(text, "PART III")) << text;
    EXPECT_TRUE(Has(text, "FERNANDEZ, MIGUEL ROSALES")) << text;
    EXPECT_TRUE(Has(text, "Room and Board +4,800.00 +3,200.00 +1,600.00")) << text;
    EXPECT_TRUE(Has(text, "Drugs and Medicines +3,350.75 +2,100.00 +1,250.75")) << text;
    EXPECT_TRUE(Has(text, "TOTAL +9,430.75 +6,200.00 +3,230.75")) << text;
    EXPECT_TRUE(Has(text, "PART IV")) << text;
    EXPECT_TRUE(Has(text, "DELA CRUZ")) << text;
    EXPECT_TRUE(Has(text, "3,000.00 +2,400.00")) << text;
    EXPECT_TRUE(Has(text, "Account No.: +000119")) << text; // KV's account number from the admission
}

// The days of the confinement: those the claim records, else the calendar days of the stay (10 to 15
// January), also for a claim computed and not entered yet, which records none.
TEST_F(ClaimPartsRender, TheDaysAreTheClaimsOrTheStays) {
    struct {
        const char* name;
        const char* seed;
        const char* days;
    } cases[] = {
        {"recorded", "UPDATE tbMedPatient SET PatientDays = 7 WHERE IDNum = '24000061'", "7"},
        {"none recorded", "UPDATE tbMedPatient SET PatientDays = NULL WHERE IDNum = '24000061'", "5"},
        {"not entered", "DELETE FROM tbMedPatient WHERE IDNum = '24000061'", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seed(c.seed);
        ui::Forms::Reset();
        Claim();
        std::string text;
        Open([&](print::frmView& f) { text = PdfText(*f.Report, "Days"); });
        EXPECT_TRUE(Has(text, std::string("Days: +") + c.days + "\\b")) << text;
    }
}

TEST_F(ClaimPartsRender, PartsTwoAndThreeShowTheConfinementAndTheCharges) {
    std::string text;
    Open([&](print::frmView& f) {
        EXPECT_EQ(f.Report->Name(), "Part2And3.rpt");
        text = PdfText(*f.Report, "Part2And3");
    });
    EXPECT_TRUE(Has(text, "PART II")) << text;
    EXPECT_TRUE(Has(text, "01/10/2024 08:20 AM")) << text;
    EXPECT_TRUE(Has(text, "TOTAL +9,430.75 +6,200.00 +3,230.75")) << text;
}

} // namespace
} // namespace printtest

namespace printtest {
namespace {

// Report 5 over the demo claims transmitted from 2009 to 2024: each type renders and shows its values.
struct PaymentCase {
    int type;
    std::string file;
    std::vector<std::string> expected; // regular expressions the PDF text must hold
    std::string seed = {};              // rows of the case's own
    std::string name = {};              // beside the type, for a second case of one type
};

class PaymentReportsRender : public RenderTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentReportsRender, RendersTheDemoClaims) {
    const auto& c = GetParam();
    Seed("UPDATE tbMedPayment SET RefundAmount = 500, RefundDate = '2024-01-05 00:00:00' WHERE IdNum = "
         "'23004410'");
    Seed("INSERT INTO tbMedPettyCash (idnum, ORNumber, DatePaid, paymentfor, RefundAmount, Payment, UserID) VALUES "
         "('23004410', 'OR-884512', '2024-01-05 00:00:00', 'REFUND OF PHIC OVER PAYMENT', 500, 12500, 'CLERK')");
    Seed("UPDATE tbMedPatient SET DateDenied = '2023-12-01 00:00:00', ReasonDenied = 'NO MDR' WHERE IDNum = "
         "'23004502'");
    Seed("UPDATE tbMedPatient SET RTHDate = '2023-12-02 00:00:00', RTHRemarks = 'INCOMPLETE SIGNATURES' "
         "WHERE IDNum = '23004598'");
    Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, MedicarePF, Payment) "
         "VALUES ('23004410', 'D001', '1', 2400, 1000)");
    if (!c.seed.empty()) Seed(c.seed);
    app::Shared().PrintRTHLetter = c.type == 8 ? "True" : "";
    // The payment-status lists (1 to 4) print the rows the window's fill wrote for the signed-in user.
    static const char* const fills[] = {"MedicRep_GetUnderPaidAll", "MedicRep_GetOverPaidAll", "MedicRep_GetFullyPaid",
                                        "MedicRep_GetUnPaidAll"};
    if (c.type <= 4)
        conn->Execute(std::string(fills[c.type - 1]) + " '01/01/2009','12/31/2024','0','" + app::EmployeeCode() + "'");
    auto& v = Window();
    v.WhatReport = 5;
    v.ReportType = static_cast<int16_t>(c.type);
    v.StartDate = "01/01/2009";
    v.EndDate = "12/31/2024";
    v.Agency = "PHILHEALTH NCR";
    v.MedicType = "";
    v.PatientName = "";
    v.DoctorID = "";
    v.Category = c.type == 11 ? "1" : "";
    std::string text;
    Open([&](print::frmView& f) {
        EXPECT_EQ(f.Report->Name(), c.file);
        text = PdfText(*f.Report, "Report5-" + std::to_string(c.type));
    });
    for (const auto& e : c.expected)
        EXPECT_TRUE(Has(text, e)) << "expected /" << e << "/ in\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Types, PaymentReportsRender,
    ::testing::Values(
        PaymentCase{
            // The claim counts the doctors' shares (2,400.00 of 23004410's), paid what the doctor was paid.
            2, "Under.rpt", {"Overpaid claims", "23004410 .* 8,600.00 +13,500.00 +-4,900.00", "12000789"}},
        PaymentCase{3, "Under.rpt", {"Fully paid claims", "09000123 .* 6,200.00 +6,200.00 +0.00"}},
        PaymentCase{4,
                    "Under.rpt",
                    {"Unpaid claims", "23004502", "23004598", "24000066",
                     // The all-case-rate claims are their case rates, the doctors' shares included; the
                     // transmitted direct filer 23000045D claims nothing of the hospital's (its patient paid
                     // the bill), so nothing of it is unpaid.
                     "24000801 .* 15,000.00 +0.00 +15,000.00", "24000802 .* 36,100.00 +0.00 +36,100.00",
                     "TOTAL \\(6 claim\\(s\\)\\) +75,900.00 +0.00 +75,900.00"}},
        PaymentCase{5, "AgingReportByRange.rpt", {"23004502", "OVER 90"}},
        PaymentCase{6, "PaymentDenied.rpt", {"23004502 .* NO MDR +6,200.00"}},
        PaymentCase{7, "PaymentRefund.rpt", {"23004410 .* OR-884512 .* 500.00"}},
        PaymentCase{8, "rptRTH.rpt", {"23004598 .* INCOMPLETE SIGNATURES"}},
        PaymentCase{9, "Dailymedicarereceivable.rpt", {"T2023-0012 +23004410", "MEDICARE RECEIVABLE"}},
        PaymentCase{
            10, "General_Ledger.rpt", {"Payment O.R. OR-884512 +0.00 +12,500.00", "Claim T2023-0012"}},
        PaymentCase{
            11, "DoctorsReceivable_PerDoctor.rpt", {"DELA CRUZ", "23004410 .* 2,400.00 +1,000.00 +1,400.00"}},
        PaymentCase{12, "PaymentSummary.rpt", {"SSS", "OR-884512 .* 12,500.00", "TOTAL \\(8 claim\\(s\\), 8 payment\\(s\\)\\)"}},
        PaymentCase{13, "MedicareReportMonthlySummary.rpt", {"October 2023 +2 +12,400.00"}},
        // A claim paid twice is two lines of the payment summary and one claim: the totals say both.
        PaymentCase{12,
                    "PaymentSummary.rpt",
                    {"24000701 .* OR-900101", "24000701 .* OR-900505",
                     "Sub-total \\(5 claim\\(s\\), 6 payment\\(s\\)\\)",
                     "TOTAL \\(8 claim\\(s\\), 9 payment\\(s\\)\\)"},
                    "INSERT INTO tbMedPayment (IdNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
                    "('24000701', 2, 'OR-900505', '2024-03-20 00:00:00', 500, 0)",
                    "ClaimPaidTwice"}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type) + info.param.name; });

TEST_F(RenderTest, TransmittalLetterListsThePatientsAndIsSigned) {
    Seed("INSERT INTO tbMedTransmittalLetter (UserID, TransDate, TransmittalNum, IDNum, PatientName, "
         "MemberName) VALUES "
         "('CLERK', '2024-03-15 00:00:00', 'T2024-0031', '24000061', 'FERNANDEZ, MIGUEL', 'FERNANDEZ, "
         "MIGUEL'), "
         "('CLERK', '2024-03-15 00:00:00', 'T2024-0031', '24000070', 'ROXAS, ANA', 'ROXAS, PEDRO'), "
         "('SUPER', '2024-03-15 00:00:00', 'T2024-0032', '24000066', 'GONZALES, RITA', 'GONZALES, RITA')");
    auto& v = Window();
    v.WhatReport = 3;
    v.Address1 = "STA. CRUZ, MANILA";
    v.Address2 = "METRO MANILA";
    v.MedicType = "SSS";
    v.Title = "IN-PATIENT";
    v.UserID = "CLERK";
    v.Signatory = "MARIA ROSARIO PEÑARANDA";
    v.OffCap = "PHILHEALTH OFFICER";
    v.DateSigned = "03/15/2024";
    v.TransDate = "03/15/2024";
    std::string text;
    Open([&](print::frmView& f) { text = PdfText(*f.Report, "Transmittal3"); });
    EXPECT_TRUE(Has(text, "March 15, 2024")) << text; // the report's date is the signing date
    EXPECT_TRUE(Has(text, "STA. CRUZ, MANILA")) << text;
    EXPECT_TRUE(Has(text, "IN-PATIENT claims of the following SSS")) << text;
    EXPECT_TRUE(Has(text, "1 +24000061 +FERNANDEZ, MIGUEL")) << text;
    EXPECT_TRUE(Has(text, "2 +24000070 +ROXAS, ANA +ROXAS, PEDRO")) << text;
    EXPECT_FALSE(Has(text, "GONZALES")) << text; // another user's letter
    EXPECT_TRUE(Has(text, "Total number of claims: 2")) << text;
    EXPECT_TRUE(Has(text, "MARIA ROSARIO PEÑARANDA")) << text;
}

} // namespace
} // namespace printtest


namespace printtest {
namespace {

// The attachments Claim Form 2 prints beside itself (the final diagnoses, report 45; a doctor's services,
// 46; the doctors' services performed, 56), for a claim whose texts are longer than a line of their
// column: each text prints whole, wrapped within its column, and nothing runs over another column.
TEST_F(RenderTest, ClaimFormAttachmentsKeepLongTextsWithinTheirColumns) {
    const std::string diagnosis =
        "ACUTE CALCULOUS CHOLECYSTITIS WITH CHOLEDOCHOLITHIASIS AND OBSTRUCTIVE JAUNDICE, "
        "COMPLICATED BY ASCENDING CHOLANGITIS AND ACUTE BILIARY PANCREATITIS";
    const std::string operation = "LAPAROSCOPIC CHOLECYSTECTOMY WITH INTRAOPERATIVE CHOLANGIOGRAPHY";
    const std::string services = "DAILY VISITS, PREOPERATIVE EVALUATION, SURGICAL CLEARANCE AND POSTOPERATIVE "
                                 "MONITORING IN THE INTENSIVE CARE UNIT";
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000802'");
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, RelatedOperation, DateOfOperation, "
         "Laterality) VALUES ('24000802', '1', '" + diagnosis + "', 'K80.3', '47562', '" + operation +
         "', '02/21/2024', 'R')");
    Seed("UPDATE tbMedDoctors SET ServicePerformed = '" + services + "' WHERE IDNum = '24000802'");
    struct Case {
        int report;
        const char* file;
        std::vector<std::string> whole;
    } cases[] = {
        {45, "NewClaimDiagnosis.rpt", {diagnosis, operation}},
        {46, "NewClaimServices.rpt", {services}},
        {56, "NewClaimServicePerformed.rpt", {services}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(c.report);
        v.IdNum = "24000802";
        v.CompanyID = "0";
        report::Document doc;
        Open([&](print::frmView& f) {
            ASSERT_TRUE(f.Report) << f.LastFailure;
            EXPECT_EQ(f.Report->Name(), c.file);
            doc = f.Report->Render();
        });
        ASSERT_FALSE(doc.pages.empty());
        ExpectNoTextOverflowsOrOverlaps(doc);
        // Each long text, its lines read column by column, is there whole.
        std::map<double, std::string> columns;
        for (const auto& item : doc.pages[0].items)
            if (const auto* t = std::get_if<report::TextItem>(&item))
                columns[t->box.x] += (columns[t->box.x].empty() ? "" : " ") + t->text;
        for (const auto& text : c.whole) {
            bool found = false;
            for (const auto& [x, col] : columns)
                found = found || col.find(text) != std::string::npos;
            EXPECT_TRUE(found) << text;
        }
    }
}

// The services attachment of Claim Form 2 (report 56, which the form's print opens at PWB when a doctor's
// services do not fit on it): each doctor's services text prints whole, wrapped within its column, and the
// date and fees beside it stay legible.
TEST_F(RenderTest, ServicesAttachmentWrapsLongServicesWithinTheirColumn) {
    const std::string services =
        "GENERAL ENDOTRACHEAL ANESTHESIA WITH RAPID SEQUENCE INDUCTION, ARTERIAL LINE INSERTION, "
        "POSTOPERATIVE PAIN MANAGEMENT AND PACU CARE.";
    ASSERT_EQ(services.size(), 132u);
    Seed("UPDATE tbMedDoctors SET ServicePerformed = '" + services + "' WHERE IDNum = '24000802' AND DocType = 'A'");
    auto& v = Window();
    v.WhatReport = 56;
    v.IdNum = "24000802";
    std::string text;
    report::Document doc;
    Open([&](print::frmView& f) {
        ASSERT_TRUE(f.Report) << f.LastFailure;
        EXPECT_EQ(f.Report->Name(), "NewClaimServicePerformed.rpt");
        doc = f.Report->Render();
        text = PdfText(*f.Report, "ServicesAttachment");
    });
    ASSERT_EQ(doc.pages.size(), 1u);
    ExpectNoTextOverflowsOrOverlaps(doc);

    // The services column's lines, row by row from the top, give each doctor's text whole.
    const double column = 0.5 * 72 + 274;
    std::vector<std::string> lines;
    for (const auto& item : doc.pages[0].items)
        if (const auto* t = std::get_if<report::TextItem>(&item))
            if (std::abs(t->box.x - column) < 0.01 && t->text != "SERVICES PERFORMED") lines.push_back(t->text);
    std::string joined;
    for (const auto& l : lines)
        joined += (joined.empty() ? "" : " ") + l;
    EXPECT_GT(lines.size(), 2u);
    EXPECT_NE(joined.find(services), std::string::npos) << joined;
    EXPECT_NE(joined.find("LAPAROSCOPIC CHOLECYSTECTOMY"), std::string::npos) << joined;

    // Read back from the PDF: both doctors' fees and the totals.
    for (const char* shown : {"ANESTHESIOLOGIST", "SURGEON", "30,000.00 +7,357.00", "9,000.00 +3,153.00",
                              "39,000.00 +10,510.00"})
        EXPECT_TRUE(Has(text, shown)) << shown << " in\n" << text;
}

} // namespace
} // namespace printtest

#include "print/frmView2.h"
#include "support/ServerProgram.h"

namespace printtest {
namespace {

// The maternity record's print (the second viewer's report 4) on both backends: the obstetric score and the
// names of the risks ticked, from the stored list and flags, as the maternity window shows them; a record
// with no history and no risk prints neither.
class MaternityRender : public testsupport::OnBothBackends<RenderTest> {};

TEST_P(MaternityRender, PrintsTheScoreAndTheRiskNamesOfTheStoredRecord) {
    struct Case {
        const char* hist;
        const char* risk;
        const char* score;
        const char* names;
    } cases[] = {
        {"2;1;1;0;0;1", "010000001", "G2 P1 (1-0-0-1)", "b. Ovarian cyst, i. Premature contraction"},
        {"10;9;8;0;1;9", "000000010", "G10 P9 (8-0-1-9)", "h. History of eclampsia"},
        {";;;;;", "000000000", "", ""},
    };
    for (const auto& c : cases) {
        Seed(std::string("UPDATE tbMedMaternity SET ObstetricHist = '") + c.hist + "', ObstetricRisk = '" + c.risk +
             "' WHERE IDNum = '24000888'");
        auto& v = ui::Forms::Get<print::frmView2>();
        v.WhatReport = 4;
        v.IdNum = "24000888";
        v.Show(ui::vbModeless);
        ASSERT_TRUE(v.Report) << v.LastFailure;
        auto rs = conn->Open(v.Report->QueryText());
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Fields("ObstetricHist").Text(), c.score) << c.hist;
        EXPECT_EQ(rs.Fields("ObstetricRisk").Text(), c.names) << c.risk;
        EXPECT_NO_THROW(v.Report->Render());
        v.Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, MaternityRender, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace printtest
