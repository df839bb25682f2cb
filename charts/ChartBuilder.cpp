/*
 * Writes the world frame shared by the framed chart builders and lays out their sliding series
 * rows. A derived builder's BuildChart calls RowsForTheData, BuildSlidingRows and ReplaceGrid to
 * fill the sensors, transforms and grid. ExportChart later checks, through ExportProblem, that
 * these still match the data, then writes the frame around the derived builder's nodes.
 */
#include "charts/ChartBuilder.h"

#include <exception>

#include "definition/ChartDefinition.h"
#include "vrml/Background.h"
#include "vrml/DataNames.h"
#include "vrml/Grid.h"
#include "vrml/Legend.h"
#include "vrml/PlaneSensor.h"
#include "vrml/Transform.h"
#include "vrml/VRMLDef.h"
#include "vrml/Viewpoint.h"
#include "vrml/VrmlWriter.h"
#include "vrml/WorldFrame.h"

namespace plotvane {

VrmlWriter FramedChartBuilder::ExportChart() const {
    VrmlWriter out;
    // An exception while writing turns into a failed writer carrying its message instead of
    // leaving this call.
    try {
        ExportWorld(out);
    } catch (const std::exception& e) {
        out.Fail(e.what());
    }
    return out;
}

void FramedChartBuilder::ExportWorld(VrmlWriter& out) const {
    // The problem is checked before anything is written, so a refused world holds no text from
    // this call.
    if (const std::string problem = ExportProblem(); !problem.empty()) {
        out.Fail(problem);
        return;
    }
    const ChartDefinition& definition = workspace_.Definition();
    ExportWorldHeader(out, definition, workspace_.primary, style_.listSeries);
    Viewpoint(definition.ChartWidth(), definition.ChartHeight(), definition.ChartDepth())
        .Export(out);
    ExportChartNodes(out);
    ExportFraming(out);
    Background(definition.ChartBackgroundColor()).Export(out);

    // Closes the children list and the top-level group that the header opened.
    out.EmptyLine();
    out.Line(3, "]");
    out.Line(0, "}");
    for (int k = 0; k < style_.emptyLinesAfterGroup; ++k) {
        out.EmptyLine();
    }
    if (style_.routes) {
        for (const auto& sensor : sensors_) {
            sensor->ExportRoute(out);
        }
        out.EmptyLine();
    }
}

void FramedChartBuilder::ExportChartNodes(VrmlWriter& out) const {
    for (const auto& transform : transforms_) {
        transform->Export(out);
    }
}

void FramedChartBuilder::ExportFraming(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    chartGrid_->Export(out, definition, workspace_.primary, workspace_.preferences);
    if (definition.ChartShowLegend()) {
        Legend(definition, workspace_.primary).Export(out);
    }
}

std::string FramedChartBuilder::ExportProblem() const {
    const int orientation = workspace_.Definition().ChartOrientation();
    // Series are checked before points, so data with neither reports the missing series.
    if (SeriesCount(orientation, workspace_.primary) < 1) {
        return std::string(kNoSeriesMessage);
    }
    if (PointCount(orientation, workspace_.primary) < 2) {
        return std::string(kTooFewPointsMessage);
    }
    // The grid is null until a build calls ReplaceGrid.
    if (!chartGrid_) {
        return "The chart has not been built yet.";
    }
    if (!BuiltForTheData()) {
        return "The chart was built for other data; build it again.";
    }
    return {};
}

bool FramedChartBuilder::BuiltForTheData() const {
    const int series = SeriesCount(workspace_.Definition().ChartOrientation(), workspace_.primary);
    // Only the series count is compared: a chart built for 3 series is refused when the data now
    // holds 4.
    return static_cast<int>(transforms_.size()) == series;
}

FramedChartBuilder::SeriesRows FramedChartBuilder::RowsForTheData() const {
    const ChartDefinition& definition = workspace_.Definition();
    SeriesRows rows;
    rows.series = SeriesCount(definition.ChartOrientation(), workspace_.primary);
    rows.values = PointCount(definition.ChartOrientation(), workspace_.primary);
    rows.width = definition.ChartWidth();
    rows.depth = definition.ChartDepth();
    // Without two data points there is nothing to space; ExportChart refuses such data.
    rows.spacing = rows.values > 1 ? rows.width / (rows.values - 1) : 0;
    return rows;
}

void FramedChartBuilder::BuildSlidingRows(const std::vector<std::shared_ptr<const VrmlNode>>& units,
                                          const SeriesRows& rows,
                                          const std::function<double(int)>& depthOf) {
    const double spacing = rows.spacing;
    // Earlier sensors and transforms are dropped, so each build replaces the rows rather than
    // adding to them.
    sensors_.clear();
    transforms_.clear();
    for (std::size_t k = 0; k < units.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const double x = spacing / 2;
        const double z = depthOf(i);

        auto sensor = std::make_shared<PlaneSensor>();
        sensor->SetIndex(i);
        sensor->SetXLimits(spacing / 2, rows.width + spacing);
        // The route target is built from i, the same number the transform receives through
        // SetIndex.
        sensor->SetDestinationRoute("Transform" + std::to_string(i));
        sensor->SetOffset(NewSFVec3f(x, 0, z));

        auto transform = std::make_shared<Transform>();
        transform->SetTranslation(NewSFVec3f(x, 0, z));
        // The sensor is added before the unit, so it comes first among the transform's children.
        transform->AddChild(sensor);
        transform->AddChild(units[k]);
        transform->SetIndex(i);

        sensors_.push_back(std::move(sensor));
        transforms_.push_back(std::move(transform));
    }
}

void FramedChartBuilder::ReplaceGrid() {
    // Any settings of the previous grid are lost; each build starts from a default grid.
    chartGrid_ = std::make_unique<Grid>();
}

}  // namespace plotvane
