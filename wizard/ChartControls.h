// Which attribute editors apply to a chart type and option.
#pragma once

#include <optional>

namespace plotvane {

struct ChartControls {
    bool primarySurface = false;           // primary surface colour, transparency, glow
    bool secondarySurface = false;         // secondary surface attributes
    bool surfaceTransparencyGlow = false;  // the surface transparency and glow checks
    bool seriesColor = false;              // swatches, colour sample and "Select color"
    bool seriesTransparency = false;
    bool seriesGlow = false;
    bool gridPanel = false;  // axis headers, scale colour, grid colour, grid checks, Y threshold
    bool gridChecksLocked = false;
    std::optional<bool> forcedVerticalGrid;  // set when the type and option decide the check
    std::optional<bool> forcedHorizontalGrid;
    bool tankFarmGridSwatch = false;  // the grid line colour row of the chart panel
    bool legend = false;  // legend check and legend description; else cleared and locked

    bool operator==(const ChartControls&) const = default;
};

// The editors shown for a chart type (0-9) and option; nothing applies to an unknown type.
ChartControls DisableControlsByChartType(int chartType, int option);

}  // namespace plotvane
