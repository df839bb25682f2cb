/*
 * Maps series and data points onto the data table: orientation 1 makes series columns and points
 * rows, and any other value makes series rows and points columns.
 */
#include "vrml/DataNames.h"

#include "data/DataCollection.h"

namespace plotvane {

int SeriesCount(int orientation, const DataCollection& data) {
    return orientation == 1 ? data.ColumnCount() : data.RowCount();
}

int PointCount(int orientation, const DataCollection& data) {
    return orientation == 1 ? data.RowCount() : data.ColumnCount();
}

std::string SeriesDataName(int orientation, const DataCollection& data, int i) {
    return orientation == 1 ? data.ColumnNameAt(i) : data.RowNameAt(i);
}

std::string PointDataName(int orientation, const DataCollection& data, int j) {
    return orientation == 1 ? data.RowNameAt(j) : data.ColumnNameAt(j);
}

}  // namespace plotvane
