// The main viewer's second list (classification of claims, sections 3 and 4 for newborns and all case rates,
// the transmittal lists, the nearly elapsed claims, the claim signature form and Claim Form 4): each number
// opens its file with its caption, header texts and parameter values; and each definition, rendered over the
// demo hospital, prints the claim's values where the document has them.
#include <map>
#include <regex>
#include <vector>

#include "platform/db/Engine.h"
#include "print/RenderFixture.h"
#include "support/ProcSpy.h"

namespace printtest {
namespace {

// Expected header texts, written out as literals. The viewer puts the hospital name in the report
// title and the address in the report comments, and the table rows check the two separately.
const char* kHospital = "SAN LORENZO RUIZ GENERAL HOSPITAL";
const char* kAddress = "1200 TAFT AVENUE, MANILA";

// ---- which file, caption, header texts and parameter values each number gives ----------------------

struct EntryCase {
    // Goes into the failure trace only. Several rows share "SignatureForm" or "ClaimForm4", so the
    // trace adds the report number and type to tell them apart.
    const char* name;
    int whatReport;
    int reportType;
    // Fills the remaining viewer fields. Prepare runs it after the number and type are set, so a
    // value it assigned to either of those would win.
    std::function<void(print::frmView&)> set;
    const char* file;
    const char* caption;
    const char* title; // the report's title text ("" when the entry sets none)
    const char* comments;
    // Only the names listed in a row are checked, so a parameter missing from the map goes
    // unnoticed. To demand that a parameter is absent, list it with the marker text as its value.
    std::map<std::string, std::string> params; // "<no such parameter>" for one the report must not have
};

// Fills in the fields a claim report reads but leaves the report number and type to the caller.
// The four doctor positions all differ, so a value passed to the wrong parameter shows up as a
// mismatch.
void Claim(print::frmView& v) {
    v.IdNum = "24000098";
    v.UserID = "CLERK";
    v.PatientName = "PEÑARANDA, MA. LOURDES";
    v.SignatoryID = "1";
    v.DocCount = "4";
    v.SurCount = "5";
    v.Anecount = "6";
    // Report 88 must receive this as @SURGEON2POSITION, while the report 73 row demands that its
    // file has no such parameter, even though the field is filled.
    v.Sur2Count = "14";
}

// Builds the expectations in two steps: single entries are written out in the list, then reports
// 87 and 90 are appended by loops, because their rows differ only in type, file and caption.
std::vector<EntryCase> EntryCases() {
    std::vector<EntryCase> cases = {
        {"Classification",
         71,
         0,
         [](print::frmView& v) {
             v.StartDate = "01/01/2024";
             v.EndDate = "01/31/2024";
         },
         "MedicareClaimsClassification.rpt",
         "Monthly Classification of Medicare Claims",
         "",
         "",
         {{"@STRSTARTDATE", "01/01/2024"}, {"@STRENDDATE", "01/31/2024"}}},
        {"NewBorn",
         72,
         0,
         Claim,
         "Part3And4NewBorn.rpt",
         "Form 3 and 4 New Born",
         kHospital,
         kAddress,
         {{"PATIENTNAME", "PEÑARANDA, MA. LOURDES"}, {"IDNUM", "24000098"}}},
        {"AllCaseRates",
         73,
         0,
         Claim,
         "Part3And4ACR.rpt",
         "Form 3 and 4",
         kHospital,
         kAddress,
         {{"@IDNUM", "24000098"},
          {"@PHYSICIANPOSITION", "4"},
          {"@SURGEONPOSITION", "5"},
          {"@ANESTHESIOLOGISTPOSITION", "6"},
          {"@SURGEON2POSITION", "<no such parameter>"}}},
        {"AllCaseRatesDirectFiler",
         73,
         0,
         [](print::frmView& v) {
             // Claim has to run first, because it sets IdNum to 24000098 and would overwrite the
             // direct-filed number. Compared with the row before, only the admission number
             // changes, and that alone selects the _Direct file.
             Claim(v);
             v.IdNum = "24000001D";
         },
         "Part3And4ACR_Direct.rpt",
         "Form 3 and 4",
         kHospital,
         kAddress,
         {{"@IDNUM", "24000001D"}}},
        {"TransmittalReprint",
         74,
         0,
         [](print::frmView& v) {
             // This report takes four filters. The type and patient values set here must arrive
             // unchanged as @MEDICARETYPE and @PATIENTTYPE.
             v.StartDate = "10/01/2023";
             v.EndDate = "10/31/2023";
             v.strMedicareType = "2";
             v.strPatientType = "B";
         },
         "Transmittal_Reprint.rpt",
         "TRANSMITTAL REPORT REPRINT",
         kHospital,
         kAddress,
         {{"@STARTDATE", "10/01/2023"},
          {"@ENDDATE", "10/31/2023"},
          {"@MEDICARETYPE", "2"},
          {"@PATIENTTYPE", "B"}}},
        {"TransmittalDeleted",
         75,
         0,
         [](print::frmView& v) {
             v.StartDate = "10/01/2023";
             v.EndDate = "10/31/2023";
         },
         "ListofTransmittalDeleted.rpt",
         "TRANSMITTAL REPORT DELETED",
         kHospital,
         kAddress,
         {{"@STARTDATE", "10/01/2023"}, {"@ENDDATE", "10/31/2023"}}},
        {"NearlyElapsed",
         76,
         0,
         [](print::frmView& v) { v.strtype = "3"; },
         "NearlyElapsedClaims.rpt",
         "List of Nearly Elapsed Claims",
         kHospital,
         "",
         {{"@TYPE", "3"}}},
        {"NearlyElapsedEveryType",
         76,
         0,
         [](print::frmView& v) { v.strtype = ""; },
         "NearlyElapsedClaims.rpt",
         "List of Nearly Elapsed Claims",
         kHospital,
         "",
         {{"@TYPE", ""}}},
        {"SignatureFormPartsIVandV",
         88,
         1,
         Claim,
         "CSFPartIVandV.rpt",
         "Claim Signature Form",
         kHospital,
         kAddress,
         {{"@IDNUM", "24000098"},
          {"@PHYSICIANPOSITION", "4"},
          {"@SURGEONPOSITION", "5"},
          {"@ANESTHESIOLOGISTPOSITION", "6"},
          {"@SURGEON2POSITION", "14"}}},
    };
    // File and caption by report type, with type 1 at index 0. The order is part of the
    // expectation: moving a line assigns its file to another type.
    const char* csf[][2] = {
        {"CSFComplete_Blank.rpt", "Claim Signature Form - Blank"},
        {"CSFComplete.rpt", "Claim Signature Form - Complete"},
        {"CSF_Prt1235Pre-printed.rpt", "Claim Signature Form - Pre-printed Part 1,2,3 and 5"},
        {"CSF_ICDRVSPre-printed.rpt", "Claim Signature Form - Pre-printed ICD/RVS"},
        {"CSF_CompletePre-printed.rpt", "Claim Signature Form - Pre-printed Complete"}};
    // Types run from 1 to 5 while the array starts at 0, hence t - 1: type 3 reads csf[2], the
    // "Part 1,2,3 and 5" file. Types 0 and 6 have no file and are covered by the refusal test.
    for (int t = 1; t <= 5; ++t)
        cases.push_back({"SignatureForm",
                         87,
                         t,
                         Claim,
                         csf[t - 1][0],
                         csf[t - 1][1],
                         kHospital,
                         kAddress,
                         {{"@IDNUM", "24000098"},
                          {"@SIGNATORYID", "1"},
                          {"@PHYSICIANPOSITION", "4"},
                          {"@SURGEONPOSITION", "5"},
                          {"@ANESTHESIOLOGISTPOSITION", "6"}}});
    // Same layout as the table before: index 0 is type 1. Types 3 and 4 are separate sheets with
    // their own captions, not further numbered pages.
    const char* cf4[][2] = {{"ClaimForm4Page1.rpt", "Claim Form 4 - Page 1"},
                            {"ClaimForm4Page2.rpt", "Claim Form 4 - Page 2"},
                            {"CourseInTheWard_CF4.rpt", "Course In The Ward"},
                            {"DrugsandMeds_CF4.rpt", "Drugs and Medicines"}};
    // Four types share one set of parameters. Only the admission and the user are checked, since
    // the doctor positions filled in by Claim are not part of these rows.
    for (int t = 1; t <= 4; ++t)
        cases.push_back({"ClaimForm4",
                         90,
                         t,
                         Claim,
                         cf4[t - 1][0],
                         cf4[t - 1][1],
                         kHospital,
                         kAddress,
                         {{"@IDNUM", "24000098"}, {"@USERID", "CLERK"}}});
    return cases;
}

class MoreReports : public ViewerTest {
protected:
    // Only fills the window; the caller still has to call Open. The row's own function comes last,
    // so it can rely on the number and type being in place.
    void Prepare(const EntryCase& c) {
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(c.whatReport);
        v.ReportType = static_cast<int16_t>(c.reportType);
        c.set(v);
    }
};

// Each row goes through the same cycle: fill a window, open it, check the report while it is still
// loaded, then reset the forms. A failed ASSERT inside the callback leaves only the callback, so
// later rows are still checked.
TEST_F(MoreReports, EachNumberOpensItsFileWithItsCaptionHeaderAndParameters) {
    for (const auto& c : EntryCases()) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.whatReport) + " type " +
                     std::to_string(c.reportType));
        Prepare(c);
        Open([&](print::frmView& v) {
            // Must stop the callback here, because the following checks dereference the report.
            ASSERT_TRUE(v.Report);
            EXPECT_EQ(v.Report->Name(), c.file);
            EXPECT_EQ(v.Caption(), c.caption);
            // Rows with an empty title or comments are real checks too: the classification report
            // must leave both unset, and the nearly elapsed list must set the title but not the
            // address.
            EXPECT_EQ(v.Report->ReportTitle(), c.title);
            EXPECT_EQ(v.Report->ReportComments(), c.comments);
            for (const auto& [name, value] : c.params)
                EXPECT_EQ(Param(*v.Report, name), value) << name;
            // Every table of these reports is re-pointed at the claims database and logged on as "sa".
            for (auto& t : v.Report->Database().Tables()) {
                // rfind with start position 0 can match only at the beginning, so this is a
                // "starts with" test. A location that merely contains "Medicare." further on gives
                // npos and fails.
                EXPECT_EQ(t.Location().rfind("Medicare.", 0), 0u) << t.Location();
                // Fatal because the next line dereferences the logon; a table that was never
                // logged on would otherwise crash the test.
                ASSERT_TRUE(t.LogOn());
                EXPECT_EQ(t.LogOn()->UserID, "sa");
            }
            // Confirms that the report was also handed to the viewer control and not just loaded
            // into the form.
            EXPECT_TRUE(v.CRViewer1.Viewed());
        });
        // Drops the window before the next row. Field values survive from one opening to the next,
        // so without this a row could pass on positions or dates left by an earlier one.
        ui::Forms::Reset();
    }
}

