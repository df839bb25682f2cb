/*
 * Turns numbers into display text: plain forms built on std::to_chars, and a pattern form such as
 * "#,##0.00" or "0.00E+00". FormatPattern parses the pattern into prefix, digit places, grouping,
 * fraction limits and exponent rules. It takes 15 significant digits of the value as DecimalDigits
 * and rounds them half away from zero to the places the pattern keeps. It then pads the integer
 * digits, trims surplus fraction zeros and groups thousands. FormatReal, FormatSingle and
 * FormatPattern return "" for values that are not finite.
 */
#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace plotvane {

namespace {

// The decimal digits of |value| rounded to `significant` digits: digits "d1 d2 ... dn" stand for
// 0.d1d2...dn × 10^(exponent + 1), i.e. d1 is the digit at the place 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    // Example: 1234.5 at 15 digits gives digits "123450000000000" and exponent 3.
    int exponent = 0;
};

template <typename Real>
DecimalDigits ToDecimalDigits(Real value, int significant) {
    char buffer[64];
    // Scientific form with significant - 1 decimals gives exactly `significant` digits, e.g.
    // "1.23450000000000e+03" for 15.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, significant - 1);
    DecimalDigits result;
    // On failure the digits stay empty and the exponent stays 0.
    if (ec != std::errc{}) {
        return result;
    }
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            result.digits.push_back(*p);
        }
    }
    if (p != end) {
        ++p;  // 'e'
        int exponent = 0;
        if (*p == '+') {
            ++p;
        }
        // from_chars reads a '-' itself but not a '+', hence the skip above.
        std::from_chars(p, end, exponent);
        result.exponent = exponent;
    }
    return result;
}

// Writes the sign, then at least minDigits digits: -3 with minDigits 2 gives "-03", and 5 with
// alwaysSign gives "+5".
void AppendExponent(std::string& out, int exponent, bool alwaysSign, std::size_t minDigits) {
    if (exponent < 0) {
        out.push_back('-');
    } else if (alwaysSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < minDigits) {
        out.append(minDigits - digits.size(), '0');
    }
    out += digits;
}

// The general form of std::to_chars with `significant` digits, its exponent letter in upper
// case; zero (also negative zero) is "0".
template <typename Real>
std::string FormatGeneral(Real value, int significant) {
    if (!std::isfinite(value)) {
        return {};
    }
    // Handled early so that -0.0 prints "0" and not "-0".
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    // The general form turns scientific for large or small exponents: 1e20 at 15 digits gives
    // "1e+20", then "1E+20".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significant);
    std::string out(buffer, result.ptr);
    if (const auto e = out.find('e'); e != std::string::npos) {
        out[e] = 'E';
    }
    return out;
}

// The shortest text of `value` in `format` that reads back as the same value.
template <typename Real>
std::string FormatShortestAs(Real value, std::chars_format format) {
    // The fixed form of an extreme double runs to over 300 characters, hence the large buffer.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

// Keeps the first `keep` digits of `d`, rounding half away from zero on the next one. A carry out
// of the first digit raises the exponent. keep < 0 leaves nothing (the value is far below the
// last place kept).
void RoundDigits(DecimalDigits& d, int keep) {
    // Example: 0.0004 kept to two decimals gives keep = -1, and the digits are cleared.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const auto kept = static_cast<std::size_t>(keep);
    if (kept >= d.digits.size()) {
        return;
    }
    // Only the first dropped digit decides. "1249" kept to 2 gives "12", while "125" kept to 2
    // gives "13".
    const bool up = d.digits[kept] >= '5';
    d.digits.resize(kept);
    if (!up) {
        return;
    }
    std::size_t i = kept;
    // A carry through all nines gives one more digit: "995" kept to 2 becomes "00", then "100",
    // with the exponent raised by one, so 9.95 becomes 10.0.
    while (i > 0) {
        --i;
        if (d.digits[i] == '9') {
            d.digits[i] = '0';
        } else {
            ++d.digits[i];
            return;
        }
    }
    d.digits.insert(d.digits.begin(), '1');
    ++d.exponent;
}

// The parts of a display pattern.
struct Pattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    int integerPlaces = 0;  // '0' and '#' before the point
    bool grouping = false;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
    bool scientific = false;
    bool exponentAlwaysSigned = false;
    std::size_t minExponentDigits = 0;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#' || c == ',' || c == '.';
}

// Text before the first placeholder is the prefix. The digit section ends at the first other
// character or at a second '.'. Example: "$#,##0.00 kg" gives prefix "$", 4 integer places with 1
// required, grouping, 2 fraction digits both required, and suffix " kg".
Pattern ParsePattern(std::string_view text) {
    Pattern p;
    std::size_t i = 0;
    while (i < text.size() && !IsPlaceholder(text[i])) {
        p.prefix.push_back(text[i++]);
    }
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '0' || c == '#') {
            if (inFraction) {
                ++p.maxFractionDigits;
                p.minFractionDigits += c == '0' ? 1 : 0;
            } else {
                ++p.integerPlaces;
                p.minIntegerDigits += c == '0' ? 1 : 0;
            }
        } else if (c == ',') {
            // A comma after the point does not turn grouping on.
            p.grouping = p.grouping || !inFraction;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    // An 'E' with no sign after it is not an exponent; it and everything after it become the
    // suffix.
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e') &&
        (text[i + 1] == '+' || text[i + 1] == '-')) {
        p.scientific = true;
        p.exponentAlwaysSigned = text[i + 1] == '+';
        i += 2;
        while (i < text.size() && (text[i] == '0' || text[i] == '#')) {
            p.minExponentDigits += text[i] == '0' ? 1 : 0;
            ++i;
        }
    }
    p.suffix = std::string(text.substr(i));
    return p;
}

