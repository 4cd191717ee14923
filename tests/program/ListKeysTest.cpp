// The main window's list keys on the Qt desktop, pressed as a clerk presses them: Alt+1 .. Alt+5 show a list
// with the focus in its search box, so what the clerk types next searches that list (also when the key names
// the list already shown).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "OnDesktop.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"

namespace {

class ListKeys : public testprogram::OnDesktop<shell::frmMedicare> {
protected:
    void SetUp() override {
        OnDesktop::SetUp();
        app::Shared().UserValidated = true;
        shell::RegisterWindows();
        shell::UserSettings().Load_UserSetting();
        shell::frmMedicare& m = Window();
        m.Show();
        qtui::FormWindow* w = qt->WindowOf(m);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
    }

    // A key on whatever has the focus in the main window, and the time a button's click takes on screen.
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        qtui::FormWindow* w = qt->WindowOf(Window());
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != w) target = w;
        QTest::keyClick(target, key, mods);
        QTest::qWait(250);
    }
    void Typed(const QString& text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClicks(target, text);
        QCoreApplication::processEvents();
    }
};

TEST_F(ListKeys, EveryListKeyLeavesTheFocusInTheListsSearchBox) {
    shell::frmMedicare& m = Window();
    qtui::FormWindow& w = *qt->WindowOf(m);
    // Each list once, one again while it is shown, and back to the first.
    for (int tab : {2, 3, 3, 1, 4, 0, 2}) {
        SCOPED_TRACE("Alt+" + std::to_string(tab + 1));
        Press(static_cast<Qt::Key>(Qt::Key_1 + tab), Qt::AltModifier);
        EXPECT_EQ(m.ssTabMed.Tab(), tab);
        ui::Control* active = m.ActiveControl();
        EXPECT_EQ(active, &m.txtSearch(tab)) << (active ? active->FullName() : "no control");
        EXPECT_EQ(QApplication::focusWidget(), w.WidgetFor(m.txtSearch(tab)))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        Typed("ZQ");
        EXPECT_EQ(m.txtSearch(tab).Text(), "ZQ") << "what the clerk typed after the key";
        Press(Qt::Key_Backspace);
        Press(Qt::Key_Backspace);
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// The key of the list already shown, pressed while the clerk is in its rows (a row clicked) or on another
// control of the main window: the cursor goes back into that list's search box.
TEST_F(ListKeys, TheShownListsKeyFromItsRowsGoesBackToItsSearchBox) {
    shell::frmMedicare& m = Window();
    qtui::FormWindow& w = *qt->WindowOf(m);
    Press(Qt::Key_3, Qt::AltModifier);
    Typed("GALV");
    Press(Qt::Key_Return);
    auto* table = qobject_cast<QAbstractItemView*>(w.WidgetFor(m.flexMSHList(2)));
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->model()->rowCount(), 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    QTest::qWait(250);
    ASSERT_EQ(m.ActiveControl(), &m.flexMSHList(2)) << "the row was clicked";
    Press(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(m.ActiveControl(), &m.txtSearch(2));
    EXPECT_EQ(QApplication::focusWidget(), w.WidgetFor(m.txtSearch(2)));
    Typed("ZQ");
    EXPECT_EQ(m.txtSearch(2).Text(), "ZQ") << "the last search is selected and replaced";
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// A list's key, coming from another list, leaves the list's last search selected in its box: the clerk's next
// letters replace it.
TEST_F(ListKeys, TheNextSearchReplacesTheLastOne) {
    shell::frmMedicare& m = Window();
    Press(Qt::Key_3, Qt::AltModifier);
    Typed("ZQ");
    for (Qt::Key key : {Qt::Key_4, Qt::Key_3}) Press(key, Qt::AltModifier);
    Typed("GALV");
    EXPECT_EQ(m.txtSearch(2).Text(), "GALV") << "the letters went beside the last search";
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// Each list's key after a window one of the lists opened was closed (by Esc, as a clerk leaves it): the key
// leaves the focus in its list's search box, so that the name typed next searches that list, also for the
// list the window was opened from.
TEST_F(ListKeys, EveryListKeyAfterAWindowTheListsOpenedLeavesTheFocusInTheSearchBox) {
    shell::frmMedicare& m = Window();
    qtui::FormWindow& w = *qt->WindowOf(m);
    print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR); // where the viewer finds the reports
    struct Opened {
        int tab;
        const char* search;
        const char* idNum;
        ui::Menu shell::frmMedicare::*item;
        const char* window;
    } cases[] = {{4, "VILLAREAL", "24000701", &shell::frmMedicare::mnuPaymentEntry, "frmPaymentList"},
                 {4, "VILLAREAL", "24000701", &shell::frmMedicare::mnuClaimsStatus, "frmClaimsStatus"},
                 {0, "O'BRIEN", "24000123", &shell::frmMedicare::mnuCF4Page1, "frmView"}};
    for (const Opened& c : cases) {
        SCOPED_TRACE(c.window);
        Press(static_cast<Qt::Key>(Qt::Key_1 + c.tab), Qt::AltModifier);
        Typed(QString::fromStdString(c.search));
        Press(Qt::Key_Return);
        ui::ListGrid& list = m.flexMSHList(c.tab);
        auto* table = qobject_cast<QAbstractItemView*>(w.WidgetFor(list));
        ASSERT_NE(table, nullptr);
        int row = -1;
        for (int r = 1; r < list.Rows(); ++r)
            if (rt::Trim(list.TextMatrix(r, 4)) == c.idNum) row = r;
        ASSERT_GT(row, 0) << c.idNum << " is not listed";
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row - 1, 0)).center());
        QTest::qWait(250);
        bool shown = false;
        qt->ModalHook = [&](ui::Form& opened) {
            QCoreApplication::processEvents();
            qtui::FormWindow* drawn = qt->WindowOf(opened);
            if (!drawn || opened.Name() != c.window) {
                opened.Unload();
                return;
            }
            shown = true;
            drawn->activateWindow();
            QApplication::setActiveWindow(drawn);
            QCoreApplication::processEvents();
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target && target->window() == drawn ? target : drawn, Qt::Key_Escape);
            QCoreApplication::processEvents();
            if (opened.IsLoaded() && opened.Visible()) {
                ADD_FAILURE() << "Esc left " << c.window << " open";
                opened.Unload();
            }
        };
        ASSERT_TRUE((m.*c.item).UserClick());
        qt->ModalHook = nullptr;
        QTest::qWait(250);
        EXPECT_TRUE(shown);
        // The list's own key first, twice (Qt gives a key that a tab button shares with its tab to the two in
        // turn), then every list's.
        for (int tab : {c.tab, c.tab, 0, 1, 2, 3, 4}) {
            SCOPED_TRACE("Alt+" + std::to_string(tab + 1));
            Press(static_cast<Qt::Key>(Qt::Key_1 + tab), Qt::AltModifier);
            ASSERT_EQ(m.ssTabMed.Tab(), tab);
            EXPECT_EQ(m.ActiveControl(), &m.txtSearch(tab)) << (m.ActiveControl() ? m.ActiveControl()->FullName() : "");
            EXPECT_EQ(QApplication::focusWidget(), w.WidgetFor(m.txtSearch(tab)));
            Typed("ZQ");
            EXPECT_EQ(m.txtSearch(tab).Text(), "ZQ") << "what the clerk typed after the key";
        }
    }
    print::frmView::SetProgramFolder("");
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// The README's first step by keys: Alt+3, the first letters of the name, Enter.
TEST_F(ListKeys, TheDischargeListIsSearchedByKeysAlone) {
    shell::frmMedicare& m = Window();
    Press(Qt::Key_3, Qt::AltModifier);
    Typed("GALV");
    Press(Qt::Key_Return);
    const ui::ListGrid& list = m.flexMSHList(2);
    ASSERT_GE(list.Rows(), 2);
    EXPECT_NE(rt::UCase(list.TextMatrix(1, 0)).find("GALVEZ"), std::string::npos)
        << "searched for \"" << m.txtSearch(2).Text() << "\": " << list.Rows() << " rows, " << list.TextMatrix(1, 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

} // namespace