// Covers both refusals of report 73, an admission before the layout's start date and an admission
// with no date at all, then the boundary day on which it must open.
TEST_F(MoreReports, TheAllCaseRateLayoutIsRefusedForEarlierOrUndatedAdmissions) {
    struct {
        const char* idNum;
        // Text of the expected failure. The two reasons must stay distinct: a missing date is
        // reported as such and is not treated as an early admission.
        const char* why;
    } cases[] = {{"12000789", "before the all-case-rate forms"}, // admitted 02/10/2012
                 {"99999999", "has no admission date"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        auto& v = Window();
        v.WhatReport = 73;
        v.IdNum = c.idNum;
        OpenFails(c.why);
        ui::Forms::Reset();
    }
    // The day the layout starts counts as on or after it.
    app::Shared().ACRFormsImplementationDate = rt::DateTime::FromParts(2024, 2, 10);
    // Claim 24000098 was admitted on 02/10/2024, the very day just set as the start. A comparison
    // that accepted only later days would refuse it here.
    Window().WhatReport = 73;
    Window().IdNum = "24000098";
    Open([](print::frmView& v) { EXPECT_EQ(v.Report->Name(), "Part3And4ACR.rpt"); });
}

// Tries the types on both sides of the valid range. Report 87 has types 1 to 5, 88 has 1 to 3 and
// 90 has 1 to 4, so 0 and the first number past each end must be refused. Adding a variant means
// moving the upper value here.
TEST_F(MoreReports, AVariantWithoutAFileOpensNothing) {
    struct {
        int whatReport, reportType;
    } cases[] = {{87, 0}, {87, 6}, {88, 0}, {88, 4}, {90, 0}, {90, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.whatReport) + " type " + std::to_string(c.reportType));
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(c.whatReport);
        v.ReportType = static_cast<int16_t>(c.reportType);
        v.IdNum = "24000098";
        OpenFails("There is no report number");
        ui::Forms::Reset();
    }
}

// Counts the calls of the confinement-details procedure (and can make it fail), putting the real one
// back afterwards.
struct AddInfoSpy : testsupport::ProcSpy {
    // An empty failure text makes the spy record calls only; a non-empty one makes the procedure
    // fail with that text. The spy has to be alive while the window opens.
    explicit AddInfoSpy(bool fail = false)
        : ProcSpy("MedicRep_AddInfo_Part34", fail ? "the procedure failed" : "") {}
};

