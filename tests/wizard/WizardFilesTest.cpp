/*
 * Tests the world-file name helpers with tables of cases; only the last path component is judged,
 * so dots in folder names are ignored.
 */
#include "wizard/WizardFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace plotvane {
namespace {

// A name passes only when its first dot has something before it and exactly lowercase "wrl" after
// it, so ".wrl", "chart.WRL" and "my.chart.wrl" all fail.
TEST(WorldFileNames, OnlyALowerCaseWrlAfterTheFirstDotPasses) {
    struct Case {
        const char* name;
        bool isWrl;
        const char* assigned;
    };
    const Case cases[] = {
        {"chart.wrl", true, "chart.wrl"},
        {"a.wrl", true, "a.wrl"},
        {".wrl", false, ".wrl"},
        {"chart.WRL", false, "chart.wrl"},
        {"my.chart.wrl", false, "my.wrl"},
        {"chart", false, "chart.wrl"},
        {"chart.vrd", false, "chart.wrl"},
        {"", false, ".wrl"},
        // Folders keep their dots; only the file name counts.
        {"/tmp/v1.2/chart.wrl", true, "/tmp/v1.2/chart.wrl"},
        {"/tmp/v1.2/chart", false, "/tmp/v1.2/chart.wrl"},
        {"out.v2/my.chart.wrl", false, "out.v2/my.wrl"},
        {"C:\\data.2023\\chart.wrl", true, "C:\\data.2023\\chart.wrl"},
        {"/tmp/v1.2/.wrl", false, "/tmp/v1.2/.wrl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWRLFile(c.name), c.isWrl) << c.name;
        // AssignWRLExtension cuts the file name at its first dot and appends ".wrl", so
        // "my.chart.wrl" becomes "my.wrl" and "" becomes ".wrl".
        EXPECT_EQ(AssignWRLExtension(c.name), c.assigned) << c.name;
    }
}

TEST(WorldFileNames, SaveDialogsAppendTheExtensionToANameWithoutDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/charts/mychart", "/tmp/charts/mychart.vrd"},
        {"/tmp/v1.2/mychart", "/tmp/v1.2/mychart.vrd"},
        {"/tmp/v1.2/my.chart", "/tmp/v1.2/my.chart"},
        {"mychart.vrd", "mychart.vrd"},
    };
    // The extension is appended only when the file name has no dot, so "my.chart" is returned
    // unchanged.
    for (const auto& [chosen, named] : cases) {
        EXPECT_EQ(WithExtensionIfNone(chosen, ".vrd"), named) << chosen;
    }
}

}  // namespace
}  // namespace plotvane
