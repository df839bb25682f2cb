// Lists of series numbers as a person writes them: "1,3-5" for series 1, 3, 4 and 5.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotvane {

class DataCollection;

// The numbers of a list of whole numbers from 1 and ranges "a-b" (a <= b), separated by commas,
// blanks allowed around each item; ascending, each once. None for anything else, also for an
// empty list.
std::optional<std::vector<int>> ParseSeriesList(std::string_view text);

// Ascending numbers written as ParseSeriesList reads them, runs as ranges: {1, 3, 4, 5} gives
// "1,3-5".
std::string SeriesListText(const std::vector<int>& numbers);

// `to` becomes the table `from` with only the series `chosen` (ascending numbers from 1 of its
// columns when `byColumns`, else of its rows): their values and names, and all of the other
// direction. Numbers beyond the table are passed over; with none left `to` is empty.
void CopySeries(const DataCollection& from, bool byColumns, const std::vector<int>& chosen,
                DataCollection& to);

}  // namespace plotvane
