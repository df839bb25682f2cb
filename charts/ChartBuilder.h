// What every chart builder does: scale the data, build the chart, write the world.
//
// The program holds one current builder, created from the chart type by CreateBuilder. The
// wizard calls PreScaleData on entering the chart attributes, BuildChart and ExportChart for the
// preview and ExportChart again for the final world.
//
// Most builders write the same frame around their own nodes; FramedChartBuilder writes it and
// leaves to each builder what it draws, what stands between its nodes and the background, and
// the few frame differences it has (WorldFrameStyle).
//
// A new chart type is a class derived from FramedChartBuilder (or from ChartBuilder when its
// world has a frame of its own) and one row in the table of BuilderRegistry.cpp. Builders reach
// the chart definition through context_.Definition() each time: it is replaced when a chart
// begins.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ChartWorkspace;
class PlaneSensor;
class Transform;
class VrmlWriter;

class ChartBuilder {
  public:
    virtual ~ChartBuilder() = default;

    // The chart type number (0-9) the builder draws.
    virtual int ChartType() const = 0;
    // Scales the data sets into chart space as the chart type needs.
    virtual void PreScaleData() = 0;
    // Builds the scene objects from the current chart definition and data; scales first.
    virtual void BuildChart() = 0;
    // Writes the world file at `path` whole: true when it was written. On false the file at
    // `path` is as it was before (or still missing) and LastError says why.
    virtual bool ExportChart(const std::string& path) = 0;

    // Why the last ExportChart failed; "" after one that succeeded.
    const std::string& LastError() const { return lastError_; }

  protected:
    void SetLastError(std::string error) { lastError_ = std::move(error); }

  private:
    std::string lastError_;
};

// The builder of a chart type (0-9); null when there is none for that type. The builders are
// listed in one table in BuilderRegistry.cpp.
std::unique_ptr<ChartBuilder> CreateBuilder(int chartType, ChartWorkspace& context);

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
// The world is made in memory and written over the target only when all of it was made.
class FramedChartBuilder : public ChartBuilder {
  public:
    bool ExportChart(const std::string& path) final;

    // What the last BuildChart made; index 0 holds series 1.
    const std::vector<std::shared_ptr<PlaneSensor>>& Sensors() const { return sensors_; }
    const std::vector<std::shared_ptr<Transform>>& Transforms() const { return transforms_; }

  protected:
    FramedChartBuilder(ChartWorkspace& context, WorldFrameStyle style)
        : context_(context), style_(style) {}

    // The chart's own nodes. By default the transforms in order.
    virtual void ExportChartNodes(VrmlWriter& out) const;
    // What stands between the chart's nodes and the background. By default the program-wide
    // grid, then a legend when the definition shows one.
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

    // Replaces the program-wide grid with a new one with default settings.
    void ReplaceGrid();

    ChartWorkspace& context_;
    WorldFrameStyle style_;
    // Rebuilt by every BuildChart.
    std::vector<std::shared_ptr<PlaneSensor>> sensors_;
    std::vector<std::shared_ptr<Transform>> transforms_;
};

}  // namespace plotvane
