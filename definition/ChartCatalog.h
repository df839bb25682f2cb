// The chart types a user can pick, their options and what each option needs.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace plotvane {

// Chart type numbers, in catalogue order.
enum ChartType : int {
    kAreaChart = 0,
    kColumnChart = 1,
    kPieChart = 2,
    kRibbonChart = 3,
    kSurfaceChart = 4,
    kScatterChart = 5,
    kFogCityChart = 6,
    kLobsterBuoyChart = 7,
    kTankFarmChart = 8,
    kDualSurfaceChart = 9,
};

inline constexpr int kChartTypeCount = 10;

struct ChartOptionInfo {
    std::string_view name;
    std::string_view description;
    bool needsSecondData;  // maps a quantity from the second data set ("Requires split data")
};

struct ChartTypeInfo {
    std::string_view name;
    std::string_view description;
    std::string_view builderClass;
    std::string_view pluralName;  // as used in the record-limit warning
    int recordLimit;
    std::span<const ChartOptionInfo> options;

    int OptionCount() const { return static_cast<int>(options.size()); }
};

// All ten types in catalogue order.
std::span<const ChartTypeInfo> ChartCatalog();

// The entry of a chart type; null when `type` is not 0-9.
const ChartTypeInfo* FindChartType(int type);

// The option `option` of `type`; null when either is out of range.
const ChartOptionInfo* FindChartOption(int type, int option);

// The options of `type` that do (or do not) use the second data set, in catalogue order.
std::vector<int> OptionsInBand(int type, bool needsSecondData);

}  // namespace plotvane
