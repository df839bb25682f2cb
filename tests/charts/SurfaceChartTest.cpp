// The sheet unit and the surface and dual surface charts: sheet and wire geometry, cross lines by
// label spacing, colours by option, the look of each unit, common scaling and refused exports.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/RealText.h"
#include "charts/SurfaceChart.h"
#include "charts/SurfaceUnit.h"
#include "definition/ChartCatalog.h"
#include "tests/charts/SurfaceFixture.h"
#include "tests/support/Golden.h"
#include "vrml/Format.h"
#include "vrml/RGBTriple.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"
#include "wizard/AttributesPanel.h"

namespace plotvane::testing {
namespace {

// Option numbers (CurSubChartType) of the surface chart.
constexpr int kWire = 0;
// kWire writes only the wire; kSimple and every option after it put a sheet under the wire, and
// the last two take their colour levels from the second data set.
constexpr int kSimple = 1;
constexpr int kColumnColor = 2;
constexpr int kGradientColor = 3;
constexpr int kDefinedColor = 4;
constexpr int kGradientSecond = 5;
constexpr int kDefinedSecond = 6;

// Writes a packed colour as the three reals of a diffuseColor line, through the world's own
// formatter, so expected lines match digit for digit.
std::string ColorText(std::int32_t color) {
    const RGBTriple c = ColorToRGB(color);
    return FormatReal(c.Red) + " " + FormatReal(c.Green) + " " + FormatReal(c.Blue);
}

// 1, 2, 3, ... for rows x columns cells.
std::vector<double> Counting(int rows, int columns, double first = 1) {
    std::vector<double> values;
    for (int k = 0; k < rows * columns; ++k) {
        values.push_back(first + k);
    }
    return values;
}

// WriteReal must give exactly FormatReal's text for signed zero, small and large magnitudes, the
// largest double and the smallest denormal. The text runs from buffer to the returned end.
TEST(RealTextTest, WritesRealsAsTheWorldWriterDoes) {
    const double values[] = {0.0,
                             -0.0,
                             1,
                             -0.25,
                             2.5,
                             1.0 / 3,
                             0.1 + 0.2,
                             1e-4,
                             1e-5,
                             -0.000123456789012345678,
                             123456789012345.0,
                             999999999999999.9,
                             1e15,
                             1.5e16,
                             1e100,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             5.0 / 199,
                             3.14159265358979};
    for (const double value : values) {
        char buffer[kRealTextSize];
        const char* end = WriteReal(buffer, value);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), FormatReal(value)) << value;
    }
    char buffer[kRealTextSize];
    // Infinity and NaN have no written form, so WriteReal returns nullptr instead of text.
    EXPECT_EQ(WriteReal(buffer, std::numeric_limits<double>::infinity()), nullptr);
    EXPECT_EQ(WriteReal(buffer, std::numeric_limits<double>::quiet_NaN()), nullptr);
}

// The cases cover each digit-count boundary and both extremes. The minimum has no positive
// counterpart in long long, so its digits cannot be found by negating it.
TEST(RealTextTest, WritesIntegersInDecimal) {
    const long long values[] = {0,
                                7,
                                10,
                                99,
                                100,
                                12345,
                                99'999'999,
                                100'000'000,
                                -1,
                                -12345,
                                std::numeric_limits<long long>::max(),
                                std::numeric_limits<long long>::min()};
    for (const long long value : values) {
        char buffer[kRealTextSize];
        const char* end = WriteInteger(buffer, value);
        EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), std::to_string(value));
    }
}

