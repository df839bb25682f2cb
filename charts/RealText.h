// Fast text for numbers in long coordinate and index lists. A real comes out exactly as
// VrmlWriter writes a double (vrml/Format.h FormatReal), but straight into a caller's buffer.
#pragma once

#include <charconv>

namespace plotvane {

// Room a buffer needs for one number written by these functions.
inline constexpr int kRealTextSize = 32;

// Writes `value` at `at` and returns the end of the text; null when the value is not finite
// (nothing is written then).
char* WriteReal(char* at, double value);

// Writes a decimal integer at `at` and returns the end of the text.
inline char* WriteInteger(char* at, long long value) {
    return std::to_chars(at, at + kRealTextSize, value).ptr;
}

}  // namespace plotvane