// A comma goes before each group of three counted from the right: "1234567" gives "1,234,567".
std::string GroupThousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string FormatReal(double value) {
    return FormatGeneral(value, 15);
}

std::string FormatSingle(float value) {
    return FormatGeneral(value, 7);
}

std::string FormatInteger(std::int64_t value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

std::string FormatPlain(double value) {
    return FormatShortestAs(value, std::chars_format::fixed);
}

std::string FormatPlain(float value) {
    return FormatShortestAs(value, std::chars_format::fixed);
}

std::string FormatShortest(double value) {
    return FormatShortestAs(value, std::chars_format::general);
}

std::string FormatPattern(double value, std::string_view patternText) {
    if (!std::isfinite(value)) {
        return {};
    }
    const Pattern p = ParsePattern(patternText);
    DecimalDigits d = ToDecimalDigits(value, 15);
    const bool zero = value == 0;

    std::string integerPart;
    std::string fractionPart;
    int shownExponent = 0;
    if (p.scientific) {
        // Example with "0.00E+00" and 1234.5: 3 digits are kept, "123", exponent 3, so integer
        // "1", fraction "23" and exponent 3 give "1.23E+03".
        const int integerDigits = p.minIntegerDigits > 0 ? p.minIntegerDigits : 1;
        if (!zero) {
            RoundDigits(d, integerDigits + p.maxFractionDigits);
        } else {
            d.digits.clear();
            // Zero has no digits; this exponent makes shownExponent 0.
            d.exponent = integerDigits - 1;
        }
        // Pads with zeros and also cuts the extra digit a carry added, keeping exactly
        // integerDigits + maxFractionDigits digits.
        d.digits.resize(static_cast<std::size_t>(integerDigits + p.maxFractionDigits), '0');
        integerPart = d.digits.substr(0, static_cast<std::size_t>(integerDigits));
        fractionPart = d.digits.substr(static_cast<std::size_t>(integerDigits));
        shownExponent = d.exponent - (integerDigits - 1);
    } else {
        // Keeps the digits down to the last fraction place. For 1234.567 with "0.00", keep = 6
        // gives "123457", so integer "1234" and fraction "57". For 0.005, the carry raises the
        // exponent to -2 and the result is "0.01".
        RoundDigits(d, d.exponent + 1 + p.maxFractionDigits);
        // Spread the kept digits over the places 10^exponent ... 10^-maxFractionDigits.
        const int integerDigits = d.exponent + 1;
        // Below 1 the loop still starts at the ones place. Leading zeros are stripped after it, so
        // minIntegerDigits alone decides the padding.
        const int firstPlace = integerDigits > 1 ? integerDigits - 1 : 0;
        for (int place = firstPlace; place >= -p.maxFractionDigits; --place) {
            const int index = integerDigits - 1 - place;
            const char digit = index >= 0 && static_cast<std::size_t>(index) < d.digits.size()
                                   ? d.digits[static_cast<std::size_t>(index)]
                                   : '0';
            (place >= 0 ? integerPart : fractionPart).push_back(digit);
        }
        const auto first = integerPart.find_first_not_of('0');
        // Example: "#.##" with 0.5 yields an empty integer part and prints ".5".
        integerPart = first == std::string::npos ? std::string() : integerPart.substr(first);
    }

    if (integerPart.size() < static_cast<std::size_t>(p.minIntegerDigits)) {
        integerPart.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integerPart.size(),
                           '0');
    }
    // Trailing fraction zeros are dropped down to minFractionDigits, so "0.0#" shows 1.50 as
    // "1.5".
    while (fractionPart.size() > static_cast<std::size_t>(p.minFractionDigits) &&
           fractionPart.back() == '0') {
        fractionPart.pop_back();
    }
    // A value that rounds to all zeros, such as -0.001 under "0.00", prints with no minus sign and
    // a zero exponent.
    const bool allZero = (integerPart + fractionPart).find_first_not_of('0') == std::string::npos;

    std::string out = p.prefix;
    // The prefix comes before the sign: "$0" with -5 gives "$-5".
    if (d.negative && !allZero) {
        out.push_back('-');
    }
    out += p.grouping ? GroupThousands(integerPart) : integerPart;
    if (!fractionPart.empty()) {
        out.push_back('.');
        out += fractionPart;
    }
    if (p.scientific) {
        out.push_back('E');
        AppendExponent(out, allZero ? 0 : shownExponent, p.exponentAlwaysSigned,
                       p.minExponentDigits);
    }
    out += p.suffix;
    return out;
}

}  // namespace plotvane
