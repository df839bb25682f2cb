/*
 * Builds the tank farm. BuildChart scales both sets into 0 ... 1 and picks the data set that gives
 * the heights. It trims the tank count to the positions both sets share, with a notice to the
 * user. It then takes the height range from the tanks' totals and places the tanks row by row in
 * the grid from TankGridFor. ExportProblem and BuiltForTheData decide whether the build can be
 * written.
 */
#include "charts/PieFarmChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/Grid.h"
#include "vrml/Transform.h"
#include "vrml/VRMLDef.h"

namespace plotvane {

namespace {

// One empty line after the group, no routes.
constexpr WorldFrameStyle kTankFarmFrame{
    .listSeries = true, .emptyLinesAfterGroup = 1, .routes = false};

// The number of data positions (tanks) of a data set.
int TankCount(int orientation, const DataCollection& data) {
    // Orientation 1 makes every data row a position; any other value uses the columns.
    return orientation == 1 ? data.RowCount() : data.ColumnCount();
}

double TankTotal(int orientation, const DataCollection& data, int tank) {
    // A tank's total is the sum of its data row or column.
    return orientation == 1 ? data.RowSum(tank) : data.ColumnSum(tank);
}

}  // namespace

TankGrid TankGridFor(int tanks) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const int q = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(tanks))));
    TankGrid grid;
    // When q was rounded down, one row is added and the columns grow only if needed. For example,
    // 5 tanks give q = 2, so 3 rows of 2 columns; 7 tanks give q = 3, so 3 by 3.
    if (q * q < tanks) {
        grid.rows = q + 1;
        grid.columns = q * (q + 1) >= tanks ? q : q + 1;
    } else {
        grid.columns = q;
        grid.rows = (q - 1) * q >= tanks ? q - 1 : q;
    }
    return grid;
}

VRMLPieFarmChart::VRMLPieFarmChart(const ChartWorkspace& workspace)
    : FramedChartBuilder(workspace, kTankFarmFrame) {}

int VRMLPieFarmChart::ChartType() const {
    return kTankFarmChart;
}

void VRMLPieFarmChart::PreScaleData() {
    workspace_.primary.ScaleData(0, 1, 0, 0);
    workspace_.second.ScaleData(0, 1, 0, 0);
}

void VRMLPieFarmChart::BuildChart() {
    PreScaleData();

    const ChartDefinition& definition = workspace_.Definition();
    const int orientation = definition.ChartOrientation();
    const int option = definition.CurSubChartType();
    const double width = definition.ChartWidth();
    const double height = definition.ChartHeight();
    const double depth = definition.ChartDepth();

    // The heights come from the second data set under "Height 2nd Data"; the slices always
    // from the primary one, so only positions both have can be drawn.
    const bool fromSecond = option == kTankHeightSecondData;
    const DataCollection& source = fromSecond ? workspace_.second : workspace_.primary;
    int tanks = TankCount(orientation, source);
    if (fromSecond) {
        const int primaryTanks = TankCount(orientation, workspace_.primary);
        // An empty second set adds no notice and leaves no tanks. For example, 5 positions in the
        // second set and 4 in the first give 4 tanks.
        if (tanks > 0 && tanks != primaryTanks) {
            const int shown = std::min(tanks, primaryTanks);
            notices_.push_back("The second set of data has " + std::to_string(tanks) +
                               " positions and the first " + std::to_string(primaryTanks) +
                               "; the chart shows " + std::to_string(shown) + " tanks.");
            tanks = shown;
        }
    }

    // Heights between 0.1 / 1.2 and 1.1 / 1.2 of the chart height, by the tanks' totals.
    double lowest = 0;
    double highest = 0;
    for (int t = 1; t <= tanks; ++t) {
        const double total = TankTotal(orientation, source, t);
        // The first tank seeds the lowest and highest totals.
        lowest = t == 1 ? total : std::min(lowest, total);
        highest = t == 1 ? total : std::max(highest, total);
    }
    const double range = highest - lowest;
    // For example, totals 2 ... 12 give bottom 1 and top 13. With height 6 the scale is 0.5, so
    // the tank with total 12 stands (12 - 1) * 0.5 = 5.5 tall.
    const double bottom = lowest - range / 10;
    const double top = highest + range / 10;
    // A span under 0.001 takes the fixed scale 10000 instead of dividing by the span.
    const double scale = std::abs(top - bottom) < 0.001 ? 10000 : height / (top - bottom);

    units_.clear();
    sensors_.clear();
    transforms_.clear();
    // TankGridFor is called only with a positive count; with no tanks the grid stays 0 by 0.
    grid_ = tanks > 0 ? TankGridFor(tanks) : TankGrid{};
    if (tanks > 0) {
        const double cellWidth = width / grid_.columns;
        const double cellDepth = depth / grid_.rows;
        // Dividing by 2.3 rather than 2 leaves a gap between neighbouring tanks; for example,
        // cells of 4 by 3 give a radius of about 1.30.
        const double radius = std::min(cellWidth, cellDepth) / 2.3;
        const bool scaled = option == kTankHeightPercent || option == kTankHeightSecondData;
        for (int t = 1; t <= tanks; ++t) {
            auto unit = std::make_shared<PieFarmUnit>(workspace_);
            unit->SetIndex(t);
            // The standard option gives every tank the same height of a third of the chart height.
            unit->SetWidth(scaled ? (TankTotal(orientation, source, t) - bottom) * scale
                                  : height / 3);
            unit->SetRadius(radius);
            units_.push_back(std::move(unit));
        }
        for (int row = 0; row < grid_.rows; ++row) {
            for (int column = 1; column <= grid_.columns; ++column) {
                // For example, with 3 columns, row 1 and column 2 give tank 5. Breaking at the end
                // leaves the rest of the last row empty.
                const int t = row * grid_.columns + column;
                if (t > tanks) {
                    break;
                }
                // Every tank transform keeps the default number 1.
                auto transform = std::make_shared<Transform>();
                transform->SetTranslation(
                    NewSFVec3f((column - 0.5) * cellWidth, 0, (row + 0.5) * cellDepth));
                transform->AddChild(units_[static_cast<std::size_t>(t - 1)]);
                transforms_.push_back(std::move(transform));
            }
        }
    }

    ReplaceGrid();
    // The floor lines are turned off on the new grid, after ReplaceGrid has made it.
    chartGrid_->SetShowBottomLines(false);
}

std::string VRMLPieFarmChart::ExportProblem() const {
    std::string problem = FramedChartBuilder::ExportProblem();
    if (!problem.empty()) {
        return problem;
    }
    const ChartDefinition& definition = workspace_.Definition();
    if (units_.empty()) {
        return definition.CurSubChartType() == kTankHeightSecondData
                   ? "The tank heights come from the second set of data, which is empty."
                   : "The chart has not been built yet.";
    }
    return {};
}

bool VRMLPieFarmChart::BuiltForTheData() const {
    // Before the first build the export names what is missing instead.
    const int tanks = TankCount(workspace_.Definition().ChartOrientation(), workspace_.primary);
    // Before the first build there are no units, which gives true, so the export reaches
    // ExportProblem's message. A trimmed build with fewer tanks also counts as built.
    return static_cast<int>(units_.size()) <= tanks;
}

}  // namespace plotvane
