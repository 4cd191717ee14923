// A report printed from its preview on the Qt desktop, as a clerk prints it: the preview is titled and the PDF
// named after what was printed, and the preview's Print, which closes the preview, does not hand the clerk's
// next Esc (pressed to leave a preview no longer there) to the window below, which unloads on Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "OnDesktop.h"
#include "platform/qt/ReportPreview.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/ReportViewer.h"
#include "print/frmView.h"
#include "reports/frmReportAllYear.h"

namespace {

namespace fs = std::filesystem;

class PrintedPreview : public testprogram::OnDesktop<reports::frmReportAllYear> {
protected:
    void SetUp() override {
        OnDesktop::SetUp();
        // tests/program/ -> the project's folder, where Reports/ is.
        print::frmView::SetProgramFolder(fs::path(__FILE__).parent_path().parent_path().parent_path().string());
        folder = fs::temp_directory_path() / ("printed-preview-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        qtui::InstallReportViewer({[this] { return folder.string(); }, [](const std::string&) {}});
        qt->FileHook = [this](const ui::FileDialogRequest& r, const QString&) -> std::optional<std::string> {
            offered.push_back(r.fileName);
            return (folder / r.fileName).string();
        };
        // No printer on the test machine: Print asks where to save the PDF (the hook above), as it does on a
        // clerk's machine without one.
        qt->PrinterHook = [](QPrinter&) { return false; };
    }
    void TearDown() override {
        ui::ReportViewer::SetPrinter(nullptr);
        qtui::FormWindow::SetCustomFactory(nullptr);
        print::frmView::SetProgramFolder("");
        OnDesktop::TearDown();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Esc as the clerk presses it in the window `w` (on whatever has the focus there).
    void Esc(qtui::FormWindow& w) {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        Key(w, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    static QPushButton* Button(qtui::FormWindow& w, const ui::CommandButton& b) {
        return qobject_cast<QPushButton*>(w.WidgetFor(b));
    }

    fs::path folder;
    std::vector<std::string> offered;
};

// "Aging Report ( All )", "&Generate Report", the preview's "&Print" (which prints, then closes the preview),
// then the Esc the clerk meant for the preview: the aging window stays; the Esc after that closes it.
TEST_F(PrintedPreview, TheEscAfterPrintReachesNothingAndTheNextEscClosesTheWindowBelow) {
    auto& w = Window();
    w.ReportType = 1;
    std::string caption;
    bool previewClosedByPrint = false, stayedAfterFirstEsc = false, closedBySecondEsc = false;
    qt->ModalHook = [&](ui::Form& shown) {
        qtui::FormWindow* drawn = Drawn(shown);
        if (!drawn) return;
        if (auto* preview = dynamic_cast<print::frmView*>(&shown)) {
            caption = drawn->windowTitle().toStdString();
            QPushButton* print = Button(*drawn, preview->cmdPrint);
            ASSERT_NE(print, nullptr);
            print->click();
            QCoreApplication::processEvents();
            previewClosedByPrint = !shown.IsLoaded();
            if (shown.IsLoaded()) shown.Unload();
            return;
        }
        ASSERT_EQ(&shown, &w);
        QPushButton* generate = Button(*drawn, w.buttons.cmdGenerate);
        ASSERT_NE(generate, nullptr);
        generate->click(); // the preview opens, prints and closes within the click
        QCoreApplication::processEvents();
        EXPECT_TRUE(qt->HoldsNextEsc());
        Esc(*drawn);
        stayedAfterFirstEsc = w.IsLoaded() && w.Visible();
        EXPECT_FALSE(qt->HoldsNextEsc()) << "only one Esc is held";
        if (stayedAfterFirstEsc) {
            Esc(*drawn);
            closedBySecondEsc = !w.IsLoaded();
        }
        if (w.IsLoaded()) w.Unload();
    };
    answers = {QMessageBox::Ok}; // "The report was saved as a PDF file: ..."
    w.Show(ui::vbModal);
    qt->ModalHook = nullptr;

    EXPECT_TRUE(previewClosedByPrint);
    EXPECT_TRUE(stayedAfterFirstEsc) << "the Esc meant for the preview closed the aging report's window";
    EXPECT_TRUE(closedBySecondEsc) << "the clerk's next Esc closes the window as before";
    // The preview and the PDF say what was printed: the report's own title, not "Form1" nor its file.
    EXPECT_EQ(caption, "PHILHEALTH AGING REPORT BY YEAR");
    ASSERT_EQ(offered.size(), 1u);
    // ... and the PDF names the year reported (the window opens on this year), so that one year's file is told
    // from another's.
    EXPECT_EQ(offered[0], "PHILHEALTH AGING REPORT BY YEAR " + std::to_string(rt::Today().Year()) + ".pdf");
    EXPECT_TRUE(fs::exists(folder / offered[0]));
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().text.find("saved as a PDF"), std::string::npos) << boxes.back().text;
}

// A print that leaves the preview open (the viewer's own print button, or a print the clerk cancels) holds no
// Esc: the Esc that follows closes the preview, and the one after it the window below.
TEST_F(PrintedPreview, APrintThatLeavesThePreviewOpenHoldsNoEsc) {
    auto& w = Window();
    w.ReportType = 1;
    bool previewClosedByEsc = false, belowClosedByEsc = false;
    qt->ModalHook = [&](ui::Form& shown) {
        qtui::FormWindow* drawn = Drawn(shown);
        if (!drawn) return;
        if (auto* preview = dynamic_cast<print::frmView*>(&shown)) {
            (void)preview;
            auto* viewer = dynamic_cast<qtui::ReportPreview*>(drawn->WidgetFor(preview->CRViewer1));
            ASSERT_NE(viewer, nullptr);
            QAction* print = viewer->findChild<QAction*>(QStringLiteral("printButton"));
            ASSERT_NE(print, nullptr);
            print->trigger();
            QCoreApplication::processEvents();
            EXPECT_TRUE(shown.IsLoaded()) << "the viewer's own print leaves the preview open";
            EXPECT_FALSE(qt->HoldsNextEsc());
            Esc(*drawn);
            previewClosedByEsc = !shown.IsLoaded();
            if (shown.IsLoaded()) shown.Unload();
            return;
        }
        QPushButton* generate = Button(*drawn, w.buttons.cmdGenerate);
        ASSERT_NE(generate, nullptr);
        generate->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(qt->HoldsNextEsc());
        Esc(*drawn);
        belowClosedByEsc = !w.IsLoaded();
        if (w.IsLoaded()) w.Unload();
    };
    answers = {QMessageBox::Ok};
    w.Show(ui::vbModal);
    qt->ModalHook = nullptr;
    EXPECT_TRUE(previewClosedByEsc);
    EXPECT_TRUE(belowClosedByEsc);
}

} // namespace
