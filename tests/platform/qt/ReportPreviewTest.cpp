#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include "platform/qt/QtFixture.h"
#include "platform/qt/ReportPreview.h"
#include "platform/report/ReportFixture.h"
#include "platform/ui/ReportViewer.h"

namespace {

class frmPreviewHost : public ui::Form {
public:
    frmPreviewHost() : ui::Form("frmPreviewHost") {
        Caption("Statement");
        Width(9000);
        Height(7000);
        CRViewer1.Move(0, 0, 9000, 6500);
    }
    ui::ReportViewer CRViewer1{*this, "CRViewer1"};
};

// The main viewer's shape: the viewer fills the window, and the window has a print button of its own.
class frmViewerWithPrint : public ui::Form {
public:
    frmViewerWithPrint() : ui::Form("frmViewerWithPrint") {
        Caption("Statement");
        Width(9000);
        Height(7000);
        CRViewer1.Move(0, 0, 9000, 6500);
        cmdPrint.Caption("&Print");
        cmdPrint.Move(7800, 60, 1095, 345);
    }
    ui::ReportViewer CRViewer1{*this, "CRViewer1"};
    ui::CommandButton cmdPrint{*this, "cmdPrint"};
};

class ReportPreviewTest : public qttest::QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        data.SetUp();
        qtui::InstallReportViewer();
        ui::ReportViewer::SetPrinter([this](ui::ReportViewer&) {
            ++printed;
            return true;
        });
    }
    void TearDown() override {
        ui::ReportViewer::SetPrinter(nullptr);
        QtFixture::TearDown();
        data.TearDown();
    }
    // The fixture of the engine's tests, for its data and definitions.
    struct Data : reporttest::ReportFixture {
        void SetUp() override { ReportFixture::SetUp(); }
        void TearDown() override { ReportFixture::TearDown(); }
        void TestBody() override {}
        using ReportFixture::conn;
        using ReportFixture::Open;
    } data;
    int printed = 0;
};

