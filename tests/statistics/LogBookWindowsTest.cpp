// The logbook windows: the departmental logbooks with their work rows (per user, numbered in the printed
// order, never doubled), the admission and emergency-room logbooks, the PhilHealth logbook and its summary
// with the previous month's count, and the client's logbook window; each from the reports window's Logbooks
// menu to the printed page of October 2021, with nothing of September or November on it.
#include <gtest/gtest.h>

#include <regex>

#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "procs/Procedures.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "statistics/StatisticsFixture.h"
#include "statistics/frmReportLog.h"
#include "statistics/frmReportLogNew.h"
#include "statistics/frmReportLogOthers.h"
#include "statistics/frmReportLogYQB.h"
#include "support/WindowFixture.h"

namespace statisticstest {
namespace {

using rt::DateTime;
using statistics::frmReportLog;
using statistics::frmReportLogNew;
using statistics::frmReportLogOthers;
using statistics::frmReportLogYQB;

// Both dates are midnights, yet the printed period takes in the whole of the last day: a charge at
// 23:30 on 31 October still belongs to it.
const DateTime kOct1 = DateTime::FromParts(2021, 10, 1), kOct31 = DateTime::FromParts(2021, 10, 31);

// The printed case numbers of a logbook's page text: the first number of each line that goes on with a
// date (as the logbooks print a line: number, date, admission, ...).
std::vector<int> LineNumbers(const std::string& text) {
    // A number counts when a date in the form 10/01/2021 follows it, so "41 10/01/2021" gives 41.
    // A period line such as "10/01/2021 to 10/31/2021" gives nothing, because a slash and not a
    // space follows its first digits. Text without such lines gives an empty vector.
    std::vector<int> out;
    // The expression is a named static object because the iterator below keeps a pointer to it; a
    // temporary would be gone by the first step.
    static const std::regex line(R"((?:^|\n)\s*(\d+)\s+\d\d/\d\d/\d{4})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoi((*it)[1]));
    return out;
}

// Builds the run that LineNumbers is compared with: Numbers(41, 6) is 41 to 46. Comparing whole
// vectors catches a gap, a repeat or a wrong start as well as a wrong count.
std::vector<int> Numbers(int first, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i);
    return v;
}

// ---- the work rows and the previous month's count, on the demo database ----

// A case that puts a procedure of its own in place of the logbooks' puts theirs back when it ends.
struct KeepLogBookProcedures {
    // A destructor does this so that the registration is put back even when an assertion or an
    // exception ends the test early. Registering again replaces whatever stands under the same
    // names.
    ~KeepLogBookProcedures() { db::RegisterLogBookProcedures(); }
};

class LogBookProceduresTest : public testsupport::WindowFixture<frmReportLog> {
protected:
    // Gives one text per work row, such as "4 21100005", in line order, so a comparison checks
    // numbering and order together. Both arguments go into the statement as they are and must hold
    // no quote.
    std::vector<std::string> Rows(const std::string& user, const std::string& type) {
        std::vector<std::string> out;
        auto rs = conn->Open("SELECT LineNo, IDNum FROM tbMedRepLogBook WHERE UserID = '" + user + "' AND LogType = '" +
                             type + "' ORDER BY LineNo");
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields("LineNo").Text() + " " + rs.Fields("IDNum").Text());
        return out;
    }
    // For statements run for their effect; a test reads the outcome back through Rows or Scalar.
    void Exec(const std::string& statement) { conn->Execute(statement); }
};

TEST_F(LogBookProceduresTest, EachFillReplacesTheUsersRowsOfItsLogbookNumberedInPrintedOrder) {
    // The expected rows are what stands after three fills in a row, so they hold for the first
    // fill and for each repeat.
    struct Case {
        const char* deletion; // "" for none
        const char* fill;
        const char* type;
        std::vector<std::string> rows;
    };
    // The operating-room logbook has no deletion procedure, so its fill alone must replace the
    // rows of the run before.
    const std::vector<Case> cases{
        // The two charges of 21100005 at the same minute are two lines; 21100013's charge at 23:30 of the
        // last day is in, those of 29 September and 1 November are not.
        {"MedicRep_DeleteLabLogBook", "MedicRep_LabLogBook", "LAB",
         {"1 21100001", "2 21100002", "3 21100003", "4 21100005", "5 21100005", "6 21100013"}},
        {"MedicRep_DeleteXrayLogBook", "MedicRep_XrayLogBook", "XRAY", {"1 21100001", "2 21100010"}},
        {"", "Medicare.dbo.MedicRep_OrLogBook", "OR", {"1 21100005", "2 21100006", "3 21100008", "4 21100009"}},
    };
    for (const auto& c : cases) {
        // Two runs go the way the window does it, deletion first and then fill; the third fill,
        // below, comes without a deletion.
        for (int run = 0; run < 2; ++run) {
            // The first character is tested, so "" means that there is no deletion to run.
            if (*c.deletion) Exec(std::string(c.deletion) + " 'CLERK'");
            Exec(std::string(c.fill) + " '10/01/2021','10/31/2021','CLERK'");
        }
        // A second fill without its deletion does not double the rows either.
        Exec(std::string(c.fill) + " '10/01/2021','10/31/2021','CLERK'");
        // Rows that were added rather than replaced would show up here as a longer list: the LAB
        // case would hold 18 rows instead of 6.
        EXPECT_EQ(Rows("CLERK", c.type), c.rows) << c.fill;
    }
    EXPECT_EQ(Scalar("SELECT Coverage FROM tbMedRepLogBook WHERE UserID = 'CLERK' AND LogType = 'LAB' AND LineNo = 2"),
              "NON-PHIC");
    // Joining the two columns in the query lets one Scalar call check them both.
    EXPECT_EQ(Scalar("SELECT PatientName + '|' + ItemName FROM tbMedRepLogBook WHERE UserID = 'CLERK' AND "
                     "LogType = 'LAB' AND LineNo = 1"),
              "ARELLANO, CORAZON|COMPLETE BLOOD COUNT");
}

// The three fills differ in either the user or the logbook, so a deletion that ignored one of the
// two would take rows that the later counts expect to find.
TEST_F(LogBookProceduresTest, ADeletionRemovesOnlyThatUsersRowsOfThatLogbook) {
    Exec("MedicRep_LabLogBook '10/01/2021','10/31/2021','CLERK'");
    Exec("MedicRep_LabLogBook '10/01/2021','10/15/2021','SUPER'");
    Exec("MedicRep_XrayLogBook '10/01/2021','10/31/2021','CLERK'");
    Exec("MedicRep_DeleteLabLogBook 'SUPER'");
    EXPECT_TRUE(Rows("SUPER", "LAB").empty());
    // CLERK's six LAB rows must outlive both deletions: SUPER's of the same logbook, and his own
    // of the X-ray logbook further down.
    EXPECT_EQ(Rows("CLERK", "LAB").size(), 6u);
    Exec("MedicRep_DeleteXrayLogBook 'CLERK'");
    EXPECT_TRUE(Rows("CLERK", "XRAY").empty());
    EXPECT_EQ(Rows("CLERK", "LAB").size(), 6u);
    // Another clerk's shorter period is numbered on its own.
    Exec("MedicRep_LabLogBook '10/01/2021','10/11/2021','SUPER'");
    // Numbering starts at 1 although CLERK's LAB rows are in the same table. The three remaining
    // October lines fall after the 11th and so are left out.
    EXPECT_EQ(Rows("SUPER", "LAB"), (std::vector<std::string>{"1 21100001", "2 21100002", "3 21100003"}));
}

// The same count is reached by separate ways, which must agree: the procedure the window calls,
// the monthly summary of that month, and the monthly summary of the month before.
TEST_F(LogBookProceduresTest, TheRemainingCountIsWhatTheMonthBeforeLeft) {
    // Returns the column as text. "no row" stands for an empty answer, so a missing row can't be
    // mistaken for a count of 0.
    auto count = [&](const std::string& call, const char* column) {
        auto rs = conn->Open(call);
        return rs.IsEOF() ? std::string("no row") : rs.Fields(column).Text();
    };
    // The three days of a case differ within their months on purpose, because each procedure has
    // to work by the month and not by the day it is given.
    struct Case {
        const char* day;        // the day the window asks for
        const char* monthStart; // that month's summary (mode 5)
        const char* monthBefore; // a day of the month before (its mode 4)
    };
    // A month with data, a January (December before it) and a February.
    for (const Case& c : {Case{"10/01/2021", "10/20/2021", "09/30/2021"}, Case{"01/01/2022", "01/15/2022", "12/31/2021"},
                          Case{"02/01/2024", "02/29/2024", "01/05/2024"}, Case{"11/17/2021", "11/01/2021", "10/31/2021"}}) {
        // For 10/01/2021 the opening count must equal October's own (mode 5, asked with the 20th)
        // and what September left at its end (mode 4, asked with the 30th). The 11/17/2021 case
        // asks from the middle of a month and still expects the count at its start.
        const std::string remaining = count(std::string("Medic_GetRemainingPreviousMonth '") + c.day + "'", "No. PrevMonth");
        EXPECT_EQ(remaining, count(std::string("Medicare.dbo.MedicRep_MonthlySummaryActivity '") + c.monthStart + "', '5'",
                                   "No. PrevMonth"))
            << c.day;
        EXPECT_EQ(remaining, count(std::string("Medicare.dbo.MedicRep_MonthlySummaryActivity '") + c.monthBefore + "', '4'",
                                   "No. Remaining"))
            << c.day;
    }
    // October 2021 began with 21100014 (admitted 28 September) still confined; November with 21100013.
    EXPECT_EQ(Scalar("SELECT count(*) FROM patient_data.tbPatient WHERE AdmDate < '2021-10-01' AND (DcrDate IS NULL OR "
                     "DcrDate >= '2021-10-01')"),
              count("Medic_GetRemainingPreviousMonth '10/01/2021'", "No. PrevMonth"));
}

TEST_F(LogBookProceduresTest, NoCountFromTheServerReadsAsZero) {
    // Declared before the first replacement, so that the real procedures come back even if an
    // expectation's call throws before the explicit registration further down.
    KeepLogBookProcedures keep;
    // First form of a missing count: there is a row, with the expected column, but its value is
    // NULL.
    db::RegisterProcedure("Medic_GetRemainingPreviousMonth", [](db::Engine& e, const db::ProcArgs&) {
        return e.Query("SELECT NULL AS [No. PrevMonth]");
    });
    EXPECT_EQ(frmReportLogOthers::GetRemainingPreviousMonth("10/01/2021"), "0");
    // Second form: no row at all, and not even a column of the expected name. The reader has to
    // look for the end of the recordset before it asks for the field.
    db::RegisterProcedure("Medic_GetRemainingPreviousMonth",
                          [](db::Engine& e, const db::ProcArgs&) { return e.Query("SELECT 1 AS X WHERE 0"); });
    EXPECT_EQ(frmReportLogOthers::GetRemainingPreviousMonth("10/01/2021"), "0");
    // With the real procedures back the answer is "1", which shows that the zeros above came from
    // the replacements and not from the demo data.
    db::RegisterLogBookProcedures();
    EXPECT_EQ(frmReportLogOthers::GetRemainingPreviousMonth("10/01/2021"), "1");
}

// ---- one step of a window ----

TEST(LogBookTexts, TheMonthTextIsTheEndDatesMonth) {
    // The leading space is part of the value, and the viewer's Month property is expected with it
    // too. The other dates are month ends, 29 February and 31 December, where a slip of one day
    // would give the next month.
    EXPECT_EQ(frmReportLog::MonthText(DateTime::FromParts(2014, 3, 2)), " March 2014");
    EXPECT_EQ(frmReportLog::MonthText(DateTime::FromParts(2024, 2, 29)), " February 2024");
    EXPECT_EQ(frmReportLog::MonthText(DateTime::FromParts(2021, 12, 31)), " December 2021");
}

// One table serves both windows because their type numbers overlap: 1 is the laboratory in one and
// admissions in the other. Types a window has no caption for get "Medicare Logbook".
TEST(LogBookTexts, CaptionsAndStatementsByVariant) {
    struct Case {
        int type;
        const char* log;
        const char* logNew;
        std::vector<std::string> statements;
    };
    // The statements are listed in the order they must run, deletion before fill. Types 4 and 0
    // have none, so producing them must leave the work table alone.
    const std::vector<Case> cases{
        {1, "Laboratory Logbook", "ADMISSION LOGBOOK",
         {"MedicRep_DeleteLabLogBook 'E01'", "MedicRep_LabLogBook '03/01/2014','03/31/2014','E01'"}},
        {2, "X-Ray Logbook", "EMERGENCY ROOM LOGBOOK",
         {"MedicRep_DeleteXrayLogBook 'E01'", "MedicRep_XrayLogBook '03/01/2014','03/31/2014','E01'"}},
        {3, "Operating Logbook", "Medicare Logbook", {"Medicare.dbo.MedicRep_OrLogBook '03/01/2014','03/31/2014','E01'"}},
        {4, "OPD Census (RT-PCR)", "Medicare Logbook", {}},
        {0, "Medicare Logbook", "Medicare Logbook", {}},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char* would compare addresses.
    for (const auto& c : cases) {
        EXPECT_STREQ(frmReportLog::CaptionOf(c.type), c.log);
        EXPECT_STREQ(frmReportLogNew::CaptionOf(c.type), c.logNew);
        EXPECT_EQ(frmReportLog::FillStatements(c.type, "03/01/2014", "03/31/2014", "E01"), c.statements) << c.type;
    }
    // The employee code is a quoted text, whatever it holds.
    EXPECT_EQ(frmReportLog::FillStatements(1, "03/01/2014", "03/31/2014", "O'NEIL")[0], "MedicRep_DeleteLabLogBook 'O''NEIL'");
}

// These tests load the window directly, without the main window or its menus, and look at its
// state alone.
class LogBookWindowTest : public testsupport::WindowFixture<frmReportLog> {};

TEST_F(LogBookWindowTest, TheStartingNumberTakesDigitsAndStartsAtOne) {
    auto& w = Window();
    // The type is set before Load, and the caption and the state of the number box are read after
    // it. The same order is used for the census below.
    w.ReportType = 1;
    w.Load();
    EXPECT_EQ(w.Caption(), "Laboratory Logbook");
    EXPECT_EQ(w.txtNumber.Text(), "1");
    EXPECT_TRUE(w.txtNumber.Enabled());
    EXPECT_EQ(w.txtNumber.MaxLength(), 10);
    // The time is cut off with DatePart because today's date carries none to compare with.
    EXPECT_EQ(w.period.dpStart.MaxDate().DatePart(), rt::Today());
    EXPECT_EQ(w.period.dpEnd.Value().DatePart(), rt::Today());
    ASSERT_TRUE(w.txtNumber.SetFocus());
    // The box already holds "1"; without the selection the typed digits would be added to it
    // instead of replacing it.
    w.txtNumber.SelectAll();
    // Traced key by key: 0 is taken, "a" and "-" are dropped, 7 makes "07", "." and "+" are
    // dropped, the backspace leaves "0", and 9 makes "09". The filter must therefore let the
    // backspace through.
    w.Type("0a-7.+\b9");
    EXPECT_EQ(w.txtNumber.Text(), "09");
    struct Case {
        const char* typed;
        const char* handed;
    };
    // Here the text is set by code, past the key filter. Empty and all-zero texts become "1"; any
    // other text is handed on as it stands, so "007" keeps its zeros and " 12" its space.
    for (const Case& c : {Case{"", "1"}, Case{"0", "1"}, Case{"000", "1"}, Case{"007", "007"}, Case{" 12", " 12"}}) {
        w.txtNumber.Text(c.typed);
        EXPECT_EQ(w.StartCount(), c.handed) << c.typed;
        // The corrected number is also written back to the box, so the clerk sees the number that
        // the logbook starts with.
        EXPECT_EQ(w.txtNumber.Text(), c.handed);
    }
    // Unloaded first, so that the next Load sets the window up afresh for the other type.
    w.Unload();
    // The census is numbered from 1: its box is off.
    w.ReportType = 4;
    w.Load();
    EXPECT_FALSE(w.txtNumber.Enabled());
    EXPECT_EQ(w.Caption(), "OPD Census (RT-PCR)");
}

TEST_F(LogBookWindowTest, EachWindowIsTallEnoughForItsDescriptionOnlyWhenItShowsIt) {
    auto& s = app::Shared();
    // A generic lambda, because the three windows are different classes that share just the member
    // names used here.
    auto check = [&](auto& w, int full, int shortened) {
        // The flag is shared application state and is read at Load, so it is set before each Load
        // and the window is unloaded before the next value.
        for (bool shows : {true, false}) {
            s.isAllowShowReportDescription = shows;
            w.Load();
            EXPECT_EQ(w.Height(), shows ? full : shortened) << w.Name();
            EXPECT_EQ(w.buttons.frmDescription.Visible(), shows) << w.Name();
            // The description frame starts where the shorter window ends.
            EXPECT_GE(w.buttons.frmDescription.Top(), w.buttons.cmdGenerate.Top() + w.buttons.cmdGenerate.Height());
            w.Unload();
        }
    };
    // Full height first, shortened height second. The laboratory window drops 1995 for the hidden
    // frame, the other two 2025 each.
    check(Window(), 5385, 3390);
    check(ui::Forms::Get<frmReportLogNew>(), 5295, 3270);
    check(ui::Forms::Get<frmReportLogOthers>(), 6120, 4095);
}

// ---- from the main window to the printed logbook ----

class LogBookRoadTest : public StatisticsRoadTest {
protected:
    // Picks October 2021 in the window's period.
    static void PickOctober(reports::PeriodBlock& period) {
        // The dates are set as a user would set them, so that the window's own reactions run; the
        // summary window fetches its previous count on such a change. A failed ASSERT leaves this
        // helper, not the test that called it.
        ASSERT_TRUE(period.dpStart.UserSetValue(kOct1));
        ASSERT_TRUE(period.dpEnd.UserSetValue(kOct31));
    }
    // The next main viewer must show `file`; its printed text goes to `text`.
    void ExpectLogBook(const char* file, int16_t whatReport, std::string& text,
                       const std::function<void(print::frmView&)>& also = {}) {
        // Call this before the click that opens the viewer, once for each click. The checks run
        // when the viewer is shown, and `text` is filled only then.
        ExpectViewer<print::frmView>("frmView", [&, file, whatReport](print::frmView& v) {
            EXPECT_EQ(v.WhatReport, whatReport);
            // Fatal, because the lines below dereference the report. LastFailure puts the viewer's
            // own reason into the test output.
            ASSERT_TRUE(v.Report) << v.LastFailure;
            EXPECT_EQ(v.Report->Name(), file);
            if (also) also(v);
            text = PrintedText(*v.Report, file);
        });
    }
    // Counts under CLERK, the user whose rows the window fills in these tests. Rows seeded for
    // somebody else don't enter the count.
    std::string WorkRows(const char* type) {
        return Scalar(std::string("SELECT count(*) FROM tbMedRepLogBook WHERE UserID = 'CLERK' AND LogType = '") + type + "'");
    }
};

TEST_F(LogBookRoadTest, TheLaboratoryLogbookOfOctoberNumberedOnFromTheStartingNumber) {
    // Another clerk's rows of the same logbook stay his and are not printed.
    Seed("INSERT INTO tbMedRepLogBook (UserID, LogType, LineNo, IDNum, PatientName, TransDate, ItemName, Quantity, Amount, "
         "Coverage) VALUES ('SUPER', 'LAB', 1, '99999999', 'SOMEONE ELSE', '2021-10-02 08:00:00', 'X', 1, 1, 'PHIC')");
    std::string text;
    // The whole road is covered here: menu item, window, deletion and fill of the work rows,
    // viewer, printed text.
    FromReportsWindow<frmReportLog>("mnuLabLogbook", "frmReportLog", [&](frmReportLog& w) {
        EXPECT_EQ(w.Caption(), "Laboratory Logbook");
        PickOctober(w.period);
        ASSERT_TRUE(w.txtNumber.SetFocus());
        w.txtNumber.SelectAll();
        // The x is dropped by the key filter and "41" replaces the selected "1".
        w.Type("x41");
        // The number 7 is common to all the logbooks of this window; the file name and ReportType
        // tell them apart.
        ExpectLogBook("LabLogBook.rpt", 7, text, [](print::frmView& v) {
            EXPECT_EQ(v.ReportType, 1);
            EXPECT_EQ(v.StartCount, "41");
            EXPECT_EQ(v.Month, " October 2021");
            EXPECT_EQ(v.StartDate, "10/01/2021");
            EXPECT_EQ(v.EndDate, "10/31/2021");
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        // Produced again without reopening: the rows are not doubled.
        std::string again;
        // Each click opens a viewer of its own and needs its own expectation, set before the
        // click.
        ExpectLogBook("LabLogBook.rpt", 7, again);
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        // Equal texts mean equal numbering too: doubled rows would run on from 47 to 52.
        EXPECT_EQ(again, text);
    });
    // The typed 41 is the number of the first line, so six examinations end at 46.
    EXPECT_EQ(LineNumbers(text), Numbers(41, 6)) << text;
    for (const char* name : {"ARELLANO, CORAZON", "BERNARDO, EMILIO", "CASTILLO, LEONORA", "MANALO, PEDRO", "October 2021"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find("TOTAL (6 examination(s))"), std::string::npos) << text;
    // NATIVIDAD and the two dates lie outside the period. SOMEONE ELSE has a row dated 2 October,
    // inside the period, so the user alone keeps that row off the page.
    for (const char* other : {"NATIVIDAD", "SOMEONE ELSE", "09/29/2021", "11/01/2021"})
        EXPECT_EQ(text.find(other), std::string::npos) << other;
    EXPECT_EQ(WorkRows("LAB"), "6");
    // The window's deletion and fill must have left SUPER's seeded row in place.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepLogBook WHERE UserID = 'SUPER'"), "1");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, TheXrayAndOperatingRoomLogbooksPrintTheMonthsChargesOnce) {
    struct Case {
        const char* item;
        const char* file;
        const char* type;
        std::vector<const char*> names;
        int lines;
    };
    const std::vector<Case> cases{
        {"mnuXrayLogBook", "XrayLogBook.rpt", "XRAY", {"ARELLANO, CORAZON", "LACSON, ANTONIO"}, 2},
        {"mnuORLogbook", "ORLogBook.rpt", "OR",
         {"ESPIRITU, MARIBEL", "FERRER, JOSELITO", "IGNACIO, TERESA", "JAVIER, MILAGROS"}, 4},
    };
    // Each menu item opens the window anew, so the type comes from the item and the starting
    // number is back at 1.
    for (const auto& c : cases) {
        std::string first, second;
        FromReportsWindow<frmReportLog>(c.item, "frmReportLog", [&](frmReportLog& w) {
            PickOctober(w.period);
            ExpectLogBook(c.file, 7, first);
            ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
            // The second click matters most for the operating-room logbook, which has no deletion
            // statement: its fill has to replace the rows itself.
            ExpectLogBook(c.file, 7, second);
            ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        });
        EXPECT_EQ(first, second);
        // The second printing is checked, since that is where rows added twice would be seen.
        EXPECT_EQ(LineNumbers(second), Numbers(1, c.lines)) << second;
        for (const char* name : c.names)
            EXPECT_NE(second.find(name), std::string::npos) << name;
        EXPECT_EQ(second.find("MANALO"), std::string::npos); // his X-ray of 2 November
        EXPECT_EQ(WorkRows(c.type), std::to_string(c.lines));
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, TheRtPcrCensusListsTheOutPatientsSwabsOnly) {
    std::string text;
    FromReportsWindow<frmReportLog>("mnu_OpdRtPcr", "frmReportLog", [&](frmReportLog& w) {
        // The number box is off for the census, so the viewer is handed "1" without anything being
        // typed.
        EXPECT_FALSE(w.txtNumber.Enabled());
        PickOctober(w.period);
        ExpectLogBook("OPDCensusRTPCR.rpt", 7, text, [](print::frmView& v) {
            EXPECT_EQ(v.ReportType, 4);
            EXPECT_EQ(v.StartCount, "1");
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    EXPECT_EQ(LineNumbers(text), Numbers(1, 2)) << text;
    for (const char* name : {"LUNA, ESPERANZA", "MACARAIG, TEODORO", "RT-PCR", "TOTAL (2 examination(s))"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // No in-patient's laboratory work, no other examination, nothing of November.
    for (const char* other : {"ARELLANO", "COMPLETE BLOOD COUNT", "11/04/2021"})
        EXPECT_EQ(text.find(other), std::string::npos) << other;
    // The census has no fill statements: it must print its lines without leaving a work row for
    // any user.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedRepLogBook"), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The admission logbook lists admissions only: an out-patient registration in either of its forms ("...B" and
// the other counter's "P...") is neither listed nor counted, and the count is the claims rule's.
TEST_F(LogBookRoadTest, TheAdmissionLogbookLeavesBothOutPatientFormsOut) {
    // Both registrations are dated inside October, so the period would let them in; what keeps
    // them out has to be the form of their numbers.
    Seed("INSERT INTO tbMedPatient (IDNum, LastName, FirstName, AdmDate) VALUES "
         "('21100097B', 'OUTPATIENTB', 'ONE', '2021-10-12 09:00:00'), "
         "('P21100098', 'OUTPATIENTP', 'TWO', '2021-10-13 09:00:00')");
    std::string text;
    FromReportsWindow<frmReportLogNew>("mnuNewPHICAdm", "frmReportLogNew", [&](frmReportLogNew& w) {
        PickOctober(w.period);
        ExpectLogBook("PHICLogbook_Admission.rpt", 34, text);
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    EXPECT_EQ(text.find("OUTPATIENTB"), std::string::npos) << text;
    EXPECT_EQ(text.find("OUTPATIENTP"), std::string::npos) << text;
    // The expected total is worked out from the data with the claims rule, so it stays right if
    // the demo database gets more admissions.
    int admissions = 0;
    // The upper bound is the first day of the next month, not included, so admissions late on 31
    // October are counted.
    auto rs = conn->Open("SELECT IDNum FROM tbMedPatient WHERE AdmDate >= '10/01/2021' AND AdmDate < '11/01/2021'");
    for (; !rs.IsEOF(); rs.MoveNext())
        if (claims::KindOfAdmission(rt::Trim(rs.Fields("IDNum").Text())) == claims::AdmissionKind::InPatient) ++admissions;
    // With no admissions at all, the check of the printed total would prove nothing about the
    // rule.
    ASSERT_GT(admissions, 0);
    EXPECT_NE(text.find("TOTAL (" + std::to_string(admissions) + " admission(s))"), std::string::npos) << text;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, TheAdmissionAndEmergencyRoomLogbooksOfOctober) {
    std::string admissions, emergency;
    // The two menu items open the same window class and set its type, which shows in the caption
    // and in the viewer's ReportType: 1 for admissions, 2 for the emergency room. Both use report
    // number 34.
    FromReportsWindow<frmReportLogNew>("mnuNewPHICAdm", "frmReportLogNew", [&](frmReportLogNew& w) {
        EXPECT_EQ(w.DescriptionType, 103);
        EXPECT_EQ(w.Caption(), "ADMISSION LOGBOOK");
        PickOctober(w.period);
        ExpectLogBook("PHICLogbook_Admission.rpt", 34, admissions, [](print::frmView& v) { EXPECT_EQ(v.ReportType, 1); });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    FromReportsWindow<frmReportLogNew>("mnuERLogbook", "frmReportLogNew", [&](frmReportLogNew& w) {
        EXPECT_EQ(w.Caption(), "EMERGENCY ROOM LOGBOOK");
        PickOctober(w.period);
        ExpectLogBook("PHICLogbook_EmergencyRoom.rpt", 34, emergency, [](print::frmView& v) {
            EXPECT_EQ(v.ReportType, 2);
            EXPECT_EQ(v.Month, " October 2021");
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    for (const char* name : {"ARELLANO", "IGNACIO, BABY GIRL"})
        EXPECT_NE(admissions.find(name), std::string::npos) << name;
    EXPECT_EQ(admissions.find("NATIVIDAD"), std::string::npos); // admitted in September
    EXPECT_NE(emergency.find("LUNA"), std::string::npos) << emergency;
    // ARELLANO is on the admission logbook just above, so finding the name here would mean that
    // the two lists had been mixed.
    EXPECT_EQ(emergency.find("ARELLANO"), std::string::npos);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, TheSummaryCountsOnFromTheServersOrTheClerksPreviousMonth) {
    // Worked out from the patient table: admitted before October and either not discharged or
    // discharged on 1 October or later. A discharge on the 1st still counts as confined when the
    // month began.
    const std::string october = Scalar("SELECT count(*) FROM patient_data.tbPatient WHERE AdmDate < '2021-10-01' AND "
                                       "(DcrDate IS NULL OR DcrDate >= '2021-10-01')");
    std::string text;
    FromReportsWindow<frmReportLogOthers>("mnuMedicareLogBookSum", "frmReportLogOthers", [&](frmReportLogOthers& w) {
        EXPECT_EQ(w.Caption(), "Medicare Logbook");
        EXPECT_FALSE(w.txtPrevious.Text().empty()); // today's month, from the server
        // A new start day brings the server's count of its month, over what was typed.
        w.txtPrevious.Text("77");
        PickOctober(w.period);
        EXPECT_EQ(w.txtPrevious.Text(), october);
        // Counts the report cannot hold, or none, are refused before anything is shown.
        struct Bad {
            const char* text;
            const char* why;
        };
        // UserSetText puts the whole text in at once, past the key filter, so this tests the check
        // made on Generate. 32767 is the largest value of a signed 16-bit number; a negative
        // number is refused for its sign, as not whole.
        for (const Bad& b : {Bad{"", "is empty."}, Bad{"99999", "is above 32767."}, Bad{"-5", "is not a whole number."},
                             Bad{"2.5", "is not a whole number."}}) {
            ASSERT_TRUE(w.txtPrevious.UserSetText(b.text));
            // No viewer is expected in this loop: each of these clicks must end at the message.
            desk.ExpectMsgBox(std::string("Please check the count in \"Previous Month\": it ") + b.why, ui::vbOK,
                              "PLEASE CHECK");
            ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        }
        // Typed, a sign or a point never gets in.
        ASSERT_TRUE(w.txtPrevious.SetFocus());
        w.txtPrevious.SelectAll();
        // The minus and the point are dropped while typing, which leaves "12" and not a negative
        // or broken number.
        w.Type("-1.2");
        EXPECT_EQ(w.txtPrevious.Text(), "12");
        ExpectLogBook("Summary_LogBook.rpt", 26, text, [](print::frmView& v) {
            // The clerk's 12 goes to the report in place of the server's count. The starting
            // number was never touched and stays "1".
            EXPECT_EQ(v.PreviousMonth, 12);
            EXPECT_EQ(v.StartCount, "1");
            EXPECT_EQ(v.ReportType, 1);
            EXPECT_EQ(v.StartDate, "10/01/2021");
            // Comparing the signatory with its own upper case checks the capitals without tying
            // the test to a name.
            EXPECT_EQ(v.Signatory, rt::UCase(v.Signatory));
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    EXPECT_NE(text.find("previous month 12"), std::string::npos) << text;
    EXPECT_NE(text.find("10/01/2021 to 10/31/2021"), std::string::npos) << text;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, TheDetailedLogbookOfOctober) {
    std::string text;
    FromReportsWindow<frmReportLogOthers>("mnuMedicareLogBook", "frmReportLogOthers", [&](frmReportLogOthers& w) {
        PickOctober(w.period);
        // The detailed logbook does not print the previous month: an empty box does not stop it.
        w.txtPrevious.Text("");
        ASSERT_TRUE(w.txtNumber.SetFocus());
        w.txtNumber.SelectAll();
        // A starting number of 0 is turned into 1, both in what the viewer gets and, as checked
        // after the click, in the box itself.
        w.Type("0");
        ExpectLogBook("LogBook.rpt", 25, text, [](print::frmView& v) {
            EXPECT_EQ(v.StartCount, "1");
            EXPECT_EQ(v.EndDate, "10/31/2021");
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        EXPECT_EQ(w.txtNumber.Text(), "1");
    });
    // The admission logbook of the same month leaves NATIVIDAD out, because that one goes by the
    // admission date.
    for (const char* name : {"ARELLANO", "NATIVIDAD"}) // discharged in October
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

class ClientLogBookRoadTest : public LogBookRoadTest {
protected:
    // ClientName decides which window a menu item opens: with "YQB" the item mnuLabLogbook leads
    // to frmReportLogYQB instead of frmReportLog. It has to be set before the reports window is
    // used.
    void SetUp() override {
        LogBookRoadTest::SetUp();
        app::Shared().ClientName = "YQB";
    }
};

TEST_F(ClientLogBookRoadTest, TheLaboratoryLogbookByPatientTypeFromTheTypedCase) {
    std::string inpatients, outpatients;
    FromReportsWindow<frmReportLogYQB>("mnuLabLogbook", "frmReportLogYQB", [&](frmReportLogYQB& w) {
        EXPECT_EQ(w.ReportType, 2);
        // The laboratory form of this window is laid out at run time, so the positions of its
        // frames are checked along with its height.
        EXPECT_EQ(w.Height(), 3780);
        EXPECT_EQ(w.fraPatientType.Top(), 1920);
        EXPECT_EQ(w.Frame3.Top(), 2560);
        EXPECT_EQ(w.Caption(), "Lab LogBook In Patient");
        PickOctober(w.period);
        // No case number: refused rather than counted from 0.
        desk.ExpectMsgBox("Please check the count in \"Case #\": it is empty.", ui::vbOK, "PLEASE CHECK");
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        ASSERT_TRUE(w.txtStartCase.SetFocus());
        // The case box starts empty, as the refusal just before shows, so nothing has to be
        // selected first; the letter is dropped and "15" remains.
        w.Type("1a5");
        EXPECT_EQ(w.txtStartCase.Text(), "15");
        // The case number is good by now, so the message must come from the page box, which is
        // held to the same upper limit as the other counts.
        ASSERT_TRUE(w.txtStartPage.UserSetText("99999"));
        desk.ExpectMsgBox("Please check the count in \"Page #\": it is above 32767.", ui::vbOK, "PLEASE CHECK");
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        ASSERT_TRUE(w.txtStartPage.UserSetText("3"));
        ExpectLogBook("MedicDailyReportsLogbook_Laboratory.rpt", 69, inpatients, [](print::frmView& v) {
            EXPECT_EQ(v.ReportType, 1);
            EXPECT_EQ(v.RevenueID, "LB");
            EXPECT_EQ(v.StartCount, "15");
            EXPECT_EQ(v.PageCount, "3");
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        // Switching to out-patients changes the caption at once and the viewer's ReportType from 1
        // to 2, while the typed case and page stay in their boxes.
        ASSERT_TRUE(w.optPatientType(1).UserClick());
        EXPECT_EQ(w.Caption(), "Lab LogBook Out Patient");
        ExpectLogBook("MedicDailyReportsLogbook_Laboratory.rpt", 69, outpatients,
                      [](print::frmView& v) { EXPECT_EQ(v.ReportType, 2); });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    // The claims' examinations only: 21100001, 21100003 and 21100005's two; cases 15 to 18 in order.
    EXPECT_EQ(LineNumbers(inpatients), Numbers(15, 4)) << inpatients;
    EXPECT_EQ(inpatients.find("BERNARDO"), std::string::npos); // no claim
    EXPECT_EQ(inpatients.find("LUNA"), std::string::npos);
    // The second logbook starts again from the typed 15; it does not carry on from the 18 at which
    // the in-patients ended.
    EXPECT_EQ(LineNumbers(outpatients), Numbers(15, 1)) << outpatients;
    EXPECT_NE(outpatients.find("LUNA, ESPERANZA"), std::string::npos) << outpatients;
    EXPECT_EQ(outpatients.find("MACARAIG"), std::string::npos);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Each admission logbook of the "NEW PHIC LogBook" menu, at the hospital whose menu opens it (the demo's
// PhilHealth logbook, the YQB hospital's daily admission logbook, numbered from a case 1), lists and numbers the
// admissions of the month only: an out-patient registration in either form ("...B", "P...") is neither listed
// nor counted, and the two list the same admissions under the same numbers.
class AdmissionLogbooksOfEachHospital : public LogBookRoadTest {
protected:
    // "number admission" of each line: the case number, then the admission number it numbers.
    static std::vector<std::string> NumberedAdmissions(const std::string& text) {
        // Reads both hospitals' pages alike: "1 21100001" comes from a line with the case number
        // followed by the admission number, whatever stands after them.
        std::vector<std::string> out;
        // The optional P and the optional last letter let the out-patient forms match too, so one
        // that was listed by mistake would appear in the comparison. Six digits at least keep a
        // date from being taken for an admission.
        static const std::regex line(R"((?:^|\n)\s*(\d+)\s+(P?\d{6,}[A-Z]?)\b)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1].str() + " " + (*it)[2].str());
        return out;
    }
    std::string Logbook(const std::string& client) {
        // Set before the menu is used, because the client's name chooses between the two windows
        // below.
        app::Shared().ClientName = client;
        std::string text;
        if (client == "YQB") {
            FromReportsWindow<frmReportLogYQB>("mnuNewPHICAdm", "frmReportLogYQB", [&](frmReportLogYQB& w) {
                PickOctober(w.period);
                // This window has no starting numbers of its own, so both are typed; the other
                // hospital's window begins at 1 by itself.
                EXPECT_TRUE(w.txtStartCase.UserSetText("1"));
                EXPECT_TRUE(w.txtStartPage.UserSetText("1"));
                ExpectLogBook("DailyAdmissionLogbook.rpt", 34, text);
                EXPECT_TRUE(w.buttons.cmdGenerate.UserClick());
            });
        } else {
            FromReportsWindow<frmReportLogNew>("mnuNewPHICAdm", "frmReportLogNew", [&](frmReportLogNew& w) {
                PickOctober(w.period);
                ExpectLogBook("PHICLogbook_Admission.rpt", 34, text);
                EXPECT_TRUE(w.buttons.cmdGenerate.UserClick());
            });
        }
        // Checked for each client, so an expectation left over from the first can't be met or
        // hidden by the second.
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        return text;
    }
};

TEST_F(AdmissionLogbooksOfEachHospital, ListAndNumberTheSameAdmissionsOnly) {
    // One registration of each out-patient form, dated within the month, so that the form of the
    // number is the sole reason to leave them out.
    Seed("INSERT INTO tbMedPatient (IDNum, LastName, FirstName, AdmDate) VALUES "
         "('21100097B', 'OUTPATIENTB', 'ONE', '2021-10-12 09:00:00'), "
         "('P21100098', 'OUTPATIENTP', 'TWO', '2021-10-13 09:00:00')");
    // The admissions of October by the claims rule, in the logbooks' order (admitted, then number).
    std::vector<std::string> expected;
    // The order is part of what is checked: admissions of the same moment are told apart by their
    // number.
    auto rs = conn->Open("SELECT IDNum FROM tbMedPatient WHERE AdmDate >= '10/01/2021' AND AdmDate < '11/01/2021' "
                         "ORDER BY AdmDate, IDNum");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const std::string id = rt::Trim(rs.Fields("IDNum").Text());
        // The number is taken from the admissions kept so far, so an out-patient passed over
        // leaves no gap: after "3 ..." the next admission is "4 ...".
        if (claims::KindOfAdmission(id) == claims::AdmissionKind::InPatient)
            expected.push_back(std::to_string(expected.size() + 1) + " " + id);
    }
    // At least two admissions are needed for the order and the numbering to mean anything.
    ASSERT_GT(expected.size(), 1u);
    for (const char* client : {"DEMO", "YQB"}) {
        // Adds the client to each failure message, since both run through the same checks.
        SCOPED_TRACE(client);
        const std::string text = Logbook(client);
        // Both pages are held against the one list, which proves that they agree with each other
        // as well as with the claims rule.
        EXPECT_EQ(NumberedAdmissions(text), expected) << text;
        for (const char* outPatient : {"OUTPATIENTB", "OUTPATIENTP", "21100097B", "P21100098"})
            EXPECT_EQ(text.find(outPatient), std::string::npos) << outPatient;
        EXPECT_NE(text.find("TOTAL (" + std::to_string(expected.size()) + " admission(s))"), std::string::npos)
            << text;
    }
}

TEST_F(ClientLogBookRoadTest, TheDailyAdmissionLogbookAndTheHmoReport) {
    std::string text;
    FromReportsWindow<frmReportLogYQB>("mnuNewPHICAdm", "frmReportLogYQB", [&](frmReportLogYQB& w) {
        EXPECT_EQ(w.Caption(), "Medicare LogBook");
        // The same window has three heights: the design height here, 3780 for the laboratory and
        // 2340 for the HMO report further down.
        EXPECT_EQ(w.Height(), frmReportLogYQB::kDesignHeight);
        PickOctober(w.period);
        ASSERT_TRUE(w.txtStartCase.UserSetText("1"));
        ASSERT_TRUE(w.txtStartPage.UserSetText("1"));
        // Report number 34 is shared with the other admission logbooks; ReportType 3 and the file
        // name mark this one.
        ExpectLogBook("DailyAdmissionLogbook.rpt", 34, text, [](print::frmView& v) {
            EXPECT_EQ(v.ReportType, 3);
            EXPECT_EQ(v.StartCount, "1");
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    EXPECT_NE(text.find("ARELLANO"), std::string::npos) << text;
    FromReportsWindow<frmReportLogYQB>("mnuHMOPhilhealth", "frmReportLogYQB", [&](frmReportLogYQB& w) {
        EXPECT_EQ(w.Height(), 2340);
        // Its starting numbers are not asked for: empty boxes do not stop it.
        PickOctober(w.period);
        // This report opens in the other viewer class, which ExpectLogBook does not handle, so the
        // parameters handed over are checked and not the printed text.
        ExpectViewer<print::frmView2>("frmView2", [](print::frmView2& v) {
            EXPECT_EQ(v.WhatReport, 46);
            EXPECT_EQ(v.StartDate, "10/01/2021");
            EXPECT_EQ(v.EndDate, "10/31/2021");
        });
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, AFailedFillKeepsTheLastRowsAndShowsNoLogbook) {
    // Six rows of a good run come first, before the trigger exists, so that there is something to
    // lose.
    conn->Execute("MedicRep_LabLogBook '10/01/2021','10/31/2021','CLERK'");
    // From here on each insert into the work table fails while deletions still succeed. That is
    // the dangerous moment: the old rows are gone and the new ones don't arrive.
    Seed("CREATE TRIGGER stop_logbook BEFORE INSERT ON tbMedRepLogBook BEGIN SELECT RAISE(ABORT, 'the server went away'); "
         "END;");
    FromReportsWindow<frmReportLog>("mnuLabLogbook", "frmReportLog", [&](frmReportLog& w) {
        // A shorter period than the first run's, as a clerk might ask for next.
        ASSERT_TRUE(w.period.dpStart.UserSetValue(DateTime::FromParts(2021, 10, 10)));
        ASSERT_TRUE(w.period.dpEnd.UserSetValue(kOct31));
        // The box carries the window's caption as its title and the server's own words after the
        // fixed prefix.
        desk.ExpectMsgBox(std::string(reports::ReportParameterFrame::kFailurePrefix) + "the server went away", ui::vbOK,
                          "Laboratory Logbook");
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        // Both buttons must work again after the failure, or the clerk could neither retry nor
        // leave the window.
        EXPECT_TRUE(w.buttons.cmdGenerate.Enabled());
        EXPECT_TRUE(w.buttons.cmdClose.Enabled());
    });
    // The deletion went back with the fill: the rows of the last run are whole.
    EXPECT_EQ(WorkRows("LAB"), "6");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, ASummaryWithoutTheServersCountWaitsForTheClerks) {
    KeepLogBookProcedures keep;
    // The return type is written out because the body only throws; left to deduction it would be
    // void and not fit a procedure.
    db::RegisterProcedure("Medic_GetRemainingPreviousMonth", [](db::Engine&, const db::ProcArgs&) -> db::Recordset {
        throw db::Error("the server went away", "Medic_GetRemainingPreviousMonth");
    });
    // Said as the window opens; the box stays empty rather than show a count nobody gave.
    desk.ExpectMsgBox("The previous month's count could not be read.\n\nthe server went away", ui::vbOK,
                      "Medicare Logbook");
    FromReportsWindow<frmReportLogOthers>("mnuMedicareLogBookSum", "frmReportLogOthers", [&](frmReportLogOthers& w) {
        // An error is treated differently from an answer without a count: NULL or no row reads as
        // "0", while a failed call leaves the box empty for the clerk to fill.
        EXPECT_EQ(w.txtPrevious.Text(), "");
        desk.ExpectMsgBox("Please check the count in \"Previous Month\": it is empty.", ui::vbOK, "PLEASE CHECK");
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        EXPECT_TRUE(w.IsLoaded()); // no viewer was shown
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogBookRoadTest, AReversedPeriodIsRefusedBeforeAnythingIsFilled) {
    FromReportsWindow<frmReportLog>("mnuLabLogbook", "frmReportLog", [&](frmReportLog& w) {
        // The end is set to the first day of the month and the start to the last, each a valid
        // date by itself, so that only the comparison of the two can refuse them.
        ASSERT_TRUE(w.period.dpStart.UserSetValue(kOct31));
        ASSERT_TRUE(w.period.dpEnd.UserSetValue(kOct1));
        desk.ExpectMsgBox(reports::ReportParameterFrame::kPeriodMessage);
        ASSERT_TRUE(w.buttons.cmdGenerate.UserClick());
        EXPECT_TRUE(w.buttons.cmdGenerate.Enabled());
    });
    // The table held no LAB rows for this user before, so a fill that had run in spite of the
    // message would show here.
    EXPECT_EQ(WorkRows("LAB"), "0");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace statisticstest
