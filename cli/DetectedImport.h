// The import settings create and table found in a data file, told to the user as the options
// that choose them.
#pragma once

#include <string>

#include "wizard/ImportPipeline.h"

namespace plotvane::cli {

// The options that choose what was found, for example
// "--delimiter semicolon --decimal-comma --heading-rows 1-1 --start-row 2 --series 1-2,4"; ""
// when nothing was found.
std::string GuessAsOptions(const FoundImport& found);

}  // namespace plotvane::cli
