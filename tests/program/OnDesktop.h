#pragma once
// A window of the program over the demo hospital (support/WindowFixture.h), drawn by the Qt desktop instead
// of the scripted one: message boxes are answered from a queue (Enter, the default button, when it is empty),
// and keys are pressed on the drawn widgets as a clerk presses them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ProgramApplication.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "support/WindowFixture.h"

namespace testprogram {

struct QuestionBox {
    std::string text;
    QMessageBox::StandardButton defaultButton;
};

// A window of the program over the demo hospital, drawn by the Qt desktop instead of the scripted one.
template <class W> class OnDesktop : public testsupport::WindowFixture<W> {
protected:
    void SetUp() override {
        testprogram::App();
        testsupport::WindowFixture<W>::SetUp();
        qt = std::make_unique<qtui::QtDesktop>();
        qt->AppTitle("Medicare");
        qt->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
            boxes.push_back({box.text().toStdString(),
                             box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton});
            if (answers.empty()) return box.defaultButton(); // the clerk presses Enter
            auto answer = answers.front();
            answers.erase(answers.begin());
            return box.button(answer);
        };
    }
    void TearDown() override {
        ui::Forms::Reset();
        qt.reset();
        QCoreApplication::processEvents();
        testsupport::WindowFixture<W>::TearDown();
    }

    // The window just shown modally, drawn and made the active one, as the person sees it; nullptr (a
    // failure, the window unloaded) when it is not drawn.
    qtui::FormWindow* Drawn(ui::Form& shown) {
        QCoreApplication::processEvents();
        qtui::FormWindow* w = qt->WindowOf(shown);
        if (!w) {
            ADD_FAILURE() << shown.Name() << " is not drawn";
            shown.Unload();
            return nullptr;
        }
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }

    // Shows the window modally; `act` runs on the drawn window. The window is closed if `act` leaves it
    // open, so that no modal loop is left running; answers whether `act` closed it.
    bool ShowModal(ui::Form& form, const std::function<void(qtui::FormWindow&)>& act) {
        bool closedByAct = false;
        qt->ModalHook = [&](ui::Form& shown) {
            qtui::FormWindow* w = Drawn(shown);
            if (!w) return;
            act(*w);
            QCoreApplication::processEvents();
            closedByAct = !shown.IsLoaded() || !shown.Visible();
            if (!closedByAct) shown.Unload();
        };
        form.Show(ui::vbModal);
        qt->ModalHook = nullptr;
        return closedByAct;
    }
    // A key on the widget that has the focus in the window (or the window itself).
    static void Key(qtui::FormWindow& w, Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &w) target = &w;
        QTest::keyClick(target, key);
    }
    static void Typed(qtui::FormWindow& w, const ui::Control& box, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(w.WidgetFor(box));
        ASSERT_NE(edit, nullptr) << box.Name();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<qtui::QtDesktop> qt;
    std::vector<QuestionBox> boxes;
    std::vector<QMessageBox::StandardButton> answers;
};

} // namespace testprogram
