// Every number of the main viewer's catalogue from 37 to 90 opened on the demo hospital as its openers
// open it: the definition exists, every parameter it declares is given (but the few an entry leaves to the
// report), its query runs over the tables it names, and the pages carry the demo rows of the period.
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "print/RenderFixture.h"
#include "support/ReportText.h"

namespace printtest {
namespace {

// The demo period of the list reports: the posted claims of late 2023 and the claims of 2024.
constexpr const char* kFrom = "07/01/2023";
constexpr const char* kTo = "06/30/2024";

struct DemoCase {
    int whatReport;
    int reportType;
    std::function<void(print::frmView&)> set;
    std::string file;    // "" : the number has no report
    std::string shows;   // a text the pages hold (a row of the demo data)
    std::set<std::string> unset = {}; // parameters the entry leaves to the report
};

void Period(print::frmView& v) {
    v.StartDate = kFrom;
    v.EndDate = kTo;
}

auto ForClaim(const std::string& idNum) {
    return [idNum](print::frmView& v) { v.IdNum = idNum; };
}

std::vector<DemoCase> Cases() {
    std::vector<DemoCase> c;
    const char* partV[] = {"Part5.rpt", "Part5new.rpt", "Part5_Blank.rpt", "Part5newPreprinted.rpt", "Part4And5.rpt"};
    for (int t = 1; t <= 5; ++t)
        c.push_back({37, 0,
                     [t](print::frmView& v) {
                         v.MedicType = std::to_string(t);
                         v.IdNum = "24000150";
                         v.Title = "Y";
                         v.TotalPF = "9440";
                         v.TotalDeduction = "0";
                         v.Signatory = "MARIA L. SANTOS";
                         v.OffCap = "CHIEF, MEDICARE SECTION";
                     },
                     partV[t - 1], t == 3 ? "PART V" : "MARIA L. SANTOS",
                     t == 5 ? std::set<std::string>{"SIGNATORYNAME", "SIGNATORYCAPACITY"} : std::set<std::string>{}});
    c.push_back({38, 0, ForClaim("24000150"), "NewClaimForm3.rpt", "24000150"});
    c.push_back({39, 1, [](print::frmView& v) { Period(v); v.IdNum = "24000144"; }, "MedicHemoReport.rpt", "24000506B"});
    c.push_back({39, 2, [](print::frmView& v) { Period(v); v.IdNum = "P24000503"; }, "MedicHemoReport.rpt", "P24000503"});
    c.push_back({39, 3, [](print::frmView& v) { Period(v); v.IdNum = "24000147"; }, "MedicHemoReport.rpt", "24000147"});
    c.push_back({40, 1, {}, "MedicHemoPatientReport.rpt", "000172"});
    c.push_back({40, 2, {}, "MedicHemoPatientReport.rpt", "000111"});
    c.push_back({40, 3, {}, "MedicHemoPatientReport.rpt", "000108"});
    c.push_back({41, 0, Period, "rptClaimStatus.rpt", "RETURNED TO HOSPITAL"});
    c.push_back({42, 0, [](print::frmView& v) { v.StartDate = "03/12/2024"; v.strtype = "1"; }, "Form1Rep.rpt",
                 "24000131"});
    c.push_back({43, 0, [](print::frmView& v) { v.StartDate = "02/14/2024"; }, "DailyDischargeList.rpt", "24000098"});
    c.push_back({44, 0,
                 [](print::frmView& v) {
                     v.IdNum = "24000150";
                     v.UserID = "CLERK";
                     v.PatientName = "DEMO";
                     v.TotalDeduction = "0";
                     v.TotalPF = "0";
                 },
                 "PartialPart3And4.rpt", "", {"HOSPNUMBER", "ROOMID", "ACCOUNTNUM", "CONFINEMENT", "ADMDATE", "DCRDATE"}});
    c.push_back({45, 0, ForClaim("24000066"), "NewClaimDiagnosis.rpt", "MODERATE DEHYDRATION"});
    c.push_back({46, 0, [](print::frmView& v) { v.IdNum = "24000150"; v.CompanyID = "D003"; }, "NewClaimServices.rpt",
                 "LAPAROSCOPIC CHOLECYSTECTOMY"});
    c.push_back({47, 0, [](print::frmView& v) { Period(v); v.Title = "UNTAGGED CLAIMS"; }, "UntaggedClaims.rpt",
                 "24000061"});
    c.push_back({48, 0,
                 [](print::frmView& v) {
                     v.IdNum = "P24000576";
                     v.StartDate = "03/06/2024";
                     v.EndDate = "03/20/2024";
                     v.DoctorID = "0";
                 },
                 "NewClaimDischarges.rpt", "03/13/2024"});
    const char* lists[] = {"UntransmittedClaims.rpt", "UnPrintedClaims.rpt", "UnActedClaims.rpt"};
    const char* listed[] = {"24000061", "24000061", "23000045D"};
    for (int t = 1; t <= 3; ++t)
        c.push_back({49, t, [](print::frmView& v) { Period(v); v.Title = "ALL"; }, lists[t - 1], listed[t - 1]});
    c.push_back({50, 1, [](print::frmView& v) { v.StartDate = "01/19/2024"; }, "MonthlyTransmittalRepDetails.rpt",
                 "T2024-0001"});
    c.push_back({50, 2, [](print::frmView& v) { v.StartDate = "01/19/2024"; }, "MonthlyTransmittalRepSummary.rpt",
                 "T2024-0001"});
    c.push_back({50, 3, [](print::frmView& v) { Period(v); v.strPatientType = ""; }, "MonthlyTransmittalListSummary.rpt",
                 "T2023-0012"});
    c.push_back({51, 0, {}, "rptTransmittalQO.rpt", "CLAIMS PAID WITHIN 60 DAYS"});
    c.push_back({52, 0, Period, "rptMonthlyStatistic.rpt", "TOTAL"});
    c.push_back({53, 0, [](print::frmView& v) { Period(v); v.MedicType = ""; v.Title = "ALL"; }, "UnpaidCharges.rpt",
                 "24000098"});
    // The lists print the rows their window's fill wrote for the signed-in user: the fill runs first.
    for (int t : {1, 2, 3, 4, 5})
        c.push_back({54, t,
                     [t](print::frmView& v) {
                         Period(v);
                         v.Title = "";
                         v.MedicType = "";
                         static const char* const fills[] = {"MedicRep_GetUnPaidAll", "MedicRep_GetUnderPaidAll",
                                                             "MedicRep_GetFullyPaidAll", "MedicRep_GetOverPaidAll",
                                                             "MedicRep_GetPaymentOverPaidAll"};
                         const std::string user = app::EmployeeCode();
                         app::Connection().Execute(std::string(fills[t - 1]) + " '" + v.StartDate + "','" + v.EndDate +
                                                   (t == 5 ? "','1','" : "','0','") + user + "'");
                     },
                     t == 5 ? "rptPaymentStatus.rpt" : "rptReceivableStatus.rpt",
                     t == 1 ? "23004502" : t == 2 ? "24000010B" : t == 4 ? "23004410" : t == 5 ? "23004410" : ""});
    c.push_back({55, 0, ForClaim("23004410"), "rptPaymentByIndividual.rpt", "OR-884512"});
    c.push_back({56, 0, ForClaim("24000150"), "NewClaimServicePerformed.rpt", "ANESTHESIOLOGIST"});
    c.push_back({57, 0, ForClaim("24000098"), "SOA_Summarized_Columns_PHIC.rpt", "HOSPITAL CHARGES"});
    const char* soa[] = {"SOA_Summarized_Columns_PHIC_New.rpt", "SOA_Summarized_Columns_PHIC.rpt",
                         "SOA_Summarized_Columns_PHIC_New_preprinted.rpt", "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt",
                         "SOA_Summarized_Columns_PHIC_SPLIT.rpt"};
    for (int t = 1; t <= 5; ++t) c.push_back({58, t, ForClaim("24000098"), soa[t - 1], "HOSPITAL CHARGES"});
    c.push_back({59, 0, Period, "PHICLapsingScheduler.rpt", "24000061"});
    c.push_back({60, 0, ForClaim("24000181"), "TaggedCharges.rpt", ""});
    c.push_back({61, 0,
                 [](print::frmView& v) {
                     v.IdNum = "24000150";
                     v.UserID = "CLERK";
                     v.PatientName = "DEMO";
                 },
                 "Part2And3.rpt", "",
                 // the hospitals' own values, given only where the hospital prints them
                 {"HOSPNUMBER", "ROOMID", "ACCOUNTNUM", "CONFINEMENT", "ADMDATE", "DCRDATE", "USERNAME", "BENEFITDRUG",
                  "BENEFITOTHERS", "SIGNATORY", "CAPACITY", "ISCASHMEDS", "TOTALCASHMEDS"}});
    c.push_back({62, 0, {}, "NearlyElapsedClaims.rpt", "", {"@TYPE"}});
    c.push_back({63, 0, Period, "PHICLapsingDetailed.rpt", "24000061"});
    const std::pair<int, const char*> cf3[] = {{1, "NewClaimForm3_Front.rpt"},  {2, "NewClaimForm3_Back.rpt"},
                                               {3, "NewClaimForm3MCP.rpt"},     {4, "NewClaimForm3NonMCP.rpt"},
                                               {6, "NewClaimForm3PCR_2013.rpt"}, {7, "NewClaimForm3MCP_2013.rpt"}};
    for (const auto& [t, f] : cf3) c.push_back({64, t, ForClaim("24000150"), f, "24000150"});
    c.push_back({65, 0, {}, "MonthlyReportOperation.rpt", "47562"});
    c.push_back({66, 0,
                 [](print::frmView& v) {
                     v.IdNum = "24000181";
                     v.UserID = "CLERK";
                     v.PatientName = "DEMO PATIENT";
                 },
                 "MedicareItemsDetailed.rpt", "LB001"});
    c.push_back({67, 1, Period, "DailyMedicareCensus.rpt", "24000123"});
    c.push_back({67, 2, Period, "DailyMedicareCensusOP.rpt", "24000530B"});
    c.push_back({68, 1, Period, "PaymentSummaryReport.rpt", "OR-884760"});
    c.push_back({68, 2, Period, "PaymentSummaryReportForDoctors.rpt", "OR-885104"});
    c.push_back({68, 3, Period, "PaymentSummaryReportForDoctorsAll.rpt", "24000150"});
    for (int t : {1, 2})
        c.push_back({69, t,
                     [](print::frmView& v) {
                         Period(v);
                         v.RevenueID = "LB";
                         v.StartCount = "1";
                         v.PageCount = "1";
                     },
                     "MedicDailyReportsLogbook_Laboratory.rpt", t == 1 ? "24000150" : "24000530B"});
    c.push_back({70, 1, Period, "NotYetTransmitted.rpt", "24000061"});
    c.push_back({70, 2, Period, "NotYetTransmitted_byDoctor.rpt", "24000061"});
    c.push_back({71, 0, [](print::frmView& v) { v.StartDate = "01/01/2024"; v.EndDate = "01/31/2024"; },
                 "MedicareClaimsClassification.rpt", ""});
    c.push_back({72, 0, [](print::frmView& v) { v.IdNum = "24000150"; v.PatientName = "DEMO"; },
                 "Part3And4NewBorn.rpt", ""});
    c.push_back({73, 0, ForClaim("24000150"), "Part3And4ACR.rpt", ""});
    c.push_back({74, 0,
                 [](print::frmView& v) {
                     Period(v);
                     v.strMedicareType = "";
                     v.strPatientType = "";
                 },
                 "Transmittal_Reprint.rpt", ""});
    c.push_back({75, 0, Period, "ListofTransmittalDeleted.rpt", ""});
    c.push_back({76, 0, [](print::frmView& v) { v.strtype = ""; }, "NearlyElapsedClaims.rpt", ""});
    const char* csf[] = {"CSFComplete_Blank.rpt", "CSFComplete.rpt", "CSF_Prt1235Pre-printed.rpt",
                         "CSF_ICDRVSPre-printed.rpt", "CSF_CompletePre-printed.rpt"};
    for (int t = 1; t <= 5; ++t) c.push_back({87, t, ForClaim("24000150"), csf[t - 1], ""});
    const char* csfParts[] = {"CSFPartIVandV.rpt", "CSFPart123_Blank.rpt", "CSFPartIVandV_2018Rev.rpt"};
    for (int t = 1; t <= 3; ++t) c.push_back({88, t, ForClaim("24000150"), csfParts[t - 1], ""});
    const char* cf4[] = {"ClaimForm4Page1.rpt", "ClaimForm4Page2.rpt", "CourseInTheWard_CF4.rpt",
                         "DrugsandMeds_CF4.rpt"};
    for (int t = 1; t <= 4; ++t)
        c.push_back({90, t, [](print::frmView& v) { v.IdNum = "24000150"; v.UserID = "CLERK"; }, cf4[t - 1], ""});
    for (int n : {77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 89}) c.push_back({n, 0, {}, "", ""});
    return c;
}

using testsupport::PageText;

class Catalogue37To70 : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        // What the openers of these reports do before the viewer: the day's discharges and the
        // operating-room window's choices.
        conn->Execute("Patient_Data..sp_Adm_DailyDischarges '02/14/2024'");
        print::frmReportORValues() = {"03/01/2024", ""};
    }
};

