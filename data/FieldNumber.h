// Numbers as data files write them: with a decimal point (the default, whatever the machine's
// locale says) or, as spreadsheets write them in much of Europe, with a decimal comma.
#pragma once

#include <string_view>

namespace plotvane {

// Reads a whole field written with a decimal comma: "1,5", "-0,25", ",5", "1.234,5",
// "1 234 567,89", "2,5E3". Thousands may be grouped by ".", a blank or a no-break space; every
// group after the first then holds exactly three digits and all separators are alike, so "1.5"
// or "12.34" are refused rather than read as 15 or 1234. Blanks around the field are allowed.
// False for anything else, including values that are not finite.
bool ParseDecimalCommaNumber(std::string_view text, double& value);

// A field's number in the file's convention: ParseDecimalCommaNumber when `decimalComma`,
// ParseNumber otherwise.
bool ParseFieldNumber(std::string_view text, bool decimalComma, double& value);

}  // namespace plotvane
