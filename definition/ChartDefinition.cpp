/*
 * Turns the index-based choices stored in a ChartDefinition into the values readers use:
 * dimensions, fonts and transparency or glow fractions come from their lists, and colours from the
 * palette or the colour array. Series accessors check the 1-based number first, so an out-of-range
 * number gives a fixed fallback instead of the exception SeriesEntry throws. SetSeriesEntryCount
 * is the one place that grows the series list, and it gives each new entry its palette colour.
 */
#include "definition/ChartDefinition.h"

#include <algorithm>
#include <stdexcept>

#include "base/Helpers.h"
#include "base/ProgOptions.h"
#include "definition/ChartCatalog.h"

namespace plotvane {

namespace {

// The 13 default series colours as red, green, blue.
constexpr std::array<std::array<int, 3>, 13> kPalette{{
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
}};

// The value starts at 0 and ParseNumber's success flag is ignored, so the result is whatever
// ParseNumber leaves in it.
double ListValue(std::string_view text) {
    double value = 0;
    ParseNumber(text, value);
    return value;
}

// The index is used directly as a position in kDimensionChoices; callers pass the stored width,
// height or depth index.
double DimensionAt(int index) {
    return ListValue(kDimensionChoices[static_cast<std::size_t>(index)]);
}

}  // namespace

std::int32_t DefaultSeriesColor(int series) {
    // The double modulo keeps negative numbers in 0..12; packing puts red in the low byte, then
    // green, then blue. Example: series 1 gives {0,255,0}, which is 65280; series -1 gives index
    // 12, {128,128,0}, which is 32896.
    const auto& rgb = kPalette[static_cast<std::size_t>(((series % 13) + 13) % 13)];
    return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

float FractionAt(int index) {
    // An index of -1 (nothing selected) or any other out-of-range index gives -1, the same "not
    // set" value the series fields use; index 4 gives 0.5f.
    if (index < 0 || index >= static_cast<int>(kFractionValues.size())) {
        return -1.0f;
    }
    return static_cast<float>(ListValue(kFractionValues[static_cast<std::size_t>(index)]));
}

double ChartDefinition::ChartWidth() const {
    return DimensionAt(widthIndex);
}

double ChartDefinition::ChartHeight() const {
    return DimensionAt(heightIndex);
}

double ChartDefinition::ChartDepth() const {
    return DimensionAt(depthIndex);
}

std::string ChartDefinition::ChartFont() const {
    return std::string(kFontKeys[static_cast<std::size_t>(fontIndex)]);
}

std::int32_t ChartDefinition::ChartGridLineColor() const {
    // Only the Tank Farm type reads its own swatch; the file reader sets both slots from one key,
    // so they normally agree.
    return ChartColorValue(chartType == kTankFarmChart ? ChartColor::TankFarmGridLine
                                                       : ChartColor::GridLine);
}

std::string ChartDefinition::ChartXHeader() const {
    return TrimSpaces(xHeader);
}
std::string ChartDefinition::ChartYHeader() const {
    return TrimSpaces(yHeader);
}
std::string ChartDefinition::ChartZHeader() const {
    return TrimSpaces(zHeader);
}

std::string ChartDefinition::SeriesName(int i) const {
    // The range check comes first so that numbers beyond the entries give the documented fallback
    // instead of letting SeriesEntry throw.
    return i >= 1 && i <= SeriesEntryCount() ? SeriesEntry(i).name : std::string();
}

std::string ChartDefinition::SeriesDescription(int i) const {
    return i >= 1 && i <= SeriesEntryCount() ? SeriesEntry(i).description : std::string();
}

std::int32_t ChartDefinition::SeriesColor(int i) const {
    return i >= 1 && i <= SeriesEntryCount() ? SeriesEntry(i).color : 0;
}

float ChartDefinition::SeriesTransparency(int i) const {
    return i >= 1 && i <= SeriesEntryCount() ? SeriesEntry(i).transparency : -1.0f;
}

float ChartDefinition::SeriesGlow(int i) const {
    return i >= 1 && i <= SeriesEntryCount() ? SeriesEntry(i).glow : -1.0f;
}

std::string ChartDefinition::markerName(int i) const {
    // Marker labels are 1-based like series, so label i sits at position i - 1.
    return i >= 1 && i <= static_cast<int>(markers.size())
               ? markers[static_cast<std::size_t>(i - 1)]
               : std::string();
}

float ChartDefinition::PrimarySurfaceTransparency() const {
    // An unticked surface gives -1 even if an index is stored; a ticked surface with index -1 also
    // gives -1 through FractionAt.
    return surfaces[0].transparencyOn ? FractionAt(surfaces[0].transparencyIndex) : -1.0f;
}

float ChartDefinition::PrimarySurfaceGlow() const {
    return surfaces[0].glowOn ? FractionAt(surfaces[0].glowIndex) : -1.0f;
}

float ChartDefinition::SecondarySurfaceTransparency() const {
    return surfaces[1].transparencyOn ? FractionAt(surfaces[1].transparencyIndex) : -1.0f;
}

float ChartDefinition::SecondarySurfaceGlow() const {
    return surfaces[1].glowOn ? FractionAt(surfaces[1].glowIndex) : -1.0f;
}

const SeriesAttributes& ChartDefinition::SeriesEntry(int i) const {
    if (i < 1 || i > SeriesEntryCount()) {
        throw std::out_of_range("series entry");
    }
    return series[static_cast<std::size_t>(i - 1)];
}

SeriesAttributes& ChartDefinition::SeriesEntry(int i) {
    if (i < 1 || i > SeriesEntryCount()) {
        throw std::out_of_range("series entry");
    }
    return series[static_cast<std::size_t>(i - 1)];
}

void ChartDefinition::SetSeriesEntryCount(int count) {
    // Negative counts are treated as 0.
    count = std::max(count, 0);
    const int old = SeriesEntryCount();
    series.resize(static_cast<std::size_t>(count));
    // Only the entries added here get a palette colour; kept entries keep theirs. Example: growing
    // from 2 to 4 colours series 3 and 4, while shrinking just drops the trailing entries.
    for (int i = old + 1; i <= count; ++i) {
        series[static_cast<std::size_t>(i - 1)].color = DefaultSeriesColor(i);
    }
}

}  // namespace plotvane
