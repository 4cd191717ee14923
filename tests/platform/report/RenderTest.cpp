/*
 * Renders small report definitions against the fixture's billing rows and checks the pages that
 * result, as text and as positioned items. A test opens a definition, sets parameters, formulas or
 * titles on the report, and calls Render; several change a value and render again to see the pages
 * follow. The cases cover grouping and totals, page breaks, conditions, formulas, growing text,
 * sub-reports and the errors that show up only once data is read. Positions are in points from the
 * top left of the page, with margins of 36.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/report/Template.h"
#include "platform/report/TextMetrics.h"

namespace {

using reporttest::PageText;
using reporttest::ReportFixture;

class Rendering : public ReportFixture {
protected:
    // Only the admission number is filled in, so the patient's name falls back to the default of
    // its parameter and prints as NO NAME. A test can pass an altered copy of the definition as
    // the second argument.
    std::unique_ptr<report::Report> Bills(const std::string& idnum,
                                          const std::string& text = reporttest::kBills) {
        auto r = Open(text);
        r->ParameterFields().Item(1).AddCurrentValue(rt::Value(idnum));
        r->SetReportTitle("SAN LORENZO RUIZ GENERAL HOSPITAL");
        return r;
    }
    // Adds n bill lines of 10 each for an admission of their own, the first half under LB and the
    // rest under PH. The total is therefore 10 times n, and the other tests' admission is not
    // affected.
    void AddRows(int n) {
        for (int i = 0; i < n; ++i)
            conn->Execute("insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity, "
                          "TransDate) "
                          "values ('24000200', '" +
                          std::string(i < n / 2 ? "LB" : "PH") + "', 'ITEM " + (i < 10 ? "0" : "") +
                          std::to_string(i) + "', 10, 1, '03/05/2024')");
    }
};

TEST_F(Rendering, GroupsDetailsAndTotalsInOrder) {
    auto r = Bills("24000123");
    const auto& doc = r->Render();
    ASSERT_EQ(doc.pages.size(), 1u);
    // PageText puts items of one row on one line with bars between them. Each subtotal starts
    // afresh with its group, as in 2,100.25 + 1,350.50 = 3,450.75 for PH, while the last total
    // runs over all four lines.
    EXPECT_EQ(PageText(doc.pages[0]), "SAN LORENZO RUIZ GENERAL HOSPITAL\n"
                                      "Patient: NO NAME\n"
                                      "ITEM | AMOUNT\n"
                                      "Centre LB\n"
                                      "CBC | 03/05/2024 | 350.00\n"
                                      "Subtotal LB | 350.00\n"
                                      "Centre PH\n"
                                      "CEFUROXIME 750MG | 03/05/2024 | 2,100.25\n"
                                      "PARACETAMOL 500MG | 03/05/2024 | 1,350.50\n"
                                      "Subtotal PH | 3,450.75\n"
                                      "Centre RA\n"
                                      "ROOM 301-A | 03/06/2024 | 1,600.00\n"
                                      "Subtotal RA | 1,600.00\n"
                                      "4 items | TOTAL | 5,400.75\n"
                                      "Page 1 of 1");
}

TEST_F(Rendering, ItemsSitInsideTheMarginsWithTheirFontsAndAlignment) {
    auto r = Bills("24000123");
    const auto& page = r->Render().pages[0];
    // The checks on the total sit inside a condition and would pass unseen if the total were never
    // printed; the flag makes its absence a failure.
    bool sawTotal = false;
    for (auto& item : page.items) {
        auto* t = std::get_if<report::TextItem>(&item);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->box.x, 36);
        // The right edge of a box may reach 612 - 36 = 576; the hundredth allows for rounding.
        EXPECT_LE(t->box.x + t->box.w, 612 - 36 + 0.01);
        if (t->text == "5,400.75") {
            sawTotal = true;
            EXPECT_TRUE(t->font.bold);
            EXPECT_EQ(t->align, report::Align::Right);
            // An item's x in the definition counts from the left margin, so x=400 lands at 436 on
            // the page.
            EXPECT_DOUBLE_EQ(t->box.x, 36 + 400);
        }
        if (t->text.rfind("Page ", 0) == 0) {
            // The footer is 12 high and ends at the bottom margin, so it starts at 744 however
            // little the page holds above it.
            EXPECT_DOUBLE_EQ(t->box.y, 792 - 36 - 12); // the footer at the bottom
        }
    }
    EXPECT_TRUE(sawTotal);
}

// With no rows there are no groups and no detail, but the page and report sections still print,
// and an empty sum shows as 0.00 and not as a blank.
TEST_F(Rendering, NoRowsStillPrintsHeadersAndZeroTotals) {
    auto r = Bills("99999999");
    EXPECT_EQ(PageText(r->Render().pages[0]),
              "SAN LORENZO RUIZ GENERAL HOSPITAL\nPatient: NO NAME\nITEM | AMOUNT\n"
              "0 items | TOTAL | 0.00\nPage 1 of 1");
}

TEST_F(Rendering, LongReportsBreakIntoPagesWithHeadersFootersAndCarriedTotals) {
    AddRows(120);
    auto r = Bills("24000200");
    const auto& doc = r->Render();
    ASSERT_GE(doc.pages.size(), 2u);
    int details = 0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        std::string text = PageText(doc.pages[p]);
        EXPECT_NE(text.find("ITEM | AMOUNT"), std::string::npos) << "page " << p + 1;
        // The number of pages has to be right on the first page too, though it is known only after
        // the whole report has been laid out.
        EXPECT_NE(text.find("Page " + std::to_string(p + 1) + " of " + std::to_string(doc.pages.size())),
                  std::string::npos);
        for (auto& item : doc.pages[p].items) {
            auto& t = std::get<report::TextItem>(item);
            // Anything but the footer's own text must end above the 12 points kept for the footer,
            // so that the body never runs into it.
            if (t.text.rfind("Page ", 0) != 0) {
                EXPECT_LE(t.box.y + t.box.h, 792 - 36 - 12 + 0.01) << t.text;
            }
            // The blank after ITEM tells the bill lines from the column heading, which is the bare
            // word. Counting them over all pages shows that no row is lost or printed twice at a
            // break.
            if (t.text.rfind("ITEM ", 0) == 0) ++details;
        }
    }
    EXPECT_EQ(details, 120);
    EXPECT_NE(PageText(doc.pages.back()).find("120 items | TOTAL | 1,200.00"), std::string::npos);
    // The report header only on the first page.
    EXPECT_EQ(PageText(doc.pages[1]).find("SAN LORENZO"), std::string::npos);
}

TEST_F(Rendering, AGroupCanStartANewPage) {
    std::string def = reporttest::kBills;
    // The 39 is the length of the text being replaced; if that line changes, both must change
    // together.
    def.replace(def.find("section groupheader RevenueID height=12"), 39,
                "section groupheader RevenueID height=12 newpage-before");
    auto r = Bills("24000123", def);
    const auto& doc = r->Render();
    // Three centres give three pages, not four: the first group does not push an empty page out in
    // front of itself.
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_NE(PageText(doc.pages[0]).find("Centre LB"), std::string::npos);
    EXPECT_NE(PageText(doc.pages[1]).find("Centre PH"), std::string::npos);
    EXPECT_EQ(PageText(doc.pages[1]).find("Centre RA"), std::string::npos);
    EXPECT_NE(PageText(doc.pages[2]).find("TOTAL | 5,400.75"), std::string::npos);
}

TEST_F(Rendering, PageFootersTotalTheirPage) {
    AddRows(120);
    std::string def = reporttest::kBills;
    // The footer is made 12 points taller and the new text is put on its second row, leaving the
    // original page number where it was. The 28 is the length of the line replaced.
    def.replace(def.find("section pagefooter height=12"), 28,
                "section pagefooter height=24\n  text \"Page total {sum(Amount)|0.00}\" x=0 y=12 w=200");
    auto r = Bills("24000200", def);
    const auto& doc = r->Render();
    double total = 0;
    for (auto& page : doc.pages) {
        std::string text = PageText(page);
        auto at = text.find("Page total ");
        ASSERT_NE(at, std::string::npos);
        // The 11 skips the words "Page total " to reach the number. The format has no thousands
        // comma, at which stod would stop reading.
        total += std::stod(text.substr(at + 11));
    }
    // The pages' totals add up to the whole, 120 lines of 10, only if each row is counted on the
    // page it was printed on and on no other.
    EXPECT_DOUBLE_EQ(total, 1200);
}

// A list with several rows per record (bill lines of two admissions, each line carrying its admission's
// whole claim): "per" takes each admission's claim once, "distinct" counts the admissions, within a group
// as over the report.
TEST_F(Rendering, TotalsPerRecordTakeEachRecordOnce) {
    auto r = Open(R"(report "Lines with their claim"
query
select IDNum, RevenueID, ItemID, Amount, case when IDNum = '24000123' then 5000 else 12500 end as Claim
from Billing..tbBillDailyBill order by RevenueID, IDNum, ItemID
end query
group RevenueID
section detail height=12
  field ItemID x=0 y=0 w=200
section groupfooter RevenueID height=12
  text "{RevenueID}: {count(distinct IDNum)} claim(s), {count()} line(s), {sum(Claim per IDNum)|0.00} once, {sum(Claim)|0.00} per line" x=0 y=0 w=500
section reportfooter height=12
  text "TOTAL {count(distinct IDNum)} claim(s), {count()} line(s), {sum(Claim per IDNum)|0.00} once, {sum(Claim)|0.00} per line, {max(Claim per IDNum)|0}" x=0 y=0 w=540
)");
    const std::string text = PageText(r->Render().pages.at(0));
    // Admission 24000123 carries a claim of 5000 and the other one 12500. PH has two lines of the
    // first, so 5000 once but 10000 per line. Over the report there are four lines of the first
    // and one of the second: 4 x 5000 + 12500 = 32500 per line, against 5000 + 12500 = 17500 once.
    for (const char* line : {"PH: 1 claim(s), 2 line(s), 5000.00 once, 10000.00 per line",
                             "OR: 1 claim(s), 1 line(s), 12500.00 once, 12500.00 per line",
                             "TOTAL 2 claim(s), 5 line(s), 17500.00 once, 32500.00 per line, 12500"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST_F(Rendering, TotalsPerRecordRefuseWhatTheyCannotRead) {
    // These are faults of form: no key after "per", no column after "distinct", two keys, and no
    // amount before "per". They can be told from the text alone and so are refused when the
    // template is parsed.
    for (const char* bad : {"{sum(Amount per)}", "{count(distinct)}", "{sum(Amount per IDNum RevenueID)}", "{sum( per IDNum)}"})
        EXPECT_THROW(report::ParseTemplate(bad), std::invalid_argument) << bad;
    // A well-formed total by an unknown column can be judged only against the data, so opening
    // succeeds and the error comes from Render, naming the column.
    auto r = Open(R"(report "Unknown key"
query
select IDNum, Amount from Billing..tbBillDailyBill
end query
section reportfooter height=12
  text "{sum(Amount per NoSuchColumn)}" x=0 y=0 w=200
)");
    try {
        r->Render();
        ADD_FAILURE() << "rendered a total by a column the data lacks";
    } catch (const report::Error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchColumn"), std::string::npos) << e.what();
    }
}

TEST_F(Rendering, ConditionsHideSectionsAndItems) {
    // The second item's condition reads a variable that the formula sets, so a program can switch
    // the item on by replacing the formula's text. AMOUNT has no value at first, and a comparison
    // with it does not hold, which hides the third item.
    auto r = Open(R"(parameter SHOWNOTE boolean default=false
parameter AMOUNT number
formula {@Options} "BooleanVar ShowTrackingNumber := false"
section detail height=12
  text "always" x=0 w=100
  text "tracking" x=100 w=100 if="ShowTrackingNumber"
  text "big" x=200 w=100 if="{?AMOUNT} > 1000 and not {?SHOWNOTE}"
section reportfooter height=12 if="{?SHOWNOTE}"
  text "note" x=0 w=100
)");
    EXPECT_EQ(PageText(r->Render().pages[0]), "always");
    r->FormulaFields().Item(1).SetText("BooleanVar ShowTrackingNumber:=true");
    // The value is given as text but the parameter is a number, and it has to compare as one with
    // 1000.
    r->ParameterFields().Item(2).AddCurrentValue(rt::Value("1500"));
    EXPECT_EQ(PageText(r->Render().pages[0]), "always | tracking | big");
    // One parameter now works both ways: it hides the item whose condition negates it and shows
    // the report footer. The value given replaces the default of false.
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value(true));
    EXPECT_EQ(PageText(r->Render().pages[0]), "always | tracking\nnote");
}

TEST_F(Rendering, FormulasComputeFromFieldsParametersAndOtherFormulas) {
    auto r = Open(R"(parameter RATE number default=0.9
table Bill Billing.dbo.tbBillDailyBill
query
select ItemID, Amount from {table Bill} where IDNum = '24000123' and RevenueID = 'PH' order by ItemID
end query
formula Net "{Amount} * {?RATE}"
formula Label "'Net of ' & {ItemID}"
formula Both "{@Label} & ': ' & {@Net}"
formula Kind "if {Amount} >= 2000 then 'HIGH' else 'LOW'"
section detail height=12
  field @Both x=0 w=300
  field @Net x=300 w=100 format="#,##0.00"
  field @Kind x=400 w=50
)");
    // Joined into text, the net amount keeps all its digits, 2100.25 x 0.9 = 1890.225; printed
    // with a format it is rounded to two places with the half going up, 1,890.23. The formula Both
    // reaches the fields only through two other formulas, so evaluation has to follow references
    // for the current row.
    EXPECT_EQ(PageText(r->Render().pages[0]), "Net of CEFUROXIME 750MG: 1890.225 | 1,890.23 | HIGH\nNet of "
                                              "PARACETAMOL 500MG: 1215.45 | 1,215.45 | LOW");
}

TEST_F(Rendering, GrowingTextsWrapAndPushTheRestDown) {
    auto r = Open(R"(parameter ADDRESS text
section detail height=40
  text "{?ADDRESS}" x=0 y=0 w=120 h=12 grow
  text "below" x=0 y=14 w=100
  line x=0 y=30 w=200 width=1
)");
    r->ParameterFields().Item(1).AddCurrentValue(
        rt::Value("Department of Health compound, San Lazaro, Sta. Cruz, Manila, Metro Manila 1003"));
    const auto& page = r->Render().pages[0];
    std::vector<const report::TextItem*> lines;
    const report::TextItem* below = nullptr;
    const report::LineItem* rule = nullptr;
    for (auto& item : page.items) {
        // Each wrapped line is a text item of its own, so everything except "below" belongs to the
        // address.
        if (auto* t = std::get_if<report::TextItem>(&item)) {
            if (t->text == "below")
                below = t;
            else
                lines.push_back(t);
        }
        if (auto* l = std::get_if<report::LineItem>(&item)) rule = l;
    }
    ASSERT_GE(lines.size(), 3u);
    for (auto* l : lines)
        EXPECT_LE(report::TextWidth(l->text, l->font), 120.01) << l->text;
    // A line takes 1.2 times the 9-point font size, 10.8 points, and the box had 12 to begin with.
    // Four lines would need 43.2 and push what follows down by 31.2, from 50 to 81.2 for the text
    // below. The ruled line moves by the same amount.
    double extra = lines.size() * 9 * 1.2 - 12;
    ASSERT_NE(below, nullptr);
    EXPECT_NEAR(below->box.y, 36 + 14 + extra, 0.01);
    ASSERT_NE(rule, nullptr);
    EXPECT_NEAR(rule->y1, 36 + 30 + extra, 0.01);
}

// A section that grows taller than a sheet goes on over the next sheets, cut between lines: every line is
// printed once, inside the margins, in order; what followed the grown text follows it on the last sheet; a
// band that no line can cut (one box around it all) is printed as it is.
TEST_F(Rendering, ASectionTallerThanASheetGoesOnToTheNext) {
    auto r = Open(R"(page size=letter margin=0.5in
parameter NOTE text
section detail height=60
  text "heading" x=0 y=0 w=100
  text "{?NOTE}" x=0 y=14 w=100 h=10 grow
  text "below" x=0 y=30 w=100
)");
    // The numbered words make a lost, repeated or misplaced one visible in the comparison further
    // down.
    std::string note;
    for (int k = 1; k <= 400; ++k)
        note += (k > 1 ? " WORD" : "WORD") + std::to_string(k);
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value(note));
    const auto& doc = r->Render();
    ASSERT_GE(doc.pages.size(), 3u);
    std::string all;
    std::size_t belowPage = 0, lastWordPage = 0;
    double belowY = 0, lastWordBottom = 0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (auto& item : doc.pages[p].items) {
            const auto* t = std::get_if<report::TextItem>(&item);
            ASSERT_NE(t, nullptr);
            EXPECT_GE(t->box.y, 36 - 0.01);
            // There is no page footer in this definition, so text may reach right down to the
            // bottom margin at 756.
            EXPECT_LE(t->box.y + t->box.h, 792 - 36 + 0.01) << t->text;
            all += t->text + " ";
            if (t->text == "below") belowPage = p, belowY = t->box.y;
            if (t->text.find("WORD400") != std::string::npos) lastWordPage = p, lastWordBottom = t->box.y + t->box.h;
        }
    // Wrapping drops the blank at each line end and the loop above adds one after each item, so
    // the joined texts equal the original note exactly if nothing was lost, doubled or reordered.
    EXPECT_EQ(all, "heading " + note + " below ");
    EXPECT_EQ(belowPage, lastWordPage);
    EXPECT_GE(belowY, lastWordBottom - 0.01);

    auto boxed = Open(R"(page size=letter margin=0.5in
parameter NOTE text
section detail height=60
  box x=0 y=0 w=100 h=50
  text "{?NOTE}" x=2 y=2 w=96 h=10 grow
)");
    boxed->ParameterFields().Item(1).AddCurrentValue(rt::Value(note));
    EXPECT_EQ(boxed->Render().pages.size(), 1u) << "an uncut band stays on its sheet";
}

// The outer query yields one row per centre, and the sub-report runs anew for each. One link
// passes on the outer parameter, the same every time, and the other the centre of the current row.
TEST_F(Rendering, SubReportsPrintTheirRowsForEachLinkedRow) {
    auto r = Open(R"(parameter @IDNUM text
parameter @STRUSERID text
table Bill Billing.dbo.tbBillDailyBill
query
select distinct RevenueID from {table Bill} where IDNum = {?@IDNUM} order by RevenueID
end query
begin subreport "ChargesSummary.rpt"
  parameter @STRIDNUM text
  parameter @REV text
  parameter @STRUSERID text default=NOBODY
  table Bill Billing.dbo.tbBillDailyBill
  query
  select ItemID, Amount from {table Bill} where IDNum = {?@STRIDNUM} and RevenueID = {?@REV} order by ItemID
  end query
  section detail height=12
    text "- {ItemID} {Amount|#,##0.00}" x=0 w=300
  section reportfooter height=12
    text "by {?@STRUSERID}, {count(ItemID)} lines" x=0 w=300
end subreport
section detail height=30
  text "Centre {RevenueID}" x=0 y=0 w=200 bold
  subreport "ChargesSummary.rpt" x=20 y=14 h=4 link=@STRIDNUM:?@IDNUM link=@REV:RevenueID
  text "end of {RevenueID}" x=0 y=18 w=200
)",
                  "Charges.rpt");
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    // No link fills the third parameter, so it is set on the sub-report itself, and that value
    // replaces the default NOBODY in all three runs.
    r->OpenSubreport("ChargesSummary.rpt").ParameterFields().Item(3).AddCurrentValue(rt::Value("CLERK"));
    const auto& page = r->Render().pages[0];
    // The sub-report is given just 4 points at y=14, and the closing text starts at 18 right under
    // it. That text still prints after the rows, so the space grows with the sub-report and pushes
    // down what follows.
    EXPECT_EQ(PageText(page), "Centre LB\n- CBC 350.00\nby CLERK, 1 lines\nend of LB\n"
                              "Centre PH\n- CEFUROXIME 750MG 2,100.25\n- PARACETAMOL 500MG 1,350.50\n"
                              "by CLERK, 2 lines\nend of PH\n"
                              "Centre RA\n- ROOM 301-A 1,600.00\nby CLERK, 1 lines\nend of RA");
    for (auto& item : page.items) {
        auto& t = std::get<report::TextItem>(item);
        if (t.text.rfind("- ", 0) == 0) {
            // Positions inside a sub-report count from where it is placed: margin 36, plus its x
            // of 20, plus 0.
            EXPECT_DOUBLE_EQ(t.box.x, 36 + 20);
        }
    }
}

TEST_F(Rendering, ALetterWithoutAQueryPrintsItsDetailOnce) {
    // Both texts of the detail lie on the same row and so read back as one line. The two date
    // formats differ in the case of their letters, and both are understood.
    auto r = Open(R"(parameter ADDRESS1 text
parameter DATESIGNED date
section reportheader height=20
  field #comments x=0 w=300
section detail height=14
  text "Dear Sir, {?ADDRESS1}" x=0 w=300
  text "{?DATESIGNED|mmmm d, yyyy} / {#printdate|MM/dd/yyyy}" x=0 y=0 w=300 align=right
)");
    r->SetReportComments("Binondo, Manila");
    // Setting the report date fixes what #printdate prints, so the expected text does not depend
    // on the day the test is run.
    r->SetReportDate(rt::DateTime::FromParts(2024, 3, 9));
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("PhilHealth Regional Office NCR"));
    r->ParameterFields().Item(2).AddCurrentValue(rt::Value("03/10/2024"));
    EXPECT_EQ(PageText(r->Render().pages[0]),
              "Binondo, Manila\nDear Sir, PhilHealth Regional Office NCR | March 10, 2024 / 03/09/2024");
}

TEST_F(Rendering, AColumnTheDataLacksIsAnErrorWithItsLine) {
    std::string def = reporttest::kBills;
    // The replacement adds no line break, so the line number expected below still fits. The
    // misspelt column passes Open and is noticed only when Render has the data's columns to
    // compare with.
    def.replace(def.find("field ItemID"), 12, "field ItemIDX");
    auto r = Bills("24000123", def);
    try {
        r->Render();
        FAIL();
    } catch (const report::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Test.rpt line 22: the data has no column ItemIDX"),
                  std::string::npos)
            << e.what();
    }
}

// The definition opens without complaint; the circle shows when the formula is evaluated and must
// end in an error instead of recursing without end.
TEST_F(Rendering, AFormulaThatReferstoItselfFails) {
    auto r = Open(R"(formula Loop "{@Loop} + 1"
section detail height=12
  field @Loop x=0 w=100
)");
    EXPECT_THROW(r->Render(), report::Error);
}

} // namespace
