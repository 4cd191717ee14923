/*
 * Exports rendered reports to spreadsheet and rich text files and checks what was written, then
 * checks the names such files are offered under. The fixture fills in a billing report, the test
 * exports it into the fixture's folder, and the result is read back from disk: a workbook is
 * unpacked with the unzip command and searched with regular expressions, rich text is read as
 * plain characters. The naming tests work either on a hand-made document or on one rendered from a
 * report, where parameter values and headings decide the name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>

#include "ReportFixture.h"
#include "platform/report/Export.h"
#include "support/Command.h"

namespace {

using reporttest::ReportFixture;

std::string Run(const std::string& command) { return testsupport::RunCommand(command); }

std::string Unescape(std::string s) {
    // Naming std::pair in the first entry settles the element type of the list; the others can
    // then be plain braces.
    for (auto [from, to] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
        for (auto p = s.find(from); p != std::string::npos; p = s.find(from, p + 1))
            s.replace(p, strlen(from), to);
    return s;
}

// The cells of the first sheet of a workbook: "B5" -> its text or number as written.
std::map<std::string, std::string> Cells(const std::filesystem::path& xlsx) {
    // The path is quoted for the shell because exported names may hold spaces, as "Daily
    // Bills03092024.xlsx" does. The -p option sends the unpacked part to standard output.
    std::string strings = Run("unzip -p '" + xlsx.string() + "' xl/sharedStrings.xml");
    std::vector<std::string> shared;
    // A workbook keeps its texts in one shared list and cells refer to them by position, so the
    // strings are collected in document order, with their XML entities turned back into
    // characters.
    std::regex si("<si><t[^>]*>([^<]*)</t></si>");
    for (std::sregex_iterator it(strings.begin(), strings.end(), si), end; it != end; ++it)
        shared.push_back(Unescape((*it)[1]));
    std::string sheet = Run("unzip -p '" + xlsx.string() + "' xl/worksheets/sheet1.xml");
    std::map<std::string, std::string> cells;
    // The groups capture the cell's reference, its remaining attributes and its value; a formula
    // in front of the value is skipped. A cell without a value does not match and so is missing
    // from the map, which lets a test ask for absence with count().
    std::regex c("<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v></c>");
    for (std::sregex_iterator it(sheet.begin(), sheet.end(), c), end; it != end; ++it) {
        std::string attrs = (*it)[2], v = (*it)[3];
        // With t="s" the value is an index into the shared strings, and at() throws if it points
        // past them. Otherwise the value is kept exactly as written, so numbers are compared as
        // text.
        cells[(*it)[1]] = attrs.find("t=\"s\"") != std::string::npos ? shared.at(std::stoul(v)) : v;
    }
    return cells;
}

class Exports : public ReportFixture {
protected:
    // Fields are numbered from 1: the first is the admission number, the second the patient's
    // name. The name holds an Ñ so that the exports have a character outside ASCII to carry
    // through.
    std::unique_ptr<report::Report> Bills() {
        auto r = Open(reporttest::kBills, "Bills.rpt");
        r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
        r->ParameterFields().Item(2).AddCurrentValue(rt::Value("PEÑARANDA, MA. LOURDES"));
        r->SetReportTitle("SAN LORENZO RUIZ GENERAL HOSPITAL");
        return r;
    }
};

TEST_F(Exports, TheSpreadsheetHoldsOneRowPerPrintedSectionWithNumbersAsNumbers) {
    auto r = Bills();
    r->ExportOptions().FormatType = static_cast<int>(report::ExportFormat::Excel);
    r->ExportOptions().DiskFileName = (folder / "Daily Bills03092024.xls").string();
    r->Export(false);
    // The name asked for ends in .xls but the file written is an .xlsx, so callers must take the
    // real path from ExportedFileName and not from the options they set.
    EXPECT_EQ(r->ExportedFileName(), (folder / "Daily Bills03092024.xlsx").string());
    ASSERT_TRUE(std::filesystem::exists(r->ExportedFileName()));
    auto cells = Cells(r->ExportedFileName());
    // rows: title, patient, column heads, then the centres
    EXPECT_EQ(cells["A1"], "SAN LORENZO RUIZ GENERAL HOSPITAL");
    EXPECT_EQ(cells["A2"], "Patient: PEÑARANDA, MA. LOURDES");
    EXPECT_EQ(cells["A3"], "ITEM");
    EXPECT_EQ(cells["A4"], "Centre LB");
    // columns by left edge: 0 A, 10 B, 200 C, 220 D, 400 E
    EXPECT_EQ(cells["B5"], "CBC");
    EXPECT_EQ(cells["E5"], "350");
    EXPECT_EQ(cells["E3"], "AMOUNT");
    EXPECT_EQ(cells["D5"], "45356"); // 03/05/2024 as a date serial
    EXPECT_EQ(cells["C6"], "Subtotal LB");
    EXPECT_EQ(cells["E6"], "350");
    // Row 7 is the heading of the next centre, so row 8 is its first bill line. The cell holds the
    // bare number, without the thousands comma that the printed page shows.
    EXPECT_EQ(cells["E8"], "2100.25");
    EXPECT_EQ(cells["A14"], "4 items");
    EXPECT_EQ(cells["C14"], "TOTAL");
    // 350 + 2100.25 + 1350.50 + 1600 = 5400.75, on row 14 after three centres with their headings,
    // lines and subtotals.
    EXPECT_EQ(cells["E14"], "5400.75");
    EXPECT_EQ(cells.count("A15"), 0u); // "Page 1 of 1" is no data
}

TEST_F(Exports, PageHeadersGoToTheSpreadsheetOnce) {
    for (int i = 0; i < 90; ++i)
        conn->Execute(
            "insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) values ('24000123', "
            "'ZZ', 'EXTRA " +
            std::to_string(i) + "', 1)");
    auto r = Bills();
    // The check on headings below proves something only if the report runs over more than one
    // page, so that is asserted first.
    ASSERT_GT(r->Render().pages.size(), 1u);
    // FormatType is not set here, and the result is still expected to be a workbook, since Cells
    // unpacks it.
    r->ExportOptions().DiskFileName = (folder / "many.xlsx").string();
    r->Export(false);
    int heads = 0;
    // The comparison is with the whole cell text, so the added "EXTRA" rows cannot be counted as
    // headings.
    for (auto& [cell, text] : Cells(r->ExportedFileName()))
        heads += text == "ITEM";
    EXPECT_EQ(heads, 1);
}

// The target folder does not exist, and the export must neither create it nor fail silently.
TEST_F(Exports, AnUnwritableSpreadsheetIsAnError) {
    auto r = Bills();
    r->ExportOptions().DiskFileName = (folder / "no-such-dir" / "x.xlsx").string();
    EXPECT_THROW(r->Export(false), report::Error);
}

TEST_F(Exports, RichTextHoldsTheTextsInPlaceWithEscapes) {
    auto r = Bills();
    r->ExportOptions().FormatType = static_cast<int>(report::ExportFormat::RichText);
    r->ExportOptions().DiskFileName = (folder / "Bills.rtf").string();
    r->Export(false);
    EXPECT_EQ(r->ExportedFileName(), (folder / "Bills.rtf").string());
    std::string rtf = reporttest::ReadFile(folder / "Bills.rtf");
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_EQ(rtf.back(), '\n');
    EXPECT_NE(rtf.find("Patient: PE\\u209?ARANDA, MA. LOURDES"), std::string::npos);
    EXPECT_NE(rtf.find("\\b SAN LORENZO RUIZ GENERAL HOSPITAL}"), std::string::npos);
    // the amount right-aligned on a stop at its box's right edge: (400 + 100) points = 10000 twips
    EXPECT_NE(rtf.find("\\tqr\\tx10000"), std::string::npos);
    // Rich text gives font sizes in half points, so fs18 is 9-point type.
    EXPECT_NE(rtf.find("\\tab{\\f0\\fs18 2,100.25}"), std::string::npos);
    EXPECT_NE(rtf.find("Page 1 of 1"), std::string::npos);
    // every brace closes
    int depth = 0;
    // A backslash and the character after it are skipped together, so escaped braces and
    // backslashes do not count as structure. Depth must not go below zero on the way, which would
    // mean a group closed before it was opened, and must end at zero.
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

TEST(RtfText, EscapesBracesBackslashesAndWideCharacters) {
    report::Document doc;
    doc.pages.resize(2);
    doc.pages[0].items.push_back(
        report::TextItem{{36, 36, 200, 12}, "a{b}c\\d ₱5 😀", {}, report::Align::Left});
    doc.pages[1].items.push_back(report::TextItem{{36, 36, 200, 12}, "second", {}, report::Align::Left});
    std::string rtf = report::RtfText(doc);
    // The peso sign is code point 8369. The emoji lies beyond 16 bits and is written as its two
    // UTF-16 halves, each as a signed 16-bit number: 0xD83D is 55357, less 65536 gives -10179, and
    // 0xDE00 becomes -8704 in the same way.
    EXPECT_NE(rtf.find("a\\{b\\}c\\\\d \\u8369?5 \\u-10179?\\u-8704?"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\page"), std::string::npos);
    // The break has to stand between the two pages' texts, not merely somewhere in the output.
    EXPECT_LT(rtf.find("\\page"), rtf.find("second"));
}

// The name a print's file is offered under tells what was printed: the form and the admission or
// transmittal it was printed for, never a character a file name cannot hold.
TEST(OfferedFileName, NamesTheFormAndTheRecordPrinted) {
    struct Case {
        std::string name, heading, documentName, record, extension, offered;
    };
    // The name is taken from the first of these that is not empty: the document name, the heading,
    // the definition's file name without folder and extension, and last the word "report". The
    // record follows after a space, with its outer blanks trimmed. Characters a file name cannot
    // hold turn into underscores one for one, so "A/B:C*D?" gives "A_B_C_D_". An empty extension
    // adds no dot.
    const Case cases[] = {
        {"NewClaimForm2ACR.rpt", "", "", "", "pdf", "NewClaimForm2ACR.pdf"},
        {"NewClaimForm2ACR.rpt", "", "", "24000061", "pdf", "NewClaimForm2ACR 24000061.pdf"},
        {"NewClaimForm2ACR.RPT", "Claim Form 2 - standard", "Claim Form 2", "24000061", "pdf",
         "Claim Form 2 24000061.pdf"},
        // A report the program gave no name is known by its own heading, not by its definition's file.
        {"Reports/Transmittal3.rpt", "Transmittal letter", "", " 16 ", "pdf", "Transmittal letter 16.pdf"},
        {"AgingReportAllByYear.rpt", " PHILHEALTH AGING REPORT BY YEAR ", "", "", "pdf",
         "PHILHEALTH AGING REPORT BY YEAR.pdf"},
        {"Reports/Transmittal3.rpt", "", "", " T2024-0001 ", "pdf", "Transmittal3 T2024-0001.pdf"},
        {"Under.rpt", "", "Claim Form 2", "P24000521", "", "Claim Form 2 P24000521"},
        {"Odd.rpt", "", "A/B:C*D?", "12\\34", "pdf", "A_B_C_D_ 12_34.pdf"},
        {"Odd.rpt", "Claims 01/2024: paid?", "", "", "pdf", "Claims 01_2024_ paid_.pdf"},
        {"", "", "", "", "pdf", "report.pdf"},
        {"PEÑARANDA.rpt", "", "", "", "pdf", "PEÑARANDA.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        report::Document doc;
        doc.name = c.name;
        doc.heading = c.heading;
        doc.documentName = c.documentName;
        doc.record = c.record;
        EXPECT_EQ(report::OfferedFileName(doc, c.extension), c.offered);
    }
}

// A name already taken in the folder is never offered again: a counter tells the copies apart.
TEST(UnusedFileName, NeverStandsForAFileAlreadyThere) {
    const auto folder = reporttest::FreshFolder("unused");
    EXPECT_EQ(report::UnusedFileName(folder, "Claim Form 2 24000061.pdf"), folder / "Claim Form 2 24000061.pdf");
    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the next call looks for it. The counter starts at 2 and goes in front of the extension.
    std::ofstream(folder / "Claim Form 2 24000061.pdf") << "first";
    EXPECT_EQ(report::UnusedFileName(folder, "Claim Form 2 24000061.pdf"), folder / "Claim Form 2 24000061 (2).pdf");
    std::ofstream(folder / "Claim Form 2 24000061 (2).pdf") << "second";
    EXPECT_EQ(report::UnusedFileName(folder, "Claim Form 2 24000061.pdf"), folder / "Claim Form 2 24000061 (3).pdf");
    // The counter belongs to one name, not to the folder: another admission's file is still
    // offered without a number.
    EXPECT_EQ(report::UnusedFileName(folder, "Claim Form 2 24000066.pdf"), folder / "Claim Form 2 24000066.pdf");
    std::filesystem::remove_all(folder);
}

// The rendered pages carry the record the report was given (its admission-number parameter) and the form's
// name the program gave it; a later name reaches the pages already rendered.
TEST_F(Exports, TheRenderedPagesNameTheRecordTheyWerePrintedFor) {
    auto r = Bills();
    EXPECT_EQ(r->Render().record, "24000123");
    // The heading is the definition's own description, not the title set with SetReportTitle,
    // which here is the hospital's name.
    EXPECT_EQ(r->Render().heading, "Bills of one admission");
    EXPECT_EQ(report::OfferedFileName(r->Render(), "pdf"), "Bills of one admission 24000123.pdf");
    r->SetDocumentName("Statement of Account");
    EXPECT_EQ(report::OfferedFileName(r->Render(), "pdf"), "Statement of Account 24000123.pdf");
    // Changing the parameter after a render must show in the next one: the record follows the new
    // value while the document name set earlier stays.
    r->ParameterFields().Item(1).SetCurrentValue(rt::Value("24000098"));
    EXPECT_EQ(report::OfferedFileName(r->Render(), "pdf"), "Statement of Account 24000098.pdf");
}

// A report of a period or of one receipt is offered under them, so that two periods' files are told apart
// by their names and not by "(2)".
TEST_F(Exports, APeriodsOrAReceiptsReportIsNamedForThem) {
    // The expected names are built from the heading and the parameter values alone; what the query
    // returns plays no part in them.
    static const char* kPeriod = R"(report "Denied Claims"
page size=letter margin=0.5in
font family=Helvetica size=9
parameter @STARTDATE text
parameter @ENDDATE text
parameter @ORNUMBER text
table Bill Billing.dbo.tbBillDailyBill
query
select Amount from {table Bill} where IDNum = '-'
end query
section detail height=12
  field Amount x=0 y=0 w=100
)";
    struct Case {
        const char *start, *end, *receipt, *offered;
    };
    // Two different dates are joined with "to", while equal dates or a missing end leave just the
    // one. A receipt number takes the place of the period and is trimmed. The slashes in dates
    // become hyphens here, not the underscores used for forbidden characters elsewhere in a name.
    const Case cases[] = {
        {"12/01/2026", "12/16/2026", "", "Denied Claims 12-01-2026 to 12-16-2026.pdf"},
        {"12/16/2026", "12/16/2026", "", "Denied Claims 12-16-2026.pdf"},
        {"12/16/2026", "", "", "Denied Claims 12-16-2026.pdf"},
        {"", "", "", "Denied Claims.pdf"},
        {"12/01/2026", "12/16/2026", " OR-900202 ", "Denied Claims OR-900202.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        // Each case opens a new report so that no parameter value is carried over from the one
        // before.
        auto r = Open(kPeriod, "PaymentDenied.rpt");
        r->ParameterFields().Item(1).AddCurrentValue(rt::Value(std::string(c.start)));
        r->ParameterFields().Item(2).AddCurrentValue(rt::Value(std::string(c.end)));
        r->ParameterFields().Item(3).AddCurrentValue(rt::Value(std::string(c.receipt)));
        EXPECT_EQ(report::OfferedFileName(r->Render(), "pdf"), c.offered);
    }
}

// The aging reports are offered under their year, or the range of discharges they cover, so that one year's
// file is not taken for another's.
TEST_F(Exports, AnAgingReportIsNamedForItsYearOrRange) {
    static const char* kByYear = R"(report "Aging Report"
page size=letter margin=0.5in
font family=Helvetica size=9
parameter @INTYEAR number
parameter @STRMEMBERTYPE text
table Bill Billing.dbo.tbBillDailyBill
query
select Amount from {table Bill} where IDNum = '-'
end query
section detail height=12
  field Amount x=0 y=0 w=100
)";
    // The range parameters have other names here than in the period report above, @STRSTARTDATE
    // for @STARTDATE, and must lead to the same kind of file name.
    static const char* kByRange = R"(report "Aging Report"
page size=letter margin=0.5in
font family=Helvetica size=9
parameter @STRSTARTDATE text
parameter @STRENDDATE text
table Bill Billing.dbo.tbBillDailyBill
query
select Amount from {table Bill} where IDNum = '-'
end query
section detail height=12
  field Amount x=0 y=0 w=100
)";
    auto year = Open(kByYear, "AgingReportByYear.rpt");
    year->ParameterFields().Item(1).AddCurrentValue(rt::Value(2024));
    year->ParameterFields().Item(2).AddCurrentValue(rt::Value(std::string("SSS")));
    // The year is a number and appears as plain digits; the member type, though also given, is
    // left out of the name.
    EXPECT_EQ(report::OfferedFileName(year->Render(), "pdf"), "Aging Report 2024.pdf");
    auto range = Open(kByRange, "AgingReportByRange.rpt");
    range->ParameterFields().Item(1).AddCurrentValue(rt::Value(std::string("01/01/2024")));
    range->ParameterFields().Item(2).AddCurrentValue(rt::Value(std::string("06/30/2024")));
    EXPECT_EQ(report::OfferedFileName(range->Render(), "pdf"), "Aging Report 01-01-2024 to 06-30-2024.pdf");
}

} // namespace
