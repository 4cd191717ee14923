// The list grid drawn through a table model: what the view shows of the grid, and that a change of the
// grid costs the view no more than the cells it touched.
#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "QtFixture.h"

using namespace qttest;

namespace {

// Drives the sample window's list grid from both sides, through the grid control and through mouse
// and keyboard, then reads the result back from the Qt view and its model. Show fetches the view
// and model the cases share, so it comes first in each of them. With one fixed row, grid row n is
// model row n - 1, while column numbers agree on both sides. Signal spies are attached after Show,
// so they count only what the case itself causes.
class ListGridView : public QtFixture {
protected:
    // Two patients is what ShowSample already binds, so only another count builds a table of its
    // own, numbered from 100000. The view and model are fetched last; without them Data would go
    // through a null pointer. A widget of another class ends the case with an exception.
    frmSample& Show(int patients = 2) {
        frmSample& f = ShowSample();
        if (patients != 2) {
            ui::Table t;
            t.columns = {"HospNum", "LastName", "FirstName"};
            std::vector<ui::TableRow> rows;
            for (int i = 0; i < patients; ++i)
                rows.push_back(
                    {rt::Value(std::to_string(100000 + i)), rt::Value("PEÑARANDA"), rt::Value("ANA")});
            t.rows = std::move(rows);
            f.Patients(t);
            QCoreApplication::processEvents();
        }
        view = Widget<QTableView>(f.flexMSHPatients);
        if (!view) throw std::logic_error("the list is not a table view");
        model = view->model();
        return f;
    }
    QVariant Data(int row, int col, int role = Qt::DisplayRole) { return model->index(row, col).data(role); }

    QTableView* view = nullptr;
    QAbstractItemModel* model = nullptr;
};

TEST_F(ListGridView, ShowsTheGridsTextsColoursPicturesAndHiddenParts) {
    frmSample& f = Show();
    auto& g = f.flexMSHPatients;
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QString("LastName"));
    EXPECT_FALSE(view->horizontalHeader()->isHidden());
    EXPECT_EQ(Data(1, 2).toString(), QString("PEÑARANDA"));
    EXPECT_EQ(Data(0, 2, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xFF, 0xC0))
        << "the marked row";
    EXPECT_FALSE(Data(1, 2, Qt::BackgroundRole).isValid()) << "an unmarked cell has the table's colour";
    EXPECT_EQ(Data(1, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xE4, 0xE4, 0xE4))
        << "the fixed column";
    EXPECT_FALSE(Data(0, 0, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(Data(0, 1, Qt::DecorationRole).isNull());

    // Colour and alignment go to the grid's current cell, so Row and Col are set first. Grid cell
    // (2, 3) is model cell (1, 3); its neighbour (1, 2) has to keep its left alignment.
    g.Row(2);
    g.Col(3);
    g.CellForeColor(0x0000FF); // red, as 0xBBGGRR
    g.CellAlignment(ui::flexAlignRight);
    EXPECT_EQ(Data(1, 3, Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF, 0, 0));
    EXPECT_TRUE(Data(1, 3, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_TRUE(Data(1, 2, Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);

    // A size of zero hides the part and a later size above zero brings it back. Grid row 1 is view
    // row 0, so row 1 of the view must stay visible.
    g.ColWidth(3, 0);
    g.RowHeight(1, 0);
    EXPECT_TRUE(view->isColumnHidden(3));
    EXPECT_TRUE(view->isRowHidden(0));
    EXPECT_FALSE(view->isRowHidden(1));
    g.ColWidth(3, 1000);
    g.RowHeight(1, 240);
    EXPECT_FALSE(view->isColumnHidden(3));
    EXPECT_FALSE(view->isRowHidden(0));

    // Changes held back by Redraw and reported at once show as the grid has them then.
    g.Redraw(false);
    // Tabs separate the new row's cells, and the leading tab leaves the fixed column empty, so
    // SANTOS lands in column 2. It becomes grid row 3, the number RowHeight uses below, and model
    // row 2.
    g.AddItem("\t000103\tSANTOS\tANA");
    g.ColWidth(3, 0);
    g.RowHeight(3, 0);
    g.Redraw(true);
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(Data(2, 2).toString(), QString("SANTOS"));
    EXPECT_TRUE(view->isColumnHidden(3));
    EXPECT_TRUE(view->isRowHidden(2));
    EXPECT_FALSE(view->isRowHidden(0));
}

TEST_F(ListGridView, AChangeRepaintsOnlyTheCellsItTouched) {
    frmSample& f = Show();
    auto& g = f.flexMSHPatients;
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    g.TextMatrix(2, 2, "SANTOS");
    ASSERT_EQ(changed.count(), 1);
    // The signal's first two arguments are the top left and bottom right of the changed range;
    // both naming one index means a single cell.
    EXPECT_EQ(changed[0][0].toModelIndex(), model->index(1, 2));
    EXPECT_EQ(changed[0][1].toModelIndex(), model->index(1, 2));
    EXPECT_EQ(Data(1, 2).toString(), QString("SANTOS"));

    // Moving the current cell must report nothing itself: the count goes from 1 to 2 for the
    // colour alone.
    g.Row(2);
    g.Col(1);
    g.CellBackColor(0xC0C0FF);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].toModelIndex(), model->index(1, 1));
    EXPECT_EQ(changed[1][1].toModelIndex(), model->index(1, 1));

    // Clicks, keys and the selection colour the windows set on every click touch no cell.
    changed.clear();
    // The grid takes 0xBBGGRR, so 0xFFC0C0 is blue FF, green C0, red C0, which Qt writes as (C0,
    // C0, FF).
    g.BackColorSel(0xFFC0C0);
    EXPECT_EQ(view->palette().color(QPalette::Highlight), QColor(0xC0, 0xC0, 0xFF));
    QRect cell = view->visualRect(model->index(0, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(view->palette().color(QPalette::Highlight), QColor(0xC0, 0xC0, 0xFF))
        << "kept through the click";
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0);

    // Binding again reads the grid anew, once.
    f.Patients(ui::Table{{"HospNum", "LastName", "FirstName"}, {{"000103", "SANTOS", "ANA"}}});
    // This spy has counted since the start of the case, so one means the binding reset the model a
    // single time and nothing before it did.
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(ListGridView, ArrowKeysOnALongListMoveTheCurrentRowAndKeepItInSight) {
    frmSample& f = Show(30000);
    auto& g = f.flexMSHPatients;
    ASSERT_EQ(model->rowCount(), 30000);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    view->setFocus();
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    // The current row starts at 1, so sixty steps down reach grid row 61, which is row 60 of the
    // view.
    EXPECT_EQ(g.Row(), 61);
    EXPECT_EQ(view->currentIndex().row(), 60);
    EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())))
        << "the current row is scrolled into sight";
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 60);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0);

