/*
 * Keeps the wizard's state for one chart: the definition def_, plus the editing state around it
 * (the series list, the current series and marker, the series editor and the threshold texts). It
 * changes the shared data sets, prompt and builder held in the program context. Setters check
 * indexes against the catalog lists and ignore values outside them. Orientation decides whether
 * series are data rows or columns, and the lists count from 1 with -1 meaning no selection. The
 * threshold exists as text, slider position and def_.yThreshold; AssignThresholdBounds must run
 * before the Sync methods keep them in step, and ResetWizard brings all of it back to the program
 * options.
 */
#include "wizard/WizardDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "base/Helpers.h"
#include "base/NumberText.h"
#include "base/UserPrompt.h"
#include "charts/ChartBuilder.h"
#include "definition/ChartCatalog.h"
#include "vrml/DataNames.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// Breaks lines inside prompt messages.
constexpr const char* kCrLf = "\r\n";

// The string list is built once from kFractionValues. The result is whatever index
// SelectClosestItem picks for `value`.
int ClosestFraction(double value) {
    static const std::vector<std::string> list(kFractionValues.begin(), kFractionValues.end());
    return SelectClosestItem(list, value);
}

// Negatives are rejected before the unsigned compare, so -1 cannot wrap to a huge index and pass.
bool ValidListIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

// 2500000 and 0.000001 take the exponent pattern, while 0 and 12.5 stay plain. The upper test is
// on the signed value, so -2000000 is shown plain.
std::string FormatThresholdNumber(double value) {
    const bool exponent = value >= 1000000.0 || (value != 0.0 && std::fabs(value) <= 0.00001);
    return FormatPattern(value, exponent ? "0.00E+00" : "##########0.00");
}

WizardDriver::WizardDriver(ProgramContext& context) : context_(context) {}

double WizardDriver::YThreshold() const {
    // Without a threshold value in the definition, the primary data's raw minimum is used.
    return def_.YThresholdValue().value_or(context_.primary.RawMinValue());
}

// ---- Chart type and option ----

bool WizardDriver::SetCurChartType(int type) {
    const ChartTypeInfo* info = FindChartType(type);
    // For an unknown type or the current type, nothing changes and the result says whether the
    // type already is the current one.
    if (info == nullptr || type == def_.chartType) {
        return type == def_.chartType;
    }
    // A dual surface needs split data: at least four rows and the user's consent, and it then
    // moves rows into the second data set.
    if (type == kDualSurfaceChart && !def_.import.splitData) {
        if (context_.primary.RowCount() < 4) {
            context_.prompt.Notify(
                "Your data must contain at least four rows to choose this chart type.",
                MsgIcon::Exclamation);
            return false;
        }
        if (!context_.prompt.AskYesNo(std::string("The data must be split to choose this chart.") +
                                      kCrLf + "Would you like to split the data now?")) {
            return false;
        }
        context_.primary.SplitByRows(context_.second);
        def_.import.splitData = true;
        // Half the rows went to the second data set: the series entries and row labels follow
        // the data as it is now, or a saved definition would name series the data lacks.
        if (seriesSynchronised_ || SeriesEntryCount() > DataSeriesCount()) {
            // Series are resynchronised only when they were synchronised before or the entries now
            // outnumber the data series; otherwise only the list below is trimmed.
            SynchroniseSeries();
        }
        // For example, with 6 names listed and 3 data series left, the list is cut to 3, and a
        // selection beyond 3 is cleared.
        if (static_cast<int>(seriesList_.size()) > DataSeriesCount()) {
            seriesList_.resize(static_cast<std::size_t>(DataSeriesCount()));
            if (curListSeries_ > DataSeriesCount()) {
                curListSeries_ = -1;
            }
        }
    }
    // The old builder is released before the new one is made, so the two never exist at once.
    context_.builder.reset();
    context_.builder = CreateBuilder(type, context_);
    def_.chartType = type;
    // A new type always starts at its first option.
    def_.subChartType = 0;
    return true;
}