TEST_F(Catalogue37To70, EveryNumberOpensItsDefinitionAndShowsTheDemoRows) {
    int opened = 0, reports = 0;
    for (const auto& c : Cases()) {
        if (!c.file.empty()) ++reports;
        SCOPED_TRACE("report " + std::to_string(c.whatReport) + " type " + std::to_string(c.reportType));
        ui::Forms::Reset();
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(c.whatReport);
        v.ReportType = static_cast<int16_t>(c.reportType);
        if (c.set) c.set(v);
        if (c.file.empty()) {
            OpenFails("no report number");
            continue;
        }
        Open([&](print::frmView& f) {
            ASSERT_TRUE(f.Report);
            EXPECT_EQ(f.Report->Name(), c.file);
            for (auto& p : f.Report->ParameterFields()) {
                const std::string name = rt::UCase(rt::Trim(p.ParameterFieldName()));
                if (!c.unset.count(name)) {
                    EXPECT_TRUE(p.HasCurrentValue()) << name << " of " << c.file;
                }
            }
            const report::Document* doc = nullptr;
            try {
                doc = &f.Report->Render();
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.file << ": " << e.what();
                return;
            }
            EXPECT_FALSE(doc->pages.empty());
            if (!c.shows.empty()) {
                const std::string text = PageText(*doc);
                EXPECT_NE(text.find(c.shows), std::string::npos) << c.file << " lacks " << c.shows << ":\n" << text;
            }
            ++opened;
        });
    }
    EXPECT_EQ(opened, reports);
}

} // namespace
} // namespace printtest

