// Everything that frames a chart: the line grid on the floor, the left wall and the back wall,
// the optional Y threshold marker, the scale labels along the three axes, the axis headers and
// the title. Positions follow from the chart's size and the shape of the primary data set.
#pragma once

#include <cstdint>

namespace plotvane {

class DataCollection;
class VrmlWriter;
struct ChartDefinition;

// The preferences the grid follows.
struct GridPreferences {
    bool labelAutoDetect = true;  // one x label for every eighth data point
    int xLabelSpacing = 1;        // otherwise one for every this many
    std::int32_t thresholdColor = 0;
};

// The grid's own settings; what it frames is given to Export.
class Grid {
  public:
    // The number of equal value intervals up the Y axis.
    int YIntervalCount() const { return yIntervalCount_; }
    void SetYIntervalCount(int count) { yIntervalCount_ = count; }
    // The floor lines between series bands and at the data points.
    bool ShowBottomLines() const { return showBottomLines_; }
    void SetShowBottomLines(bool show) { showBottomLines_ = show; }

    // Writes the grid framing the chart of `definition` over the primary data set `data`.
    // Fails the export when the data set has no series, fewer than two data points per series
    // (their spacing would divide by zero) or when YIntervalCount is below 1.
    void Export(VrmlWriter& out, const ChartDefinition& definition, DataCollection& data,
                const GridPreferences& preferences) const;

  private:
    int yIntervalCount_ = 5;
    bool showBottomLines_ = true;
};

}  // namespace plotvane