void WizardDriver::SetCurSubChartType(int option) {
    const ChartOptionInfo* info = FindChartOption(def_.chartType, option);
    // An option the current type does not have is ignored.
    if (info == nullptr) {
        return;
    }
    def_.subChartType = option;
    // The warning shows only at the chart option step, so options set outside that step never
    // prompt.
    if (def_.import.splitData && !info->needsSecondData && wizardStep_ == kChartOptionStep) {
        context_.prompt.Notify(
            std::string("Warning : You have chosen the split data format, however, this") + kCrLf +
                "chart option does not require that the data be split.",
            MsgIcon::Exclamation);
    }
}

void WizardDriver::InitChartTypes() {
    // Acts only while no type has been chosen.
    if (def_.chartType != -1) {
        return;
    }
    const int preferred = context_.options.DefaultChart();
    // A default that needs the data split is only taken once the data is split: asking at the
    // start of a chart, before any data is loaded, can only end in a refusal.
    if (preferred == kDualSurfaceChart && !def_.import.splitData) {
        return;
    }
    SetCurChartType(preferred);
}

void WizardDriver::InitSubChartTypes() {
    // Keeps the option valid for a known type. An unknown type leaves the option as it is.
    if (FindChartType(def_.chartType) != nullptr &&
        FindChartOption(def_.chartType, def_.subChartType) == nullptr) {
        def_.subChartType = 0;
    }
}

std::string WizardDriver::ChartTypeDescriptionText() const {
    const ChartTypeInfo* info = FindChartType(def_.chartType);
    return info == nullptr ? std::string() : std::string(info->description);
}

std::string WizardDriver::ChartOptionDescriptionText() const {
    const ChartOptionInfo* info = FindChartOption(def_.chartType, def_.subChartType);
    return info == nullptr ? std::string() : std::string(info->description);
}

std::vector<int> WizardDriver::UpperBandOptions() const {
    return OptionsInBand(def_.chartType, false);
}

std::vector<int> WizardDriver::LowerBandOptions() const {
    return OptionsInBand(def_.chartType, true);
}

void WizardDriver::SetChartOrientation(int orientation) {
    // Only 0 or 1 is taken; with 1, series are data columns and points are rows.
    if (orientation == 0 || orientation == 1) {
        def_.orientation = orientation;
    }
}

// ---- Chart attributes ----

void WizardDriver::SetChartWidthIndex(int index) {
    // An index outside kDimensionChoices is ignored; the same holds for height and depth below.
    if (ValidListIndex(index, kDimensionChoices.size())) {
        def_.widthIndex = index;
    }
}

void WizardDriver::SetChartHeightIndex(int index) {
    if (ValidListIndex(index, kDimensionChoices.size())) {
        def_.heightIndex = index;
    }
}

void WizardDriver::SetChartDepthIndex(int index) {
    if (ValidListIndex(index, kDimensionChoices.size())) {
        def_.depthIndex = index;
    }
}

void WizardDriver::SetChartFontIndex(int index) {
    if (ValidListIndex(index, kFontNames.size())) {
        def_.fontIndex = index;
    }
}

void WizardDriver::SetChartFont(std::string_view font) {
    // "SANS" gives 1, "TYPEWRITER" gives 2, and any other name gives 0.
    def_.fontIndex = font == "SANS" ? 1 : font == "TYPEWRITER" ? 2 : 0;
}

void WizardDriver::SetChartColor(ChartColor which, std::int32_t color) {
    // The two grid line colours are kept equal: setting either one sets both.
    if (which == ChartColor::GridLine || which == ChartColor::TankFarmGridLine) {
        def_.colors[static_cast<std::size_t>(ChartColor::GridLine)] = color;
        def_.colors[static_cast<std::size_t>(ChartColor::TankFarmGridLine)] = color;
        return;
    }
    def_.colors[static_cast<std::size_t>(which)] = color;
}