namespace printtest {
namespace {

// Opens report n with the properties `set` gives and answers the text of its pages ("" when it failed).
class Catalogue37To70Values : public Catalogue37To70 {
protected:
    std::string Text(int n, int type, const std::function<void(print::frmView&)>& set) {
        ui::Forms::Reset();
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(n);
        v.ReportType = static_cast<int16_t>(type);
        if (set) set(v);
        std::string text;
        Open([&](print::frmView& f) { text = PageText(f.Report->Render()); });
        return text;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(Catalogue37To70Values, TotalsCountsAndGroupsFollowTheDemoRows) {
    // The doctors' fees paid: 24000701's doctor 1,500.00 on OR-900101 (net 1,366.07: the withholding is taken
    // from the VAT-exclusive base, and the doctor's row keeps the rate, so the tax shown is payment less net),
    // and two of 24000150's doctors, 1,200.00 and 8,000.00, a tenth withheld from each.
    std::string t = Text(68, 2, Period);
    EXPECT_TRUE(Has(t, "TOTAL (3 payment(s))")) << t;
    EXPECT_TRUE(Has(t, "10,700.00") && Has(t, "1,053.93") && Has(t, "9,646.07")) << t;
    EXPECT_TRUE(Has(t, "Subtotal DELA CRUZ")) << t;
    // Five hemodialysis patients with eight sessions between them.
    t = Text(40, 1, {});
    EXPECT_TRUE(Has(t, "TOTAL (5 patient(s))")) << t;
    EXPECT_TRUE(Has(t, "\n8\n")) << t;
    // The items of 24000181 the insurer covers: 4,500.00, of which the pharmacy's 1,400.00.
    t = Text(66, 0, [](print::frmView& v) { v.IdNum = "24000181"; v.PatientName = "DEMO"; });
    EXPECT_TRUE(Has(t, "TOTAL (4 item(s))")) << t;
    EXPECT_TRUE(Has(t, "4,500.00")) << t;
    EXPECT_TRUE(Has(t, "1,400.00")) << t;
    // One claim's payments.
    t = Text(55, 0, ForClaim("23004410"));
    EXPECT_TRUE(Has(t, "TOTAL (1 payment(s))")) << t;
    EXPECT_TRUE(Has(t, "12,500.00")) << t;
    // Claim, paid and balance of each claim by the claims' money rule: a claim paid with tax withheld and its
    // doctor paid (24000701, 7,700.00 in all), one paid by its net amount alone, and one without a payment,
    // which still prints its patient and claim.
    struct PaidCase {
        const char* id;
        const char* patient;
        int payments;
    } paidCases[] = {{"24000701", "VILLAREAL", 1}, {"23004410", "PASCUAL", 1}, {"24000098", "PEÑARANDA", 0}};
    for (const PaidCase& c : paidCases) {
        SCOPED_TRACE(c.id);
        auto rule = [&](const char* function) {
            const std::string v = Scalar(std::string("select ") + function + "('" + c.id + "')");
            return rt::Format(rt::CDbl(v.empty() ? "0" : v), "###,###,##0.00");
        };
        t = Text(55, 0, ForClaim(c.id));
        EXPECT_TRUE(Has(t, c.patient)) << t;
        EXPECT_TRUE(Has(t, "TOTAL (" + std::to_string(c.payments) + " payment(s))")) << t;
        EXPECT_TRUE(Has(t, "Claim: " + rule("fn_ClaimAmount") + "   Paid: " + rule("fn_ClaimPaid") +
                               "   Balance: " + rule("fn_ClaimBalance")))
            << t;
    }
    EXPECT_EQ(Scalar("select fn_ClaimPaid('24000701')").substr(0, 4), "7700");
    // Every doctor's sessions of P24000576 ("0" and empty text), or one doctor's.
    for (const std::string doctor : {"0", "", "D004"}) {
        t = Text(48, 0, [&](print::frmView& v) {
            v.IdNum = "P24000576";
            v.StartDate = "03/01/2024";
            v.EndDate = "03/31/2024";
            v.DoctorID = doctor;
        });
        EXPECT_TRUE(Has(t, doctor == "D004" ? "TOTAL (1 session(s))" : "TOTAL (3 session(s))")) << doctor << t;
    }
    // The untransmitted claims for "all" in every way an opener says it.
    for (const std::string all : {"ALL", "C", ""}) {
        t = Text(49, 1, [&](print::frmView& v) { Period(v); v.Title = all; });
        EXPECT_TRUE(Has(t, "24000061") && Has(t, "24000530B")) << all;
    }
    t = Text(49, 1, [](print::frmView& v) { Period(v); v.Title = "2"; });
    EXPECT_TRUE(Has(t, "24000530B") && !Has(t, "24000061")) << "out-patients only";
}

// Claim Form 3 in each of its layouts prints the claim as the entry saved it: the admission time corrected on
// the claim (the hospital's admission record still says 09:20 AM) and the claim's diagnoses, as Claim Form 2
// prints them.
TEST_F(Catalogue37To70Values, ClaimFormThreeReadsTheClaim) {
    Seed("UPDATE tbMedPatient SET AdmDate = '2024-03-01 07:45:00', AdmDiagnosis = 'EPIGASTRIC PAIN, CORRECTED' "
         "WHERE IDNum = '24000150';"
         "DELETE FROM tbMedDiagnosis WHERE IDNum = '24000150';"
         "INSERT INTO tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
         "('24000150', '1', 'ACUTE CALCULOUS CHOLECYSTITIS', 'K80.0'), ('24000150', '2', 'HYPERTENSION', 'I10')");
    struct Layout {
        int type;
        bool admitting, final;
    } layouts[] = {{1, true, true}, {2, false, false}, {3, false, true},
                   {4, true, true}, {6, true, true},   {7, false, true}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE("layout " + std::to_string(l.type));
        const std::string t = Text(64, l.type, ForClaim("24000150"));
        EXPECT_TRUE(Has(t, "03/01/2024 07:45 AM")) << t;
        EXPECT_FALSE(Has(t, "09:20 AM")) << t;
        if (l.admitting) EXPECT_TRUE(Has(t, "EPIGASTRIC PAIN, CORRECTED")) << t;
        if (l.final) EXPECT_TRUE(Has(t, "ACUTE CALCULOUS CHOLECYSTITIS; HYPERTENSION")) << t;
    }
    const std::string t = Text(38, 0, ForClaim("24000150"));
    EXPECT_TRUE(Has(t, "03/01/2024 07:45 AM") && Has(t, "ACUTE CALCULOUS CHOLECYSTITIS; HYPERTENSION")) << t;
}

TEST_F(Catalogue37To70Values, TheDaysDischargesAreKeptPerDay) {
    // A second day filled after the first does not replace it.
    conn->Execute("Patient_Data..sp_Adm_DailyDischarges '01/15/2024'");
    std::string t = Text(43, 0, [](print::frmView& v) { v.StartDate = "02/14/2024"; });
    EXPECT_TRUE(Has(t, "24000098") && !Has(t, "24000061")) << t;
    t = Text(43, 0, [](print::frmView& v) { v.StartDate = "01/15/2024"; });
    EXPECT_TRUE(Has(t, "24000061") && !Has(t, "24000098")) << t;
    // Filling a day again gives the same list.
    conn->Execute("Patient_Data..sp_Adm_DailyDischarges '01/15/2024'");
    EXPECT_EQ(Scalar("Select count(*) From Patient_Data..tbAdmRepDailyDischarges Where IDNum = '24000061'"), "1");
}

TEST_F(Catalogue37To70Values, ReopeningAStatementGivesTheSameStatement) {
    Seed("INSERT INTO tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES ('24000098', 'X1', 'OR', 2000)");
    std::string first = Text(58, 1, ForClaim("24000098"));
    std::string second = Text(58, 1, ForClaim("24000098"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(Scalar("Select count(*) From Medicare..tbMedSOADiscount Where IDNum = '24000098' And LineType = 'H'"), "1");
    EXPECT_TRUE(Has(second, "Less: HMO - ")) << second;
}

// A patient still confined, with no remarks, company or credit limit: the statement opens with empty texts
// and a guarantee of 0.
TEST_F(Catalogue37To70Values, AStatementOfAPatientNotYetDischargedOpens) {
    for (int n : {57, 58}) {
        SCOPED_TRACE(n);
        ui::Forms::Reset();
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(n);
        v.ReportType = 1;
        v.IdNum = "24000123";
        Open([&](print::frmView& f) {
            EXPECT_EQ(f.Caption(), "Summarized Statement Of Accounts");
            EXPECT_EQ(Param(*f.Report, "DCRDATE"), "");
            EXPECT_EQ(Param(*f.Report, "DCRTIME"), "");
            EXPECT_EQ(Param(*f.Report, "REMARKS"), "");
            EXPECT_EQ(Param(*f.Report, "COMPANY"), "");
            EXPECT_EQ(Param(*f.Report, "GUARANTEE"), "0");
            EXPECT_EQ(Param(*f.Report, "PXNAME"), "O'BRIEN, JOHN PAUL REYES");
            EXPECT_EQ(Param(*f.Report, "ADMDATE"), "03/05/2024");
            EXPECT_EQ(Param(*f.Report, "ADMTIME"), "08:30 AM");
            EXPECT_EQ(Param(*f.Report, "FORWARDEDBALANCE"), "0");
            EXPECT_EQ(Param(*f.Report, "@USERID"), "CLERK");
            EXPECT_NO_THROW(f.Report->Render());
        });
    }
}

TEST_F(Catalogue37To70Values, AStatementWithoutAPatientRowOrVariantOpensNothing) {
    ui::Forms::Reset();
    auto& v = Window();
    v.WhatReport = 58;
    v.ReportType = 0;
    v.IdNum = "24000123";
    OpenFails("no report number 58");
    EXPECT_EQ(Scalar("Select count(*) From Billing..tbBillRepSOA Where IDNum = '24000123'"), "0")
        << "no statement procedure runs for an unknown variant";
    v.ReportType = 1;
    v.IdNum = "99999999";
    OpenFails("no report number 58");
}

TEST_F(Catalogue37To70Values, TheListCaptionAndTheLogbookStartFollowTheOpener) {
    ui::Forms::Reset();
    auto& v = Window();
    v.WhatReport = 49;
    v.ReportType = 1;
    Period(v);
    v.Title = "ALL";
    v.CaptionName = "LIST OF UNTRANSMITTED CLAIMS";
    Open([](print::frmView& f) { EXPECT_EQ(f.Caption(), "LIST OF UNTRANSMITTED CLAIMS"); });
    v.CaptionName = "";
    Open([](print::frmView& f) { EXPECT_EQ(f.Caption(), "UNPRINTED CLAIMS"); });
    // A logbook started at case and page 0, or at none, starts at the first.
    v.WhatReport = 69;
    v.RevenueID = "LB";
    for (const std::string start : {"0", "", "x"}) {
        v.StartCount = start;
        v.PageCount = start;
        Open([](print::frmView& f) {
            EXPECT_EQ(Param(*f.Report, "CASESTART"), "0");
            EXPECT_EQ(Param(*f.Report, "PAGESTART"), "0");
        });
    }
    v.StartCount = "41";
    Open([](print::frmView& f) {
        EXPECT_EQ(Param(*f.Report, "CASESTART"), "40");
        const std::string text = PageText(f.Report->Render());
        EXPECT_NE(text.find("\n41\n"), std::string::npos) << "the first case is numbered 41:\n" << text;
    });
}

} // namespace
} // namespace printtest

namespace printtest {
namespace {

// Statements, censuses, logbooks and payment reports as they print: the PDF's text read back.
class Catalogue37To70Pdf : public RenderTest {
protected:
    std::string Pdf(int n, int type, const std::function<void(print::frmView&)>& set, const std::string& name) {
        ui::Forms::Reset();
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(n);
        v.ReportType = static_cast<int16_t>(type);
        if (set) set(v);
        std::string text;
        Open([&](print::frmView& f) { text = PdfText(*f.Report, name); });
        return text;
    }
};

TEST_F(Catalogue37To70Pdf, StatementCensusLogbookAndPaymentsPrint) {
    std::string t = Pdf(58, 1, ForClaim("24000098"), "SOA_Complete_24000098");
    EXPECT_NE(t.find("STATEMENT OF ACCOUNT"), std::string::npos) << t;
    EXPECT_NE(t.find("PEÑARANDA, MA. LOURDES SANTOS"), std::string::npos) << t;
    EXPECT_NE(t.find("HOSPITAL CHARGES"), std::string::npos) << t;
    // The bill of 24000098: 3,200.00 + 2,140.00 + 350.00 + 12,500.00.
    EXPECT_NE(t.find("18,190.00"), std::string::npos) << t;
    t = Pdf(67, 1, Period, "Census_InPatients");
    EXPECT_NE(t.find("DAILY MEDICARE CENSUS (IN-PATIENT)"), std::string::npos) << t;
    EXPECT_NE(t.find("TOTAL CENSUS"), std::string::npos) << t;
    t = Pdf(69, 1,
            [](print::frmView& v) {
                Period(v);
                v.RevenueID = "LB";
                v.StartCount = "1";
                v.PageCount = "1";
            },
            "Logbook_Laboratory");
    EXPECT_NE(t.find("LABORATORY LOGBOOK"), std::string::npos) << t;
    t = Pdf(68, 1, Period, "PaymentSummary");
    EXPECT_NE(t.find("SUMMARY OF PHILHEALTH PAYMENTS"), std::string::npos) << t;
    EXPECT_NE(t.find("OR-884760"), std::string::npos) << t;
}

// The monthly operations (65) as the operating-room window hands them over: the chosen section's operations
// of the month (the demo's operating room bills its section "OR1" under the revenue centre "OR"), the
// month named as a month, and the hospital in the header also for a month without operations.
TEST_F(Catalogue37To70Values, TheOperationsOfTheChosenSectionAndMonthUnderTheHospitalsName) {
    struct Case {
        const char* date;
        const char* section;
        bool listsMarch; // the demo's operation of 03/02/2024 (24000150, RVS 47562)
        const char* total;
    } cases[] = {
        {"03/02/2024", "OR1", true, "TOTAL (2 operation(s))"},
        {"03/02/2024", "OR", true, "TOTAL (2 operation(s))"},
        {"03/02/2024", "", true, nullptr},
        {"03/02/2024", "XR9", false, "TOTAL (0 operation(s))"},
        {"12/13/2026", "OR1", false, "TOTAL (0 operation(s))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " section '" + c.section + "'");
        print::frmReportORValues() = {c.date, c.section};
        const std::string t = Text(65, 0, {});
        EXPECT_TRUE(Has(t, "SAN LORENZO RUIZ GENERAL HOSPITAL")) << t;
        EXPECT_TRUE(Has(t, "1200 TAFT AVENUE, MANILA")) << t;
        EXPECT_TRUE(Has(t, std::string("For the month of ") +
                               (c.date[1] == '3' ? "March 2024" : "December 2026")))
            << t;
        EXPECT_EQ(Has(t, "24000150") && Has(t, "47562"), c.listsMarch) << t;
        if (c.total) {
            EXPECT_TRUE(Has(t, c.total)) << t;
        }
    }
}

} // namespace
} // namespace printtest
