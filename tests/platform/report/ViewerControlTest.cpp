/*
 * Tests the report viewer control on a form, without a real screen or printer. A report is
 * assigned as the source, viewed and printed, either directly by code or through the print button,
 * which raises an event first. The printer is a callback shared by all viewers, whose answer
 * decides whether a print counts. Since that callback and the forms outlast a single test, they
 * are reset before and after each one.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/ScriptedDesktop.h"

namespace {

// The smallest form that can hold a viewer; the control registers itself with the form passed to
// its constructor.
class frmViewerHost : public ui::Form {
public:
    frmViewerHost() : ui::Form("frmViewerHost") { Caption("Form1"); }
    ui::ReportViewer CRViewer1{*this, "CRViewer1"};
};

class ViewerControl : public reporttest::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        ui::Forms::Reset();
        ui::ReportViewer::SetPrinter(nullptr);
    }
    void TearDown() override {
        // The callback set by a test may refer to that test's local variables, which are gone by
        // now, so it must not stay installed.
        ui::ReportViewer::SetPrinter(nullptr);
        ui::Forms::Reset();
        ReportFixture::TearDown();
    }
    ui::ScriptedDesktop desk;
};

TEST_F(ViewerControl, ShowsAndPrintsItsReportSource) {
    auto r = Open(reporttest::kBills);
    auto& f = ui::Forms::Get<frmViewerHost>();
    auto& v = f.CRViewer1;
    EXPECT_EQ(v.Kind(), ui::ControlKind::Custom);
    // Without a source there is nothing to show or print, and both calls throw rather than do
    // nothing.
    EXPECT_THROW(v.ViewReport(), ui::Error);
    EXPECT_THROW((void)v.PrintReport(), ui::Error);
    v.ReportSource(r.get());
    EXPECT_EQ(v.ReportSource(), r.get());
    v.ViewReport();
    EXPECT_TRUE(v.Viewed());
    std::vector<report::Report*> printed;
    bool confirm = true; // what the person does in the print dialog
    // Stands in for the print dialog: it records which report was asked for and answers with
    // confirm. That variable is captured by reference, so changing it later changes the answer
    // without installing the callback again.
    ui::ReportViewer::SetPrinter([&](ui::ReportViewer& x) {
        printed.push_back(x.ReportSource());
        return confirm;
    });
    EXPECT_TRUE(v.PrintReport());
    EXPECT_EQ(v.PrintCount(), 1);
    EXPECT_EQ(printed, std::vector<report::Report*>{r.get()});
    // a cancelled print is asked for but is no print
    confirm = false;
    EXPECT_FALSE(v.PrintReport());
    EXPECT_EQ(v.PrintCount(), 1);
    // The callback ran for the cancelled print too, so it has seen 2 requests while the control
    // counts 1 print.
    EXPECT_EQ(printed.size(), 2u);
}

TEST_F(ViewerControl, ThePrintButtonAsksTheWindowFirst) {
    auto r = Open(reporttest::kBills);
    auto& f = ui::Forms::Get<frmViewerHost>();
    f.Show();
    auto& v = f.CRViewer1;
    v.ReportSource(r.get());
    v.ViewReport();
    int raised = 0;
    bool stop = false;
    // The flag arrives as true, and a handler that sets it to false takes over from the built-in
    // printing. The handler runs before the print dialog is asked.
    v.PrintButtonClicked = [&](bool& useDefault) {
        ++raised;
        EXPECT_TRUE(useDefault);
        if (stop) useDefault = false;
    };
    // No printer callback is installed here, and the print still succeeds and is counted.
    EXPECT_TRUE(v.UserPrintButton());
    EXPECT_EQ(v.PrintCount(), 1);
    // the person cancels the print dialog: the button answers that nothing printed
    ui::ReportViewer::SetPrinter([](ui::ReportViewer&) { return false; });
    EXPECT_FALSE(v.UserPrintButton());
    EXPECT_EQ(v.PrintCount(), 1);
    ui::ReportViewer::SetPrinter(nullptr);
    // The window now declines. The event is raised a third time, but the flag comes back false and
    // the count stays at 1.
    stop = true;
    EXPECT_FALSE(v.UserPrintButton());
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(v.PrintCount(), 1);
    // a viewer that cannot be used prints nothing and raises nothing
    stop = false;
    v.Enabled(false);
    EXPECT_FALSE(v.UserPrintButton());
    EXPECT_EQ(raised, 3);
}

TEST_F(ViewerControl, DisplayOptionsAreKeptByNumber) {
    auto& v = ui::Forms::Get<frmViewerHost>().CRViewer1;
    // The group tree starts switched on, while an option that was never set, here 365, reads as
    // false.
    EXPECT_TRUE(v.Option(ui::ReportViewer::DisplayGroupTree));
    EXPECT_FALSE(v.Option(365));
    v.Option(365, true);
    v.Option(257, true);
    // The named constant and the plain number address the same setting: clearing 251 turns off the
    // group tree that was on above.
    v.Option(251, false);
    EXPECT_TRUE(v.Option(365));
    EXPECT_TRUE(v.Option(ui::ReportViewer::DisplayToolbar));
    EXPECT_FALSE(v.Option(ui::ReportViewer::DisplayGroupTree));
}

} // namespace
