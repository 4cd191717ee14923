#pragma once
// A list grid as a Qt table model. The view asks for the cells it draws (the rows in sight), read from
// the grid as they are asked for, so a list of many thousands of rows costs nothing per row until it is
// scrolled into sight, and a change of one cell repaints that cell alone.
//
// The grid's first fixed row is the view's header; model row r is grid row r + Offset().
#include <map>
#include <string>

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>

#include "platform/ui/Ui.h"

namespace qtui {

class ListGridModel : public QAbstractTableModel {
public:
    // fixedBack: the colour of fixed cells that have none of their own.
    ListGridModel(ui::ListGrid& grid, QColor fixedBack, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid's rows or columns came or went, or it was bound again: the view reads it all again.
    void Reset();
    // These grid cells changed: the view repaints them (the header when row 0 is among them).
    void CellsChanged(const ui::CellRange& cells);
    // The grid is going away (its window unloaded or drawn anew): the model is empty from now on.
    void Detach();

    int Offset() const { return offset_; }
    // The model index of a grid cell; invalid for the header row or a cell outside the grid.
    QModelIndex IndexOf(int gridRow, int col) const;

private:
    // The grid cell behind a model index, or false when the grid no longer has it (it changed with its
    // reports held back).
    bool GridCellOf(const QModelIndex& index, int& r, int& c) const;
    QVariant RoleOf(const ui::GridCell& cell, int r, int c, int role) const;

    ui::ListGrid* grid_;
    QColor fixedBack_;
    int rows_ = 0, cols_ = 0, offset_ = 0;
    mutable std::map<std::string, QIcon> icons_; // by picture: a list shows a few markers many times
};

} // namespace qtui
