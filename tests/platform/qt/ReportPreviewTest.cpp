#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>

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

class ReportPreviewTest : public qttest::QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        data.SetUp();
        qtui::InstallReportViewer();
        ui::ReportViewer::SetPrinter([this](ui::ReportViewer&) { ++printed; });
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
