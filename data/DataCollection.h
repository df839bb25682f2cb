// The table of numbers every chart is drawn from: cells with a name for every row and column,
// a row and a column cursor, aggregate queries, splitting into two tables and scaling into the
// vertical range of a chart.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

class ProgOptions;

class DataCollection {
  public:
    // The most rows and the most columns a table can have.
    static constexpr int kMaxCount = 32767;

    // New cells are filled with 1.0.
    DataCollection();
    // New cells are filled with the preference DefaultValue read at the time of the resize; a
    // null pointer means 1.0.
    explicit DataCollection(ProgOptions* options);
    // New cells are filled with what `defaultValue` returns at the time of the resize; an empty
    // function means 1.0.
    explicit DataCollection(std::function<double()> defaultValue);

    // New cells are filled with `value` from now on.
    void SetDefaultValue(double value);

    // Cursors, counted from 1; 0 while the table has no rows (columns). Setting a value outside
    // 1..RowCount (1..ColumnCount) is ignored.
    int Row() const { return row_; }
    void SetRow(int row);
    int Column() const { return column_; }
    void SetColumn(int column);

    // Setting a count resizes the table, keeping every cell and name within the new size. New
    // cells take the default value, new rows are named "Row n", new columns "Column n". A count
    // below 1, above kMaxCount or equal to the current one changes nothing. A cursor beyond the
    // new count moves to it; a cursor at 0 moves to 1 when its count grows from 0.
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    // Makes room for `rows` rows of the current width without changing the table, so that
    // adding rows one by one up to that count moves nothing.
    void ReserveRows(int rows);
    int ColumnCount() const { return columnCount_; }
    void SetColumnCount(int count);

    // The names at the cursors ("" while the cursor is 0). The setters drop every '"'.
    std::string RowName() const;
    void SetRowName(std::string_view name);
    std::string ColumnName() const;
    void SetColumnName(std::string_view name);
    // The names of row `row` and column `column` without touching the cursors: "" outside the
    // table, and setting one there does nothing.
    std::string RowNameAt(int row) const;
    void SetRowNameAt(int row, std::string_view name);
    std::string ColumnNameAt(int column) const;
    void SetColumnNameAt(int column, std::string_view name);

    // The cell at the cursors: 0 when a cursor is 0; setting it then does nothing. Setting a cell
    // of a scaled table stores a scaled value: its raw value is UnscaleValue(value).
    double Data() const;
    void SetData(double value);
    // The cell at row, column without touching the cursors; 0 outside the table.
    double DataAt(int row, int column) const;
    // Sets the cell at row, column like SetData; does nothing outside the table.
    void SetDataAt(int row, int column, double value);
    // Sets columns 1..count of a row of an unscaled table at once (as far as the table reaches);
    // does nothing for a row outside the table or while the table is scaled.
    void SetRowValues(int row, const double* values, int count);

    // Extremes of the current (possibly scaled) cells; 0 for an empty table.
    double GetMaxValue() const;
    double GetMinValue() const;
    // Extremes of the raw values, also while the table is scaled; 0 for an empty table.
    double RawMaxValue() const;
    double RawMinValue() const;

    // Sums of absolute values of the current cells; 0 outside the table or when it is empty.
    double RowSum(int row) const;
    double ColumnSum(int column) const;
    double dataSum() const;

    // No rows, no columns, no names, cursors 0, unscaled.
    void Reset();

    // Moves the lower half of the rows into `second`: it is reset and gets ceil(n / 2) rows and
    // this table's column count with default names; rows half+1..n become its rows 1..n-half (a
    // last row of default values when n is odd). This table keeps its first ceil(n / 2) rows.
    void SplitByRows(DataCollection& second);

    // Scales every cell into 0..newMax-newMin with the table's own raw extremes widened by the
    // buffer fractions (each taken as 0 unless 0 <= f < 0.5). A span narrower than 0.005 puts
    // every cell at the middle of the range. Scaling always starts from the raw values, so
    // scaling again with the same arguments gives the same cells and scale. Empty: no change.
    void ScaleData(double newMin, double newMax, double bottomBuffer, double topBuffer);
    // The same with the extremes given by the caller, so two tables can share one scale.
    void AbsoluteScaleData(double absMin, double absMax, double newMin, double newMax,
                           double bottomBuffer, double topBuffer);
    // Where a raw value lies on the current scale, and the raw value of a scaled one.
    double ScaleValue(double value) const { return (value - minScale_) * factor_; }
    double UnscaleValue(double scaled) const { return scaled / factor_ + minScale_; }
    // The raw values at the bottom (scaled 0) and top of the current scale; 0 and 1 unscaled.
    double MinScale() const { return minScale_; }
    double MaxScale() const { return maxScale_; }
    bool IsScaled() const { return scaled_; }

  private:
    double NewCellValue() const;
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row - 1) * stride_ + static_cast<std::size_t>(column - 1);
    }
    bool Inside(int row, int column) const {
        return row >= 1 && row <= rowCount_ && column >= 1 && column <= columnCount_;
    }
    // Returns the cells to their raw values and the scale to factor 1, bottom 0, top 1.
    void UnscaleData();
    void ScaleFromRaw(double min, double max, double newMin, double newMax, double bottomBuffer,
                      double topBuffer);
    // Applies `visit` to every cell of `cells` in row order.
    template <typename Visit>
    void ForEachCell(const std::vector<double>& cells, Visit visit) const;
    template <typename Better>
    double Extreme(const std::vector<double>& cells, Better better) const;
    const std::vector<double>& RawCells() const { return scaled_ ? raw_ : cells_; }

    std::function<double()> defaultValue_;
    // Row r, column c is at (r - 1) * stride_ + (c - 1). The stride runs ahead of the column
    // count so that adding columns one at a time does not move the table every time.
    std::vector<double> cells_;
    // The raw values while the table is scaled (same layout as cells_); empty otherwise.
    std::vector<double> raw_;
    std::size_t stride_ = 0;
    std::vector<std::string> rowNames_;
    std::vector<std::string> columnNames_;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int row_ = 0;
    int column_ = 0;
    bool scaled_ = false;
    double factor_ = 1.0;
    double minScale_ = 0.0;
    double maxScale_ = 1.0;
};

}  // namespace plotvane
