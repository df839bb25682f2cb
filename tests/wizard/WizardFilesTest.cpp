#include "wizard/WizardFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace plotvane {
namespace {

TEST(WorldFileNames, OnlyALowerCaseWrlAfterTheFirstDotPasses) {
    struct Case {
        const char* name;
        bool isWrl;
        const char* assigned;
    };
    const Case cases[] = {
        {"chart.wrl", true, "chart.wrl"},  {"a.wrl", true, "a.wrl"},
        {".wrl", false, ".wrl"},           {"chart.WRL", false, "chart.wrl"},
        {"my.chart.wrl", false, "my.wrl"}, {"chart", false, "chart.wrl"},
        {"chart.vrd", false, "chart.wrl"}, {"", false, ".wrl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWRLFile(c.name), c.isWrl) << c.name;
        EXPECT_EQ(AssignWRLExtension(c.name), c.assigned) << c.name;
    }
}

}  // namespace
}  // namespace plotvane
