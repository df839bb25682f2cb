/*
 * Builds the surface and dual surface charts. PreScaleData scales the data sets into the chart
 * height, BuildChart places one transform holding one or two SurfaceUnit sheets, and ExportProblem
 * refuses to export when an option needs an empty second data set. The plain chart scales each
 * data set on its own, while the dual chart scales both on one common range and adds a second
 * sheet for the second data set. BuildChart records the primary's series and value counts, and
 * BuiltForTheData compares the current primary against them.
 */
#include "charts/SurfaceChart.h"

#include "charts/ChartWorkspace.h"
#include "charts/CommonScale.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/Transform.h"
#include "vrml/VRMLDef.h"

namespace plotvane {

namespace {

// No series in the header, no routes, one empty line after the group.
constexpr WorldFrameStyle kSurfaceFrame{
    .listSeries = false, .emptyLinesAfterGroup = 1, .routes = false};

// The surface chart's options that take the colour levels from the second data set.
constexpr int kGradientSecond = 5;
// These two numbers must agree with kGradientSecond and kDefinedSecond in SurfaceUnit.cpp, since
// both files test the same CurSubChartType values.
constexpr int kDefinedSecond = 6;

}  // namespace

VRMLSurfaceChart::VRMLSurfaceChart(const ChartWorkspace& workspace)
    : VRMLSurfaceChart(workspace, false) {}

VRMLSurfaceChart::VRMLSurfaceChart(const ChartWorkspace& workspace, bool dual)
    : FramedChartBuilder(workspace, kSurfaceFrame), dual_(dual) {}

int VRMLSurfaceChart::ChartType() const {
    return kSurfaceChart;
}

void VRMLSurfaceChart::PreScaleData() {
    const double height = workspace_.Definition().ChartHeight();
    // Each data set is scaled separately here, so equal raw numbers in the two sets can end up at
    // different heights; the dual chart overrides this with a common range.
    workspace_.primary.ScaleData(0, height, 0.1, 0.1);
    workspace_.second.ScaleData(0, height, 0.1, 0.1);
}

void VRMLSurfaceChart::BuildChart() {
    PreScaleData();

    const ChartDefinition& definition = workspace_.Definition();
    const int orientation = definition.ChartOrientation();
    // These counts are kept so that BuiltForTheData can later tell whether the primary data set
    // still has the shape the transform was built for.
    builtSeries_ = SeriesCount(orientation, workspace_.primary);
    builtValues_ = PointCount(orientation, workspace_.primary);
    const double width = definition.ChartWidth();
    const double depth = definition.ChartDepth();
    const double xStep = width / (builtValues_ - 1);

    auto transform = std::make_shared<Transform>();
    // The sheet is shifted by half an x step and half a z step, where the z step is depth / S. For
    // example, width 10 with 5 values and depth 4 with 2 series gives (1.25, 0, 1).
    transform->SetTranslation(NewSFVec3f(xStep / 2, 0, depth / (2 * builtSeries_)));
    unit_ = std::make_shared<SurfaceUnit>(workspace_);
    unit_->SetWidth(width);
    unit_->SetDepth(depth);
    transform->AddChild(unit_);
    if (dual_) {
        secondUnit_ = std::make_shared<SurfaceUnit>(workspace_);
        // The second sheet draws the second data set inside the same transform and on the
        // primary's grid, so both sheets share one placement.
        secondUnit_->SetUsePrimaryDataCollection(false);
        secondUnit_->SetWidth(width);
        secondUnit_->SetDepth(depth);
        transform->AddChild(secondUnit_);
    }
    // The old transform is dropped first, so a rebuild leaves exactly one transform.
    transforms_.clear();
    transforms_.push_back(std::move(transform));
    ReplaceGrid();
}

std::string VRMLSurfaceChart::ExportProblem() const {
    // A problem reported by the base class wins over the check below.
    if (std::string problem = FramedChartBuilder::ExportProblem(); !problem.empty()) {
        return problem;
    }
    const int option = workspace_.Definition().CurSubChartType();
    // The second data set is needed by the dual chart, and by the surface chart only when its
    // current option takes the colour levels from the second data set.
    const bool needsSecond = dual_ || (workspace_.Definition().CurChartType() == kSurfaceChart &&
                                       (option == kGradientSecond || option == kDefinedSecond));
    if (needsSecond && IsEmptyData(workspace_.second)) {
        return "The chart needs the second data set, which is empty.";
    }
    return {};
}

bool VRMLSurfaceChart::BuiltForTheData() const {
    const int orientation = workspace_.Definition().ChartOrientation();
    return !transforms_.empty() && SeriesCount(orientation, workspace_.primary) == builtSeries_ &&
           PointCount(orientation, workspace_.primary) == builtValues_;
}

VRMLDualSurfaceChart::VRMLDualSurfaceChart(const ChartWorkspace& workspace)
    : VRMLSurfaceChart(workspace, true) {}

int VRMLDualSurfaceChart::ChartType() const {
    return kDualSurfaceChart;
}

void VRMLDualSurfaceChart::PreScaleData() {
    // Both data sets are mapped from their combined raw range into 0 to ChartHeight, so equal
    // values stand at equal heights in the two sheets.
    ScaleOnCommonRange(workspace_.primary, workspace_.second,
                       workspace_.Definition().ChartHeight());
}

}  // namespace plotvane
