#include "base/RealText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace plotvane {

namespace {

// The 15 digits of 10^14 <= n < 10^15 at `at`, as a 7-digit and an 8-digit half.
void WriteFifteenDigits(char* at, std::uint64_t n) {
    auto high = static_cast<std::uint32_t>(n / 100'000'000);
    auto low = static_cast<std::uint32_t>(n % 100'000'000);
    for (int k = 6; k >= 0; k -= 2) {
        std::memcpy(at + 7 + k, detail::kDigitPairs + (low % 100) * 2, 2);
        low /= 100;
    }
    for (int k = 5; k >= 1; k -= 2) {
        std::memcpy(at + k, detail::kDigitPairs + (high % 100) * 2, 2);
        high /= 100;
    }
    at[0] = static_cast<char>('0' + high);
}

// Powers of ten that a double holds exactly.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// a * b as the rounded product and the exact remainder (Dekker's product, no overflow here).
struct Product {
    double product;
    double error;
};

Product ExactProduct(double a, double b) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const auto split = [](double x, double& high, double& low) {
        const double c = kSplitter * x;
        high = c - (c - x);
        low = x - high;
    };
    double aHigh = 0;
    double aLow = 0;
    double bHigh = 0;
    double bLow = 0;
    split(a, aHigh, aLow);
    split(b, bHigh, bLow);
    const double product = a * b;
    const double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

// 1E-04 ... 1E+15 as doubles, for a first guess of a value's decimal exponent.
constexpr double kTens[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                            1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The general form straight from std::to_chars; only the exponent letter differs.
char* WriteRealSlow(char* at, double value) {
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

}  // namespace

char* WriteReal(char* at, double value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    if (value == 0) {
        // Also negative zero.
        *at = '0';
        return at + 1;
    }
    // The general form with 15 significant digits: the value rounded to 15 digits, trailing zeros
    // dropped, the exponent form below 1E-04 and from 1E+15 up. Values from 1E-04 up to 1E+15
    // are rounded here from their exact product with a power of ten; ties and all other values
    // take the slow path.
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) {
        return WriteRealSlow(at, value);
    }
    // The decimal exponent from the binary one: floor(log10(2) * (e2 - 1)) is the exponent of the
    // value or one less; the checks below put it right.
    // (magnitude is a normal number here: 2^(e2 - 1) <= magnitude < 2^e2.)
    const int binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1022;
    int exponent = ((binaryExponent - 1) * 78913) >> 18;
    exponent = std::clamp(exponent, -4, 14);
    if (exponent < 14 && magnitude >= kTens[exponent + 5]) {
        ++exponent;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (exponent < -4 || exponent > 14) {
            return WriteRealSlow(at, value);
        }
        // scaled = product + error exactly; product < 2^53, so its fraction is exact too.
        const Product scaled = ExactProduct(magnitude, kPowers[14 - exponent]);
        auto whole = static_cast<std::uint64_t>(scaled.product);
        double fraction = (scaled.product - static_cast<double>(whole)) + scaled.error;
        if (fraction < 0) {
            --whole;
            fraction += 1;
        } else if (fraction >= 1) {
            ++whole;
            fraction -= 1;
        }
        if (whole >= 1'000'000'000'000'000ULL) {
            ++exponent;
            continue;
        }
        if (whole < 100'000'000'000'000ULL) {
            --exponent;
            continue;
        }
        // Ties, and anything too close to one to tell, go the slow way.
        if (std::fabs(fraction - 0.5) < 1e-9) {
            return WriteRealSlow(at, value);
        }
        if (fraction > 0.5) {
            ++whole;
            if (whole == 1'000'000'000'000'000ULL) {
                whole = 100'000'000'000'000ULL;
                ++exponent;
                if (exponent > 14) {
                    return WriteRealSlow(at, value);
                }
            }
        }
        char digits[15];
        WriteFifteenDigits(digits, whole);
        int count = 15;
        while (count > 1 && digits[count - 1] == '0') {
            --count;
        }
        char* p = at;
        if (value < 0) {
            *p++ = '-';
        }
        if (exponent < 0) {
            *p++ = '0';
            *p++ = '.';
            for (int k = -1; k > exponent; --k) {
                *p++ = '0';
            }
            std::memcpy(p, digits, static_cast<std::size_t>(count));
            return p + count;
        }
        const int integerDigits = exponent + 1;
        if (count <= integerDigits) {
            std::memcpy(p, digits, static_cast<std::size_t>(count));
            p += count;
            std::memset(p, '0', static_cast<std::size_t>(integerDigits - count));
            return p + (integerDigits - count);
        }
        std::memcpy(p, digits, static_cast<std::size_t>(integerDigits));
        p += integerDigits;
        *p++ = '.';
        std::memcpy(p, digits + integerDigits, static_cast<std::size_t>(count - integerDigits));
        return p + (count - integerDigits);
    }
    return WriteRealSlow(at, value);
}

}  // namespace plotvane
