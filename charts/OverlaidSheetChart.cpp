/*
 * Holds the layout shared by the sheet-over-rows charts. PreScaleData picks the scaling by option.
 * BuildChart scales the data, counts series and values, and puts one subclass-made unit under a
 * transform for each row. It then adds the sheet transform and the surface unit, and replaces the
 * grid. Export writes the base nodes, then the sheet. BuiltForTheData compares the current counts
 * with those from the last build, and ExportProblem adds a check for an empty second set.
 */
#include "charts/OverlaidSheetChart.h"

#include "charts/ChartWorkspace.h"
#include "charts/CommonScale.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/VRMLDef.h"

namespace plotvane {

namespace {

// The series in the header, one empty line after the group, no routes.
constexpr WorldFrameStyle kOverlaidFrame{
    .listSeries = true, .emptyLinesAfterGroup = 1, .routes = false};

}  // namespace

OverlaidSheetChart::OverlaidSheetChart(const ChartWorkspace& workspace)
    : FramedChartBuilder(workspace, kOverlaidFrame) {}

// Sub-chart option 1 is the one that maps the second data set onto the sheet.
bool OverlaidSheetChart::SheetShowsSecondData() const {
    return workspace_.Definition().CurSubChartType() == 1;
}

void OverlaidSheetChart::PreScaleData() {
    const double height = workspace_.Definition().ChartHeight();
    if (SheetShowsSecondData()) {
        // The common range puts the sheet's heights and the rows' heights on one scale.
        ScaleOnCommonRange(workspace_.primary, workspace_.second, height);
    } else {
        // Otherwise each set is scaled on its own range, with a 10% buffer at each end.
        workspace_.primary.ScaleData(0, height, 0.1, 0.1);
        workspace_.second.ScaleData(0, height, 0.1, 0.1);
    }
}

void OverlaidSheetChart::BuildChart() {
    PreScaleData();

    const ChartDefinition& definition = workspace_.Definition();
    const int orientation = definition.ChartOrientation();
    builtSeries_ = SeriesCount(orientation, workspace_.primary);
    builtValues_ = PointCount(orientation, workspace_.primary);
    const double width = definition.ChartWidth();
    const double depth = definition.ChartDepth();
    // h is half the spacing between neighbouring values; for example, width 10 with 6 values gives
    // spacing 2 and h = 1.
    const double h = (width / (builtValues_ - 1)) / 2;

    // Clearing first makes a rebuild replace the rows instead of adding to them.
    units_.clear();
    transforms_.clear();
    for (int i = 1; i <= builtSeries_; ++i) {
        auto unit = MakeRowUnit(i, builtSeries_);
        auto transform = std::make_shared<Transform>();
        transform->SetTranslation(NewSFVec3f(h, 0, RowDepth(i, builtSeries_)));
        transform->AddChild(unit);
        units_.push_back(std::move(unit));
        transforms_.push_back(std::move(transform));
    }

    sheetTransform_ = std::make_shared<Transform>();
    // The sheet starts at depth / (2S), the middle of the front band when bands are equal; for
    // example, depth 8 with 2 series gives 2.
    sheetTransform_->SetTranslation(NewSFVec3f(h, 0, depth / (2 * builtSeries_)));
    sheetUnit_ = std::make_shared<SurfaceUnit>(workspace_);
    sheetUnit_->SetWidth(width);
    sheetUnit_->SetDepth(depth);
    // The sheet draws the primary data set unless option 1 is chosen.
    sheetUnit_->SetUsePrimaryDataCollection(!SheetShowsSecondData());
    sheetTransform_->AddChild(sheetUnit_);
    ReplaceGrid();
}

void OverlaidSheetChart::ExportChartNodes(VrmlWriter& out) const {
    FramedChartBuilder::ExportChartNodes(out);
    // The sheet is written after the base's nodes, so it follows the rows in the world.
    sheetTransform_->Export(out);
}

bool OverlaidSheetChart::BuiltForTheData() const {
    const int orientation = workspace_.Definition().ChartOrientation();
    // A null sheet transform means the chart was never built, which gives false.
    return sheetTransform_ && SeriesCount(orientation, workspace_.primary) == builtSeries_ &&
           PointCount(orientation, workspace_.primary) == builtValues_;
}

std::string OverlaidSheetChart::ExportProblem() const {
    // Problems found by the base class are reported before the check on the second set.
    if (std::string problem = FramedChartBuilder::ExportProblem(); !problem.empty()) {
        return problem;
    }
    if (SheetShowsSecondData() && IsEmptyData(workspace_.second)) {
        return "The chart needs the second data set, which is empty.";
    }
    return {};
}

}  // namespace plotvane
