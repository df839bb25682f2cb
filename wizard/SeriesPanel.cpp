/*
 * Keeps the series and row lists that the wizard shows, with 1-based selections and -1 for none,
 * and edits the chart definition's series entries and row labels through the session. Series
 * editing works by copying: ShowSeriesAttributes fills the editor from the selected entry, the
 * user changes the editor, and SetSeriesAttributes writes it back. SelectSeries stores the editor
 * before it switches, so edits are not lost. Names are the exception: SetSeriesName and
 * SetMarkerName update the list, the definition and the session's data at once. In the editor,
 * transparency and glow are positions in kFractionValues; in an entry they are float values, with
 * -1 for unset.
 */
#include "wizard/SeriesPanel.h"

#include "base/Helpers.h"
#include "base/UserPrompt.h"
#include "definition/ChartDefinition.h"
#include "wizard/ChartSession.h"

namespace plotvane {

namespace {

// Gives the position of the item in kFractionValues whose text SelectClosestItem finds closest to
// the value. The string list is built once, on the first call.
int ClosestFraction(double value) {
    static const std::vector<std::string> list(kFractionValues.begin(), kFractionValues.end());
    return SelectClosestItem(list, value);
}

// Accepts -1 for none or a position inside kFractionValues. With n values, 0 to n - 1 pass and n
// fails, so the SetSeries*Index setters ignore such input.
bool ValidFraction(int index) {
    return index == -1 || (index >= 0 && static_cast<std::size_t>(index) < kFractionValues.size());
}

// Shared by the three actions that are refused when no series is selected.
constexpr const char* kSelectASeries = "You must first select a series from the list";

}  // namespace

// Computed from the definition on every call rather than cached, so it follows the current chart
// type and option.
ChartControls SeriesPanel::Controls() const {
    const ChartDefinition& d = session_.Definition();
    return DisableControlsByChartType(d.chartType, d.subChartType);
}

// ---- Series ----

void SeriesPanel::SetCurListSeries(int index) {
    // Series positions are 1-based. Only -1 or 1 to the list size is taken, and anything else,
    // including 0, leaves the selection as it was.
    if (index == -1 || (index >= 1 && index <= static_cast<int>(seriesList_.size()))) {
        curListSeries_ = index;
    }
}

// The position must fit both the definition's entries and the list, because both are indexed with
// it below and each has its own size.
bool SeriesPanel::HasCurrentSeries() const {
    return curListSeries_ >= 1 && curListSeries_ <= session_.Definition().SeriesEntryCount() &&
           curListSeries_ <= static_cast<int>(seriesList_.size());
}

void SeriesPanel::InitSeriesList() {
    // The entries are resized to the data before the selection is set, so when count > 0, position
    // 1 is valid in both the list and the entries.
    const int count = session_.SeriesCount();
    session_.Definition().SetSeriesEntryCount(count);
    seriesList_ = session_.SeriesNames();
    // With no series the selection becomes -1, and ShowSeriesAttributes then only clears the two
    // checks.
    curListSeries_ = count > 0 ? 1 : -1;
    ShowSeriesAttributes();
}

void SeriesPanel::SelectSeries(int index) {
    // Storing comes first so that pending edits go into the old series; the other order would
    // write them into the newly selected one.
    SetSeriesAttributes();
    SetCurListSeries(index);
    ShowSeriesAttributes();
}

void SeriesPanel::ShowSeriesAttributes() {
    if (!HasCurrentSeries()) {
        editor_.transparencyOn = false;
        editor_.glowOn = false;
        return;
    }
    const ChartControls controls = Controls();
    const SeriesAttributes& entry = session_.Definition().SeriesEntry(curListSeries_);
    // An entry value of 0 or -1 shows as unticked, and so does a control that the chart type
    // hides. The index is only updated when the check is on, so otherwise it keeps its previous
    // value.
    editor_.transparencyOn = controls.seriesTransparency && entry.transparency > 0;
    if (editor_.transparencyOn) {
        editor_.transparencyIndex = ClosestFraction(entry.transparency);
    }
    editor_.glowOn = controls.seriesGlow && entry.glow > 0;
    if (editor_.glowOn) {
        editor_.glowIndex = ClosestFraction(entry.glow);
    }
    // The 1-based selection becomes a vector index: selection 1 reads seriesList_[0].
    editor_.name = seriesList_[static_cast<std::size_t>(curListSeries_ - 1)];
    editor_.description = entry.description;
    editor_.color = entry.color;
}

void SeriesPanel::SetSeriesAttributes() {
    if (!HasCurrentSeries()) {
        return;
    }
    const ChartControls controls = Controls();
    SeriesAttributes& entry = session_.Definition().SeriesEntry(curListSeries_);
    // A hidden editor leaves the entry's value untouched; a visible but unticked one writes -1.
    if (controls.seriesTransparency) {
        entry.transparency = editor_.transparencyOn ? FractionAt(editor_.transparencyIndex) : -1.0f;
    }
    if (controls.seriesGlow) {
        entry.glow = editor_.glowOn ? FractionAt(editor_.glowIndex) : -1.0f;
    }
    // The name goes to both the entry and the list item, so the two stay in step.
    entry.name = editor_.name;
    seriesList_[static_cast<std::size_t>(curListSeries_ - 1)] = editor_.name;
    entry.description = editor_.description;
    entry.color = editor_.color;
}

void SeriesPanel::SetSeriesName(std::string text) {
    editor_.name = std::move(text);
    // This checks only the list's size; the session is given the same 1-based number.
    if (curListSeries_ >= 1 && curListSeries_ <= static_cast<int>(seriesList_.size())) {
        seriesList_[static_cast<std::size_t>(curListSeries_ - 1)] = editor_.name;
        session_.RenameSeries(curListSeries_, editor_.name);
    }
}

void SeriesPanel::TickSeriesTransparency(bool on) {
    // Only ticking with no selection is refused; unticking is always allowed. A tick resets the
    // index to 0, the first fraction value.
    if (on && curListSeries_ == -1) {
        prompt_.Notify(kSelectASeries);
        editor_.transparencyOn = false;
        return;
    }
    editor_.transparencyOn = on;
    if (on) {
        editor_.transparencyIndex = 0;
    }
}

void SeriesPanel::TickSeriesGlow(bool on) {
    if (on && curListSeries_ == -1) {
        prompt_.Notify(kSelectASeries);
        editor_.glowOn = false;
        return;
    }
    editor_.glowOn = on;
    if (on) {
        editor_.glowIndex = 0;
    }
}

void SeriesPanel::SetSeriesTransparencyIndex(int index) {
    if (ValidFraction(index)) {
        editor_.transparencyIndex = index;
    }
}

void SeriesPanel::SetSeriesGlowIndex(int index) {
    if (ValidFraction(index)) {
        editor_.glowIndex = index;
    }
}

void SeriesPanel::PickSeriesColor(const ColorChooser& choose) {
    if (curListSeries_ == -1) {
        prompt_.Notify(kSelectASeries);
        return;
    }
    // On cancel the chooser returns nothing and the colour stays. A chosen colour stays in the
    // editor until SetSeriesAttributes stores it.
    if (const auto chosen = choose(editor_.color)) {
        editor_.color = *chosen;
    }
}

std::array<std::optional<std::int32_t>, kSeriesSwatchCount> SeriesPanel::SeriesSwatches(
    int topRow) const {
    const ChartDefinition& d = session_.Definition();
    std::array<std::optional<std::int32_t>, kSeriesSwatchCount> swatches;
    for (int j = 0; j < kSeriesSwatchCount; ++j) {
        // Swatch j shows series topRow + j + 1: with topRow 3, swatch 0 is series 4. Swatches past
        // the entry count are left empty.
        const int series = topRow + j + 1;
        if (series >= 1 && series <= d.SeriesEntryCount()) {
            swatches[static_cast<std::size_t>(j)] = d.SeriesColor(series);
        }
    }
    return swatches;
}

// ---- Rows ----

const std::vector<std::string>& SeriesPanel::MarkerList() const {
    // Unlike the series list, the row labels live in the definition, not in the panel.
    return session_.Definition().markers;
}

void SeriesPanel::SetCurListMarker(int index) {
    if (index == -1 || (index >= 1 && index <= static_cast<int>(MarkerList().size()))) {
        curListMarker_ = index;
    }
}

void SeriesPanel::InitMarkerList() {
    std::vector<std::string>& markers = session_.Definition().markers;
    // The labels are replaced by the data's point names. The selection is cleared first, so an
    // empty list leaves -1 and the name box as it was.
    markers = session_.PointNames();
    curListMarker_ = -1;
    if (!markers.empty()) {
        curListMarker_ = 1;
        ShowMarkerAttributes();
    }
}

void SeriesPanel::ShowMarkerAttributes() {
    markerNameText_ = session_.Definition().markerName(curListMarker_);
}

void SeriesPanel::SetMarkerName(std::string text) {
    markerNameText_ = std::move(text);
    std::vector<std::string>& markers = session_.Definition().markers;
    // Same pattern as SetSeriesName: the label and the session's row follow only for a position
    // inside the list.
    if (curListMarker_ >= 1 && curListMarker_ <= static_cast<int>(markers.size())) {
        markers[static_cast<std::size_t>(curListMarker_ - 1)] = markerNameText_;
        session_.RenamePoint(curListMarker_, markerNameText_);
    }
}

void SeriesPanel::Clear() {
    // Only the panel's own state is reset; the definition's entries and row labels stay, so
    // MarkerList still returns them.
    seriesList_.clear();
    curListSeries_ = -1;
    editor_ = SeriesEditor{};
    curListMarker_ = -1;
    markerNameText_.clear();
}

}  // namespace plotvane
