// The chart definition: everything the user chose for the chart being built.
//
// The wizard window only shows and edits this state; the world writers and the chart builders
// read it through the getters below. Series and rows are numbered from 1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProgOptions.h"
#include "wizard/ChartControls.h"

namespace plotvane {

struct ProgramContext;

// Entries of every transparency and glow list.
inline constexpr std::array<std::string_view, 10> kFractionValues{
    "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
// Entries of the font list and the names the worlds use for them.
inline constexpr std::array<std::string_view, 3> kFontNames{"Serif", "Sans Serif", "Typewriter"};
inline constexpr std::array<std::string_view, 3> kFontKeys{"SERIF", "SANS", "TYPEWRITER"};

inline constexpr int kThresholdSliderMax = 500;
inline constexpr int kSeriesSwatchCount = 17;
// The wizard step on which chart options are chosen.
inline constexpr int kChartOptionStep = 6;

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

// A colour dialog: shown with the current colour, answers the chosen colour or nothing on cancel.
using ColorChooser = std::function<std::optional<std::int32_t>(std::int32_t current)>;

// Palette colour of series i (1-based): entry (i mod 13) + 1 of the 13 default colours.
std::int32_t DefaultSeriesColor(int series);

// Bounds and value of the Y threshold: "0.00E+00" for x >= 1,000,000 or 0 < |x| <= 0.00001,
// "##########0.00" otherwise.
std::string FormatThresholdNumber(double value);

struct SeriesAttributes {
    std::string name;
    std::string description;
    std::int32_t color = 0;
    float transparency = -1.0f;  // 0.1 ... 1.0, or -1 when not set
    float glow = -1.0f;

    bool operator==(const SeriesAttributes&) const = default;
};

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

struct SurfaceAttributes {
    std::int32_t color = 0;
    bool transparencyOn = false;
    int transparencyIndex = -1;  // position in kFractionValues, -1 none
    bool glowOn = false;
    int glowIndex = -1;

    bool operator==(const SurfaceAttributes&) const = default;
};

// How the data file is read, as the import steps show it.
struct ImportSettings {
    bool delimited = true;
    std::string headingFirst = "000";
    std::string headingLast = "000";
    std::string startRow = "001";
    bool splitData = false;
    // comma, semicolon, tab, space, other
    std::array<bool, 5> delimiters{false, false, true, false, false};
    std::string otherDelimiter;
    bool consecutiveDelimiters = false;
    int textQualifier = 2;  // 0 none, 1 apostrophe, 2 double quote
    std::vector<int> columnBreaks;

    bool operator==(const ImportSettings&) const = default;
};

class WizardDriver {
  public:
    explicit WizardDriver(ProgramContext& context);

    WizardDriver(const WizardDriver&) = delete;
    WizardDriver& operator=(const WizardDriver&) = delete;

    // ---- What the world writers and the builders read ----

    int CurChartType() const { return chartType_; }        // -1 before a type is chosen
    int CurSubChartType() const { return subChartType_; }  // -1 before an option is chosen
    int ChartOrientation() const { return orientation_; }  // 1 series in columns, 0 in rows
    std::string ChartTitle() const { return title_; }
    double ChartWidth() const;
    double ChartHeight() const;
    double ChartDepth() const;
    std::string ChartFont() const;  // "SERIF", "SANS" or "TYPEWRITER"
    std::int32_t ChartBackgroundColor() const { return ChartColorValue(ChartColor::Background); }
    std::int32_t ChartHeaderFontColor() const { return ChartColorValue(ChartColor::Header); }
    std::int32_t ChartScaleFontColor() const { return ChartColorValue(ChartColor::Scale); }
    std::int32_t ChartTitleFontColor() const { return ChartColorValue(ChartColor::Title); }
    std::int32_t ChartGridLineColor() const;
    bool ChartShowLegend() const { return showLegend_; }
    std::string ChartXHeader() const;  // trimmed
    std::string ChartYHeader() const;
    std::string ChartZHeader() const;
    bool ShowVerticalGridLines() const { return showVerticalGrid_; }
    bool ShowHorizontalGridLines() const { return showHorizontalGrid_; }
    bool UseYThreshold() const { return useYThreshold_; }
    double YThreshold() const;
    std::string SeriesName(int i) const;         // "" beyond the entries
    std::string SeriesDescription(int i) const;  // "" beyond the entries
    std::int32_t SeriesColor(int i) const;       // 0 beyond the entries
    float SeriesTransparency(int i) const;       // -1 when not set or beyond the entries
    float SeriesGlow(int i) const;
    std::string markerName(int i) const;  // label of data row i in the row list; "" beyond it
    std::int32_t PrimarySurfaceColor() const { return surfaces_[0].color; }
    std::int32_t SecondarySurfaceColor() const { return surfaces_[1].color; }
    float PrimarySurfaceTransparency() const;  // the chosen value when ticked, else -1
    float PrimarySurfaceGlow() const;
    float SecondarySurfaceTransparency() const;
    float SecondarySurfaceGlow() const;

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

    void SetChartTitle(std::string title) { title_ = std::move(title); }
    // Positions in kDimensionChoices; out-of-range positions are ignored.
    int ChartWidthIndex() const { return widthIndex_; }
    int ChartHeightIndex() const { return heightIndex_; }
    int ChartDepthIndex() const { return depthIndex_; }
    void SetChartWidthIndex(int index);
    void SetChartHeightIndex(int index);
    void SetChartDepthIndex(int index);
    // Position in kFontNames. SetChartFont: "SANS" Sans Serif, "TYPEWRITER" Typewriter, else Serif.
    int ChartFontIndex() const { return fontIndex_; }
    void SetChartFontIndex(int index);
    void SetChartFont(std::string_view font);
    std::int32_t ChartColorValue(ChartColor which) const;
    // Setting either grid line colour sets both.
    void SetChartColor(ChartColor which, std::int32_t color);
    void SetChartShowLegend(bool on) { showLegend_ = on; }
    // The axis headers as entered.
    const std::string& ChartXHeaderText() const { return xHeader_; }
    const std::string& ChartYHeaderText() const { return yHeader_; }
    const std::string& ChartZHeaderText() const { return zHeader_; }
    void SetChartXHeader(std::string text) { xHeader_ = std::move(text); }
    void SetChartYHeader(std::string text) { yHeader_ = std::move(text); }
    void SetChartZHeader(std::string text) { zHeader_ = std::move(text); }
    void SetShowVerticalGridLines(bool on) { showVerticalGrid_ = on; }
    void SetShowHorizontalGridLines(bool on) { showHorizontalGrid_ = on; }
    // The colour dialog for chart colour `which`; picking a grid line colour sets both swatches.
    void PickAttributeColor(ChartColor which, const ColorChooser& choose);

    // ---- Y threshold ----

    void SetUseYThreshold(bool on) { useYThreshold_ = on; }
    // Shows `value` in the value label and moves the slider to it (SyncSliderToThresholdText).
    void SetYThreshold(double value);
    int ThresholdSliderPosition() const { return sliderPosition_; }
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

    int SeriesEntryCount() const { return static_cast<int>(series_.size()); }
    // The entry of series i (1 ... SeriesEntryCount()).
    const SeriesAttributes& SeriesEntry(int i) const;
    SeriesAttributes& SeriesEntry(int i);
    // Resizes the entries, keeping existing ones; new entries take the palette colour.
    void SetSeriesEntryCount(int count);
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

    const std::vector<std::string>& MarkerList() const { return markerList_; }
    void ClearMarkerList();
    void AddMarkerListItem(std::string text) { markerList_.push_back(std::move(text)); }
    int CurListMarker() const { return curListMarker_; }  // 1-based, -1 for none
    void SetCurListMarker(int index);
    const std::string& MarkerNameText() const { return markerNameText_; }
    void InitMarkerList();
    void ShowMarkerAttributes();
    void SetMarkerName(std::string text);

    // ---- Surfaces (0 primary, 1 secondary) ----

    const SurfaceAttributes& Surface(int k) const;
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

    ImportSettings& Import() { return import_; }
    const ImportSettings& Import() const { return import_; }

    bool IsNewDocument() const { return isNewDocument_; }
    void SetIsNewDocument(bool isNew) { isNewDocument_ = isNew; }
    bool IsWizardActive() const { return isWizardActive_; }
    void SetIsWizardActive(bool active) { isWizardActive_ = active; }
    const std::string& VRDFileName() const { return vrdFileName_; }
    const std::string& DataFileName() const { return dataFileName_; }
    const std::string& WRLFileName() const { return wrlFileName_; }
    void SetVRDFileName(std::string path) { vrdFileName_ = std::move(path); }
    void SetDataFileName(std::string path) { dataFileName_ = std::move(path); }
    void SetWRLFileName(std::string path) { wrlFileName_ = std::move(path); }

    // Every panel to its starting value, the chart defaults from the preferences.
    void ResetWizard();

  private:
    // Names of series i and data point i in the primary data set, by orientation.
    std::string DataSeriesName(int i) const;
    void RenameDataSeries(int i, const std::string& name);
    std::string DataPointName(int i) const;
    void RenameDataPoint(int i, const std::string& name);
    bool HasCurrentSeries() const;

    ProgramContext& context_;

    int chartType_ = -1;
    int subChartType_ = -1;
    int orientation_ = 1;
    int wizardStep_ = 0;

    std::string title_;
    int widthIndex_ = 0;
    int heightIndex_ = 0;
    int depthIndex_ = 0;
    int fontIndex_ = 0;
    std::array<std::int32_t, kChartColorCount> colors_{};
    bool showLegend_ = false;
    std::string xHeader_;
    std::string yHeader_;
    std::string zHeader_;
    bool showVerticalGrid_ = false;
    bool showHorizontalGrid_ = false;

    bool useYThreshold_ = false;
    int sliderPosition_ = 0;
    std::string lowerBoundText_;
    std::string upperBoundText_;
    std::string valueText_;

    std::vector<SeriesAttributes> series_;
    std::vector<std::string> seriesList_;
    int curListSeries_ = -1;
    SeriesEditor editor_;
    bool seriesSynchronised_ = false;

    std::vector<std::string> markerList_;
    int curListMarker_ = -1;
    std::string markerNameText_;

    std::array<SurfaceAttributes, 2> surfaces_{};
    ChartControls controls_;
    ImportSettings import_;

    bool isNewDocument_ = true;
    bool isWizardActive_ = true;
    std::string vrdFileName_;
    std::string dataFileName_;
    std::string wrlFileName_;
};

}  // namespace plotvane
