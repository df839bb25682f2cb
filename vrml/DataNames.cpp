#include "vrml/DataNames.h"

#include "data/DataCollection.h"

namespace plotvane {

namespace {

std::string ColumnNameOf(DataCollection& data, int column) {
    if (column < 1 || column > data.ColumnCount()) {
        return {};
    }
    const int saved = data.Column();
    data.SetColumn(column);
    std::string name = data.ColumnName();
    data.SetColumn(saved);
    return name;
}

std::string RowNameOf(DataCollection& data, int row) {
    if (row < 1 || row > data.RowCount()) {
        return {};
    }
    const int saved = data.Row();
    data.SetRow(row);
    std::string name = data.RowName();
    data.SetRow(saved);
    return name;
}

}  // namespace

int SeriesCount(int orientation, const DataCollection& data) {
    return orientation == 1 ? data.ColumnCount() : data.RowCount();
}

int PointCount(int orientation, const DataCollection& data) {
    return orientation == 1 ? data.RowCount() : data.ColumnCount();
}

std::string SeriesDataName(int orientation, DataCollection& data, int i) {
    return orientation == 1 ? ColumnNameOf(data, i) : RowNameOf(data, i);
}

std::string PointDataName(int orientation, DataCollection& data, int j) {
    return orientation == 1 ? RowNameOf(data, j) : ColumnNameOf(data, j);
}

}  // namespace plotvane