void WizardDriver::PickAttributeColor(ChartColor which, const ColorChooser& choose) {
    // The chooser starts from the current colour. An empty result, such as a cancelled choice,
    // changes nothing.
    if (const auto chosen = choose(ChartColorValue(which))) {
        SetChartColor(which, *chosen);
    }
}

// ---- Y threshold ----

void WizardDriver::SetYThreshold(double value) {
    // NaN and infinities are ignored, so the text never shows them.
    if (!std::isfinite(value)) {
        return;
    }
    // The text is set first and the slider then follows it.
    SetValueText(FormatPlain(value));
    SyncSliderToThresholdText();
}

void WizardDriver::SetThresholdSliderPosition(int position) {
    // The position is clamped to the slider's range, and the text then follows it.
    def_.sliderPosition = std::clamp(position, 0, kThresholdSliderMax);
    SyncThresholdTextToSlider();
}

void WizardDriver::AssignThresholdBounds() {
    // The bounds are stored as formatted text, so the syncs work from the rounded values shown,
    // not from the raw scale.
    lowerBoundText_ = FormatThresholdNumber(context_.primary.MinScale());
    upperBoundText_ = FormatThresholdNumber(context_.primary.MaxScale());
}

void WizardDriver::SyncThresholdTextToSlider() {
    double lo = 0;
    double hi = 0;
    // When a bound does not parse, for example because bounds were never assigned, the text is
    // left alone.
    if (!ParseNumber(lowerBoundText_, lo) || !ParseNumber(upperBoundText_, hi)) {
        return;
    }
    // The slider's share first: (hi - lo) * position overflows for data near the largest double.
    const double share = static_cast<double>(def_.sliderPosition) / kThresholdSliderMax;
    // With lo 0 and hi 200, a slider at half its maximum gives a share of 0.5 and a value of 100.
    const double value = lo + (hi - lo) * share;
    SetValueText(FormatThresholdNumber(value));
}

void WizardDriver::SyncSliderToThresholdText() {
    double value = 0;
    double lo = 0;
    double hi = 0;
    if (!ParseNumber(valueText_, value) || !ParseNumber(lowerBoundText_, lo) ||
        !ParseNumber(upperBoundText_, hi)) {
        return;
    }
    // A value outside the bounds moves the slider to that end and replaces the text with that
    // bound's text.
    if (value < lo) {
        def_.sliderPosition = 0;
        SetValueText(lowerBoundText_);
    } else if (value > hi) {
        def_.sliderPosition = kThresholdSliderMax;
        SetValueText(upperBoundText_);
    } else if (hi > lo) {
        // With lo 0, hi 200 and a value of 50, the slider goes to a quarter of its maximum,
        // rounded to the nearest step.
        def_.sliderPosition =
            static_cast<int>(std::lround(kThresholdSliderMax * (value - lo) / (hi - lo)));
    } else {
        // Both bounds read the same once rounded for display: the slider has no room to move.
        def_.sliderPosition = 0;
    }
}

void WizardDriver::RefreshThreshold() {
    // Bounds are set first so the slider position can be turned into text. When the text is still
    // empty afterwards, the slider returns to 0.
    AssignThresholdBounds();
    SyncThresholdTextToSlider();
    if (valueText_.empty()) {
        def_.sliderPosition = 0;
    }
}

void WizardDriver::SetValueText(std::string text) {
    valueText_ = std::move(text);
    double value = 0;
    // Text that does not parse, the empty text included, clears the threshold, and YThreshold then
    // falls back to the raw minimum.
    def_.yThreshold = ParseNumber(valueText_, value) ? std::optional<double>(value) : std::nullopt;
}

// ---- Series ----

int WizardDriver::DataSeriesCount() const {
    // With orientation 1 each data column is a series and each row a point; otherwise the roles
    // swap.
    return def_.orientation == 1 ? context_.primary.ColumnCount() : context_.primary.RowCount();
}

