#pragma once
// A clerk's edit of an editable grid cell on the Qt desktop, made with the mouse and keys on the drawn table:
// the ways of opening the cell's edit (typing over it, a double click, F2) and of ending it (Enter, Tab, a
// click on another cell). Each road must store what Enter after typing stores.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include "platform/qt/FormWindow.h"
#include "platform/ui/Ui.h"

namespace testsupport::qtgrid {

enum class Open { TypeOver, DoubleClick, F2 };
enum class End { Enter, Tab, ClickElsewhere };

struct Road {
    Open open;
    End end;
    std::string Name() const {
        static const char* opens[] = {"typed over", "double click", "F2"};
        static const char* ends[] = {"Enter", "Tab", "a click elsewhere"};
        return std::string(opens[static_cast<int>(open)]) + ", then " + ends[static_cast<int>(end)];
    }
};

// Every way of opening with every way of ending; F2 left out where the window gives the key a command of
// its own (the computation windows save with it).
inline std::vector<Road> AllRoads(bool withF2 = true) {
    std::vector<Road> v;
    for (Open o : {Open::TypeOver, Open::DoubleClick, Open::F2})
        for (End e : {End::Enter, End::Tab, End::ClickElsewhere})
            if (o != Open::F2 || withF2) v.push_back({o, e});
    return v;
}

inline QTableWidget* TableOf(qtui::FormWindow& w, const ui::EditGrid& g) {
    return qobject_cast<QTableWidget*>(w.WidgetFor(g));
}

// The table's rows start below the heading (the grid's first fixed row).
inline QPoint CellCenter(QTableWidget* t, const ui::EditGrid& g, int r, int c) {
    const int row = r - (g.FixedRows() > 0 ? 1 : 0);
    t->scrollTo(t->model()->index(row, c));
    return t->visualRect(t->model()->index(row, c)).center();
}

inline void ClickCell(QTableWidget* t, const ui::EditGrid& g, int r, int c) {
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, CellCenter(t, g, r, c));
    QCoreApplication::processEvents();
}

// Opens the edit of cell (r, c) the way `open` says and types `text`, leaving the edit open; answers the
// table (nullptr, a failure, when the grid is not drawn as one). After a double click or F2 the edit holds
// the cell's text, which the clerk erases before typing.
inline QTableWidget* OpenAndType(qtui::FormWindow& w, ui::EditGrid& g, int r, int c, const std::string& text,
                                 Road road) {
    QTableWidget* t = TableOf(w, g);
    if (!t) {
        ADD_FAILURE() << g.Name() << " is not drawn as a table";
        return nullptr;
    }
    t->setFocus();
    ClickCell(t, g, r, c);
    if (road.open == Open::DoubleClick) {
        // The second click as the window system delivers it: a press, the double click, the release.
        const QPoint at = CellCenter(t, g, r, c);
        QTest::mousePress(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    } else if (road.open == Open::F2) {
        QTest::keyClick(t, Qt::Key_F2);
    }
    if (road.open != Open::TypeOver) {
        EXPECT_TRUE(g.Editing()) << road.Name() << ": the cell's edit is open";
        const int held = static_cast<int>(QString::fromStdString(g.Text()).size());
        for (int i = 0; i < held; ++i)
            QTest::keyClick(t, Qt::Key_Backspace);
    }
    QTest::keyClicks(t, QString::fromStdString(text));
    QCoreApplication::processEvents();
    return t;
}

// Edits cell (r, c) to `text` the way `road` says; `elsewhere` is the cell a click elsewhere lands on.
inline void EditCell(qtui::FormWindow& w, ui::EditGrid& g, int r, int c, const std::string& text, Road road,
                     std::pair<int, int> elsewhere) {
    QTableWidget* t = OpenAndType(w, g, r, c, text, road);
    if (!t) return;
    switch (road.end) {
    case End::Enter:
        QTest::keyClick(t, Qt::Key_Return);
        break;
    case End::Tab:
        QTest::keyClick(t, Qt::Key_Tab);
        break;
    case End::ClickElsewhere:
        ClickCell(t, g, elsewhere.first, elsewhere.second);
        break;
    }
    QCoreApplication::processEvents();
}

// Every cell of the grid, row by row, without the empty lines at its end (Enter in the last line opens a
// new one to go on in; nothing is kept of it).
inline std::vector<std::vector<std::string>> Cells(const ui::EditGrid& g) {
    std::vector<std::vector<std::string>> v(g.Rows());
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            v[r].push_back(g.TextMatrix(r, c));
    auto empty = [&](const std::vector<std::string>& row) {
        for (int c = g.FixedCols(); c < g.Cols(); ++c)
            if (!row[c].empty()) return false;
        return true;
    };
    while (static_cast<int>(v.size()) > std::max(g.FixedRows(), 1) && empty(v.back()))
        v.pop_back();
    return v;
}

} // namespace testsupport::qtgrid
