/*
 * Checks the free helper functions against tables of cases. The covered areas are path splitting
 * into folder, name, stem and extension, non-overlapping text replacement, picking the closest
 * number among string entries, and strict decimal parsing. Each test calls the helpers directly,
 * and no state is shared between tests.
 */
#include "app/Helpers.h"

#include <gtest/gtest.h>

namespace plotvane {
namespace {

// One row of the path table. The expected stem and extension come from the expected file name,
// since the test passes them the name rather than the full path.
struct PathCase {
    const char* path;
    const char* folder;
    const char* fileName;
    const char* stem;
    const char* extension;
};

class PathHelpers : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathHelpers, SplitsPathAndName) {
    const PathCase& c = GetParam();
    EXPECT_EQ(FolderOf(c.path), c.folder);
    const std::string name = FileNameOf(c.path);
    EXPECT_EQ(name, c.fileName);
    EXPECT_EQ(StemOf(name), c.stem);
    EXPECT_EQ(ExtensionOf(name), c.extension);
}

// These rows fix the split rules. Both '/' and '\\' count as separators, even mixed in one path,
// and the folder keeps its trailing separator. The stem ends at the first dot, so "q1.sales.csv"
// gives stem "q1" and extension "sales.csv". A path that ends in a separator has an empty name.
INSTANTIATE_TEST_SUITE_P(
    Table, PathHelpers,
    ::testing::Values(PathCase{"/home/ann/sales.csv", "/home/ann/", "sales.csv", "sales", "csv"},
                      PathCase{"sales", "", "sales", "sales", ""},
                      PathCase{"/data/q1.sales.csv", "/data/", "q1.sales.csv", "q1", "sales.csv"},
                      PathCase{"C:\\Charts\\pie.vrd", "C:\\Charts\\", "pie.vrd", "pie", "vrd"},
                      PathCase{"C:\\in/out\\x.wrl", "C:\\in/out\\", "x.wrl", "x", "wrl"},
                      PathCase{"/data/", "/data/", "", "", ""}, PathCase{"", "", "", "", ""}));

TEST(TextHelpers, ReplaceAllScansLeftToRightWithoutOverlap) {
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
    // After a match the scan resumes past it: "aaa" matches at 0, and the remaining "a" is too
    // short, giving "ba".
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    // Inserted text is not scanned again, so a replacement that contains the pattern does not
    // loop.
    EXPECT_EQ(ReplaceAll("x.y.z", ".", ".."), "x..y..z");
    EXPECT_EQ(ReplaceAll("abc", "", "z"), "abc");
    EXPECT_EQ(RemoveAll("\"North\" \"Sea\"", "\""), "North Sea");
}

TEST(TextHelpers, MaxInt) {
    EXPECT_EQ(MaxInt(-3, 2), 2);
    EXPECT_EQ(MaxInt(32767, -32768), 32767);
}

TEST(TextHelpers, SelectClosestItemPrefersTheEarlierEntryOnATie) {
    const std::vector<std::string> sizes{"5.0", "7.5", "10.0", "15.0", "20.0"};
    // 8.75 lies 1.25 from both 7.5 and 10.0, and the earlier index, 1, wins. For 9.0 the distance
    // to 10.0 is 1.0 against 1.5, so index 2 wins.
    EXPECT_EQ(SelectClosestItem(sizes, 8.75), 1);
    EXPECT_EQ(SelectClosestItem(sizes, 9.0), 2);
    EXPECT_EQ(SelectClosestItem(sizes, 1000.0), 4);
    // Entries that do not parse as numbers are skipped, and a list with no numeric entry gives -1.
    EXPECT_EQ(SelectClosestItem({"serif", "x", "3"}, 1.0), 2);
    EXPECT_EQ(SelectClosestItem({"serif"}, 1.0), -1);
    // The running best distance starts at 99999.
    EXPECT_EQ(SelectClosestItem({"0"}, 100000.0), -1);
}

TEST(TextHelpers, ParseNumberAcceptsPlainDecimalsOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Surrounding spaces, a sign and an exponent are accepted. Infinities, NaN, overflow
    // ("1e999"), hex, a decimal comma, a doubled sign and trailing text are all rejected.
    const Case cases[] = {
        {"12", true, 12},  {" -3.5 ", true, -3.5}, {"+4", true, 4},     {"1e3", true, 1000},
        {".5", true, 0.5}, {"", false, 0},         {"abc", false, 0},   {"1,5", false, 0},
        {"inf", false, 0}, {"nan", false, 0},      {"1e999", false, 0}, {"0x10", false, 0},
        {"+-1", false, 0}, {"-", false, 0},        {"12a", false, 0},
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseNumber(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace plotvane
