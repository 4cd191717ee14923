// The report viewers on the Qt desktop as a clerk meets them: each opens inside the screen (its title bar
// too), has a Close button, and leaves by that button or by Esc, whatever has the focus in the preview.
#include <functional>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/ReportPreview.h"
#include "print/ClaimForm2.h"
#include "print/RenderFixture.h"
#include "print/frmViewExport.h"
#include "print/frmViewForm2.h"

namespace printtest {
namespace {

class ViewersOnDesktop : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        qt = std::make_unique<qtui::QtDesktop>();
        qt->AppTitle("Medicare");
        // Nobody is there to answer a box, so the hook records its text as a failure and presses
        // the default button, which lets the run go on.
        qt->MessageHook = [](QMessageBox& box) -> QAbstractButton* {
            ADD_FAILURE() << "unexpected message box: " << box.text().toStdString();
            return box.defaultButton();
        };
        qtui::InstallReportViewer();
        // Printing reports success without a printer; TearDown takes this function out again.
        ui::ReportViewer::SetPrinter([](ui::ReportViewer&) { return true; });
        print::ResetForm2State();
    }
    void TearDown() override {
        ui::Forms::Reset();
        print::ResetForm2State();
        ui::ReportViewer::SetPrinter(nullptr);
        qtui::FormWindow::SetCustomFactory(nullptr);
        qt.reset();
        // Lets Qt deliver what the destroyed desktop left in the queue before the base fixture is
        // torn down.
        QCoreApplication::processEvents();
        RenderTest::TearDown();
    }

    // Shows the window modally on the Qt desktop; while it is open, checks its place and Close button and
    // leaves it by Esc (or by the button). True when it closed that way.
    bool ShowAndLeave(ui::Form& form, ui::CommandButton& close, bool byEsc) {
        bool closed = false, looked = false;
        qt->ModalHook = [&](ui::Form& shown) {
            // A second window would hold the test in its own modal loop, so it is unloaded at once
            // and counts as a failure.
            if (&shown != &form) {
                ADD_FAILURE() << "unexpected window " << shown.Name();
                shown.Unload();
                return;
            }
            looked = true;
            QCoreApplication::processEvents();
            qtui::FormWindow* w = qt->WindowOf(form);
            // Unloading ends the modal loop; closed stays false, so the caller's expectation fails
            // too.
            if (!w) {
                ADD_FAILURE() << form.Name() << " is not drawn";
                form.Unload();
                return;
            }
            const QRect free = w->screen()->availableGeometry();
            const QRect outer = w->frameGeometry();
            EXPECT_TRUE(free.contains(outer))
                << form.Name() << ": outside the screen: " << outer.x() << "," << outer.y() << " "
                << outer.width() << "x" << outer.height() << " on " << free.width() << "x" << free.height();
            // geometry() leaves out the frame, so its top must lie strictly below the free area's
            // top: with free space from 0, a window at 0 fails and one at 1 passes. Where no frame
            // is reported, the check above could not notice this.
            EXPECT_GT(w->geometry().top(), free.top()) << form.Name() << ": no room for the title bar";
            auto* button = qobject_cast<QPushButton*>(w->WidgetFor(close));
            // EXPECT and not ASSERT, because returning here would skip the Unload below and leave
            // the window open.
            EXPECT_NE(button, nullptr) << form.Name() << ": no Close button drawn";
            if (button) {
                EXPECT_TRUE(button->isVisible());
                EXPECT_TRUE(button->isEnabled());
                // The ampersand only marks the shortcut letter, so "&Close" also counts as
                // "Close".
                EXPECT_EQ(button->text().remove('&').toStdString(), "Close");
            }
            if (byEsc) {
                // The clerk reads the pages: the focus is in the preview.
                ui::Control* viewer = form.FindControl("CRViewer1");
                QWidget* preview = viewer ? w->WidgetFor(*viewer) : nullptr;
                QWidget* target = preview ? preview : w;
                target->setFocus();
                // setFocus may hand the focus on to another widget, such as a focus proxy, so the
                // keys go to the one that really has it. sendEvent delivers at once, which is why
                // both events can live on the stack.
                if (QWidget* f = QApplication::focusWidget()) target = f;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &press);
                QCoreApplication::sendEvent(target, &release);
            } else if (button) {
                button->click();
            }
            QCoreApplication::processEvents();
            // Read after the pending events have run, so a delayed close counts, and before the
            // forced Unload, which must not pass for a proper close.
            closed = !form.IsLoaded();
            if (!closed) form.Unload(); // never leave a modal loop running
        };
        form.Show(ui::vbModal);
        // The hook refers to this call's local variables, so it must not outlive the call.
        qt->ModalHook = nullptr;
        EXPECT_TRUE(looked) << form.Name() << " was not shown";
        return closed;
    }

    std::unique_ptr<qtui::QtDesktop> qt;
};

TEST_F(ViewersOnDesktop, EachViewerOpensInsideTheScreenAndClosesByEscOrItsCloseButton) {
    struct Case {
        const char* name;
        std::function<ui::Form&()> prepare; // the window with its report ready to open
        // The cast inside is unchecked: each entry must name the same window type as its prepare.
        std::function<ui::CommandButton&(ui::Form&)> close;
    };
    auto& s = app::Shared();
    s.HospitalName = "SAN LORENZO RUIZ GENERAL HOSPITAL";
    const Case cases[] = {
        {"statement (frmView)",
         [] () -> ui::Form& {
             auto& v = ui::Forms::Get<print::frmView>();
             v.WhatReport = 1;
             v.IdNum = "24000123";
             v.UserID = "CLERK";
             return v;
         },
         [](ui::Form& f) -> ui::CommandButton& { return static_cast<print::frmView&>(f).cmdClose; }},
        {"waiver (frmViewExport)",
         [] () -> ui::Form& {
             auto& v = ui::Forms::Get<print::frmViewExport>();
             v.WhatReport = "45";
             v.strPatientName = "O'BRIEN , ANA  REYES";
             v.dblAmount = 14750.5;
             return v;
         },
         [](ui::Form& f) -> ui::CommandButton& { return static_cast<print::frmViewExport&>(f).cmdClose; }},
        {"Claim Form 2 (frmViewForm2)",
         [this] () -> ui::Form& {
             auto& st = print::Form2State();
             st.Form2ReportApp = std::make_unique<report::Application>(&app::Connection());
             st.Form2Report = st.Form2ReportApp->OpenReport(folder / "Reports" / "BlankForm2.rpt");
             auto& v = ui::Forms::Get<print::frmViewForm2>();
             v.WhatReport = 0;
             v.Form2Type = 2;
             return v;
         },
         [](ui::Form& f) -> ui::CommandButton& { return static_cast<print::frmViewForm2&>(f).cmdClose; }},
    };
    for (const Case& c : cases) {
        for (bool byEsc : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (byEsc ? ", Esc" : ", Close"));
            // Prepared anew for both ways of leaving, since the run before unloaded the window.
            ui::Form& form = c.prepare();
            EXPECT_TRUE(ShowAndLeave(form, c.close(form), byEsc));
            EXPECT_FALSE(form.IsLoaded());
        }
    }
}

} // namespace
} // namespace printtest
