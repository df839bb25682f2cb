// The wizard's panel state over the chart definition.
//
// The definition itself (ChartDefinition) is plain values; this class holds the rules by which
// the wizard's panels change it (valid list positions, the paired grid line colours, the series
// editor, the threshold slider and its labels, the row and series lists) and what the panels
// show besides it. The wizard window only shows this state and forwards the user's changes.
// Series and rows are numbered from 1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/ChartDefinition.h"
#include "wizard/ChartControls.h"

namespace plotvane {

struct ProgramContext;

inline constexpr int kSeriesSwatchCount = 17;
// The wizard step on which chart options are chosen.
inline constexpr int kChartOptionStep = 6;

// A colour dialog: shown with the current colour, answers the chosen colour or nothing on cancel.
using ColorChooser = std::function<std::optional<std::int32_t>(std::int32_t current)>;

// Bounds and value of the Y threshold: "0.00E+00" for x >= 1,000,000 or 0 < |x| <= 0.00001,
// "##########0.00" otherwise.
std::string FormatThresholdNumber(double value);

// What the series editor currently shows.
struct SeriesEditor {
    std::string name;
    std::string description;
    bool transparencyOn = false;
    int transparencyIndex = -1;  // position in kFractionValues, -1 none
    bool glowOn = false;
    int glowIndex = -1;
    std::int32_t color = 0;

    bool operator==(const SeriesEditor&) const = default;
};

class WizardDriver {
  public:
    explicit WizardDriver(ProgramContext& context);

    WizardDriver(const WizardDriver&) = delete;
    WizardDriver& operator=(const WizardDriver&) = delete;

    // ---- The chart definition ----

    // The definition as plain values: what the .vrd file stores and the builders read.
    const ChartDefinition& Definition() const { return def_; }
    // The definition's values to set directly, without the panels' rules: for a reader that
    // applies the rules of the values it sets itself (the definition file's key table).
    ChartDefinition& EditDefinition() { return def_; }

    // What the world writers and the builders read, as the definition answers it.
    int CurChartType() const { return def_.CurChartType(); }
    int CurSubChartType() const { return def_.CurSubChartType(); }
    int ChartOrientation() const { return def_.ChartOrientation(); }
    std::string ChartTitle() const { return def_.ChartTitle(); }
    double ChartWidth() const { return def_.ChartWidth(); }
    double ChartHeight() const { return def_.ChartHeight(); }
    double ChartDepth() const { return def_.ChartDepth(); }
    std::string ChartFont() const { return def_.ChartFont(); }
    std::int32_t ChartBackgroundColor() const { return def_.ChartBackgroundColor(); }
    std::int32_t ChartHeaderFontColor() const { return def_.ChartHeaderFontColor(); }
    std::int32_t ChartScaleFontColor() const { return def_.ChartScaleFontColor(); }
    std::int32_t ChartTitleFontColor() const { return def_.ChartTitleFontColor(); }
    std::int32_t ChartGridLineColor() const { return def_.ChartGridLineColor(); }
    bool ChartShowLegend() const { return def_.ChartShowLegend(); }
    std::string ChartXHeader() const { return def_.ChartXHeader(); }
    std::string ChartYHeader() const { return def_.ChartYHeader(); }
    std::string ChartZHeader() const { return def_.ChartZHeader(); }
    bool ShowVerticalGridLines() const { return def_.ShowVerticalGridLines(); }
    bool ShowHorizontalGridLines() const { return def_.ShowHorizontalGridLines(); }
    bool UseYThreshold() const { return def_.UseYThreshold(); }
    // The value label read as a number; the primary data set's smallest raw value before the
    // label shows one.
    double YThreshold() const;
    std::string SeriesName(int i) const { return def_.SeriesName(i); }
    std::string SeriesDescription(int i) const { return def_.SeriesDescription(i); }
    std::int32_t SeriesColor(int i) const { return def_.SeriesColor(i); }
    float SeriesTransparency(int i) const { return def_.SeriesTransparency(i); }
    float SeriesGlow(int i) const { return def_.SeriesGlow(i); }
    std::string markerName(int i) const { return def_.markerName(i); }
    std::int32_t PrimarySurfaceColor() const { return def_.PrimarySurfaceColor(); }
    std::int32_t SecondarySurfaceColor() const { return def_.SecondarySurfaceColor(); }
    float PrimarySurfaceTransparency() const { return def_.PrimarySurfaceTransparency(); }
    float PrimarySurfaceGlow() const { return def_.PrimarySurfaceGlow(); }
    float SecondarySurfaceTransparency() const { return def_.SecondarySurfaceTransparency(); }
    float SecondarySurfaceGlow() const { return def_.SecondarySurfaceGlow(); }

    // ---- Chart type and option ----

