// How numbers are turned into text. Every writer of worlds, of chart definition files and of
// labels goes through these functions, so a number reads the same everywhere and in every
// process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plotvane {

// A real in the general form with at most 15 significant digits: "2.5", "3", "0.333333333333333",
// "-0.25". Decimal exponents below -4 or from 15 up use the exponent form "1E-05", "1.5E+16".
// Negative zero is written "0". A value that is not finite has no text: the result is "" (world
// writers refuse such values before they get here, see VrmlWriter).
std::string FormatReal(double value);

// The same rule for single-precision values, with 7 significant digits (exponent form from 1E+07).
std::string FormatSingle(float value);

// A plain decimal integer with a leading "-" when negative.
std::string FormatInteger(std::int64_t value);

// The shortest text that reads back as the same value, never in exponent form: "0.5", "1",
// "-1", "1000000".
std::string FormatPlain(double value);
std::string FormatPlain(float value);

// The shortest text that reads back as the same value, in the exponent form where that is
// shorter: "0.5", "1e+20".
std::string FormatShortest(double value);

// A number laid out by a display pattern of the kind "#,##0.0#", "0.00E+00", "##########0.00" or
// "######0.0####":
//   '0'  a digit that is always shown, '#' a digit shown only when significant,
//   ','  (in the integer part) digits grouped by three with ",",
//   '.'  the decimal point (always "."),
//   "E+00" / "E-00" exponent form; with "+" the exponent always carries its sign, with "-" only
//        when negative; the zeros give the least number of exponent digits.
// Other characters in front of or behind the number are copied as they are.
// The value's 15-significant-digit decimal form is rounded half away from zero (0.125 gives
// "0.13" with two decimals, 2.675 gives "2.68"); a result that shows only zeros carries no minus
// sign. A value that is not finite gives "".
std::string FormatPattern(double value, std::string_view pattern);

}  // namespace plotvane
