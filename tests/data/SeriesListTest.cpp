/*
 * Tests the series list a person types to choose columns or rows: parsing it into numbers and
 * writing numbers back as text. CopySeries uses such numbers to copy only the chosen series into
 * another table.
 */
#include "data/SeriesList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/DataCollection.h"
#include "tests/support/DataTable.h"

namespace plotvane {
namespace {

TEST(SeriesList, ReadAsWrittenByAPerson) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> numbers;
    };
    // Numbers count from 1, ranges include both ends, blanks around items are ignored, and the
    // result is sorted without duplicates. A reversed range, zero, an empty item, a fraction, an
    // open range or a word makes the whole list invalid.
    const Case cases[] = {
        {"1,3-5", std::vector<int>{1, 3, 4, 5}},
        {" 4 , 2-3 ,2", std::vector<int>{2, 3, 4}},
        {"7-7", std::vector<int>{7}},
        {"5-3", std::nullopt},
        {"0,1", std::nullopt},
        {"1,,2", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"2-", std::nullopt},
        {"all", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSeriesList(c.text), c.numbers) << c.text;
    }
    EXPECT_EQ(SeriesListText({1, 3, 4, 5}), "1,3-5");
    // Any run of two or more consecutive numbers is written as a range, so {1, 2} becomes "1-2".
    EXPECT_EQ(SeriesListText({1, 2, 7}), "1-2,7");
    EXPECT_EQ(SeriesListText({9}), "9");
}

// The chosen columns or rows with their names and values, and all of the other direction.
TEST(SeriesList, CopiesOnlyTheChosenSeries) {
    DataCollection table;
    testing::FillTable(table, 3, 4, [](int r, int c) { return 10 * r + c; });
    DataCollection chosen;
    // Cell (r, c) holds 10r+c. Column 9 lies beyond the 4 columns and is dropped, leaving 2, and
    // row 3 of column 4 holds 34.
    CopySeries(table, true, {2, 4, 9}, chosen);
    ASSERT_EQ(chosen.ColumnCount(), 2);
    ASSERT_EQ(chosen.RowCount(), 3);
    EXPECT_EQ(chosen.ColumnNameAt(2), "C4");
    EXPECT_EQ(chosen.RowNameAt(3), "R3");
    EXPECT_EQ(chosen.DataAt(3, 2), 34);

    // The same target is reused: the earlier copy is replaced, not added to.
    CopySeries(table, false, {3}, chosen);
    ASSERT_EQ(chosen.RowCount(), 1);
    ASSERT_EQ(chosen.ColumnCount(), 4);
    EXPECT_EQ(chosen.RowNameAt(1), "R3");
    EXPECT_EQ(chosen.ColumnNameAt(4), "C4");
    EXPECT_EQ(chosen.DataAt(1, 4), 34);

    CopySeries(table, true, {}, chosen);
    EXPECT_EQ(chosen.ColumnCount(), 0);
    EXPECT_EQ(chosen.RowCount(), 0);
}

}  // namespace
}  // namespace plotvane
