/*
 * Reads numbers written with a decimal comma by turning them into a plain decimal-point string and
 * passing that to std::from_chars, so the grouping and the comma are checked here and the
 * conversion itself is left to the library. ParseDecimalCommaNumber makes one pass from left to
 * right: outer blanks, sign, whole digits with optional thousands groups, a fraction after the
 * comma, then an exponent. Any text left over is refused. ParseFieldNumber picks between it and
 * ParseNumber by the file's convention.
 */
#include "data/FieldNumber.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/Helpers.h"

namespace plotvane {

namespace {

// These separators are more than one byte long, so SeparatorLength returns their byte length and
// the group loop can skip each one whole.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of a thousands separator at the front of `text`, or 0.
std::size_t SeparatorLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    if (text.front() == '.' || text.front() == ' ') {
        return 1;
    }
    if (text.starts_with(kNoBreakSpace)) {
        return kNoBreakSpace.size();
    }
    if (text.starts_with(kNarrowNoBreakSpace)) {
        return kNarrowNoBreakSpace.size();
    }
    return 0;
}

// Counts only leading digits, so it returns 0 for an empty text or one that starts with anything
// else.
std::size_t CountDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) {
        ++n;
    }
    return n;
}

}  // namespace

bool ParseDecimalCommaNumber(std::string_view text, double& value) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // The number rewritten with a decimal point, for from_chars.
    std::string plain;
    // A '+' is dropped and a '-' is kept, so plain holds at most one leading '-'.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-') {
            plain += '-';
        }
        text.remove_prefix(1);
    }
    // Whole part: digits, perhaps in groups of three after a first group of one to three.
    std::size_t digits = CountDigits(text);
    plain.append(text.substr(0, digits));
    std::size_t wholeDigits = digits;
    text.remove_prefix(digits);
    std::string_view separator;
    // Grouping applies only after at least one whole digit. A first group longer than three
    // digits, as in "1234.567", is refused instead of being read as a grouped number.
    if (const std::size_t length = SeparatorLength(text); length > 0 && digits > 0) {
        if (digits > 3) {
            return false;
        }
        separator = text.substr(0, length);
        // The first separator sets the kind for the whole number, and each further one must be
        // followed by exactly three digits. So "1 234 567,89" becomes plain "1234567.89", while
        // "1.2345" and "1.5" fail here.
        while (text.starts_with(separator)) {
            text.remove_prefix(separator.size());
            digits = CountDigits(text);
            if (digits != 3) {
                return false;
            }
            plain.append(text.substr(0, 3));
            wholeDigits += 3;
            text.remove_prefix(3);
        }
        // A separator of another kind after the groups, as in "1.234 567", ends the loop and is
        // refused here.
        if (SeparatorLength(text) > 0) {
            return false;  // two kinds of separator
        }
    }
    // Fraction.
    std::size_t fractionDigits = 0;
    if (!text.empty() && text.front() == ',') {
        text.remove_prefix(1);
        fractionDigits = CountDigits(text);
        if (fractionDigits == 0) {
            return false;
        }
        plain += '.';
        plain.append(text.substr(0, fractionDigits));
        text.remove_prefix(fractionDigits);
    }
    // A sign alone or an empty field has no digits and is refused, while ",5" passes with one
    // fraction digit.
    if (wholeDigits + fractionDigits == 0) {
        return false;
    }
    // Exponent.
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        plain += 'e';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            plain += text.front();
            text.remove_prefix(1);
        }
        const std::size_t exponentDigits = CountDigits(text);
        if (exponentDigits == 0) {
            return false;
        }
        plain.append(text.substr(0, exponentDigits));
        text.remove_prefix(exponentDigits);
    }
    if (!text.empty()) {
        return false;
    }
    double parsed = 0;
    // When the exponent is too large for a double, from_chars reports an error, so such values are
    // refused here as well.
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed,
                                           std::chars_format::general);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool ParseFieldNumber(std::string_view text, bool decimalComma, double& value) {
    return decimalComma ? ParseDecimalCommaNumber(text, value) : ParseNumber(text, value);
}

}  // namespace plotvane
