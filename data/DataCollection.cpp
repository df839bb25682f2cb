/*
 * Holds a numeric table of rows and columns, counted from 1, with a name for each row and column
 * and a current cell reached through row_ and column_. Cells are stored row after row, stride_
 * apart, where stride_ is at least the column count; the cells past the column count in each row
 * are padding. New cells take a value from defaultValue_. Scaling moves the cells into raw_ and
 * replaces them with scaled copies; writes then keep both in step until UnscaleData restores raw_.
 */
#include "data/DataCollection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/ProgOptions.h"

namespace plotvane {

namespace {

// Narrower scales than this are degenerate: every cell goes to the middle of the range.
constexpr double kMinScaleSpan = 0.005;

// Drops every double quote, including inner ones: "Jan" in quotes becomes Jan.
void AssignWithoutQuotes(std::string& target, std::string_view text) {
    target.assign(text);
    std::erase(target, '"');
}

// Appends prefix + number to names, built in place.
void AddNumberedName(std::vector<std::string>& names, std::string_view prefix, int number) {
    // Writes prefix followed by the decimal digits, so "Column " and 12 give "Column 12".
    char text[24];
    std::copy(prefix.begin(), prefix.end(), text);
    const auto end = std::to_chars(text + prefix.size(), text + sizeof text, number).ptr;
    names.emplace_back(text, end);
}

// Buffers outside [0, 0.5) count as 0; 0.6 gives 0.
double ValidBuffer(double fraction) {
    return fraction >= 0.0 && fraction < 0.5 ? fraction : 0.0;
}

}  // namespace

DataCollection::DataCollection() = default;

DataCollection::DataCollection(ProgOptions* options) {
    // The lambda keeps the pointer and reads it for every new cell, so options must outlive the
    // collection.
    if (options != nullptr) {
        defaultValue_ = [options] { return options->DefaultValue(); };
    }
}

DataCollection::DataCollection(std::function<double()> defaultValue)
    : defaultValue_(std::move(defaultValue)) {}

void DataCollection::SetDefaultValue(double value) {
    defaultValue_ = [value] { return value; };
}

double DataCollection::NewCellValue() const {
    // Without a source, new cells are 1.0.
    return defaultValue_ ? defaultValue_() : 1.0;
}

void DataCollection::SetRow(int row) {
    // A row outside 1 to count is ignored, and the cursor stays where it was.
    if (row >= 1 && row <= rowCount_) {
        row_ = row;
    }
}

void DataCollection::SetColumn(int column) {
    if (column >= 1 && column <= columnCount_) {
        column_ = column;
    }
}

void DataCollection::SetRowCount(int count) {
    if (count < 1 || count > kMaxCount || count == rowCount_) {
        return;
    }
    // Before any column is set, stride_ is 0 and cells_ stays empty; SetColumnCount lays the rows
    // out later.
    const auto size = static_cast<std::size_t>(count) * stride_;
    if (count > rowCount_) {
        const double value = NewCellValue();
        cells_.resize(size, value);
        if (scaled_) {
            // raw_ grows with cells_, so a scaled table keeps both vectors the same size.
            raw_.resize(size, UnscaleValue(value));
        }
        for (int r = rowCount_ + 1; r <= count; ++r) {
            AddNumberedName(rowNames_, "Row ", r);
        }
        // The first rows bring the cursor from 0 to row 1.
        if (row_ == 0) {
            row_ = 1;
        }
    } else {
        cells_.resize(size);
        if (scaled_) {
            raw_.resize(size);
        }
        rowNames_.resize(static_cast<std::size_t>(count));
        // Shrinking pulls the cursor back to the new last row.
        row_ = std::min(row_, count);
    }
    rowCount_ = count;
}

void DataCollection::ReserveRows(int rows) {
    // With stride_ still 0 nothing is reserved, so columns must be set before reserving rows.
    if (rows < 1 || rows > kMaxCount || stride_ == 0) {
        return;
    }
    cells_.reserve(static_cast<std::size_t>(rows) * stride_);
    rowNames_.reserve(static_cast<std::size_t>(rows));
}

void DataCollection::SetColumnCount(int count) {
    if (count < 1 || count > kMaxCount || count == columnCount_) {
        return;
    }
    if (count > columnCount_) {
        const double value = NewCellValue();
        const double rawValue = scaled_ ? UnscaleValue(value) : value;
        const auto rows = static_cast<std::size_t>(rowCount_);
        const auto oldColumns = static_cast<std::size_t>(columnCount_);
        const auto newColumns = static_cast<std::size_t>(count);
        if (rows == 0) {
            // Nothing to move: the rows to come get exactly this width, and the storage keeps
            // its capacity for them.
            stride_ = std::max(stride_, newColumns);
        } else if (newColumns > stride_) {
            // Double the stride so that growing one column at a time moves the table only
            // a logarithmic number of times.
            const std::size_t newStride =
                std::max(newColumns, std::min<std::size_t>(2 * stride_, kMaxCount));
            // Only the first oldColumns cells of each row are copied; new columns and padding take
            // fill.
            auto relayout = [&](std::vector<double>& cells, double fill) {
                std::vector<double> wider(rows * newStride, fill);
                for (std::size_t r = 0; r < rows; ++r) {
                    std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(r * stride_),
                                oldColumns,
                                wider.begin() + static_cast<std::ptrdiff_t>(r * newStride));
                }
                cells = std::move(wider);
            };
            relayout(cells_, value);
            if (scaled_) {
                relayout(raw_, rawValue);
            }
            stride_ = newStride;
        } else {
            // The stride has room, but cells here may hold values from before a shrink. With
            // stride 20 and columns going from 12 to 15, cells 12 to 14 of each row (from 0) are
            // reset.
            for (std::size_t r = 0; r < rows; ++r) {
                const auto first = static_cast<std::ptrdiff_t>(r * stride_ + oldColumns);
                const auto last = static_cast<std::ptrdiff_t>(r * stride_ + newColumns);
                std::fill(cells_.begin() + first, cells_.begin() + last, value);
                if (scaled_) {
                    std::fill(raw_.begin() + first, raw_.begin() + last, rawValue);
                }
            }
        }
        for (int c = columnCount_ + 1; c <= count; ++c) {
            AddNumberedName(columnNames_, "Column ", c);
        }
        if (column_ == 0) {
            column_ = 1;
        }
    } else {
        // Shrinking keeps stride_ and the storage, so the dropped columns become padding.
        columnNames_.resize(static_cast<std::size_t>(count));
        column_ = std::min(column_, count);
    }
    columnCount_ = count;
}

