#pragma once
// What the roads from the main window on the Qt desktop share: a click on a drawn control, the main window
// shown as the active one, and the clerk in the tagging windows taking every charge line compensable.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include <QApplication>
#include <QTest>

#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"

namespace testprogram {

// A click on a control as drawn: it must be shown and on.
inline void ClickDrawn(qtui::FormWindow& w, const ui::Control& c) {
    QWidget* b = w.WidgetFor(c);
    ASSERT_NE(b, nullptr) << c.Name();
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << c.Name() << " cannot be clicked";
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// The window shown and made the active one, as the road starts from it.
inline void ShowActive(qtui::QtDesktop& qt, ui::Form& f) {
    f.Show();
    qtui::FormWindow* w = qt.WindowOf(f);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

// What the clerk does in each window a road opens modally, by the window's name.
using InWindow = std::map<std::string, std::function<void(ui::Form&, qtui::FormWindow&)>>;

// Each tagging window: every charge line taken, all of them compensable, and left.
inline void TagEveryLineOnDesktop(InWindow& in) {
    in["frmSlashing"] = [](ui::Form& f, qtui::FormWindow& w) {
        auto& t = dynamic_cast<compute::tagging::frmSlashing&>(f);
        ClickDrawn(w, t.cmdActivate);
        ClickDrawn(w, t.cmdExit);
    };
    in["frmSlashingNew"] = [](ui::Form& f, qtui::FormWindow& w) {
        auto& t = dynamic_cast<compute::tagging::frmSlashingNew&>(f);
        ClickDrawn(w, t.cmdActivate);
        ClickDrawn(w, t.cmdExit);
    };
}

} // namespace testprogram