TEST(RealTextTest, AgreesWithTheWorldWriterOverManyMagnitudesAndNearTies) {
    // A fixed seed keeps the hundred thousand cases the same on every run.
    std::mt19937_64 random(20240603);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-8, 18);
    std::uniform_int_distribution<long long> digits(0, 999'999'999'999'999LL);
    const auto check = [](double value) {
        char buffer[kRealTextSize];
        const char* end = WriteReal(buffer, value);
        ASSERT_NE(end, nullptr);
        ASSERT_EQ(std::string(static_cast<const char*>(buffer), end), FormatReal(value))
            << std::hexfloat << value;
    };
    for (int k = 0; k < 100'000; ++k) {
        // Magnitudes run from 1e-8 up to just under 1e19, and every other value is negated.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        check(k % 2 == 0 ? value : -value);
        // Sixteen significant digits ending in 5: as close to a rounding tie as doubles get.
        const std::string tie =
            "1." + std::to_string(digits(random)) + "5e" + std::to_string(exponent(random) - 4);
        // from_chars rounds the tie text to the nearest double, which lies just beside the tie,
        // where the two writers are most likely to disagree.
        double near = 0;
        std::from_chars(tie.data(), tie.data() + tie.size(), near);
        check(near);
    }
    // Positions accumulated by repeated addition, as the sheets place their points.
    double x = 0;
    // Each addition of 10 / 199 adds rounding error, which gives values with long, untidy digit
    // tails.
    for (int k = 0; k < 2000; ++k) {
        check(x);
        x += 10.0 / 199;
    }
}

// Traced through the cases, the level is the number of whole steps below the value plus one, held
// within 1 to 11. 5.5 has five whole steps, so its level is 6. 11 would be 12 and is held at 11.
// -3 and NaN both give 1.
TEST(SurfaceLevelTest, CountsTheElevenStepsAValueReaches) {
    struct Case {
        double value;
        int level;
    };
    // On a chart 11 high every step is 1.
    const Case cases[] = {{-3, 1},    {0.99, 1}, {1, 2},     {5.5, 6},
                          {10.5, 11}, {11, 11},  {1000, 11}, {std::nan(""), 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SurfaceLevel(c.value, 11), c.level) << c.value;
    }
}

TEST(SurfacePaletteTest, GradientRunsFromBlackThroughTheColourToWhite) {
    // Red 255, green 128, blue 0.
    const auto palette = BuildGradientPalette(0x0080FF);
    // Entries 1 to 5 scale the colour by k / 5. Entries 6 to 11 move it (k - 5) / 6 of the way to
    // white. Each entry is packed as red + 256 green + 65536 blue. For entry 6, green is 128 + 127
    // / 6 = 149.2, written as 149.
    EXPECT_EQ(palette[0], 0);
    EXPECT_EQ(palette[1], 51 + 26 * 256);  // 128 / 5 = 25.6
    EXPECT_EQ(palette[5], 0x0080FF);
    EXPECT_EQ(palette[6], 255 + 149 * 256 + 42 * 65536);  // blue 42.5 rounds to even
    EXPECT_EQ(palette[11], 0xFFFFFF);

    // The defined palette is fixed, from black at entry 1 to white at entry 11.
    const auto defined = BuildDefinedPalette();
    EXPECT_EQ(defined[1], 0);
    EXPECT_EQ(defined[2], 0 + 74 * 256 + 149 * 65536);
    EXPECT_EQ(defined[6], 103 + 211 * 256 + 147 * 65536);
    EXPECT_EQ(defined[11], 0xFFFFFF);
}

class SurfaceChartTest : public SheetChartTest {};

