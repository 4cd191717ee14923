// The year, month and date windows: the yearly aging (one member type, all patients, the DOH yearly
// report), the possible benefits of a year, one month's reports and one day's reports.
#include <gtest/gtest.h>

#include "app/Shared.h"
#include "print/frmView.h"
#include "print/frmView2.h"
#include "print/frmView3.h"
#include "reports/ParamWindowsFixture.h"
#include "reports/PatientTypeChoice.h"
#include "reports/frmReportAllYear.h"
#include "reports/frmReportByMonth.h"
#include "reports/frmReportByYear.h"
#include "reports/frmReportByYearNew.h"
#include "reports/frmReportDate.h"

namespace reportstest {
namespace {

using namespace reports;

// Checks what the year, month and date windows hand to the report viewers. Each test takes its
// window from the fixture, sets ReportType where the window has one, loads it, picks dates and
// types, and then clicks the button. The viewer or message box is queued before that click,
// because the click shows it and the queued check runs while it is open. desk.Done() afterwards
// tells whether the queued windows and messages turned up.
class AllYearWindow : public ParamWindowFixture<frmReportAllYear> {};

// The DOH report covers the chosen year, whatever period an earlier report left in the viewer.
TEST_F(AllYearWindow, DOHReportCoversTheWholeChosenYear) {
    // March 2024 is planted in the viewer before the window loads. If Generate left either bound
    // alone, the StartDate or EndDate check below would still find it.
    auto& view = ui::Forms::Get<print::frmView>();
    view.StartDate = "03/01/2024";
    view.EndDate = "03/31/2024";
    auto& w = Window();
    w.ReportType = 2;
    w.Load();
    EXPECT_EQ(w.Caption(), "DOH Yearly Report");
    w.year.dpYear.Value(Day(2023, 6, 15));
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 20);
        // ReportDate keeps the day picked, while the period is widened to its year: 06/15/2023
        // gives 01/01/2023 to 12/31/2023.
        EXPECT_EQ(v.ReportDate, "06/15/2023");
        EXPECT_EQ(v.StartDate, "01/01/2023");
        EXPECT_EQ(v.EndDate, "12/31/2023");
        EXPECT_TRUE(v.Report) << v.LastFailure;
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(AllYearWindow, AgingVariantsGoToReportTenWithTheYear) {
    // Type 2 is left out because it is the DOH report, with its own caption and report 20. These
    // six share one caption and one report, so ReportType is all that tells them apart in the
    // viewer.
    for (int16_t type : {1, 3, 4, 5, 6, 7}) {
        auto& w = Window();
        w.ReportType = type;
        w.Load();
        EXPECT_EQ(w.Caption(), "Aging Report ( All )");
        w.year.dpYear.Value(Day(2024, 2, 1));
        ExpectViewer<print::frmView>("frmView", [type](print::frmView& v) {
            EXPECT_EQ(v.WhatReport, 10);
            EXPECT_EQ(v.ReportType, type);
            EXPECT_EQ(v.YearNumber, 2024);
        });
        w.buttons.cmdGenerate.UserClick();
        // Unloaded so that the next pass loads the window again under another ReportType.
        w.Unload();
    }
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A viewer that fails is said, and the window takes input again.
TEST_F(AllYearWindow, AFailedViewerIsSaidAndTheWindowIsPutBack) {
    auto& w = Window();
    w.ReportType = 1;
    w.Load();
    // Changed only after the window has loaded, so the failure comes from the viewer opening its
    // report and not from the window itself.
    print::frmView::SetProgramFolder("/nonexistent");
    desk.ExpectMsgBox(print::frmView::OpenFailureText, ui::vbOK);
    ExpectViewer<print::frmView>("frmView");
    w.buttons.cmdGenerate.UserClick();
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(w.buttons.cmdGenerate.Enabled());
    desk.Done();
}

class ByYearWindow : public ParamWindowFixture<frmReportByYear> {};

TEST_F(ByYearWindow, HandsTheYearTheVariantAndTheMemberTypePosition) {
    auto& w = Window();
    w.ReportType = 2;
    w.Load();
    EXPECT_EQ(w.Caption(), "Aging Report ( by Member Type )");
    EXPECT_EQ(w.year.dpYear.MaxDate().Year(), 2024) << "the server's year is the last";
    w.type.cmbType.UserSelect(3);
    ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, 11);
        EXPECT_EQ(v.ReportType, 2);
        // No year is picked in this test, so 2024 is the year the window opened with.
        EXPECT_EQ(v.YearNumber, 2024);
        // The list counts from 0 and MedicType from 1: position 3 is handed over as "4".
        EXPECT_EQ(v.MedicType, "4");
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The possible benefits of a year: the year's first and last day, and the code of the patient type and
// member-type scope.
struct YearCase {
    // Position in the patient type list, counted from 0.
    int patientType;
    bool viewAll;
    const char* code; // "" when refused
};

class ByYearNewWindow : public ParamWindowFixture<frmReportByYearNew>, public ::testing::WithParamInterface<YearCase> {};

TEST_P(ByYearNewWindow, HandsTheYearAndTheScopeCode) {
    const YearCase& c = GetParam();
    auto& w = Window();
    w.Load();
    // A day in mid-year, to show that only its year counts: the viewer gets 01/01/2023 to
    // 12/31/2023.
    w.dpStart.Value(Day(2023, 5, 9));
    w.type.cmbType.UserSelect(1);
    w.patient.cmbPatientType.UserSelect(c.patientType);
    if (c.viewAll) w.type.chkViewAll.UserClick();
    // An empty code marks the refused choice: a message is expected in place of the viewer.
    if (!*c.code) {
        desk.ExpectMsgBox(kDirectFilersOfAllTypesMessage, ui::vbOK);
    } else {
        ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
            EXPECT_EQ(v.WhatReport, 53);
            EXPECT_EQ(v.Title, c.code);
            EXPECT_EQ(v.StartDate, "01/01/2023");
            EXPECT_EQ(v.EndDate, "12/31/2023");
            // Position 1 plus one. It is expected with "View All" ticked as well, so the scope is
            // carried by Title and not by MedicType.
            EXPECT_EQ(v.MedicType, "2");
        });
    }
    w.buttons.cmdGenerate.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    if (!*c.code) {
        // The refusal must stop before any viewer is opened.
        EXPECT_TRUE(desk.ModalShown().empty());
    }
}

// Without "View All" the code is the patient type's position; with it, the position plus 4, so
// position 2 gives "6". Position 3 with "View All" is the refused choice.
INSTANTIATE_TEST_SUITE_P(Scopes, ByYearNewWindow,
                         ::testing::Values(YearCase{0, false, "0"}, YearCase{1, false, "1"}, YearCase{3, false, "3"},
                                           YearCase{0, true, "4"}, YearCase{1, true, "5"}, YearCase{2, true, "6"},
                                           YearCase{3, true, ""}));

class ByMonthWindow : public ParamWindowFixture<frmReportByMonth> {};

TEST_F(ByMonthWindow, MonthBoundsCountLeapYearsAndDecember) {
    EXPECT_EQ(frmReportByMonth::LastDay(Day(2024, 2, 10)), "02/29/2024");
    EXPECT_EQ(frmReportByMonth::LastDay(Day(2023, 2, 10)), "02/28/2023");
    EXPECT_EQ(frmReportByMonth::LastDay(Day(2023, 12, 31)), "12/31/2023");
    EXPECT_EQ(frmReportByMonth::FirstDay(Day(2023, 12, 31)), "12/01/2023");
}

// One variant and what its viewer must receive. An empty end means EndDate is not checked.
struct MonthCase {
    int16_t type;
    const char* viewer;
    int16_t whatReport;
    const char* start;
    const char* end;
};

// Adds the parameter to the plain month fixture, so the table-driven test and the TEST_F ones
// share the same window setup.
class ByMonthVariants : public ByMonthWindow, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(ByMonthVariants, HandsTheMonthToItsReport) {
    const MonthCase& c = GetParam();
    auto& w = Window();
    w.ReportType = c.type;
    w.Load();
    w.dtpReportMonth.Value(Day(2024, 2, 15));
    auto look = [&](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, c.whatReport);
        EXPECT_EQ(v.StartDate, c.start);
        if (*c.end) {
            EXPECT_EQ(v.EndDate, c.end);
        }
        // Two variants share report 50, so there ReportType must say which one was asked for.
        if (c.whatReport == 50) {
            EXPECT_EQ(v.ReportType, c.type);
        }
    };
    if (std::string(c.viewer) == "frmView2")
        ExpectViewer<print::frmView2>("frmView2", look);
    else
        ExpectViewer<print::frmView>("frmView", look);
    w.cmdOptions(0).UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Variants 1 and 2 pass the picked day on as it is, 02/15/2024; 3 and 4 pass the first and last
// day of its month, 02/29 in a leap year.
INSTANTIATE_TEST_SUITE_P(Variants, ByMonthVariants,
                         ::testing::Values(MonthCase{1, "frmView", 50, "02/15/2024", ""},
                                           MonthCase{2, "frmView", 50, "02/15/2024", ""},
                                           MonthCase{3, "frmView", 52, "02/01/2024", "02/29/2024"},
                                           MonthCase{4, "frmView2", 14, "02/01/2024", "02/29/2024"}));

TEST_F(ByMonthWindow, OtherVariantShowsNothingAndCancelUnloads) {
    auto& w = Window();
    // A type outside the four variants above: OK must open no viewer.
    w.ReportType = 9;
    w.Load();
    EXPECT_EQ(w.Caption(), "Monthly Report");
    w.cmdOptions(0).UserClick();
    EXPECT_TRUE(desk.ModalShown().empty());
    w.cmdOptions(1).UserClick();
    EXPECT_FALSE(w.IsLoaded());
}

// One report of a day. An empty strtype or a reportType of 0 means that field is not checked.
struct DateCase {
    const char* type;
    const char* viewer;
    int16_t whatReport;
    const char* strtype;
    int16_t reportType;
};

class DateWindow : public ParamWindowFixture<frmReportDate>, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateWindow, HandsTheDayToItsReport) {
    const DateCase& c = GetParam();
    auto& w = Window();
    w.ReportType = c.type;
    w.Load();
    w.dtpReportDate.Value(Day(2024, 3, 5));
    auto look = [&](print::frmView& v) {
        EXPECT_EQ(v.WhatReport, c.whatReport);
        EXPECT_EQ(v.StartDate, "03/05/2024");
        if (*c.strtype) {
            EXPECT_EQ(v.strtype, c.strtype);
        }
        // Only D and E set this. They share report 67, told apart by ReportType, and their period
        // starts and ends on the picked day.
        if (c.reportType) {
            EXPECT_EQ(v.ReportType, c.reportType);
            EXPECT_EQ(v.EndDate, "03/05/2024");
        }
    };
    if (std::string(c.viewer) == "frmView3")
        ExpectViewer<print::frmView3>("frmView3", look);
    else
        ExpectViewer<print::frmView>("frmView", look);
    w.cmdOptions(0).UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Only C sends a statement before its viewer, to fill the day's discharges; the other types
    // must send none.
    if (std::string(c.type) == "C")
        EXPECT_EQ(sent, std::vector<std::string>{"Patient_Data..sp_Adm_DailyDischarges '03/05/2024'"});
    else
        EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Days, DateWindow,
                         ::testing::Values(DateCase{"A", "frmView", 42, "1", 0}, DateCase{"B", "frmView", 42, "2", 0},
                                           DateCase{"C", "frmView", 43, "", 0}, DateCase{"D", "frmView", 67, "", 1},
                                           DateCase{"E", "frmView", 67, "", 2}, DateCase{"F", "frmView3", 12, "", 0}));

// The day's discharges are filled from the demo admissions of that day, on every OK.
class DateDischarges : public ParamWindowFixture<frmReportDate> {};

TEST_F(DateDischarges, FillsTheDaysDischargesOnEveryOK) {
    auto& w = Window();
    w.ReportType = "C";
    w.Load();
    EXPECT_EQ(w.Caption(), "Report Date Entry");
    w.dtpReportDate.Value(Day(2024, 3, 5));
    // The second OK must fill the day again without doubling it, so the count is 1 both times.
    for (int k = 0; k < 2; ++k) {
        ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
            EXPECT_TRUE(v.Report) << v.LastFailure;
            // The range runs up to but not including the next day, so a ReportDate with a time of
            // day still counts.
            EXPECT_EQ(Scalar("SELECT count(*) FROM Patient_Data..tbAdmRepDailyDischarges WHERE ReportDate >= "
                             "'03/05/2024' AND ReportDate < '03/06/2024' AND IDNum = '24000150'"),
                      "1");
        });
        w.cmdOptions(0).UserClick();
    }
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace reportstest