std::string DataCollection::RowName() const {
    return RowNameAt(row_);
}

void DataCollection::SetRowName(std::string_view name) {
    SetRowNameAt(row_, name);
}

std::string DataCollection::ColumnName() const {
    return ColumnNameAt(column_);
}

void DataCollection::SetColumnName(std::string_view name) {
    SetColumnNameAt(column_, name);
}

std::string DataCollection::RowNameAt(int row) const {
    // Outside 1 to count the result is an empty string.
    return row >= 1 && row <= rowCount_ ? rowNames_[static_cast<std::size_t>(row - 1)]
                                        : std::string();
}

void DataCollection::SetRowNameAt(int row, std::string_view name) {
    if (row >= 1 && row <= rowCount_) {
        AssignWithoutQuotes(rowNames_[static_cast<std::size_t>(row - 1)], name);
    }
}

std::string DataCollection::ColumnNameAt(int column) const {
    return column >= 1 && column <= columnCount_
               ? columnNames_[static_cast<std::size_t>(column - 1)]
               : std::string();
}

void DataCollection::SetColumnNameAt(int column, std::string_view name) {
    if (column >= 1 && column <= columnCount_) {
        AssignWithoutQuotes(columnNames_[static_cast<std::size_t>(column - 1)], name);
    }
}

double DataCollection::Data() const {
    return DataAt(row_, column_);
}

void DataCollection::SetData(double value) {
    SetDataAt(row_, column_, value);
}

double DataCollection::DataAt(int row, int column) const {
    // Outside the table the result is 0.0.
    return Inside(row, column) ? cells_[Index(row, column)] : 0.0;
}

void DataCollection::SetDataAt(int row, int column, double value) {
    if (!Inside(row, column)) {
        return;
    }
    const auto i = Index(row, column);
    cells_[i] = value;
    // When scaled, raw_ receives the inverse of the new value, so a later UnscaleData keeps the
    // write. newMax equal to newMin gives a factor of 0.
    if (scaled_) {
        // A degenerate or zero-height scale has no inverse worth the name: keep its bottom.
        raw_[i] = factor_ != 0.0 ? UnscaleValue(value) : minScale_;
    }
}

void DataCollection::SetRowValues(int row, const double* values, int count) {
    // Refused while scaled, because this copy would bypass raw_.
    if (row < 1 || row > rowCount_ || scaled_) {
        return;
    }
    // Copies at most columnCount_ values: a count of 5 with 3 columns copies 3, and a count of 0
    // or less copies nothing.
    const int n = std::min(count, columnCount_);
    if (n > 0) {
        std::copy_n(values, n, cells_.begin() + static_cast<std::ptrdiff_t>(Index(row, 1)));
    }
}

template <typename Visit>
void DataCollection::ForEachCell(const std::vector<double>& cells, Visit visit) const {
    const auto columns = static_cast<std::size_t>(columnCount_);
    for (std::size_t r = 0; r < static_cast<std::size_t>(rowCount_); ++r) {
        // Row r starts r * stride_ in, and the padding past columnCount_ is skipped.
        const double* row = cells.data() + r * stride_;
        for (std::size_t c = 0; c < columns; ++c) {
            visit(row[c]);
        }
    }
}

template <typename Better>
double DataCollection::Extreme(const std::vector<double>& cells, Better better) const {
    // An empty table gives 0.0.
    if (rowCount_ == 0 || columnCount_ == 0) {
        return 0.0;
    }
    // The first cell, then only strictly larger (smaller) ones.
    double best = cells[0];
    ForEachCell(cells, [&](double v) {
        if (better(v, best)) {
            best = v;
        }
    });
    return best;
}