TEST_F(MoreReports, OnlyGebaYqbAndKvPrepareTheConfinementDetailsFirst) {
    struct {
        // The client name must match exactly, including case: "geba" and "KVX" are there to catch
        // a comparison that ignores case or accepts a prefix.
        const char* client;
        bool runs;
    } clients[] = {{"GEBA", true},  {"YQB", true},   {"KV", true},
                   {"DEMO", false}, {"geba", false}, {"KVX", false}};
    for (int report : {73, 88}) {
        for (const auto& c : clients) {
            SCOPED_TRACE(std::to_string(report) + " at " + c.client);
            // Created anew in each pass, so the recorded calls belong to this opening alone and
            // the real procedure is back before the next pass begins.
            AddInfoSpy spy;
            app::Shared().ClientName = c.client;
            auto& v = Window();
            v.WhatReport = static_cast<int16_t>(report);
            // Report 88 refuses type 0, so a valid type is needed for the opening to get through.
            v.ReportType = 1;
            // The blanks on both sides are deliberate: the procedure must be given the bare
            // number, as the expected argument shows.
            v.IdNum = " 24000098 ";
            Open();
            // Comparing the whole list checks the number of calls as well. One element means
            // exactly one call with the trimmed number; an empty list means the procedure was not
            // called.
            EXPECT_EQ(spy.FirstArguments(),
                      c.runs ? std::vector<std::string>{"24000098"} : std::vector<std::string>{});
            ui::Forms::Reset();
        }
    }
}

// An error in the preparation step must come out as the failure of the loading itself, with the
// procedure's own text, and not be passed over in favour of a report with incomplete details.
TEST_F(MoreReports, AFailingConfinementDetailsProcedureEndsTheLoading) {
    AddInfoSpy spy(true);
    app::Shared().ClientName = "KV";
    Window().WhatReport = 88;
    Window().ReportType = 1;
    Window().IdNum = "24000098";
    OpenFails("the procedure failed");
}

// Printing is logged for types 2 and 5 of report 87 and for all four types of report 90. The other
// rows print as well and must leave no log row.
TEST_F(MoreReports, PrintingTheCompleteSignatureFormsAndClaimForm4IsAudited) {
    struct {
        int whatReport, reportType;
        const char* remark; // nullptr: no audit row
    } cases[] = {{87, 1, nullptr},
                 {87, 2, "Print Claim Signature Form - Complete"},
                 {87, 3, nullptr},
                 {87, 4, nullptr},
                 {87, 5, "Print Claim Signature Form - Complete PrePrinted"},
                 {90, 1, "Print Claim Form 4 Page 1"},
                 {90, 2, "Print Claim Form 4 Page 2"},
                 {90, 3, "Print Claim Form 4 Course in the Ward"},
                 {90, 4, "Print Claim Form 4 Drugs and Medicines"},
                 {73, 0, nullptr},
                 {88, 1, nullptr}};
    // The trailing blank must not reach the log: the expected row ends in "24000098" without it.
    app::Shared().CurrentIDNum = "24000098 ";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.whatReport) + " type " + std::to_string(c.reportType));
        // Removes the row written by the previous pass, so that the count of one below refers to
        // this print only.
        Seed("DELETE FROM tbMedLogs");
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(c.whatReport);
        v.ReportType = static_cast<int16_t>(c.reportType);
        Claim(v);
        // The print button is pressed while the viewer is open, because the log row comes from
        // printing and not from opening.
        Open([](print::frmView& f) {
            (void)f.CRViewer1.UserPrintButton();
            // Proves that the print took place. Without it, an empty log in the unaudited rows
            // could simply mean that nothing was printed.
            EXPECT_EQ(f.CRViewer1.PrintCount(), 1);
        });
        auto logs = Logs();
        if (c.remark) {
            // Checked fatally before logs[0] is read, which would be out of range on an empty
            // list.
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0], (std::vector<std::string>{"CLERK", c.remark, "24000098"}));
        } else {
            EXPECT_TRUE(logs.empty());
        }
        ui::Forms::Reset();
    }
}

TEST_F(MoreReports, TheDoctorPositionsOfTheLastOpenerStay) {
    // The out-patient computation window sets no positions: the Parts carry the previous opening's.
    auto& v = Window();
    // Both openings use the same window with no reset in between. The second changes only IdNum,
    // so position 4 can only come from the first, while @IDNUM must follow the new claim.
    v.WhatReport = 73;
    Claim(v);
    Open();
    v.IdNum = "24000010B";
    Open([](print::frmView& f) {
        EXPECT_EQ(Param(*f.Report, "@PHYSICIANPOSITION"), "4");
        EXPECT_EQ(Param(*f.Report, "@IDNUM"), "24000010B");
    });
}

// ---- the definitions over the demo hospital -----------------------------------------------------------

class MoreReportsRender : public RenderTest {
protected:
    // Adds five doctors on top of the base demo data. Their actual fees sum to 3,000 + 12,000 +
    // 4,000 + 1,500 + 2,000 = 22,500 and their benefits to 2,400 + 7,440 + 3,000 + 1,000 + 2,000 =
    // 15,840. The position numbers used in the tests match the order of these rows, so 1 is D001
    // and 5 is D005. Changing a row or the order changes expected texts throughout this class.
    void SetUp() override {
        RenderTest::SetUp();
        // The doctors and the computation of the appendectomy claim, and its newborn-care record.
        Seed("INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, ServicePerformed, "
             "DatePerformed) VALUES "
             "('24000098', 'D001', 'P', 3000, 2400, 'DAILY VISIT', '2024-02-10 00:00:00'), "
             "('24000098', 'D003', 'S', 12000, 7440, 'APPENDECTOMY', '2024-02-11 00:00:00'), "
             "('24000098', 'D002', 'A', 4000, 3000, 'GENERAL ANESTHESIA', '2024-02-11 00:00:00'), "
             "('24000098', 'D004', 'P2', 1500, 1000, 'CO-MANAGEMENT', '2024-02-12 00:00:00'), "
             "('24000098', 'D005', 'S2', 2000, 2000, 'ASSIST', '2024-02-11 00:00:00')");
        // The benefit parts add up to 3,200 + 2,140 + 350 + 10,870 = 16,560, which the forms print
        // as the institution's benefit. The Actual amounts are left out on purpose of the tests
        // that set them later.
        Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, MedRoomBoard, MedDrug, MedOthers, MedOR, "
             "FirstICDRVS, FirstICDRVSAmount) VALUES ('24000098', 'CLERK', '000102', 3200, 2140, 350, 10870, "
             "'44950', 24000)");
    }
    // Opens a report, writes it to a PDF called name and returns the text read back from it. When
    // set is not given, Claim applies, which means doctor positions 4, 5 and 6, the second page of
    // doctors.
    std::string Render(int whatReport, int reportType, const std::string& name,
                       const std::function<void(print::frmView&)>& set = Claim) {
        auto& v = Window();
        v.WhatReport = static_cast<int16_t>(whatReport);
        v.ReportType = static_cast<int16_t>(reportType);
        set(v);
        std::string text;
        // The text is taken inside the callback, while the report still exists; the reset that
        // follows discards the window.
        Open([&](print::frmView& f) { text = PdfText(*f.Report, name); });
        ui::Forms::Reset();
        return text;
    }
    // Reads the size of a PDF that Render has already written under the same name, so Render has
    // to come first. If the size is not found, the whole pdfinfo output is returned, error text
    // included, and appears in the failed comparison.
    std::string PageSize(const std::string& name) {
        std::string info = RunCommand("pdfinfo '" + (folder / (name + ".pdf")).string() + "' 2>&1");
        std::smatch m;
        return std::regex_search(info, m, std::regex("Page size: +([0-9.]+ x [0-9.]+)")) ? m[1].str() : info;
    }
};

