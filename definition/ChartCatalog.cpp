/*
 * Holds the fixed table of chart types and each type's named options, and answers lookups into it.
 * A type's number is its position in kCatalog, and an option's number is its position in that
 * type's option array. FindChartType and FindChartOption check these numbers against the table and
 * return null when they are out of range. OptionsInBand splits a type's options by whether they
 * need a second data set. All the tables are constexpr with static storage, so the returned
 * pointers and span stay valid for the whole program.
 */
#include "definition/ChartCatalog.h"

#include <array>

namespace plotvane {

namespace {

// Each option entry is a name, a description and whether it needs a second data set; the order of
// entries fixes the option numbers.
constexpr std::array<ChartOptionInfo, 4> kAreaOptions{{
    {"No Grid", "Area chart with no grid lines", false},
    {"Vertical Grid", "Area chart with vertical grid lines", false},
    {"Horizontal Grid", "Area chart with horizontal grid lines", false},
    {"Both Grids", "Area chart with full grid lines", false},
}};

// Only Simple works without a second data set, so OptionsInBand(1, false) gives {0} and
// OptionsInBand(1, true) gives {1, 2, 3}.
constexpr std::array<ChartOptionInfo, 4> kColumnOptions{{
    {"Simple", "Simple column chart", false},
    {"Transparency", "Column chart with second set of data mapped to column transparency", true},
    {"Glow", "Column chart with second set of data mapped to column glow", true},
    {"Both", "Column chart with second set of data mapped to column glow and transparency", true},
}};

// For Pie the bands are {0, 1} without a second data set and {2, 3, 4, 5} with one.
constexpr std::array<ChartOptionInfo, 6> kPieOptions{{
    {"Standard", "Standard pie chart", false},
    {"With Percent", "Standard pie chart with percentages", false},
    {"Transparency", "Pie chart with second set of data mapped to slice transparency", true},
    {"Glow", "Pie chart with second set of data mapped to slice glow", true},
    {"Both", "Pie chart with second set of data mapped to slice glow and transparency", true},
    {"Wedge Height", "Pie chart with second set of data mapped to slice height", true},
}};

constexpr std::array<ChartOptionInfo, 4> kRibbonOptions{{
    {"No Grid", "Ribbon chart with no grid lines", false},
    {"Vertical Grid", "Ribbon chart with vertical grid lines", false},
    {"Horizontal Grid", "Ribbon chart with horizontal grid lines", false},
    {"Both Grids", "Ribbon chart with full grid lines", false},
}};

// Options 5 and 6 are the only Surface options that need a second data set.
constexpr std::array<ChartOptionInfo, 7> kSurfaceOptions{{
    {"Wire", "Wireframe surface", false},
    {"Simple", "Simple surface", false},
    {"Column Color", "Column color mapped surface", false},
    {"Gradient Color", "Color gradient mapped surface", false},
    {"Defined Color", "Predefined color mapped surface", false},
    {"Gradient", "Gradient colors mapped from second data set", true},
    {"Defined", "Predefined colors mapped from second data set", true},
}};

constexpr std::array<ChartOptionInfo, 4> kScatterOptions{{
    {"No Grid", "Scatter chart with no grid lines", false},
    {"Vertical Grid", "Scatter chart with vertical grid lines", false},
    {"Horizontal Grid", "Scatter chart with horizontal grid lines", false},
    {"Both Grids", "Scatter chart with full grid lines", false},
}};

constexpr std::array<ChartOptionInfo, 2> kFogCityOptions{{
    {"Standard Fog", "Fog elevation mapped to original data values", false},
    {"Fog 2nd Data", "Fog elevation mapped to second set of data values", true},
}};

constexpr std::array<ChartOptionInfo, 2> kLobsterBuoyOptions{{
    {"Standard Water", "Water elevation mapped to original data values", false},
    {"Water 2nd Data", "Water elevation mapped to second set of data values", true},
}};

constexpr std::array<ChartOptionInfo, 3> kTankFarmOptions{{
    {"Standard", "Pie charts mapped to standard elevation", false},
    {"Height Percent", "Pie chart heights mapped to percentage of total data represented", false},
    {"Height 2nd Data",
     "Pie chart heights mapped to percentage of total data represented from second set of data",
     true},
}};

// Every Dual Surface option needs a second data set, so its band without one is empty.
constexpr std::array<ChartOptionInfo, 4> kDualSurfaceOptions{{
    {"No Grid", "Dual surface chart with no grid lines", true},
    {"Vertical Grid", "Dual surface chart with vertical grid lines", true},
    {"Horizontal Grid", "Dual surface chart with horizontal grid lines", true},
    {"Both Grids", "Dual surface chart with full grid lines", true},
}};

// The order of these entries fixes the type numbers: Area is 0, Column 1, and so on up to Dual
// Surface at 9. Each entry refers to its own option array, so those arrays must be defined above.
constexpr std::array<ChartTypeInfo, kChartTypeCount> kCatalog{{
    {"Area", "Displays the data in a three dimensional area layout", "VRMLAreaChart", "Area charts",
     20, kAreaOptions},
    {"Column", "Displays the data in a three dimensional column layout", "VRMLBarChart",
     "Column charts", 20, kColumnOptions},
    {"Pie", "Displays the data in a three dimensional pie chart layout", "VRMLPieChart",
     "Pie charts", 5000, kPieOptions},
    {"Ribbon", "Displays the data in a three dimensional ribbon layout", "VRMLRibbonChart",
     "Ribbon charts", 20, kRibbonOptions},
    {"Surface", "Displays the data in a three dimensional surface layout", "VRMLSurfaceChart",
     "Surface charts", 200, kSurfaceOptions},
    {"Scatter", "Displays the data in a three dimensional scatter layout", "VRMLScatterChart",
     "Scatter charts", 20, kScatterOptions},
    {"Fog City", "Combination chart or columns and a hovering surface of fog", "VRMLFogCityChart",
     "Fog City charts", 20, kFogCityOptions},
    {"Lobster Buoy", "Combination chart of scatter plotted bouys and a watery surface of data",
     "VRMLLobsterBayChart", "Lobster Buoy charts", 20, kLobsterBuoyOptions},
    {"Tank Farm", "Combination chart of pie chart tanks in a gridded layout", "VRMLPieFarmChart",
     "Tank Farm charts", 10, kTankFarmOptions},
    {"Dual Surface", "Combination chart of two surfaces in the same three dimensional space",
     "VRMLDualSurfaceChart", "Dual Surface charts", 200, kDualSurfaceOptions},
}};

}  // namespace

// The span views the static catalog and so stays valid.
std::span<const ChartTypeInfo> ChartCatalog() {
    return kCatalog;
}

// Negative and too-large numbers give null instead of reading outside the array.
const ChartTypeInfo* FindChartType(int type) {
    if (type < 0 || type >= kChartTypeCount) {
        return nullptr;
    }
    return &kCatalog[static_cast<std::size_t>(type)];
}

// Gives null when either number is out of range. A valid type with option -1 or OptionCount() also
// gives null.
const ChartOptionInfo* FindChartOption(int type, int option) {
    const ChartTypeInfo* info = FindChartType(type);
    if (info == nullptr || option < 0 || option >= info->OptionCount()) {
        return nullptr;
    }
    return &info->options[static_cast<std::size_t>(option)];
}

// Returns option numbers in ascending order. An unknown type, or a type with no option in the
// band, gives an empty list.
std::vector<int> OptionsInBand(int type, bool needsSecondData) {
    std::vector<int> band;
    if (const ChartTypeInfo* info = FindChartType(type)) {
        for (int o = 0; o < info->OptionCount(); ++o) {
            if (info->options[static_cast<std::size_t>(o)].needsSecondData == needsSecondData) {
                band.push_back(o);
            }
        }
    }
    return band;
}

}  // namespace plotvane
