/*
 * Builds and writes the pie chart. BuildChart makes one pie unit and one plane sensor for each
 * series. It puts each pair in a transform turned by the running angle, all inside one chart
 * transform, and adds a legend transform when the definition asks for one. Export writes the chart
 * transform; the framing writes the legend and the title. ExportProblem stops export for missing
 * series, a missing or outdated build, or totals of zero.
 */
#include "charts/PieChart.h"

#include <algorithm>
#include <string>

#include "base/Helpers.h"
#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/Format.h"
#include "vrml/Legend.h"
#include "vrml/PlaneSensor.h"
#include "vrml/ShapeNodes.h"
#include "vrml/Transform.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// One empty line between the group and the routes.
constexpr WorldFrameStyle kPieFrame{.listSeries = true, .emptyLinesAfterGroup = 1, .routes = true};

// The legend as the workspace's definition and data are when it is written, not when it was
// built.
class WorkspaceLegend : public VrmlNode {
  public:
    // Holds only a reference to the workspace, so the workspace must outlive the legend node.
    explicit WorkspaceLegend(const ChartWorkspace& workspace) : workspace_(workspace) {}
    void Export(VrmlWriter& out) const override {
        // A new Legend is made on every export, from the current definition and primary data set.
        Legend(workspace_.Definition(), workspace_.primary).Export(out);
    }

  private:
    const ChartWorkspace& workspace_;
};

}  // namespace

VRMLPieChart::VRMLPieChart(const ChartWorkspace& workspace)
    : FramedChartBuilder(workspace, kPieFrame) {}

int VRMLPieChart::ChartType() const {
    return kPieChart;
}

// Left empty so that BuildChart's call scales nothing.
void VRMLPieChart::PreScaleData() {}

void VRMLPieChart::BuildChart() {
    PreScaleData();

    const ChartDefinition& definition = workspace_.Definition();
    const int n = SeriesCount(definition.ChartOrientation(), workspace_.primary);
    const double width = definition.ChartWidth();
    const double height = definition.ChartHeight();

    units_.clear();
    sensors_.clear();
    transforms_.clear();
    for (int i = 1; i <= n; ++i) {
        auto unit = std::make_shared<PieUnit>(workspace_);
        // For example, height 5 and width 10 give each unit a width of 1.5 and a radius of 5.
        unit->SetWidth(height * 0.3);
        unit->SetRadius(width / 2);
        unit->SetResolution(100);
        unit->SetIndex(i);
        units_.push_back(std::move(unit));

        // A slice can be lifted, and only lifted, by up to a 3.5th of the chart height.
        auto sensor = std::make_shared<PlaneSensor>();
        sensor->SetIndex(i);
        sensor->SetOffset(NewSFVec3f(0, 0, 0));
        // For example, a chart height of 7 lets a slice rise at most 2.
        sensor->SetYLimits(0, height / 3.5);
        // The route name must match the index this slice's transform gets below, so that dragging
        // moves that transform.
        sensor->SetDestinationRoute("Transform" + std::to_string(i));
        sensors_.push_back(std::move(sensor));
    }

    chartTransform_ = std::make_shared<Transform>();
    // Number n + 1 keeps the chart transform clear of the slice transforms 1 ... n.
    chartTransform_->SetIndex(n + 1);
    // The pie's axis stands at the middle of a width-by-width square on the floor.
    chartTransform_->SetTranslation(NewSFVec3f(width / 2, 0, width / 2));

    // Each slice is turned by the sum of the angles of the slices before it; for example, angles
    // of 90 and 120 give rotations of 0, 90 and 210.
    double angle = 0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        auto transform = std::make_shared<Transform>();
        transform->SetIndex(i);
        transform->SetRotation(NewSFRotation(0, 1, 0, angle));
        // Each slice transform holds its sensor before its unit.
        transform->AddChild(sensors_[k]);
        transform->AddChild(units_[k]);
        chartTransform_->AddChild(transform);
        transforms_.push_back(std::move(transform));
        angle += units_[k]->Degrees();
    }

    // Resetting the legend means a rebuild without a legend drops the old one.
    legendTransform_.reset();
    if (definition.ChartShowLegend()) {
        legendTransform_ = std::make_shared<Transform>();
        legendTransform_->SetIndex(n + 2);
        legendTransform_->SetTranslation(NewSFVec3f(0, 0, width / 2));
        legendTransform_->AddChild(std::make_shared<WorkspaceLegend>(workspace_));
    }
}