TEST_F(MoreReportsRender, ClassificationCountsTheMonthsClaimsByMemberType) {
    // Passing a function replaces Claim altogether, so this report runs on the two dates with no
    // admission number set.
    std::string text = Render(71, 0, "Classification", [](print::frmView& v) {
        v.StartDate = "01/01/2024";
        v.EndDate = "01/31/2024";
    });
    EXPECT_TRUE(Has(text, kHospital)) << text; // from the settings: the entry sets no header text
    EXPECT_TRUE(Has(text, "For the period 01/01/2024 to 01/31/2024")) << text;
    // discharged in January: 24000061 SSS, 24000070 GSIS, 24000066 GSIS-RETIREE, 24000010B SELF-EMPLOYED
    // (out), and the claims entered but never computed, at the hospital claim the entry saved: an SSS
    // in-patient (11,480.00 claimed of 11,480.00) and an indigent out-patient (nothing claimed of 6,030.50)
    EXPECT_TRUE(Has(text, "SSS +2 +0 +2 +20,910.75 +17,680.00 +0.00 +17,680.00")) << text;
    // The patterns are regular expressions, and " +" accepts whatever column spacing the PDF text
    // has. The columns are in-patients, out-patients and their sum, followed by the amounts.
    EXPECT_TRUE(Has(text, "INDIGENT +0 +1 +1 +6,030.50 +0.00 +0.00 +0.00")) << text;
    EXPECT_TRUE(Has(text, "SELF-EMPLOYED +0 +1 +1 ")) << text;
    // A member type with no claims in the month still gets its line, with zeros.
    EXPECT_TRUE(Has(text, "OWWA +0 +0 +0 ")) << text;
    // Four in-patients (two SSS, one GSIS, one GSIS-RETIREE) and two out-patients (indigent and
    // self-employed) make six. SSS and indigent account for 26,941.25 of the charges, which leaves
    // 28,292.25 for the other three claims.
    EXPECT_TRUE(Has(text, "TOTAL +4 +2 +6 +55,233.50 +36,280.00 +0.00 +36,280.00")) << text;
    // In points, so 11 by 8.5 inches. This reads the PDF that the Render call above left behind.
    EXPECT_EQ(PageSize("Classification"), "792 x 612"); // landscape
}

TEST_F(MoreReportsRender, NewbornPartsShowTheCareGivenAndThePackage) {
    // Only the drying and vitamin K marks are set. The eye prophylaxis column is left out so that
    // its box can be checked as unmarked.
    Seed("INSERT INTO tbMedConfinementInfo (idnum, ENewbornCareIDON, ENewbornCareVkA, NCPFilterCardNo, "
         "isNewBornCareHearingTest, NewbornHearingScreeningRegistryCardNo) VALUES "
         "('24000098', 'Y', 'Y', 'NBS-2024-0042', 1, 'HRG-777')");
    std::string text = Render(72, 0, "NewBorn");
    EXPECT_TRUE(Has(text, "NEWBORN CARE PACKAGE")) << text;
    EXPECT_TRUE(Has(text, "Name of Newborn: +PEÑARANDA, MA. LOURDES")) << text;
    EXPECT_TRUE(Has(text, "X +Immediate drying of newborn")) << text;
    EXPECT_TRUE(Has(text, "X +Vitamin K administration")) << text;
    EXPECT_FALSE(Has(text, "X +Eye prophylaxis")) << text;
    EXPECT_TRUE(Has(text, "NBS-2024-0042")) << text;
    EXPECT_TRUE(Has(text, "HRG-777")) << text;
    EXPECT_TRUE(Has(text, "O'NEIL-PEÑA, RAMON GARCIA")) << text; // the attending physician
    // The benefit is the 16,560 from the setup's computation. That computation has no Actual
    // amounts here; once the next test sets them, their sum takes the place of 18,190.00.
    EXPECT_TRUE(Has(text, "18,190.00 +16,560.00")) << text;      // actual charges, benefit
}

// The actual charges beside the benefit are the computation's as it was saved: a claim computed and not
// entered yet has no claim charges, and an entry saved before a computation holds other ones.
TEST_F(MoreReportsRender, PackageAndAllCaseRatePartsShowTheComputationsActualCharges) {
    // Together 4,000 + 3,000 + 1,000 + 12,000 = 20,000, a sum that differs from the 18,190.00
    // printed without them, so the source of the figure is plain.
    Seed("UPDATE tbMedActual SET ActualRoomBoard = 4000, ActualDrug = 3000, ActualOthers = 1000, "
         "ActualOR = 12000 WHERE IDNum = '24000098'");
    // The order matters: the second pass deletes the claim row and nothing puts it back, so the
    // entered case has to be checked first.
    for (const bool entered : {true, false}) {
        SCOPED_TRACE(entered ? "entered before" : "not entered");
        if (!entered) Seed("DELETE FROM tbMedClaim WHERE IDNum = '24000098'");
        std::string text = Render(72, 0, "NewBornComputed");
        EXPECT_TRUE(Has(text, "20,000.00 +16,560.00")) << text;
        text = Render(73, 0, "ACRComputed");
        // The last column is the difference: 20,000 - 16,560 = 3,440.
        EXPECT_TRUE(Has(text, "Health care institution fees +20,000.00 +16,560.00 +3,440.00")) << text;
    }
}

