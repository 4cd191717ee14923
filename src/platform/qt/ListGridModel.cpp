/*
 * Serves a grid's cells to a Qt view, translating between model rows and grid rows by one stored
 * offset. The row and column counts are copies taken at a reset, while cell contents are read
 * live, so data and multiData first check each index against the grid as it now stands. One shared
 * routine then turns a cell into the value of a role. After a detach the counts are zero and the
 * grid is not touched again.
 */
#include "platform/qt/ListGridModel.h"

#include <algorithm>

#include <QBrush>

#include "platform/qt/QtText.h"

namespace qtui {

namespace {
// Alignment of a list-grid column or cell (flexAlign... numbers: left, centre, right by thirds).
Qt::Alignment FlexAlignment(int a) {
    // Alignments run in threes and only the horizontal part is kept: 7 / 3 = 2 gives right, and
    // the vertical placing is centred whatever the number says.
    if (a == ui::flexAlignGeneral || a < 0) return Qt::AlignLeft | Qt::AlignVCenter;
    switch (a / 3) {
    case 1:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
} // namespace

ListGridModel::ListGridModel(ui::ListGrid& grid, QColor fixedBack, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), fixedBack_(fixedBack) {
    Reset();
}

int ListGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}
int ListGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

void ListGridModel::Reset() {
    if (!grid_) return;
    beginResetModel();
    // At most one fixed row becomes the header. With 10 rows of which 2 are fixed, rows_ is 9 and
    // the second fixed row is model row 0.
    offset_ = grid_->FixedRows() > 0 ? 1 : 0;
    rows_ = std::max(0, grid_->Rows() - offset_);
    cols_ = grid_->Cols();
    endResetModel();
}

void ListGridModel::Detach() {
    if (!grid_) return;
    beginResetModel();
    grid_ = nullptr;
    rows_ = cols_ = 0;
    endResetModel();
}

void ListGridModel::CellsChanged(const ui::CellRange& cells) {
    if (!grid_) return;
    int c0 = cells.AllCols() ? 0 : std::max(0, cells.col0);
    int c1 = cells.AllCols() ? cols_ - 1 : std::min(cols_ - 1, cells.col1);
    if (c0 > c1) return;
    if (offset_ == 1 && (cells.AllRows() || cells.row0 == 0)) emit headerDataChanged(Qt::Horizontal, c0, c1);
    // With a header, grid rows 0 to 3 become model rows 0 to 2; a change of row 0 alone gives r1 =
    // -1 and stops after the header signal.
    int r0 = cells.AllRows() ? 0 : std::max(0, cells.row0 - offset_);
    int r1 = cells.AllRows() ? rows_ - 1 : std::min(rows_ - 1, cells.row1 - offset_);
    if (r0 > r1) return;
    emit dataChanged(index(r0, c0), index(r1, c1));
}

QModelIndex ListGridModel::IndexOf(int gridRow, int col) const {
    return index(gridRow - offset_, col);
}

bool ListGridModel::GridCellOf(const QModelIndex& index, int& r, int& c) const {
    if (!grid_ || !index.isValid()) return false;
    r = index.row() + offset_;
    c = index.column();
    return r < grid_->Rows() && c < grid_->Cols();
}

QVariant ListGridModel::RoleOf(const ui::GridCell& cell, int r, int c, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return Q(cell.text);
    case Qt::BackgroundRole:
        if (cell.backColor) return QBrush(ToQColor(*cell.backColor));
        // r is a grid row, header included, so it compares directly with FixedRows().
        if (r < grid_->FixedRows() || c < grid_->FixedCols()) return QBrush(fixedBack_);
        return {};
    case Qt::ForegroundRole:
        return cell.foreColor ? QVariant(QBrush(ToQColor(*cell.foreColor))) : QVariant();
    case Qt::DecorationRole: {
        if (cell.picture.IsEmpty()) return {};
        // Icons are kept by source for the model's whole life, and a reset does not clear them.
        auto it = icons_.find(cell.picture.source);
        if (it == icons_.end()) it = icons_.emplace(cell.picture.source, IconFor(cell.picture)).first;
        return it->second;
    }
    case Qt::TextAlignmentRole:
        // A negative cell alignment means the column's own applies.
        return static_cast<int>(FlexAlignment(cell.alignment >= 0 ? cell.alignment : grid_->ColAlignment(c)));
    default:
        return {};
    }
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
    int r, c;
    if (!GridCellOf(index, r, c)) return {};
    return RoleOf(grid_->Cell(r, c), r, c, role);
}

// The view asks for every role of a cell at once: the cell is read from the grid once for all of them.
void ListGridModel::multiData(const QModelIndex& index, QModelRoleDataSpan roles) const {
    int r, c;
    if (!GridCellOf(index, r, c)) {
        for (QModelRoleData& d : roles)
            d.clearData();
        return;
    }
    const ui::GridCell cell = grid_->Cell(r, c);
    for (QModelRoleData& d : roles)
        d.setData(RoleOf(cell, r, c, d.role()));
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (!grid_ || offset_ == 0 || section < 0 || section >= grid_->Cols() || grid_->Rows() == 0)
        return QString();
    return Q(grid_->Cell(0, section).text);
}

Qt::ItemFlags ListGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace qtui
