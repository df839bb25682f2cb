// The import settings create and table choose for a data file when the command line names
// none: what a person reading the file's first lines would choose, told to the user as the
// options that choose it.
#pragma once

#include <optional>
#include <string>

#include "data/ImportDetect.h"

namespace plotvane::cli {

// The options that choose what `guess` found, for example
// "--delimiter semicolon --decimal-comma --heading-rows 1-1 --start-row 2"; "" when it found no
// delimiter.
std::string GuessAsOptions(const ImportGuess& guess);

// The delimiter the file type's presets in `import` tick, which wins a tie in the detection;
// none for the fixed-width layout or when several are ticked.
std::optional<Delimiter> PresetDelimiter(const ImportSettings& import);

}  // namespace plotvane::cli