TEST_F(MoreReportsRender, AllCaseRatePartsShowTheDoctorsOfThePageAndTheBenefits) {
    // Positions 1, 2 and 3 select the first physician, the surgeon and the anesthesiologist of the
    // setup. They are assigned after Claim, which would otherwise put back 4, 5 and 6.
    auto page1 = [](print::frmView& v) {
        Claim(v);
        v.DocCount = "1";
        v.SurCount = "2";
        v.Anecount = "3";
    };
    std::string text = Render(73, 0, "ACR1", page1);
    EXPECT_TRUE(Has(text, "PEÑARANDA, MA. LOURDES SANTOS")) << text;
    // Actual fee, benefit and remainder: 3,000 - 2,400 = 600. The surgeon's line works the same
    // way: 12,000 - 7,440 = 4,560.
    EXPECT_TRUE(Has(text, "DELA CRUZ, JUAN MERCADO +1100-0123456-7 +3,000.00 +2,400.00 +600.00")) << text;
    EXPECT_TRUE(Has(text, "O'NEIL-PEÑA, RAMON GARCIA +1100-0345678-9 +12,000.00 +7,440.00 +4,560.00"))
        << text;
    EXPECT_TRUE(Has(text, "SANTOS, ANA LIM")) << text;
    EXPECT_TRUE(Has(text, "First case rate: +44950 +24,000.00")) << text;
    EXPECT_TRUE(Has(text, "Health care institution fees +18,190.00 +16,560.00 +1,630.00")) << text;
    // The total covers all five doctors of the claim and not just the three shown on this page:
    // 22,500 - 15,840 = 6,660.
    EXPECT_TRUE(Has(text, "Professional fees +22,500.00 +15,840.00 +6,660.00")) << text;
    // Institution and professional lines added up: 18,190 + 22,500 = 40,690 charged, 16,560 +
    // 15,840 = 32,400 covered, 8,290 left.
    EXPECT_TRUE(Has(text, "TOTAL +40,690.00 +32,400.00 +8,290.00")) << text;
    EXPECT_TRUE(Has(text, "X The PhilHealth benefit is not enough")) << text;
    EXPECT_TRUE(Has(text, "MARIA ROSARIO PEÑARANDA")) << text; // the hospital's signatory

    // Page 2 (positions 4, 5, 6): the second physician and surgeon, no second anesthesiologist.
    text = Render(73, 0, "ACR2");
    // Positions 4 and 5 are the last two doctors seeded. Position 6 has no doctor, and the form
    // must say so instead of repeating one from the first page.
    EXPECT_TRUE(Has(text, "VILLAREAL, CARMELITA IBAÑEZ")) << text;
    EXPECT_TRUE(Has(text, "MAGSAYSAY, ROLANDO D'CRUZ")) << text;
    EXPECT_FALSE(Has(text, "DELA CRUZ, JUAN")) << text;
    EXPECT_TRUE(Has(text, "\\(none on this page\\)")) << text;

    text = Render(73, 0, "ACRDirect", [](print::frmView& v) {
        Claim(v);
        v.IdNum = "24000001D";
    });
    EXPECT_TRUE(Has(text, "DIRECT FILING")) << text;
    EXPECT_TRUE(Has(text, "ABAD, CRISPIN SANTOS")) << text;
    EXPECT_TRUE(Has(text, "01/03/2024 12:00 AM to 01/06/2024 12:00 AM")) << text;
    EXPECT_TRUE(Has(text, "official receipts")) << text;
}

