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

} // namespace
