#include "app/wizard/DataGridModel.h"

namespace plotvane {

namespace {

QString Cell(const DataGrid& grid, int row, int column) {
    if (row < 0 || row >= grid.RowCount() || column < 0 || column >= grid.ColumnCount()) {
        return {};
    }
    return QString::fromStdString(
        grid.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

}  // namespace

void DataGridModel::SetGrid(const DataGrid& grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.RowCount() - 1, 0);
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.ColumnCount() - 1, 0);
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return Cell(grid_, index.row() + 1, index.column() + 1);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    return orientation == Qt::Horizontal ? Cell(grid_, 0, section + 1)
                                         : Cell(grid_, section + 1, 0);
}

}  // namespace plotvane
