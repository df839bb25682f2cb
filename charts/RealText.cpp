#include "charts/RealText.h"

#include <charconv>
#include <cmath>

namespace plotvane {

char* WriteReal(char* at, double value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    if (value == 0) {
        // Also negative zero.
        *at = '0';
        return at + 1;
    }
    // The general form with 15 significant digits drops trailing zeros and switches to the
    // exponent form below 1E-04 and from 1E+15 up, with at least two exponent digits; only the
    // exponent letter differs.
    char* const end =
        std::to_chars(at, at + kRealTextSize, value, std::chars_format::general, 15).ptr;
    for (char* p = at; p != end; ++p) {
        if (*p == 'e') {
            *p = 'E';
            break;
        }
    }
    return end;
}

char* WriteInteger(char* at, long long value) {
    return std::to_chars(at, at + kRealTextSize, value).ptr;
}

}  // namespace plotvane
