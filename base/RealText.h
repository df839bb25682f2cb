// Fast text for numbers in long coordinate and index lists. A real comes out exactly as
// VrmlWriter writes a double (vrml/Format.h FormatReal), but straight into a caller's buffer.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>

namespace plotvane {

// Room a buffer needs for one number written by these functions.
inline constexpr int kRealTextSize = 32;

// Writes `value` at `at` and returns the end of the text; null when the value is not finite
// (nothing is written then).
char* WriteReal(char* at, double value);

namespace detail {
// "00" ... "99".
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
}  // namespace detail

// Writes a decimal integer at `at` and returns the end of the text.
inline char* WriteInteger(char* at, long long value) {
    if (value < 0 || value >= 100'000'000) {
        return std::to_chars(at, at + kRealTextSize, value).ptr;
    }
    // Point and colour indices: short, never negative.
    char digits[8];
    char* p = digits + sizeof digits;
    auto n = static_cast<unsigned>(value);
    while (n >= 100) {
        p -= 2;
        std::memcpy(p, detail::kDigitPairs + (n % 100) * 2, 2);
        n /= 100;
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, detail::kDigitPairs + n * 2, 2);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    const auto length = static_cast<std::size_t>(digits + sizeof digits - p);
    std::memcpy(at, p, length);
    return at + length;
}

}  // namespace plotvane