    // Code putting a row at the top scrolls the view there.
    g.TopRow(20000);
    // rowAt(0) is the row at the viewport's upper edge: grid row 20000 is view row 19999.
    EXPECT_EQ(view->rowAt(0), 19999);
}

TEST_F(ListGridView, WithoutAFixedRowEveryRowIsATableRow) {
    frmSample& f = Show();
    auto& g = f.flexMSHPatients;
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows) << "the list selects by row";
    g.SelectionMode(0);
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectItems);
    // With no fixed row the heading row becomes model row 0, so the count rises from 2 to 3 and
    // grid and model row numbers agree.
    g.FixedRows(0);
    EXPECT_TRUE(view->horizontalHeader()->isHidden());
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(Data(0, 2).toString(), QString("LastName"));
    EXPECT_EQ(Data(2, 2).toString(), QString("PEÑARANDA"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(2, 2)).center());
    EXPECT_EQ(g.Row(), 2);
}

TEST_F(ListGridView, ADoubleClickReachesTheGridOnTheRowClicked) {
    frmSample& f = Show();
    auto& g = f.flexMSHPatients;
    int doubles = 0;
    g.DblClick = [&] { ++doubles; };
    // The view's own signal, as a double click on the cell raises it.
    emit view->doubleClicked(model->index(1, 2));
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(g.Row(), 2);
}

TEST_F(ListGridView, ARightClickReachesTheGridWithTheRightButtonOnTheRowClicked) {
    frmSample& f = Show();
    auto& g = f.flexMSHPatients;
    std::vector<int> buttons;
    g.MouseUp = [&](int button, int, float, float) { buttons.push_back(button); };
    QRect cell = view->visualRect(model->index(1, 2));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
    // Runs the event loop for 20 ms, so that work queued by the click is done before the checks.
    // Comparing the whole vector also catches a button reported twice.
    QTest::qWait(20);
    EXPECT_EQ(buttons, std::vector<int>{ui::vbRightButton});
    EXPECT_EQ(g.Row(), 2) << "the menu acts on the row clicked";
    EXPECT_EQ(view->currentIndex().row(), 1);
}

} // namespace

namespace {

// Counts the paints of a widget and keeps what the list's first row showed at the first of them.
class GridPaintSpy : public QObject {
public:
    // Holds a reference to the fixture's pointer, not a copy, so a read uses whatever model it
    // names at that moment.
    GridPaintSpy(QAbstractItemModel*& model) : model_(model) {}
    // A filter runs before the widget handles the event, so the row count is the one in force when
    // painting starts. Returning false passes the event on; true would stop the view from being
    // painted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (rows < 0) rows = model_->rowCount();
        }
        return false;
    }
    int paints = 0, rows = -1;

private:
    QAbstractItemModel*& model_;
};

// A long list shows its first page while the program goes on reading: the grid's rows are painted at once,
// laid out as they stand, with no turn of the event loop in between (no gesture or timer could run).
TEST_F(ListGridView, PaintNowDrawsTheGridAsItStandsAtOnce) {
    frmSample& f = Show();
    auto& g = f.flexMSHPatients;
    EXPECT_TRUE(desk->DrawsOnScreen());
    GridPaintSpy spy(model);
    view->viewport()->installEventFilter(&spy);
    ui::Table t;
    t.columns = {"HospNum", "LastName", "FirstName"};
    std::vector<ui::TableRow> rows;
    for (int i = 0; i < 100; ++i)
        rows.push_back({rt::Value(std::to_string(200000 + i)), rt::Value("SANTOS"), rt::Value("ANA")});
    t.rows = std::move(rows);
    g.Redraw(false);
    f.Patients(t);
    g.Redraw(true);
    // Qt queues repaints for the event loop, which has not run since the spy was installed, so
    // binding 100 rows has painted nothing yet.
    EXPECT_EQ(spy.paints, 0) << "nothing is painted before it is asked for";
    desk->PaintNow(g);
    EXPECT_GE(spy.paints, 1);
    EXPECT_EQ(spy.rows, 100);
    EXPECT_EQ(view->indexAt(QPoint(5, 5)).row(), 0) << "the rows are laid out when they are painted";
    view->viewport()->removeEventFilter(&spy);
}

} // namespace
