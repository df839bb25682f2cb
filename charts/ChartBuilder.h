// What every chart builder does: scale the data, build the chart, give its world.
//
// MakeChartWorld is how a world is made: it creates the builder of the definition's chart type
// (BuilderRegistry.cpp holds the one table from type to builder), builds and gives the world in
// memory, or why there is none. A builder reads the definition, the data sets and the
// preferences of the ChartWorkspace it was made with, and only while it lives; it writes no file
// and tells the user nothing: what the user should know comes back with the world.
//
// Most builders write the same frame around their own nodes; FramedChartBuilder writes it and
// leaves to each builder what it draws, what stands between its nodes and the background, and
// the few frame differences it has (WorldFrameStyle).
//
// A new chart type is a class derived from FramedChartBuilder (or from ChartBuilder when its
// world has a frame of its own) and one row in the table of BuilderRegistry.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartWorkspace.h"
#include "vrml/VrmlNode.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

class PlaneSensor;
class Transform;

class ChartBuilder {
  public:
    ChartBuilder() = default;
    ChartBuilder(const ChartBuilder&) = delete;
    ChartBuilder& operator=(const ChartBuilder&) = delete;
    virtual ~ChartBuilder() = default;

    // The chart type number (0-9) the builder draws.
    virtual int ChartType() const = 0;
    // Scales the data sets into chart space as the chart type needs.
    virtual void PreScaleData() = 0;
    // Builds the scene objects from the definition and the data; scales first.
    virtual void BuildChart() = 0;
    // The world of the chart last built, in memory; Failed() with the reason when none can be
    // written.
    virtual VrmlWriter ExportChart() const = 0;

    // What the user should be told about the chart the last BuildChart made (it is made all the
    // same): for example data the chart leaves out.
    const std::vector<std::string>& Notices() const { return notices_; }

  protected:
    std::vector<std::string> notices_;
};

// The builder of a chart type (0-9) reading `workspace`; null when there is none for that type.
std::unique_ptr<ChartBuilder> CreateBuilder(int chartType, const ChartWorkspace& workspace);

// A chart's world made in memory: world.Failed() with world.Error() when none could be made,
// and what the user should be told about the chart.
struct ChartWorld {
    VrmlWriter world;
    std::vector<std::string> notices;
};

// Scales the data sets of `workspace` as the builder of its definition's chart type does; nothing
// for a definition without a chart type.
void PreScaleChartData(const ChartWorkspace& workspace);

// Builds the chart of the definition's chart type from the data sets of `workspace` (scaling them
// first) and gives its world.
ChartWorld MakeChartWorld(const ChartWorkspace& workspace);

// How a builder's world differs from the column chart's frame.
struct WorldFrameStyle {
    // The header's series and colour lists; the surface charts list none.
    bool listSeries = true;
    // Empty lines after the top-level group's closing "}".
    int emptyLinesAfterGroup = 2;
    // The ROUTE line of every plane sensor, followed by one empty line that ends the world.
    // Without routes the world ends with the empty lines after the group.
    bool routes = true;
};

// A builder that writes the shared world frame, in this order:
//   the header block and the opening of the top-level group, the viewpoints,
//   ExportChartNodes (by default transforms 1 ... n),
//   ExportFraming (by default the grid, then the legend when the definition shows one),
//   the background, the closing of the group, the routes of sensors 1 ... n.
class FramedChartBuilder : public ChartBuilder {
  public:
    VrmlWriter ExportChart() const final;

    // What the last BuildChart made; index 0 holds series 1.
    const std::vector<std::shared_ptr<PlaneSensor>>& Sensors() const { return sensors_; }
    const std::vector<std::shared_ptr<Transform>>& Transforms() const { return transforms_; }
    // The grid the last BuildChart made; none before.
    const Grid* ChartGrid() const { return chartGrid_.get(); }

  protected:
    FramedChartBuilder(const ChartWorkspace& workspace, WorldFrameStyle style)
        : workspace_(workspace), style_(style) {}

    // The chart's own nodes. By default the transforms in order.
    virtual void ExportChartNodes(VrmlWriter& out) const;
    // What stands between the chart's nodes and the background. By default the chart's grid,
    // then a legend when the definition shows one.
    virtual void ExportFraming(VrmlWriter& out) const;
    // A reason why no world can be written now, or "". By default: at least one series, at least
    // two data points per series, a built grid, and a chart built for the data as it is now.
    virtual std::string ExportProblem() const;
    // Whether the last BuildChart was made for the data as it is now. By default: one transform
    // per series.
    virtual bool BuiltForTheData() const;

    // The whole world text; out.Failed() tells whether it is usable.
    void ExportWorld(VrmlWriter& out) const;

    // The shape of a chart of one row per series, from the data and definition as they are now.
    struct SeriesRows {
        int series = 0;  // n
        int values = 0;  // m, per series
        double width = 0;
        double depth = 0;
        // The x distance between data points, width / (m - 1); 0 without two points.
        double spacing = 0;
    };
    SeriesRows RowsForTheData() const;

    // Plane sensors and transforms 1 ... units.size() for series rows that slide along x, as
    // the column chart lays them out: sensor i may move from spacing / 2 to width + spacing
    // (x only) and feeds transform i; transform i stands at (spacing / 2, 0, depthOf(i)) and
    // holds sensor i, then unit i; the sensor's offset is a separate vector with the same values.
    void BuildSlidingRows(const std::vector<std::shared_ptr<const VrmlNode>>& units,
                          const SeriesRows& rows, const std::function<double(int)>& depthOf);
    template <typename Unit>
    void BuildSlidingRows(const std::vector<std::shared_ptr<Unit>>& units, const SeriesRows& rows,
                          const std::function<double(int)>& depthOf) {
        BuildSlidingRows(std::vector<std::shared_ptr<const VrmlNode>>(units.begin(), units.end()),
                         rows, depthOf);
    }

    // Replaces the chart's grid with a new one with default settings.
    void ReplaceGrid();

    // The units the builder makes read this member, so a builder is never copied.
    const ChartWorkspace workspace_;
    WorldFrameStyle style_;
    // Rebuilt by every BuildChart.
    std::vector<std::shared_ptr<PlaneSensor>> sensors_;
    std::vector<std::shared_ptr<Transform>> transforms_;
    std::unique_ptr<Grid> chartGrid_;
};

}  // namespace plotvane
