// A box a window lays over a list-grid cell (an entry box) sits on the cell the person sees, on any row:
// the table's heading, frame and row heights are those Qt draws, not the design's.
#include <cstdlib>

#include <QLineEdit>
#include <QTableView>

#include "QtFixture.h"

using namespace qttest;

namespace {

class frmEntryBox : public ui::Form {
public:
    frmEntryBox() : ui::Form("frmEntryBox") {
        Caption("Entry box");
        Width(9000);
        Height(7200);
        grdLines.Move(240, 600, 8400, 5400);
        grdLines.FormatString("^# |<Item |<Description |>Quantity |>Allowed");
        grdLines.Rows(21);
        for (int r = 1; r < 21; ++r) {
            grdLines.TextMatrix(r, 0, std::to_string(r));
            grdLines.TextMatrix(r, 1, "MED" + std::to_string(r));
            grdLines.TextMatrix(r, 3, "10");
            grdLines.TextMatrix(r, 4, "10");
        }
        txtEntry.Move(240, 600, 900, 285);
        txtEntry.Visible(false);
        txtEntry.CellEditorOf(&grdLines);
        // As the over-medication editors lay their box over the allowed quantity.
        grdLines.EnterCell = [this] {
            if (grdLines.Col() != 4) return;
            txtEntry.Text(grdLines.TextMatrix(grdLines.Row(), 4));
            txtEntry.Move(grdLines.Left() + grdLines.CellLeft(), grdLines.Top() + grdLines.CellTop(),
                          grdLines.CellWidth() - 10, grdLines.CellHeight() - 10);
            txtEntry.Visible(true);
            txtEntry.SetFocus();
        };
    }
    ui::ListGrid grdLines{*this, "grdLines"};
    ui::TextBox txtEntry{*this, "txtEntry"};
};

class CellEditor : public QtFixture {};

TEST_F(CellEditor, TheBoxSitsOnItsCellOnEveryRow) {
    auto& f = ui::Forms::Get<frmEntryBox>();
    f.Show();
    QCoreApplication::processEvents();
    auto* table = Widget<QTableView>(f.grdLines);
    QWidget* box = Window(f).WidgetFor(f.txtEntry);
    ASSERT_TRUE(table && box);
    for (int row : {1, 5, 12}) {
        SCOPED_TRACE(row);
        f.grdLines.Row(row);
        f.grdLines.Col(4);
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->isVisible());

        // The model row `row` is table row row - 1 (the first fixed row is the heading).
        const QRect cell = table->visualRect(table->model()->index(row - 1, 4));
        const QPoint cellAt = table->viewport()->mapTo(box->parentWidget(), cell.topLeft());
        EXPECT_LE(std::abs(box->geometry().top() - cellAt.y()), 2)
            << "box " << box->geometry().top() << ", cell " << cellAt.y();
        EXPECT_LE(std::abs(box->geometry().left() - cellAt.x()), 2);
        EXPECT_LE(box->geometry().height(), cell.height());
    }
}

// As "Update Doctor Type" lays it out: the grid and its box in a picture box, the box given no place or size
// by the design (only when it opens, over the cell clicked). The box is still drawn over the cell, never in
// rows of its own below the grid, where a double-click on the cell would land on the grid instead.
class frmOrderBox : public ui::Form {
public:
    frmOrderBox() : ui::Form("frmOrderBox") {
        Caption("Order box");
        Width(9480);
        Height(6360);
        Picture2.Move(120, 1500, 9120, 3900);
        grdOrder.Move(60, 60, 9000, 3780);
        grdOrder.FormatString("^# |<Code |<Doctor |^Order |<Role");
        grdOrder.Rows(6);
        for (int r = 1; r < 6; ++r) {
            grdOrder.TextMatrix(r, 0, std::to_string(r));
            grdOrder.TextMatrix(r, 3, std::to_string(r));
        }
        txtEntry.Visible(false);
        txtEntry.CellEditorOf(&grdOrder);
        cmdUpdate.Caption("UPDATE");
        cmdUpdate.Move(6720, 5520, 1215, 435);
        grdOrder.EnterCell = [this] {
            if (grdOrder.Col() != 3) return;
            txtEntry.Text(grdOrder.TextMatrix(grdOrder.Row(), 3));
            txtEntry.Move(grdOrder.Left() + grdOrder.CellLeft(), grdOrder.Top() + grdOrder.CellTop(),
                          grdOrder.CellWidth() - 10, grdOrder.CellHeight() - 10);
            txtEntry.Visible(true);
            txtEntry.SetFocus();
        };
    }
    ui::PictureBox Picture2{*this, "Picture2"};
    ui::ListGrid grdOrder{Picture2, "grdOrder"};
    ui::TextBox txtEntry{Picture2, "txtEntry"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
};

TEST_F(CellEditor, ABoxTheDesignLeavesUnsizedIsDrawnOverItsCell) {
    auto& f = ui::Forms::Get<frmOrderBox>();
    f.Show();
    QCoreApplication::processEvents();
    auto* table = Widget<QTableView>(f.grdOrder);
    QWidget* box = Window(f).WidgetFor(f.txtEntry);
    ASSERT_TRUE(table && box);
    EXPECT_EQ(box->parentWidget()->layout(), nullptr) << "the box's container is laid out by the design's places";
    for (int row : {1, 4}) {
        SCOPED_TRACE(row);
        f.grdOrder.Row(row);
        f.grdOrder.Col(3);
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->isVisible());
        const QRect cell = table->visualRect(table->model()->index(row - 1, 3));
        QWidget* top = table->window();
        const QPoint centre = table->viewport()->mapTo(top, cell.center());
        QWidget* there = top->childAt(centre);
        EXPECT_TRUE(there == box || (there && box->isAncestorOf(there)))
            << "the cell shows " << (there ? there->metaObject()->className() : "nothing") << "; the box is "
            << box->width() << "x" << box->height() << " at " << box->mapTo(top, QPoint(0, 0)).x() << ","
            << box->mapTo(top, QPoint(0, 0)).y() << ", the cell at " << centre.x() << "," << centre.y();
        EXPECT_LE(box->geometry().height(), cell.height());
        EXPECT_LE(box->geometry().width(), cell.width());
    }
}

} // namespace