// Each row narrows a different filter. October with no member type and patients "C" still lacks DE
// GUZMAN, who appears in the longer period, so there the dates exclude him. An empty member type
// applies no restriction.
TEST_F(MoreReportsRender, TransmittalReprintFiltersByPeriodMemberAndPatientType) {
    struct {
        const char* start;
        const char* end;
        const char* type;
        const char* patients;
        std::vector<const char*> in, out;
        // Matches the start of the printed count. Together with the "GRAND TOTAL: " prefix it
        // still pins the number, since "1 claim" directly after the prefix cannot match "11
        // claim".
        const char* total;
    } cases[] = {
        {"10/01/2023", "10/31/2023", "1", "A", {"PASCUAL, RODOLFO"}, {"ESPIRITU", "DE GUZMAN"}, "1 claim"},
        {"10/01/2023",
         "10/31/2023",
         "",
         "C",
         {"PASCUAL", "ESPIRITU", "T2023-0012"},
         {"DE GUZMAN"},
         "2 claim"},
        {"01/01/2023", "12/31/2024", "", "B", {"O'CONNOR", "NAVARRO"}, {"PASCUAL", "ESPIRITU"}, "2 claim"},
        {"01/01/2023", "12/31/2024", "6", "C", {"DE GUZMAN, ARNEL", "GSIS-RETIREE"}, {"PASCUAL"}, "1 claim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.patients);
        std::string text = Render(74, 0, "Transmittal", [&](print::frmView& v) {
            v.StartDate = c.start;
            v.EndDate = c.end;
            v.strMedicareType = c.type;
            v.strPatientType = c.patients;
        });
        EXPECT_TRUE(Has(text, "MONTHLY TRANSMITTAL LIST")) << text;
        for (const char* s : c.in)
            EXPECT_TRUE(Has(text, s)) << s << "\n" << text;
        for (const char* s : c.out)
            EXPECT_FALSE(Has(text, s)) << s << "\n" << text;
        EXPECT_TRUE(Has(text, std::string("GRAND TOTAL: ") + c.total)) << text;
    }
}

TEST_F(MoreReportsRender, DeletedTransmittalsListWhoTookWhichClaimOffAndWhy) {
    // Two removals, one inside October and one on November 2, so that the period filter has
    // something to leave out. The seed holds no patient name, so the name on the printed line has
    // to be looked up through the claim number.
    Seed("INSERT INTO tbMedTransmittalLogs (IDNum, UserID, Remarks, TransDate) VALUES "
         "('23004502', 'CLERK', 'WRONG MEMBER TYPE', '2023-10-25 09:30:00'), "
         "('23004410', 'CLERK', 'OUTSIDE THE PERIOD', '2023-11-02 09:30:00')");
    std::string text = Render(75, 0, "Deleted", [](print::frmView& v) {
        v.StartDate = "10/01/2023";
        v.EndDate = "10/31/2023";
    });
    EXPECT_TRUE(Has(text, "LIST OF TRANSMITTAL DELETED")) << text;
    EXPECT_TRUE(Has(text, "10/25/2023 09:30 AM +23004502 +ESPIRITU, MARILOU TOLENTINO +WRONG MEMBER TYPE"))
        << text;
    EXPECT_FALSE(Has(text, "OUTSIDE THE PERIOD")) << text;
    // The parentheses are escaped because the pattern is a regular expression. The count confirms
    // that the November row is left out of the total too.
    EXPECT_TRUE(Has(text, "1 claim\\(s\\) taken off a transmittal")) << text;
}

TEST_F(MoreReportsRender, NearlyElapsedClaimsAreTheUntransmittedOnesNearTheirSixtyDays) {
    // Discharged 50 days ago (10 left), 70 days ago (elapsed), and 50 days ago but already transmitted; the
    // demo's own nearly elapsed claims are set aside as transmitted.
    Seed("UPDATE tbMedPatient SET TransmittalNum = 'T2026-0001', TransDate = '2026-01-05' WHERE IDNum IN "
         "('26000871', '26000872')");
    // The dates are computed from the current day, so the claims keep their distance from the
    // limit whenever the test runs. With 60 days allowed, 50 days gone leaves 10, and 70 days gone
    // is already past it.
    Seed("INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID) VALUES "
         "('24000901', '000115', datetime('now', 'localtime', '-55 days'), datetime('now', 'localtime', '-50 "
         "days'), "
         "'210-A'), "
         "('24000902', '000116', datetime('now', 'localtime', '-75 days'), datetime('now', 'localtime', '-70 "
         "days'), "
         "'210-B'), "
         "('24000903', '000118', datetime('now', 'localtime', '-55 days'), datetime('now', 'localtime', '-50 "
         "days'), "
         "'210-C')");
    // The third claim has the same dates as the first and differs in having a transmittal number,
    // which alone must keep it off the list.
    Seed("INSERT INTO tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, TransmittalNum) VALUES "
         "('24000901', '000115', '19-000200115-3', '1', NULL), ('24000902', '000116', '19-000200116-4', '1', "
         "NULL), "
         "('24000903', '000118', '19-000200118-6', '1', 'T2026-0001')");
    std::string text = Render(76, 0, "Elapsed", [](print::frmView& v) { v.strtype = "1"; });
    EXPECT_TRUE(Has(text, "LIST OF NEARLY ELAPSED CLAIMS")) << text;
    EXPECT_FALSE(Has(text, kAddress)) << text; // the title only
    // The line ends with the days left, 60 - 50 = 10. The word boundary stops a longer number such
    // as 100 from matching.
    EXPECT_TRUE(Has(text, "24000901 +LIM, WILLIAM GO +19-000200115-3 .* 10\\b")) << text;
    EXPECT_FALSE(Has(text, "24000902")) << text;
    EXPECT_FALSE(Has(text, "24000903")) << text;
    EXPECT_TRUE(Has(text, "1 claim\\(s\\) nearly elapsed")) << text;
    // Another member type leaves it out.
    text = Render(76, 0, "Elapsed2", [](print::frmView& v) { v.strtype = "2"; });
    EXPECT_FALSE(Has(text, "24000901")) << text;
    EXPECT_TRUE(Has(text, "0 claim\\(s\\) nearly elapsed")) << text;
}

TEST_F(MoreReportsRender, SignatureFormVariantsPrintWhatTheirPaperNeeds) {
    struct {
        int type;
        // Texts that must be printed and texts that must not. The plain-paper types 1 and 2 carry
        // the headings; types 3, 4 and 5 must leave them out because the paper already has them.
        // Type 2 excludes DELA CRUZ because Claim's positions start at the fourth doctor.
        std::vector<const char*> in, out;
    } cases[] = {
        // plain paper, every part
        {2,
         {"CSF - CLAIM SIGNATURE FORM", "PART I - MEMBER AND PATIENT", "19-000765432-1",
          "PEÑARANDA +ROBERTO +CRUZ", "X spouse", "02/10/2024", "VILLAREAL, CARMELITA", "MAGSAYSAY, ROLANDO",
          "First case rate: +44950", "MARIA ROSARIO PEÑARANDA +PHILHEALTH OFFICER", kHospital},
         {"DELA CRUZ, JUAN"}},
        // the template: the form and the hospital, nothing of the claim
        {1,
         {"CSF - CLAIM SIGNATURE FORM", "PART V - PROVIDER", kHospital, "MARIA ROSARIO"},
         {"19-000765432-1", "ROBERTO", "44950"}},
        // pre-printed: data only
        {5, {"19-000765432-1", "ROBERTO", "44950", "VILLAREAL"}, {"CLAIM SIGNATURE FORM", "PART I"}},
        {3, {"19-000765432-1", "ROBERTO", "44950", "MARIA ROSARIO"}, {"CLAIM SIGNATURE FORM", "VILLAREAL"}},
        {4, {"44950"}, {"CLAIM SIGNATURE FORM", "ROBERTO", "MARIA ROSARIO", kHospital}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Uses the default Claim values, so the physician and surgeon expected on the complete
        // forms are the fourth and fifth doctors of the setup.
        std::string text = Render(87, c.type, "CSF" + std::to_string(c.type));
        for (const char* s : c.in)
            EXPECT_TRUE(Has(text, s)) << s << "\n" << text;
        for (const char* s : c.out)
            EXPECT_FALSE(Has(text, s)) << s << "\n" << text;
    }
}

TEST_F(MoreReportsRender, PartsIVandVShowTheSecondSurgeon) {
    std::string text = Render(88, 1, "CSFIV", [](print::frmView& v) {
        Claim(v);
        v.DocCount = "1";
        v.SurCount = "2";
        v.Anecount = "3";
        // Replaces the 14 set by Claim, for which the setup has no doctor, with the fifth one
        // seeded.
        v.Sur2Count = "5";
    });
    EXPECT_TRUE(Has(text, "PART IV - HEALTH CARE PROFESSIONAL INFORMATION")) << text;
    EXPECT_TRUE(Has(text, "Second surgeon")) << text;
    // Fee and benefit are both 2,000 for this surgeon, so nothing is left for the patient to pay.
    EXPECT_TRUE(Has(text, "1100-0567890-1 +MAGSAYSAY, ROLANDO D'CRUZ +X No co-pay")) << text;
    // Here 3,000 - 2,400 leaves 600, so the co-pay box is marked and the amount printed.
    EXPECT_TRUE(Has(text, "DELA CRUZ, JUAN MERCADO .*X With co-pay P +600.00")) << text;
    EXPECT_TRUE(Has(text, "MARIA ROSARIO PEÑARANDA")) << text; // the first active signatory
    // The blank and dash belong to the pattern: "PART I" alone would also match "PART IV".
    EXPECT_FALSE(Has(text, "PART I - ")) << text;
}

// The other two forms of the entry: the blank Parts I to III that go with the claim's Parts IV and V
// (nothing of the claim on them), and Parts IV and V on the 2018 revision of the form, with the same
// professionals of the page and the same signatory.
TEST_F(MoreReportsRender, PartsIVandVComeWithTheBlankPartsItoIIIAndOnThe2018Revision) {
    // The same values go to both forms below, so what differs between the two texts comes from the
    // report type.
    auto page1 = [](print::frmView& v) {
        Claim(v);
        v.DocCount = "1";
        v.SurCount = "2";
        v.Anecount = "3";
        v.Sur2Count = "5";
    };
    std::string text = Render(88, 2, "CSFI-III", page1);
    for (const char* s : {"PART I - MEMBER AND PATIENT INFORMATION AND CERTIFICATION", "PART II - EMPLOYER'S CERTIFICATION",
                          "PART III - CONSENT TO ACCESS PATIENT RECORD/S", "Signature over printed name of member"})
        EXPECT_TRUE(Has(text, s)) << s << "\n" << text;
    // The window is filled with a complete claim, yet neither its number, its member, its doctors
    // nor the signatory may appear on this blank sheet.
    for (const char* s : {"PART IV", "PART V", "MAGSAYSAY", "19-000765432-1", "MARIA ROSARIO", "24000098"})
        EXPECT_FALSE(Has(text, s)) << s << "\n" << text;

    text = Render(88, 3, "CSFIV2018", page1);
    // Here the co-pay is a pair of bracketed boxes. The newline after the second surgeon's "P"
    // checks that no amount follows an unmarked box.
    for (const char* s : {"Revised September 2018", "PART IV - HEALTH CARE PROFESSIONAL INFORMATION",
                          "Attending physician +1100-0123456-7 +DELA CRUZ, JUAN MERCADO +\\[\\] None \\[X\\] P +600.00",
                          "Second surgeon +1100-0567890-1 +MAGSAYSAY, ROLANDO D'CRUZ +\\[X\\] None \\[\\] P\n", "MARIA ROSARIO PEÑARANDA",
                          "first case rate +44950", "Admission No.: 24000098"})
        EXPECT_TRUE(Has(text, s)) << s << "\n" << text;
    EXPECT_FALSE(Has(text, "PART I - ")) << text;
}

TEST_F(MoreReportsRender, ClaimForm4PagesCarryThePatientTheWardAndTheMedicines) {
    auto user = [](print::frmView& v) { Claim(v); };
    std::string text = Render(90, 1, "CF4P1", user);
    EXPECT_TRUE(Has(text, "CF4 - CLAIM FORM 4")) << text;
    EXPECT_TRUE(Has(text, "PEÑARANDA +MA. LOURDES +SANTOS")) << text;
    // The age is taken at admission: 2024 - 1990 is 34, less one because the November birthday had
    // not come yet.
    EXPECT_TRUE(Has(text, "3. Age: +33 +4. Sex: +FEMALE")) << text; // born 11/03/1990, admitted 02/10/2024
    EXPECT_TRUE(Has(text, "Admitting diagnosis: +ACUTE APPENDICITIS")) << text;
    EXPECT_TRUE(Has(text, "1st case rate code: +44950")) << text;
    EXPECT_TRUE(Has(text, "02/10/2024 02:15 PM")) << text;

    // Added only after page 1 has been rendered, so the 44950 checked there comes from the
    // computation. Page 2 needs this row for the procedure and its description.
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation) VALUES "
         "('24000098', '1', '44950', 'APPENDECTOMY')");
    Seed("INSERT INTO tbMedConfinementInfo (idnum, PatientDisposition) VALUES ('24000098', 'I')");
    text = Render(90, 2, "CF4P2", user);
    EXPECT_TRUE(Has(text, "IV. COURSE IN THE WARD")) << text;
    EXPECT_TRUE(Has(text, "Surgical procedure / RVS code: +44950 APPENDECTOMY")) << text;
    // The disposition 'I' stored just above must come out as the mark beside this choice.
    EXPECT_TRUE(Has(text, "X +Improved")) << text;

    text = Render(90, 3, "CF4Course", user);
    EXPECT_TRUE(Has(text, "02/10/2024 03:20 PM +LABORATORY: COMPLETE BLOOD COUNT")) << text;
    EXPECT_TRUE(Has(text, "OPERATING ROOM: OR1")) << text;
    EXPECT_FALSE(Has(text, "MED0102")) << text; // medicines have their own sheet

    text = Render(90, 4, "CF4Drugs", user);
    EXPECT_TRUE(Has(text, "MED0102 +4 +2,140.00")) << text;
    // The claim has a single medicine in the check, and its cost equals the total, so any other
    // priced item slipping onto the sheet would change this line.
    EXPECT_TRUE(Has(text, "TOTAL COST OF DRUGS AND MEDICINES +2,140.00")) << text;
    EXPECT_TRUE(Has(text, "Prepared by: JOSEFINA O'BRIEN")) << text; // CLERK's name
}

