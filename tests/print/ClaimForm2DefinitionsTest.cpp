// The Claim Form 2 definitions: each reads, declares the positions the program fills in the one order, and
// prints a demo claim's values in their boxes (the PDF read back through pdftotext).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/report/Definition.h"
#include "platform/report/Report.h"
#include "print/ClaimForm2.h"
#include "print/RenderFixture.h"
#include "support/DemoDatabase.h"

namespace printtest {
namespace {

// Every Claim Form 2 definition the print driver opens; each declares all 203 positions so that no writer
// of the form meets a position its layout lacks.
const std::vector<std::string> kClaimForms = {"NewClaimForm2ACR.rpt",
                                              "NewClaimForm2_Preprinted.rpt",
                                              "NewClaimForm2.rpt",
                                              "NewClaimWithICD.rpt",
                                              "NewClaimWithICD_PrePrinted.rpt",
                                              "NewClaimMaternity.rpt",
                                              "NewClaimMaternity_Preprinted.rpt",
                                              "NewClaimTBDots.rpt",
                                              "NewClaimTBDotsPreprinted.rpt",
                                              "NewClaim.rpt",
                                              "NewClaim_Old.rpt",
                                              "NewClaimForm2_2.rpt",
                                              "NewClaimForm2_Preprinted_2.rpt",
                                              "NewClaimForm2_3.rpt",
                                              "NewClaimForm2_Preprinted_3.rpt"};

// Reads a definition alone, with no Report around it, so its parameter and formula lists can be
// checked as declared, before a value is filled in or a page is rendered.
std::shared_ptr<report::Definition> Load(const std::string& file) {
    return report::LoadDefinition((SourceReports() / file).string());
}

// Holds no state of its own. The test parameter is the layout's file name, so each TEST_P below
// runs once for each of the fifteen entries of kClaimForms and a failure names the layout at
// fault.
class ClaimFormDefinition : public ::testing::TestWithParam<std::string> {};

// Compares the layout's parameter list, index by index, with the program's own position table. The
// size is asserted first because the loop indexes up to Form2PositionCount - 1 and would read past
// the end of a shorter list.
TEST_P(ClaimFormDefinition, DeclaresTheFilledPositionsInOrder) {
    auto def = Load(GetParam());
    // Declared in the order the program fills them, each named as the program's position table names it.
    ASSERT_EQ(def->params.size(), static_cast<std::size_t>(print::Form2PositionCount));
    // Positions count from 1 and the vector from 0, hence the - 1: position 91, the diagnosis
    // count checked below, is params[90].
    for (int position = 1; position <= print::Form2PositionCount; ++position)
        EXPECT_EQ(def->params[static_cast<std::size_t>(position - 1)].name,
                  print::Form2PositionName(position))
            << "position " << position;
    // The diagnosis count is the one position the program gives as a number.
    EXPECT_EQ(def->params[90].type, report::ParamType::Number);
    // The print options formula the driver looks for by name.
    bool options = false;
    // The flag gathers over the whole list, so the place of the formula among the others does not
    // matter. The print tests below call SetText straight on what FindFormula("Options") returns,
    // so a layout without this formula would break them.
    for (const auto& f : def->formulas)
        options = options || f.name == "Options";
    EXPECT_TRUE(options);
}

// Checks layout against layout, where the test above checks layout against program. A parameter
// renamed, inserted or moved in one form shows up as the first position that differs from the
// all-case-rate form. That form is in the list too and is then compared with itself.
TEST_P(ClaimFormDefinition, SharesTheAllCaseRateFormsPositionNames) {
    auto acr = Load("NewClaimForm2ACR.rpt");
    auto def = Load(GetParam());
    // Asserted, not just expected: the loop below uses one index for both lists.
    ASSERT_EQ(def->params.size(), acr->params.size());
    for (std::size_t i = 0; i < acr->params.size(); ++i)
        EXPECT_EQ(def->params[i].name, acr->params[i].name) << "position " << i + 1;
}

// The third argument builds the readable suffix of each test name. Without it the tests would be
// numbered, and a new entry in the middle of kClaimForms would shift the names of those after it.
INSTANTIATE_TEST_SUITE_P(ClaimForms, ClaimFormDefinition, ::testing::ValuesIn(kClaimForms),
                         [](const auto& info) {
                             // Keeps what stands before the first dot, so "NewClaim_Old.rpt"
                             // becomes "NewClaim_Old". Two files that differ only after that dot
                             // would get the same name, which gtest refuses.
                             std::string n = info.param.substr(0, info.param.find('.'));
                             // gtest takes letters, digits and underscores in a parameter name.
                             // The cast matters because isalnum is undefined for a negative char,
                             // which a byte outside ASCII can be.
                             for (auto& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// ---- a demo claim printed ----

// The demo all-case-rate claim by position, as the program would fill it.
std::map<int, rt::Value> DemoClaim() {
    // Positions not listed here, 5 and 13 to 17 for instance, stay without a current value, since
    // Fill walks just the keys of the map. Most values are ready-formatted text, amounts and dates
    // included; 111 and 116 are booleans, and a test further down replaces both with text to show
    // that either is taken.
    std::map<int, rt::Value> v = {
        {1, rt::Value("H92006789")},
        {2, rt::Value("LEVEL 2")},
        {3, rt::Value("SAN LORENZO RUIZ GENERAL HOSPITAL")},
        {4, rt::Value("1200 TAFT AVENUE")},
        {6, rt::Value("MANILA")},
        {7, rt::Value("METRO MANILA")},
        {8, rt::Value("1000")},
        {9, rt::Value("FERNANDEZ")},
        {10, rt::Value("ROSA")},
        {11, rt::Value("LIM")},
        {12, rt::Value("190504561234")},
        {18, rt::Value("FERNANDEZ")},
        {19, rt::Value("MIGUEL")},
        {20, rt::Value("ROSALES")},
        {21, rt::Value("34")},
        {22, rt::Value("M")},
        {23, rt::Value("FEVER, ABDOMINAL PAIN")},
        {24, rt::Value("03/01/2024")},
        {25, rt::Value("03/05/2024")},
        {26, rt::Value("10:15 AM")},
        {27, rt::Value("02:30 PM")},
        {28, rt::Value("4")},
        {29, rt::Value("n/a")},
        {45, rt::Value("9,430.75")},
        {46, rt::Value("6,200.00")},
        {48, rt::Value("MARIA L. SANTOS")},
        {49, rt::Value("12/10/2026")},
        {50, rt::Value("CHIEF, MEDICARE SECTION")},
        {53, rt::Value("DELA CRUZ, JUAN")},
        {54, rt::Value("1101-2233445-6")},
        {56, rt::Value("DAILY VISITS")},
        {57, rt::Value("3,000.00")},
        {58, rt::Value("2,400.00")},
        {59, rt::Value("600.00")},
        {60, rt::Value("n/a")},
        {61, rt::Value("n/a")},
        {66, rt::Value("n/a")},
        {67, rt::Value("REYES, ANA")},
        {68, rt::Value("1102-5566778-9")},
        {73, rt::Value("0.00")},
        {86, rt::Value("24000061")},
        {97, rt::Value("WARD")},
        {110, rt::Value("E")},
        {111, rt::Value(true)},
        {115, rt::Value("P")},
        {116, rt::Value(true)},
        {124, rt::Value("03/02/2024, 03/04/2024")},
        {133, rt::Value("03-15-2024")},
        {147, rt::Value("M")},
        {148, rt::Value("ENC")},
        {150, rt::Value("01-10-2024")},
        {194, rt::Value("A09.0   ")},
        {195, rt::Value("K35.8   44970")},
        {196, rt::Value("1")},
    };
    // dx, icd, dxPos and icdPos are parallel arrays: entry k of each belongs to diagnosis k + 1. A
    // new diagnosis needs an entry in all four, a higher loop bound and a higher count at position
    // 91.
    const char* dx[] = {"ACUTE GASTROENTERITIS",
                        "DEHYDRATION MODERATE",
                        "HYPOKALEMIA",
                        "ANEMIA",
                        "ACUTE APPENDICITIS",
                        "URINARY TRACT INFECT",
                        "ASTHMA",
                        "OTITIS MEDIA",
                        "MIGRAINE"};
    const char* icd[] = {"A09.0", "E86.0", "E87.6", "D64.9", "K35.8", "N39.0", "J45.9", "H66.9", "G43.9"};
    // The positions do not run on: the first five diagnoses sit at 74 to 78, the next two at 87
    // and 88, the last two at 197 and 198, and the codes jump in the same way. For k = 5, URINARY
    // TRACT INFECT goes to 87 and its code N39.0 to 89.
    const int dxPos[] = {74, 75, 76, 77, 78, 87, 88, 197, 198};
    const int icdPos[] = {79, 80, 81, 82, 83, 89, 90, 199, 200};
    for (int k = 0; k < 9; ++k) {
        v[dxPos[k]] = rt::Value(dx[k]);
        v[icdPos[k]] = rt::Value(icd[k]);
    }
    // The added 4 is the zero-based index of ACUTE APPENDICITIS in dx, so these values land at
    // 168, 178, 188 and 158. The sheet 2 test expects the procedure, its code and its date on the
    // row of that diagnosis; another offset would move them to another row.
    v[164 + 4] = rt::Value("APPENDECTOMY");
    v[174 + 4] = rt::Value("44970");
    v[184 + 4] = rt::Value("03/02/2024");
    v[154 + 4] = rt::Value("N/A");
    // Given as a number, unlike the amounts above, because the layouts declare position 91 as one.
    // It has to match the nine diagnoses filled by the loop.
    v[91] = rt::Value(9);
    return v;
}

// Gives each test a folder of its own and the three steps of a print: Open a layout, Fill its
// positions, then PdfText to render it and read the text back. The order counts, as PdfText
// renders what the report holds at that moment.
class ClaimFormPrint : public ::testing::Test {
protected:
    // The Qt application comes first because Qt needs it before fonts can be used, and the
    // rendering below lays out text.
    void SetUp() override {
        QtApp();
        // The process id keeps parallel runs apart and the test name keeps the tests of one run
        // apart. The name of a value-parameterised test contains a slash, so the path then has one
        // more level, which create_directories makes as well.
        folder =
            fs::temp_directory_path() / ("cf2def-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    // The error_code form does not throw, so a file that cannot be deleted does not turn a passed
    // test into a failed one.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The Application is a temporary that ends with this statement, and no connection is given to
    // it. The caller owns the report alone; a test whose form reads the database sets a connection
    // on the report afterwards.
    std::unique_ptr<report::Report> Open(const std::string& file) {
        return report::Application().OpenReport(SourceReports() / file);
    }
    // Writes in ascending position order, as the map is sorted, and leaves positions without an
    // entry unset. AddCurrentValue adds a value, so each case below opens a fresh report and fills
    // it once instead of filling one report again.
    static void Fill(report::Report& r, const std::map<int, rt::Value>& values) {
        for (const auto& [position, value] : values)
            r.ParameterFields().Item(position).AddCurrentValue(value);
    }
    // Renders the report, writes it as a PDF in the test's folder and returns what pdftotext reads
    // from it. The name has to be unique within a test, since a second PDF of the same name
    // replaces the first, and the barcode tests find the file again by that name.
    std::string PdfText(report::Report& r, const std::string& name) {
        fs::path pdf = folder / (name + ".pdf");
        qtui::WriteReportPdf(r.Render(), QString::fromStdString(pdf.string()));
        // With this variable set to a folder, each PDF is also copied there to be looked at,
        // because TearDown deletes the test's own folder. A failed copy is ignored: ec takes the
        // error and the test goes on.
        if (const char* keep = std::getenv("MEDICARE_KEEP_PDF")) {
            std::error_code ec;
            fs::copy_file(pdf, fs::path(keep) / pdf.filename(), fs::copy_options::overwrite_existing, ec);
        }
        // -layout keeps the columns as they stand on the page, which lets the tests check that
        // values share a line and in which order. stderr is merged in, so a message from the tool
        // itself shows up in the text a failing check prints.
        return RunCommand("pdftotext -layout '" + pdf.string() + "' - 2>&1");
    }
    // Set in SetUp and removed in TearDown; it also takes the page images the barcode tests make.
    fs::path folder;
};

// The expected texts are regular expressions. " +" takes the run of blanks that pdftotext puts
// between columns, so a box may shift a little without failing the test, while a value on another
// line or in another order does fail it.
TEST_F(ClaimFormPrint, AllCaseRateFormShowsTheClaimInItsBoxes) {
    auto r = Open("NewClaimForm2ACR.rpt");
    Fill(*r, DemoClaim());
    // The PDF is made before the page count is checked; the next line renders the same filled
    // report again just to count its pages.
    const std::string text = PdfText(*r, "NewClaimForm2ACR");
    EXPECT_EQ(r->Render().pages.size(), 2u); // front sections I and II, back sections III and IV
    EXPECT_TRUE(Has(text, "PART I - HEALTH CARE INSTITUTION")) << text;
    EXPECT_TRUE(Has(text, "Health Care Institution: +H92006789 +Category: +LEVEL 2")) << text;
    EXPECT_TRUE(Has(text, "Name of Health Care Institution: +SAN LORENZO RUIZ GENERAL HOSPITAL")) << text;
    EXPECT_TRUE(Has(text, "Address: +1200 TAFT AVENUE +MANILA +METRO MANILA +1000")) << text;
    EXPECT_TRUE(Has(text, "PART II - PATIENT CONFINEMENT INFORMATION")) << text;
    EXPECT_TRUE(Has(text, "FERNANDEZ +MIGUEL +ROSALES")) << text;
    EXPECT_TRUE(Has(text, "Date Admitted: +03/01/2024 +b. Time Admitted: +10:15 AM")) << text;
    EXPECT_TRUE(Has(text, "Date Discharged: +03/05/2024 +d. Time Discharged: +02:30 PM")) << text;
    EXPECT_TRUE(Has(text, "Admission Diagnosis/es: +FEVER, ABDOMINAL PAIN")) << text;
    // sheet 1: diagnoses 1 to 4 with their codes
    EXPECT_TRUE(Has(text, "a\\. ACUTE GASTROENTERITIS +A09\\.0")) << text;
    // The fourth diagnosis carries the letter d, the last row of the sheet. The fifth is filled in
    // as well, at position 78, yet must not appear: position 196 holds "1" and the layout picks
    // the rows by it.
    EXPECT_TRUE(Has(text, "d\\. ANEMIA +D64\\.9")) << text;
    EXPECT_FALSE(Has(text, "ACUTE APPENDICITIS")) << text;
    EXPECT_TRUE(Has(text, "Hemodialysis +03/02/2024, 03/04/2024")) << text;
    // The label and its date stand on two lines, so the pattern crosses exactly one line break:
    // the date has to be on the line right below "Day 0 ARV".
    EXPECT_TRUE(Has(text, "Day 0 ARV[^\\n]*\\n[^\\n]*03-15-2024")) << text;
    // Position 195 holds two codes in one text, "K35.8   44970", with three blanks between them.
    // They are matched as two columns, so the blanks inside the value have to survive the print.
    EXPECT_TRUE(Has(text, "First Case Rate +A09\\.0 +b\\. Second Case Rate +K35\\.8 +44970")) << text;
    EXPECT_TRUE(Has(text, "Accreditation No\\.: 1101-2233445-6")) << text;
    EXPECT_TRUE(Has(text, "DELA CRUZ, JUAN")) << text;
    // The 600.00 is the value of position 59, the one position of the demo claim that holds this
    // amount.
    EXPECT_TRUE(Has(text, "With co-pay on top of PhilHealth Benefit +P 600\\.00")) << text;
    EXPECT_TRUE(Has(text, "PART III - CERTIFICATION OF CONSUMPTION")) << text;
    EXPECT_TRUE(Has(text, "Total Health Care Institution Fees +9,430\\.75 +6,200\\.00")) << text;
    EXPECT_TRUE(Has(text, "PART IV - CERTIFICATION OF HEALTH CARE INSTITUTION")) << text;
    EXPECT_TRUE(Has(text, "MARIA L\\. SANTOS +CHIEF, MEDICARE SECTION +12/10/2026")) << text;
}

// The check marks follow the one-letter codes and the flags the confinement record gives.
TEST_F(ClaimFormPrint, AllCaseRateFormTicksTheBoxesOfTheClaim) {
    // A ticked box prints as an X to the left of its label. A pattern with the X directly before a
    // label therefore checks that box, and EXPECT_FALSE on the same pattern checks that it is
    // empty.
    auto r = Open("NewClaimForm2ACR.rpt");
    Fill(*r, DemoClaim());
    const std::string text = PdfText(*r, "NewClaimForm2ACRBoxes");
    EXPECT_TRUE(Has(text, "X +e\\. Expired")) << text;
    EXPECT_TRUE(Has(text, "[^X] +a\\. Improved")) << text;
    EXPECT_FALSE(Has(text, "X +f\\. Transferred")) << text;
    EXPECT_TRUE(Has(text, "NO +X +YES")) << text;              // referred
    EXPECT_TRUE(Has(text, "X +Private +Non-Private")) << text; // "P"
    EXPECT_TRUE(Has(text, "X +Hemodialysis")) << text;
    EXPECT_FALSE(Has(text, "X +Peritoneal Dialysis")) << text;
    // The X stands between two labels and belongs to the one on its right, so this reads as the
    // Maintenance Phase being ticked. The NO and YES line above works the same way.
    EXPECT_TRUE(Has(text, "Intensive Phase +X +Maintenance Phase")) << text;
    EXPECT_TRUE(Has(text, "X +Essential Newborn Care")) << text; // "ENC"
    EXPECT_TRUE(Has(text, "X +Newborn Screening Test")) << text;
    EXPECT_FALSE(Has(text, "X +Newborn Hearing")) << text;
}

// A sheet holds four diagnoses and its letters start again at a. Diagnosis 5, ACUTE APPENDICITIS,
// is thus a. on sheet 2, diagnosis 8, OTITIS MEDIA, is d. there, and diagnosis 9, MIGRAINE, is a.
// on sheet 3.
TEST_F(ClaimFormPrint, AllCaseRateSheetsShowTheirOwnDiagnoses) {
    struct Case {
        const char* sheet;
        // Both lists are patterns. The hidden ones name neighbours from the other sheets, so a
        // layout that prints a row too many at either end is caught.
        std::vector<std::string> shown, hidden;
    };
    const std::vector<Case> cases = {
        {"2",
         {"a\\. ACUTE APPENDICITIS +K35\\.8 +APPENDECTOMY +44970 +03/02/2024",
          "b\\. URINARY TRACT INFECT +N39\\.0", "d\\. OTITIS MEDIA +H66\\.9"},
         {"ACUTE GASTROENTERITIS", "MIGRAINE"}},
        {"3", {"a\\. MIGRAINE +G43\\.9"}, {"ACUTE GASTROENTERITIS", "OTITIS MEDIA", "ANEMIA"}},
    };
    for (const auto& c : cases) {
        auto r = Open("NewClaimForm2ACR.rpt");
        auto values = DemoClaim();
        // Replaces the "1" of the demo claim before the fill. The other values stay the same, so a
        // difference between the sheets can come from position 196 alone.
        values[196] = rt::Value(c.sheet);
        Fill(*r, values);
        const std::string text = PdfText(*r, std::string("NewClaimForm2ACRSheet") + c.sheet);
        for (const auto& p : c.shown)
            EXPECT_TRUE(Has(text, p)) << "sheet " << c.sheet << ": " << p << "\n" << text;
        for (const auto& p : c.hidden)
            EXPECT_FALSE(Has(text, p)) << "sheet " << c.sheet << ": " << p;
        EXPECT_TRUE(Has(text, "Sheet " + std::string(c.sheet))) << text;
    }
}

// A claim without a confinement record, or the values a hospital's own extras put into the confinement
// positions (GEBA's pay option in 111, its package name in 116), still prints: every position takes a text.
TEST_F(ClaimFormPrint, AllCaseRateFormPrintsWhateverThePositionsHold) {
    {
        auto r = Open("NewClaimForm2ACR.rpt");
        // One value out of 203. The pattern below then makes sure that a missing code or flag
        // ticks neither of two opposite boxes, such as NO and YES.
        Fill(*r, {{3, rt::Value("SAN LORENZO RUIZ GENERAL HOSPITAL")}});
        const std::string text = PdfText(*r, "NewClaimForm2ACRBare");
        EXPECT_TRUE(Has(text, "SAN LORENZO RUIZ GENERAL HOSPITAL")) << text;
        EXPECT_FALSE(Has(text, "X +(NO|YES|Private|a\\. Improved|f\\. Transferred)")) << text;
    }
    {
        auto r = Open("NewClaimForm2ACR.rpt");
        auto values = DemoClaim();
        values[111] = rt::Value("Pay");
        values[116] = rt::Value("DIALYSIS PACKAGE");
        values[118] = rt::Value("03/01/2024 - 03/05/2024");
        values[119] = rt::Value(false);
        // Position 91 is declared a number, so an empty text is the poorest fit of these values.
        // The fill and the print are checked apart because a conversion could fail in either.
        values[91] = rt::Value("");
        EXPECT_NO_THROW(Fill(*r, values));
        EXPECT_NO_THROW(PdfText(*r, "NewClaimForm2ACRGeba"));
    }
}

// The forms-period form: the claim in sections I to IV and the tracking number as a barcode that reads back.
TEST_F(ClaimFormPrint, FormsPeriodFormShowsTheClaimAndItsTrackingBarcode) {
    struct Case {
        // show goes into the formula text as it stands; bars says whether the reader must find the
        // number on the page.
        const char* show;
        bool bars;
    };
    for (const Case c : {Case{"true", true}, Case{"false", false}}) {
        auto r = Open("NewClaimForm2.rpt");
        auto values = DemoClaim();
        // The parameter is the encoded text with start, check and stop characters. The reader
        // strips these again, which is why the result below is compared with the plain number.
        values[109] = rt::Value(print::Form2BarcodeParameter("TRK-2013-000451"));
        values[85] = rt::Value("Y");
        values[92] = rt::Value("EMPLOYED - PRIVATE");
        values[101] = rt::Value("SY, PETER");
        values[104] = rt::Value("1,500.00");
        Fill(*r, values);
        // Set after the values and before PdfText, because the formula is evaluated during
        // rendering. This text takes the place of the whole formula the layout came with.
        r->FindFormula("Options")->SetText(std::string("BooleanVar ShowTrackingNumber:=") + c.show);
        const std::string name = std::string("NewClaimForm2-") + c.show;
        const std::string text = PdfText(*r, name);
        EXPECT_EQ(r->Render().pages.size(), 1u);
        EXPECT_TRUE(Has(text, "PART I - HEALTH CARE INSTITUTION")) << text;
        EXPECT_TRUE(Has(text, "Name of Institution: +SAN LORENZO RUIZ GENERAL HOSPITAL")) << text;
        EXPECT_TRUE(Has(text, "FERNANDEZ +MIGUEL +ROSALES +34 +M")) << text;
        EXPECT_TRUE(Has(text, "Membership category: +EMPLOYED - PRIVATE")) << text;
        EXPECT_TRUE(
            Has(text, "Date Admitted: +03/01/2024 +Time: +10:15 AM +b\\. Date Discharged: +03/05/2024"))
            << text;
        EXPECT_TRUE(Has(text, "1\\. ACUTE GASTROENTERITIS +A09\\.0")) << text;
        // Diagnosis 7 has to be on the same single page as diagnosis 1: this form numbers its rows
        // and does not spread them over sheets as the all-case-rate form does.
        EXPECT_TRUE(Has(text, "7\\. ASTHMA +J45\\.9")) << text;
        EXPECT_TRUE(Has(text, "X +Yes +No")) << text; // hospital claim "Y"
        EXPECT_TRUE(Has(text, "TOTAL +9,430\\.75 +6,200\\.00")) << text;
        EXPECT_TRUE(Has(text, "ATTENDING PHYSICIAN +DAILY VISITS")) << text;
        EXPECT_TRUE(Has(text, "DELA CRUZ, JUAN +3,000\\.00 +2,400\\.00 +600\\.00")) << text;
        // [^\n]* lets other columns stand between the name and the fee but keeps both on one line.
        EXPECT_TRUE(Has(text, "SY, PETER[^\\n]*1,500\\.00")) << text;
        EXPECT_TRUE(Has(text, "PART IV - CERTIFICATION OF HEALTH CARE INSTITUTION")) << text;
        // The barcode: the page as an image, read by zbar.
        const fs::path pdf = folder / (name + ".pdf");
        // Renders page 1 alone at 200 dpi, fine enough for the bars to be told apart. pdftoppm
        // adds the page number to the name it is given, hence the "-1.png" read below.
        RunCommand("pdftoppm -r 200 -f 1 -l 1 -png '" + pdf.string() + "' '" + (folder / name).string() +
                   "'");
        const std::string code =
            RunCommand("zbarimg -q --raw '" + (folder / (name + "-1.png")).string() + "' 2>/dev/null");
        // With --raw, zbarimg prints the content of each symbol and a line break. The exact
        // comparison therefore also fails when a second symbol is read from the page.
        if (c.bars)
            EXPECT_EQ(code, "TRK-2013-000451\n");
        else
            EXPECT_EQ(code.find("TRK-2013-000451"), std::string::npos) << code;
    }
}

// The all-case-rate form draws the tracking number as a barcode under the series boxes when the option
// shows it, on every sheet, and the bars read back as the number.
TEST_F(ClaimFormPrint, AllCaseRateFormShowsTheTrackingBarcode) {
    struct Case {
        const char* show;
        const char* sheet;
        bool bars;
    };
    // Sheet 2 is included to show that the bars do not depend on the first sheet. The false case
    // keeps the number in position 109, so the option alone has to suppress them.
    for (const Case c : {Case{"true", "1", true}, Case{"true", "2", true}, Case{"false", "1", false}}) {
        auto r = Open("NewClaimForm2ACR.rpt");
        auto values = DemoClaim();
        values[109] = rt::Value(print::Form2BarcodeParameter("ETN-24000150-01"));
        values[196] = rt::Value(c.sheet);
        Fill(*r, values);
        r->FindFormula("Options")->SetText(std::string("BooleanVar ShowTrackingNumber:=") + c.show);
        // Option and sheet both go into the name, giving true1, true2 and false1, so no case reads
        // the image of another.
        const std::string name = std::string("NewClaimForm2ACR-") + c.show + c.sheet;
        const std::string text = PdfText(*r, name);
        // The caption has to come and go with the bars: a caption without bars fails here as much
        // as bars without a caption.
        EXPECT_EQ(Has(text, "Tracking No\\."), c.bars) << text;
        EXPECT_TRUE(Has(text, std::string("Sheet ") + c.sheet)) << text;
        const fs::path pdf = folder / (name + ".pdf");
        RunCommand("pdftoppm -r 200 -f 1 -l 1 -png '" + pdf.string() + "' '" + (folder / name).string() +
                   "'");
        const std::string code =
            RunCommand("zbarimg -q --raw '" + (folder / (name + "-1.png")).string() + "' 2>/dev/null");
        if (c.bars)
            EXPECT_EQ(code, "ETN-24000150-01\n") << c.sheet;
        else
            EXPECT_EQ(code.find("ETN-24000150-01"), std::string::npos) << code;
    }
}

// Every Claim Form 2 takes a whole demo claim by position and prints it; the blank forms take the hospital's
// eight values and print them.
class ClaimFormEachPrint : public ClaimFormPrint, public ::testing::WithParamInterface<std::string> {};

// Checks what the layouts have in common: hospital, patient, admission date, physician and
// signatory. The patterns leave out labels and places, which differ from form to form.
TEST_P(ClaimFormEachPrint, PrintsTheDemoClaim) {
    auto r = Open(GetParam());
    auto values = DemoClaim();
    values[109] = rt::Value(print::Form2BarcodeParameter("TRK-1"));
    values[108] = rt::Value(true);
    Fill(*r, values);
    const std::string text = PdfText(*r, GetParam().substr(0, GetParam().find('.')));
    EXPECT_TRUE(Has(text, "SAN LORENZO RUIZ GENERAL HOSPITAL")) << text;
    EXPECT_TRUE(Has(text, "FERNANDEZ +MIGUEL +ROSALES")) << text;
    EXPECT_TRUE(Has(text, "03/01/2024")) << text;
    EXPECT_TRUE(Has(text, "DELA CRUZ, JUAN")) << text;
    EXPECT_TRUE(Has(text, "MARIA L\\. SANTOS")) << text;
    // The paper carries the labels of a pre-printed form.
    const bool preprinted = std::regex_search(GetParam(), std::regex("[Pp]rinted|_Old"));
    // The search matches Preprinted, PrePrinted and _Old. "PART I" is also the start of PART II,
    // III and IV, so a pre-printed form fails if it prints a heading of any of these parts.
    EXPECT_EQ(Has(text, "PART I"), !preprinted) << text;
}

// Same list and same naming as the first suite, so a gtest filter on a layout's name picks its
// definition tests and its print test together.
INSTANTIATE_TEST_SUITE_P(ClaimForms, ClaimFormEachPrint, ::testing::ValuesIn(kClaimForms),
                         [](const auto& info) {
                             std::string n = info.param.substr(0, info.param.find('.'));
                             for (auto& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST_F(ClaimFormPrint, BlankFormsCarryTheHospitalsEightValuesOnly) {
    struct Case {
        std::string file;
        std::vector<std::string> labels; // what the form prints besides the hospital
    };
    const std::string cf2[] = {"PART III - HOSPITAL CHARGES AND PROFESSIONAL FEES", "Room and Board"};
    const std::vector<Case> cases = {
        {"BlankForm2.rpt", {cf2[0], cf2[1]}},
        {"NewClaimWithICDBlank.rpt", {cf2[0], cf2[1]}},
        {"BlankForm4.rpt",
         {"CF4 - CLAIM FORM 4", "Patient's clinical history", "Pertinent signs and symptoms",
          "Physical examination on admission", "PART IV - COURSE IN THE WARD", "PART V - DRUGS AND MEDICINES",
          "PART VI - OUTCOME OF TREATMENT"}},
    };
    for (const auto& [file, labels] : cases) {
        auto def = Load(file);
        // Asserted before the names are read by index. The eight names have to be the first eight
        // of the full form, so that the same position numbers fill a blank form and a claim.
        ASSERT_EQ(def->params.size(), 8u) << file;
        for (int position = 1; position <= 8; ++position)
            EXPECT_EQ(def->params[static_cast<std::size_t>(position - 1)].name,
                      print::Form2PositionName(position))
                << file;
        auto r = Open(file);
        // Three of the eight values are given; the other five stay unset and the form still has to
        // print.
        Fill(*r, {{1, rt::Value("H92006789")},
                  {3, rt::Value("SAN LORENZO RUIZ GENERAL HOSPITAL")},
                  {6, rt::Value("MANILA")}});
        const std::string text = PdfText(*r, file.substr(0, file.find('.')));
        EXPECT_TRUE(Has(text, "Accreditation No\\.: +H92006789")) << text;
        EXPECT_TRUE(Has(text, "Name of Institution: +SAN LORENZO RUIZ GENERAL HOSPITAL")) << text;
        EXPECT_TRUE(Has(text, "MANILA")) << text;
        // Labels are searched as plain text, not as patterns, so points and brackets in them would
        // need no escaping, but the blanks must match exactly.
        for (const auto& label : labels)
            EXPECT_NE(text.find(label), std::string::npos) << file << ": " << label << "\n" << text;
    }
}

// The separate section IV and the combined sections IV and V carry the signatory only, by position.
TEST_F(ClaimFormPrint, PartFourFormsCarryTheSignatory) {
    for (const std::string file : {"ClaimNewPart4.rpt", "Part4And5.rpt"}) {
        auto def = Load(file);
        // The combined form is also the main viewer's Part 4 and 5, whose named parameters follow these two.
        ASSERT_GE(def->params.size(), 2u) << file;
        EXPECT_EQ(def->params[0].name, "SignatoryName") << file;
        EXPECT_EQ(def->params[1].name, "SignatoryCapacity") << file;
        auto r = Open(file);
        // The combined form reads the claim it may be given (none here) from the database.
        auto conn = testsupport::DemoConnection();
        // The connection lives in conn until the end of this pass, past PdfText, which is where
        // the report is rendered and may read from it.
        r->SetConnection(*conn);
        // On these two forms positions 1 and 2 are the signatory's name and capacity, not the
        // first two positions of a claim form.
        Fill(*r, {{1, rt::Value("MARIA L. SANTOS")}, {2, rt::Value("CHIEF, MEDICARE SECTION")}});
        const std::string text = PdfText(*r, file.substr(0, file.find('.')));
        EXPECT_TRUE(Has(text, "PART IV - CERTIFICATION OF HEALTH CARE INSTITUTION")) << text;
        EXPECT_TRUE(Has(text, "MARIA L\\. SANTOS +CHIEF, MEDICARE SECTION")) << text;
        // The comparison works both ways: the combined form must show Part V and the separate one
        // must not.
        EXPECT_EQ(Has(text, "PART V - CERTIFICATION OF MEMBER"), file == "Part4And5.rpt") << text;
    }
}

} // namespace
} // namespace printtest
