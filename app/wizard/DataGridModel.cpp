/*
 * Presents a copied DataGrid as a Qt table model, using grid row 0 as column headings and grid
 * column 0 as row headings. The model is therefore one row and one column smaller than the grid,
 * and model cell (r, c) reads grid cell [r + 1][c + 1]. When series checks are on, each column
 * heading also answers a check state and spoken text from seriesShown, which is indexed by grid
 * column, and unshown series are drawn grey.
 */
#include "app/wizard/DataGridModel.h"

#include <QColor>

namespace plotvane {

namespace {

QString Cell(const DataGrid& grid, int row, int column) {
    // Out-of-range reads give an empty string, so headings of a ragged or empty grid never index
    // past cells.
    if (row < 0 || row >= grid.RowCount() || column < 0 || column >= grid.ColumnCount()) {
        return {};
    }
    return QString::fromStdString(
        grid.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

}  // namespace

void DataGridModel::SetGrid(const DataGrid& grid) {
    // A reset around the copy makes views drop every index and row count they hold.
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

void DataGridModel::SetSeriesChecks(bool on) {
    checks_ = on;
    if (columnCount() > 0) {
        // Views repaint the heading check boxes. With no columns the range would end at -1, so the
        // signal is skipped.
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
    // An empty grid, or one with only a heading row, yields zero rows rather than -1.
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
        // For example, model index (0, 0) reads grid cell [1][1].
        return Cell(grid_, index.row() + 1, index.column() + 1);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The values of a series left out of the chart are greyed.
    const auto series = static_cast<std::size_t>(index.column()) + 1;
    // Columns outside seriesShown keep the default colour.
    if (role == Qt::ForegroundRole && SeriesChecks() && series < grid_.seriesShown.size() &&
        !grid_.seriesShown[series]) {
        return QColor(Qt::gray);
    }
    return {};
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto series = static_cast<std::size_t>(section) + 1;
    // Only column headings within seriesShown carry a check state; everything else falls through
    // to plain text.
    if (orientation == Qt::Horizontal && SeriesChecks() && series < grid_.seriesShown.size()) {
        if (role == Qt::CheckStateRole) {
            return grid_.seriesShown[series] ? Qt::Checked : Qt::Unchecked;
        }
        // A screen reader says whether the chart shows the series.
        if (role == Qt::AccessibleTextRole) {
            return grid_.seriesShown[series]
                       ? tr("%1, in the chart").arg(Cell(grid_, 0, section + 1))
                       : tr("%1, left out of the chart").arg(Cell(grid_, 0, section + 1));
        }
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // Column headings come from grid row 0 and row headings from grid column 0, each shifted past
    // the corner cell.
    return orientation == Qt::Horizontal ? Cell(grid_, 0, section + 1)
                                         : Cell(grid_, section + 1, 0);
}

}  // namespace plotvane
