// The program as a clerk meets it: started the way main() starts it, on the Qt desktop (offscreen), over a
// fresh data folder seeded with the demo hospital. The clerk signs in, opens a claim in the entry window
// from the main window's Computed list and prints its Claim Form 2; the PDF that comes out holds the
// claim and its tracking-number barcode.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "Program.h"
#include "ProgramApplication.h"
#include "app/Shared.h"
#include "app/UserConfig.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/ReportPreview.h"
#include "suite/CurrentUser.h"
#include "suite/frmLogin.h"
#include "platform/ui/ReportViewer.h"
#include "platform/ui/Ui.h"
#include "print/ClaimForm2.h"
#include "print/frmViewForm2.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/Command.h"
#include "support/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// Filled by position in the message hook, text first and then title; both are strings, so swapping
// the two members would still compile and would mix them up.
struct MessageSeen {
    std::string text, title;
};

// Drives the program through hooks: each modal window that opens looks up its script in inWindow
// by form name and runs it, while message boxes, file dialogs and print dialogs are answered at
// once and recorded for the test to check afterwards.
class ProgramOnDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its QApplication before any widget is created, so this comes ahead of the
        // desktop.
        testprogram::App();
        root = testsupport::LayProgramFolder("program");

        desk = std::make_unique<qtui::QtDesktop>();
        desk->AppTitle("Medicare");
        // The box is recorded before it is answered, and the answer is its default button, as
        // pressing Enter would give.
        desk->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
            boxes.push_back({box.text().toStdString(), box.windowTitle().toStdString()});
            return box.defaultButton();
        };
        desk->FileHook = [this](const ui::FileDialogRequest& request,
                                const QString&) -> std::optional<std::string> {
            // The request is kept for checking, but the name it offers is not used: this hook and
            // the printer hook both send the PDF to the same path, so the test has one place to
            // look.
            files.push_back(request);
            return (root / "out" / "claim-form2.pdf").string();
        };
        // A machine with printers: the print dialog's "Print to File (PDF)".
        desk->PrinterHook = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString((root / "out" / "claim-form2.pdf").string()));
            ++printDialogs;
            return true;
        };
        desk->ModalHook = [this](ui::Form& form) {
            auto it = inWindow.find(form.Name());
            if (it == inWindow.end()) {
                ADD_FAILURE() << "unexpected window " << form.Name();
                form.Unload();
                return;
            }
            // Copied out of the map because a script can open another window and so re-enter this
            // hook; the copy stays valid even if the entry is replaced meanwhile.
            auto act = it->second;
            act(form);
        };
    }
    void TearDown() override {
        // Forms are dropped while the desktop that draws them still exists, and the folder goes
        // last, after the events still queued have run.
        ui::Forms::Reset();
        app::ResetShared();
        desk.reset();
        QCoreApplication::processEvents();
        testsupport::ClearProgramFolder(root);
    }

    qtui::FormWindow& Window(const ui::Form& f) {
        qtui::FormWindow* w = desk->WindowOf(f);
        // Throws because gtest's ASSERT macros need a function returning void, and this one has to
        // return a reference.
        if (!w) throw std::logic_error("window not drawn: " + f.Name());
        return *w;
    }
    // Gives null when the control is drawn by another widget class, so callers check the result
    // before using it.
    template <class W> W* Widget(const ui::Control& c) {
        return qobject_cast<W*>(Window(c.OwnerForm()).WidgetFor(c));
    }
    void Click(const ui::Control& c) {
        auto* b = Widget<QAbstractButton>(c);
        ASSERT_NE(b, nullptr) << c.Name();
        // Qt ignores click() on a disabled button, so without this check the step would silently
        // do nothing. A failed ASSERT leaves only Click, not the script that called it.
        ASSERT_TRUE(b->isEnabled()) << c.Name();
        b->click();
    }
    void Type(const ui::Control& c, const QString& text) {
        auto* e = Widget<QLineEdit>(c);
        ASSERT_NE(e, nullptr) << c.Name();
        e->setFocus();
        // The keys add to what the box already holds; nothing is cleared first.
        QTest::keyClicks(e, text);
    }
    // Joins the messages seen so far, one "[title] text" entry each, so that a failed check shows
    // what the program told the clerk.
    std::string Said() const {
        std::string all;
        for (const auto& b : boxes)
            all += "[" + b.title + "] " + b.text + "\n";
        return all;
    }

    fs::path root;
    std::unique_ptr<qtui::QtDesktop> desk;
    std::map<std::string, std::function<void(ui::Form&)>> inWindow;
    std::vector<MessageSeen> boxes;
    std::vector<ui::FileDialogRequest> files;
    int printDialogs = 0;
};

