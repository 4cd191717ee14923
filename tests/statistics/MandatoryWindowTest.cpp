// The monthly mandatory report from the main window's command: Search over the demo month (October 2021),
// the grids, the clerk's corrections, both printed parts and the saved report; the searched period is the
// one saved; lines that do not fit; a failed save; a reload.
#include <gtest/gtest.h>

#include "app/Shared.h"
#include "print/frmView.h"
#include "statistics/StatisticsFixture.h"
#include "statistics/frmMandatory.h"

namespace statisticstest {
namespace {

using statistics::frmMandatory;
using rt::DateTime;

class MandatoryTest : public StatisticsRoadTest {
protected:
    // Opens the window from the main window's command and runs `act` in it; the window is closed after.
    void FromMainWindow(const std::function<void(frmMandatory&)>& act) {
        auto& main = StartUp();
        desk.OnModal<frmMandatory>("frmMandatory", [&](frmMandatory& w) {
            act(w);
            if (w.IsLoaded()) {
                ASSERT_TRUE(w.cmdClose.UserClick());
            }
        });
        ASSERT_TRUE(main.mnuMMHR.UserClick());
    }
    static void Period(frmMandatory& w, DateTime start, DateTime end) {
        ASSERT_TRUE(w.dpStart.UserSetValue(start));
        ASSERT_TRUE(w.dpEndDate.UserSetValue(end));
    }
    static std::vector<std::string> Column(const ui::EditGrid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r < g.Rows(); ++r)
            out.push_back(g.TextMatrix(r, col));
        return out;
    }
};

TEST_F(MandatoryTest, OctoberFromTheMainWindowToBothPrintedParts) {
    app::Shared().Administrator = "DR. JOSE RIZAL";
    app::Shared().AdminTitle = "MEDICAL DIRECTOR";
    std::string back;
    FromMainWindow([&](frmMandatory& w) {
        EXPECT_EQ(w.Caption(), "MANDATORY REPORT");
        EXPECT_FALSE(w.cmdFront.Enabled());
        EXPECT_FALSE(w.cmdBack.Enabled());
        Period(w, DateTime::FromParts(2021, 10, 1), DateTime::FromParts(2021, 10, 31));
        // Nothing generated yet for October: gathered afresh without a question.
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_TRUE(w.cmdFront.Enabled());
        EXPECT_EQ(Column(w.geConfinement, 1),
                  (std::vector<std::string>{"PNEUMONIA", "ACUTE APPENDICITIS", "CEPHALOPELVIC DISPROPORTION",
                                            "HEALTHY LIVEBORN INFANT", "ACUTE GASTROENTERITIS",
                                            "ACUTE MYOCARDIAL INFARCTION", "DENGUE FEVER", "PREGNANCY UTERINE, FULL TERM",
                                            "", ""}));
        EXPECT_EQ(Column(w.geConfinement, 2), (std::vector<std::string>{"2", "1", "1", "1", "1", "0", "1", "1", "", ""}));
        EXPECT_EQ(w.geSurgical.TextMatrix(1, 1), "APPENDECTOMY");
        EXPECT_EQ(Column(w.geObstetrical, 1),
                  (std::vector<std::string>{"NORMAL SPONTANEOUS DELIVERY", "CAESAREAN SECTION"}));
        EXPECT_EQ(w.geCeasarian.TextMatrix(1, 1), "CEPHALOPELVIC DISPROPORTION");
        EXPECT_EQ(w.geMortality.Rows(), 21); // the twenty lines the section saves
        EXPECT_EQ(w.geMortality.TextMatrix(2, 1), "PNEUMONIA");
        // The clerk's typed lines of the month come back, with their apostrophes; a saved 0 shows empty.
        EXPECT_EQ(Column(w.geSterilization, 1), (std::vector<std::string>{"BILATERAL TUBAL LIGATION", "VASECTOMY"}));
        EXPECT_EQ(Column(w.geSterilization, 3), (std::vector<std::string>{"1", ""}));
        EXPECT_EQ(w.geReferrals.TextMatrix(2, 1), "PATIENT'S REQUEST");
        EXPECT_EQ(w.geNewborn.TextMatrix(1, 2), "1");
        EXPECT_EQ(w.geNewborn.TextMatrix(1, 3), "1");
        // The clerk types a third referral and corrects a count.
        ASSERT_TRUE(w.geReferrals.UserEditCell(3, 1, "NO ICU BED"));
        ASSERT_TRUE(w.geReferrals.UserEditCell(3, 3, "2"));
        ASSERT_TRUE(w.geConfinement.UserEditCell(7, 3, "4"));
        ExpectViewer<print::frmView>("frmView", [](print::frmView& v) {
            EXPECT_EQ(v.WhatReport, 14);
            EXPECT_EQ(v.StartDate, "2021/10/01");
            EXPECT_EQ(v.EndDate, "10/31/2021");
            EXPECT_EQ(v.Month, "10/31/2021");
            EXPECT_EQ(v.ReportOption, "1");
            ASSERT_TRUE(v.Report) << v.LastFailure;
            EXPECT_EQ(v.Report->Name(), "MandatoryReportNewFrontNew.rpt");
        });
        ASSERT_TRUE(w.cmdFront.UserClick());
        EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31"), "54");
        ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
            EXPECT_EQ(v.WhatReport, 15);
            EXPECT_EQ(v.StartDate, "10/01/2021");
            EXPECT_EQ(v.EndDate, "10/31/2021");
            EXPECT_EQ(v.Title, "DR. JOSE RIZAL - MEDICAL DIRECTOR");
            ASSERT_TRUE(v.Report) << v.LastFailure;
            back = PrintedText(*v.Report, "back");
        });
        ASSERT_TRUE(w.cmdBack.UserClick());
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    // Saved as shown: the typed referral, the corrected count, apostrophes kept as backquotes.
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31"), "54");
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31", " AND TransType = 'G' AND LineNumber = 3 AND Description = "
                                                     "'NO ICU BED' AND NHIP = 0 AND NONNHIP = 2"),
              "1");
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31", " AND Description = 'PATIENT`S REQUEST'"), "1");
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31", " AND TransType = 'A' AND LineNumber = 7 AND NONNHIP = 4"), "1");
    // The back part prints what was saved: the typed lines and the sections' figures.
    for (const char* text : {"NO ICU BED", "PATIENT'S REQUEST", "BILATERAL TUBAL LIGATION", "APPENDECTOMY",
                             "ACUTE MYOCARDIAL INFARCTION", "DR. JOSE RIZAL - MEDICAL DIRECTOR"})
        EXPECT_NE(back.find(text), std::string::npos) << text << "\n" << back;
    EXPECT_EQ(back.find("PATIENT`S"), std::string::npos);
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
}