    // Chooses a chart type (with the Dual Surface split questions) and creates its builder.
    // True when `type` is the current type afterwards.
    bool SetCurChartType(int type);
    // Chooses an option of the current type; ignored when the type has no such option.
    void SetCurSubChartType(int option);
    // Chooses the preference's default chart type when no type has been chosen yet.
    void InitChartTypes();
    // Reselects option 0 when the recorded option does not exist for the current type.
    void InitSubChartTypes();
    std::string ChartTypeDescriptionText() const;    // the description line of the type step
    std::string ChartOptionDescriptionText() const;  // the description line of the option step
    // Options of the current type on the upper band ("Does not require split data") and the
    // lower band ("Requires split data"); an empty band is hidden.
    std::vector<int> UpperBandOptions() const;
    std::vector<int> LowerBandOptions() const;
    // The wizard tells which step it shows (the split-data warning belongs to the option step).
    void SetWizardStep(int step) { wizardStep_ = step; }

    void SetChartOrientation(int orientation);  // 1 or 0; anything else is ignored

    // ---- Chart attributes ----

    void SetChartTitle(std::string title) { def_.title = std::move(title); }
    // Positions in kDimensionChoices; out-of-range positions are ignored.
    int ChartWidthIndex() const { return def_.widthIndex; }
    int ChartHeightIndex() const { return def_.heightIndex; }
    int ChartDepthIndex() const { return def_.depthIndex; }
    void SetChartWidthIndex(int index);
    void SetChartHeightIndex(int index);
    void SetChartDepthIndex(int index);
    // Position in kFontNames. SetChartFont: "SANS" Sans Serif, "TYPEWRITER" Typewriter, else Serif.
    int ChartFontIndex() const { return def_.fontIndex; }
    void SetChartFontIndex(int index);
    void SetChartFont(std::string_view font);
    std::int32_t ChartColorValue(ChartColor which) const { return def_.ChartColorValue(which); }
    // Setting either grid line colour sets both.
    void SetChartColor(ChartColor which, std::int32_t color);
    void SetChartShowLegend(bool on) { def_.showLegend = on; }
    // The axis headers as entered.
    const std::string& ChartXHeaderText() const { return def_.xHeader; }
    const std::string& ChartYHeaderText() const { return def_.yHeader; }
    const std::string& ChartZHeaderText() const { return def_.zHeader; }
    void SetChartXHeader(std::string text) { def_.xHeader = std::move(text); }
    void SetChartYHeader(std::string text) { def_.yHeader = std::move(text); }
    void SetChartZHeader(std::string text) { def_.zHeader = std::move(text); }
    void SetShowVerticalGridLines(bool on) { def_.showVerticalGrid = on; }
    void SetShowHorizontalGridLines(bool on) { def_.showHorizontalGrid = on; }
    // The colour dialog for chart colour `which`; picking a grid line colour sets both swatches.
    void PickAttributeColor(ChartColor which, const ColorChooser& choose);

    // ---- Y threshold ----

    void SetUseYThreshold(bool on) { def_.useYThreshold = on; }
    // Shows `value` in the value label and moves the slider to it (SyncSliderToThresholdText).
    void SetYThreshold(double value);
    int ThresholdSliderPosition() const { return def_.sliderPosition; }
    // Moves the slider (0 ... kThresholdSliderMax, clamped) and recomputes the value label.
    void SetThresholdSliderPosition(int position);
    const std::string& ThresholdLowerText() const { return lowerBoundText_; }
    const std::string& ThresholdUpperText() const { return upperBoundText_; }
    const std::string& ThresholdValueText() const { return valueText_; }
    // The bound labels from the primary data set's current scale.
    void AssignThresholdBounds();
    // The value label from the slider position and the bound labels.
    void SyncThresholdTextToSlider();
    // The slider from the value label (clamped to the bounds).
    void SyncSliderToThresholdText();
    // What entering the chart-attribute step does after the builder has scaled the data.
    void RefreshThreshold();

    // ---- Series ----

    int SeriesEntryCount() const { return def_.SeriesEntryCount(); }
    // The entry of series i (1 ... SeriesEntryCount()).
    const SeriesAttributes& SeriesEntry(int i) const { return def_.SeriesEntry(i); }
    SeriesAttributes& SeriesEntry(int i) { return def_.SeriesEntry(i); }
    // Resizes the entries, keeping existing ones; new entries take the palette colour.
    void SetSeriesEntryCount(int count) { def_.SetSeriesEntryCount(count); }
    // The number of series and points per series in the primary data set, by orientation.
    int DataSeriesCount() const;
    int DataPointCount() const;

    // The series list as shown.
    const std::vector<std::string>& SeriesList() const { return seriesList_; }
    void ClearSeriesList();
    void AddSeriesListItem(std::string text) { seriesList_.push_back(std::move(text)); }
    int CurListSeries() const { return curListSeries_; }  // 1-based, -1 for none
    void SetCurListSeries(int index);                     // -1 or a list position
    // A click on the series list: stores the editor, selects series `index`, shows it.
    void SelectSeries(int index);