TEST_F(SurfaceChartTest, SimpleSheetLiesUnderABlackWireGridLiftedBy003) {
    // Series 1 = 1, 2, 3 and series 2 = 4, 5, 6 (series in columns).
    Setup(kSurfaceChart, kSimple, 3, 2, {1, 4, 2, 5, 3, 6});
    const auto lines = Lines(BuildWorld());
    // data refers to primary after the build, so the expected points use the scaled values the
    // chart actually drew.
    const DataCollection& data = primary;

    EXPECT_EQ(Count(lines, "DEF Transform1 Transform {"), 1);
    EXPECT_EQ(Count(lines, "translation 2.5 0 1.875"), 1);

    // The last series first, at the back; x steps of 10 / 2, z steps of 7.5 / 2.
    std::vector<std::string> sheet;
    std::vector<std::string> wire;
    // Series 2 comes first at z 0 and series 1 lies behind it at z 3.75; the three values sit at x
    // 0, 5 and 10.
    for (int i = 2; i >= 1; --i) {
        for (int k = 1; k <= 3; ++k) {
            sheet.push_back(Point(5.0 * (k - 1), data.DataAt(k, i), 3.75 * (2 - i)));
            wire.push_back(Point(5.0 * (k - 1), 0.03 + data.DataAt(k, i), 3.75 * (2 - i)));
        }
    }
    EXPECT_EQ(List(lines, "geometry IndexedFaceSet {", "point ["), sheet);
    // Each cell between neighbouring rows splits into two triangles; for the first cell these are
    // points 1, 0, 3 and 1, 3, 4.
    EXPECT_EQ(
        List(lines, "geometry IndexedFaceSet {", "coordIndex ["),
        (std::vector<std::string>{"1, 0, 3, -1,", "1, 3, 4, -1,", "2, 1, 4, -1,", "2, 4, 5, -1,"}));
    // The wire repeats the sheet's points 0.03 higher, so it shows above the faces.
    EXPECT_EQ(List(lines, "geometry IndexedLineSet {", "point ["), wire);
    // Fewer than 8 values: a cross line at every value.
    EXPECT_EQ(List(lines, "geometry IndexedLineSet {", "coordIndex ["),
              (std::vector<std::string>{"0 1 -1,", "1 2 -1,", "3 4 -1,", "4 5 -1,", "0 3 -1,",
                                        "1 4 -1,", "2 5 -1,"}));

    // The sheet takes the surface colour and the wire is black. This option writes a crease angle
    // of 2 and no per-vertex colour.
    EXPECT_EQ(List(lines, "# This is the first area chart unit", "material Material {").at(0),
              "diffuseColor " + ColorText(0x0080FF));
    EXPECT_EQ(Count(lines, "diffuseColor 0 0 0"), 1);
    EXPECT_EQ(Count(lines, "creaseAngle 2"), 1);
    EXPECT_EQ(Count(lines, "colorPerVertex"), 0);
}

TEST_F(SurfaceChartTest, WireOptionWritesOnlyTheWireInTheSurfaceColour) {
    // Ten series of twenty values.
    Setup(kSurfaceChart, kWire, 20, 10, Counting(20, 10));
    const std::string world = BuildWorld();
    const auto lines = Lines(world);
    // Only a line set is written, lit by the surface colour as both its diffuse and its emissive
    // colour.
    EXPECT_EQ(world.find("IndexedFaceSet"), std::string::npos);
    EXPECT_EQ(Count(lines, "DEF Transform"), 1);
    EXPECT_EQ(Count(lines, "diffuseColor " + ColorText(0x0080FF)), 1);
    EXPECT_EQ(Count(lines, "emissiveColor " + ColorText(0x0080FF)), 1);
    // No series in the header, no routes.
    EXPECT_NE(world.find("#BEGINSERIES\r\n#ENDSERIES\r\n"), std::string::npos);
    EXPECT_NE(world.find("#BEGINCOLORS\r\n#ENDCOLORS\r\n"), std::string::npos);
    EXPECT_EQ(world.find("ROUTE"), std::string::npos);
    // The world ends right after the scene's children list closes, with no routes after it.
    EXPECT_EQ(world.substr(world.size() - 11), "   ]\r\n}\r\n\r\n");
}

// One series makes one row: four sheet points but no triangles, since a triangle needs a second
// row, and only the three segments along the row.
TEST_F(SurfaceChartTest, SingleSeriesHasNoTrianglesAndNoCrossLines) {
    Setup(kSurfaceChart, kSimple, 4, 1, {1, 2, 3, 4});
    const auto lines = Lines(BuildWorld());
    EXPECT_EQ(List(lines, "geometry IndexedFaceSet {", "point [").size(), 4u);
    EXPECT_TRUE(List(lines, "geometry IndexedFaceSet {", "coordIndex [").empty());
    EXPECT_EQ(List(lines, "geometry IndexedLineSet {", "coordIndex ["),
              (std::vector<std::string>{"0 1 -1,", "1 2 -1,", "2 3 -1,"}));
}