int WizardDriver::DataPointCount() const {
    return def_.orientation == 1 ? context_.primary.RowCount() : context_.primary.ColumnCount();
}

std::string WizardDriver::DataSeriesName(int i) const {
    return SeriesDataName(def_.orientation, context_.primary, i);
}

void WizardDriver::RenameDataSeries(int i, const std::string& name) {
    // The rename goes into the data's column or row names, whichever are series under the current
    // orientation.
    if (def_.orientation == 1) {
        context_.primary.SetColumnNameAt(i, name);
    } else {
        context_.primary.SetRowNameAt(i, name);
    }
}

std::string WizardDriver::DataPointName(int i) const {
    return PointDataName(def_.orientation, context_.primary, i);
}

void WizardDriver::RenameDataPoint(int i, const std::string& name) {
    if (def_.orientation == 1) {
        context_.primary.SetRowNameAt(i, name);
    } else {
        context_.primary.SetColumnNameAt(i, name);
    }
}

void WizardDriver::ClearSeriesList() {
    seriesList_.clear();
    curListSeries_ = -1;
}

void WizardDriver::SetCurListSeries(int index) {
    // Only -1 or an index from 1 to the list size is taken; anything else is ignored.
    if (index == -1 || (index >= 1 && index <= static_cast<int>(seriesList_.size()))) {
        curListSeries_ = index;
    }
}

bool WizardDriver::HasCurrentSeries() const {
    // The selection must fall within both the entry count and the list, since the two can differ
    // in size.
    return curListSeries_ >= 1 && curListSeries_ <= SeriesEntryCount() &&
           curListSeries_ <= static_cast<int>(seriesList_.size());
}

void WizardDriver::SelectSeries(int index) {
    // The editor is stored into the old entry before switching; without this, its edits would be
    // lost.
    SetSeriesAttributes();
    SetCurListSeries(index);
    ShowSeriesAttributes();
}

void WizardDriver::TickSeriesTransparency(bool on) {
    // Ticking with no selection is refused and the box is unticked. Ticking on restarts at the
    // first fraction.
    if (on && curListSeries_ == -1) {
        context_.prompt.Notify("You must first select a series from the list");
        editor_.transparencyOn = false;
        return;
    }
    editor_.transparencyOn = on;
    if (on) {
        editor_.transparencyIndex = 0;
    }
}

void WizardDriver::TickSeriesGlow(bool on) {
    if (on && curListSeries_ == -1) {
        context_.prompt.Notify("You must first select a series from the list");
        editor_.glowOn = false;
        return;
    }
    editor_.glowOn = on;
    if (on) {
        editor_.glowIndex = 0;
    }
}

void WizardDriver::SetSeriesTransparencyIndex(int index) {
    // -1 means no fraction chosen and is always accepted.
    if (index == -1 || ValidListIndex(index, kFractionValues.size())) {
        editor_.transparencyIndex = index;
    }
}

void WizardDriver::SetSeriesGlowIndex(int index) {
    if (index == -1 || ValidListIndex(index, kFractionValues.size())) {
        editor_.glowIndex = index;
    }
}

void WizardDriver::InitSeriesList() {
    // Makes one entry per data series, lists their data names and selects the first one, if there
    // is any.
    const int count = DataSeriesCount();
    SetSeriesEntryCount(count);
    seriesList_.clear();
    for (int i = 1; i <= count; ++i) {
        seriesList_.push_back(DataSeriesName(i));
    }
    curListSeries_ = count > 0 ? 1 : -1;
    ShowSeriesAttributes();
}

