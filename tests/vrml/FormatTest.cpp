/*
 * Tests the text forms of numbers and strings used in VRML output: FormatReal with fifteen
 * significant digits, FormatSingle with seven, FormatInteger, FormatPattern driven by pattern
 * strings, and QuoteVrmlString. Each numeric formatter is checked against a table of value and
 * expected text. Non-finite values are expected to give an empty string rather than any spelling
 * of infinity or NaN.
 */
#include "vrml/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plotvane {
namespace {

struct RealCase {
    double value;
    const char* text;
};

TEST(FormatRealTest, GeneralFormWithFifteenDigits) {
    const RealCase cases[] = {
        {2.5, "2.5"},
        {3.0, "3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {-3.0, "-3"},
        {0.0, "0"},
        {-0.0, "0"},
        {128.0 / 255.0, "0.501960784313725"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {1e15, "1E+15"},
        {1e15 - 1, "999999999999999"},
        {1.5e16, "1.5E+16"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {-1234567890123456.0, "-1.23456789012346E+15"},
        {999999999999999.9, "1E+15"},
        {1e100, "1E+100"},
        {1e-300, "1E-300"},
        {30.0 / 1.732, "17.3210161662818"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatReal(c.value), c.text) << "value " << c.value;
    }
}

TEST(FormatRealTest, NonFiniteHasNoText) {
    EXPECT_EQ(FormatReal(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(FormatReal(-std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(FormatReal(std::nan("")), "");
}

TEST(FormatSingleTest, SevenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {0.75f, "0.75"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSingle(c.value), c.text) << "value " << c.value;
    }
}

TEST(FormatIntegerTest, PlainDecimal) {
    EXPECT_EQ(FormatInteger(16711680), "16711680");
    EXPECT_EQ(FormatInteger(-1), "-1");
    EXPECT_EQ(FormatInteger(0), "0");
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(FormatPatternTest, Patterns) {
    const PatternCase cases[] = {
        // Grouped with one or two decimals.
        {1000.5, "#,##0.0#", "1,000.5"},
        {3.0, "#,##0.0#", "3.0"},
        {0.125, "#,##0.0#", "0.13"},
        {2.675, "#,##0.0#", "2.68"},
        {-2.675, "#,##0.0#", "-2.68"},
        {0.0, "#,##0.0#", "0.0"},
        {-1e-14, "#,##0.0#", "0.0"},
        {-0.004, "#,##0.0#", "0.0"},
        {-0.005, "#,##0.0#", "-0.01"},
        {0.005, "#,##0.0#", "0.01"},
        {999.999, "#,##0.0#", "1,000.0"},
        {1234567.891, "#,##0.0#", "1,234,567.89"},
        {-1234567.0, "#,##0.0#", "-1,234,567.0"},
        {100.0, "#,##0.0#", "100.0"},
        {1e20, "#,##0.0#", "100,000,000,000,000,000,000.0"},
        // Exponent form.
        {12345.0, "0.00E+00", "1.23E+04"},
        {0.0, "0.00E+00", "0.00E+00"},
        {0.000123456, "0.00E+00", "1.23E-04"},
        {9.995, "0.00E+00", "1.00E+01"},
        {-0.5, "0.00E+00", "-5.00E-01"},
        {1.5e100, "0.00E+00", "1.50E+100"},
        {1.005, "0.00E+00", "1.01E+00"},
        {12345.0, "0.0E-0", "1.2E4"},
        // Fixed decimals and optional ones.
        {3.14159, "##########0.00", "3.14"},
        {-12345678.125, "##########0.00", "-12345678.13"},
        {0.5, "##########0.00", "0.50"},
        {3.14159, "######0.0####", "3.14159"},
        {2.0, "######0.0####", "2.0"},
        {0.123456789, "######0.0####", "0.12346"},
        {123.0, "0000", "0123"},
        {0.5, "#.##", ".5"},
        // Literal text around the number.
        {42.0, "$#,##0.0#!", "$42.0!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text)
            << "value " << c.value << " pattern " << c.pattern;
    }
}

TEST(FormatPatternTest, NonFiniteHasNoText) {
    EXPECT_EQ(FormatPattern(std::numeric_limits<double>::infinity(), "#,##0.0#"), "");
    EXPECT_EQ(FormatPattern(std::nan(""), "0.00E+00"), "");
}

TEST(QuoteVrmlStringTest, EscapesQuoteAndBackslash) {
    // The text is wrapped in double quotes and each quote and backslash inside gets a backslash
    // before it.
    EXPECT_EQ(QuoteVrmlString("Sales 2024"), "\"Sales 2024\"");
    EXPECT_EQ(QuoteVrmlString(""), "\"\"");
    EXPECT_EQ(QuoteVrmlString("a \"b\" c:\\d"), "\"a \\\"b\\\" c:\\\\d\"");
}

}  // namespace
}  // namespace plotvane
