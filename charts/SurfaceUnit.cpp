/*
 * Exports one data set as a VRML height field. Export gathers a State from the chart definition
 * and the data sets. It then writes a filled sheet (skipped for the wire-only option) and a wire
 * grid lifted just above it. The points are written row by row, last series first, so the point of
 * series i and value k sits at index (S - i) * V + (k - 1). The face, wire and per-vertex colour
 * indices all assume that order. Long coordinate and index lists are written through FastLines,
 * which writes straight into the writer's buffer. SurfaceLevel and the two palette builders turn
 * heights into the 12 palette entries used by the level options.
 */
#include "charts/SurfaceUnit.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/RealText.h"
#include "charts/ChartWorkspace.h"
#include "definition/ChartCatalog.h"
#include "definition/ChartDefinition.h"
#include "vrml/DataNames.h"
#include "vrml/RGBTriple.h"
#include "vrml/ShapeNodes.h"
#include "vrml/VRMLDef.h"
#include "vrml/VrmlWriter.h"

namespace plotvane {

namespace {

// The surface chart's options (CurSubChartType).
enum SurfaceOption : int {
    kWire = 0,
    kSimple = 1,
    kColumnColor = 2,
    kGradientColor = 3,
    kDefinedColor = 4,
    kGradientSecond = 5,
    kDefinedSecond = 6,
};

// The wire grid's points are the sheet's points raised by this amount, so the lines stay visible
// above the faces.
constexpr double kWireLift = 0.03;

// Lines written straight into the writer's text, with the room for the longest line taken ahead;
// the coordinate and index lists are most of a surface world, and this keeps them free of
// allocations and copies.
class FastLines {
  public:
    // Reserves room for one longest line up front; each End commits the line and reserves room
    // again, so every line written between End calls has to fit in kLongestLine.
    explicit FastLines(VrmlWriter& out) : out_(out), end_(out.Room(kLongestLine)) {}
    // Commits whatever was written since the last End, which for a finished list is nothing past
    // the last line.
    ~FastLines() { out_.Commit(end_); }
    FastLines(const FastLines&) = delete;
    FastLines& operator=(const FastLines&) = delete;

    FastLines& Indent(int blanks) {
        std::memset(end_, ' ', static_cast<std::size_t>(blanks));
        end_ += blanks;
        return *this;
    }
    FastLines& Text(std::string_view text) {
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
        return *this;
    }
    FastLines& Real(double value) {
        // WriteReal returns null for a number it cannot write. The writer is then failed and the
        // position stays where it was, so the line goes on without that number.
        if (char* end = WriteReal(end_, value)) {
            end_ = end;
        } else {
            out_.Fail(
                "The chart holds a number that cannot be written (infinite or not a number).");
        }
        return *this;
    }
    FastLines& Integer(long long value) {
        end_ = WriteInteger(end_, value);
        return *this;
    }
    void End() {
        *end_++ = '\r';
        *end_++ = '\n';
        out_.Commit(end_);
        end_ = out_.Room(kLongestLine);
    }

  private:
    // The longest line: 18 blanks, three numbers and their separators.
    static constexpr std::size_t kLongestLine = 4 * kRealTextSize + 64;

    VrmlWriter& out_;
    char* end_;
};

}  // namespace

struct SurfaceUnit::State {
    int orientation = 1;
    int chartType = -1;
    int option = -1;
    double height = 0;
    const DataCollection* drawn = nullptr;
    // The data set that is not drawn: the source of the levels of the "second data set" options.
    const DataCollection* other = nullptr;
    // Series and values drawn.
    int series = 0;  // S
    int values = 0;  // V
    // The primary's series count, which the rows are spaced and placed for.
    int layoutSeries = 0;
    double xStep = 0;
    double zStep = 0;
    RGBTriple color;
    float glow = -1;
    float transparency = -1;

