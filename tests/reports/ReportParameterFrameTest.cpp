// The common frame of the report parameter windows, on a window of the frame's own kind: a period, the
// member types with "View All Member Type", the description frame and a generate step that fills a
// work table and shows a report.
#include <gtest/gtest.h>

#include "app/Shared.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "print/frmView2.h"
#include "reports/ReportParameterFrame.h"
#include "reports/ReportFixture.h"
#include "platform/runtime/Convert.h"

namespace {

using reports::ReportParameterFrame;

// A small report window put together from the frame's blocks, so the tests reach the shared
// behaviour without a real report's details. Loading reads the description, fills the member types
// and starts the period. A click on Generate checks the period, runs the optional Statement, then
// hands the choices to frmView2. Tests set Statement and DescriptionType from outside and read
// Shown to learn how far a run got.
class frmProbeReport : public ReportParameterFrame {
public:
    frmProbeReport() : ReportParameterFrame("frmProbeReport") {
        Caption("Probe Report");
        Move(0, 0, 4000, 5000);
        buttons.cmdGenerate.Caption("&Generate Report");
        buttons.cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    }

    // The blocks are built on the window before the constructor's body runs, which is why the body
    // can already set up buttons.cmdGenerate.
    reports::PeriodBlock period{*this};
    reports::ViewAllTypeBlock type{*this};
    reports::GenerateBlock buttons{*this};

    std::string Statement; // the fill, when the report has one
    // Counts the runs that went through to the end; a refused period or a failed fill leaves it
    // unchanged.
    int Shown = 0;

    void Form_Load() override {
        // The two window heights: 3000 while descriptions are switched off, 5000 when there is
        // room to make for the description frame.
        LoadDescription(buttons, 3000, 5000);
        type.Fill();
        period.Start();
    }
    void cmdGenerate_Click() {
        // Checked outside Generate, so a wrong period ends the click before any fill or viewer;
        // IsSound gives the message itself.
        if (!period.IsSound()) return;
        // Generate wraps the step: hourglass and disabled buttons while it runs, both restored
        // afterwards, and an error thrown inside turned into a message.
        Generate(buttons, [this] {
            if (!Statement.empty()) Fill(Statement);
            // The 12 becomes the viewer's WhatReport. The lambda sets the remaining values before
            // the viewer is shown.
            ShowReport<print::frmView2>(12, [this](print::frmView2& v) {
                v.StartDate = period.StartText();
                v.EndDate = period.EndText();
                v.MedicType = type.Number();
            });
            ++Shown;
        });
    }
};

class ReportFrameTest : public reportstest::ReportFixture<frmProbeReport> {};

TEST(ReportFrameTexts, DatesAndArgumentsAsTheServerTakesThem) {
    // The time of day, 14:02, is dropped, and month and day are padded to two digits.
    EXPECT_EQ(ReportParameterFrame::DateText(rt::DateTime::FromParts(2024, 3, 5, 14, 2)), "03/05/2024");
    // A quote inside a value is doubled so that it does not end the SQL text early, and an empty
    // value keeps its place as ''.
    EXPECT_EQ(ReportParameterFrame::Arguments({"03/01/2024", "O'NEIL", ""}), "'03/01/2024','O''NEIL',''");
}

TEST_F(ReportFrameTest, TheDescriptionIsReadOnlyWhenTheSettingIsOn) {
    Seed("INSERT INTO tbReportsDescription (ReportID, Name, Description) VALUES (9142, 'Aging - By Year', "
         "'Unpaid claims by year of discharge')");
    auto& w = Window();
    w.DescriptionType = 9142;
    app::Shared().isAllowShowReportDescription = false; // a hospital that shows no descriptions, then the demo
    w.Load();
    EXPECT_EQ(w.Height(), 3000);
    EXPECT_FALSE(w.buttons.frmDescription.Visible());
    EXPECT_EQ(w.buttons.frmDescription.Caption(), "Report Name");
    // The setting and the number are read on loading, so each change needs an Unload and a new
    // Load to take effect.
    w.Unload();

    app::Shared().isAllowShowReportDescription = true;
    w.Load();
    EXPECT_EQ(w.Height(), 5000);
    EXPECT_TRUE(w.buttons.frmDescription.Visible());
    EXPECT_EQ(w.buttons.frmDescription.Caption(), "Aging - By Year");
    EXPECT_EQ(w.buttons.txtDescription.Text(), "Unpaid claims by year of discharge");
    w.Unload();
    // The number stays for the next opener that does not set it; a report without a row keeps the frame's
    // own caption and shows no text (never the look-up's "0").
    EXPECT_EQ(w.DescriptionType, 9142);
    w.DescriptionType = 9999;
    w.Load();
    EXPECT_EQ(w.buttons.frmDescription.Caption(), "Report Name");
    EXPECT_EQ(w.buttons.txtDescription.Text(), "");
}

// The name and the description are each shown whole, a "-" in either included (the demo's own
// "Deductions/Claims Detailed - In-Patient" with "in-patient" in its description).
TEST_F(ReportFrameTest, TheNameAndTheDescriptionAreShownWholeDashesAndAll) {
    Seed("INSERT INTO tbReportsDescription (ReportID, Name, Description) VALUES "
         "(9150, 'Deductions/Claims Detailed - In-Patient', 'The insurer''s deductions of each in-patient claim'), "
         "(9151, 'Daily Census', 'Out-patients seen on the day'), "
         "(9152, NULL, 'Unpaid claims'), "
         "(9153, 'Aging - By Year', NULL), "
         "(9154, '0', '0')");
    // Name and description fall back separately: 9152 has no name and keeps the frame's caption
    // but shows its text, while 9153 shows its name over an empty text. 9999 has no row at all and
    // gets both fallbacks.
    struct Case {
        int16_t report;
        const char* caption;
        const char* text;
    } cases[] = {
        {9150, "Deductions/Claims Detailed - In-Patient", "The insurer's deductions of each in-patient claim"},
        {9151, "Daily Census", "Out-patients seen on the day"},
        {9152, "Report Name", "Unpaid claims"},
        {9153, "Aging - By Year", ""},
        {9154, "0", "0"}, // stored texts are shown as stored
        {9999, "Report Name", ""},
    };
    app::Shared().isAllowShowReportDescription = true;
    auto& w = Window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        w.DescriptionType = c.report;
        w.Load();
        EXPECT_EQ(w.buttons.frmDescription.Caption(), c.caption);
        EXPECT_EQ(w.buttons.txtDescription.Text(), c.text);
        w.Unload();
    }
}

