// The chart-wide attributes and the surfaces: the rules of their editors (list positions, the
// paired grid line colours, the surface checks and lists) and which of them a chart type uses.
// Values without a rule of their own (title, axis headers, legend and grid checks) are set in
// the chart definition directly.
#pragma once

#include <cstdint>
#include <string_view>

#include "definition/ChartDefinition.h"
#include "wizard/ChartControls.h"
#include "wizard/SeriesPanel.h"

namespace plotvane {

class ChartSession;

class AttributesPanel {
  public:
    explicit AttributesPanel(ChartSession& session) : session_(session) {}

    // Which editors the definition's chart type and option use.
    ChartControls Controls() const;
    // Entering the attribute steps: the values the chart type decides (grid checks, a cleared
    // legend) are set.
    void DisableControlsByChartType();

    // Positions in kDimensionChoices and kFontNames; other positions are ignored.
    void SetChartWidthIndex(int index);
    void SetChartHeightIndex(int index);
    void SetChartDepthIndex(int index);
    void SetChartFontIndex(int index);
    // "SANS" Sans Serif, "TYPEWRITER" Typewriter, anything else Serif.
    void SetChartFont(std::string_view font);
    // Setting either grid line colour sets both.
    void SetChartColor(ChartColor which, std::int32_t color);
    // The colour dialog for chart colour `which`.
    void PickAttributeColor(ChartColor which, const ColorChooser& choose);

    // Surfaces 0 (primary) and 1 (secondary).
    void SetSurfaceColor(int k, std::int32_t color);
    // Ticking selects the first list entry when none is selected; clearing clears the selection.
    void SetSurfaceTransparencyOn(int k, bool on);
    void SetSurfaceGlowOn(int k, bool on);
    void SetSurfaceTransparencyIndex(int k, int index);
    void SetSurfaceGlowIndex(int k, int index);
    void PickSurfaceColor(int k, const ColorChooser& choose);

  private:
    SurfaceAttributes& Surface(int k);

    ChartSession& session_;
};

}  // namespace plotvane
