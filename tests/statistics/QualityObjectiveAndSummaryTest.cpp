// The quality objective and the monthly summary of activities from the reports window's Logbooks menu:
// the months generated (each with its own year), a reversed range, the report; the summary's counts, the
// clerk's corrections with the total and the remaining count kept right, the typed boxes' checks, a failure.
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "app/Shared.h"
#include "app/SummaryObject.h"
#include "support/ReportText.h"
#include "platform/runtime/Format.h"
#include "print/frmView.h"
#include "reports/frmReportList.h"
#include "statistics/StatisticsFixture.h"
#include "statistics/frmGenerateQO.h"
#include "statistics/frmMonthlySummary.h"
#include "statistics/frmReasonsQualityObj.h"

namespace statisticstest {
namespace {

using rt::DateTime;
using statistics::frmGenerateQO;
using statistics::frmMonthlySummary;

// FromReportsWindow starts the program, opens the reports window, clicks the given menu item and
// runs the case's lambda while the window is modal. A check inside the lambda therefore sees the
// open window, and one placed after the call sees what is left once both windows are closed.
class LogbooksMenuTest : public StatisticsRoadTest {};

// Months is called on the class itself, so the choice of months is checked without a window or a
// database.
TEST(QualityObjectiveMonths, EachMonthWithItsOwnYear) {
    struct Case {
        DateTime start, end;
        std::vector<std::string> months;
    };
    auto d = [](int y, int m, int day) { return DateTime::FromParts(y, m, day); };
    // Days do not count, only the months they lie in: March 31 to March 1 still gives March. A
    // start on the 31st must not skip the shorter February, and each result is the first of its
    // month. An end in an earlier month gives an empty list, not an error.
    const std::vector<Case> cases{
        {d(2014, 3, 31), d(2014, 3, 1), {"03/01/2014"}},
        {d(2013, 11, 15), d(2014, 2, 3), {"11/01/2013", "12/01/2013", "01/01/2014", "02/01/2014"}},
        {d(2024, 1, 31), d(2024, 2, 29), {"01/01/2024", "02/01/2024"}},
        {d(2014, 2, 1), d(2013, 11, 30), {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        for (const auto& m : frmGenerateQO::Months(c.start, c.end))
            got.push_back(rt::Format(m, "MM/dd/yyyy"));
        EXPECT_EQ(got, c.months);
    }
    // January to December 2013 is 12 and January to March 2014 is 3, so 15: the months that occur
    // in both years are counted once for each year.
    EXPECT_EQ(frmGenerateQO::Months(d(2013, 1, 10), d(2014, 3, 2)).size(), 15u);
}

TEST_F(LogbooksMenuTest, TheQualityObjectiveOfNovemberToFebruaryAndItsReport) {
    FromReportsWindow<frmGenerateQO>("mnuGenerateQO", "frmGenerateQO", [&](frmGenerateQO& w) {
        // A reversed range: said, and the shared table is left as it was.
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(DateTime::FromParts(2014, 2, 14)));
        ASSERT_TRUE(w.dtpEndDate.UserSetValue(DateTime::FromParts(2013, 11, 3)));
        // The answer is queued before the click, because the message comes up while the click is
        // still running.
        desk.ExpectMsgBox("The end month is before the start month.", ui::vbOK, "PLEASE CHECK");
        ASSERT_TRUE(w.cmdGenerate.UserClick());
        // The four rows are the demo's own. A refused range must stop before the table is emptied,
        // or the last run's lines would be lost with nothing in their place.
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedQO"), "4");
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(DateTime::FromParts(2013, 11, 3)));
        ASSERT_TRUE(w.dtpEndDate.UserSetValue(DateTime::FromParts(2014, 2, 14)));
        ASSERT_TRUE(w.cmdGenerate.UserClick());
        // The failed run below expects this same height, so it does not tell a good run from a bad
        // one; the row counts do.
        EXPECT_EQ(w.Height(), 3345);
        EXPECT_TRUE(w.cmdPrint.Enabled());
        // The viewer's checks are handed over before Print is clicked, since the viewer opens
        // during that click.
        ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
            EXPECT_EQ(v.WhatReport, 51);
            ASSERT_TRUE(v.Report) << v.LastFailure;
            EXPECT_EQ(v.Report->Name(), "rptTransmittalQO.rpt");
        });
        ASSERT_TRUE(w.cmdPrint.UserClick());
    });
    // Two lines for each of the four months, none of the demo's 2024 months left.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedQO"), "8");
    // The dates picked were the 3rd and the 14th, yet the lines are kept under the first of each
    // month at midnight. A lookup by ReportMonth has to use that date.
    for (const char* month : {"2013-11-01", "2013-12-01", "2014-01-01", "2014-02-01"})
        EXPECT_EQ(Scalar(std::string("SELECT count(*) FROM tbMedQO WHERE ReportMonth = '") + month + " 00:00:00.000'"),
                  "2")
            << month;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogbooksMenuTest, AFailedGenerateLeavesTheLastRunsTableWhole) {
    // December's lines go in and January's first insert is stopped, so the run breaks halfway.
    // ABORT undoes only the failing statement; December's lines and the removal of the old ones
    // are undone only if the whole run is one transaction.
    Seed("CREATE TRIGGER stop_qo BEFORE INSERT ON tbMedQO WHEN NEW.ReportMonth >= '2014-01-01' "
         "BEGIN SELECT RAISE(ABORT, 'the server went away'); END;");
    FromReportsWindow<frmGenerateQO>("mnuGenerateQO", "frmGenerateQO", [&](frmGenerateQO& w) {
        ASSERT_TRUE(w.dtpStartDate.UserSetValue(DateTime::FromParts(2013, 12, 1)));
        ASSERT_TRUE(w.dtpEndDate.UserSetValue(DateTime::FromParts(2014, 1, 1)));
        desk.ExpectMsgBox(std::string(frmGenerateQO::kFailurePrefix) + "the server went away", ui::vbOK, "Form1");
        ASSERT_TRUE(w.cmdGenerate.UserClick());
        EXPECT_EQ(w.Height(), 3345);
        // Both buttons must work again after the failure, so that the clerk can try once more or
        // leave.
        EXPECT_TRUE(w.cmdGenerate.Enabled());
        EXPECT_TRUE(w.cmdClose.Enabled());
    });
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedQO"), "4"); // the demo's months, as they were
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The rule behind every figure here is remaining = previous + admitted - total discharged, with
// the total being NHIP plus non-NHIP. It is checked first on the server's counts, then after each
// correction, then on the printed page and in the shared summary object.
TEST_F(LogbooksMenuTest, TheSummaryOfOctober2021CorrectedAndPrinted) {
    app::LoadHospitalInfo(); // as start-up reads it: the heading of every report
    FromReportsWindow<frmMonthlySummary>("mnuSummary", "frmMonthlySummary", [&](frmMonthlySummary& w) {
        EXPECT_FALSE(w.cmdPrint.Enabled());
        // A day in the middle of the month is enough: the summary is for the whole month, named
        // "OCTOBER 2021" at the end.
        ASSERT_TRUE(w.dtdate.UserSetValue(DateTime::FromParts(2021, 10, 15)));
        desk.ExpectMsgBox("Finished Processing...", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdGenerate.UserClick());
        // Both are read before anything is corrected. The carried-over count is taken from the
        // window instead of being fixed here, so the sums below hold for whatever number the demo
        // rows give.
        const int prev = std::stoi(w.txtPrevMo.Text()), remaining = std::stoi(w.txtRemaining.Text());
        EXPECT_EQ(w.txtAdmitted.Text(), "13");
        EXPECT_EQ(w.txtNHIP.Text(), "8");
        EXPECT_EQ(w.txtDischaged.Text(), "5");
        EXPECT_EQ(w.txtTotalDischaged.Text(), "13");
        EXPECT_EQ(remaining, prev + 13 - 13); // the server's count, consistent with the others
        EXPECT_TRUE(w.cmdPrint.Enabled());
        // The clerk corrects the non-NHIP count: letters are not taken, the total and the remaining follow.
        ASSERT_TRUE(w.txtDischaged.SetFocus());
        // Without the selection the typed 7 would be added to the 5 already in the box instead of
        // replacing it.
        w.txtDischaged.SelectAll();
        w.Type("7x");
        EXPECT_EQ(w.txtDischaged.Text(), "7");
        // 8 NHIP and the corrected 7 make 15, two more than before, so the remaining count drops
        // by two.
        EXPECT_EQ(w.txtTotalDischaged.Text(), "15");
        EXPECT_EQ(w.txtRemaining.Text(), std::to_string(prev + 13 - 15));
        // ... and the previous month's count, with Enter.
        ASSERT_TRUE(w.txtPrevMo.SetFocus());
        w.txtPrevMo.SelectAll();
        w.Type("40\r");
        // 40 carried over + 13 admitted - 15 discharged = 38.
        EXPECT_EQ(w.txtRemaining.Text(), "38");
        w.txtDirector.UserSetText("DR. MARIA CLARA");
        ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
            EXPECT_EQ(v.WhatReport, 35);
            ASSERT_TRUE(v.Report) << v.LastFailure;
            // The hospital's name and address head the page, and each count is printed under the
            // window's own caption: the non-NHIP discharges are not "discharged this month", and the
            // carried-over count is every patient's, not the insurer's patients'.
            const std::string text = testsupport::PageText(v.Report->Render());
            const auto& shared = app::Shared();
            ASSERT_FALSE(shared.HospitalName.empty());
            // Position 0 means that the heading opens the page; finding it further down would not
            // be enough.
            EXPECT_EQ(text.find(shared.HospitalName + "\n" + shared.HospitalAddress + "\n"), 0u) << text;
            // Each string joins a caption to the count printed right after it, so a correct number
            // under the wrong caption fails. The closing line break keeps 13 from matching the
            // start of a longer number such as 130.
            for (const char* line : {"Number of Patients Remaining Forwarded From Previous month\n40\n",
                                     "Number of Patients Admitted For The Month\n13\n",
                                     "A. NHIP\n8\n", "B. NON - NHIP\n7\n", "TOTAL\n15\n",
                                     "Number of Patients Remaining To Be Forwarded To The Succeeding Month\n38\n",
                                     "DR. MARIA CLARA\n"})
                EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
            for (const char* wrong : {"Discharged this month", "PhilHealth patients remaining"})
                EXPECT_EQ(text.find(wrong), std::string::npos) << wrong;
        });
        ASSERT_TRUE(w.cmdPrint.UserClick());
    });
    // The windows are closed by now, and the shared object still holds the figures as text: the
    // clerk's 40 and 7, not the counts the server gave.
    const auto& s = app::SummaryObject();
    EXPECT_EQ(s.Month, "OCTOBER 2021");
    EXPECT_EQ(s.PrevMonth, "40");
    EXPECT_EQ(s.Admitted, "13");
    EXPECT_EQ(s.NHIP, "8");
    EXPECT_EQ(s.Discharged, "7");
    EXPECT_EQ(s.TotalDischarges, "15");
    EXPECT_EQ(s.Remaining, "38");
    EXPECT_EQ(s.Director, "DR. MARIA CLARA");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogbooksMenuTest, TypedCountsEmptyOrTooLargeAreRefusedAtPrint) {
    struct Case {
        // A pointer to the member lets one loop work on different boxes of the same window; it is
        // applied below as w.*c.box.
        ui::TextBox frmMonthlySummary::*box;
        std::string text;
        std::string message;
    };
    // Each message names the box by its caption on the window, so the clerk can find it. An empty
    // box is refused rather than read as 0, and 99999 is refused rather than cut down to the
    // limit.
    const std::vector<Case> cases{
        {&frmMonthlySummary::txtNHIP, "", "Please check the count in \"A. NHIP\": it is empty."},
        {&frmMonthlySummary::txtDischaged, "99999", "Please check the count in \"B. NON - NHIP\": it is above 32767."},
        {&frmMonthlySummary::txtPrevMo, "",
         "Please check the count in \"Number of Patients Remaining Forwarded From Previous month\": it is empty."},
    };
    FromReportsWindow<frmMonthlySummary>("mnuSummary", "frmMonthlySummary", [&](frmMonthlySummary& w) {
        ASSERT_TRUE(w.dtdate.UserSetValue(DateTime::FromParts(2021, 10, 15)));
        desk.ExpectMsgBox("Finished Processing...", ui::vbOK, "Message");
        ASSERT_TRUE(w.cmdGenerate.UserClick());
        for (const auto& c : cases) {
            // The good value is put back after each case, so that the next one has a single bad
            // box and its message can only be about that box.
            const std::string was = (w.*c.box).Text();
            ASSERT_TRUE((w.*c.box).UserSetText(c.text));
            desk.ExpectMsgBox(c.message, ui::vbOK, "PLEASE CHECK");
            ASSERT_TRUE(w.cmdPrint.UserClick());
            EXPECT_TRUE(w.IsLoaded()) << c.message; // no viewer was shown
            ASSERT_TRUE((w.*c.box).UserSetText(was));
        }
        // A wide sum is kept exact: 32767 + 32767.
        ASSERT_TRUE(w.txtNHIP.UserSetText("32767"));
        ASSERT_TRUE(w.txtDischaged.UserSetText("32767"));
        // 32767 is the limit for a typed count, not for the sum: the total may go above it and
        // must not overflow.
        EXPECT_EQ(w.txtTotalDischaged.Text(), "65534");
        // A date change clears the counts and turns Print off; the director stays.
        w.txtDirector.UserSetText("DR. X");
        ASSERT_TRUE(w.dtdate.UserSetValue(DateTime::FromParts(2021, 11, 15)));
        // Cleared means "0", not an empty box. The old figures belonged to October, and with Print
        // off they cannot be printed under November.
        EXPECT_EQ(w.txtNHIP.Text(), "0");
        EXPECT_EQ(w.txtTotalDischaged.Text(), "0");
        EXPECT_FALSE(w.cmdPrint.Enabled());
        EXPECT_EQ(w.txtDirector.Text(), "DR. X");
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(LogbooksMenuTest, AFailedGenerateSaysWhyAndLeavesPrintOff) {
    // With the table renamed away the counting query itself fails, and the clerk is shown the
    // database's error after the window's own prefix.
    Seed("ALTER TABLE patient_data.tbPatient RENAME TO tbPatientAway;");
    FromReportsWindow<frmMonthlySummary>("mnuSummary", "frmMonthlySummary", [&](frmMonthlySummary& w) {
        desk.ExpectMsgBox(std::string(frmMonthlySummary::kFailurePrefix) + "Invalid object name 'tbPatient'.",
                          ui::vbOK, "medicare");
        ASSERT_TRUE(w.cmdGenerate.UserClick());
        EXPECT_TRUE(w.cmdGenerate.Enabled());
        EXPECT_TRUE(w.cmdExit.Enabled());
        EXPECT_FALSE(w.cmdPrint.Enabled());
        // The pointer belongs to the whole desktop, so a busy pointer left behind by the failed
        // run would outlast this window.
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    });
}

// This window is taken straight from the forms collection, not through the reports menu. One form
// object serves both rounds, so the second also shows that OK works after a cancelled round.
TEST_F(LogbooksMenuTest, TheReasonsWindowKeepsItsTextsOnlyWhenOKIsPressed) {
    auto& f = ui::Forms::Get<statistics::frmReasonsQualityObj>();
    f.Load();
    f.txtClericalErrors.UserSetText("WRONG PIN");
    f.PressKey(ui::vbKeyEscape);
    // The typed text is given up with Escape: the accessor returns what OK has stored, not what
    // the box last held.
    EXPECT_EQ(f.ClericalError(), "");
    f.Load();
    f.txtClericalErrors.UserSetText("WRONG PIN");
    f.txtAdditionalDoc.UserSetText("MARRIAGE CONTRACT");
    ASSERT_TRUE(f.cmdOk.UserClick());
    EXPECT_FALSE(f.IsLoaded());
    // The window is already unloaded here, so a caller can read the texts after it has closed.
    EXPECT_EQ(f.ClericalError(), "WRONG PIN");
    EXPECT_EQ(f.AdditionalDocuments(), "MARRIAGE CONTRACT");
}

} // namespace
} // namespace statisticstest
