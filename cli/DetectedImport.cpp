#include "cli/DetectedImport.h"

#include <algorithm>

#include "wizard/ImportPipeline.h"
#include "wizard/WizardDriver.h"

namespace plotvane::cli {

namespace {

// The delimiter slots of ImportSettings: comma, semicolon, tab, space, other.
std::size_t SlotOf(FieldDelimiter delimiter) {
    switch (delimiter) {
        case FieldDelimiter::Comma:
            return 0;
        case FieldDelimiter::Semicolon:
            return 1;
        case FieldDelimiter::Tab:
            return 2;
        case FieldDelimiter::Space:
            break;
    }
    return 3;
}

}  // namespace

std::string GuessAsOptions(const ImportGuess& guess) {
    if (!guess.delimiter) {
        return "";
    }
    std::string options = "--delimiter " + std::string(DelimiterName(*guess.delimiter));
    if (guess.consecutive) {
        options += " --consecutive";
    }
    if (guess.decimalComma) {
        options += " --decimal-comma";
    }
    if (guess.headingRow > 0) {
        options += " --heading-rows " + std::to_string(guess.headingRow) + "-" +
                   std::to_string(guess.headingRow);
    }
    options += " --start-row " + std::to_string(guess.startRow);
    return options;
}

void ApplyGuess(const ImportGuess& guess, ImportSettings& import) {
    if (!guess.delimiter) {
        return;
    }
    import.delimited = true;
    import.delimiters = {false, false, false, false, false};
    import.delimiters[SlotOf(*guess.delimiter)] = true;
    import.consecutiveDelimiters = guess.consecutive;
    import.decimalComma = guess.decimalComma;
    RowBoxText(import, RowBox::FirstHeading) = FormatRowNumber(guess.headingRow);
    RowBoxText(import, RowBox::LastHeading) = FormatRowNumber(guess.headingRow);
    RowBoxText(import, RowBox::StartRow) = FormatRowNumber(guess.startRow);
}

std::optional<FieldDelimiter> PresetDelimiter(const ImportSettings& import) {
    if (!import.delimited ||
        std::count(import.delimiters.begin(), import.delimiters.end(), true) != 1) {
        return std::nullopt;
    }
    for (const FieldDelimiter d : {FieldDelimiter::Comma, FieldDelimiter::Semicolon,
                                   FieldDelimiter::Tab, FieldDelimiter::Space}) {
        if (import.delimiters[SlotOf(d)]) {
            return d;
        }
    }
    return std::nullopt;
}

}  // namespace plotvane::cli
