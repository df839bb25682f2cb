#include "cli/DetectedImport.h"

namespace plotvane::cli {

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

std::optional<Delimiter> PresetDelimiter(const ImportSettings& import) {
    if (!import.Delimited() || import.delimiters.Count() != 1) {
        return std::nullopt;
    }
    for (const Delimiter d :
         {Delimiter::Comma, Delimiter::Semicolon, Delimiter::Tab, Delimiter::Space}) {
        if (import.delimiters.Has(d)) {
            return d;
        }
    }
    return std::nullopt;
}

}  // namespace plotvane::cli
