// One data set drawn as a height field: a triangulated sheet whose rows are the series (the last
// series first, at the back) and whose columns are the values of each series, with a wire grid
// 0.03 above it. The surface, fog city, lobster buoy and dual surface charts draw with it.
//
// The unit picks its own look from the chart definition: the secondary surface colour when it
// draws the second data set of a surface or dual surface chart, the primary one otherwise; wires
// only for the surface chart's "Wire" option; per-vertex colours for the surface chart's options
// from "Column Color" on.
#pragma once

#include <array>
#include <cstdint>

#include "vrml/VrmlNode.h"

namespace plotvane {

struct ChartWorkspace;

class SurfaceUnit : public VrmlNode {
  public:
    // Reads the chart definition, the preferences and the data sets of `workspace` when exported.
    explicit SurfaceUnit(const ChartWorkspace& workspace) : workspace_(workspace) {}

    // Extent of the sheet along x, and the depth over which the series are spaced along z.
    double Width() const { return width_; }
    void SetWidth(double width) { width_ = width; }
    double Depth() const { return depth_; }
    void SetDepth(double depth) { depth_ = depth; }
    // True: the unit draws the primary data set; false: the second one.
    bool UsePrimaryDataCollection() const { return usePrimary_; }
    void SetUsePrimaryDataCollection(bool usePrimary) { usePrimary_ = usePrimary; }

    // The sheet's grid is laid out for the primary data set: x steps of Width / (V - 1) and z
    // steps of Depth / S with S series of V values. A unit drawing the second data set draws the
    // series and values both data sets have, each at the place of the primary's same series and
    // value, and never reads beyond either table.
    void Export(VrmlWriter& out) const override;

  private:
    struct State;

    void ExportSheet(VrmlWriter& out, const State& s) const;
    void ExportPoints(VrmlWriter& out, const State& s, double offset) const;
    void ExportFaceIndices(VrmlWriter& out, const State& s) const;
    void ExportWire(VrmlWriter& out, const State& s) const;
    void ExportWireIndices(VrmlWriter& out, const State& s) const;
    void ExportSeriesColors(VrmlWriter& out, const State& s) const;
    void ExportSeriesColorIndices(VrmlWriter& out, const State& s) const;
    void ExportPaletteColors(VrmlWriter& out, const State& s) const;
    void ExportLevelColorIndices(VrmlWriter& out, const State& s, bool levelsFromDrawn) const;

    const ChartWorkspace& workspace_;
    double width_ = 0;
    double depth_ = 0;
    bool usePrimary_ = true;
};

// The colour values (red in the low byte) of the surface chart's two 12-step palettes: from
// black through `surfaceColor` to white, and the fixed elevation scale.
std::array<std::int32_t, 12> BuildGradientPalette(std::int32_t surfaceColor);
std::array<std::int32_t, 12> BuildDefinedPalette();

// The palette index a value at `value` takes on a chart `height` tall: 1 plus the number of the
// eleven steps height / 11 * j (j = 1 ... 11) it reaches, at most 11, the last palette entry.
int SurfaceLevel(double value, double height);

}  // namespace plotvane