void WizardDriver::SynchroniseSeries() {
    const int count = DataSeriesCount();
    const int kept = std::min(SeriesEntryCount(), count);
    // Say there are 3 entries and 5 data series: entries 1 to 3 push their names to the data, and
    // entries 4 and 5 take the data's names.
    for (int i = 1; i <= kept; ++i) {
        // An entry whose attributes were never stored has no name of its own yet.
        const std::string& name = SeriesEntry(i).name;
        if (!name.empty()) {
            RenameDataSeries(i, name);
        }
    }
    // The old count is read before resizing, so only new entries take data names.
    const int old = SeriesEntryCount();
    SetSeriesEntryCount(count);
    for (int i = old + 1; i <= count; ++i) {
        SeriesEntry(i).name = DataSeriesName(i);
    }

    const int points = DataPointCount();
    const int labels = std::min(static_cast<int>(def_.markers.size()), points);
    // Stored labels are pushed to the data first, and the list is then rebuilt from the data, so
    // it holds exactly one label per point.
    for (int j = 1; j <= labels; ++j) {
        RenameDataPoint(j, def_.markers[static_cast<std::size_t>(j - 1)]);
    }
    def_.markers.clear();
    for (int j = 1; j <= points; ++j) {
        def_.markers.push_back(DataPointName(j));
    }
    // Selections past the new counts are cleared.
    if (curListMarker_ > points) {
        curListMarker_ = -1;
    }
    if (curListSeries_ > count) {
        curListSeries_ = -1;
    }
    seriesSynchronised_ = true;
}

void WizardDriver::ShowSeriesAttributes() {
    if (!HasCurrentSeries()) {
        editor_.transparencyOn = false;
        editor_.glowOn = false;
        return;
    }
    const SeriesAttributes& entry = SeriesEntry(curListSeries_);
    // An editor is on only when the chart type shows it and the stored value is above 0. The index
    // is then the closest listed fraction.
    editor_.transparencyOn = controls_.seriesTransparency && entry.transparency > 0;
    if (editor_.transparencyOn) {
        editor_.transparencyIndex = ClosestFraction(entry.transparency);
    }
    editor_.glowOn = controls_.seriesGlow && entry.glow > 0;
    if (editor_.glowOn) {
        editor_.glowIndex = ClosestFraction(entry.glow);
    }
    // The name shown comes from the list, which SetSeriesName keeps current.
    editor_.name = seriesList_[static_cast<std::size_t>(curListSeries_ - 1)];
    editor_.description = entry.description;
    editor_.color = entry.color;
}

void WizardDriver::SetSeriesAttributes() {
    if (!HasCurrentSeries()) {
        return;
    }
    SeriesAttributes& entry = SeriesEntry(curListSeries_);
    // A hidden editor does not apply to the chart: the entry keeps what it holds.
    if (controls_.seriesTransparency) {
        // An unticked editor stores -1.
        entry.transparency = editor_.transparencyOn ? FractionAt(editor_.transparencyIndex) : -1.0f;
    }
    if (controls_.seriesGlow) {
        entry.glow = editor_.glowOn ? FractionAt(editor_.glowIndex) : -1.0f;
    }
    // The name goes to both the entry and the list, so the two stay the same.
    entry.name = editor_.name;
    seriesList_[static_cast<std::size_t>(curListSeries_ - 1)] = editor_.name;
    entry.description = editor_.description;
    entry.color = editor_.color;
}

void WizardDriver::SetSeriesName(std::string text) {
    editor_.name = std::move(text);
    // A name change reaches the list and the data at once. The entry gets it only when
    // SetSeriesAttributes runs.
    if (curListSeries_ >= 1 && curListSeries_ <= static_cast<int>(seriesList_.size())) {
        seriesList_[static_cast<std::size_t>(curListSeries_ - 1)] = editor_.name;
        RenameDataSeries(curListSeries_, editor_.name);
    }
}

void WizardDriver::PickSeriesColor(const ColorChooser& choose) {
    if (curListSeries_ == -1) {
        context_.prompt.Notify("You must first select a series from the list");
        return;
    }
    // The colour chosen stays in the editor until SetSeriesAttributes stores it.
    if (const auto chosen = choose(editor_.color)) {
        editor_.color = *chosen;
    }
}

