// A report printed from its preview on the Qt desktop, as a clerk prints it: the preview is titled and the PDF
// named after what was printed, and the preview's Print, which closes the preview, does not hand the clerk's
// next Esc (pressed to leave a preview no longer there) to the window below, which unloads on Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "OnDesktop.h"
#include "platform/qt/ReportPreview.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/ReportViewer.h"
#include "print/frmView.h"
#include "platform/runtime/Text.h"
#include "reports/frmReportAllYear.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace {

namespace fs = std::filesystem;

// A window whose prints open the preview, on the Qt desktop of a machine without a printer.
template <class W> class PreviewFixture : public testprogram::OnDesktop<W> {
protected:
    using Base = testprogram::OnDesktop<W>;
    using Base::qt;
    void SetUp() override {
        Base::SetUp();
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
        Base::TearDown();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Esc as the clerk presses it in the window `w` (on whatever has the focus there).
    void Esc(qtui::FormWindow& w) {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        Base::Key(w, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    static QPushButton* Button(qtui::FormWindow& w, const ui::CommandButton& b) {
        return qobject_cast<QPushButton*>(w.WidgetFor(b));
    }

    fs::path folder;
    std::vector<std::string> offered;
};

class PrintedPreview : public PreviewFixture<reports::frmReportAllYear> {};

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

// Claim Form 4 of the In-Patient list's claim, from the main window: the clerk clicks the preview's "&Print"
// and answers the PDF's message with Enter; the preview, closed by its print, holds the Esc the clerk then
// presses for it, which must not reach the main window's "Are you sure to close the Medicare program?". The
// Esc after that asks it (answered No: the program stays).
class PrintedFromTheMainWindow : public PreviewFixture<shell::frmMedicare> {};

TEST_F(PrintedFromTheMainWindow, ClaimFormFoursPrintHoldsTheEscMeantForItsPreview) {
    app::Shared().UserValidated = true;
    shell::RegisterWindows();
    shell::UserSettings().Load_UserSetting();
    shell::frmMedicare& m = Window();
    m.Show();
    qtui::FormWindow& main = *qt->WindowOf(m);
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    // The clerk finds the admission on the In-Patient list by keys and clicks its row.
    QTest::keyClick(&main, Qt::Key_1, Qt::AltModifier);
    QTest::qWait(250);
    QTest::keyClicks(QApplication::focusWidget(), "O'BRIEN");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(250);
    ui::ListGrid& list = m.flexMSHList(0);
    int row = -1;
    for (int r = 1; r < list.Rows(); ++r)
        if (rt::Trim(list.TextMatrix(r, 4)) == "24000123") row = r;
    ASSERT_GT(row, 0);
    auto* table = qobject_cast<QAbstractItemView*>(main.WidgetFor(list));
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row - 1, 0)).center());
    QTest::qWait(250);

    // The PDF's message answered as the clerk answers it: Enter.
    qt->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
        boxes.push_back({box.text().toStdString(), QMessageBox::NoButton});
        QTest::keyClick(&box, Qt::Key_Return);
        return box.defaultButton() ? box.defaultButton() : box.button(QMessageBox::Ok);
    };
    std::string caption;
    bool closedByPrint = false;
    qt->ModalHook = [&](ui::Form& shown) {
        qtui::FormWindow* drawn = Drawn(shown);
        if (!drawn) return;
        auto* preview = dynamic_cast<print::frmView*>(&shown);
        ASSERT_NE(preview, nullptr) << shown.Name();
        caption = drawn->windowTitle().toStdString();
        QPushButton* print = Button(*drawn, preview->cmdPrint);
        ASSERT_NE(print, nullptr);
        QTest::mouseClick(print, Qt::LeftButton);
        QCoreApplication::processEvents();
        closedByPrint = !shown.IsLoaded() || !shown.Visible();
        if (shown.IsLoaded()) shown.Unload();
    };
    ASSERT_TRUE(m.mnuCF4Page1.UserClick());
    qt->ModalHook = nullptr;
    EXPECT_EQ(caption, "Claim Form 4 - Page 1");
    EXPECT_TRUE(closedByPrint);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(fs::exists(folder / offered[0]));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("saved as a PDF"), std::string::npos) << boxes[0].text;

    // The Esc meant for the preview reaches nothing.
    Esc(main);
    EXPECT_EQ(boxes.size(), 1u) << boxes.back().text;
    EXPECT_TRUE(m.IsLoaded() && m.Visible());
    // The next one asks whether to close the program; No keeps it.
    answers = {QMessageBox::No};
    qt->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
        boxes.push_back({box.text().toStdString(), QMessageBox::NoButton});
        auto answer = answers.front();
        answers.erase(answers.begin());
        return box.button(answer);
    };
    Esc(main);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Are you sure to close the Medicare program?");
    EXPECT_TRUE(m.IsLoaded() && m.Visible());
}

} // namespace