TEST_F(ProgramOnDesktop, ClerkSignsInOpensAClaimAndPrintsClaimForm2ToPdf) {
    const std::string claim = "24000061"; // FERNANDEZ, MIGUEL: computed, all-case-rate form
    // The claim number sits inside it: 2024, then 24000061, then 0001.
    const std::string tracking = "2024240000610001";

    inWindow["frmLogin"] = [this](ui::Form& form) {
        auto& f = dynamic_cast<suite::frmLogin&>(form);
        Type(f.txtUserCode, "SUPER");
        Type(f.txtPassword, "super");
        Click(f.cmdOK);
    };
    // Set only once the preview's checks have passed, since a failed ASSERT in the script returns
    // from the lambda and not from the test.
    bool previewChecked = false;
    inWindow["frmViewForm2"] = [&](ui::Form& form) {
        auto& f = dynamic_cast<print::frmViewForm2&>(form);
        auto* preview = dynamic_cast<qtui::ReportPreview*>(Window(f).WidgetFor(f.CRViewer1));
        if (!preview) {
            ADD_FAILURE() << "the Claim Form 2 preview draws no report";
            f.Unload();
            return;
        }
        EXPECT_GE(preview->PageCount(), 1);
        // Opened at the window's width: no sideways scrolling, and one print button.
        EXPECT_TRUE(preview->FittedToWidth());
        auto* scroll = preview->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
        // The ampersand is stripped before comparing, so "&Print" and "Print" both count.
        QList<QAction*> prints;
        for (QAction* a : preview->findChildren<QAction*>())
            if (a->text().remove('&') == "Print") prints << a;
        ASSERT_EQ(prints.size(), 1);
        previewChecked = true;
        prints.front()->trigger();
        // Printing closes the sheet's preview.
        if (f.IsLoaded() && f.Visible()) f.Unload();
    };
    bool printed = false;
    inWindow["frmEntryACR"] = [&](ui::Form& form) {
        auto& f = dynamic_cast<entry::frmEntryACR&>(form);
        EXPECT_EQ(f.IdNum(), claim);
        // The preview opens and its script runs inside this click, so the PDF is dealt with before
        // the entry window is unloaded.
        Click(f.cmdPrintClaim);
        printed = true;
        f.Unload();
    };

    ASSERT_TRUE(program::Start()) << Said();
    auto& main = ui::Forms::Get<shell::frmMedicare>();
    ASSERT_TRUE(main.Visible()) << Said();
    ASSERT_NE(desk->WindowOf(main), nullptr);

    // The Computed list, searched with an empty search box, then the claim's row and "Data Entry".
    auto* tabs = Widget<QTabWidget>(main.ssTabMed);
    ASSERT_NE(tabs, nullptr);
    // Tabs count from 0, so this is the fourth; the search button and the grid below use the same
    // index 3.
    tabs->setCurrentIndex(3);
    Click(main.cmdSearch(3));
    auto* list = Widget<QTableView>(main.flexMSHList(3));
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel* rows = list->model();
    // Stays -1 when no row has the claim number in column 1, which the assertion below reports.
    int row = -1;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, 1).data().toString().trimmed().toStdString() == claim) row = r;
    ASSERT_GE(row, 0) << "the claim is not on the Computed list";
    list->setCurrentIndex(rows->index(row, 1));
    // Setting the current index does not emit clicked, so the signal is sent by hand.
    emit list->clicked(rows->index(row, 1));
    QAction* dataEntry = Window(main).ToolbarAction(main.tbMedicare, 3);
    ASSERT_NE(dataEntry, nullptr);
    ASSERT_TRUE(dataEntry->isEnabled());
    dataEntry->trigger();

    EXPECT_TRUE(printed) << Said();
    EXPECT_TRUE(previewChecked) << Said();

    // Where no printer is set up the clerk chose where the PDF goes; with one, the print dialog did.
    ASSERT_EQ(files.size() + static_cast<std::size_t>(printDialogs), 1u) << Said();
    if (!files.empty()) {
        EXPECT_EQ(files[0].defaultExt, "pdf");
        EXPECT_TRUE(files[0].save);
        // Offered as what it is, the form and the claim, not as the report's file.
        EXPECT_EQ(files[0].fileName, "Claim Form 2 " + claim + ".pdf");
    }
    const fs::path pdf = root / "out" / "claim-form2.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << Said();
    bool told = false;
    for (const auto& b : boxes)
        told = told || b.text.find(pdf.string()) != std::string::npos;
    EXPECT_TRUE(told) << "the clerk is told where the PDF went\n" << Said();
    EXPECT_EQ(app::GetSetting("ORVANE", "MEDICARE", "lastPdfFolder"), (root / "out").string());

    const std::string text = testsupport::PdfText(pdf);
    EXPECT_NE(text.find("FERNANDEZ"), std::string::npos) << text;
    EXPECT_NE(text.find("MIGUEL"), std::string::npos) << text;
    const fs::path page = root / "out" / "page";
    // Only page 1 is drawn; pdftoppm adds the page number to the prefix, giving page-1.png.
    testsupport::RunCommand("pdftoppm -r 200 -f 1 -l 1 -png '" + pdf.string() + "' '" + page.string() + "'");
    const std::string code =
        testsupport::RunCommand("zbarimg -q --raw '" + page.string() + "-1.png' 2>/dev/null");
    // With --raw, zbarimg prints one line for each symbol, so equality also means that no second
    // barcode was read.
    EXPECT_EQ(code, tracking + "\n");
}

} // namespace