    const SeriesEditor& Editor() const { return editor_; }
    void SetSeriesDescriptionText(std::string text) { editor_.description = std::move(text); }
    // The series "Transparency value" and "Glow value" checks as the user ticks them: without a
    // selected series a tick is refused with a message; a tick selects "0.1".
    void TickSeriesTransparency(bool on);
    void TickSeriesGlow(bool on);
    void SetSeriesTransparencyIndex(int index);
    void SetSeriesGlowIndex(int index);

    void InitSeriesList();
    // After a data file was loaded: keeps the user's series names and row labels, resizes the
    // entries to the new data and rebuilds the row list.
    void SynchroniseSeries();
    bool SeriesSynchronised() const { return seriesSynchronised_; }
    void ShowSeriesAttributes();
    void SetSeriesAttributes();
    void SetSeriesName(std::string text);
    void PickSeriesColor(const ColorChooser& choose);
    // Colours of swatches 0 ... 16 with the list scrolled to `topRow` (0-based); none where no
    // series exists.
    std::array<std::optional<std::int32_t>, kSeriesSwatchCount> SeriesSwatches(int topRow) const;

    // ---- Rows (markers) ----

    const std::vector<std::string>& MarkerList() const { return def_.markers; }
    void ClearMarkerList();
    void AddMarkerListItem(std::string text) { def_.markers.push_back(std::move(text)); }
    int CurListMarker() const { return curListMarker_; }  // 1-based, -1 for none
    void SetCurListMarker(int index);
    const std::string& MarkerNameText() const { return markerNameText_; }
    void InitMarkerList();
    void ShowMarkerAttributes();
    void SetMarkerName(std::string text);

    // ---- Surfaces (0 primary, 1 secondary) ----

    const SurfaceAttributes& Surface(int k) const {
        return def_.surfaces.at(static_cast<std::size_t>(k));
    }
    void SetSurfaceColor(int k, std::int32_t color);
    // Ticking selects the first list entry when none is selected; clearing clears the selection.
    void SetSurfaceTransparencyOn(int k, bool on);
    void SetSurfaceGlowOn(int k, bool on);
    void SetSurfaceTransparencyIndex(int k, int index);
    void SetSurfaceGlowIndex(int k, int index);
    void PickSurfaceColor(int k, const ColorChooser& choose);

    // ---- Which editors apply ----

    // Computes the editors of the current type and option and applies the forced values
    // (grid checks, cleared legend).
    void DisableControlsByChartType();
    const ChartControls& Controls() const { return controls_; }

    // ---- Checks before the chart type step ----

    bool CheckRowColumnCountCorrectness();
    bool AcceptTooManyRows();

    // ---- Import settings, files and lifecycle ----

    ImportSettings& Import() { return def_.import; }
    const ImportSettings& Import() const { return def_.import; }

    bool IsNewDocument() const { return isNewDocument_; }
    void SetIsNewDocument(bool isNew) { isNewDocument_ = isNew; }
    bool IsWizardActive() const { return isWizardActive_; }
    void SetIsWizardActive(bool active) { isWizardActive_ = active; }
    const std::string& VRDFileName() const { return def_.vrdFileName; }
    const std::string& DataFileName() const { return def_.dataFileName; }
    const std::string& WRLFileName() const { return def_.wrlFileName; }
    void SetVRDFileName(std::string path) { def_.vrdFileName = std::move(path); }
    void SetDataFileName(std::string path) { def_.dataFileName = std::move(path); }
    void SetWRLFileName(std::string path) { def_.wrlFileName = std::move(path); }

    // Every panel to its starting value, the chart defaults from the preferences.
    void ResetWizard();

  private:
    // Names of series i and data point i in the primary data set, by orientation.
    std::string DataSeriesName(int i) const;
    void RenameDataSeries(int i, const std::string& name);
    std::string DataPointName(int i) const;
    void RenameDataPoint(int i, const std::string& name);
    bool HasCurrentSeries() const;

    // The shown threshold value; keeps the definition's value in step with it.
    void SetValueText(std::string text);

    ProgramContext& context_;
    ChartDefinition def_;

    int wizardStep_ = 0;

    std::string lowerBoundText_;
    std::string upperBoundText_;
    std::string valueText_;

    std::vector<std::string> seriesList_;
    int curListSeries_ = -1;
    SeriesEditor editor_;
    bool seriesSynchronised_ = false;

    int curListMarker_ = -1;
    std::string markerNameText_;

    ChartControls controls_;

    bool isNewDocument_ = true;
    bool isWizardActive_ = true;
};

}  // namespace plotvane
