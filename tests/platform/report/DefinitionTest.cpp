/*
 * Feeds definition texts to the report parser and checks the structure that comes back, or the
 * error when a text is wrong. The good texts are read into parameters, tables, query, groups,
 * sections and nested sub-reports, and the helpers for lengths and templates are also called on
 * their own. The faulty texts form a table that one parameterized test walks through, matching
 * file name, line number and wording in the message. Nothing is rendered here and no database is
 * touched.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/report/Definition.h"

namespace {

using report::ParseDefinition;
using report::SectionKind;

TEST(Definition, ReadsEveryPartOfAGoodFile) {
    auto d = ParseDefinition(reporttest::kBills, "Bills.rpt");
    EXPECT_EQ(d->name, "Bills.rpt");
    EXPECT_EQ(d->description, "Bills of one admission");
    // Lengths are held in points, 72 to the inch: 612 by 792 is 8.5 by 11 inches, and the margin
    // of 36 is half an inch.
    EXPECT_DOUBLE_EQ(d->pageWidth, 612);
    EXPECT_DOUBLE_EQ(d->pageHeight, 792);
    EXPECT_DOUBLE_EQ(d->marginLeft, 36);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // vectors and a short vector must stop the test first.
    ASSERT_EQ(d->params.size(), 2u);
    EXPECT_EQ(d->params[0].name, "@STRIDNUM");
    EXPECT_TRUE(d->params[0].defaultValue.IsNull());
    EXPECT_EQ(d->params[1].defaultValue, rt::Value("NO NAME"));
    ASSERT_EQ(d->tables.size(), 1u);
    EXPECT_EQ(d->tables[0].location, "Billing.dbo.tbBillDailyBill");
    EXPECT_NE(d->query.find("order by RevenueID, ItemID"), std::string::npos);
    EXPECT_EQ(d->queryLine, 8);
    ASSERT_EQ(d->groups, std::vector<std::string>{"RevenueID"});
    EXPECT_EQ(d->sections.size(), 7u);
    auto* detail = d->Section(SectionKind::Detail);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->items.size(), 3u);
    EXPECT_EQ(detail->items[2].text[0].ref.format, "###,###,##0.00");
    EXPECT_EQ(detail->items[2].align, report::Align::Right);
    // The group is declared as RevenueID and asked for in lower case, so the column name of a
    // group section is matched without regard to case.
    EXPECT_NE(d->Section(SectionKind::GroupFooter, "revenueid"), nullptr);
    auto* rh = d->Section(SectionKind::ReportHeader);
    EXPECT_TRUE(rh->items[0].font.bold);
    EXPECT_DOUBLE_EQ(rh->items[0].font.size, 12);
    EXPECT_EQ(rh->items[1].font.family, "Helvetica");
}

TEST(Definition, LengthsTakeUnits) {
    // Whatever the unit, the result is in points, so one inch, 25.4 mm and 2.54 cm all give 72. A
    // bare number is already points. A word without a number fails, and so does a unit with no
    // number before it.
    EXPECT_DOUBLE_EQ(report::ParseLength("1in"), 72);
    EXPECT_DOUBLE_EQ(report::ParseLength("25.4mm"), 72);
    EXPECT_DOUBLE_EQ(report::ParseLength("2.54cm"), 72);
    EXPECT_DOUBLE_EQ(report::ParseLength("12pt"), 12);
    EXPECT_DOUBLE_EQ(report::ParseLength("0.5"), 0.5);
    EXPECT_THROW(report::ParseLength("wide"), std::invalid_argument);
    EXPECT_THROW(report::ParseLength("in"), std::invalid_argument);
}

TEST(Definition, PageSizesAndLandscape) {
    // Long paper is 8.5 by 13 inches, 612 by 936 points, and landscape swaps the two, so the width
    // becomes 936.
    auto d = ParseDefinition("page size=long landscape margin=10mm\n", "x.rpt");
    EXPECT_DOUBLE_EQ(d->pageWidth, 936);
    EXPECT_DOUBLE_EQ(d->pageHeight, 612);
    // A size can also be spelled out as two lengths with an x between them, each with its own
    // unit; 13 inches times 72 is 936.
    d = ParseDefinition("page size=8.5inx13in\n", "x.rpt");
    EXPECT_DOUBLE_EQ(d->pageHeight, 936);
}

TEST(Definition, SubReportsAreBlocksOfTheirOwn) {
    auto d = ParseDefinition(R"(parameter @IDNUM text
begin subreport "ChargesSummary.rpt"
  parameter @STRIDNUM text
  table Bill Billing.dbo.tbBillDailyBill
  query
  select RevenueID from {table Bill} where IDNum = {?@STRIDNUM}
  end query
  section detail height=12
    field RevenueID x=0 w=100
end subreport
section detail height=20
  subreport "ChargesSummary.rpt" x=10 y=4 link=@STRIDNUM:?@IDNUM
)",
                             "Charges.rpt");
    ASSERT_EQ(d->subreports.size(), 1u);
    // Sub-reports are found by name without regard to case.
    auto* sub = d->Subreport("chargessummary.RPT");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->params[0].name, "@STRIDNUM");
    EXPECT_EQ(sub->tables[0].name, "Bill");
    // The table was declared between begin and end, so it belongs to the sub-report and must not
    // leak into the outer definition.
    EXPECT_TRUE(d->tables.empty());
    auto& item = d->Section(SectionKind::Detail)->items[0];
    EXPECT_EQ(item.kind, report::ItemKind::Subreport);
    ASSERT_EQ(item.links.size(), 1u);
    // A link is split at its colon: first the sub-report's parameter to fill, then the outer
    // report's source for it. The source is written without braces, and its leading ? marks it as
    // a parameter.
    EXPECT_EQ(item.links[0].first, "@STRIDNUM");
    EXPECT_EQ(item.links[0].second.kind, report::Ref::Kind::Parameter);
}

TEST(Definition, TemplatesSplitIntoTextAndReferences) {
    auto t = report::ParseTemplate(
        "Page {#page} of {#pages} {{x}} {Amount|#,##0.00} {?@ID} {@Options} {sum(Amt)}");
    // Literals and references alternate here, so the even indexes are text and the odd ones
    // references. The doubled braces do not start a new piece: they fold into the literal between
    // {#pages} and {Amount}, which makes 12 pieces in all.
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[1].ref.kind, report::Ref::Kind::Special);
    EXPECT_EQ(t[4].literal, " {x} ");
    EXPECT_EQ(t[5].ref.name, "Amount");
    EXPECT_EQ(t[5].ref.format, "#,##0.00");
    EXPECT_EQ(t[7].ref.kind, report::Ref::Kind::Parameter);
    // The ? that marks a parameter is dropped from the name but the @ stays, since it is part of
    // the declared name. An @ directly after the brace, as in {@Options}, marks a formula instead.
    EXPECT_EQ(t[7].ref.name, "@ID");
    EXPECT_EQ(t[9].ref.kind, report::Ref::Kind::Formula);
    EXPECT_EQ(t[11].ref.fn, "sum");
}

// One faulty definition: its text, the line the error must name, counted from 1, and a fragment
// its message must contain.
struct BadCase {
    const char* text;
    int line;
    const char* says;
};

class BadDefinition : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDefinition, NamesTheLineAndTheFault) {
    const auto& c = GetParam();
    try {
        ParseDefinition(c.text, "Bad.rpt");
        // FAIL returns from the test without throwing, so the handler below does not see it; the
        // streamed text shows which definition got through.
        FAIL() << "accepted: " << c.text;
    } catch (const report::Error& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("Bad.rpt line " + std::to_string(c.line) + ":"), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    }
}

// Blank lines and comments count towards the line number. A block that is never closed is reported
// at its opening line, a duplicate at the second declaration, and a bad reference inside a query
// at its own line within the file. Parameter names clash even when they differ in case, as @X and
// @x do. A margin of 5 inches leaves no room because both sides together take 10 of the 8.5 inches
// of width.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadDefinition,
    ::testing::Values(
        BadCase{"page size=letter\nfont family=Arial\npaper size=a4\n", 3, "unknown keyword 'paper'"},
        BadCase{"section detail height=12\n  txt \"x\" w=10\n", 2, "unknown keyword 'txt'"},
        BadCase{"text \"x\" w=10\n", 1, "must follow a 'section'"}, BadCase{"section detail\n", 1, "height="},
        BadCase{"section detail height=12\n  text \"unterminated w=10\n", 2, "closing quote"},
        BadCase{"section detail height=12\n  text \"x\" w=10 colour=red\n", 2, "unknown option 'colour='"},
        BadCase{"section detail height=12\n  text \"x\"\n", 2, "needs w="},
        BadCase{"parameter @X money\n", 1, "unknown parameter type"},
        BadCase{"parameter @X number default=abc\n", 1, "not a number"},
        BadCase{"parameter @X date default=31/31/2024\n", 1, "not a date"},
        BadCase{"parameter @X text\nparameter @x text\n", 2, "declared twice"},
        BadCase{"\n\nsection detail height=12\n  text \"{?@NOPE}\" w=10\n", 4, "no parameter named @NOPE"},
        BadCase{"section detail height=12\n  field @Missing w=10\n", 2, "no formula named {@Missing}"},
        BadCase{"section detail height=12\n  text \"{#pagecount}\" w=10\n", 2, "unknown special"},
        BadCase{"section detail height=12\n  text \"{median(Amount)}\" w=10\n", 2, "unknown total"},
        BadCase{"section detail height=12\n  text \"a } b\" w=10\n", 2, "'}' without"},
        BadCase{"query\nselect 1\n", 1, "no 'end query'"},
        BadCase{"parameter @A text\nquery\nselect 1\nwhere x = {?@B}\nend query\n", 4,
                "no parameter named @B"},
        BadCase{"query\nselect 1\nfrom {table Missing}\nend query\n", 3, "no table named Missing"},
        BadCase{"query\nselect {fn now()}\nend query\n", 2, "{?parameter} and {table Name} only"},
        BadCase{"section groupheader Dept height=12\n", 1, "no group on the column Dept"},
        BadCase{"formula {@F} \"1 +\"\n", 1, "formula {@F}"},
        BadCase{"section detail height=10 if=\"(1\"\n", 1, "expected ')'"},
        BadCase{"section detail height=12\n  subreport \"Nope.rpt\" x=0\n", 2,
                "no sub-report named Nope.rpt"},
        BadCase{"begin subreport \"S\"\nparameter @P text\nend subreport\nsection detail height=9\n"
                "  subreport \"S\" link=@Q:X\n",
                5, "has no parameter @Q"},
        BadCase{"begin subreport \"S\"\nsection pageheader height=10\nend subreport\n", 2,
                "no page sections"},
        BadCase{"begin subreport \"S\"\nsection detail height=10\n", 1, "no 'end subreport'"},
        BadCase{"end subreport\n", 1, "without a matching"},
        BadCase{"# a comment\npage size=letter margin=5in\n", 2, "no room"},
        BadCase{"section detail height=9\nsection detail height=9\n", 2, "declared twice"},
        BadCase{"section detail height=12\n  box w=10 fill=2\n", 2, "gray level"}));

} // namespace