TEST_F(MandatoryTest, ChangedDatesTurnThePrintButtonsOffAndNothingIsSavedUnderThem) {
    // November has a saved report of its own that must survive.
    Seed("INSERT INTO tbMedStatisticsReport VALUES ('2021-11-01 00:00:00.000', '2021-11-30 00:00:00.000', 'G', "
         "'NOVEMBER REFERRAL', 3, 0, 1);");
    FromMainWindow([&](frmMandatory& w) {
        Period(w, DateTime::FromParts(2021, 10, 1), DateTime::FromParts(2021, 10, 31));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        ASSERT_TRUE(w.cmdBack.Enabled());
        ASSERT_TRUE(w.dpStart.UserSetValue(DateTime::FromParts(2021, 11, 1)));
        EXPECT_FALSE(w.cmdFront.Enabled());
        EXPECT_FALSE(w.cmdBack.Enabled());
        ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2021, 11, 30)));
        EXPECT_FALSE(w.cmdBack.UserClick()); // off: no click reaches it
        // Only a Search gives the grids a period again.
        Period(w, DateTime::FromParts(2021, 10, 1), DateTime::FromParts(2021, 10, 31));
        EXPECT_FALSE(w.cmdBack.Enabled());
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_TRUE(w.cmdBack.Enabled());
    });
    EXPECT_EQ(PeriodRows("2021-11-01", "2021-11-30", " AND Description = 'NOVEMBER REFERRAL'"), "1");
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31"), "7"); // the demo's typed lines, untouched
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MandatoryTest, ASecondSearchLeavesNoLineOfTheFirstAndExtraLinesAreToldNotDropped) {
    // 23 deaths with as many diagnoses in March 2019: three more than the census holds (the causes of
    // confinement are the ten most frequent).
    std::string sql;
    for (int k = 1; k <= 23; ++k) {
        const std::string id = "9301" + std::string(k < 10 ? "000" : "00") + std::to_string(k);
        sql += "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DcrDate, Condition) VALUES ('" + id +
               "', '211001', '2019-03-01 08:00:00.000', '2019-03-05 08:00:00.000', '4');"
               "INSERT INTO tbPatientDiagnosis (IDNum, DiagOrder, ICDCode, Diagnosis) VALUES ('" +
               id + "', 1, 'X', 'CAUSE " + std::string(k < 10 ? "0" : "") + std::to_string(k) + "');";
    }
    Seed(sql);
    FromMainWindow([&](frmMandatory& w) {
        Period(w, DateTime::FromParts(2019, 3, 1), DateTime::FromParts(2019, 3, 31));
        desk.ExpectMsgBox("Some lines did not fit in their section and are not in the report:\n"
                          "6. Monthly Mortality Census (All Cases): 3 line(s) left out (the section holds 20)\n\n"
                          "Type the figures you need into the lines shown.",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(w.geMortality.Rows(), 21);
        EXPECT_EQ(w.geMortality.TextMatrix(20, 1), "CAUSE 20");
        // October next: every line March filled and October does not is empty again.
        Period(w, DateTime::FromParts(2021, 10, 1), DateTime::FromParts(2021, 10, 31));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(w.geMortality.TextMatrix(3, 1), "");
        EXPECT_EQ(w.geMortality.TextMatrix(20, 2), "");
        EXPECT_EQ(w.geConfinement.TextMatrix(10, 1), "");
        // Enter in the last cell of a section adds no line.
        w.geReferrals.Row(5);
        w.geReferrals.Col(3);
        w.geReferrals.SetFocus();
        w.Type("1\r");
        EXPECT_EQ(w.geReferrals.Rows(), 6);
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MandatoryTest, AFailedSaveSaysWhyAndLeavesThePeriodsReportWhole) {
    // The saved report has a typed line; the next save fails part-way.
    Seed("INSERT INTO tbMedStatisticsReport VALUES ('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'B', "
         "'SAVED BEFORE', 1, 1, 1);"
         "CREATE TRIGGER stop_save BEFORE INSERT ON tbMedStatisticsReport WHEN NEW.TransType = 'F' "
         "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;");
    FromMainWindow([&](frmMandatory& w) {
        Period(w, DateTime::FromParts(2021, 10, 1), DateTime::FromParts(2021, 10, 31));
        desk.ExpectMsgBox("A previous record for Top 10 Procedures has already been generated for 10/01/2021 - "
                          "10/31/2021. Do you want to generate a new record?",
                          ui::vbYes, "MESSAGE");
        ASSERT_TRUE(w.cmdSearch.UserClick());
        desk.ExpectMsgBox(std::string(frmMandatory::kFailurePrefix) + "the disk is full", ui::vbOK, "MANDATORY REPORT");
        ASSERT_TRUE(w.cmdFront.UserClick());
        // Usable again: the buttons are back and the pointer is the arrow.
        EXPECT_TRUE(w.cmdFront.Enabled());
        EXPECT_TRUE(w.cmdSearch.Enabled());
        EXPECT_TRUE(w.cmdClose.Enabled());
        EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    });
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31"), "8");
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31", " AND Description = 'SAVED BEFORE'"), "1");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MandatoryTest, NoShowsTheSavedReportAndAWrongCountIsRefusedBeforeAnythingIsDeleted) {
    Seed("INSERT INTO tbMedStatisticsReport VALUES "
         "('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'B', 'MOTHER`S OPERATION', 4, 0, 1),"
         "('2021-10-01 00:00:00.000', '2021-10-31 00:00:00.000', 'I', 'NORMAL', 0, 2, 1);");
    FromMainWindow([&](frmMandatory& w) {
        Period(w, DateTime::FromParts(2021, 10, 1), DateTime::FromParts(2021, 10, 31));
        desk.ExpectMsgBox("A previous record for Top 10 Procedures has already been generated for 10/01/2021 - "
                          "10/31/2021. Do you want to generate a new record?",
                          ui::vbNo, "MESSAGE");
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(w.geSurgical.TextMatrix(1, 1), "MOTHER'S OPERATION");
        EXPECT_EQ(w.geSurgical.TextMatrix(1, 3), "");  // a saved 0 shows empty ...
        EXPECT_EQ(w.geObstetrical.TextMatrix(1, 2), "0"); // ... but for the obstetrical lines
        EXPECT_EQ(w.geSurgical.TextMatrix(2, 1), "");
        EXPECT_EQ(w.geNewborn.TextMatrix(1, 2), "1"); // October's newborns
        w.geSurgical.TextMatrix(1, 2, "7.5");
        desk.ExpectMsgBox("Please check the NHIP count of line 1 in \"2. Surgical Output - Top 10 Procedures\": "
                          "\"7.5\" is not a whole number of patients.",
                          ui::vbOK, "PLEASE CHECK");
        ASSERT_TRUE(w.cmdBack.UserClick());
        EXPECT_EQ(w.geSurgical.Row(), 1);
        EXPECT_EQ(w.geSurgical.Col(), 2);
    });
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31"), "9");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The sterilization lines are the section's two procedures: their descriptions are not typed, so what is
// shown, saved, printed and shown again on a reload is the same text; their counts are typed as ever.
TEST_F(MandatoryTest, TheSterilizationDescriptionsAreShownAsSavedAndCannotBeTypedOver) {
    const std::vector<std::string> procedures{"BILATERAL TUBAL LIGATION", "VASECTOMY"};
    std::string back;
    FromMainWindow([&](frmMandatory& w) {
        Period(w, DateTime::FromParts(2021, 10, 1), DateTime::FromParts(2021, 10, 31));
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_FALSE(w.geSterilization.UserEditCell(1, 1, "LAPAROSCOPIC LIGATION"));
        // Nor by typing in the cell.
        ASSERT_TRUE(w.geSterilization.UserEditCell(2, 2, "3"));
        w.geSterilization.Row(2);
        w.geSterilization.Col(1);
        w.geSterilization.SetFocus();
        w.Type("NO SCALPEL\r");
        EXPECT_EQ(Column(w.geSterilization, 1), procedures);
        EXPECT_EQ(Column(w.geSterilization, 2), (std::vector<std::string>{"", "3"}));
        ExpectViewer<print::frmView>("frmView", [&](print::frmView& v) {
            ASSERT_TRUE(v.Report) << v.LastFailure;
            back = PrintedText(*v.Report, "back");
        });
        ASSERT_TRUE(w.cmdBack.UserClick());
        // The period read again from what was saved shows the same lines.
        desk.ExpectMsgBox("A previous record for Top 10 Procedures has already been generated for 10/01/2021 - "
                          "10/31/2021. Do you want to generate a new record?",
                          ui::vbNo, "MESSAGE");
        ASSERT_TRUE(w.cmdSearch.UserClick());
        EXPECT_EQ(Column(w.geSterilization, 1), procedures);
        EXPECT_EQ(Column(w.geSterilization, 2), (std::vector<std::string>{"", "3"}));
        EXPECT_FALSE(w.geSterilization.UserEditCell(2, 1, "NO SCALPEL VASECTOMY"));
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31", " AND TransType = 'H' AND LineNumber = 1 AND Description = "
                                                     "'BILATERAL TUBAL LIGATION'"),
              "1");
    EXPECT_EQ(PeriodRows("2021-10-01", "2021-10-31", " AND TransType = 'H' AND LineNumber = 2 AND Description = "
                                                     "'VASECTOMY' AND NHIP = 3"),
              "1");
    EXPECT_EQ(back.find("SCALPEL"), std::string::npos) << back;
    EXPECT_EQ(back.find("LAPAROSCOPIC"), std::string::npos) << back;
}

TEST_F(MandatoryTest, AReversedPeriodIsRefused) {
    FromMainWindow([&](frmMandatory& w) {
        ASSERT_TRUE(w.dpStart.UserSetValue(DateTime::FromParts(2021, 10, 31)));
        ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2021, 10, 1)));
        // The focus cannot leave the picker for Search while the period is reversed.
        desk.ExpectMsgBox("Beginning date is greater than ending date.", ui::vbOK, "PLEASE CHECK");
        EXPECT_FALSE(w.cmdSearch.UserClick());
        EXPECT_FALSE(w.cmdFront.Enabled());
        EXPECT_EQ(w.geConfinement.TextMatrix(1, 1), "");
        // Search itself refuses a reversed period too (the keyboard's Enter on it, say).
        desk.ExpectMsgBox("Beginning date is greater than ending date.", ui::vbOK, "PLEASE CHECK");
        w.cmdSearch.Click();
        ASSERT_TRUE(w.dpEndDate.UserSetValue(DateTime::FromParts(2021, 10, 31)));
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace statisticstest