TEST_F(SurfaceChartTest, CrossLinesFollowTheLabelSpacingAndTheLastValue) {
    struct Case {
        int values;
        int spacing;  // 0: auto-detect
        std::vector<int> at;
    };
    // Auto-detect steps by values / 8 in integer division (20 / 8 = 2, 16 / 8 = 2) and uses every
    // value below 8. The last value is added whenever the stepping misses it, as with 7 after 0, 3
    // and 6 for eight values.
    const Case cases[] = {
        {20, 0, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19}},  // 20 / 8 = 2, then the last value
        {7, 0, {0, 1, 2, 3, 4, 5, 6}},                     // fewer than 8: every value
        {16, 0, {0, 2, 4, 6, 8, 10, 12, 14, 15}},
        {8, 3, {0, 3, 6, 7}},
        {7, 3, {0, 3, 6}},  // lands on the last value: nothing after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.values << " values, spacing " << c.spacing);
        Setup(kSurfaceChart, kSimple, c.values, 2, Counting(c.values, 2));
        if (c.spacing == 0) {
            // Each case sets either auto-detect or an explicit spacing; the assertion makes sure
            // the explicit spacing is the one in force.
            program.options.SetLabelAutoDetect(true);
        } else {
            program.options.SetXLabelSpacing(c.spacing);
            ASSERT_FALSE(program.options.LabelAutoDetect());
        }
        const auto indices = List(Lines(BuildWorld()), "geometry IndexedLineSet {", "coordIndex [");
        // Two rows of values - 1 segments, then one cross line per listed value.
        const std::vector<std::string> cross(indices.begin() + 2 * (c.values - 1), indices.end());
        std::vector<std::string> expected;
        for (const int k : c.at) {
            expected.push_back(std::to_string(k) + " " + std::to_string(k + c.values) + " -1,");
        }
        EXPECT_EQ(cross, expected);
    }
}

TEST_F(SurfaceChartTest, ColumnColourGivesEveryRowItsSeriesColour) {
    // Three series of two values.
    Setup(kSurfaceChart, kColumnColor, 2, 3, Counting(2, 3));
    const auto lines = Lines(BuildWorld());
    // Colours are listed last series first, and each triangle vertex takes its own row's entry.
    // The first triangle, with two points in the front row and one in the next, reads 0, 0, 1.
    EXPECT_EQ(List(lines, "color Color {", "color ["),
              (std::vector<std::string>{ColorText(Definition().SeriesColor(3)),
                                        ColorText(Definition().SeriesColor(2)) + ",",
                                        ColorText(Definition().SeriesColor(1)) + ","}));
    EXPECT_EQ(
        List(lines, "color Color {", "colorIndex ["),
        (std::vector<std::string>{"0, 0, 1, -1,", "0, 1, 1, -1,", "1, 1, 2, -1,", "1, 2, 2, -1,"}));
    EXPECT_EQ(Count(lines, "colorPerVertex TRUE"), 1);
}