double DataCollection::GetMaxValue() const {
    return Extreme(cells_, std::greater<>());
}
double DataCollection::GetMinValue() const {
    return Extreme(cells_, std::less<>());
}
double DataCollection::RawMaxValue() const {
    return Extreme(RawCells(), std::greater<>());
}
double DataCollection::RawMinValue() const {
    return Extreme(RawCells(), std::less<>());
}

double DataCollection::RowSum(int row) const {
    if (row < 1 || row > rowCount_) {
        return 0.0;
    }
    double sum = 0.0;
    for (int c = 1; c <= columnCount_; ++c) {
        // The row, column and data sums add absolute values: a row of -2 and 3 sums to 5.
        sum += std::fabs(cells_[Index(row, c)]);
    }
    return sum;
}

double DataCollection::ColumnSum(int column) const {
    if (column < 1 || column > columnCount_) {
        return 0.0;
    }
    double sum = 0.0;
    for (int r = 1; r <= rowCount_; ++r) {
        sum += std::fabs(cells_[Index(r, column)]);
    }
    return sum;
}

double DataCollection::dataSum() const {
    double sum = 0.0;
    ForEachCell(cells_, [&](double v) { sum += std::fabs(v); });
    return sum;
}

void DataCollection::Reset() {
    cells_.clear();
    raw_.clear();
    stride_ = 0;
    rowNames_.clear();
    columnNames_.clear();
    rowCount_ = 0;
    columnCount_ = 0;
    row_ = 0;
    column_ = 0;
    scaled_ = false;
    factor_ = 1.0;
    minScale_ = 0.0;
    maxScale_ = 1.0;
}

void DataCollection::SplitByRows(DataCollection& second) {
    if (&second == this) {
        return;
    }
    // second loses its names, its scale and its cells, and its rows are named afresh.
    second.Reset();
    const int rows = rowCount_;
    const int columns = columnCount_;
    // With 5 rows, half is 3: second gets rows 4 and 5 as its rows 1 and 2, and its row 3 keeps
    // the new-cell value.
    const int half = (rows + 1) / 2;
    second.SetRowCount(half);
    second.SetColumnCount(columns);
    for (int r = 1; r <= rows - half; ++r) {
        for (int c = 1; c <= columns; ++c) {
            second.cells_[second.Index(r, c)] = cells_[Index(half + r, c)];
        }
    }
    // Keeps rows 1 to half. With no rows, both counts of 0 are refused, and second ends with
    // columns but no rows.
    SetRowCount(half);
}

void DataCollection::UnscaleData() {
    if (scaled_) {
        // The raw cells, padding included, become the cells again.
        cells_ = std::move(raw_);
        raw_.clear();
        scaled_ = false;
    }
    // Resets the scale fields even when nothing was scaled.
    factor_ = 1.0;
    minScale_ = 0.0;
    maxScale_ = 1.0;
}

void DataCollection::ScaleData(double newMin, double newMax, double bottomBuffer,
                               double topBuffer) {
    if (rowCount_ == 0 || columnCount_ == 0) {
        return;
    }
    // Unscaling first makes the extremes come from the raw values, so repeated scaling does not
    // compound.
    UnscaleData();
    ScaleFromRaw(GetMinValue(), GetMaxValue(), newMin, newMax, bottomBuffer, topBuffer);
}

void DataCollection::AbsoluteScaleData(double absMin, double absMax, double newMin, double newMax,
                                       double bottomBuffer, double topBuffer) {
    if (rowCount_ == 0 || columnCount_ == 0) {
        return;
    }
    UnscaleData();
    // Uses the given bounds instead of the data's own extremes.
    ScaleFromRaw(absMin, absMax, newMin, newMax, bottomBuffer, topBuffer);
}

void DataCollection::ScaleFromRaw(double min, double max, double newMin, double newMax,
                                  double bottomBuffer, double topBuffer) {
    const double span = max - min;
    // With min 0, max 10 and both buffers 0.1: bottom -1, top 11. A new range of 0 to 100 gives
    // factor = 100 / 12 ≈ 8.33, and the value 5 becomes 6 x 8.33 = 50.
    double top = max + span * ValidBuffer(topBuffer);
    const double bottom = min - span * ValidBuffer(bottomBuffer);
    // When every value is 4, the span is 0 and top equals bottom. Top becomes 4.005, and for a
    // range of 0 to 100 every cell becomes 50.
    const bool degenerate = top < bottom + kMinScaleSpan;
    if (degenerate) {
        top = bottom + kMinScaleSpan;
    }
    const double range = newMax - newMin;
    const double factor = range / (top - bottom);

    // raw_ takes the unscaled cells, and cells_ is rebuilt at the same size, padding included.
    raw_ = std::move(cells_);
    cells_.resize(raw_.size());
    if (degenerate) {
        std::fill(cells_.begin(), cells_.end(), range / 2.0);
    } else {
        std::transform(raw_.begin(), raw_.end(), cells_.begin(),
                       [&](double v) { return (v - bottom) * factor; });
    }
    scaled_ = true;
    factor_ = factor;
    minScale_ = bottom;
    maxScale_ = top;
}

}  // namespace plotvane
