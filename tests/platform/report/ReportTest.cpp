/*
 * Exercises a report through its object interface, from opening a definition to rendering and
 * exporting it. The tests open small definitions, change parameters, formulas, table locations or
 * sub-reports, and then look at the stored state, the spliced query text or the rendered page.
 * Rendering ties these together: parameter values and table locations go into the query, the
 * connection runs it, and the result is kept until something changes. The rendering tests use the
 * rows that the fixture inserted.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/db/Engine.h"
#include "platform/db/tsql/Translator.h"

namespace {

using reporttest::ReportFixture;

class ReportObject : public ReportFixture {};

TEST_F(ReportObject, AMissingOrBrokenFileIsAnErrorThatSaysWhich) {
    report::Application app(conn.get());
    try {
        app.OpenReport(folder / "Nowhere.rpt");
        // Reached only if the open did not throw; without it a call that wrongly succeeds would
        // pass the test unnoticed.
        FAIL();
    } catch (const report::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere.rpt was not found"), std::string::npos) << e.what();
    }
    try {
        app.OpenReport(Write("Broken.rpt", "page size=letter\nsection detail height=x\n"));
        FAIL();
    } catch (const report::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.rpt line 2:"), std::string::npos) << e.what();
    }
}

TEST_F(ReportObject, ParametersAreListedInOrderOneBased) {
    auto r = Open(reporttest::kBills);
    auto& p = r->ParameterFields();
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.Item(1).ParameterFieldName(), "@STRIDNUM");
    EXPECT_EQ(p.Item(2).ParameterFieldName(), "PATIENTNAME");
    // Counting starts at 1, so with two parameters both 0 and 3 are out of range and must throw
    // rather than return a neighbour.
    EXPECT_THROW(p.Item(0), report::Error);
    EXPECT_THROW(p.Item(3), report::Error);
    std::vector<std::string> names;
    for (auto& f : p)
        names.push_back(f.ParameterFieldName());
    EXPECT_EQ(names, (std::vector<std::string>{"@STRIDNUM", "PATIENTNAME"}));
    // The lookup ignores case and surrounding blanks. It returns the address of the object in the
    // list, so a value set through either route lands on the same parameter.
    EXPECT_EQ(r->FindParameter(" patientname "), &p.Item(2));
}

TEST_F(ReportObject, ValuesAreConvertedToTheParameterType) {
    auto r = Open(R"(parameter @T text
parameter @N number
parameter @B boolean default=true
parameter @D date
)");
    auto& p = r->ParameterFields();
    // Conversion happens on the way in, towards the declared type and not the type given: the
    // number 12 is held as the text "12", and the text "1,234.50" as the number 1234.5.
    p.Item(1).AddCurrentValue(rt::Value(12));
    EXPECT_EQ(p.Item(1).Value(), rt::Value("12"));
    p.Item(2).AddCurrentValue(rt::Value("1,234.50"));
    EXPECT_EQ(p.Item(2).Value(), rt::Value(1234.5));
    // An empty text given to a number parameter is taken as zero, whereas a word such as "twelve"
    // is refused further down.
    p.Item(2).AddCurrentValue(rt::Value(""));
    EXPECT_EQ(p.Item(2).Value(), rt::Value(0.0));
    EXPECT_EQ(p.Item(3).Value(), rt::Value(true)); // the default
    p.Item(3).SetCurrentValue(rt::Value("False"), 12);
    EXPECT_EQ(p.Item(3).Value(), rt::Value(false));
    p.Item(4).SetCurrentValue(rt::Value("03/05/2024"));
    EXPECT_EQ(p.Item(4).Value(), rt::Value(rt::DateTime::FromParts(2024, 3, 5)));

    // Text that is no number throws at the call that supplies it, not later when the query is
    // built.
    EXPECT_THROW(p.Item(2).AddCurrentValue(rt::Value("twelve")), report::Error);
    try {
        p.Item(4).AddCurrentValue(rt::Value("not a date"));
        FAIL();
    } catch (const report::Error& e) {
        // The message must name both the parameter and the kind of value expected, so that the
        // caller can tell which of several values was wrong.
        EXPECT_NE(std::string(e.what()).find("@D"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("a date"), std::string::npos);
    }
    // A refused value leaves the one before in place.
    EXPECT_EQ(p.Item(4).Value(), rt::Value(rt::DateTime::FromParts(2024, 3, 5)));
}

TEST_F(ReportObject, TheLastValueGivenIsTheOneUsed) {
    auto r = Open(reporttest::kBills);
    auto& p = r->ParameterFields().Item(2);
    // Adding appends to the list and the last entry is the one read, so after two calls the list
    // holds 2 values and Value gives SECOND.
    p.AddCurrentValue(rt::Value("FIRST"));
    p.AddCurrentValue(rt::Value("SECOND"));
    EXPECT_EQ(p.CurrentValues().size(), 2u);
    EXPECT_EQ(p.Value(), rt::Value("SECOND"));
    // Setting replaces the whole list, which is why the count drops from 2 to 1.
    p.SetCurrentValue(rt::Value("THIRD"));
    EXPECT_EQ(p.CurrentValues().size(), 1u);
    // With the list emptied, Value falls back to the default in the definition, NO NAME.
    p.ClearCurrentValueAndRange();
    EXPECT_EQ(p.Value(), rt::Value("NO NAME"));
}

TEST_F(ReportObject, TheQuerySplicesEveryValueSafely) {
    auto r = Open(R"(parameter @T text
parameter @N number
parameter @B boolean
parameter @D date
parameter @E text
table P Medicare.dbo.tbMedPatient
query
select * from {table P} where a = {?@T} and b = {?@N} and c = {?@B} and d = {?@D} and e = {?@E} and f = '{{x}'
end query
)");
    auto& p = r->ParameterFields();
    // The quotes in this text must be doubled. If they were not, the literal would end after O and
    // the rest of the text would run as SQL.
    p.Item(1).AddCurrentValue(rt::Value("O'BRIEN'; drop table x --"));
    p.Item(2).AddCurrentValue(rt::Value(-4.25));
    p.Item(3).AddCurrentValue(rt::Value(true));
    p.Item(4).AddCurrentValue(rt::Value(rt::DateTime::FromParts(2024, 2, 9)));
    // Each type has its own literal: text is quoted with inner quotes doubled, a number is bare,
    // true becomes 1, and a date without a time is a quoted MM/dd/yyyy. @E was given no value and
    // becomes NULL without quotes. The doubled brace in the definition stands for a single one, so
    // '{{x}' comes out as '{x}'. The table reference is replaced by the table's location.
    EXPECT_EQ(
        r->QueryText(),
        "select * from Medicare.dbo.tbMedPatient where a = 'O''BRIEN''; drop table x --' and b = -4.25 and "
        "c = 1 and d = '02/09/2024' and e = NULL and f = '{x}'\n");
    // A date with a time of day keeps it in the literal; the midnight value above was written as
    // the date alone.
    p.Item(4).SetCurrentValue(rt::Value(rt::DateTime::FromParts(2024, 2, 9, 14, 5, 0)));
    EXPECT_NE(r->QueryText().find("d = '02/09/2024 14:05:00'"), std::string::npos);
}

TEST_F(ReportObject, FormulaFieldsAreNamedInBracesAndTheirTextCanBeReplaced) {
    // One formula is declared with braces and @, the other with a bare name. Both are listed in
    // the form {@Name}, which callers can rely on whichever way the definition spells it.
    auto r = Open(R"(formula {@Options} "BooleanVar ShowTrackingNumber := false"
formula Total "1 + 2"
)");
    auto& f = r->FormulaFields();
    ASSERT_EQ(f.Count(), 2);
    EXPECT_EQ(f.Item(1).FormulaFieldName(), "{@Options}");
    EXPECT_EQ(f.Item(2).FormulaFieldName(), "{@Total}");
    EXPECT_EQ(f.Item(1).Text(), "BooleanVar ShowTrackingNumber := false");
    f.Item(1).SetText("BooleanVar ShowTrackingNumber:=true");
    EXPECT_EQ(f.Item(1).Text(), "BooleanVar ShowTrackingNumber:=true");
    // New text is checked when it is set. The incomplete expression throws, and the earlier text
    // stays in place, as the next line shows.
    EXPECT_THROW(f.Item(2).SetText("1 +"), report::Error);
    EXPECT_EQ(f.Item(2).Text(), "1 + 2");
    // Lookup accepts the name with or without braces and in any case. An unknown name gives a null
    // pointer, unlike an index out of range, which throws for parameters.
    EXPECT_EQ(r->FindFormula("{@options}"), &f.Item(1));
    EXPECT_EQ(r->FindFormula("@Total"), &f.Item(2));
    EXPECT_EQ(r->FindFormula("Nope"), nullptr);
}

TEST_F(ReportObject, HeaderTextsAndDateAreKept) {
    auto r = Open(reporttest::kBills);
    r->SetReportTitle("SAN LORENZO RUIZ GENERAL HOSPITAL");
    r->SetReportComments("Binondo, Manila");
    r->SetReportDate(rt::DateTime::FromParts(2024, 3, 9));
    EXPECT_EQ(r->ReportTitle(), "SAN LORENZO RUIZ GENERAL HOSPITAL");
    EXPECT_EQ(r->ReportComments(), "Binondo, Manila");
    EXPECT_EQ(*r->ReportDate(), rt::DateTime::FromParts(2024, 3, 9));
}

// A report with two embedded definitions. The outer query gives one row per revenue centre, and
// for each the first sub-report is placed with two links: its @STRIDNUM takes the outer parameter
// @IDNUM and its @REV takes the RevenueID of the current row. @STRUSERID has no link, so its value
// has to come from elsewhere. The second sub-report is defined but not placed in any section.
const char* kWithSub = R"(parameter @IDNUM text
table Bill Billing.dbo.tbBillDailyBill
query
select distinct RevenueID from {table Bill} where IDNum = {?@IDNUM} order by RevenueID
end query
begin subreport "ChargesSummary.rpt"
  parameter @STRIDNUM text
  parameter @REV text
  parameter @STRUSERID text
  table Bill Billing.dbo.tbBillDailyBill
  table Patient Medicare.dbo.tbMedPatient
  query
  select ItemID, Amount from {table Bill} where IDNum = {?@STRIDNUM} and RevenueID = {?@REV} order by ItemID
  end query
  section detail height=12
    text "  - {ItemID} {Amount|#,##0.00}" x=0 w=300
  section reportfooter height=12
    text "  {?@STRUSERID} {count(ItemID)}" x=0 w=300
end subreport
begin subreport "AdmDX.rpt"
  section detail height=10
    text "dx" w=20
end subreport
section detail height=14
  text "Centre {RevenueID}" x=0 y=0 w=200 bold
  subreport "ChargesSummary.rpt" x=20 y=14 h=0 link=@STRIDNUM:?@IDNUM link=@REV:RevenueID
)";

TEST_F(ReportObject, SubReportsHaveTheirOwnParametersAndTables) {
    auto r = Open(kWithSub, "Charges.rpt");
    // Sub-reports are not opened along with the report; the list fills as they are asked for.
    EXPECT_TRUE(r->OpenedSubreports().empty());
    auto& s = r->OpenSubreport("ChargesSummary.rpt");
    // The name is matched without regard to case, and a second request returns the same object.
    // Settings made on it earlier would be lost if a new one were built each time.
    EXPECT_EQ(&r->OpenSubreport("chargessummary.rpt"), &s); // the same object each time
    auto& a = r->OpenSubreport("AdmDX.rpt");
    // Listed in the order they were opened, without a second entry for the one asked for twice.
    EXPECT_EQ(r->OpenedSubreports(), (std::vector<report::Report*>{&s, &a}));
    EXPECT_TRUE(s.IsSubreport());
    // The counts differ between the two levels, 3 parameters and 2 tables here against 1 table
    // outside, so mixing up their lists would show.
    EXPECT_EQ(s.ParameterFields().Count(), 3);
    EXPECT_EQ(s.ParameterFields().Item(1).ParameterFieldName(), "@STRIDNUM");
    EXPECT_EQ(s.Database().Tables().Count(), 2);
    EXPECT_EQ(r->Database().Tables().Count(), 1);
    EXPECT_EQ(a.ParameterFields().Count(), 0);
    EXPECT_EQ(s.Connection(), conn.get()); // the report's connection
    try {
        r->OpenSubreport("Nope.rpt");
        FAIL();
    } catch (const report::Error& e) {
        EXPECT_NE(std::string(e.what()).find("no sub-report named Nope.rpt"), std::string::npos);
    }
}

TEST_F(ReportObject, TablesKeepTheirLocationAndLogOn) {
    auto r = Open(kWithSub, "Charges.rpt");
    auto& t = r->Database().Tables().Item(1);
    EXPECT_EQ(t.Name(), "Bill");
    EXPECT_EQ(t.Location(), "Billing.dbo.tbBillDailyBill");
    // A table has no log-on data until it is given some, and that is distinct from having empty
    // data.
    EXPECT_FALSE(t.LogOn().has_value());
    t.SetLogOnInfo("HOSPSRV", "Medicare", "sa", "secret");
    ASSERT_TRUE(t.LogOn().has_value());
    EXPECT_EQ(t.LogOn()->ServerName, "HOSPSRV");
    EXPECT_EQ(t.LogOn()->DatabaseName, "Medicare");
    EXPECT_EQ(t.LogOn()->UserID, "sa");
    EXPECT_EQ(t.LogOn()->Password, "secret");
    // The location is put into the query as it stands, without quotes. An empty one, or one with a
    // semicolon, a quote or a blank, must therefore be refused, and the last accepted location
    // kept.
    for (const char* bad : {"", "Billing.dbo.x; drop table y", "Billing.dbo.'x'", "a b"})
        EXPECT_THROW(t.SetLocation(bad), report::Error) << bad;
    EXPECT_EQ(t.Location(), "Billing.dbo.tbBillDailyBill");
}

TEST_F(ReportObject, PointingATableElsewhereReadsItThere) {
    auto r = Open(reporttest::kBills);
    // Rendered first at the original location, so that the check further down also proves that a
    // change of location discards a finished result.
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    EXPECT_NE(reporttest::PageText(r->Render().pages[0]).find("CBC"), std::string::npos);

    // A table of that name elsewhere, with rows of its own.
    conn->engine().Exec("CREATE TABLE main.tbBillDailyBill (IDNum TEXT, RevenueID TEXT, ItemID TEXT, "
                        "Amount MONEY, Quantity FLOAT, TransDate DATETIME)");
    conn->engine().Exec("INSERT INTO main.tbBillDailyBill VALUES ('24000123', 'XR', 'CHEST PA', 480, 1, "
                        "'2024-03-05 00:00:00')");
    // Empties the translator's cache, so that nothing kept from before the new table existed is
    // used for the next query.
    conn->engine().translator().ClearCache();
    // Here the database name Medicare leads to the table just created in main. Both tables have a
    // row for admission 24000123, so the item name tells which one was read: CHEST PA from the new
    // one, CBC from the old.
    r->Database().Tables().Item(1).SetLocation("Medicare.dbo.tbBillDailyBill");
    std::string text = reporttest::PageText(r->Render().pages[0]);
    EXPECT_NE(text.find("CHEST PA"), std::string::npos) << text;
    EXPECT_EQ(text.find("CBC"), std::string::npos) << text;

    // A database without the table fails as the database says.
    r->Database().Tables().Item(1).SetLocation("Patient_Data.dbo.tbBillDailyBill");
    try {
        r->Render();
        FAIL();
    } catch (const report::Error& e) {
        // A database failure reaches the caller as a report::Error that names the definition file,
        // so callers need to catch only one type.
        EXPECT_NE(std::string(e.what()).find("The data of the report Test.rpt cannot be read"),
                  std::string::npos)
            << e.what();
    }
}

// Opening a definition needs no connection, but rendering one with a query does. The failed
// attempt must not stick: once a connection is set, the same object renders. @STRIDNUM has no
// value here and is spliced in as NULL, so the query is valid but matches no rows.
TEST_F(ReportObject, WithoutAConnectionAQueryCannotRun) {
    report::Application app;
    auto r = app.OpenReport(Write("Bills.rpt", reporttest::kBills));
    EXPECT_THROW(r->Render(), report::Error);
    r->SetConnection(*conn);
    EXPECT_NO_THROW(r->Render());
}

TEST_F(ReportObject, RenderIsComputedOnceUntilSomethingChanges) {
    auto r = Open(reporttest::kBills);
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    const auto* first = &r->Render();
    // The text is copied out before anything changes, because a later rendering may replace the
    // document behind the pointer.
    auto pagesBefore = reporttest::PageText(first->pages[0]);
    // The rows are removed behind the report's back. If the second call ran the query again, its
    // text would differ from the saved one.
    conn->Execute("delete from Billing..tbBillDailyBill");
    EXPECT_EQ(reporttest::PageText(r->Render().pages[0]), pagesBefore); // not run again
    // PATIENTNAME does not occur in the query, yet giving it a value discards the kept result. The
    // query runs again and finds the rows gone, while the report header is still printed with the
    // new name.
    r->ParameterFields().Item(2).AddCurrentValue(rt::Value("DELA CRUZ, JUAN"));
    auto after = reporttest::PageText(r->Render().pages[0]);
    EXPECT_EQ(after.find("CBC"), std::string::npos);
    EXPECT_NE(after.find("Patient: DELA CRUZ, JUAN"), std::string::npos);
}

TEST_F(ReportObject, ExportRefusesToPromptAndNeedsAFileName) {
    auto r = Open(reporttest::kBills);
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    // The argument asks for a prompt, which is refused whatever the options hold; the remaining
    // cases pass false and fail on the options themselves.
    EXPECT_THROW(r->Export(true), report::Error);
    EXPECT_THROW(r->Export(false), report::Error); // no file name
    // The parent folder does not exist. Export must report that it cannot write there, not return
    // as if the file had been made.
    r->ExportOptions().DiskFileName = (folder / "missing-dir" / "x.rtf").string();
    r->ExportOptions().FormatType = static_cast<int>(report::ExportFormat::RichText);
    EXPECT_THROW(r->Export(false), report::Error);
    // Now the folder exists and a name is set, so the unsupported format number alone must cause
    // the refusal.
    r->ExportOptions().FormatType = 7;
    r->ExportOptions().DiskFileName = (folder / "x.doc").string();
    EXPECT_THROW(r->Export(false), report::Error);
}

} // namespace