// "1" is the computation's mark for "no case rate": every form prints it as no code (and no amount beside
// it), whatever code the entry saved, and prints the computation's code where it has one.
TEST_F(MoreReportsRender, TheNoCaseRateMarkPrintsAsNoCodeOnEveryForm) {
    // The computation holds the mark while the entry, in the next statement, holds a real code.
    // With both present, the test can tell a printed mark from a wrong fallback to the entry's
    // code.
    Seed("UPDATE tbMedActual SET SecondICDRVS = '1', SecondICDRVSAmount = 0 WHERE IDNum = '24000098'");
    Seed("UPDATE tbMedPatient SET SecondICDRVS = 'A09' WHERE IDNum = '24000098'");
    // Clears an existing computation first, so that the direct-filed claim has just the one
    // inserted next.
    Seed("DELETE FROM tbMedActual WHERE IDNum = '24000001D'");
    Seed("INSERT INTO tbMedActual (IDNum, UserID, HospNum, FirstICDRVS, SecondICDRVS, FirstICDRVSAmount) VALUES "
         "('24000001D', 'CLERK', '000133', 'A90', '1', 10000)");
    auto direct = [](print::frmView& v) {
        Claim(v);
        v.IdNum = "24000001D";
    };
    const struct {
        const char* name;
        int whatReport, reportType;
        std::function<void(print::frmView&)> set;
        // Also the anchor for the check on the second code: on forms that print the codes side by
        // side without a label, a wrong second code would follow this one directly.
        const char* first; // the first case rate as printed
    } forms[] = {
        {"PartsIIIandIV", 73, 0, Claim, "44950"},
        {"PartsIIIandIVDirect", 73, 0, direct, "A90"},
        {"SignatureFormComplete", 87, 2, Claim, "44950"},
        {"SignatureFormPrePrinted123and5", 87, 3, Claim, "44950"},
        {"SignatureFormPrePrintedIcdRvs", 87, 4, Claim, "44950"},
        {"SignatureFormPrePrintedComplete", 87, 5, Claim, "44950"},
        {"SignatureFormPartsIVandV", 88, 1, Claim, "44950"},
        {"SignatureFormPartsIVandV2018", 88, 3, Claim, "44950"},
        {"ClaimForm4Page1", 90, 1, Claim, "44950"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        const std::string text = Render(f.whatReport, f.reportType, f.name, f.set);
        EXPECT_TRUE(Has(text, f.first)) << text;
        // Neither the mark nor the entry's code, after the first code or after a label of the second.
        EXPECT_FALSE(Has(text, std::string(f.first) + " +(1|A09)( |\n|$)")) << text;
        // Covers forms that label the second code. The closing group demands a blank, line end or
        // end of text, so a longer number beginning with 1 is not mistaken for the mark, and 0.00
        // catches an amount printed without a code.
        EXPECT_FALSE(Has(text, "([Ss]econd case rate:?|2nd case rate code:) +(1|A09|0\\.00)( |\n|$)")) << text;
    }
    // Where the computation holds no code, the entry's code is printed; the mark as first case rate is none.
    Seed("UPDATE tbMedActual SET SecondICDRVS = NULL WHERE IDNum = '24000098'");
    // NULL and "1" are treated differently: NULL means the computation has no code, so the entry's
    // A09 is used, while "1" suppresses the code even though A09 is there.
    EXPECT_TRUE(Has(Render(90, 1, "CF4EntrysCode"), "2nd case rate code: +A09")) << "the entry's code";
    Seed("UPDATE tbMedActual SET FirstICDRVS = '1' WHERE IDNum = '24000098'");
    const std::string text = Render(73, 0, "PartsIIIandIVNoCaseRate");
    EXPECT_FALSE(Has(text, "First case rate: +1( |\n|$)")) << text;
}

// Claim Form 4 prints the claim's diagnoses, as Claim Forms 2 and 3 do; the ward's only where the claim has
// none.
TEST_F(MoreReportsRender, ClaimForm4PrintsTheClaimsDiagnoses) {
    // Gives the ward's record a text that differs from the claim's, so the page shows which of the
    // two was used.
    Seed("UPDATE tbPatientHistory SET FinalDiagnosis = 'WARD NOTE: APPENDICITIS' WHERE IDNum = '24000098'");
    // Removes the demo's own diagnoses so that the row inserted next is the claim's only one.
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000098'");
    Seed("INSERT INTO tbMedDiagnosis (IDNum, DiagID, RVSCode, RelatedOperation, Diagnosis, ICDCode) VALUES "
         "('24000098', '1', '', '', 'ACUTE APPENDICITIS WITH PERFORATION', 'K35.2')");
    std::string text = Render(90, 1, "CF4ClaimsDiagnosis");
    EXPECT_TRUE(Has(text, "Discharge diagnosis: +ACUTE APPENDICITIS WITH PERFORATION")) << text;
    EXPECT_FALSE(Has(text, "WARD NOTE")) << text;
    // With no diagnosis left on the claim, the same form must fall back to the ward's text.
    Seed("DELETE FROM tbMedDiagnosis WHERE IDNum = '24000098'");
    text = Render(90, 1, "CF4WardsDiagnosis");
    EXPECT_TRUE(Has(text, "Discharge diagnosis: +WARD NOTE: APPENDICITIS")) << text;
}

} // namespace
} // namespace printtest

