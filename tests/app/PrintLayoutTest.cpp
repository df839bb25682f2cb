#include "app/PrintLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace plotvane::printlayout {
namespace {

struct PageCase {
    const char* what;
    double pageWidth;
    int windowWidth;
    int windowHeight;
    int pictureHeight;
    // expected
    int pictureWidth;   // W
    int verticalScale;  // e
    int stripHeight;    // s
    int rowsPrinted;
};

// Names the row in the test listing instead of dumping its bytes.
void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.what;
}

class PageLayoutTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageLayoutTest, ScalesAndStripsFollowThePageAndTheWindow) {
    const PageCase& c = GetParam();
    const PageLayout layout =
        LayOutPage(c.pageWidth, c.windowWidth, c.windowHeight, c.pictureHeight);
    EXPECT_EQ(layout.pictureWidth, c.pictureWidth);
    EXPECT_EQ(layout.verticalScale, c.verticalScale);
    EXPECT_EQ(layout.stripHeight, c.stripHeight);
    EXPECT_EQ(layout.rowsPrinted, c.rowsPrinted);
    EXPECT_EQ(layout.printedHeight, c.verticalScale * c.rowsPrinted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageLayoutTest,
    ::testing::Values(
        // 3825 / 700 = 5.46 rounds to 5, times 1.2 gives 6; 50 strips of 9 rows reach below
        // the 420 rows of the picture, which are all printed.
        PageCase{"letter at 600 dpi", 5100, 700, 460, 420, 3825, 6, 9, 420},
        // 474 / 50 = 9.48: 50 strips of 9 rows end 10 rows above the picture's bottom.
        PageCase{"strips end above the bottom", 5100, 700, 474, 460, 3825, 6, 9, 450},
        // W / w = 2.5 rounds to 2 (e = 2.4 -> 2), 3.5 to 4 (e = 4.8 -> 5).
        PageCase{"half rounds down to even", 1000, 300, 500, 480, 750, 2, 10, 480},
        PageCase{"half rounds up to even", 1400, 300, 500, 480, 1050, 5, 10, 480},
        // 0.75 x 5102 = 3826.5 and 0.75 x 5098 = 3823.5; h / 50 = 2.5 and 1.5.
        PageCase{"W half to even, down", 5102, 700, 125, 100, 3826, 6, 2, 100},
        PageCase{"W half to even, up", 5098, 700, 75, 60, 3824, 6, 2, 60},
        // A window more than twice as wide as the picture, or lower than half a strip, still
        // prints: one printer row per screen row, one screen row per strip.
        PageCase{"window wider than twice W", 800, 1300, 900, 860, 600, 1, 18, 860},
        PageCase{"window lower than half a strip", 5100, 700, 20, 10, 3825, 6, 1, 10},
        PageCase{"no picture", 5100, 700, 460, 0, 3825, 6, 9, 0}),
    [](const ::testing::TestParamInfo<PageCase>& row) {
        std::string name = row.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(PictureScale, SharpUpTo300DotsPerInchAndNeverCoarserThanTheScreen) {
    const PageLayout letter = LayOutPage(5100, 700, 460, 420);  // W 3825, e 6
    // The vertical stretch (6) is the larger one; a 600 dpi printer needs half of it.
    EXPECT_DOUBLE_EQ(PictureScale(letter, 690, 600), 3.0);
    EXPECT_DOUBLE_EQ(PictureScale(letter, 690, 300), 6.0);
    EXPECT_DOUBLE_EQ(PictureScale(letter, 690, 1200), 1.5);
    // A narrow picture stretched more across than down.
    EXPECT_DOUBLE_EQ(PictureScale(letter, 500, 300), 3825.0 / 500);
    const PageLayout small = LayOutPage(800, 1300, 900, 860);  // W 600, e 1
    EXPECT_DOUBLE_EQ(PictureScale(small, 1290, 96), 1.0);
    EXPECT_DOUBLE_EQ(PictureScale(small, 1290, 2400), 1.0);
}

}  // namespace
}  // namespace plotvane::printlayout
