/*
 * Turns the import settings found in a data file back into the command-line options that would
 * choose them. A found delimiter gives --delimiter, and otherwise the column breaks give --breaks.
 * The flags, heading rows and start row follow, and --series lists the series not left out.
 */
#include "cli/DetectedImport.h"

#include <algorithm>
#include <vector>

#include "data/SeriesList.h"

namespace plotvane::cli {

std::string GuessAsOptions(const FoundImport& found) {
    const ImportGuess& guess = found.guess;
    if (!guess.Found()) {
        return "";
    }
    std::string options;
    if (guess.delimiter) {
        const std::string_view other = OtherDelimiterName(guess.otherDelimiter);
        options =
            "--delimiter " + std::string(other.empty() ? DelimiterName(*guess.delimiter) : other);
    } else {
        options = "--breaks";
        for (std::size_t i = 0; i < guess.columnBreaks.size(); ++i) {
            // Breaks 6, 14 and 22 give "--breaks 6,14,22": a blank before the first, commas after.
            options += (i > 0 ? "," : " ") + std::to_string(guess.columnBreaks[i]);
        }
    }
    if (guess.consecutive) {
        options += " --consecutive";
    }
    if (guess.decimalComma) {
        options += " --decimal-comma";
    }
    if (guess.headingRow > 0) {
        // A single heading row is written as a range of one, such as 2-2.
        options += " --heading-rows " + std::to_string(guess.headingRow) + "-" +
                   std::to_string(guess.headingRow);
        if (guess.headingsNameEveryColumn) {
            options += " --headings-name-every-column";
        }
    }
    options += " --start-row " + std::to_string(guess.startRow);
    if (!found.leftOut.empty()) {
        std::vector<int> shown;
        for (int n = 1; n <= found.seriesCount; ++n) {
            // leftOut must be sorted for binary_search; with 5 series and 3 left out, shown is 1,
            // 2, 4, 5.
            if (!std::binary_search(found.leftOut.begin(), found.leftOut.end(), n)) {
                shown.push_back(n);
            }
        }
        // When every series is left out, no --series is written.
        if (!shown.empty()) {
            options += " --series " + SeriesListText(shown);
        }
    }
    return options;
}

}  // namespace plotvane::cli