    bool SurfaceChart() const { return chartType == kSurfaceChart; }
    bool WireOnly() const { return SurfaceChart() && option == kWire; }
    // Value k of series i of `data`; 0 outside the table.
    double ValueOf(const DataCollection& data, int i, int k) const {
        return orientation == 1 ? data.DataAt(k, i) : data.DataAt(i, k);
    }
};

// Entries 0 to 5 run from black up to the surface colour, and entries 6 to 11 run from the surface
// colour up to white. With red 200, entry 0 has red 0, entry 5 has 200, entry 6 has about 209 and
// entry 11 has 255. Levels from SurfaceLevel run 1 to 11, so entry 0 is never indexed.
std::array<std::int32_t, 12> BuildGradientPalette(std::int32_t surfaceColor) {
    // The channels as whole numbers 0..255; red is the low byte.
    const double r = surfaceColor & 0xFF;
    const double g = (surfaceColor >> 8) & 0xFF;
    const double b = (surfaceColor >> 16) & 0xFF;
    std::array<std::int32_t, 12> palette{};
    for (int e = 1; e <= 6; ++e) {
        // From black up to the surface colour.
        palette[static_cast<std::size_t>(e - 1)] =
            RGBToColor({r * (e - 1) / 5 / 255, g * (e - 1) / 5 / 255, b * (e - 1) / 5 / 255});
        // From the surface colour up to white.
        palette[static_cast<std::size_t>(e + 5)] =
            RGBToColor({(r + (255 - r) / 6 * e) / 255, (g + (255 - g) / 6 * e) / 255,
                        (b + (255 - b) / 6 * e) / 255});
    }
    return palette;
}

std::array<std::int32_t, 12> BuildDefinedPalette() {
    constexpr int kChannels[12][3] = {
        {0, 0, 0},       {0, 0, 0},       {0, 74, 149},    {0, 94, 187},
        {0, 128, 255},   {49, 196, 107},  {103, 211, 147}, {255, 255, 85},
        {255, 255, 168}, {207, 207, 207}, {223, 223, 223}, {255, 255, 255},
    };
    std::array<std::int32_t, 12> palette{};
    for (std::size_t e = 0; e < palette.size(); ++e) {
        // Each row is packed as red + green * 256 + blue * 65536, which puts red in the low byte,
        // as BuildGradientPalette reads it.
        palette[e] = kChannels[e][0] + kChannels[e][1] * 256 + kChannels[e][2] * 65536;
    }
    return palette;
}

int SurfaceLevel(double value, double height) {
    const double step = height / 11;
    int level = 1;
    // With height 11 the step is 1. A value of 3.5 reaches j = 1, 2 and 3 and gets level 4, while
    // a negative value reaches no step and keeps level 1.
    for (int j = 1; j <= 11 && value >= step * j; ++j) {
        ++level;
    }
    // A value at or above the chart height reaches the twelfth step, one past the last colour.
    return std::min(level, 11);
}

void SurfaceUnit::Export(VrmlWriter& out) const {
    const ChartDefinition& definition = workspace_.Definition();
    State s;
    s.orientation = definition.ChartOrientation();
    s.chartType = definition.CurChartType();
    s.option = definition.CurSubChartType();
    s.height = definition.ChartHeight();
    s.drawn = usePrimary_ ? &workspace_.primary : &workspace_.second;
    s.other = usePrimary_ ? &workspace_.second : &workspace_.primary;

    // The grid is always laid out for the primary, and the drawn set is clipped to the series and
    // values both tables have, so reads stay inside either table.
    const int layoutValues = PointCount(s.orientation, workspace_.primary);
    s.layoutSeries = SeriesCount(s.orientation, workspace_.primary);
    s.series = std::min(SeriesCount(s.orientation, *s.drawn), s.layoutSeries);
    s.values = std::min(PointCount(s.orientation, *s.drawn), layoutValues);
    // Fewer than two primary values would make the x step below a division by zero, so the unit
    // fails the writer and writes nothing.
    if (layoutValues < 2 || s.layoutSeries < 1) {
        out.Fail(kTooFewPointsMessage);
        return;
    }
    s.xStep = width_ / (layoutValues - 1);
    s.zStep = depth_ / s.layoutSeries;

    // The secondary surface look applies only to the second data set of a surface or dual surface
    // chart; a second-set unit in any other chart type uses the primary look.
    const bool secondaryLook =
        !usePrimary_ && (s.chartType == kSurfaceChart || s.chartType == kDualSurfaceChart);
    if (secondaryLook) {
        s.color = ColorToRGB(definition.SecondarySurfaceColor());
        s.glow = definition.SecondarySurfaceGlow();
        s.transparency = definition.SecondarySurfaceTransparency();
    } else {
        s.color = ColorToRGB(definition.PrimarySurfaceColor());
        s.glow = definition.PrimarySurfaceGlow();
        s.transparency = definition.PrimarySurfaceTransparency();
    }

    // The wire is written in every case; only the sheet is dropped for the wire-only option.
    if (!s.WireOnly()) {
        ExportSheet(out, s);
    }
    ExportWire(out, s);
}

void SurfaceUnit::ExportSheet(VrmlWriter& out, const State& s) const {
    out.Line(6, "# This is the first area chart unit");
    ExportShapeBegin(out, 6, {});
    ExportAppearance(out, 9,
                     {.material = {.diffuseColor = s.color,
                                   .glow = WhenPositive(s.glow),
                                   .transparency = WhenPositive(s.transparency)}});
    out.Line(9, "geometry IndexedFaceSet {");
    out.Line(12, "coord Coordinate {");
    out.Line(15, "point [");
    ExportPoints(out, s, 0);
    out.Line(15, "]");
    out.Line(12, "}");
    out.Line(12, "coordIndex [");
    ExportFaceIndices(out, s);
    out.Line(12, "]");
    out.Line(12, "creaseAngle 2");
    out.Line(12, "convex FALSE");
    out.Line(12, "solid FALSE");

    // Per-vertex colours are written only for the surface chart's options from Column Color (2)
    // upward. Option 2 colours by series, and options 3 to 6 colour from a palette by height
    // level.
    if (s.SurfaceChart() && s.option >= kColumnColor) {
        out.Line(12, "colorPerVertex TRUE");
        out.Line(12, "color Color {");
        out.Line(15, "color [");
        if (s.option == kColumnColor) {
            ExportSeriesColors(out, s);
        } else {
            ExportPaletteColors(out, s);
        }
        out.Line(15, "]");
        out.Line(12, "}");
        out.Line(12, "colorIndex [");
        if (s.option == kColumnColor) {
            ExportSeriesColorIndices(out, s);
        } else {
            // Options 3 and 4 take each vertex's level from the drawn data set's own heights,
            // while options 5 and 6 take it from the other data set.
            ExportLevelColorIndices(out, s,
                                    s.option == kGradientColor || s.option == kDefinedColor);
        }
        out.Line(12, "]");
    }
    out.Line(9, "}");
    ExportShapeEnd(out, 6);
}

void SurfaceUnit::ExportPoints(VrmlWriter& out, const State& s, double offset) const {
    FastLines line(out);
    double z = 0;
    // A data set with fewer series than the primary keeps each series at the primary's place.
    for (int skipped = s.series; skipped < s.layoutSeries; ++skipped) {
        z += s.zStep;
    }
    // Series run from S down to 1, which sets the point index order that every index list in this
    // file relies on.
    for (int i = s.series; i >= 1; --i) {
        double x = 0;
        for (int k = 1; k <= s.values; ++k) {
            line.Indent(18)
                .Real(x)
                .Text(" ")
                .Real(offset + s.ValueOf(*s.drawn, i, k))
                .Text(" ")
                .Real(z)
                .Text(",")
                .End();
            x += s.xStep;
        }
        z += s.zStep;
    }
}

void SurfaceUnit::ExportFaceIndices(VrmlWriter& out, const State& s) const {
    FastLines line(out);
    const long long v = s.values;
    // Each pair of neighbouring rows forms a band, with the earlier row at base b and the later
    // one at base c. Each cell of the band is split into two triangles, (b+i, b+i-1, c+i-1) and
    // (b+i, c+i-1, c+i). With V = 3 and the first band, this gives 1,0,3 and 1,3,4, then 2,1,4 and
    // 2,4,5.
    for (long long j = 1; j < s.series; ++j) {
        const long long b = (j - 1) * v;
        const long long c = j * v;
        for (long long i = 1; i < v; ++i) {
            line.Indent(18).Integer(b + i).Text(", ").Integer(b + i - 1).Text(", ");
            line.Integer(c + i - 1).Text(", -1, ").End();
            line.Indent(18).Integer(b + i).Text(", ").Integer(c + i - 1).Text(", ");
            line.Integer(c + i).Text(", -1,").End();
        }
    }
}

void SurfaceUnit::ExportWire(VrmlWriter& out, const State& s) const {
    // Over a sheet the wire is black, while the wire-only chart draws it in the surface colour;
    // the emissive colour equals the diffuse one, so the lines show that colour regardless of
    // lighting.
    const RGBTriple color = s.WireOnly() ? s.color : RGBTriple{};
    ExportShapeBegin(out, 6, {});
    ExportAppearance(
        out, 9,
        {.material = {.diffuseColor = color, .emissiveColor = color, .ambientIntensity = "1.0"}});
    ExportIndexedLineSetBegin(out, 9, {});
    ExportPoints(out, s, kWireLift);
    ExportLineIndicesBegin(out, 9, {});
    ExportWireIndices(out, s);
    ExportIndexedLineSetEnd(out, 9);
    ExportShapeEnd(out, 6);
}

void SurfaceUnit::ExportWireIndices(VrmlWriter& out, const State& s) const {
    // The cross lines follow the x-axis labels: every L-th value and the last one.
    int step = 1;
    if (workspace_.preferences.labelAutoDetect) {
        // With auto-detected labels the step is the primary's value count / 8, so 20 values give
        // 2. Fewer than 8 values give 0, which the max below raises to 1.
        step = PointCount(s.orientation, workspace_.primary) / 8;
    } else {
        step = workspace_.preferences.xLabelSpacing;
    }
    step = std::max(step, 1);

    FastLines line(out);
    const long long v = s.values;
    const auto segment = [&line](long long from, long long to) {
        line.Indent(18).Integer(from).Text(" ").Integer(to).Text(" -1, ").End();
    };
    // One polyline runs along every row, joining each value to the next.
    for (long long r = 0; r < s.series; ++r) {
        for (long long k = 0; k + 1 < v; ++k) {
            segment(r * v + k, r * v + k + 1);
        }
    }
    long long last = -1;
    // Cross lines join the same value across neighbouring rows at every step-th value from 0. With
    // V = 10 and step 4 they fall at 0, 4 and 8, so the check below adds the last column, 9.
    for (long long k = 0; k <= v - 1; k += step) {
        for (long long r = 0; r + 1 < s.series; ++r) {
            segment(r * v + k, r * v + k + v);
        }
        last = k;
    }
    if (last != v - 1) {
        for (long long r = 0; r + 1 < s.series; ++r) {
            segment((r + 1) * v - 1, (r + 2) * v - 1);
        }
    }
}

void SurfaceUnit::ExportSeriesColors(VrmlWriter& out, const State& s) const {
    const ChartDefinition& definition = workspace_.Definition();
    // One colour per drawn series, last series first, so colour index j lines up with point row j.
    for (int i = s.series; i >= 1; --i) {
        out.Line(15, ColorToRGB(definition.SeriesColor(i)), i == s.series ? "" : ", ");
    }
}

void SurfaceUnit::ExportSeriesColorIndices(VrmlWriter& out, const State& s) const {
    FastLines line(out);
    // The vertices of row j take colour j and those of row j + 1 take colour j + 1, in the same
    // vertex order as the two triangles of ExportFaceIndices.
    for (long long j = 0; j + 2 <= s.series; ++j) {
        for (int i = 1; i < s.values; ++i) {
            line.Indent(18).Integer(j).Text(", ").Integer(j).Text(", ").Integer(j + 1);
            line.Text(", -1, ").End();
            line.Indent(18).Integer(j).Text(", ").Integer(j + 1).Text(", ").Integer(j + 1);
            line.Text(", -1, ").End();
        }
    }
}

void SurfaceUnit::ExportPaletteColors(VrmlWriter& out, const State& s) const {
    // The gradient options (3 and 5) grow a palette from the primary surface colour; the defined
    // options (4 and 6) use the fixed scale.
    const bool gradient = s.option == kGradientColor || s.option == kGradientSecond;
    const std::array<std::int32_t, 12> palette =
        gradient ? BuildGradientPalette(workspace_.Definition().PrimarySurfaceColor())
                 : BuildDefinedPalette();
    for (int e = 1; e <= 12; ++e) {
        out.Line(15, ColorToRGB(palette[static_cast<std::size_t>(e - 1)]),
                 e < s.series ? ", " : "");
    }
}

void SurfaceUnit::ExportLevelColorIndices(VrmlWriter& out, const State& s,
                                          bool levelsFromDrawn) const {
    const DataCollection& source = levelsFromDrawn ? *s.drawn : *s.other;
    const DataCollection& drawn = *s.drawn;
    // Before the indices, the level of every cell of the drawn table is written as one VRML
    // comment line per table row.
    for (int row = 1; row <= drawn.RowCount(); ++row) {
        std::string comment = "#";
        for (int column = 1; column <= drawn.ColumnCount(); ++column) {
            comment += ' ';
            comment += std::to_string(SurfaceLevel(source.DataAt(row, column), s.height));
        }
        out.Line(0, comment);
    }

    FastLines line(out);
    const auto level = [&](int i, int k) {
        return static_cast<long long>(SurfaceLevel(s.ValueOf(source, i, k), s.height));
    };
    // j starts at S - 1, so the first band joins series S and S - 1, which are point rows 0 and 1.
    // The three levels of each triangle are taken in the same vertex order as ExportFaceIndices.
    for (int j = s.series - 1; j >= 1; --j) {
        for (int i = 1; i < s.values; ++i) {
            line.Indent(18).Integer(level(j + 1, i + 1)).Text(", ").Integer(level(j + 1, i));
            line.Text(", ").Integer(level(j, i)).Text(", -1, ").End();
            line.Indent(18).Integer(level(j + 1, i + 1)).Text(", ").Integer(level(j, i));
            line.Text(", ").Integer(level(j, i + 1)).Text(", -1, ").End();
        }
    }
}

}  // namespace plotvane
