// The chart definition: everything the user chose for one chart, as plain values. This is what a
// definition file (.vrd) stores, and all that the world writers and the chart builders read.
//
// The wizard's panels edit it with the rules they keep; readers take it as const. Series and rows
// are numbered from 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ImportSettings.h"

namespace plotvane {

// Entries of every transparency and glow list.
inline constexpr std::array<std::string_view, 10> kFractionValues{
    "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
// Entries of the font list and the names the worlds use for them.
inline constexpr std::array<std::string_view, 3> kFontNames{"Serif", "Sans Serif", "Typewriter"};
inline constexpr std::array<std::string_view, 3> kFontKeys{"SERIF", "SANS", "TYPEWRITER"};

inline constexpr int kThresholdSliderMax = 500;

// The chart-wide colours, numbered as the wizard's colour rows.
enum class ChartColor : int {
    Header = 0,
    Scale = 1,
    Title = 2,
    Background = 3,
    GridLine = 4,
    TankFarmGridLine = 5,  // the Tank Farm swatch; always equal to GridLine
};
inline constexpr int kChartColorCount = 6;

// Palette colour of series i (1-based): entry (i mod 13) + 1 of the 13 default colours.
std::int32_t DefaultSeriesColor(int series);

// The value of list position `index` of a transparency or glow list; -1 when none is selected.
float FractionAt(int index);

struct SeriesAttributes {
    std::string name;
    std::string description;
    std::int32_t color = 0;
    float transparency = -1.0f;  // 0.1 ... 1.0, or -1 when not set
    float glow = -1.0f;

    bool operator==(const SeriesAttributes&) const = default;
};

struct SurfaceAttributes {
    std::int32_t color = 0;
    bool transparencyOn = false;
    int transparencyIndex = -1;  // position in kFractionValues, -1 none
    bool glowOn = false;
    int glowIndex = -1;

    bool operator==(const SurfaceAttributes&) const = default;
};

struct ChartDefinition {
    // ---- What the world writers and the builders read ----

    int CurChartType() const { return chartType; }        // -1 before a type is chosen
    int CurSubChartType() const { return subChartType; }  // -1 before an option is chosen
    int ChartOrientation() const { return orientation; }  // 1 series in columns, 0 in rows
    std::string ChartTitle() const { return title; }
    double ChartWidth() const;
    double ChartHeight() const;
    double ChartDepth() const;
    std::string ChartFont() const;  // "SERIF", "SANS" or "TYPEWRITER"
    std::int32_t ChartColorValue(ChartColor which) const {
        return colors[static_cast<std::size_t>(which)];
    }
    std::int32_t ChartBackgroundColor() const { return ChartColorValue(ChartColor::Background); }
    std::int32_t ChartHeaderFontColor() const { return ChartColorValue(ChartColor::Header); }
    std::int32_t ChartScaleFontColor() const { return ChartColorValue(ChartColor::Scale); }
    std::int32_t ChartTitleFontColor() const { return ChartColorValue(ChartColor::Title); }
    std::int32_t ChartGridLineColor() const;
    bool ChartShowLegend() const { return showLegend; }
    std::string ChartXHeader() const;  // trimmed
    std::string ChartYHeader() const;
    std::string ChartZHeader() const;
    bool ShowVerticalGridLines() const { return showVerticalGrid; }
    bool ShowHorizontalGridLines() const { return showHorizontalGrid; }
    bool UseYThreshold() const { return useYThreshold; }
    // The threshold value as the wizard shows it; none before it shows one.
    std::optional<double> YThresholdValue() const { return yThreshold; }
    std::string SeriesName(int i) const;         // "" beyond the entries
    std::string SeriesDescription(int i) const;  // "" beyond the entries
    std::int32_t SeriesColor(int i) const;       // 0 beyond the entries
    float SeriesTransparency(int i) const;       // -1 when not set or beyond the entries
    float SeriesGlow(int i) const;
    std::string markerName(int i) const;  // label of data row i; "" beyond the labels
    std::int32_t PrimarySurfaceColor() const { return surfaces[0].color; }
    std::int32_t SecondarySurfaceColor() const { return surfaces[1].color; }
    float PrimarySurfaceTransparency() const;  // the chosen value when ticked, else -1
    float PrimarySurfaceGlow() const;
    float SecondarySurfaceTransparency() const;
    float SecondarySurfaceGlow() const;

    const std::string& VRDFileName() const { return vrdFileName; }
    const std::string& DataFileName() const { return dataFileName; }
    const std::string& WRLFileName() const { return wrlFileName; }

    int SeriesEntryCount() const { return static_cast<int>(series.size()); }
    // The entry of series i (1 ... SeriesEntryCount()); throws std::out_of_range beyond them.
    const SeriesAttributes& SeriesEntry(int i) const;
    SeriesAttributes& SeriesEntry(int i);
    // Resizes the entries, keeping existing ones; new entries take the palette colour.
    void SetSeriesEntryCount(int count);

    // ---- The values ----

    int chartType = -1;
    int subChartType = -1;
    int orientation = 1;
    // The series of the data file the chart shows, as numbers of the file's columns (series in
    // columns) or data rows (in rows) from 1, ascending; none: every one of them.
    std::optional<std::vector<int>> chosenSeries;

    std::string title;
    int widthIndex = 0;  // positions in kDimensionChoices
    int heightIndex = 0;
    int depthIndex = 0;
    int fontIndex = 0;  // position in kFontNames
    std::array<std::int32_t, kChartColorCount> colors{};
    bool showLegend = false;
    std::string xHeader;  // as entered
    std::string yHeader;
    std::string zHeader;
    bool showVerticalGrid = false;
    bool showHorizontalGrid = false;

    bool useYThreshold = false;
    int sliderPosition = 0;  // 0 ... kThresholdSliderMax
    std::optional<double> yThreshold;

    std::vector<SeriesAttributes> series;
    std::vector<std::string> markers;  // the row labels
    std::array<SurfaceAttributes, 2> surfaces{};
    ImportSettings import;

    std::string vrdFileName;
    std::string dataFileName;
    std::string wrlFileName;
};

}  // namespace plotvane
