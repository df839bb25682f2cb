/*
 * Checks the two field-number parsers. ParseDecimalCommaNumber reads a comma as the decimal mark,
 * points or spaces between groups of three, and an exponent. ParseFieldNumber uses the comma form
 * only when its flag is set and otherwise reads a point as the decimal. Each case lists the text,
 * whether it is a number and its value.
 */
#include "data/FieldNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvane {
namespace {

TEST(FieldNumber, DecimalCommaForms) {
    struct Case {
        std::string text;
        bool number;
        double value;
    };
    const std::vector<Case> cases = {
        {"1,5", true, 1.5},
        {"-0,25", true, -0.25},
        {"+3", true, 3},
        {",5", true, 0.5},
        {" 2,5\t", true, 2.5},
        {"1.234,5", true, 1234.5},
        {"1.234.567", true, 1234567},
        {"1 234 567,89", true, 1234567.89},
        {"12\xC2\xA0"
         "345,6",
         true, 12345.6},
        {"12\xE2\x80\xAF"
         "345",
         true, 12345},
        {"2,5E3", true, 2500},
        {"2,5e-1", true, 0.25},
        // A point between digits that do not make a group of three is no decimal point.
        {"1.5", false, 0},
        {"12.34", false, 0},
        {"1234.567", false, 0},
        {".5", false, 0},
        {"1.234 567", false, 0},
        {"1,", false, 0},
        {"1,2,3", false, 0},
        {",", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"", false, 0},
        {"1e999", false, 0},
        {"2,5E", false, 0},
        {"North", false, 0},
    };
    // The value starts at -99 so the check below proves a rejected text leaves the output
    // untouched.
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(ParseDecimalCommaNumber(c.text, value), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -99) << c.text;
        }
    }
}

TEST(FieldNumber, ThePointStaysTheDefault) {
    double value = 0;
    // With the flag false "1,5" is rejected; with it true a point between digits would no longer
    // be decimal, as the cases above show.
    EXPECT_TRUE(ParseFieldNumber("1.5", false, value));
    EXPECT_EQ(value, 1.5);
    EXPECT_FALSE(ParseFieldNumber("1,5", false, value));
    EXPECT_TRUE(ParseFieldNumber("1,5", true, value));
    EXPECT_EQ(value, 1.5);
}

}  // namespace
}  // namespace plotvane
