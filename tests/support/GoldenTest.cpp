// The golden-file helper the world tests rely on: what it reports on a mismatch.
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace plotvane::testing {
namespace {

TEST(GoldenDiffTest, UnifiedDiffWithContextAndVisibleCarriageReturns) {
    using golden_detail::SplitLines;
    using golden_detail::UnifiedDiff;
    EXPECT_EQ(UnifiedDiff(SplitLines("a\r\nb\r\nc\r\n"), SplitLines("a\r\nx\nc\r\n")),
              "--- golden\n+++ actual\n@@ -1,3 +1,3 @@\n a<CR>\n-b<CR>\n+x\n c<CR>\n");

    // Changes far apart make two hunks with three lines of context each.
    const std::string lines = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n";
    const std::string changed = "1\n2\nthree\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n";
    EXPECT_EQ(UnifiedDiff(SplitLines(lines), SplitLines(changed)),
              "--- golden\n+++ actual\n"
              "@@ -1,6 +1,6 @@\n 1\n 2\n-3\n+three\n 4\n 5\n 6\n"
              "@@ -10,3 +10,4 @@\n 10\n 11\n 12\n+13\n");
}

TEST(GoldenDiffTest, MissingGoldenFileFailsWithAHint) {
    if (std::getenv("PLOTVANE_UPDATE_GOLDEN") != nullptr) {
        GTEST_SKIP() << "would create the missing file";
    }
    const auto result = MatchesGolden("x", "vrml/no-such-golden-file.wrl");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("PLOTVANE_UPDATE_GOLDEN=1"), std::string::npos);
}

}  // namespace
}  // namespace plotvane::testing