TEST_F(ReportFrameTest, TheMemberTypeIsPickedNeverTyped) {
    auto& w = Window();
    w.Load();
    ASSERT_EQ(w.type.cmbType.ListCount(), 7);
    EXPECT_EQ(w.type.cmbType.List(0), "SSS");
    EXPECT_EQ(w.type.cmbType.List(6), "SELF-EMPLOYED");
    // Loading already selects the first row, so a report run without a pick goes out for type "1".
    EXPECT_EQ(ReportParameterFrame::MemberTypeNumber(w.type.cmbType), "1");
    w.Show();
    ASSERT_TRUE(w.type.cmbType.UserSelect(4));
    // The number is one more than the row in this list: row 4 gives "5".
    EXPECT_EQ(ReportParameterFrame::MemberTypeNumber(w.type.cmbType), "5");
    EXPECT_EQ(ReportParameterFrame::MemberTypeName(w.type.cmbType), "SSS-RETIREE");
    // Neither keystrokes nor a text set as a whole may change the pick, even when the text names a
    // type in the list; row 4 stays selected.
    w.Type("GSIS");
    EXPECT_FALSE(w.type.cmbType.UserSetText("GSIS"));
    EXPECT_EQ(w.type.cmbType.ListIndex(), 4);
    EXPECT_EQ(w.type.cmbType.Text(), "SSS-RETIREE");
}

TEST_F(ReportFrameTest, ViewAllLocksTheMemberType) {
    auto& w = Window();
    w.Show();
    // A click toggles the box. Ticked, it disables the whole frame around the list, so a selection
    // is refused; the second click opens it again.
    ASSERT_TRUE(w.type.chkViewAll.UserClick());
    EXPECT_FALSE(w.type.Frame.Enabled());
    EXPECT_FALSE(w.type.cmbType.UserSelect(2));
    ASSERT_TRUE(w.type.chkViewAll.UserClick());
    EXPECT_TRUE(w.type.Frame.Enabled());
    EXPECT_TRUE(w.type.cmbType.UserSelect(2));
}

TEST_F(ReportFrameTest, ThePeriodStartsTodayAndTakesNoLaterDay) {
    auto& w = Window();
    w.Show();
    const auto today = rt::Today();
    EXPECT_EQ(w.period.dpStart.Value(), today);
    EXPECT_EQ(w.period.dpEnd.Value(), today);
    // The refused date must also leave the old value in place, not merely return false.
    EXPECT_FALSE(w.period.dpEnd.UserSetValue(today.AddDays(1)));
    EXPECT_EQ(w.period.dpEnd.Value(), today);
}

