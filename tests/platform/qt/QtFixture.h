/*
 * Gives a Qt test a window to drive without a screen or a person. SetUp starts the application and
 * a new desktop, ShowSample opens a filled window on it, and Window and Widget lead from a form or
 * control to what was drawn. A message box takes the next entry of answers and leaves its details
 * in shown, so answers are queued before the action that raises the box. TearDown fails the case
 * if answers are left over.
 */
#pragma once
// Shared set-up of the Qt tests: one QApplication for the run (offscreen), a fresh QtDesktop per case whose
// message boxes are answered from a queue the test fills, and helpers to reach a control's widget.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/frmSample.h"
#include "platform/ui/Ui.h"

namespace qttest {

// QApplication keeps references to argc and argv, so they are static like the application, which
// is never deleted. The platform is set before construction, when Qt reads it, and a value already
// in the environment wins.
inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct ShownBox {
    std::string text, title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

class QtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ui::Forms::Reset();
        ui::Timers::Reset();
        desk = std::make_unique<qtui::QtDesktop>();
        desk->AppTitle("Medicare");
        // The box is recorded before it is answered, so an unexpected one is in shown too. With no
        // answer left the case fails and null is returned, as it also is when the box lacks the
        // queued button.
        desk->MessageHook = [this](QMessageBox& box) -> QAbstractButton* {
            shown.push_back(
                {box.text().toStdString(), box.windowTitle().toStdString(), box.icon(), box.standardButtons(),
                 box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton});
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected message box: " << box.text().toStdString();
                return nullptr;
            }
            auto answer = answers.front();
            answers.pop_front();
            return box.button(answer);
        };
    }
    void TearDown() override {
        ui::Forms::Reset();
        desk.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(answers.empty()) << "message boxes expected but not shown: " << answers.size();
    }

    // The sample window, shown, with two patients in its list.
    frmSample& ShowSample() {
        auto& f = ui::Forms::Get<frmSample>();
        f.AskOnClose = false;
        ui::Table t;
        t.columns = {"HospNum", "LastName", "FirstName"};
        t.rows = {{rt::Value(std::string("000101")), rt::Value(std::string("O'BRIEN")),
                   rt::Value(std::string("JOHN PAUL"))},
                  {rt::Value(std::string("000102")), rt::Value(std::string("PEÑARANDA")),
                   rt::Value(std::string("MA. LOURDES"))}};
        f.Patients(t);
        f.Show();
        Window(f).activateWindow();
        // A widget has focus only in the active window, and the key and focus tests depend on
        // that.
        QApplication::setActiveWindow(&Window(f));
        QCoreApplication::processEvents();
        return f;
    }

    qtui::FormWindow& Window(const ui::Form& f) {
        qtui::FormWindow* w = desk->WindowOf(f);
        if (!w) throw std::logic_error("window not drawn: " + f.Name());
        return *w;
    }
    template <class W = QWidget> W* Widget(const ui::Control& c) {
        QWidget* w = Window(c.OwnerForm()).WidgetFor(c);
        // Null both when the control has no widget and when its widget is not a W.
        return qobject_cast<W*>(w);
    }

    std::unique_ptr<qtui::QtDesktop> desk;
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<ShownBox> shown;
};

} // namespace qttest
