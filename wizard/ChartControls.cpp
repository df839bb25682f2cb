/*
 * Works out which attribute editors apply to a chart type and its option number in three switches
 * over the type: the surface and series colour editors, the series transparency and glow, then the
 * grid checks. The grid panel, the tank farm swatch and the legend follow from the type alone.
 * Every switch starts from the all-false ChartControls, so a case a switch leaves out keeps false
 * and an empty optional.
 */
#include "wizard/ChartControls.h"

#include "definition/ChartCatalog.h"

namespace plotvane {

namespace {

// The option numbers that name a grid ("No Grid", "Vertical Grid", "Horizontal Grid", "Both
// Grids").
constexpr int kVerticalGridOption = 1;
constexpr int kHorizontalGridOption = 2;
constexpr int kBothGridsOption = 3;

// Surface options.
constexpr int kSurfaceSimple = 1;
constexpr int kSurfaceColumnColor = 2;
constexpr int kSurfaceDefinedColor = 4;
constexpr int kSurfaceDefined = 6;

// Column and pie options that map the second data set to transparency and/or glow.
constexpr int kMapsTransparency = 1;
constexpr int kMapsGlow = 2;
constexpr int kPieTransparency = 2;
constexpr int kPieGlow = 3;
constexpr int kPieBoth = 4;

}  // namespace

ChartControls DisableControlsByChartType(int chartType, int option) {
    ChartControls c;
    // Returning before the cast keeps out-of-range numbers from becoming a ChartType; the caller
    // gets every editor hidden and no grid check forced.
    if (FindChartType(chartType) == nullptr) {
        return c;
    }
    const auto type = static_cast<ChartType>(chartType);

    switch (type) {
        case kSurfaceChart:
            // Surface options 4 and 6 hide the primary surface editors; only option 1 shows
            // transparency and glow, and only option 2 shows series colours.
            c.primarySurface = option != kSurfaceDefinedColor && option != kSurfaceDefined;
            c.surfaceTransparencyGlow = option == kSurfaceSimple;
            c.seriesColor = option == kSurfaceColumnColor;
            break;
        case kFogCityChart:
        case kLobsterBuoyChart:
            c.primarySurface = true;
            c.surfaceTransparencyGlow = true;
            c.seriesColor = true;
            break;
        case kDualSurfaceChart:
            c.primarySurface = true;
            c.secondarySurface = true;
            c.surfaceTransparencyGlow = true;
            break;
        default:
            // Every type not named above uses series colours and no surface editors.
            c.seriesColor = true;
            break;
    }

    switch (type) {
        case kAreaChart:
        case kRibbonChart:
        case kTankFarmChart:
            c.seriesTransparency = true;
            c.seriesGlow = true;
            break;
        case kColumnChart:
            // Option 1 maps the second data set to transparency, so that editor is hidden; 2 hides
            // glow, 0 shows both, and any other option hides both.
            c.seriesTransparency = option == 0 || option == kMapsGlow;
            c.seriesGlow = option == 0 || option == kMapsTransparency;
            break;
        case kPieChart:
            // Pie options number differently: 2 hides transparency, 3 hides glow, 4 hides both,
            // and every other option, 1 included, shows both.
            c.seriesTransparency = option != kPieTransparency && option != kPieBoth;
            c.seriesGlow = option != kPieGlow && option != kPieBoth;
            break;
        default:
            break;
    }

    switch (type) {
        case kAreaChart:
        case kRibbonChart:
        case kScatterChart:
        case kDualSurfaceChart:
            c.gridChecksLocked = true;
            // Example: option 3 forces both checks on, while option 0 or any unlisted option
            // forces both off.
            c.forcedVerticalGrid = option == kVerticalGridOption || option == kBothGridsOption;
            c.forcedHorizontalGrid = option == kHorizontalGridOption || option == kBothGridsOption;
            break;
        case kTankFarmChart:
            c.gridChecksLocked = true;
            // Tank farm charts have both checks forced off for every option.
            c.forcedVerticalGrid = false;
            c.forcedHorizontalGrid = false;
            break;
        default:
            break;  // left to the user
    }

    c.gridPanel = type != kPieChart && type != kTankFarmChart;
    c.tankFarmGridSwatch = type == kTankFarmChart;
    c.legend = type != kSurfaceChart && type != kDualSurfaceChart;
    return c;
}

}  // namespace plotvane
