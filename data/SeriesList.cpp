/*
 * Reads and writes series lists such as "1,3-5", and copies the chosen series of one table into
 * another. ParseSeriesList turns text into ascending numbers, each once, and checks every item
 * with SeriesNumber. SeriesListText writes such numbers back, with runs as ranges. CopySeries
 * takes such a list and builds a table holding only those rows or columns.
 */
#include "data/SeriesList.h"

#include <algorithm>
#include <set>

#include "base/Helpers.h"
#include "data/DataCollection.h"

namespace plotvane {

namespace {

// An item or range end counts only if ParseNumber reads it and it is a whole number from 1 to
// DataCollection::kMaxCount, so "2.5" and "0" give none.
std::optional<int> SeriesNumber(std::string_view text) {
    double value = 0;
    if (!ParseNumber(text, value) || value != static_cast<int>(value) || value < 1 ||
        value > DataCollection::kMaxCount) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

std::optional<std::vector<int>> ParseSeriesList(std::string_view text) {
    // A set drops duplicates and sorts, so "5,1-3,2" yields {1, 2, 3, 5}.
    std::set<int> numbers;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first = SeriesNumber(item.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : SeriesNumber(item.substr(dash + 1));
        // One bad item rejects the whole list, and so does a reversed range like "5-3".
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        for (int n = *first; n <= *last; ++n) {
            numbers.insert(n);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return std::vector<int>(numbers.begin(), numbers.end());
}

std::string SeriesListText(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        // j moves to the end of the run of consecutive numbers that starts at i. For {1, 3, 4, 5}
        // the runs are [1] and [3..5], giving "1,3-5".
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) {
            ++j;
        }
        text += (text.empty() ? "" : ",") + std::to_string(numbers[i]);
        if (j > i) {
            text += "-" + std::to_string(numbers[j]);
        }
        i = j + 1;
    }
    return text;
}

void CopySeries(const DataCollection& from, bool byColumns, const std::vector<int>& chosen,
                DataCollection& to) {
    to.Reset();
    const int limit = byColumns ? from.ColumnCount() : from.RowCount();
    std::vector<int> kept;
    // kept follows the order of chosen and drops numbers outside 1..limit, the column or row count
    // of from.
    std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(kept),
                 [limit](int n) { return n >= 1 && n <= limit; });
    if (kept.empty() || from.RowCount() < 1 || from.ColumnCount() < 1) {
        return;
    }
    // By columns the copy keeps every row and has one column per kept number; by rows it is the
    // other way round. For example, 3 kept columns of a 10-row, 8-column table give 10 rows by 3
    // columns.
    const int rows = byColumns ? from.RowCount() : static_cast<int>(kept.size());
    const int columns = byColumns ? static_cast<int>(kept.size()) : from.ColumnCount();
    to.SetColumnCount(columns);
    to.SetRowCount(rows);
    const auto fromRow = [&](int r) {
        return byColumns ? r : kept[static_cast<std::size_t>(r - 1)];
    };
    const auto fromColumn = [&](int c) {
        return byColumns ? kept[static_cast<std::size_t>(c - 1)] : c;
    };
    std::vector<double> values(static_cast<std::size_t>(columns));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            values[static_cast<std::size_t>(c - 1)] = from.DataAt(fromRow(r), fromColumn(c));
        }
        to.SetRowValues(r, values.data(), columns);
        to.SetRowNameAt(r, from.RowNameAt(fromRow(r)));
    }
    for (int c = 1; c <= columns; ++c) {
        to.SetColumnNameAt(c, from.ColumnNameAt(fromColumn(c)));
    }
    to.SetRow(1);
    to.SetColumn(1);
}

}  // namespace plotvane
