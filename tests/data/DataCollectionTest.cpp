/*
 * Checks DataCollection, a table of doubles addressed from 1 through a row cursor and a column
 * cursor, with row and column names, absolute-value sums and a scaling that maps raw values into a
 * plot range. The Fill and Cells helpers write through the cursors and read back in row-major
 * order, so most tests fill a table, act on it, then compare Cells. The tests pin down several
 * rules: cursors, counts and positions outside the table are ignored or answer zero or an empty
 * name, and new cells take the default read at resize time. They also show that scaling always
 * starts again from raw values kept beside the scaled ones.
 */
#include "data/DataCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace plotvane {
namespace {

// A table of the given rows, filled through the cursors.
void Fill(DataCollection& data, const std::vector<std::vector<double>>& rows) {
    // Reset comes first so size, names and scaling from an earlier Fill do not carry over. The
    // column count comes from the first row, so a shorter later row leaves its trailing cells at
    // the default.
    data.Reset();
    data.SetRowCount(static_cast<int>(rows.size()));
    data.SetColumnCount(static_cast<int>(rows.front().size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Both cursors are set for each cell because SetData writes only the cell under them;
            // positions are 1-based, hence r + 1 and c + 1.
            data.SetRow(static_cast<int>(r + 1));
            data.SetColumn(static_cast<int>(c + 1));
            data.SetData(rows[r][c]);
        }
    }
}

// Reads every cell in row-major order through DataAt, so {{1, 2}, {3, 4}} comes back as {1, 2, 3,
// 4}.
std::vector<double> Cells(const DataCollection& data) {
    std::vector<double> cells;
    for (int r = 1; r <= data.RowCount(); ++r) {
        for (int c = 1; c <= data.ColumnCount(); ++c) {
            cells.push_back(data.DataAt(r, c));
        }
    }
    return cells;
}

TEST(DataCollectionTest, EmptyTableAnswersZero) {
    DataCollection data;
    EXPECT_EQ(data.Row(), 0);
    EXPECT_EQ(data.Column(), 0);
    EXPECT_EQ(data.Data(), 0.0);
    EXPECT_EQ(data.RowName(), "");
    EXPECT_EQ(data.GetMaxValue(), 0.0);
    EXPECT_EQ(data.GetMinValue(), 0.0);
    EXPECT_EQ(data.RawMaxValue(), 0.0);
    EXPECT_EQ(data.dataSum(), 0.0);
    data.SetData(5.0);  // no cell under the cursors: nothing happens
    // Scaling a table with no cells does nothing: the scale stays at its unscaled 0..1.
    data.ScaleData(0, 10, 0.1, 0.1);
    EXPECT_EQ(data.MinScale(), 0.0);
    EXPECT_EQ(data.MaxScale(), 1.0);
    EXPECT_FALSE(data.IsScaled());

    // Rows without columns are still an empty table.
    data.SetRowCount(3);
    // With zero columns there are no cells, so the extremes and the row sums fall back to 0.
    EXPECT_EQ(data.GetMaxValue(), 0.0);
    EXPECT_EQ(data.RowSum(1), 0.0);
}

TEST(DataCollectionTest, CursorSettersIgnoreValuesOutsideTheTable) {
    DataCollection data;
    Fill(data, {{1, 2, 3}, {4, 5, 6}});
    data.SetRow(2);
    data.SetColumn(3);
    // Below 1, one past the count, far past it.
    for (const auto& [row, column] : {std::pair{0, 0}, {-1, -1}, {3, 4}, {32767, 32767}}) {
        data.SetRow(row);
        data.SetColumn(column);
        // The cursors must stay on row 2, column 3 from before the loop; the streamed value names
        // the rejected pair.
        EXPECT_EQ(data.Row(), 2) << row;
        EXPECT_EQ(data.Column(), 3) << column;
    }
    // Row 2, column 3 of {{1,2,3},{4,5,6}} is 6, so the cursors still address that cell.
    EXPECT_EQ(data.Data(), 6.0);
}

TEST(DataCollectionTest, ResizingFillsWithTheDefaultReadAtResizeTime) {
    double preference = 7.5;
    // The default is a callable, called each time cells are added rather than read once. Capturing
    // preference by reference lets the test change it between resizes.
    DataCollection data([&] { return preference; });
    data.SetRowCount(3);
    data.SetColumnCount(2);
    EXPECT_EQ(Cells(data), std::vector<double>(6, 7.5));

    preference = -2.0;
    // Growing 3x2 to 3x4 fills only the two new columns with the current default -2. The old 7.5
    // cells stay, which gives the per-row pattern 7.5, 7.5, -2, -2.
    data.SetColumnCount(4);
    data.SetColumn(4);
    // A column whose name was never set answers "Column N" for its position.
    EXPECT_EQ(data.ColumnName(), "Column 4");
    data.SetColumn(3);
    EXPECT_EQ(data.ColumnName(), "Column 3");
    EXPECT_EQ(Cells(data),
              (std::vector<double>{7.5, 7.5, -2, -2, 7.5, 7.5, -2, -2, 7.5, 7.5, -2, -2}));
    data.SetColumn(4);
    // Writes into a column that is about to be dropped, to show below that growing again does not
    // bring the value back.
    data.SetDataAt(1, 4, 99.0);

    data.SetColumnCount(2);
    // Shrinking under the cursor pulls it back to the new last column, from 4 to 2.
    EXPECT_EQ(data.Column(), 2);
    EXPECT_EQ(Cells(data), std::vector<double>(6, 7.5));

    // Growing again brings fresh cells, not the dropped ones.
    preference = 0.5;
    data.SetColumnCount(4);
    EXPECT_EQ(data.DataAt(1, 4), 0.5);
    // Rows behave the same way: shrinking to one row and growing back gives a fresh row filled
    // with the current default 0.5 and the default name "Row 2".
    data.SetRowCount(1);
    EXPECT_EQ(data.RowCount(), 1);
    data.SetRowCount(2);
    EXPECT_EQ(data.DataAt(2, 1), 0.5);
    data.SetRow(2);
    EXPECT_EQ(data.RowName(), "Row 2");
}

TEST(DataCollectionTest, CountsOutsideTheLimitsChangeNothing) {
    // There is no default callable here, so new cells take 1.0, as the check at kMaxCount shows.
    DataCollection data;
    data.SetRowCount(2);
    data.SetColumnCount(2);
    // Zero, a negative count and one past kMaxCount are each rejected without touching the 2x2
    // size; kMaxCount itself is accepted below.
    for (int bad : {0, -5, DataCollection::kMaxCount + 1}) {
        data.SetRowCount(bad);
        data.SetColumnCount(bad);
        EXPECT_EQ(data.RowCount(), 2) << bad;
        EXPECT_EQ(data.ColumnCount(), 2) << bad;
    }
    data.SetColumnCount(DataCollection::kMaxCount);
    EXPECT_EQ(data.ColumnCount(), DataCollection::kMaxCount);
    EXPECT_EQ(data.DataAt(2, DataCollection::kMaxCount), 1.0);
}

TEST(DataCollectionTest, GrowingOneRowOrColumnAtATimeKeepsEveryCell) {
    // The way the parser grows a table: columns on the first long line, rows one per line, and
    // now and then a line longer than all before it.
    DataCollection data;
    // Encodes the position in the value, e.g. row 8, column 3 holds 8003, so a misplaced cell
    // shows where it came from.
    auto value = [](int r, int c) { return r * 1000.0 + c; };
    std::vector<int> written;  // columns of each row at the time it was filled
    int columns = 0;
    for (int r = 1; r <= 60; ++r) {
        data.SetRowCount(r);
        // Rows 1, 8, 15, ... (r % 7 == 1) widen the table to r + 2 columns, added one at a time:
        // row 1 gives 3 columns and row 8 gives 10.
        const int wanted = r % 7 == 1 ? r + 2 : columns;
        for (int c = columns + 1; c <= wanted; ++c) {
            data.SetColumnCount(c);
        }
        columns = std::max(columns, wanted);
        for (int c = 1; c <= columns; ++c) {
            data.SetDataAt(r, c, value(r, c));
        }
        // Kept so the check below knows which cells of each row were never written.
        written.push_back(columns);
    }
    for (int r = 1; r <= 60; ++r) {
        for (int c = 1; c <= columns; ++c) {
            // A cell past the width its row had when filled was created by a later widening and
            // holds the default 1.0. For example, row 1 was filled at width 3, so (1, 10) reads
            // 1.0.
            const double expected = c <= written[r - 1] ? value(r, c) : 1.0;
            ASSERT_EQ(data.DataAt(r, c), expected) << r << "," << c;
        }
    }
}

TEST(DataCollectionTest, NameSettersDropDoubleQuotes) {
    DataCollection data;
    data.SetRowCount(1);
    data.SetColumnCount(1);
    // Every double quote is removed wherever it sits, not only at the ends, and the text between
    // stays as it is, commas included.
    data.SetColumnName("\"North\" \"\"side");
    data.SetRowName("\"a,b\"");
    EXPECT_EQ(data.ColumnName(), "North side");
    EXPECT_EQ(data.RowName(), "a,b");
}

// Names by position: read and renamed without moving the cursors; positions outside the table
// answer "" and rename nothing.
TEST(DataCollectionTest, NamesByPositionLeaveTheCursorsAlone) {
    DataCollection data;
    Fill(data, {{1, 2, 3}, {4, 5, 6}});
    data.SetRow(2);
    data.SetColumn(3);
    // The positional setters drop quotes too, as RowNameAt(1) shows below.
    data.SetRowNameAt(1, "\"North\"");
    data.SetColumnNameAt(2, "Q2");
    // 0 and -1 lie before the table and 4 lies past both counts (2 rows, 3 columns); each must
    // rename nothing and read "".
    for (const int outside : {0, -1, 4}) {
        data.SetRowNameAt(outside, "x");
        data.SetColumnNameAt(outside, "x");
        EXPECT_EQ(data.RowNameAt(outside), "") << outside;
        EXPECT_EQ(data.ColumnNameAt(outside), "") << outside;
    }
    EXPECT_EQ(data.RowNameAt(1), "North");
    EXPECT_EQ(data.RowNameAt(2), "Row 2");
    EXPECT_EQ(data.ColumnNameAt(2), "Q2");
    EXPECT_EQ(data.ColumnNameAt(3), "Column 3");
    EXPECT_EQ(data.Row(), 2);
    EXPECT_EQ(data.Column(), 3);
}

TEST(DataCollectionTest, SumsAddAbsoluteValues) {
    DataCollection data;
    Fill(data, {{-3, 4}, {1.5, -0.5}});
    // Row 1 sums to |-3| + |4| = 7 and row 2 to 1.5 + 0.5 = 2. The columns give 3 + 1.5 and 4 +
    // 0.5, and the total is 9, so signs never cancel.
    EXPECT_EQ(data.RowSum(1), 7.0);
    EXPECT_EQ(data.RowSum(2), 2.0);
    EXPECT_EQ(data.ColumnSum(1), 4.5);
    EXPECT_EQ(data.ColumnSum(2), 4.5);
    EXPECT_EQ(data.dataSum(), 9.0);
    for (int outside : {0, 3, -1}) {
        EXPECT_EQ(data.RowSum(outside), 0.0);
        EXPECT_EQ(data.ColumnSum(outside), 0.0);
    }
    // Unlike the sums, the extremes keep their sign, so -3 is the minimum.
    EXPECT_EQ(data.GetMaxValue(), 4.0);
    EXPECT_EQ(data.GetMinValue(), -3.0);
    // DataAt outside the table answers 0.
    EXPECT_EQ(data.DataAt(0, 1), 0.0);
    EXPECT_EQ(data.DataAt(1, 3), 0.0);
}

TEST(DataCollectionTest, ScaleDataWidensByTheBuffers) {
    DataCollection data;
    Fill(data, {{0, 50, 100}});
    // Raw 0..100 spans 100, so the 10% buffers widen the scale by 10 on each side to -10..110.
    // Mapped onto 0..10, the factor is 10 / 120 = 1/12: raw 0 becomes (0 + 10) / 12 and raw 50
    // becomes 60 / 12 = 5.
    data.ScaleData(0, 10, 0.1, 0.1);
    EXPECT_DOUBLE_EQ(data.MinScale(), -10.0);
    EXPECT_DOUBLE_EQ(data.MaxScale(), 110.0);
    EXPECT_DOUBLE_EQ(data.DataAt(1, 1), 10.0 / 12.0);
    EXPECT_DOUBLE_EQ(data.DataAt(1, 2), 5.0);
    EXPECT_DOUBLE_EQ(data.DataAt(1, 3), 110.0 / 12.0);
    // ScaleValue and UnscaleValue apply the same mapping and its inverse to any value; for
    // example, 5 * 12 - 10 = 50.
    EXPECT_DOUBLE_EQ(data.ScaleValue(100), 110.0 / 12.0);
    EXPECT_DOUBLE_EQ(data.UnscaleValue(5.0), 50.0);
}

TEST(DataCollectionTest, BuffersOutsideTheValidRangeCountAsZero) {
    struct Case {
        double bottom, top, minScale, maxScale;
    };
    // Each case puts one buffer outside the accepted range and the other at 0.1, over raw 0..100.
    // A bottom of 0.5 or -0.1 leaves MinScale at 0 and a top of 0.5 or -0.1 leaves MaxScale at
    // 100, while a bottom of 0.499 still widens by 49.9.
    for (const Case& c : {Case{0.5, 0.1, 0, 110}, Case{-0.1, 0.1, 0, 110}, Case{0.1, 0.5, -10, 100},
                          Case{0.1, -0.1, -10, 100}, Case{0.499, 0, -49.9, 100}}) {
        DataCollection data;
        Fill(data, {{0, 100}});
        data.ScaleData(0, 10, c.bottom, c.top);
        EXPECT_DOUBLE_EQ(data.MinScale(), c.minScale) << c.bottom << " " << c.top;
        EXPECT_DOUBLE_EQ(data.MaxScale(), c.maxScale) << c.bottom << " " << c.top;
    }
}

TEST(DataCollectionTest, DegenerateDataGoesToTheMiddle) {
    struct Case {
        std::vector<double> values;
        double minScale;
    };
    for (const Case& c :
         {Case{{5, 5, 5}, 5.0}, Case{{1.000, 1.001}, 1.0 - 0.001 * 0.1}, Case{{-2, -2}, -2.0}}) {
        DataCollection data;
        Fill(data, {c.values});
        // Flat data lands in the middle of 0..8, i.e. 4, and a spread of 0.001 counts as flat too.
        // MinScale keeps its bottom buffer (0.1 of the 0.001 spread, or nothing for identical
        // values), and MaxScale is put 0.005 above it.
        data.ScaleData(0, 8, 0.1, 0.1);
        EXPECT_EQ(Cells(data), std::vector<double>(c.values.size(), 4.0));
        EXPECT_DOUBLE_EQ(data.MinScale(), c.minScale);
        EXPECT_DOUBLE_EQ(data.MaxScale(), c.minScale + 0.005);
    }
}

TEST(DataCollectionTest, ScalingAgainStartsFromTheExactRawValues) {
    const std::vector<std::vector<double>> cases = {{5, 5, 5}, {1.000, 1.001}, {-8252.065, 0.1, 3}};
    for (const auto& values : cases) {
        DataCollection data;
        Fill(data, {values});
        data.ScaleData(0, 10, 0.1, 0.1);
        // Snapshot of the first scaling, compared exactly against three more runs; a scaling
        // applied to already scaled cells would change them.
        const auto once = Cells(data);
        const double minScale = data.MinScale();
        const double maxScale = data.MaxScale();
        for (int i = 0; i < 3; ++i) {
            data.ScaleData(0, 10, 0.1, 0.1);
        }
        EXPECT_EQ(Cells(data), once);
        EXPECT_EQ(data.MinScale(), minScale);
        EXPECT_EQ(data.MaxScale(), maxScale);

        // The raw values survive any scaling, and their extremes are exact.
        data.AbsoluteScaleData(-1e4, 1e4, 0, 3, 0, 0);
        data.ScaleData(0, 1, 0, 0);
        EXPECT_EQ(data.RawMinValue(), *std::min_element(values.begin(), values.end()));
        EXPECT_EQ(data.RawMaxValue(), *std::max_element(values.begin(), values.end()));
        data.AbsoluteScaleData(0, 1, 0, 1, 0, 0);  // factor 1, bottom 0: raw values come back
        EXPECT_EQ(Cells(data), values);
    }
}

TEST(DataCollectionTest, AbsoluteScaleSharesOneScaleBetweenTables) {
    DataCollection first;
    DataCollection second;
    Fill(first, {{10, 20}});
    Fill(second, {{0, 40}});
    // Both tables share the extremes 0..40. With 10% buffers the scale is -4..44, a span of 48
    // mapped into 0..12, so the factor is 1/4. First's 10 becomes 14 / 4 = 3.5, and second's 0 and
    // 40 become 1 and 11.
    first.AbsoluteScaleData(0, 40, 0, 12, 0.1, 0.1);
    second.AbsoluteScaleData(0, 40, 0, 12, 0.1, 0.1);
    EXPECT_DOUBLE_EQ(first.MinScale(), -4.0);
    EXPECT_DOUBLE_EQ(first.MaxScale(), 44.0);
    EXPECT_DOUBLE_EQ(first.DataAt(1, 1), 3.5);
    EXPECT_DOUBLE_EQ(second.DataAt(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(second.DataAt(1, 2), 11.0);
    // Values outside the given extremes land outside the range.
    first.AbsoluteScaleData(15, 20, 0, 10, 0, 0);
    EXPECT_DOUBLE_EQ(first.DataAt(1, 1), -10.0);
}

TEST(DataCollectionTest, CellsWrittenIntoAScaledTableUnscaleByTheFormula) {
    // New cells take 2.0 even in a scaled table, where it is stored as a scaled value.
    DataCollection data([] { return 2.0; });
    Fill(data, {{10, 100}});
    data.ScaleData(0, 12, 0.1, 0.1);  // bottom 1, top 109, factor 1/9
    data.SetDataAt(1, 2, 6.0);        // raw 55
    data.SetColumnCount(3);           // holds 2 as it is: raw 19
    // The new cell reads back its default untouched. Its raw value is 2 * 9 + 1 = 19, which is why
    // RawMinValue stays 10.
    EXPECT_EQ(data.DataAt(1, 3), 2.0);
    EXPECT_DOUBLE_EQ(data.RawMaxValue(), 55.0);
    EXPECT_DOUBLE_EQ(data.RawMinValue(), 10.0);
    // An unbuffered scaling over raw 10..55 gives a factor of 12 / 45, so the third cell becomes
    // (19 - 10) * 12 / 45.
    data.ScaleData(0, 12, 0, 0);
    EXPECT_DOUBLE_EQ(data.MaxScale(), 55.0);
    EXPECT_DOUBLE_EQ(data.DataAt(1, 3), 9.0 * 12.0 / 45.0);
}

TEST(DataCollectionTest, SplitByRowsMovesTheLowerHalf) {
    // Distinct defaults show whose callable fills which cells: the second table's 9 pads its short
    // half.
    DataCollection primary([] { return -1.0; });
    DataCollection second([] { return 9.0; });
    Fill(primary, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}});
    // Row 7 gets a name and the cursor is left on row 6, with column 2 named, to see what the
    // split carries over.
    primary.SetRow(7);
    primary.SetRowName("Last");
    primary.SetRow(6);
    primary.SetColumn(2);
    primary.SetColumnName("Kept");
    Fill(second, {{100}});  // replaced entirely

    // Seven rows split into 4 kept and 3 moved. The second table takes the first's width and the
    // row count 4, so its last row is padded with its own default 9. The moved rows and columns
    // get default names, not "Last" or "Kept".
    primary.SplitByRows(second);

    EXPECT_EQ(primary.RowCount(), 4);
    EXPECT_EQ(primary.ColumnCount(), 2);
    // The row cursor at 6 lies past the kept rows and is pulled back to the new last row.
    EXPECT_EQ(primary.Row(), 4);
    EXPECT_EQ(Cells(primary), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(second.RowCount(), 4);
    EXPECT_EQ(second.ColumnCount(), 2);
    EXPECT_EQ(Cells(second), (std::vector<double>{9, 10, 11, 12, 13, 14, 9, 9}));
    second.SetRow(3);
    second.SetColumn(2);
    EXPECT_EQ(second.RowName(), "Row 3");
    EXPECT_EQ(second.ColumnName(), "Column 2");
}

TEST(DataCollectionTest, ResetEmptiesAndUnscales) {
    DataCollection data;
    Fill(data, {{1, 2}});
    // Scaling first means Reset must undo the scaling as well: afterwards ScaleValue returns its
    // input and the range is back to 0..1.
    data.ScaleData(0, 10, 0.1, 0.1);
    data.Reset();
    EXPECT_EQ(data.RowCount(), 0);
    EXPECT_EQ(data.ColumnCount(), 0);
    EXPECT_EQ(data.Row(), 0);
    EXPECT_EQ(data.MinScale(), 0.0);
    EXPECT_EQ(data.MaxScale(), 1.0);
    EXPECT_EQ(data.ScaleValue(3.0), 3.0);
    data.SetRowCount(1);
    data.SetColumnCount(1);
    // A cell created after Reset takes the default 1.0.
    EXPECT_EQ(data.DataAt(1, 1), 1.0);
}

}  // namespace
}  // namespace plotvane
