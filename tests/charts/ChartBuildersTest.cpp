// What the chart builders share, as tables across the chart types: the rows of the charts whose
// series slide along x, the series' glow and transparency lines, and the exports every builder
// refuses with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "charts/AreaChart.h"
#include "charts/BarChart.h"
#include "charts/RibbonChart.h"
#include "charts/ScatterChart.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/ChartFixture.h"
#include "tests/charts/WorldLines.h"
#include "vrml/DataNames.h"
#include "vrml/PlaneSensor.h"
#include "vrml/Transform.h"

namespace plotvane::testing {
namespace {

using ChartBuildersTest = ChartTest;

// A series unit as its row holds it: its series number and the depth of its band, where the
// unit has one.
struct RowUnit {
    const VrmlNode* node;
    int index;
    std::optional<double> width;
};

template <typename Chart>
std::vector<RowUnit> RowUnitsOf(const ChartBuilder& builder) {
    std::vector<RowUnit> units;
    for (const auto& unit : dynamic_cast<const Chart&>(builder).Units()) {
        RowUnit row{unit.get(), unit->Index(), std::nullopt};
        if constexpr (requires { unit->Width(); }) {
            row.width = unit->Width();
        }
        units.push_back(row);
    }
    return units;
}

std::vector<RowUnit> RowUnits(const ChartBuilder& builder) {
    switch (builder.ChartType()) {
        case kColumnChart:
            return RowUnitsOf<VRMLBarChart>(builder);
        case kAreaChart:
            return RowUnitsOf<VRMLAreaChart>(builder);
        case kRibbonChart:
            return RowUnitsOf<VRMLRibbonChart>(builder);
        default:
            return RowUnitsOf<VRMLScatterChart>(builder);
    }
}

// Series i is unit i under transform i at x = c / 2 and its band's z, series 1 in front; sensor i
// lets it slide along x only, from c / 2 to W + c, and starts where the transform stands in a
// vector of its own.
TEST_F(ChartBuildersTest, SeriesRowsSlideAlongX) {
    struct Case {
        int chartType;
        int orientation;
        int rows;
        int columns;
        double width;
        double depth;
        double spacing;              // c = W / (m - 1)
        std::optional<double> slot;  // the band of each unit, where it has one
        std::vector<double> z;
    };
    const Case cases[] = {
        // Rows s = D / 3n deep, row i at z = D - (3i - 1)s.
        {kColumnChart, 1, 5, 2, 10, 7.5, 2.5, 1.25, {5, 1.25}},
        {kColumnChart, 1, 2, 5, 5, 15, 5, 1, {13, 10, 7, 4, 1}},
        {kColumnChart, 0, 2, 3, 5, 7.5, 2.5, 1.25, {5, 1.25}},  // series in rows: n 2, m 3
        {kAreaChart, 1, 2, 5, 10, 15, 10, 1, {13, 10, 7, 4, 1}},
        {kRibbonChart, 1, 2, 5, 10, 15, 10, 1, {13, 10, 7, 4, 1}},
        // Markers in bands D / n deep, at their middles.
        {kScatterChart, 1, 2, 5, 10, 10, 10, std::nullopt, {9, 7, 5, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << FindChartType(c.chartType)->name << " " << c.rows
                                          << "x" << c.columns << " orientation " << c.orientation);
        std::vector<double> values;
        for (int k = 1; k <= c.rows * c.columns; ++k) {
            values.push_back(k);
        }
        Fill(primary, c.rows, c.columns, values);
        Definition().orientation = c.orientation;
        SetDefinition(c.chartType, 0, c.width, c.depth);
        builder->BuildChart();
        const auto& chart = dynamic_cast<const FramedChartBuilder&>(*builder);
        const std::vector<RowUnit> units = RowUnits(*builder);
        const std::size_t n = c.z.size();
        ASSERT_EQ(units.size(), n);
        ASSERT_EQ(chart.Sensors().size(), n);
        ASSERT_EQ(chart.Transforms().size(), n);
        for (std::size_t k = 0; k < n; ++k) {
            const int i = static_cast<int>(k) + 1;
            SCOPED_TRACE(i);
            EXPECT_EQ(units[k].index, i);
            EXPECT_EQ(units[k].width, c.slot);

            const auto& sensor = chart.Sensors()[k];
            const auto& transform = chart.Transforms()[k];
            EXPECT_EQ(transform->Index(), i);
            ASSERT_TRUE(transform->TranslationSet());
            EXPECT_FALSE(transform->RotationSet());
            EXPECT_FALSE(transform->ScaleSet());
            EXPECT_DOUBLE_EQ(transform->Translation()->X(), c.spacing / 2);
            EXPECT_DOUBLE_EQ(transform->Translation()->Y(), 0);
            EXPECT_DOUBLE_EQ(transform->Translation()->Z(), c.z[k]);
            ASSERT_EQ(transform->Children().size(), 2u);
            EXPECT_EQ(transform->Children()[0], sensor);
            EXPECT_EQ(transform->Children()[1].get(), units[k].node);

            EXPECT_EQ(sensor->Index(), i);
            EXPECT_EQ(sensor->DestinationRoute(), "Transform" + std::to_string(i));
            EXPECT_DOUBLE_EQ(sensor->MinX(), c.spacing / 2);
            EXPECT_DOUBLE_EQ(sensor->MaxX(), c.width + c.spacing);
            EXPECT_EQ(sensor->MinY(), 0);
            EXPECT_EQ(sensor->MaxY(), 0);
            // Same place, but its own vector: dragging must not move the transform's origin.
            EXPECT_NE(sensor->Offset(), transform->Translation());
            EXPECT_DOUBLE_EQ(sensor->Offset()->X(), c.spacing / 2);
            EXPECT_DOUBLE_EQ(sensor->Offset()->Y(), 0);
            EXPECT_DOUBLE_EQ(sensor->Offset()->Z(), c.z[k]);
        }
    }
}

// A series' glow and transparency: a line each when above 0, none otherwise, in the material of
// the series' shapes.
TEST_F(ChartBuildersTest, SeriesGlowAndTransparencyLines) {
    struct Case {
        int chartType;
        float glow;
        float transparency;
        std::vector<std::string> expected;  // the material's lines after the diffuse colour
    };
    const Case cases[] = {
        {kAreaChart, -1, -1, {}},
        {kAreaChart, 0, 0, {}},
        {kAreaChart, 0.3f, 0, {At(15, "emissiveColor 0.3 0.3 0.3")}},
        {kAreaChart, 0, 0.1f, {At(15, "transparency 0.1")}},
        {kAreaChart, 0.7f, 1, {At(15, "emissiveColor 0.7 0.7 0.7"), At(15, "transparency 1")}},
        {kRibbonChart, 0, 0, {}},
        {kRibbonChart, -1, 0.3f, {At(15, "transparency 0.3")}},
        {kRibbonChart,
         0.1f,
         0.5f,
         {At(15, "emissiveColor 0.1 0.1 0.1"), At(15, "transparency 0.5")}},
        // The markers write the transparency widened to a double.
        {kScatterChart, 0, 0, {}},
        {kScatterChart, -1, 0.1f, {At(15, "transparency 0.100000001490116")}},
        {kColumnChart, 0.2f, 0, {At(15, "emissiveColor 0.2 0.2 0.2")}},
    };
    Fill(primary, 2, 1, {1, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << FindChartType(c.chartType)->name << " glow " << c.glow
                                          << ", transparency " << c.transparency);
        SetDefinition(c.chartType, 0);
        Definition().SeriesEntry(1).glow = c.glow;
        Definition().SeriesEntry(1).transparency = c.transparency;
        auto material = Block(WorldLines(BuildAndExport()),
                              At(12, "material DEF Series1Material Material {"), At(12, "}"));
        ASSERT_FALSE(material.empty());
        EXPECT_EQ(material.front().rfind(At(15, "diffuseColor "), 0), 0u);
        material.erase(material.begin());
        EXPECT_EQ(material, c.expected);
    }
}

// What every builder refuses to write, with the reason the caller shows.
TEST_F(ChartBuildersTest, ExportRefusalsNameTheCause) {
    constexpr std::string_view kNotBuilt = "The chart has not been built yet.";
    constexpr std::string_view kTwoPoints =
        "Every series of the chart needs at least two data points.";
    constexpr std::string_view kOtherData = "The chart was built for other data; build it again.";
    constexpr std::string_view kNotANumber =
        "The chart holds a number that cannot be written (infinite or not a number).";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> values;  // four rows of three series, or one row
        bool build;
        std::function<void(ChartBuildersTest&)> afterBuild;
        std::string_view error;
    };
    const std::vector<double> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Case cases[] = {
        {"four points of three series", twelve, true, {}, ""},
        {"not built yet", twelve, false, {}, kNotBuilt},
        {"no series", twelve, true,
         [](ChartBuildersTest& t) {
             t.primary.Reset();
             t.builder->BuildChart();
         },
         kNoSeriesMessage},
        {"one point per series", {1, 2, 3}, true, {}, kTwoPoints},
        {"data of another shape since the build", twelve, true,
         [](ChartBuildersTest& t) {
             Fill(t.primary, 3, 2, {1, 2, 3, 4, 5, 6});
         },
         kOtherData},
        {"a value that is not a number",
         {1, 2, 3, 4, nan, 6, 7, 8, 9, 10, 11, 12},
         true,
         {},
         kNotANumber},
        {"an infinite value since the build", twelve, true,
         [](ChartBuildersTest& t) {
             t.primary.SetDataAt(2, 1, std::numeric_limits<double>::infinity());
         },
         kNotANumber},
    };
    for (int type = 0; type < kChartTypeCount; ++type) {
        for (const Case& c : cases) {
            // The pie needs no second data point without a legend, and writes the shares it took
            // at the build rather than the values.
            const bool pieDraws =
                type == kPieChart &&
                (c.error == kTwoPoints || (c.afterBuild != nullptr && c.error == kNotANumber));
            const std::string_view expected = pieDraws ? std::string_view() : c.error;
            SCOPED_TRACE(::testing::Message() << FindChartType(type)->name << ": " << c.name);
            const int rows = static_cast<int>(c.values.size()) / 3;
            Fill(primary, rows, 3, c.values);
            Fill(second, rows, 3, c.values);
            Definition().showLegend = false;
            SetDefinition(type, 0);
            if (c.build) {
                builder->BuildChart();
            }
            if (c.afterBuild) {
                c.afterBuild(*this);
            }
            EXPECT_EQ(ExportError(*builder), expected);
        }
    }
}

}  // namespace
}  // namespace plotvane::testing
