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
constexpr int kDefinedSecond = 6;

}  // namespace

VRMLSurfaceChart::VRMLSurfaceChart(const ChartWorkspace& context)
    : VRMLSurfaceChart(context, false) {}

VRMLSurfaceChart::VRMLSurfaceChart(const ChartWorkspace& context, bool dual)
    : FramedChartBuilder(context, kSurfaceFrame), dual_(dual) {}

int VRMLSurfaceChart::ChartType() const {
    return kSurfaceChart;
}

void VRMLSurfaceChart::PreScaleData() {
    const double height = context_.Definition().ChartHeight();
    context_.primary.ScaleData(0, height, 0.1, 0.1);
    context_.second.ScaleData(0, height, 0.1, 0.1);
}

void VRMLSurfaceChart::BuildChart() {
    PreScaleData();

    const ChartDefinition& definition = context_.Definition();
    const int orientation = definition.ChartOrientation();
    builtSeries_ = SeriesCount(orientation, context_.primary);
    builtValues_ = PointCount(orientation, context_.primary);
    const double width = definition.ChartWidth();
    const double depth = definition.ChartDepth();
    const double xStep = width / (builtValues_ - 1);

    auto transform = std::make_shared<Transform>();
    transform->SetTranslation(NewSFVec3f(xStep / 2, 0, depth / (2 * builtSeries_)));
    unit_ = std::make_shared<SurfaceUnit>(context_);
    unit_->SetWidth(width);
    unit_->SetDepth(depth);
    transform->AddChild(unit_);
    if (dual_) {
        secondUnit_ = std::make_shared<SurfaceUnit>(context_);
        secondUnit_->SetUsePrimaryDataCollection(false);
        secondUnit_->SetWidth(width);
        secondUnit_->SetDepth(depth);
        transform->AddChild(secondUnit_);
    }
    transforms_.clear();
    transforms_.push_back(std::move(transform));
    ReplaceGrid();
}

std::string VRMLSurfaceChart::ExportProblem() const {
    if (std::string problem = FramedChartBuilder::ExportProblem(); !problem.empty()) {
        return problem;
    }
    const int option = context_.Definition().CurSubChartType();
    const bool needsSecond = dual_ || (context_.Definition().CurChartType() == kSurfaceChart &&
                                       (option == kGradientSecond || option == kDefinedSecond));
    if (needsSecond && IsEmptyData(context_.second)) {
        return "The chart needs the second data set, which is empty.";
    }
    return {};
}

bool VRMLSurfaceChart::BuiltForTheData() const {
    const int orientation = context_.Definition().ChartOrientation();
    return !transforms_.empty() && SeriesCount(orientation, context_.primary) == builtSeries_ &&
           PointCount(orientation, context_.primary) == builtValues_;
}

VRMLDualSurfaceChart::VRMLDualSurfaceChart(const ChartWorkspace& context)
    : VRMLSurfaceChart(context, true) {}

int VRMLDualSurfaceChart::ChartType() const {
    return kDualSurfaceChart;
}

void VRMLDualSurfaceChart::PreScaleData() {
    ScaleOnCommonRange(context_.primary, context_.second, context_.Definition().ChartHeight());
}

}  // namespace plotvane