TEST_F(SurfaceChartTest, LevelColoursComeFromTheHeightsOfTheChosenDataSet) {
    struct Case {
        int option;
        bool fromSecond;
        bool gradient;
    };
    const Case cases[] = {{kGradientColor, false, true},
                          {kDefinedColor, false, false},
                          {kGradientSecond, true, true},
                          {kDefinedSecond, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Two series of three values; the second data set rises the other way and lacks the
        // third value of each series, which counts as 0.
        Setup(kSurfaceChart, c.option, 3, 2, {0, 10, 5, 20, 10, 30});
        // The second data set rises the other way and has no third value in either series.
        Fill(second, 2, 2, {40, 30, 20, 10});
        const auto lines = Lines(BuildWorld());
        const DataCollection& source = c.fromSecond ? second : primary;
        // Levels use SurfaceLevel with a height of 5, read from whichever data set the option
        // names.
        const auto level = [&](int i, int k) { return SurfaceLevel(source.DataAt(k, i), 5); };

        std::vector<std::string> colors;
        const auto palette = c.gradient ? BuildGradientPalette(0x0080FF) : BuildDefinedPalette();
        // The colour list is the whole palette, with a comma after the first entry only.
        for (std::size_t e = 0; e < palette.size(); ++e) {
            colors.push_back(ColorText(palette[e]) + (e == 0 ? "," : ""));
        }
        EXPECT_EQ(List(lines, "color Color {", "color ["), colors);

        // The colorIndex block opens with one comment line per value position, giving both series'
        // levels. Two triangles per cell follow, with series 2's vertices first as in the sheet.
        std::vector<std::string> indices;
        for (int row = 1; row <= 3; ++row) {
            indices.push_back("# " + std::to_string(level(1, row)) + " " +
                              std::to_string(level(2, row)));
        }
        for (int k = 1; k <= 2; ++k) {
            const auto text = [](int a, int b, int d) {
                return std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(d) +
                       ", -1,";
            };
            indices.push_back(text(level(2, k + 1), level(2, k), level(1, k)));
            indices.push_back(text(level(2, k + 1), level(1, k), level(1, k + 1)));
        }
        EXPECT_EQ(List(lines, "color Color {", "colorIndex ["), indices);
        if (c.fromSecond) {
            // The second data set's missing third values count as 0 in both series, which is level
            // 1.
            EXPECT_EQ(indices[2], "# 1 1");
        }
    }
}

TEST_F(SurfaceChartTest, EachUnitTakesTheSurfaceLookOfItsChartAndDataSet) {
    struct Case {
        int chartType;
        bool primary;
        bool secondaryLook;
    };
    const Case cases[] = {{kSurfaceChart, true, false},     {kSurfaceChart, false, true},
                          {kDualSurfaceChart, true, false}, {kDualSurfaceChart, false, true},
                          {kFogCityChart, false, false},    {kLobsterBuoyChart, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chartType << (c.primary ? " primary" : " second"));
        // A sheet under the wire in every chart type.
        Setup(c.chartType, 1, 2, 2, {1, 2, 3, 4});
        Fill(second, 2, 2, {1, 2, 3, 4});
        // Glow and transparency are switched on for surface 1. In the expected output they appear
        // only in the secondary look, together with the second colour.
        AttributesPanel(session).SetSurfaceGlowOn(1, true);
        AttributesPanel(session).SetSurfaceTransparencyOn(1, true);
        const ChartWorkspace workspace = Workspace();
        // The unit is built outside the builder, with width 10 and depth 5, and is told which data
        // set to draw.
        SurfaceUnit unit(workspace);
        unit.SetWidth(10);
        unit.SetDepth(5);
        unit.SetUsePrimaryDataCollection(c.primary);
        VrmlWriter out;
        unit.Export(out);
        ASSERT_FALSE(out.Failed()) << out.Error();
        const auto lines = Lines(out.Text());
        // Fog city and lobster buoy keep the primary look even when drawing the second data set.
        const std::int32_t color = c.secondaryLook ? 0xFF0000 : 0x0080FF;
        EXPECT_EQ(Count(lines, "diffuseColor " + ColorText(color)), 1);
        EXPECT_EQ(Count(lines, "transparency "), c.secondaryLook ? 1 : 0);
        EXPECT_EQ(
            Count(lines, "emissiveColor " + FormatSingle(Definition().SecondarySurfaceGlow())),
            c.secondaryLook ? 1 : 0);
    }
}

TEST_F(SurfaceChartTest, DualSurfacesShareOneScale) {
    // The primary spans 0..10 and the second 50..100: the second sheet lies wholly above.
    Setup(kDualSurfaceChart, 0, 2, 2, {0, 10, 5, 10});
    // Primary rows are 0, 10 and 5, 10; the second set's rows are 50, 100 and 75, 60.
    Fill(second, 2, 2, {50, 100, 75, 60});
    const std::string world = BuildWorld();
    const auto lines = Lines(world);
    ASSERT_EQ(Count(lines, "geometry IndexedFaceSet {"), 2);
    ASSERT_EQ(Count(lines, "ambientIntensity 1.0"), 2);
    EXPECT_EQ(Count(lines, "DEF Transform"), 1);

    const double height = Definition().ChartHeight();
    // Both sets map the same raw values to the same heights. So the second sheet, every value at
    // least 50, lies above the primary's highest point and no higher than the chart.
    EXPECT_DOUBLE_EQ(primary.ScaleValue(0), second.ScaleValue(0));
    EXPECT_DOUBLE_EQ(primary.ScaleValue(100), second.ScaleValue(100));
    double firstTop = -1;
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            firstTop = std::max(firstTop, primary.DataAt(r, c));
            EXPECT_LE(second.DataAt(r, c), height);
        }
    }
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            EXPECT_GT(second.DataAt(r, c), firstTop);
        }
    }
    // The primary's sheet first, in the primary colour; then the second's.
    const auto firstSheet = world.find("diffuseColor " + ColorText(0x0080FF));
    const auto secondSheet = world.find("diffuseColor " + ColorText(0xFF0000));
    ASSERT_NE(firstSheet, std::string::npos);
    ASSERT_NE(secondSheet, std::string::npos);
    EXPECT_LT(firstSheet, secondSheet);

    // Scaling again (the wizard does it on the way to the preview) changes nothing.
    builder->PreScaleData();
    // PreScaleData must not scale values that are already scaled, so the rebuilt world has to
    // match byte for byte.
    EXPECT_EQ(BuildWorld(), world);
}