TEST_F(ReportPreviewTest, ShowsThePagesAndPrintsFromItsOwnButton) {
    for (int i = 0; i < 120; ++i)
        data.conn->Execute("insert into Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount) values "
                           "('24000123', 'ZZ', 'EXTRA " +
                           std::to_string(i) + "', 1)");
    auto r = data.Open(reporttest::kBills);
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    auto& f = ui::Forms::Get<frmPreviewHost>();
    f.Show();
    f.CRViewer1.ReportSource(r.get());
    f.CRViewer1.ViewReport();
    auto* preview = dynamic_cast<qtui::ReportPreview*>(Window(f).WidgetFor(f.CRViewer1));
    ASSERT_NE(preview, nullptr);
    ASSERT_GE(preview->PageCount(), 2);
    EXPECT_EQ(preview->PageNumber(), 1);
    preview->ShowPage(99);
    EXPECT_EQ(preview->PageNumber(), preview->PageCount());
    preview->ShowPage(0);
    EXPECT_EQ(preview->PageNumber(), 1);
    preview->SetZoom(1.5);
    EXPECT_DOUBLE_EQ(preview->Zoom(), 1.5);

    int asked = 0;
    f.CRViewer1.PrintButtonClicked = [&](bool& useDefault) {
        ++asked;
        useDefault = asked == 1; // the second press is refused by the window
    };
    QAction* print = preview->findChild<QAction*>("printButton");
    ASSERT_NE(print, nullptr);
    print->trigger();
    print->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(printed, 1);
    QImage shot = preview->grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

// A preview whose form is unloaded stops reading it at once: its widget may be deleted later, after the
// form, and then must not reach the form again.
TEST_F(ReportPreviewTest, AnUnloadedFormsPreviewNoLongerReadsIt) {
    auto r = data.Open(reporttest::kBills);
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    auto& f = ui::Forms::Get<frmPreviewHost>();
    f.Show();
    f.CRViewer1.ReportSource(r.get());
    f.CRViewer1.ViewReport();
    QPointer<qtui::ReportPreview> preview = dynamic_cast<qtui::ReportPreview*>(Window(f).WidgetFor(f.CRViewer1));
    ASSERT_FALSE(preview.isNull());
    EXPECT_TRUE(preview->ReadsItsViewer());
    ASSERT_TRUE(f.Unload());
    if (preview) {
        EXPECT_FALSE(preview->ReadsItsViewer()) << "the preview still reads the unloaded form";
        preview->Reload(); // reads nothing of the form
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The preview opens its window as large as the screen allows, with the page at the window's width, and
// shows one "Print": its own, or only its printer where the window has a Print button.
TEST_F(ReportPreviewTest, OpensLargeFittedToWidthWithOnePrintButton) {
    auto r = data.Open(reporttest::kBills);
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    auto check = [&](ui::Form& f, ui::ReportViewer& viewer, bool ownButton) {
        f.Show();
        viewer.ReportSource(r.get());
        viewer.ViewReport();
        QCoreApplication::processEvents();
        auto* preview = dynamic_cast<qtui::ReportPreview*>(Window(f).WidgetFor(viewer));
        ASSERT_NE(preview, nullptr);
        const QRect free = Window(f).screen()->availableGeometry();
        EXPECT_GT(Window(f).width(), 600) << "the window grew from its 600 pixels";
        EXPECT_LE(Window(f).width(), free.width());
        EXPECT_TRUE(preview->FittedToWidth());
        auto* scroll = preview->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << "no sideways scrolling";
        EXPECT_GT(scroll->widget()->width(), scroll->viewport()->width() * 3 / 4)
            << "the page fills the width";
        auto* print = preview->findChild<QAction*>("printButton");
        ASSERT_NE(print, nullptr);
        auto* button = qobject_cast<QToolButton*>(preview->findChild<QToolBar*>()->widgetForAction(print));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolButtonStyle(),
                  ownButton ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        EXPECT_FALSE(print->icon().isNull());
        // A chosen zoom stays until the page width is asked for again.
        preview->SetZoom(0.5);
        EXPECT_FALSE(preview->FittedToWidth());
        EXPECT_DOUBLE_EQ(preview->Zoom(), 0.5);
        preview->FitWidth();
        EXPECT_TRUE(preview->FittedToWidth());
        EXPECT_GT(preview->Zoom(), 0.5);
        viewer.ReportSource(nullptr);
        f.Unload();
    };
    auto& plain = ui::Forms::Get<frmPreviewHost>();
    check(plain, plain.CRViewer1, false);
    auto& withPrint = ui::Forms::Get<frmViewerWithPrint>();
    check(withPrint, withPrint.CRViewer1, true);
}

// A preview grown to the screen keeps its frame on it: with the frame known, the window fills the free area
// inside it; before the window manager has told the frame, room is kept for a title bar and borders.
TEST(PreviewWindowGeometry, KeepsTheTitleBarAndBordersOnTheScreen) {
    struct Case {
        QRect free;
        QMargins frame;
        QRect expected;
    } cases[] = {
        {QRect(0, 0, 1366, 768), QMargins(4, 28, 4, 4), QRect(4, 28, 1358, 736)},
        {QRect(0, 0, 1366, 768), QMargins(), QRect(8, 32, 1350, 728)},
        {QRect(0, 24, 1920, 1056), QMargins(), QRect(8, 56, 1904, 1016)}, // a panel along the top
        {QRect(1366, 0, 1280, 1024), QMargins(1, 1, 1, 1), QRect(1367, 1, 1278, 1022)},
    };
    for (const auto& c : cases) {
        const QRect got = qtui::PreviewWindowGeometry(c.free, c.frame);
        EXPECT_EQ(got, c.expected);
        const QMargins frame = c.frame.isNull() ? QMargins(8, 32, 8, 8) : c.frame;
        EXPECT_TRUE(c.free.contains(got.marginsAdded(frame))) << "the frame lies on the screen";
        EXPECT_GE(got.top() - frame.top(), c.free.top()) << "the title bar is not above the top";
    }
}

// The preview's window, grown, lies inside the screen's free area with its frame.
TEST_F(ReportPreviewTest, TheGrownWindowLiesInsideTheScreen) {
    auto r = data.Open(reporttest::kBills);
    r->ParameterFields().Item(1).AddCurrentValue(rt::Value("24000123"));
    auto& f = ui::Forms::Get<frmPreviewHost>();
    f.Show();
    f.CRViewer1.ReportSource(r.get());
    f.CRViewer1.ViewReport();
    QCoreApplication::processEvents();
    const QRect free = Window(f).screen()->availableGeometry();
    EXPECT_TRUE(free.contains(Window(f).frameGeometry())) << "frame " << Window(f).frameGeometry().top();
    EXPECT_GT(Window(f).geometry().top(), free.top()) << "room for the title bar";
    EXPECT_GT(Window(f).width(), 600);
    f.CRViewer1.ReportSource(nullptr);
    f.Unload();
}

TEST_F(ReportPreviewTest, AReportThatFailsShowsWhy) {
    auto r = data.Open("table T Medicare.dbo.NoSuchTable\nquery\nselect * from {table T}\nend query\n"
                       "section detail height=10\n  field X w=10\n");
    auto& f = ui::Forms::Get<frmPreviewHost>();
    f.Show();
    f.CRViewer1.ReportSource(r.get());
    f.CRViewer1.ViewReport();
    auto* preview = dynamic_cast<qtui::ReportPreview*>(Window(f).WidgetFor(f.CRViewer1));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PageCount(), 0);
    EXPECT_TRUE(preview->Message().contains("cannot be read")) << preview->Message().toStdString();
}

} // namespace
