// One slice of a pie chart: a wedge of the series' share of the data total, standing on the
// floor, with a black outline and a label at the middle of its rim, inside the series switch.
// The slice starts at the angle 0 of its parent transform; the builder turns each slice to its
// start angle.
#pragma once

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ChartWorkspace;

// The pie chart's options, as CurSubChartType numbers them.
enum PieOption : int {
    kPieStandard = 0,
    kPieWithPercent = 1,
    kPieTransparency = 2,
    kPieGlow = 3,
    kPieGlowAndTransparency = 4,
    kPieWedgeHeight = 5,
};

// Whether an option takes something from the second data set's share of each series.
constexpr bool PieOptionUsesSecondData(int option) {
    return option >= kPieTransparency && option <= kPieWedgeHeight;
}

class PieUnit : public VrmlNode {
  public:
    // Reads the chart definition and the data sets of `workspace` when the index changes and when
    // it is exported.
    explicit PieUnit(const ChartWorkspace& workspace) : workspace_(workspace) {}

    // The height of the wedge along y.
    double Width() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    double Radius() const { return radius_; }
    void SetRadius(double radius) { radius_ = radius; }
    // Arc segments for a full turn.
    int Resolution() const { return resolution_; }
    void SetResolution(int resolution) { resolution_ = resolution; }
    // The series number, from 1. A new value recomputes Degrees from the primary data set.
    int Index() const { return index_; }
    void SetIndex(int index);
    // The slice angle: the series' share of the data total times 6.28. 0 while the data total
    // is 0 (the builder refuses to export such a chart).
    double Degrees() const { return degrees_; }

    // The height the wedge is drawn with, which the title rises above: Width, or under the
    // "Wedge Height" option the chart height times the series' share of the second data set (0
    // when that set totals 0). A slice too thin to draw keeps its Width.
    double ExportHeight() const;

    // Writes nothing for a slice under 0.005 radians. Under the options that map the second data
    // set the export fails when that set totals 0.
    void Export(VrmlWriter& out) const override;

  private:
    struct State;

    void ComputeDegrees();
    void ExportAppearance(VrmlWriter& out, const State& s) const;
    void ExportLabel(VrmlWriter& out, const State& s) const;

    const ChartWorkspace& workspace_;
    double width_ = 3.5;
    double radius_ = 3.5;
    double degrees_ = 1.0;
    int index_ = 0;
    int resolution_ = 100;
};

}  // namespace plotvane