TEST_F(SurfaceChartTest, SecondSheetOfAnotherShapeDrawsWhatBothHaveInPlace) {
    // Series in rows: three series of three values in the primary, two of two in the second.
    Setup(kDualSurfaceChart, 0, 3, 3, Counting(3, 3), 0);
    // Setup's last argument, 0, puts the series in rows, so the primary has three series of three
    // values.
    Fill(second, 2, 2, {1, 2, 3, 4});
    const auto lines = Lines(BuildWorld());
    // The second face set, index 1, holds the second data set's sheet.
    const auto points = List(lines, "geometry IndexedFaceSet {", "point [", 1);
    // Series 2 of the second at the primary's series 2 place (z = 2.5), then series 1 (z = 5).
    EXPECT_EQ(points, (std::vector<std::string>{
                          Point(0, second.DataAt(2, 1), 2.5), Point(5, second.DataAt(2, 2), 2.5),
                          Point(0, second.DataAt(1, 1), 5), Point(5, second.DataAt(1, 2), 5)}));
    // The two values both sets share give one cell, hence two triangles.
    EXPECT_EQ(List(lines, "geometry IndexedFaceSet {", "coordIndex [", 1),
              (std::vector<std::string>{"1, 0, 2, -1,", "1, 2, 3, -1,"}));
}

TEST_F(SurfaceChartTest, RefusedExportsLeaveNoWorld) {
    struct Case {
        int chartType;
        int option;
        bool emptySecond;
        double badValue;
        std::string reason;
    };
    const Case cases[] = {
        {kDualSurfaceChart, 0, true, 1, "The chart needs the second data set, which is empty."},
        {kSurfaceChart, kDefinedSecond, true, 1,
         "The chart needs the second data set, which is empty."},
        {kSurfaceChart, kSimple, false, std::numeric_limits<double>::infinity(),
         "The chart holds a number that cannot be written (infinite or not a number)."},
        {kSurfaceChart, kSimple, false, std::nan(""),
         "The chart holds a number that cannot be written (infinite or not a number)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The fourth value is the bad one in each case. In the first two cases it is an ordinary
        // 1, and what is refused is the empty second data set.
        Setup(c.chartType, c.option, 2, 2, {1, 2, 3, c.badValue});
        // Resetting first keeps the previous case's second data out; only cases that need a second
        // data set refill it.
        second.Reset();
        if (!c.emptySecond) {
            Fill(second, 2, 2, {1, 2, 3, 4});
        }
        builder->BuildChart();
        // ExportError gives the reason text the export reports when it refuses.
        EXPECT_EQ(ExportError(*builder), c.reason);
    }
}

}  // namespace
}  // namespace plotvane::testing