namespace printtest {
namespace {

// Claim Form 4's first page prints every value the Claim Form 4 entry saved whole, at its full length (250
// characters of chief complaint, 2,000 of each history box): a growing box pushes what follows it down, and
// what no longer fits the sheet goes on to the next.
TEST_F(MoreReports, ClaimFormFourPageOnePrintsEveryValueWholeAndGoesOnToAnotherSheet) {
    // Builds numbered words such as "PAST1 PAST2 ..." and cuts them at the exact length. Since the
    // words are numbered, a lost, repeated or reordered piece breaks the match. For "COMPLAINT"
    // and 250, the text ends in the middle of the 22nd word, as "COMPLAI".
    auto words = [](const std::string& stem, std::size_t length) {
        std::string s;
        for (int k = 1; s.size() < length; ++k)
            s += (s.empty() ? "" : " ") + stem + std::to_string(k);
        return s.substr(0, length);
    };
    const std::string chief = words("COMPLAINT", 250), signs = words("SIGN", 2000), exam = words("EXAM", 2000),
                      illness = words("ILLNESS", 2000), past = words("PAST", 2000);
    // A cut falling on a separator would leave a trailing blank that line wrapping can drop, and
    // the whole-text search would then fail for a reason unrelated to the report.
    for (const std::string* v : {&chief, &signs, &exam, &illness, &past})
        ASSERT_NE(v->back(), ' ');
    // Two statements in one call: the old entry is removed before the long one goes in, so the
    // form has a single row to read.
    Seed("DELETE FROM patient_data.tbPatientCF4 WHERE IDNum = '24000098';"
         "INSERT INTO patient_data.tbPatientCF4 (IDNum, ChiefComplaint, PresentIllness, PastHistory, "
         "SignsSymptoms, PhysicalExam) VALUES ('24000098', '" + chief + "', '" + illness + "', '" + past + "', '" +
         signs + "', '" + exam + "')");
    auto& v = Window();
    v.WhatReport = 90;
    v.ReportType = 1;
    Claim(v);
    Open([&](print::frmView& f) {
        const report::Document& doc = f.Report->Render();
        EXPECT_GE(doc.pages.size(), 2u);
        // The texts in the order they are printed, sheet by sheet and top to bottom, one line each.
        struct Line {
            std::size_t page;
            // Vertical positions on the sheet, growing downwards; bottom is the box's top plus its
            // height.
            double top, bottom;
            std::string text;
        };
        std::vector<Line> lines;
        for (std::size_t p = 0; p < doc.pages.size(); ++p)
            for (const auto& item : doc.pages[p].items)
                if (const auto* t = std::get_if<report::TextItem>(&item))
                    lines.push_back({p, t->box.y, t->box.y + t->box.h, t->text});
        // The pieces are joined with one blank each. A value wrapped at its blanks is thereby
        // restored exactly, and the search succeeds only if its pieces follow one another with
        // nothing printed in between.
        std::string all;
        for (const Line& l : lines)
            all += l.text + " ";
        for (const std::string* value : {&chief, &illness, &past, &signs, &exam})
            EXPECT_NE(all.find(*value), std::string::npos) << value->substr(0, 20) << " is not printed whole";
        // Nothing is printed below the sheet's bottom margin, and item 5 stands below the last sign.
        for (const Line& l : lines)
            EXPECT_LE(l.bottom, doc.height - 28.8 + 0.5) << l.text;
        // Returns the first line containing the text. If none does, it records a failure and
        // returns an empty Line, so the test carries on and the position checks after it may fail
        // as well.
        auto at = [&](const std::string& text) {
            for (const Line& l : lines)
                if (l.text.find(text) != std::string::npos) return l;
            ADD_FAILURE() << text << " is not printed";
            return Line{};
        };
        const Line lastSign = at(words("SIGN", 2000).substr(words("SIGN", 2000).rfind(' ') + 1));
        const Line referred = at("5. Referred from another HCI:");
        EXPECT_TRUE(referred.page > lastSign.page ||
                    (referred.page == lastSign.page && referred.top >= lastSign.bottom - 0.5))
            << "item 5 overlaps the signs and symptoms";
        const Line neuro = at("Neuro-examination:");
        // Pages count from 0, so this requires the second sheet or a later one.
        EXPECT_GE(neuro.page, 1u) << "the rest of the page goes on to the next sheet";
    });
}

} // namespace
} // namespace printtest