TEST_F(ReportFrameTest, APeriodThatEndsBeforeItStartsGetsAMessageAndNoReport) {
    auto& w = Window();
    w.Show();
    ASSERT_TRUE(w.period.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 31)));
    // Each picker accepts its date by itself, although 31 March to 1 March is no period. The pair
    // is judged when Generate is clicked.
    ASSERT_TRUE(w.period.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 1)));
    desk.ExpectMsgBox(ReportParameterFrame::kPeriodMessage, ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    EXPECT_EQ(w.Shown, 0);
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_TRUE(desk.Done());
}

TEST_F(ReportFrameTest, GenerateHandsTheReportToTheViewerAndCanRunAgain) {
    auto& w = Window();
    w.Show();
    ASSERT_TRUE(w.period.dpStart.UserSetValue(rt::DateTime::FromParts(2024, 3, 1)));
    ASSERT_TRUE(w.period.dpEnd.UserSetValue(rt::DateTime::FromParts(2024, 3, 31)));
    // While the work table fills: the hourglass, and no second click.
    int pointer = -1;
    bool buttonsOff = false;
    // The procedure holds references to this test's variables and to the window, so it has to be
    // unregistered before the test ends. It stays until after the second click, because Statement
    // is still set and runs it again.
    db::RegisterProcedure("MedicRep_ProbeFill", [&](db::Engine&, const db::ProcArgs&) -> db::Recordset {
        pointer = ui::desktop().MousePointer();
        buttonsOff = !w.buttons.cmdGenerate.Enabled() && !w.buttons.cmdClose.Enabled();
        return {};
    });
    w.Statement = "MedicRep_ProbeFill 'CLERK'";
    ExpectViewer<print::frmView2>("frmView2", [&](print::frmView2& v) {
        // The buttons stay off beyond the fill, for as long as the viewer is open.
        EXPECT_FALSE(w.buttons.cmdGenerate.Enabled());
        EXPECT_EQ(v.WhatReport, 12);
        EXPECT_EQ(v.StartDate, "03/01/2024");
        EXPECT_EQ(v.EndDate, "03/31/2024");
        EXPECT_EQ(v.MedicType, "1");
    });
    w.buttons.cmdGenerate.UserClick();
    EXPECT_EQ(pointer, ui::vbHourglass);
    EXPECT_TRUE(buttonsOff);
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(w.buttons.cmdGenerate.Enabled());

    // Again with another member type, the window still open.
    ASSERT_TRUE(w.type.cmbType.UserSelect(1));
    ExpectViewer<print::frmView2>("frmView2", [](print::frmView2& v) { EXPECT_EQ(v.MedicType, "2"); });
    w.buttons.cmdGenerate.UserClick();
    db::UnregisterProcedure("MedicRep_ProbeFill");
    EXPECT_EQ(w.Shown, 2);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done());
}

TEST_F(ReportFrameTest, AFailedFillIsSaidAndLeavesNoHalfOfItsRows) {
    // A fill that writes a row, then fails: the row goes with it.
    db::RegisterProcedure("MedicRep_ProbeFill", [](db::Engine& e, const db::ProcArgs&) -> db::Recordset {
        // Written before the throw, so there is something to undo. The count of 0 for report 4242
        // at the end proves that the row was taken back and the failure not just announced.
        e.Exec("INSERT INTO main.tbReportsDescription (ReportID, Name, Description) VALUES (4242, 'x', 'y')");
        throw db::Error("the work table is locked", "MedicRep_ProbeFill");
    });
    auto& w = Window();
    w.Statement = "MedicRep_ProbeFill '03/01/2024','03/31/2024','CLERK'";
    w.Show();
    desk.ExpectMsgBox(std::string(ReportParameterFrame::kFailurePrefix) + "the work table is locked", ui::vbOK);
    w.buttons.cmdGenerate.UserClick();
    db::UnregisterProcedure("MedicRep_ProbeFill");
    EXPECT_TRUE(desk.Done());
    // The error leaves the step at the fill, so neither the viewer nor the counter behind it is
    // reached.
    EXPECT_EQ(w.Shown, 0);
    EXPECT_TRUE(desk.ModalShown().empty());
    EXPECT_EQ(ui::desktop().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(w.buttons.cmdGenerate.Enabled());
    EXPECT_TRUE(w.buttons.cmdClose.Enabled());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbReportsDescription WHERE ReportID = 4242"), "0");
}

TEST_F(ReportFrameTest, EscAndCloseUnloadTheWindow) {
    auto& w = Window();
    w.Show();
    w.PressKey(ui::vbKeyEscape);
    EXPECT_FALSE(w.IsLoaded());
    // An unloaded window can be shown again, which lets the Close button be tried on the same one
    // after Esc.
    w.Show();
    w.buttons.cmdClose.UserClick();
    EXPECT_FALSE(w.IsLoaded());
}

} // namespace