void VRMLPieChart::ExportChartNodes(VrmlWriter& out) const {
    chartTransform_->Export(out);
}

void VRMLPieChart::ExportFraming(VrmlWriter& out) const {
    // A legend is written only when one was built and the definition still shows one. Turning the
    // legend on after a build writes none until the chart is built again.
    if (legendTransform_ && workspace_.Definition().ChartShowLegend()) {
        legendTransform_->Export(out);
    }
    ExportTitle(out);
}

std::string VRMLPieChart::ExportProblem() const {
    const ChartDefinition& definition = workspace_.Definition();
    const int n = SeriesCount(definition.ChartOrientation(), workspace_.primary);
    if (n < 1) {
        return std::string(kNoSeriesMessage);
    }
    if (!chartTransform_) {
        return "The chart has not been built yet.";
    }
    // The number of built slices must equal the current number of series.
    if (static_cast<int>(units_.size()) != n) {
        return "The chart was built for other data; build it again.";
    }
    // A zero total leaves no share for any slice.
    if (workspace_.primary.dataSum() == 0) {
        return "The values of the chart add up to zero, so there is nothing to share out among "
               "the slices.";
    }
    // This check applies only when the current type is the pie chart and its option maps the
    // second set.
    if (definition.CurChartType() == kPieChart &&
        PieOptionUsesSecondData(definition.CurSubChartType()) && workspace_.second.dataSum() == 0) {
        return "The second set of data adds up to zero, so it cannot be shared out among the "
               "slices.";
    }
    return {};
}

void VRMLPieChart::ExportTitle(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    const std::string title = definition.ChartTitle();
    // A title made only of spaces counts as blank.
    if (TrimSpaces(title).empty()) {
        return;
    }
    const double width = definition.ChartWidth();
    // The size is the mean of the three dimensions times 0.8 / 5; for example, 10, 10 and 10 give
    // 1.6.
    const double size = (definition.ChartHeight() + width + definition.ChartDepth()) / 3 * 0.8 / 5;
    // The tallest wedge, compared in single precision.
    float tallest = 0;
    for (const auto& unit : units_) {
        tallest = std::max(tallest, static_cast<float>(unit->ExportHeight()));
    }
    // The title is raised to twice the tallest wedge, plus the text height and 0.2 of clearance.
    const double y = static_cast<double>(tallest) * 2 + EstimateTextHeight(size) + 0.2;
    const RGBTriple color = ColorToRGB(definition.ChartTitleFontColor());

    out.Line(9, "# the title");
    out.Line(9, "Transform {");
    // The title is centred over the pie's axis.
    out.Line(12, "translation ", width / 2, " ", y, " ", width / 2);
    out.Line(12, "children [");
    out.Line(12, "Billboard {");
    // A vertical axis of rotation keeps the title turned toward the viewer, while it stays
    // upright.
    out.Line(12, "axisOfRotation 0 1 0");
    out.Line(12, "children [");
    ExportShapeBegin(out, 12, {});
    ExportAppearance(out, 15, {.material = SelfLitMaterial(color)});
    ExportText(
        out, 15,
        {.string = QuoteVrmlString(title),
         .fontStyle = {.family = definition.ChartFont(), .size = size, .justify = kJustifyMiddle}});
    ExportShapeEnd(out, 12);
    // These lines close the Billboard's children, the Billboard, the transform's children and the
    // transform, in that order.
    out.Line(9, "]");
    out.Line(9, "}");
    out.Line(9, "]");
    out.Line(9, "}");
    out.EmptyLine();
}

}  // namespace plotvane