std::array<std::optional<std::int32_t>, kSeriesSwatchCount> WizardDriver::SeriesSwatches(
    int topRow) const {
    std::array<std::optional<std::int32_t>, kSeriesSwatchCount> swatches;
    for (int j = 0; j < kSeriesSwatchCount; ++j) {
        // Swatch j shows series topRow + j + 1, so with topRow 2 the first swatch shows series 3.
        // A swatch past the last entry stays empty.
        const int series = topRow + j + 1;
        if (series >= 1 && series <= SeriesEntryCount()) {
            swatches[static_cast<std::size_t>(j)] = SeriesColor(series);
        }
    }
    return swatches;
}

// ---- Rows ----

void WizardDriver::ClearMarkerList() {
    def_.markers.clear();
    curListMarker_ = -1;
}

void WizardDriver::SetCurListMarker(int index) {
    // Only -1 or an index from 1 to the label count is taken.
    if (index == -1 || (index >= 1 && index <= static_cast<int>(def_.markers.size()))) {
        curListMarker_ = index;
    }
}

void WizardDriver::InitMarkerList() {
    ClearMarkerList();
    const int points = DataPointCount();
    for (int j = 1; j <= points; ++j) {
        def_.markers.push_back(DataPointName(j));
    }
    // With no points, the selection stays -1 from the clearing above.
    if (points > 0) {
        curListMarker_ = 1;
        ShowMarkerAttributes();
    }
}

void WizardDriver::ShowMarkerAttributes() {
    markerNameText_ = markerName(curListMarker_);
}

void WizardDriver::SetMarkerName(std::string text) {
    markerNameText_ = std::move(text);
    // The label and the data point are renamed together, and only when a row is selected.
    if (curListMarker_ >= 1 && curListMarker_ <= static_cast<int>(def_.markers.size())) {
        def_.markers[static_cast<std::size_t>(curListMarker_ - 1)] = markerNameText_;
        RenameDataPoint(curListMarker_, markerNameText_);
    }
}

// ---- Surfaces ----

void WizardDriver::SetSurfaceColor(int k, std::int32_t color) {
    // at() throws std::out_of_range for a surface number outside the array, and so does each
    // surface setter below.
    def_.surfaces.at(static_cast<std::size_t>(k)).color = color;
}

void WizardDriver::SetSurfaceTransparencyOn(int k, bool on) {
    SurfaceAttributes& surface = def_.surfaces.at(static_cast<std::size_t>(k));
    surface.transparencyOn = on;
    // Turning an editor off clears its index. Turning it on keeps an existing index, or starts at
    // the first fraction.
    if (!on) {
        surface.transparencyIndex = -1;
    } else if (surface.transparencyIndex == -1) {
        surface.transparencyIndex = 0;
    }
}

void WizardDriver::SetSurfaceGlowOn(int k, bool on) {
    SurfaceAttributes& surface = def_.surfaces.at(static_cast<std::size_t>(k));
    surface.glowOn = on;
    if (!on) {
        surface.glowIndex = -1;
    } else if (surface.glowIndex == -1) {
        surface.glowIndex = 0;
    }
}

void WizardDriver::SetSurfaceTransparencyIndex(int k, int index) {
    // -1 or an index within kFractionValues is taken; anything else is ignored.
    if (index == -1 || ValidListIndex(index, kFractionValues.size())) {
        def_.surfaces.at(static_cast<std::size_t>(k)).transparencyIndex = index;
    }
}

void WizardDriver::SetSurfaceGlowIndex(int k, int index) {
    if (index == -1 || ValidListIndex(index, kFractionValues.size())) {
        def_.surfaces.at(static_cast<std::size_t>(k)).glowIndex = index;
    }
}

void WizardDriver::PickSurfaceColor(int k, const ColorChooser& choose) {
    if (const auto chosen = choose(Surface(k).color)) {
        SetSurfaceColor(k, *chosen);
    }
}

// ---- Which editors apply ----

