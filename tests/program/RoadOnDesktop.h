#pragma once
// What the roads from the main window on the Qt desktop share: a click on a drawn control, the main window
// shown as the active one, and the clerk in the tagging windows taking every charge line compensable.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "OnDesktop.h"

#include "compute/tagging/frmSlashing.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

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

// A road from the main window on the Qt desktop, run under each value of `Param` (a hospital's settings).
template <class Param>
class MainWindowRoad : public OnDesktop<shell::frmMedicare>, public ::testing::WithParamInterface<Param> {
protected:
    // Once the road's settings are set: the windows registered, the clerk's settings read, each window the
    // road opens modally handled by what `inWindow` says the clerk does in it (a window it does not name
    // fails the road) and put away, and the main window shown as the active one.
    void StartRoad() {
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        this->qt->ModalHook = [this](ui::Form& f) {
            shown.push_back(f.Name());
            qtui::FormWindow* w = this->Drawn(f);
            if (!w) return;
            auto it = inWindow.find(f.Name());
            if (it != inWindow.end()) it->second(f, *w);
            else ADD_FAILURE() << f.Name() << " opened on the way";
            QCoreApplication::processEvents();
            if (f.IsLoaded() && f.Visible()) f.Unload();
        };
        ShowActive(*this->qt, this->Window());
    }

    // The main window's list `tab` (1 the Out-Patient list's past visits, 3 the Computed list's
    // out-patients) searched for `search`, the row showing `idNum` clicked, "Automatic Computation".
    void ComputeFromList(int tab, const std::string& idNum, const std::string& search) {
        shell::frmMedicare& m = this->Window();
        qtui::FormWindow& w = *this->qt->WindowOf(m);
        auto* tabs = qobject_cast<QTabWidget*>(w.WidgetFor(m.ssTabMed));
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(m.ssTabMed.Tab(), tab);
        if (tab == 1) ClickDrawn(w, m.optPast);
        if (tab == 3) ClickDrawn(w, m.optInOut(1));
        auto* box = qobject_cast<QLineEdit*>(w.WidgetFor(m.txtSearch(tab)));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(search));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        auto* list = qobject_cast<QTableView*>(w.WidgetFor(m.flexMSHList(tab)));
        ASSERT_NE(list, nullptr);
        QModelIndex at;
        for (int r = 0; r < list->model()->rowCount() && !at.isValid(); ++r)
            for (int c = 0; c < list->model()->columnCount() && !at.isValid(); ++c)
                if (list->model()->index(r, c).data().toString().trimmed().toStdString() == idNum)
                    at = list->model()->index(r, c);
        ASSERT_TRUE(at.isValid()) << idNum << " is not on list " << tab;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
        QCoreApplication::processEvents();
        QAction* compute = w.ActionFor(m.mnuAutomaticComputation);
        ASSERT_NE(compute, nullptr);
        ASSERT_TRUE(compute->isEnabled());
        compute->trigger();
        QCoreApplication::processEvents();
    }

    InWindow inWindow;
    std::vector<std::string> shown;
};

} // namespace testprogram
