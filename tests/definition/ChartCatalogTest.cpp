/*
 * Tests the chart catalogue: each chart type's names, builder class, option count and record
 * limit. It also checks how the options split into an upper and a lower band, and that lookups
 * outside the catalogue find nothing.
 */
#include "definition/ChartCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plotvane {
namespace {

TEST(ChartCatalogTest, TypesWithTheirOptionCountsAndLimits) {
    struct Case {
        int type;
        std::string name;
        std::string builder;
        int options;
        int limit;
    };
    const Case cases[] = {
        {kAreaChart, "Area", "VRMLAreaChart", 4, 20},
        {kColumnChart, "Column", "VRMLBarChart", 4, 20},
        {kPieChart, "Pie", "VRMLPieChart", 6, 5000},
        {kRibbonChart, "Ribbon", "VRMLRibbonChart", 4, 20},
        {kSurfaceChart, "Surface", "VRMLSurfaceChart", 7, 200},
        {kScatterChart, "Scatter", "VRMLScatterChart", 4, 20},
        {kFogCityChart, "Fog City", "VRMLFogCityChart", 2, 20},
        {kLobsterBuoyChart, "Lobster Buoy", "VRMLLobsterBayChart", 2, 20},
        {kTankFarmChart, "Tank Farm", "VRMLPieFarmChart", 3, 10},
        {kDualSurfaceChart, "Dual Surface", "VRMLDualSurfaceChart", 4, 200},
    };
    // The catalogue holds exactly the ten types in this table, so adding a type means adding a
    // case.
    ASSERT_EQ(ChartCatalog().size(), std::size(cases));
    for (const Case& c : cases) {
        const ChartTypeInfo* info = FindChartType(c.type);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, c.name);
        EXPECT_EQ(info->builderClass, c.builder);
        EXPECT_EQ(info->OptionCount(), c.options) << c.name;
        EXPECT_EQ(info->recordLimit, c.limit) << c.name;
        // Every plural name is the name followed by " charts", for example "Fog City charts".
        EXPECT_EQ(info->pluralName, c.name + " charts");
    }
}

TEST(ChartCatalogTest, OptionsSplitIntoBandsByTheirData) {
    struct Case {
        int type;
        std::vector<int> upper;
        std::vector<int> lower;
    };
    // Option indices count from 0. For each listed type the two bands together cover 0 to
    // OptionCount()-1, for example Pie's 6 options as {0, 1} and {2, 3, 4, 5}. An unknown type
    // gives two empty bands.
    const Case cases[] = {
        {kAreaChart, {0, 1, 2, 3}, {}},
        {kColumnChart, {0}, {1, 2, 3}},
        {kPieChart, {0, 1}, {2, 3, 4, 5}},
        {kSurfaceChart, {0, 1, 2, 3, 4}, {5, 6}},
        {kFogCityChart, {0}, {1}},
        {kLobsterBuoyChart, {0}, {1}},
        {kTankFarmChart, {0, 1}, {2}},
        {kDualSurfaceChart, {}, {0, 1, 2, 3}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OptionsInBand(c.type, false), c.upper) << c.type;
        EXPECT_EQ(OptionsInBand(c.type, true), c.lower) << c.type;
    }
}

TEST(ChartCatalogTest, LookupsOutsideTheCatalogueFindNothing) {
    EXPECT_EQ(FindChartType(-1), nullptr);
    EXPECT_EQ(FindChartType(10), nullptr);
    // Fog City has 2 options, so index 2 is past the end. Tank Farm has 3, so index 2 is its last
    // option.
    EXPECT_EQ(FindChartOption(kFogCityChart, 2), nullptr);
    EXPECT_EQ(FindChartOption(kFogCityChart, -1), nullptr);
    ASSERT_NE(FindChartOption(kTankFarmChart, 2), nullptr);
    EXPECT_EQ(FindChartOption(kTankFarmChart, 2)->name, "Height 2nd Data");
}

}  // namespace
}  // namespace plotvane