void WizardDriver::DisableControlsByChartType() {
    // Grid settings the chart type forces overwrite the definition. The legend is turned off only
    // for a known type that does not allow one.
    controls_ = plotvane::DisableControlsByChartType(def_.chartType, def_.subChartType);
    if (controls_.forcedVerticalGrid) {
        def_.showVerticalGrid = *controls_.forcedVerticalGrid;
    }
    if (controls_.forcedHorizontalGrid) {
        def_.showHorizontalGrid = *controls_.forcedHorizontalGrid;
    }
    if (FindChartType(def_.chartType) != nullptr && !controls_.legend) {
        def_.showLegend = false;
    }
}

// ---- Checks ----

bool WizardDriver::CheckRowColumnCountCorrectness() {
    // A series needs at least two points.
    if (DataPointCount() < 2) {
        context_.prompt.Notify(
            "You must have at least two data points for each series in the data.",
            MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool WizardDriver::AcceptTooManyRows() {
    const ChartTypeInfo* info = FindChartType(def_.chartType);
    const int points = DataPointCount();
    // Say the limit is 50: 60 points bring up the question, and the answer decides. An unknown
    // type or a count within the limit passes without asking.
    if (info == nullptr || points <= info->recordLimit) {
        return true;
    }
    return context_.prompt.AskYesNo(
        "Warning : " + std::string(info->pluralName) + " are usually best when created with " +
        std::to_string(info->recordLimit) + " or fewer data records." + kCrLf + "You have " +
        std::to_string(points) + " records.  Do you want to continue?");
}

// ---- Lifecycle ----

void WizardDriver::ResetWizard() {
    ProgOptions& options = context_.options;

    def_.vrdFileName.clear();
    def_.dataFileName.clear();
    def_.wrlFileName.clear();
    def_.import = ImportSettings{};
    // Series start as data columns.
    def_.orientation = 1;

    def_.series.clear();
    // Cleared, so a later split resynchronises only when the entries outnumber the data series.
    seriesSynchronised_ = false;
    ClearSeriesList();
    editor_ = SeriesEditor{};
    ClearMarkerList();
    markerNameText_.clear();

    def_.surfaces[0] = SurfaceAttributes{};
    def_.surfaces[0].color = options.PrimarySurfaceColor();
    def_.surfaces[1] = SurfaceAttributes{};
    def_.surfaces[1].color = options.SecondarySurfaceColor();

    def_.title.clear();
    // Indexes are zeroed before the setters run, so a default outside the lists leaves 0 and not
    // the previous chart's value; the font works the same way.
    def_.widthIndex = 0;
    def_.heightIndex = 0;
    def_.depthIndex = 0;
    SetChartWidthIndex(options.DefaultChartWidth());
    SetChartHeightIndex(options.DefaultChartHeight());
    SetChartDepthIndex(options.DefaultChartDepth());
    def_.fontIndex = 0;
    SetChartFontIndex(options.DefaultFont());
    SetChartColor(ChartColor::Header, options.HeaderColor());
    SetChartColor(ChartColor::Scale, options.ScaleColor());
    SetChartColor(ChartColor::Title, options.TitleColor());
    SetChartColor(ChartColor::Background, options.BackgroundColor());
    SetChartColor(ChartColor::GridLine, options.GridLineColor());
    def_.showLegend = options.ShowLegend();
    def_.xHeader.clear();
    def_.yHeader.clear();
    def_.zHeader.clear();
    def_.showVerticalGrid = options.ShowVerticalGridLines();
    def_.showHorizontalGrid = options.ShowHorizontalGridLines();

    // The bounds are cleared and the text emptied, which also clears the definition's threshold
    // value.
    def_.useYThreshold = true;
    def_.sliderPosition = 0;
    lowerBoundText_.clear();
    upperBoundText_.clear();
    SetValueText({});

    // The chart type is not reset here, so a default type is picked only while none is chosen.
    // Because the import settings were reset above, a dual surface default is skipped.
    InitChartTypes();
    InitSubChartTypes();
}

}  // namespace plotvane
