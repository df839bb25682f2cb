// Filling a data set for a test: rows named "R1"..., columns named "C1"..., unscaled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/DataCollection.h"

namespace plotvane::testing {

// Empties `data` and fills `rows` x `columns` cells with cell(r, c) (1-based).
inline void FillTable(DataCollection& data, int rows, int columns,
                      const std::function<double(int, int)>& cell) {
    data.Reset();
    data.SetRowCount(rows);
    data.SetColumnCount(columns);
    for (int r = 1; r <= rows; ++r) {
        data.SetRowNameAt(r, "R" + std::to_string(r));
        for (int c = 1; c <= columns; ++c) {
            data.SetDataAt(r, c, cell(r, c));
        }
    }
    for (int c = 1; c <= columns; ++c) {
        data.SetColumnNameAt(c, "C" + std::to_string(c));
    }
}

// The same from `values`, row by row.
inline void FillTable(DataCollection& data, int rows, int columns,
                      const std::vector<double>& values) {
    FillTable(data, rows, columns, [&](int r, int c) {
        return values.at(static_cast<std::size_t>((r - 1) * columns + c - 1));
    });
}

}  // namespace plotvane::testing
